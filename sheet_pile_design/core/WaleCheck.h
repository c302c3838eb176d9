#pragma once
// The wale: a pair of channels spanning the tie spacing, M = Ap·ℓ²/10,
// checked against 140 / 210 N/mm2 of SS400. Doubles WaleModulus in place
// (one channel to the pair) and writes the wale fields of the summary.
//
// No Qt, no workbook.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

inline constexpr double kWaleAllowNormal = 140;   // N/mm2
inline constexpr double kWaleAllowSeismic = 210;

// Runs the wale step on the records and returns the cells of "腹起し".
// Throws CalcError when the section modulus is 0.
SheetEdits CheckWaleBending(AnchoredWallRecords& records);

}  // namespace sheet_pile_design
