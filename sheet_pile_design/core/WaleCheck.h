#pragma once
// The wale: a pair of channels spanning the tie spacing, M = Ap·ℓ²/10,
// checked against the allowables of the wale's steel (WaleSteelGrade). Doubles WaleModulus in place
// (one channel to the pair) and writes the wale fields of the summary.
//
// No Qt, no workbook.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

// Runs the wale step on the records and returns the cells of "腹起し".
// Throws CalcError when the section modulus is 0.
SheetEdits CheckWaleBending(AnchoredWallRecords& records);

}  // namespace sheet_pile_design
