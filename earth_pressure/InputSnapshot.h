#pragma once
// The snapshot of the earth-pressure window: its control texts copied as they
// stand, then turned into the program's calculation variables. Every reader
// of the variables (a Calculate run, the confirmation drawings) takes a
// fresh snapshot.

#include "earth_pressure/core/EarthPressureInput.h"

class Frm土圧計算;

// The control texts of the earth-pressure window (created on first use),
// unchanged. All eight layer rows are copied, also those not in use.
earth_pressure::EarthPressureFormTexts EarthPressureWindowTexts();
// The same of a given window.
earth_pressure::EarthPressureFormTexts EarthPressureWindowTexts(const Frm土圧計算& window);

// The calculation variables of the window, with the layers' apparent seismic
// coefficients worked out. Throws CalcError where the input has no value (a
// layer count beyond the rows, a coefficient without a value).
earth_pressure::EarthPressureVariables ReadEarthPressureInputForm();
