#pragma once
// Applies a design step's sheet edits to the open result workbook.

#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

// Shows and activates the sheet with grid lines off, then runs every
// operation in order; a cell text "-" is centred. Failures (no such sheet,
// range or shape) throw to the calling command. Ends with A1 selected unless
// the edits select something last themselves.
void ApplySheetEdits(const SheetEdits& edits);

}  // namespace sheet_pile_design
