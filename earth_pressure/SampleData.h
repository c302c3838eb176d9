#pragma once
// The sample input a new project starts from, written into the earth-pressure
// window's controls as a user would type and choose it.

#include <optional>

// Marks an input window open; for a new project (NewProjectFlag) fills the
// earth-pressure window with the sample set of the project's kind
// (EarthPressureKind::SampleSet): 0 five layers, 1 one sand layer; nothing
// (a kind without one) leaves the window empty. The window is created on
// first use.
void FillSampleInputData(std::optional<int> sampleSet);
