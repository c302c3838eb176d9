// "計算条件と計算式": the input, the soil-layer table, the soil-section
// figure and the formula blocks of both design standards.

#include "Sheets.h"
#include "TemplateKit.h"

namespace tmpl {

void AddConditionsAndFormulasSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, "計算条件と計算式");
    Columns(s, "A", "AY", 1.88);
    Title(s, "A2:AY3", "計算条件と計算式");
}

}  // namespace tmpl
