#pragma once
// The anchored-wall project kind without the judge of its window, so that a
// Calculate through the command of a new project's input needs no
// anchored-wall window. Shared by the command tests of anchored-wall projects.

#include "../sheet_pile_design_core/AnchoredSample.h"
#include "sheet_pile_input/AnchoredWallKind.h"

namespace anchored_sample {

class DefaultWindowKind : public AnchoredWallKind {
protected:
    // The texts stand in for the window: there is no window to check.
    InputVerdict CheckAnchoredWall(const Project&) const override { return {{toolbar_key::EarthPressure}, std::nullopt}; }
};

}  // namespace anchored_sample
