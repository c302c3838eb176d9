#pragma once
// Applies a design step's sheet edits to the open result workbook, through
// the access layer the caller hands over, or on the command's workbook
// session.

#include "sheet_pile_design/core/SheetEdits.h"

class WorkbookSession;

namespace office {
class AccessLayer;
}

namespace sheet_pile_design {

// Makes the edits' sheet the current sheet of `access`, shows and activates
// it with grid lines off, then runs every
// operation in order; a cell text "-" is centred. Failures (no such sheet,
// range or shape) throw to the calling command. Ends with A1 selected unless
// the edits select something last themselves.
void ApplySheetEdits(const SheetEdits& edits, office::AccessLayer& access);
// The same on the active workbook of the session.
void ApplySheetEdits(WorkbookSession& session, const SheetEdits& edits);

}  // namespace sheet_pile_design
