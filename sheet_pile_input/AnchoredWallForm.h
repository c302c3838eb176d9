#pragma once
// The anchored-wall window as the rest of the program sees it: its fields
// bound to the rows of the one field table (sheet_pile_input/core/
// AnchoredWallFields.h), the copy of the window that a run starts from, and
// the reader that puts a saved project back into the window. The writer of
// the block the reader reads is sheet_pile_design/AnchoredWallConditions.h.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

namespace controls {
class ComboBox;
class OptionButton;
class TextBox;
}  // namespace controls
class Frm控え矢板;
class WorkbookSession;

// The control of a field: exactly one of the three is set.
struct FieldControls {
    controls::TextBox* box = nullptr;
    controls::ComboBox* list = nullptr;
    controls::OptionButton* option = nullptr;
};
FieldControls ControlsOf(Frm控え矢板& window, anchored_wall_fields::Field field);

// Copies the window's controls into `texts` as they are shown (the window
// is created on first use). The run turns them into its snapshot with
// ReadAnchoredWallInputTexts.
void ReadAnchoredWallFormInputs(sheet_pile_design::AnchoredWallFormTexts& texts);
// The same of a given window.
void ReadAnchoredWallFormInputs(Frm控え矢板& window, sheet_pile_design::AnchoredWallFormTexts& texts);

// File > Open of an anchored-wall project, after the earth-pressure block:
// writes the anchored-wall block of "Condition" of the active workbook of
// the workbook session into the window (created if needed, left hidden), filling the
// share of the progress bar that begins at barStart (the anchored-wall
// stage, sheet_pile_design::kProgressStage); then protects and hides the sheet, closes the
// workbook unsaved and releases the session's application. Throws office::WorkbookError on a
// value that cannot go into the window (a text where a number belongs, a
// number its box could not have held, a list text that is none of the list's
// entries, a piles-per-tie count the list does not offer, a front-wall kind,
// method or anchorage kind that is none of the window's, an anchorage size
// that does not split into its parts): Open then takes its error path.
void ReadAnchoredSheetPileConditions(WorkbookSession& session, int barStart);

// The anchored-wall window's judge before a run (the tie-rod level, each box
// the user can leave, the tie-rod level against the ground, what the design
// cannot take): on a fault message 0 naming the field, the window to the
// front and the focus in the box. True when it passed.
bool CheckAnchoredWallWindow();
