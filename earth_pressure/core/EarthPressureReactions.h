#pragma once
// What an edit of the earth-pressure window recomputes, as functions from
// the window's texts to the texts after the edit, and the one edit of the
// input value the window's view hands every change of a field to. No Qt
// here: texts are UTF-8.

#include "earth_pressure/core/EarthPressureInput.h"

#include <string>
#include <string_view>

namespace earth_pressure {

// R.W.L typed: the hydrodynamic level follows it, its text as it stands.
EarthPressureFormTexts AfterResidualWaterLevelEdit(EarthPressureFormTexts texts);

// The text of a field by its control name in the field table ("TxtHWL",
// "TxtFai_3" for row 4 of a layer column); the option of the standard is
// "1" when on, "0" when off. Throws std::logic_error for a name of no field.
std::string FieldTextOf(const EarthPressureFormTexts& texts, std::string_view control);
// Puts that text into the field, and nothing else.
void PutFieldText(EarthPressureFormTexts& texts, std::string_view control, const std::string& text);

// The field given that text, with what the edit recomputes: R.W.L carries
// the hydrodynamic level with it, and choosing sand for a row writes its
// default unit weights (γt 18.0, γ' 10.0).
EarthPressureFormTexts EditField(EarthPressureFormTexts texts, std::string_view control, const std::string& text);

}  // namespace earth_pressure
