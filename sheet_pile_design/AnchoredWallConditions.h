#pragma once
// The anchored-wall block of the sheet "Condition": the saved input of an
// anchored-wall project, from which File > Open refills the anchored-wall
// window. Its cells, and the order they are written in, are the rows of the
// window's field table (sheet_pile_input/core/AnchoredWallFields.h).

#include "sheet_pile_design/core/AnchoredWallRecords.h"

namespace sheet_pile_design {

// Writes B44 to B82, C45, C64 and D64 of "Condition" in the active workbook
// of ExcelApp from the snapshot of a run whose tie-rod and wale steps have
// doubled the tie-rod corrosion and the wale modulus: both are stored
// halved, as entered. `window` is the window copy the snapshot was taken
// from (a pipe front wall keeps its diameter and thickness apart). The sheet
// is left protected and hidden; B2 and the earth-pressure block are not
// touched. Errors go to the caller.
void SaveAnchoredWallConditions(const AnchoredWallInputs& inputs, const AnchoredWallFormTexts& window);

}  // namespace sheet_pile_design
