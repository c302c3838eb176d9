#pragma once
// The snapshot of the earth-pressure window: its control texts copied as they
// stand, then turned into the program's calculation variables. Every reader
// of the variables (a Calculate run, the soil-section figure, the
// confirmation drawings) takes a fresh snapshot first; nothing else writes
// EarthPressureVars.

#include "earth_pressure/core/EarthPressureInput.h"

// The control texts of the earth-pressure window (created on first use),
// unchanged. All eight layer rows are copied, also those not in use.
earth_pressure::EarthPressureFormTexts EarthPressureWindowTexts();

// Copies the window into earth_pressure::EarthPressureVars and works out the
// layers' apparent seismic coefficients. Throws CalcError where the input has
// no value (a layer count beyond the rows, a coefficient without a value).
void ReadEarthPressureInputForm();
