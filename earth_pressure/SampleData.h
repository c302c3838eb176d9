#pragma once
// The sample input a new project starts from: a value of the project's
// input, which the earth-pressure window then shows.

#include <optional>

struct Project;

// Marks the project's input window open; for a new project (its
// NewProjectFlag) the earth-pressure texts of the project's input become
// the sample set of the project's kind (EarthPressureKind::SampleSet): 0
// five layers, 1 one sand layer, and the window (created on first use)
// shows them. Nothing (a kind without one) leaves the input as the window
// opens with it.
void MarkInputWindowOpenWithSample(Project& project, std::optional<int> sampleSet);
