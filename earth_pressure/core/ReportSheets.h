#pragma once
// The sheets of the result workbook that belong to the earth-pressure
// report, by name: the template generator creates them, the run writes and
// trims them, the reader finds the saved input in one of them and the main
// window previews the report sheets in this order.

#include "shell/core/ProjectFile.h"

namespace earth_pressure {

inline constexpr const char* kConditionsAndFormulasSheet = "計算条件と計算式";
inline constexpr const char* kNormalSheet = "土圧計算(常時)";
inline constexpr const char* kSeismicSheet = "土圧計算(地震時)";
// The saved input, hidden and protected (the anchored wall keeps its block there too).
inline constexpr const char* kConditionSheet = project_file::kConditionSheet;
// The template's cover sheet, deleted by every run.
inline constexpr const char* kIntroSheet = "INTRO";

// The report sheets of the earth-pressure kind, in preview order.
inline constexpr const char* kReportSheets[] = {kConditionsAndFormulasSheet, kNormalSheet, kSeismicSheet};

}  // namespace earth_pressure
