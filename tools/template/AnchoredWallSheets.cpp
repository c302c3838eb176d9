// The sheets of the anchored sheet-pile design, in tab order.

#include "Sheets.h"

namespace tmpl {

void AddAnchoredWallSheets(office::Workbook& book)
{
    AddEmbedmentSheets(book);
    AddTieWaleAnchorageSheets(book);
    AddSummarySheet(book);
}

}  // namespace tmpl
