// The summary sheet of the anchored-wall design.

#include "Sheets.h"
#include "TemplateKit.h"

namespace tmpl {

void AddSummarySheet(office::Workbook& book)
{
    for (const char* name : {"総括"}) {
        Sheet& s = NewSheet(book, name);
        Columns(s, "A", "AP", 1.88);
        Title(s, "A1:AP2", name);
    }
}

}  // namespace tmpl
