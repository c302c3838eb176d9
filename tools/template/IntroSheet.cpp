// "INTRO": the cover sheet the template opens on; every run deletes it.

#include "Sheets.h"
#include "TemplateKit.h"

namespace tmpl {

void AddIntroSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, "INTRO");
    Columns(s, "A", "J", 9.0);
    Title(s, "A2:J3", "Dorvane 計算書テンプレート");
    Text(s, "B6", "このブックは計算時に結果ブックの雛形として使われます。");
}

}  // namespace tmpl
