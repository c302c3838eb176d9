#pragma once
// The earth-pressure run of one Calculate: the project's input texts turned
// into the calculation variables, sub-layer table, pressures, then the result workbook built from the
// template (result sheets, saved input, figures), trimmed to the design
// standard and, for an earth-pressure project, saved as the project workbook.
//
// The run handles no error itself: every failure is thrown to Calculate,
// whose error path reads the project's ExcelStage to know how far the run got
// (Calculating while computing, WorkbookOpen from the moment a result
// workbook may be open).

#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/EarthPressureInput.h"

#include <functional>

struct Project;
class RunDisplay;
class WorkbookSession;

// What the project's kind asks of the run.
struct EarthPressureRunPlan {
    // The tie-rod level of an anchored wall, read when the sub-layers are cut
    // (a CalcError thrown there is the run's failure); empty for a wall
    // without tie rods.
    std::function<double()> tieRodLevel;
    // True when the earth pressures are the whole project: the run saves the
    // workbook. False when a design follows: the run hands the open workbook
    // over with the bar at the end of its share.
    bool savesWorkbook = true;
    // The maximum of the progress bar: the run is its first stage and fills
    // 0 to 100 of it; the stages that follow fill the rest.
    int progressTotal = 100;
};

// Needs the command's open workbook session (a fresh application) and the
// texts of the earth-pressure input; shows its status and progress on
// `display` and returns the run's records. The run marks its stage in the
// project and writes its kind into the saved input. A plan that saves
// returns with the workbook saved at the project's CurrentFilePath, the
// application released and the
// progress bar hidden; otherwise it returns with the workbook still open and
// the bar at 100 of its total, for the design to go on.
earth_pressure::EarthPressureRecords RunEarthPressureCalculation(Project& project,
                                                                 const earth_pressure::EarthPressureFormTexts& input,
                                                                 WorkbookSession& session, RunDisplay& display,
                                                                 const EarthPressureRunPlan& plan);

namespace earth_pressure {
// The sub-layer table of a run, cut at the tie-rod level when one is given
// (a level that is no finite number is a CalcError).
EarthPressureTable BuildEarthPressureSublayerTable(const EarthPressureVariables& vars,
                                                   const std::function<double()>& tieRodLevel);
}  // namespace earth_pressure

// Status texts of the run in the first panel of the status bar.
namespace run_status {
inline constexpr const char* Calculating = "計算中:";
inline constexpr const char* CalculatingEarthPressure = "土圧計算中:";
inline constexpr const char* Saving = "保存中:";
}  // namespace run_status
