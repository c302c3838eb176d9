#pragma once
// The two sample projects a new project starts from, as the input window
// holds them, and a plain-text dump of the row table for golden comparisons.

#include <string>

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"

namespace ep_test {

// Earth-pressure project: three sand layers over two clay layers.
earth_pressure::EarthPressureFormTexts SampleSetA();
// Anchored-wall project: one sand layer (tie-rod level +2.50 by default).
earth_pressure::EarthPressureFormTexts SampleSetB();

// The whole computation of a set of window texts: snapshot, row table and
// pressures, for a project of `kind` with the tie-rod level `trl`.
struct SampleRun {
    earth_pressure::EarthPressureVariables vars;
    earth_pressure::EarthPressureTable table;
};
SampleRun ComputeSample(const earth_pressure::EarthPressureFormTexts& texts, int kind, double trl);

// Every computed field of every used row, one line per row, per case and side.
std::string DumpTable(const earth_pressure::EarthPressureTable& table);

std::string ReadTextFile(const std::string& path);
void WriteTextFile(const std::string& path, const std::string& text);

}  // namespace ep_test
