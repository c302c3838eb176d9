#pragma once
// The design steps write their sheets as SheetEdits (shell/core/SheetEdits.h),
// the one form every writer of a workbook uses.

#include "shell/core/SheetEdits.h"

namespace sheet_pile_design {

using sheet_edits::EditValue;
using sheet_edits::SheetEdits;
using sheet_edits::SheetOp;
using sheet_edits::ShiftDirection;

}  // namespace sheet_pile_design
