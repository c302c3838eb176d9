#pragma once
// The sample input a new project starts from, written into the earth-pressure
// window's controls as a user would type and choose it.

#include <optional>

struct Project;

// Marks the project's input window open; for a new project (its
// NewProjectFlag) fills the
// earth-pressure window with the sample set of the project's kind
// (EarthPressureKind::SampleSet): 0 five layers, 1 one sand layer; nothing
// (a kind without one) leaves the window empty. The window is created on
// first use.
void FillSampleInputData(Project& project, std::optional<int> sampleSet);
