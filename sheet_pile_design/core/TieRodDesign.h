#pragma once
// The tie rod: tension per rod, required and chosen diameter, stress checks
// of the corroded rod. Reads the tie reactions; doubles TieRodCorrosion in
// place (one face to the loss of diameter); writes the tie forces and the
// tie fields of the summary.
//
// No Qt, no workbook.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

struct TieRodAllowables {
    double normal = 0;   // N/mm2
    double seismic = 0;
};

// Allowable tensile stress of a grade (exact text); any other text gives 0/0.
TieRodAllowables TieRodAllowableStress(const std::string& grade);
// The lower allowables of "SS400" and "SS490" for rods thicker than 40 mm;
// other grades keep theirs.
TieRodAllowables TieRodReducedAllowableStress(const std::string& grade, TieRodAllowables unreduced);

// The ordinary check passes only below the allowable ("<"); the seismic one
// at equality too ("≦"). The report sheet, the summary and the result
// window all judge with these, so they never contradict each other.
bool TieRodNormalCheckPasses(double stress, double allow);
bool TieRodSeismicCheckPasses(double stress, double allow);

// Runs the tie-rod step on the records and returns the cells of "タイ材".
// Throws CalcError on a zero allowable stress (a grade outside the table) or
// a zero effective area.
SheetEdits DesignTieRod(AnchoredWallRecords& records);

}  // namespace sheet_pile_design
