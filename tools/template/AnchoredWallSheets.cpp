// The sheets of the anchored sheet-pile design.

#include "Sheets.h"
#include "TemplateKit.h"

namespace tmpl {

void AddAnchoredWallSheets(office::Workbook& book)
{
    for (const char* name : {"モーメント", "根入長", "支点反力及び曲げモーメント", "タイ材", "腹起し", "控え工", "総括"}) {
        Sheet& s = NewSheet(book, name);
        Columns(s, "A", "AP", 1.88);
        Title(s, "A1:AP2", name);
    }
}

}  // namespace tmpl
