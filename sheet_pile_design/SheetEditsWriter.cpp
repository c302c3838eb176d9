#include "sheet_pile_design/SheetEditsWriter.h"

#include "office/AccessLayer.h"
#include "office/Pagination.h"
#include "shell/ProjectWorkbook.h"

namespace sheet_pile_design {

void ApplySheetEdits(const SheetEdits& edits, office::AccessLayer& access) {
    access.SetCurrentSheet(edits.sheet);
    access.ShowAndActivateSheet(edits.sheet);
    bool selected = false;
    for (const SheetOp& op : edits.ops) {
        selected = false;
        switch (op.kind) {
        case SheetOp::Kind::SetCell:
            if (const double* v = std::get_if<double>(&op.value)) {
                access.SetCellValue(op.a, office::CellValue(*v));
            } else {
                access.SetCellValue(op.a, office::CellValue(std::get<std::string>(op.value)));
            }
            break;
        case SheetOp::Kind::DeleteRange:
            access.DeleteRange(op.a, std::string(1, op.direction));
            break;
        case SheetOp::Kind::InsertRowsAt:
            access.InsertRowsAt(op.a);
            break;
        case SheetOp::Kind::InsertCellsDown:
            access.InsertCellsShiftDown(op.a);
            break;
        case SheetOp::Kind::CutPaste:
            access.CutAndPasteRange(op.a, op.b);
            break;
        case SheetOp::Kind::DeleteShape:
            access.DeleteShape(op.a);
            break;
        case SheetOp::Kind::SetTopBorderMedium:
            access.SetTopBorderMedium(op.a);
            break;
        case SheetOp::Kind::Select:
            access.SelectRange(edits.sheet, op.a);
            selected = true;
            break;
        }
    }
    // The layout's pages, kept as the template's breaks, moved with the
    // whole rows inserted and deleted; partial rows leave them in place.
    office::Sheet& sheet = access.ActiveBook().sheet(edits.sheet);
    office::PaginateSheet(sheet, office::PageStartsOfBreaks(sheet));
    if (!selected) access.SelectRange(edits.sheet, "A1");
}

void ApplySheetEdits(const SheetEdits& edits)
{
    office::AccessLayer access = ProjectAccess();
    ApplySheetEdits(edits, access);
}

}  // namespace sheet_pile_design
