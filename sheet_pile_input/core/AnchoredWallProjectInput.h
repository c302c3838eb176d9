#pragma once
// The input of an anchored-wall project: the earth-pressure texts, then the
// texts of the anchored-wall window.

#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"

struct AnchoredWallProjectInput : EarthPressureProjectInput {
    sheet_pile_design::AnchoredWallFormTexts anchoredWall;
};
