// The project kinds registered before any test runs, as the program's
// entry point registers them.

#include "earth_pressure/EarthPressureKind.h"
#include "sheet_pile_input/AnchoredWallKind.h"

namespace {
const bool registered = [] {
    RegisterEarthPressureKind();
    RegisterAnchoredWallWindowKind();
    return true;
}();
}  // namespace
