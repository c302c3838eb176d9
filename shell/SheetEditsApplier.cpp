/*
 * Replays a writer's sheet operations on the workbook in list order. Each kind becomes one
 * access-layer call, or for pagination and row marks a call on the sheet object itself.
 * Whole-sheet kinds take their sheet from the edits, while cell and range kinds carry their
 * addresses in op.a and op.b.
 */
#include "shell/SheetEditsApplier.h"

#include "office/AccessLayer.h"
#include "office/Pagination.h"
#include "shell/SheetRowMarks.h"

#include <string>

namespace sheet_edits {

void Apply(const SheetEdits& edits, office::AccessLayer& access)
{
    // This runs before the first operation. The calls below that pass only an address name no
    // sheet of their own, while Select and the whole-sheet kinds pass edits.sheet again.
    access.SetCurrentSheet(edits.sheet);
    for (const SheetOp& op : edits.ops) {
        switch (op.kind) {
        case SheetOp::Kind::SetCell:
            // A double in op.value is written as a number; any other value is read as the string
            // alternative.
            if (const double* v = std::get_if<double>(&op.value))
                access.SetCellValue(op.a, office::CellValue(*v));
            else
                access.SetCellValue(op.a, office::CellValue(std::get<std::string>(op.value)));
            break;
        case SheetOp::Kind::DeleteRange:
            // Only Left shifts left; every other direction maps to an upward shift.
            access.DeleteRange(op.a, op.direction == ShiftDirection::Left ? office::ShiftDirection::Left
                                                                          : office::ShiftDirection::Up);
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
            break;
        case SheetOp::Kind::SetTopBorderDouble:
            access.SetTopBorderDouble(op.a);
            break;
        case SheetOp::Kind::ClearBorders:
            access.ClearRangeBorders(op.a);
            break;
        case SheetOp::Kind::ShowAndActivate:
            access.ShowAndActivateSheet(edits.sheet);
            break;
        case SheetOp::Kind::GridLines:
            // op.value must hold a double here: any non-zero value shows the grid lines, 0.0 hides
            // them, and a string makes std::get throw std::bad_variant_access.
            access.SetActiveSheetGridLines(std::get<double>(op.value) != 0.0);
            break;
        case SheetOp::Kind::Protect:
            access.ProtectSheet(edits.sheet);
            break;
        case SheetOp::Kind::Unprotect:
            access.UnprotectSheet(edits.sheet);
            break;
        case SheetOp::Kind::Hide:
            access.HideSheet(edits.sheet);
            break;
        case SheetOp::Kind::DeleteSheet:
            access.DeleteWorksheet(edits.sheet);
            break;
        case SheetOp::Kind::PageStarts: {
            office::Sheet& sheet = access.ActiveBook().sheet(edits.sheet);
            office::PaginateSheet(sheet, op.rows);
            break;
        }
        case SheetOp::Kind::MarkRow:
            // The role travels as the first number of op.rows, cast to report_pages::RowRole and
            // mapped to the engine's role; an empty op.rows makes at() throw std::out_of_range.
            access.ActiveBook().sheet(edits.sheet).markRow(office::ParseCellRef(op.a),
                                                           OfficeRole(static_cast<report_pages::RowRole>(op.rows.at(0))));
            break;
        case SheetOp::Kind::PagesFromBreaks: {
            office::Sheet& sheet = access.ActiveBook().sheet(edits.sheet);
            // Page starts come from the breaks the sheet already holds and are applied as for
            // PageStarts.
            office::PaginateSheet(sheet, office::PageStartsOfBreaks(sheet));
            break;
        }
        }
    }
}

}  // namespace sheet_edits
