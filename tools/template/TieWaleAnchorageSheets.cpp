// The sheets of the tie rod, the wale and the anchorage.

#include "Sheets.h"
#include "TemplateKit.h"

namespace tmpl {

void AddTieWaleAnchorageSheets(office::Workbook& book)
{
    for (const char* name : {"タイ材", "腹起し", "控え工"}) {
        Sheet& s = NewSheet(book, name);
        Columns(s, "A", "AP", 1.88);
        Title(s, "A1:AP2", name);
    }
}

}  // namespace tmpl
