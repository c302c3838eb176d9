#include "earth_pressure/ConditionReader.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/ReportSheets.h"
#include "numeric/NumberRules.h"
#include "office/ExcelApplication.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectWorkbook.h"
#include "shell/core/ProjectState.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

namespace {

using namespace project_reader;
using earth_pressure::ShownAs;

using earth_pressure::kConditionSheet;

void Progress(int value)
{
    MainPort().SetProgress(value);
}

office::CellValue Cell(const std::string& address)
{
    return GetCellValue(address);
}

// The text a saved value shows in its control.
QString Shown(const office::CellValue& value, ShownAs shown)
{
    switch (shown) {
    case ShownAs::Level: return SignedText(value);
    case ShownAs::OneDecimal: return PatternText(value, "#0.0");
    case ShownAs::TwoDecimals: return PatternText(value, "#0.00");
    case ShownAs::Text: break;
    }
    return PlainText(value);
}

// A list takes only one of its entries: a saved text that is none of them
// means the workbook is not one this program wrote, and the reading stops
// rather than leave the window showing something else than the file holds.
void Choose(controls::ComboBox& list, const QString& text, const char* what)
{
    if (!list.SetText(text))
        throw office::WorkbookError(std::string("the saved ") + what + " \"" + text.toStdString() +
                                    "\" is not an entry of its list");
}

// The bar moves on after these cells, as the reading goes down the sheet.
int ProgressAfter(std::string_view cell)
{
    static const std::pair<std::string_view, int> kSteps[] = {{"B7", 30}, {"B12", 35}, {"B17", 40}, {"B26", 45}};
    for (const auto& [at, value] : kSteps)
        if (at == cell)
            return value;
    return 0;
}

void ReadGeneralField(Frm土圧計算& f, const earth_pressure::InputField& field)
{
    const office::CellValue value = Cell(field.conditionCell);
    switch (field.type) {
    case earth_pressure::ControlType::TextBox:
        f.FieldBox(field.control).SetText(Shown(value, field.shown));
        break;
    case earth_pressure::ControlType::List:
        Choose(f.FieldList(field.control), Shown(value, field.shown), field.control);
        break;
    case earth_pressure::ControlType::Option: {
        // Switching an option on runs its reaction (the hydrodynamic boxes
        // follow the standard); switching the other off runs nothing.
        const bool port = earth_pressure::DesignStandardOfText(PlainText(value).toStdString()) ==
                          earth_pressure::DesignStandard::Port;
        if (port) {
            f.Opn港湾基準->SetValue(true);
            f.Opn漁港基準->SetValue(false);
        } else {
            f.Opn港湾基準->SetValue(false);
            f.Opn漁港基準->SetValue(true);
        }
        break;
    }
    }
}

}  // namespace

void ReadEarthPressureConditions()
{
    Frm土圧計算& f = controls::Form<Frm土圧計算>();

    CurrentSheetName = kConditionSheet;
    ShowAndActivateSheet(CurrentSheetName);
    UnprotectSheet(CurrentSheetName);
    Progress(25);

    // The layer count comes last: choosing it shows rows 1 to n and hides
    // the others.
    const earth_pressure::InputField* count = nullptr;
    for (const earth_pressure::InputField& field : earth_pressure::GeneralInputFields()) {
        ReadGeneralField(f, field);
        if (const int p = ProgressAfter(field.conditionCell))
            Progress(p);
        if (field.kind == earth_pressure::ValueKind::LayerCount)
            count = &field;
    }
    if (!count)
        throw std::logic_error("the field table has no layer count");

    const int n = static_cast<int>(std::nearbyint(NumberOf(Cell(count->conditionCell))));
    for (int i = 0; i < n; ++i) {
        // The soil type comes before the unit weights in the table: choosing
        // sand writes default unit weights, which the saved ones then replace.
        for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields()) {
            const std::string control = earth_pressure::LayerControlName(field, i);
            const QString text = Shown(Cell(earth_pressure::ConditionLayerCell(field, i)), field.shown);
            if (field.type == earth_pressure::ControlType::List)
                Choose(f.FieldList(control), text, field.control);
            else
                f.FieldBox(control).SetText(text);
        }
    }
    Progress(75);
    for (int j = n; j < Frm土圧計算::kLayerRows; ++j)
        f.SetRowVisible(j, false);
    Progress(100);

    if (CalcKind == 0) {
        MainPort().SetProgressVisible(false);
        ProtectSheet(CurrentSheetName);
        HideSheet(CurrentSheetName);
        ExcelApp->CloseActiveWorkbook();
        ExcelApp.reset();
    }
}
