#include "earth_pressure/InputSnapshot.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/InputFields.h"

namespace {

std::string Utf8(const QString& text)
{
    return text.toStdString();
}

}  // namespace

earth_pressure::EarthPressureFormTexts EarthPressureWindowTexts()
{
    return EarthPressureWindowTexts(controls::Form<Frm土圧計算>());
}

earth_pressure::EarthPressureFormTexts EarthPressureWindowTexts(const Frm土圧計算& f)
{
    earth_pressure::EarthPressureFormTexts t;
    for (const earth_pressure::InputField& field : earth_pressure::GeneralInputFields()) {
        if (field.type == field_table::ControlType::Option)
            *field.flag(t) = f.Opn港湾基準->Value();
        else
            *field.text(t) = Utf8(f.FieldText(field.control));
    }
    for (int i = 0; i < Frm土圧計算::kLayerRows && i < earth_pressure::kMaxLayers; ++i) {
        earth_pressure::EarthPressureLayerTexts& l = t.Layers[static_cast<std::size_t>(i)];
        for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields())
            *field.text(l) = Utf8(f.FieldText(earth_pressure::LayerControlName(field, i)));
    }
    return t;
}

earth_pressure::EarthPressureVariables ReadEarthPressureInputForm()
{
    earth_pressure::EarthPressureVariables vars;
    earth_pressure::ReadEarthPressureInputTexts(EarthPressureWindowTexts(), vars);
    return vars;
}
