#pragma once
// The anchored-wall project kind that takes the texts its window holds as a
// new project fills it in the window's place, so that a Calculate through
// the command needs no anchored-wall window. Shared by the command tests of
// anchored-wall projects.

#include "../sheet_pile_design_core/AnchoredSample.h"
#include "earth_pressure/EarthPressureSteps.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "CalculateProject.h"

namespace anchored_sample {

class DefaultWindowKind : public AnchoredWallKind {
public:
    // The project's earth-pressure input, the sample in the place of the
    // anchored-wall window.
    void TakeInputFromWindows(Project& project) override
    {
        project.Input = calculate_project::AnchoredWallInput(EarthPressureSteps::InputOf(project).earthPressure, DefaultWindowTexts());
    }

protected:
    // The texts stand in for the window: there is no window to check.
    bool ValidateWindow(const Project&) override { return true; }
};

}  // namespace anchored_sample
