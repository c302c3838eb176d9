#pragma once
// Shaping and checking of the input boxes of the input windows: the
// keystroke filter, the paste judge and the format-and-check when a box is
// left.

#include <QString>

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
// Makes a paste into a numeric box one edit, taken whole or not at all: the
// pasted number, cleaned (CleanedPaste), goes in when typing it would keep
// every character and the box then holds it; otherwise the box keeps its
// text, and a beep and a line in the status bar of the box's window's main
// window say why.
void JudgePastes(controls::TextBox& box, const QString& allowed, const WindowContext& window);
// The status-bar line of a refused paste of `cleaned`; `refused` the
// character typing would drop, "" when the text would not fit `maxLength`.
QString PasteRefusedText(const QString& cleaned, const QString& refused, const QString& allowed, int maxLength);
// Runs on every change of a free-text box: a control character that arrived
// (a pasted line end or tab) becomes a blank.
void KeepOnOneLine(controls::TextBox& box);

// Runs when a box of the earth-pressure window is left: rewrites the text in
// the box's format (Signed, TwoDecimals, OneDecimal; any other keeps it) and
// refuses an empty or zero text as the check says, with message 0 naming `label` and the focus back in the
// box. In a project with another input window the earth-pressure window
// comes back to the front first.
void FormatAndCheckEarthPressureBox(const Project& project, controls::TextBox& box, BoxFormat format,
                                    field_table::Check check, const QString& label);
// The shaping and check of a box left in any input window: rewrites the text
// in its format (`sheetPile`: Whole "#0" and ThreeDecimals "#0.000" too) and,
// when the check refuses it, shows message 0 naming `label`, brings the box's
// window (toolbar key `windowKey`) to the front when `project`, the window's,
// has more than one input window, and puts the focus back into the box.
void FormatAndCheckBox(controls::TextBox& box, BoxFormat format, field_table::Check check, const QString& label,
                       bool sheetPile, const Project& project, const QString& windowKey);
