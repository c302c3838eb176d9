#pragma once
// The tie rod: tension per rod, required and chosen diameter, stress checks
// of the corroded rod. Reads the tie reactions; doubles TieRodCorrosion in
// place (one face to the loss of diameter); writes the tie forces and the
// tie fields of the summary.
//
// No Qt, no workbook.

#include "materials/SteelGrades.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SheetEdits.h"
#include "sheet_pile_design/core/SummarySheet.h"

#include <array>
#include <optional>

namespace sheet_pile_design {

using TieRodAllowables = SteelAllowables;

// Allowable tensile stress of a tie-rod grade of the steel-grade table
// (exact text); any other text gives 0/0.
TieRodAllowables TieRodAllowableStress(const std::string& grade);

// What the tie-rod step found, as its sheet shows it.
struct TieRodResult {
    // Allowables, required diameters per case and the chosen diameter.
    struct Sizing {
        TieRodAllowables allow{};
        std::array<double, 2> required{};
        double diameter = 0;
    };
    double corrosionOneSide = 0, corrosionBoth = 0;  // mm
    std::array<double, 2> reaction{}, force{};       // Ap (kN/m), T (kN)
    Sizing first;
    // Thick rods of the mild steels: the sizing redone once with their
    // lower allowables.
    std::optional<Sizing> thickRod;
    double area = 0;  // effective, mm2
    std::array<double, 2> stress{};
    std::array<CheckVerdict, 2> verdict{};

    const Sizing& chosen() const { return thickRod ? *thickRod : first; }
};

// The step on the records (see above); returns what the sheet shows.
TieRodResult ComputeTieRod(AnchoredWallRecords& records);

// The cells of "タイ材" showing `result`: the first sizing, then the one
// that overwrites it.
SheetEdits TieRodSheetEdits(const TieRodResult& result, const AnchoredWallInputs& inputs);

// Runs the tie-rod step on the records and returns the cells of "タイ材".
// The ordinary stress check is the strict one of JudgeCheck (SummarySheet.h),
// as the summary sheet and the result window judge it.
// Throws CalcError on a zero allowable stress (a grade outside the table) or
// a zero effective area.
SheetEdits DesignTieRod(AnchoredWallRecords& records);

}  // namespace sheet_pile_design
