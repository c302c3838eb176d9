// The project kinds registered before any test runs, as the program's
// entry point registers them.

#include "earth_pressure/EarthPressureKind.h"
#include "sheet_pile_design/AnchoredWallKind.h"

namespace {
const bool registered = [] {
    RegisterEarthPressureKind();
    sheet_pile_design::RegisterAnchoredWallKind();
    return true;
}();
}  // namespace
