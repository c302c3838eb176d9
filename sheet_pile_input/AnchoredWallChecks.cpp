#include "sheet_pile_input/AnchoredWallChecks.h"

#include "sheet_pile_input/AnchoredWallKind.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/InputSnapshot.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/ProjectKind.h"
#include "shell/controls/Controls.h"
#include "shell/controls/FocusChecks.h"

using controls::TextBox;

void FormatAndCheckSheetPileBox(const Project& project, TextBox& box, BoxFormat format, field_table::Check check,
                                const QString& label, bool oneNumber, const QString& runLabel)
{
    FormatAndCheckBox(box, format, check, label, true, project, toolbar_key::SheetPile, oneNumber, runLabel);
}

bool RefuseSheetPileBox(const Project& project, TextBox& box, const QString& label)
{
    RefuseValue(label);
    // The box the user was in has been judged with the rest: moving the
    // focus to the field named must not judge it again.
    const controls::FocusChecks::Pause noSecondJudgement;
    // The anchored-wall window comes up with its button pressed; the
    // project's other windows go.
    BringProjectWindowToFront(project, toolbar_key::SheetPile);
    box.SetFocus();
    return false;
}

bool CheckTieRodLevel(const Project& project, TextBox& tieRodLevel)
{
    const auto fault = anchored_wall_fields::TieRodLevelFault(tieRodLevel.Text().toStdString(),
                                                              EarthPressureInputTexts(project).TxtLWL);
    return !fault || RefuseSheetPileBox(project, tieRodLevel, QString::fromStdString(fault->label));
}
