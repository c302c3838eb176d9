#pragma once
// The earth-pressure input of a project as a run and the checks read it: the
// texts of the project's input value (the window only shows them and turns
// its edits into them), then turned into the program's calculation
// variables. Every reader of the variables (a Calculate run, the
// confirmation drawings) takes a fresh copy.

#include "earth_pressure/core/EarthPressureInput.h"

struct Project;

// The earth-pressure texts of the project's input. Throws std::logic_error
// when the project holds no earth-pressure input (no project open).
const earth_pressure::EarthPressureFormTexts& EarthPressureInputTexts(const Project& project);

// The calculation variables of the project's input, with the layers'
// apparent seismic coefficients worked out. Throws CalcError where the input
// has no value (a layer count beyond the rows, a coefficient without a value).
earth_pressure::EarthPressureVariables ReadEarthPressureInput(const Project& project);
