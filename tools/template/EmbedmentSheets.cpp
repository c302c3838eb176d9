// The sheets of the embedment, the tie reaction and the maximum moment.

#include "Sheets.h"
#include "TemplateKit.h"

namespace tmpl {

void AddEmbedmentSheets(office::Workbook& book)
{
    for (const char* name : {"モーメント", "根入長", "支点反力及び曲げモーメント"}) {
        Sheet& s = NewSheet(book, name);
        Columns(s, "A", "AP", 1.88);
        Title(s, "A1:AP2", name);
    }
}

}  // namespace tmpl
