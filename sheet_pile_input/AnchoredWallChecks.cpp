/*
 * Binds the generic box check to the anchored-wall window: each call passes the project and the
 * sheet-pile toolbar key, so a refused value brings that window forward.
 */
#include "sheet_pile_input/AnchoredWallChecks.h"

#include "sheet_pile_input/AnchoredWallKind.h"
#include "earth_pressure/InputCheck.h"
#include "shell/controls/Controls.h"

using controls::TextBox;

void FormatAndCheckSheetPileBox(const Project& project, TextBox& box, BoxFormat format, field_table::Check check,
                                const QString& label, bool oneNumber, const QString& runLabel)
{
    FormatAndCheckBox(box, format, check, label, true, project, toolbar_key::SheetPile, oneNumber, runLabel);
}
