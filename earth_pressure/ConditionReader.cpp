#include "earth_pressure/ConditionReader.h"

#include "earth_pressure/NumericBox.h"
#include "earth_pressure/core/DomainValues.h"
#include "earth_pressure/core/InputFields.h"
#include "numeric/NumberRules.h"
#include "office/ExcelApplication.h"
#include "shell/WorkbookSession.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace project_reader;
using field_table::CharSet;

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
std::string BoxText(const office::CellValue& value, const Row& field)
{
    // An empty cell leaves the box empty, never a zero: the box's own check
    // and the checks before a run then judge it as they judge an empty box.
    if (value.isEmpty())
        return std::string();
    const QString& allowed = numeric_box::AllowedWhileTyping(field.chars);
    std::optional<QString> text;
    if (field.read == BoxFormat::Plain && field.chars == CharSet::None) {
        // A title: the text as it stands, a control character (a line end
        // an earlier version let a paste keep) a blank, as the box makes it.
        const QString plain = numeric_box::WithoutControlCharacters(PlainText(value));
        if (numeric_box::SavedTextFits(plain, allowed, field.maxLength))
            text = plain;
    } else {
        text = numeric_box::SavedBoxText(NumberOf(value), allowed, field.maxLength, field.read);
        // A text stands for what was typed, or for what the box showed: it
        // must fit the box as it is, or be the text the box shows for it.
        if (value.isText() && text != PlainText(value) &&
            !numeric_box::SavedTextFits(PlainText(value), allowed, field.maxLength))
            text.reset();
    }
    if (!text)
        throw office::WorkbookError(std::string("the saved value of ") + field.control +
                                    " could not have been typed into its box");
    return text->toStdString();
}

// A list takes only one of its entries: a saved text that is none of them
// means the workbook is not one this program wrote, and the reading stops
// rather than leave the window showing something else than the file holds.
std::string Chosen(const std::vector<std::string>& entries, const QString& text, const char* what)
{
    const std::string chosen = text.toStdString();
    if (std::find(entries.begin(), entries.end(), chosen) == entries.end())
        throw office::WorkbookError(std::string("the saved ") + what + " \"" + chosen +
                                    "\" is not an entry of its list");
    return chosen;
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

void ReadGeneralField(earth_pressure::EarthPressureFormTexts& texts, const office::Sheet& condition,
                      const earth_pressure::InputField& field)
{
    const office::CellValue value = SavedCell(condition, field.cell);
    switch (field.type) {
    case field_table::ControlType::TextBox:
        *field.text(texts) = BoxText(value, field);
        break;
    case field_table::ControlType::List:
        *field.text(texts) = Chosen(earth_pressure::ListEntries(field), Shown(value, field.read), field.control);
        break;
    case field_table::ControlType::Option: {
        // Only the two standards the options offer: any other text (or a
        // number) is no input of this window and is refused, not read as
        // the fishing port.
        using earth_pressure::DesignStandard;
        const std::string text = value.isText() ? value.text() : std::string();
        if (text != earth_pressure::DesignStandardText(DesignStandard::Port) &&
            text != earth_pressure::DesignStandardText(DesignStandard::FishingPort))
            throw office::WorkbookError("the saved design standard \"" + text + "\" is neither of the two");
        *field.flag(texts) = earth_pressure::DesignStandardOfText(text) == DesignStandard::Port;
        break;
    }
    }
}

}  // namespace

earth_pressure::EarthPressureFormTexts ReadEarthPressureBlock(const office::Sheet& condition,
                                                              const std::function<void(int)>& progress)
{
    earth_pressure::EarthPressureFormTexts texts;
    // The rows the block does not fill stay as a window just opened holds them.
    for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields())
        *field.text(texts.Layers[0]) = field.firstText;
    progress(25);

    for (const earth_pressure::InputField& field : earth_pressure::GeneralInputFields()) {
        ReadGeneralField(texts, condition, field);
        if (const int p = ProgressAfter(field.control))
            progress(p);
    }

    // The count is an entry of its list: 1 to the number of rows.
    const int n = static_cast<int>(
        std::nearbyint(NumberOf(SavedCell(condition, earth_pressure::LayerCountField().cell))));
    for (int i = 0; i < n; ++i) {
        earth_pressure::EarthPressureLayerTexts& layer = texts.Layers[std::size_t(i)];
        for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields()) {
            const office::CellValue value = SavedCell(condition, earth_pressure::ConditionLayerCell(field, i));
            if (field.type == field_table::ControlType::List)
                *field.text(layer) = Chosen(earth_pressure::SoilTypeEntries(), Shown(value, field.read), field.control);
            else
                *field.text(layer) = BoxText(value, field);
        }
    }
    progress(75);
    // A box the user can leave never keeps what its own check refuses: a
    // file that holds it was not written by this program.
    if (const auto fault = earth_pressure::FirstBoxFault(texts))
        throw office::WorkbookError("the saved value of " + fault->control + " is refused by its box");
    progress(100);
    return texts;
}

void ReadEarthPressureConditions(WorkbookSession& session, earth_pressure::EarthPressureFormTexts& texts,
                                 const ReadProgress& progress, bool closeWhenRead)
{
    OpenConditionSheetForReading(session);
    texts = ReadEarthPressureBlock(SavedConditionSheet(session), progress.set);
    if (closeWhenRead) {
        progress.done();
        CloseConditionSheetAfterReading(session);
        session.EndUnsaved();
    }
}
