#pragma once
// The records of one earth-pressure run: the calculation variables of the
// project's earth-pressure input and the sub-layer table worked out from
// them. The run returns them; the sheet writers, the figures and the
// anchored-wall design take them as parameters.

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"

namespace earth_pressure {

struct EarthPressureRecords {
    EarthPressureVariables Vars;
    EarthPressureTable Rows;
};

}  // namespace earth_pressure
