#pragma once
// The check of a box of the anchored-wall window when it is left. On a
// refusal the anchored-wall window comes to the front with its button
// pressed, and the focus goes back into the box.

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
