/*
 * Maps a control name to the text it stands for in the window's texts. General fields are looked
 * up by name; layer fields are found by splitting "Name_row" at the last underscore; the standard
 * option is read and written as "1" or "0". FieldTextOf and PutFieldText share that one lookup.
 * EditField puts the text first and then recomputes, so the recomputation sees the new text.
 */
#include "earth_pressure/core/EarthPressureReactions.h"

#include "earth_pressure/core/InputFields.h"

#include <charconv>
#include <stdexcept>

namespace earth_pressure {

namespace {

// A field of the layer rows by its control name ("TxtFai_3"), and its row.
struct LayerAt {
    const LayerField* field = nullptr;
    int row = -1;
};

LayerAt LayerFieldAt(std::string_view control)
{
    LayerAt at;
    const std::size_t cut = control.rfind('_');
    if (cut == std::string_view::npos)
        return at;
    // If no digits follow the underscore, row stays -1 and the range check below yields no field:
    // "TxtFai_" finds nothing.
    std::from_chars(control.data() + cut + 1, control.data() + control.size(), at.row);
    at.field = at.row >= 0 && at.row < kMaxLayers ? LayerInputField(control.substr(0, cut)) : nullptr;
    return at;
}

// The text of the field a control name gives; nullptr for the option.
std::string* TextField(EarthPressureFormTexts& texts, std::string_view control)
{
    // General names are tried first; a general field with no text accessor is the option, which
    // has no string to point to.
    if (const InputField* field = GeneralInputField(control))
        return field->text ? field->text(texts) : nullptr;
    const LayerAt at = LayerFieldAt(control);
    if (!at.field)
        throw std::logic_error("no field " + std::string(control));
    return at.field->text(texts.Layers[std::size_t(at.row)]);
}

}  // namespace

EarthPressureFormTexts AfterResidualWaterLevelEdit(EarthPressureFormTexts t)
{
    t.Txt動水圧計算水位 = t.TxtRWL;
    return t;
}

std::string FieldTextOf(const EarthPressureFormTexts& texts, std::string_view control)
{
    // The accessors only point into the copy; none of them writes.
    auto& copy = const_cast<EarthPressureFormTexts&>(texts);
    if (const std::string* text = TextField(copy, control))
        return *text;
    return copy.Opn港湾基準 ? "1" : "0";
}

void PutFieldText(EarthPressureFormTexts& texts, std::string_view control, const std::string& text)
{
    if (std::string* field = TextField(texts, control))
        *field = text;
    else
        texts.Opn港湾基準 = text == "1";
}

EarthPressureFormTexts EditField(EarthPressureFormTexts texts, std::string_view control, const std::string& text)
{
    PutFieldText(texts, control, text);
    // R.W.L is a general field, so the layer check below could never match; returning here skips
    // it.
    if (control == "TxtRWL")
        return AfterResidualWaterLevelEdit(std::move(texts));
    const LayerAt at = LayerFieldAt(control);
    // Only choosing sand overwrites the row's unit weights. Other soils keep whatever the row
    // already holds.
    if (at.field && std::string_view(at.field->control) == "Cmb土質" && SoilTypeOfText(text) == SoilType::Sand) {
        EarthPressureLayerTexts& row = texts.Layers[std::size_t(at.row)];
        row.TxtGanmad = "10.0";
        row.TxtGanmat = "18.0";
    }
    return texts;
}

}  // namespace earth_pressure
