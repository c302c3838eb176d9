#pragma once
// What an edit of the earth-pressure window recomputes, as a function from
// the window's texts to the texts after the edit. The window runs the one of
// the edit and shows the boxes whose text it changed, never the box being
// typed in. No Qt here: texts are UTF-8.

#include "earth_pressure/core/EarthPressureInput.h"

namespace earth_pressure {

// R.W.L typed: the hydrodynamic level follows it, its text as it stands.
EarthPressureFormTexts AfterResidualWaterLevelEdit(EarthPressureFormTexts texts);

}  // namespace earth_pressure
