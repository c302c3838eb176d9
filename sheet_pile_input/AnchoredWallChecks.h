#pragma once
// The checks of the anchored-wall window's boxes: a box left, and the
// tie-rod level before a run. On a refusal the anchored-wall window comes to
// the front with its button pressed, and the focus goes back into the box.

#include <QString>

#include "shell/core/FieldTable.h"

namespace controls {
class TextBox;
}
struct Project;

// Runs when a box of the anchored-wall window is left: rewrites the text in
// the box's format (Whole "#0" and ThreeDecimals "#0.000" among them) and
// refuses it as the check says, with message 0 naming `label`; the window
// comes to the front among the windows of `project`, the window's own
// (`oneNumber` and `runLabel` as FormatAndCheckBox takes them).
void FormatAndCheckSheetPileBox(const Project& project, controls::TextBox& box, BoxFormat format,
                                field_table::Check check, const QString& label, bool oneNumber = false,
                                const QString& runLabel = QString());

// The tie-rod level against the L.W.L of the earth-pressure window, checked
// after the earth-pressure checks: on a fault message 0 and the focus in
// `tieRodLevel`, whose window comes to the front among the windows of
// `project`. True when it passed.
bool CheckTieRodLevel(const Project& project, controls::TextBox& tieRodLevel);
// A box of the anchored-wall window that would refuse its text when left,
// found before a run: message 0 with `label`, the window to the front among
// the windows of `project`, the focus in the box. Always false.
bool RefuseSheetPileBox(const Project& project, controls::TextBox& box, const QString& label);
