#include "earth_pressure/ConditionReader.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/NumericBox.h"
#include "earth_pressure/core/DomainValues.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/ReportSheets.h"
#include "numeric/NumberRules.h"
#include "office/ExcelApplication.h"
#include "shell/MainWindowPort.h"
#include "shell/WorkbookSession.h"

#include <cmath>
#include <optional>
#include <string_view>

namespace {

using namespace project_reader;
using field_table::CharSet;

void Progress(int value)
{
    MainPort().SetProgress(value);
}

office::CellValue Cell(const office::Sheet& condition, const std::string& address)
{
    return SavedCell(condition, address);
}

// The text a saved value shows in its control.
QString Shown(const office::CellValue& value, BoxFormat shown)
{
    switch (shown) {
    case BoxFormat::Signed: return SignedText(value);
    case BoxFormat::OneDecimal: return PatternText(value, "#0.0");
    case BoxFormat::TwoDecimals: return PatternText(value, "#0.00");
    default: break;
    }
    return PlainText(value);
}

// The text a box is given for a saved value: only what a user could have
// typed into it (its characters, its length, a finite number); anything else
// means the file does not hold input this window took, and the reading stops.
template <class Row>
QString BoxText(const controls::TextBox& box, const office::CellValue& value, const Row& field)
{
    // An empty cell leaves the box empty, never a zero: the box's own check
    // and the checks before a run then judge it as they judge an empty box.
    if (value.isEmpty())
        return QString();
    const QString& allowed = numeric_box::AllowedWhileTyping(field.chars);
    std::optional<QString> text;
    if (field.read == BoxFormat::Plain && field.chars == CharSet::None) {
        // A title: the text as it stands, a control character (a line end
        // an earlier version let a paste keep) a blank, as the box makes it.
        const QString plain = numeric_box::WithoutControlCharacters(PlainText(value));
        if (numeric_box::SavedTextFits(plain, allowed, box.MaxLength()))
            text = plain;
    } else {
        text = numeric_box::SavedBoxText(NumberOf(value), allowed, box.MaxLength(), field.read);
        // A text stands for what was typed, or for what the box showed: it
        // must fit the box as it is, or be the text the box shows for it.
        if (value.isText() && text != PlainText(value) &&
            !numeric_box::SavedTextFits(PlainText(value), allowed, box.MaxLength()))
            text.reset();
    }
    if (!text)
        throw office::WorkbookError(std::string("the saved value of ") + field.control +
                                    " could not have been typed into its box");
    return *text;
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

// The bar moves on after these fields, as the reading goes down the sheet.
int ProgressAfter(std::string_view control)
{
    static const std::pair<std::string_view, int> kSteps[] = {
        {"TxtLWL", 30}, {"Txt主荷重常", 35}, {"Txt壁面摩擦角", 40}, {"Txt動水圧計算水位", 45}};
    for (const auto& [at, value] : kSteps)
        if (at == control)
            return value;
    return 0;
}

void ReadGeneralField(Frm土圧計算& f, const office::Sheet& condition, const earth_pressure::InputField& field)
{
    const office::CellValue value = Cell(condition, field.cell);
    switch (field.type) {
    case field_table::ControlType::TextBox: {
        controls::TextBox& box = f.FieldBox(field.control);
        box.SetText(BoxText(box, value, field));
        break;
    }
    case field_table::ControlType::List:
        Choose(f.FieldList(field.control), Shown(value, field.read), field.control);
        break;
    case field_table::ControlType::Option: {
        // Switching an option on runs its reaction (the hydrodynamic boxes
        // follow the standard); switching the other off runs nothing.
        // Only the two standards the options offer: any other text (or a
        // number) is no input of this window and is refused, not read as
        // the fishing port.
        using earth_pressure::DesignStandard;
        const std::string text = value.isText() ? value.text() : std::string();
        if (text != earth_pressure::DesignStandardText(DesignStandard::Port) &&
            text != earth_pressure::DesignStandardText(DesignStandard::FishingPort))
            throw office::WorkbookError("the saved design standard \"" + text + "\" is neither of the two");
        const bool port = earth_pressure::DesignStandardOfText(text) == DesignStandard::Port;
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

void ReadEarthPressureConditions(WorkbookSession& session, bool closeWhenRead)
{
    Frm土圧計算& f = controls::Form<Frm土圧計算>();

    OpenConditionSheetForReading(session);
    const office::Sheet& condition = SavedConditionSheet(session);
    Progress(25);

    // The layer count comes last: choosing it shows rows 1 to n and hides
    // the others.
    for (const earth_pressure::InputField& field : earth_pressure::GeneralInputFields()) {
        ReadGeneralField(f, condition, field);
        if (const int p = ProgressAfter(field.control))
            Progress(p);
    }

    const int n = static_cast<int>(std::nearbyint(NumberOf(Cell(condition, earth_pressure::LayerCountField().cell))));
    for (int i = 0; i < n; ++i) {
        // The soil type comes before the unit weights in the table: choosing
        // sand writes default unit weights, which the saved ones then replace.
        for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields()) {
            const std::string control = earth_pressure::LayerControlName(field, i);
            const office::CellValue value = Cell(condition, earth_pressure::ConditionLayerCell(field, i));
            if (field.type == field_table::ControlType::List) {
                Choose(f.FieldList(control), Shown(value, field.read), field.control);
            } else {
                controls::TextBox& box = f.FieldBox(control);
                box.SetText(BoxText(box, value, field));
            }
        }
    }
    Progress(75);
    for (int j = n; j < Frm土圧計算::kLayerRows; ++j)
        f.SetRowVisible(j, false);
    // A box the user can leave never keeps what its own check refuses: a
    // file that holds it was not written by this program.
    if (const std::string refused = EarthPressureBoxRefusedWhenLeft(); !refused.empty())
        throw office::WorkbookError("the saved value of " + refused + " is refused by its box");
    Progress(100);

    if (closeWhenRead) {
        MainPort().SetProgressVisible(false);
        CloseConditionSheetAfterReading(session);
        session.EndUnsaved();
    }
}
