#pragma once
// Shaping and checking of the input boxes of the input windows: the
// keystroke filter, the format-and-check when a box is left, and the checks
// of the whole earth-pressure input before a run.

#include <QString>

#include <functional>
#include <string>

class QWidget;

namespace controls {
class TextBox;
}

// Runs on every change of a numeric box: removes the character just typed
// when the box does not take it. A write from code (caret at 0) passes.
void FilterNumericTextChange(controls::TextBox& box, const QString& allowed);
// Runs on every change of a free-text box: a control character that arrived
// (a pasted line end or tab) becomes a blank.
void KeepOnOneLine(controls::TextBox& box);

// Runs when a box of the earth-pressure window is left: rewrites the text in
// the box's format (codes 0 to 2) and refuses an empty or zero text as the
// check code says, with message 0 naming `label` and the focus back in the
// box. In a project with another input window the earth-pressure window
// comes back to the front first.
void FormatAndCheckEarthPressureBox(controls::TextBox& box, short formatCode, short checkCode,
                                    const QString& label);
// The shaping and check of a box left in any input window: rewrites the text
// in its format (`sheetPile`: the formats with code 3 "#0" too) and, when the
// check code refuses it, shows message 0 naming `label`, brings the box's
// window to the front (when `bringWindowToFront` is given) and puts the
// focus back into the box.
void FormatAndCheckBox(controls::TextBox& box, short formatCode, short checkCode, const QString& label,
                       bool sheetPile, const std::function<void()>& bringWindowToFront);
// Message 0 naming `label`, as every refused value shows it.
void RefuseValue(const QString& label);

// The whole earth-pressure input, before a run. Stops at the first fault:
// message 0 with the field's label, the answer in the project's LastAnswer, the focus on
// the field; with `bringWindowToFront` (a project with another input
// window) the earth-pressure window comes to the front and the window of the
// project's kind goes. True when every check passed.
bool ValidateEarthPressureInput(bool bringWindowToFront = false);

// The first box of the earth-pressure window, shown and enabled, that would
// refuse its text when left (its control name); empty when each takes it.
std::string EarthPressureBoxRefusedWhenLeft();
