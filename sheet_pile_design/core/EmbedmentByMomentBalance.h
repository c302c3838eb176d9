#pragma once
// The embedment step of an anchored-wall run: moment tables of both cases
// about the tie level, the row of the moment balance and the cubic that
// gives the depth in it, the pile lengths, the governing case rounded up to
// a half metre, and under the port standard the joint length of steel pipe
// sheet piles and the flexibility check of the wall. No Qt, no workbook.

#include <vector>

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/DesignBasis.h"
#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

// Fills MomentWork, BalanceRowFound, the embedments and pile lengths,
// OmegaKh (port standard only) and the front-wall and length texts of the
// summary; returns the edits of "モーメント" and "根入長", in that order.
// Throws NoEmbedmentBalance when a case has no balance row, CalcError on a
// numeric fault, a level the rows lack (no row starts at the seabed) or more
// rows than a block of the sheet holds.
std::vector<SheetEdits> CalcEmbedmentByMomentBalance(AnchoredWallRecords& records,
                                                      const EarthPressureBasis& basis);

}  // namespace sheet_pile_design
