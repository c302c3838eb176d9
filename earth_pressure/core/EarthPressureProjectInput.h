#pragma once
// The input of an earth-pressure project: the texts of the earth-pressure
// window, as a value the project holds. A kind whose design follows the
// earth pressures derives its own input from this one.

#include "earth_pressure/core/EarthPressureInput.h"
#include "shell/core/ProjectInput.h"

struct EarthPressureProjectInput : ProjectInput {
    earth_pressure::EarthPressureFormTexts earthPressure;
};

// The earth-pressure texts of a project's input; nullptr when the project
// holds none (no project open, or a kind not built on the earth pressures).
inline earth_pressure::EarthPressureFormTexts* EarthPressureTextsOf(ProjectInput* input)
{
    auto* ep = dynamic_cast<EarthPressureProjectInput*>(input);
    return ep ? &ep->earthPressure : nullptr;
}
