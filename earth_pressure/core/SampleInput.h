#pragma once
// The two sample projects a new project starts from, as the input window's
// texts: the one source of their values for the window, the tests and the
// benchmarks.

#include "earth_pressure/core/EarthPressureInput.h"

namespace earth_pressure {

// Kind 0 (earth pressure): three sand layers over two clay layers.
// Kind 1 (anchored sheet pile): one sand layer. Rows beyond the layer count
// hold a valid sand layer, so that a larger count later shows filled rows.
EarthPressureFormTexts SampleInputTexts(int kind);

}  // namespace earth_pressure
