#include "sheet_pile_design/SheetEditsWriter.h"

#include "shell/ProjectWorkbook.h"
#include "shell/core/ProjectState.h"

namespace sheet_pile_design {

void ApplySheetEdits(const SheetEdits& edits) {
    CurrentSheetName = edits.sheet;
    ShowAndActivateSheet(edits.sheet);
    bool selected = false;
    for (const SheetOp& op : edits.ops) {
        selected = false;
        switch (op.kind) {
        case SheetOp::Kind::SetCell:
            if (const double* v = std::get_if<double>(&op.value)) {
                SetCellValue(op.a, office::CellValue(*v));
            } else {
                SetCellValue(op.a, office::CellValue(std::get<std::string>(op.value)));
            }
            break;
        case SheetOp::Kind::DeleteRange:
            DeleteRange(op.a, std::string(1, op.direction));
            break;
        case SheetOp::Kind::InsertRowsAt:
            InsertRowsAt(op.a);
            break;
        case SheetOp::Kind::InsertCellsDown:
            InsertCellsShiftDown(op.a);
            break;
        case SheetOp::Kind::CutPaste:
            CutAndPasteRange(op.a, op.b);
            break;
        case SheetOp::Kind::DeleteShape:
            DeleteShape(op.a);
            break;
        case SheetOp::Kind::SetTopBorderMedium:
            SetTopBorderMedium(op.a);
            break;
        case SheetOp::Kind::Select:
            SelectRange(edits.sheet, op.a);
            selected = true;
            break;
        }
    }
    if (!selected) SelectRange(edits.sheet, "A1");
}

}  // namespace sheet_pile_design
