// The project kinds registered before any test runs, as the program's
// entry point registers them.

#include "earth_pressure/EarthPressureKind.h"

namespace {
const bool registered = [] {
    RegisterEarthPressureKinds();
    return true;
}();
}  // namespace
