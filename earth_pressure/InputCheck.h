#pragma once
// Shaping and checking of the input boxes of the input windows: the
// keystroke filter, the paste judge and the format-and-check when a box is
// left.

#include <QString>

#include "earth_pressure/NumericBox.h"
#include "earth_pressure/core/InputFields.h"

#include <functional>
#include <string>

class QWidget;
struct Project;
struct WindowContext;

namespace controls {
class TextBox;
}

// Runs on every change of a numeric box: removes the character just typed
// when the box does not take it. A write from code (caret at 0) passes.
void FilterNumericTextChange(controls::TextBox& box, const QString& allowed);
// Judges what arrives in a numeric box before it arrives, so that a refused
// character never touches the box (text, selection, caret):
// - a paste is one edit, taken whole or not at all: the pasted number,
//   cleaned (CleanedPaste), goes in when typing it would keep every
//   character and the box then holds it;
// - a typed character goes in over the selection when the filter would keep
//   it and the box then holds it; a comma is never made a point.
// A refusal is a beep and a line in the status bar of the box's window's
// main window that says why; the line goes at the next edit of any box
// (EndRefusalLineOnEdit).
void JudgeInsertions(controls::TextBox& box, const QString& allowed, const WindowContext& window);
// A paste into a free-text box (a title) that would make it longer than the
// box holds is refused the same way; a shorter one goes in.
void JudgeTitlePastes(controls::TextBox& box, const WindowContext& window);
// The refusal line of the status bar goes when the user next edits `box`.
void EndRefusalLineOnEdit(controls::TextBox& box, const WindowContext& window);
// The status-bar line of a refused paste of `cleaned`; `refused` the
// character typing would drop and `rule` why, "" when the text would not
// fit `maxLength`.
QString PasteRefusedText(const QString& cleaned, const QString& refused, numeric_box::FilterRule rule, int maxLength);
// Runs on every change of a free-text box: a control character that arrived
// (a pasted line end or tab) becomes a blank.
void KeepOnOneLine(controls::TextBox& box);

// Runs when a box of the earth-pressure window is left: rewrites the text in
// the box's format (Signed, TwoDecimals, OneDecimal; any other keeps it) and
// refuses an empty or zero text as the check says, with message 0 naming `label` and the focus back in the
// box. In a project with another input window the earth-pressure window
// comes back to the front first. See FormatAndCheckBox for `oneNumber` and
// `runLabel`.
void FormatAndCheckEarthPressureBox(const Project& project, controls::TextBox& box, BoxFormat format,
                                    field_table::Check check, const QString& label, bool oneNumber = false,
                                    const QString& runLabel = QString());
// The shaping and check of a box left in any input window: rewrites the text
// in its format (`sheetPile`: Whole "#0" and ThreeDecimals "#0.000" too) and,
// when the check refuses it or, with `oneNumber` (a box of numbers), it is
// not one number (field_table::HoldsOneNumber), shows message 0 naming
// `label`, brings the box's window (toolbar key `windowKey`) to the front
// when `project`, the window's, has more than one input window, and puts the
// focus back into the box. A command leaving the box (Calculate) names it by
// `runLabel` instead, as the checks before a run do, when it has one.
void FormatAndCheckBox(controls::TextBox& box, BoxFormat format, field_table::Check check, const QString& label,
                       bool sheetPile, const Project& project, const QString& windowKey, bool oneNumber = false,
                       const QString& runLabel = QString());
