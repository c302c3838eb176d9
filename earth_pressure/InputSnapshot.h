#pragma once
// The snapshot of the earth-pressure window: its control texts copied as they
// stand, then turned into the program's calculation variables. Every reader
// of the variables (a Calculate run, the confirmation drawings) takes a
// fresh snapshot.

#include "earth_pressure/core/EarthPressureInput.h"

// The control texts of the earth-pressure window (created on first use),
// unchanged. All eight layer rows are copied, also those not in use.
earth_pressure::EarthPressureFormTexts EarthPressureWindowTexts();

// The calculation variables of the window, with the layers' apparent seismic
// coefficients worked out. Throws CalcError where the input has no value (a
// layer count beyond the rows, a coefficient without a value).
earth_pressure::EarthPressureVariables ReadEarthPressureInputForm();
