#pragma once
// A layout's marks put on a sheet's rows: the engine's roles for the
// report's. Header only, for the template generator marks the rows too.

#include "office/CellAddress.h"
#include "office/Workbook.h"
#include "shell/core/ReportPages.h"

namespace sheet_edits {

inline office::RowRole OfficeRole(report_pages::RowRole role)
{
    using R = report_pages::RowRole;
    switch (role) {
    case R::Heading: return office::RowRole::Heading;
    case R::Continuation: return office::RowRole::Continuation;
    case R::Head: return office::RowRole::Head;
    case R::Entry: return office::RowRole::Entry;
    case R::EntryLine: return office::RowRole::EntryLine;
    case R::Sum: return office::RowRole::Sum;
    case R::Conclusion: return office::RowRole::Conclusion;
    case R::Spacer: return office::RowRole::Spacer;
    }
    return office::RowRole::Spacer;
}

inline void MarkRows(office::Sheet& sheet, const report_pages::RowMarks& marks)
{
    for (const report_pages::RowMark& m : marks)
        sheet.markRow(office::ParseCellRef(m.cell), OfficeRole(m.role));
}

}  // namespace sheet_edits
