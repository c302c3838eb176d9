#pragma once
// The records of the earth-pressure run: the one set of calculation
// variables and the one sub-layer table of the program. The run (the
// calculation driver) owns them and fills them; the sheet writers and the
// figures read them after it. The calculation itself never sees them: it
// takes them as parameters.

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"

namespace earth_pressure {

// Written by every snapshot of the input window.
inline EarthPressureVariables EarthPressureVars;

// Rebuilt by every Calculate.
inline EarthPressureTable EarthPressureRows;

}  // namespace earth_pressure
