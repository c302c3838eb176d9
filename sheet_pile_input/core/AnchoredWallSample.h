#pragma once
// The sample a new anchored-wall project starts from, as the anchored-wall
// window's texts under the port standard: the one source of its values for
// the window, the tests and the benchmarks (the earth-pressure window's
// sample is earth_pressure::SampleInputTexts). Lists are named by the entry
// chosen; boxes a new project keeps empty or hidden are left empty.
//
// No Qt here: texts are UTF-8.

#include "sheet_pile_design/core/AnchoredWallRecords.h"

namespace anchored_wall_fields {

sheet_pile_design::AnchoredWallFormTexts SampleInputTexts();

}  // namespace anchored_wall_fields

namespace anchored_wall_fields {

// The texts of the anchored-wall window as it opens, before any rule has
// run: what a saved project keeps in the boxes its block does not hold, and
// where the reader of a saved project starts. Lists choose nothing yet.
sheet_pile_design::AnchoredWallFormTexts OpeningTexts();

// A new project's anchored-wall input: every value the sample gives, and in
// the boxes it leaves empty what the window's rules give for the sample's
// choices (the section values of the entries chosen) or, for a box no rule
// writes, the window's opening text.
sheet_pile_design::AnchoredWallFormTexts NewProjectTexts();

}  // namespace anchored_wall_fields
