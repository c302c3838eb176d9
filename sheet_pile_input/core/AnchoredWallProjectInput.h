#pragma once
// The input of an anchored-wall project: the earth-pressure texts, then the
// texts of the anchored-wall window.

#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"

struct AnchoredWallProjectInput : EarthPressureProjectInput {
    sheet_pile_design::AnchoredWallFormTexts anchoredWall;
};

// The anchored-wall texts of a project's input; nullptr when the project
// holds none of an anchored wall.
inline sheet_pile_design::AnchoredWallFormTexts* AnchoredWallTextsOf(ProjectInput* input)
{
    auto* aw = dynamic_cast<AnchoredWallProjectInput*>(input);
    return aw ? &aw->anchoredWall : nullptr;
}
