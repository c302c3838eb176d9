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

namespace sheet_pile_design {

using TieRodAllowables = SteelAllowables;

// Allowable tensile stress of a tie-rod grade of the steel-grade table
// (exact text); any other text gives 0/0.
TieRodAllowables TieRodAllowableStress(const std::string& grade);

// Runs the tie-rod step on the records and returns the cells of "タイ材".
// The ordinary stress check is the strict one of JudgeCheck (SummarySheet.h),
// as the summary sheet and the result window judge it.
// Throws CalcError on a zero allowable stress (a grade outside the table) or
// a zero effective area.
SheetEdits DesignTieRod(AnchoredWallRecords& records);

}  // namespace sheet_pile_design
