#pragma once
// Reading the anchored-wall block of a saved project back into the
// project's input value, without the window. The value read is what the
// window shows after taking the saved choices and boxes in the order of the
// cells, its rules recomputing as each is taken; a value no user could have
// given there is refused. The rows are walked by the one reader of every
// kind (shell/FieldTableReader.h). The writer of the block is
// sheet_pile_design/AnchoredWallConditions.h.

#include "earth_pressure/core/EarthPressureInput.h"
#include "office/Workbook.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"

#include <functional>

// The anchored-wall block of "Condition" as the window's texts, starting
// from `opening` (the window as it opens: the boxes the block does not hold
// keep those texts). `earthPressure` is the input read before it (the
// design standard decides which boxes are in use). `progress` gets how far
// the reading is within its share of the bar (0 to 90). Throws
// office::WorkbookError on a value that cannot go into the window: a text
// where a number belongs, a number its box could not have held, a list text
// that is none of the list's entries, a piles-per-tie count the list does
// not offer, a front-wall kind, method or anchorage kind that is none of the
// window's, an anchorage size that does not split into its parts, a derived
// box that is not what its sources give, a box in use that refuses its text.
sheet_pile_design::AnchoredWallFormTexts ReadAnchoredWallBlock(
    const office::Sheet& condition, sheet_pile_design::AnchoredWallFormTexts opening,
    const earth_pressure::EarthPressureFormTexts& earthPressure, const std::function<void(int)>& progress);
