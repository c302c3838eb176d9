// "Condition": the saved input of a project, hidden and protected.

#include "Sheets.h"
#include "TemplateKit.h"

#include "office/Settings.h"

namespace tmpl {

void AddConditionSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, "Condition");
    Columns(s, "A", "A", 24.0);
    Text(s, "A1", "Condition");
    s.visibility = office::Visibility::Hidden;
    // Built with the default password, so the template does not depend on
    // the settings of the machine that builds it.
    s.protect(office::settings::kDefaultSheetPassword);
}

}  // namespace tmpl
