// The sheets of the anchored sheet-pile design, in tab order.

#include "Sheets.h"
#include "TemplateKit.h"

#include "sheet_pile_design/core/DesignSheets.h"

namespace tmpl {

void AddAnchoredWallSheets(office::Workbook& book)
{
    const int first = book.sheetCount();
    AddEmbedmentSheets(book);
    AddTieWaleAnchorageSheets(book);
    AddSummarySheet(book);
    std::vector<std::string_view> list;
    for (const sheet_pile_design::DesignSheet& sheet : sheet_pile_design::kDesignSheets)
        list.push_back(sheet.name);
    RequireSheetsOfList(book, first, list);
}

}  // namespace tmpl
