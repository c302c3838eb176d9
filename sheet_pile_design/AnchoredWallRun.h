#pragma once
// The anchored-wall run of a Calculate: after the earth-pressure run has
// filled the row table and left the result workbook open in the workbook
// session, it reads the anchored-wall texts of the project's input into the
// design's inputs, runs the design steps in their fixed order (each writes
// its sheets through the sheet writer), selects "計算条件と計算式", saves the
// workbook as the project workbook and returns the design's records.
//
// The run handles no error itself: every failure is thrown to Calculate.
// The one failure it reports itself is a moment balance without solution:
// message 10 on the run's display, then a UserError that says it has been
// shown, so that Calculate shows no second message.

#include <string>

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SavedInput.h"
#include "shell/core/RunProgress.h"

class RunDisplay;
class WorkbookSession;

namespace sheet_pile_design {

// The share of the progress bar the anchored wall fills, after the earth
// pressures: reading its block of a saved project, or its design.
inline constexpr run_progress::Stage kProgressStage{"anchored wall", 100};

// Status texts of the run.
namespace anchored_run_status {
inline constexpr const char* Calculating = "矢板計算中:";
inline constexpr const char* Saving = "保存中:";
}  // namespace anchored_run_status

// Precondition: the workbook session holds the open result workbook of the earth-pressure
// run, `rows` and `earthPressure` are that run's table and input. `window`
// holds the anchored-wall texts of the project's input; `savedInput` makes
// their block of "Condition". Saves under `projectPath` in the session, which closes
// the workbook and releases the session's application. Shows its status,
// its progress in the bar's share that begins at `barStart` (0 to
// kProgressStage.weight within it) and message 10 on `display`.
AnchoredWallRecords RunAnchoredSheetPileCalculation(const AnchoredWallFormTexts& window,
                                     const SavedInputCells& savedInput,
                                     const earth_pressure::EarthPressureTable& rows,
                                     const earth_pressure::EarthPressureVariables& earthPressure,
                                     WorkbookSession& session, const std::string& projectPath,
                                     RunDisplay& display, int barStart);

}  // namespace sheet_pile_design
