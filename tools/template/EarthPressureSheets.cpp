// The earth-pressure sheets: the conditions and formulas sheet and the
// result sheets of the ordinary and the seismic case.

#include "Sheets.h"
#include "TemplateKit.h"

namespace tmpl {

namespace {

void ResultSheet(office::Workbook& book, const std::string& name, std::string_view lastColumn)
{
    Sheet& s = NewSheet(book, name);
    s.pageSetup.orientation = office::Orientation::Landscape;
    Columns(s, "A", lastColumn, 1.88);
    Title(s, std::string("A1:") + std::string(lastColumn) + "2", name);
}

}  // namespace

void AddEarthPressureSheets(office::Workbook& book)
{
    AddConditionsAndFormulasSheet(book);
    ResultSheet(book, "土圧計算(常時)", "BN");
    ResultSheet(book, "土圧計算(地震時)", "CE");
}

}  // namespace tmpl
