#pragma once
// The anchored-wall window as the rest of the program sees it: its controls,
// found by the names the one field table (sheet_pile_input/core/
// AnchoredWallFields.h) gives them; the project's anchored-wall input the
// window shows and its edits change; the first fault of that input before a
// run; and Open's reading of the saved block (AnchoredWallReader.h). The
// writer of that block is sheet_pile_design/AnchoredWallConditions.h.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/ProjectKind.h"

#include <optional>

namespace controls {
class ComboBox;
class OptionButton;
class TextBox;
}  // namespace controls
class Frm控え矢板;
class WorkbookSession;
struct Project;
struct ReadProgress;

// The control of a field: exactly one of the three is set.
struct FieldControls {
    controls::TextBox* box = nullptr;
    controls::ComboBox* list = nullptr;
    controls::OptionButton* option = nullptr;
};
FieldControls ControlsOf(Frm控え矢板& window, anchored_wall_fields::Field field);

// The project's anchored-wall input, which its window shows as it loads. A
// project whose input holds no anchored wall gets one, its earth-pressure
// texts kept: a new project's input, or for a saved project the window's
// opening texts (its reader then puts the saved block in).
const sheet_pile_design::AnchoredWallFormTexts& AnchoredWallInputOnLoad(Project& project);

// The anchored-wall texts of the project's input. Throws std::logic_error
// when the project holds none.
const sheet_pile_design::AnchoredWallFormTexts& AnchoredWallInputTexts(const Project& project);

// Loads the anchored-wall window of the project's kind if it is not loaded
// yet (which gives a project without an anchored-wall input one) and
// returns the anchored-wall texts of the project's input.
const sheet_pile_design::AnchoredWallFormTexts& LoadAnchoredWallWindowForInput(const Project& project);
// The texts of a given window's controls as they stand.
sheet_pile_design::AnchoredWallFormTexts AnchoredWallWindowTexts(Frm控え矢板& window);

// File > Open of an anchored-wall project, after the earth-pressure block
// (`earthPressure`): the anchored-wall block of "Condition" of the active
// workbook of the workbook session (ReadAnchoredWallBlock, no window),
// filling the share of the progress bar that begins at barStart (the
// anchored-wall stage, sheet_pile_design::kProgressStage); then protects and
// hides the sheet, closes the workbook unsaved and releases the session's
// application. Throws office::WorkbookError on a value that cannot go into
// the window: Open then takes its error path.
sheet_pile_design::AnchoredWallFormTexts ReadAnchoredSheetPileConditions(
    WorkbookSession& session, const earth_pressure::EarthPressureFormTexts& earthPressure,
    const ReadProgress& progress, int barStart);
// The window (created if needed, left hidden) filled from the project's
// anchored-wall input.
void ShowAnchoredWallInput(const Project& project);

// The first fault of the project's anchored-wall input before a run (the
// tie-rod level, each box in use as if it were left, the tie-rod level
// against the ground, what the design cannot take): a field of the
// anchored-wall window, or one of the earth-pressure window the design
// found at fault. None when the input passed.
std::optional<FieldFault> AnchoredWallFault(const Project& project);
