#pragma once
// Shaping and checking of the input boxes of both input windows: the
// keystroke filter, the format-and-check when a box is left, and the checks
// of the whole earth-pressure input before a run.

#include <QString>

#include <string>

class QWidget;

namespace controls {
class TextBox;
}

// Runs on every change of a numeric box: removes the character just typed
// when the box does not take it. A write from code (caret at 0) passes.
void FilterNumericTextChange(controls::TextBox& box, const QString& allowed);

// Runs when a box of the earth-pressure window is left: rewrites the text in
// the box's format (codes 0 to 2) and refuses an empty or zero text as the
// check code says, with message 0 naming `label` and the focus back in the
// box. In an anchored-wall project the earth-pressure window comes back to
// the front first.
void FormatAndCheckEarthPressureBox(controls::TextBox& box, short formatCode, short checkCode,
                                    const QString& label);
// The same for the anchored-wall window (format code 3 "#0" too); on a
// refusal the anchored-wall window comes to the front.
void FormatAndCheckSheetPileBox(controls::TextBox& box, short formatCode, short checkCode,
                                const QString& label);

// The whole earth-pressure input, before a run of an earth-pressure project.
// Stops at the first fault: message 0 with the field's label, the answer in
// LastAnswer, the focus on the field. True when every check passed.
bool ValidateEarthPressureInput();
// The same for an anchored-wall project: the earth-pressure window comes to
// the front (and the window of the project's kind goes) on a fault.
bool ValidateEarthPressureInputForSheetPile();
// The tie-rod level of the anchored-wall window against the L.W.L of the
// earth-pressure window, checked last by the anchored-wall kind: on a fault
// message 0, the window of the project's kind to the front, the focus in
// `tieRodLevel`. True when it passed.
bool CheckTieRodLevel(controls::TextBox& tieRodLevel);

// The first box of the earth-pressure window, shown and enabled, that would
// refuse its text when left (its control name); empty when each takes it.
std::string EarthPressureBoxRefusedWhenLeft();
// After the boxes of the anchored-wall window: the tie-rod level must not lie
// above the ground level of the earth-pressure window; on a fault as
// CheckTieRodLevel. True when it passed.
bool CheckTieRodBelowGround(controls::TextBox& tieRodLevel);
// True when `box`, shown and enabled in `window` (so that the user can leave
// it), would refuse its text when left: the check `checkCode` on the text as
// leaving would shape it (`formatCode`; `sheetPile`: the anchored-wall
// window's formats).
bool RefusedWhenLeft(const controls::TextBox& box, const QWidget& window, short formatCode, short checkCode,
                     bool sheetPile);
// A box of the anchored-wall window that would refuse its text when left,
// found by the anchored-wall kind before a run: message 0 with `label`, the
// anchored-wall window to the front, the focus in the box. Always false.
bool RefuseSheetPileBox(controls::TextBox& box, const QString& label);
