// The project kinds registered before any test runs, from the program's own
// list.

#include "app/ProjectKinds.h"

namespace {
const bool registered = [] {
    RegisterProjectKinds();
    return true;
}();
}  // namespace
