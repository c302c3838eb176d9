#pragma once
// Applies a writer's SheetEdits to a workbook through the access layer: the
// one way the program writes a sheet.

#include "shell/core/SheetEdits.h"

namespace office {
class AccessLayer;
}

namespace sheet_edits {

// Makes the edits' sheet the current sheet of `access` and runs every
// operation in order, nothing before or after; a cell text "-" is centred.
// Failures (no such sheet, range or shape, a protected sheet) throw
// office::WorkbookError to the calling command.
void Apply(const SheetEdits& edits, office::AccessLayer& access);

}  // namespace sheet_edits
