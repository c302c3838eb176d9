#include "sheet_pile_design/SheetEditsWriter.h"

#include "office/AccessLayer.h"
#include "office/Pagination.h"
#include "sheet_pile_design/core/DesignSheets.h"
#include "shell/SheetEditsApplier.h"
#include "shell/SheetRowMarks.h"
#include "shell/WorkbookSession.h"

namespace sheet_pile_design {

void ApplySheetEdits(const SheetEdits& edits, office::AccessLayer& access) {
    access.SetCurrentSheet(edits.sheet);
    access.ShowAndActivateSheet(edits.sheet);
    // Each sheet is written once from the template: its layout's marks go on
    // the rows before the edits move them.
    office::Sheet& sheet = access.ActiveBook().sheet(edits.sheet);
    const DesignSheet* design = FindDesignSheet(edits.sheet);
    sheet.clearRowMarks();
    if (design)
        sheet_edits::MarkRows(sheet, design->rowMarks());
    sheet_edits::Apply(edits, access);
    const bool selected = !edits.ops.empty() && edits.ops.back().kind == SheetOp::Kind::Select;
    // Elsewhere the layout's pages, kept as the template's breaks, moved
    // with the whole rows inserted and deleted; partial rows leave them in
    // place.
    if (design && design->pages == PageCut::BySections)
        office::PaginateSections(sheet);
    else
        office::PaginateSheet(sheet, office::PageStartsOfBreaks(sheet));
    if (!selected) access.SelectRange(edits.sheet, "A1");
}

void ApplySheetEdits(WorkbookSession& session, const SheetEdits& edits)
{
    std::string sheet;
    office::AccessLayer access(session.Holder(), sheet);
    ApplySheetEdits(edits, access);
}

}  // namespace sheet_pile_design
