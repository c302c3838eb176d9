#pragma once
// The tie-reaction step of an anchored-wall run: the wall above the seabed
// as a beam on the tie and the seabed, loaded by the active pressures of
// each case; the reactions, the point of zero shear, the maximum moment,
// the port-standard factors and the stress check of the front wall.
// No Qt, no workbook.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/DesignBasis.h"
#include "materials/SteelGrades.h"
#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

// Allowable bending stress of the front wall by steel grade (a sheet-pile or
// pipe-sheet-pile grade of the steel-grade table), N/mm2, ordinary and
// seismic; 0 for a grade not in the table.
using AllowableStress = SteelAllowables;
AllowableStress FrontPileAllowableStress(const std::string& grade);

// Reads OmegaKh left by the embedment step (port standard). Fills the force
// and moment sums, the tie reactions, the maximum moments and the front-wall
// stress results; returns the edits of "支点反力及び曲げモーメント".
// Throws CalcError on a numeric fault, on more rows above the seabed than
// the table holds, or when no row carries the point of zero shear.
SheetEdits CalcTieReactionAndMaxMoment(AnchoredWallRecords& records, const EarthPressureBasis& basis);

}  // namespace sheet_pile_design
