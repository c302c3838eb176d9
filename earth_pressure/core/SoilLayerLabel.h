#pragma once
// The label of a soil layer in the drawings of the soil conditions (the
// confirmation drawing and the soil-section figure of the report): its soil
// type, for clay its cohesion, and the unit weights that act in it.

#include "earth_pressure/core/EarthPressureInput.h"

#include <string>

namespace earth_pressure {

// Layer i (0-based, below LayerCount) of the variables. The parts follow
// each other without separators:
//   soil type;
//   clay only: "c=<c>kN/m2" when Z0 is 0, else "c=<c>+<rate>Z(Z=0 at <Z0>)";
//   "γt=<γt>kN/m3" for a layer whose bottom is above the residual water
//   level, "γt=<γt>kN/m3 γ'=<γ'>kN/m3" for the layer that reaches down into
//   it from above, "γ'=<γ'>kN/m3" below it.
// Numbers in general form, unit weights with "###" (whole, 0 shows nothing).
std::string SoilLayerLabel(const EarthPressureVariables& vars, int i);

}  // namespace earth_pressure
