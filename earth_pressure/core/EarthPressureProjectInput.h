#pragma once
// The input of an earth-pressure project: the texts of the earth-pressure
// window, as a value the project holds. A kind whose design follows the
// earth pressures derives its own input from this one.

#include "earth_pressure/core/EarthPressureInput.h"
#include "shell/core/ProjectInput.h"

struct EarthPressureProjectInput : ProjectInput {
    earth_pressure::EarthPressureFormTexts earthPressure;
};
