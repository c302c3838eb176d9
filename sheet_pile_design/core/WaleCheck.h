#pragma once
// The wale: a pair of channels spanning the tie spacing, M = Ap·ℓ²/10,
// checked against the allowables of the wale's steel (WaleSteelGrade). Doubles WaleModulus in place
// (one channel to the pair) and writes the wale fields of the summary.
//
// No Qt, no workbook.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SheetEdits.h"

#include <array>
#include <string>

namespace sheet_pile_design {

// What the wale step found, as its sheet shows it.
struct WaleResult {
    std::string section;
    std::array<double, 2> reaction{}, allow{};  // Ap (kN/m), σa (N/mm2)
    double span = 0;                            // the tie spacing, m
    std::array<double, 2> moment{}, requiredModulus{};
    double modulusOne = 0, modulusPair = 0;     // cm3
    std::array<double, 2> stress{};
};

// The step on the records (see above); returns what the sheet shows.
WaleResult ComputeWaleBending(AnchoredWallRecords& records);

// The cells of "腹起し" showing `result`.
SheetEdits WaleSheetEdits(const WaleResult& result);

// Runs the wale step on the records and returns the cells of "腹起し".
// Throws CalcError when the section modulus is 0.
SheetEdits CheckWaleBending(AnchoredWallRecords& records);

}  // namespace sheet_pile_design
