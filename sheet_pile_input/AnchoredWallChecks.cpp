#include "sheet_pile_input/AnchoredWallChecks.h"

#include "sheet_pile_input/AnchoredWallKind.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectKind.h"
#include "shell/controls/FocusChecks.h"

using controls::TextBox;

namespace {

// The anchored-wall window comes up with its button pressed; the main
// window's project's other windows go.
void BringAnchoredWallWindowToFront()
{
    BringProjectWindowToFront(MainPort().CurrentProject(), toolbar_key::SheetPile);
}

}  // namespace

void FormatAndCheckSheetPileBox(TextBox& box, BoxFormat format, field_table::Check check, const QString& label)
{
    FormatAndCheckBox(box, format, check, label, true,
                      SwapsInputWindows(MainPort().CurrentProject()) ? BringAnchoredWallWindowToFront
                                                                     : std::function<void()>());
}

bool RefuseSheetPileBox(TextBox& box, const QString& label)
{
    RefuseValue(label);
    // The box the user was in has been judged with the rest: moving the
    // focus to the field named must not judge it again.
    const controls::FocusChecks::Pause noSecondJudgement;
    BringAnchoredWallWindowToFront();
    box.SetFocus();
    return false;
}

bool CheckTieRodLevel(TextBox& tieRodLevel)
{
    const Frm土圧計算& f = controls::Form<Frm土圧計算>();
    const auto fault =
        anchored_wall_fields::TieRodLevelFault(tieRodLevel.Text().toStdString(), f.TxtLWL->Text().toStdString());
    return !fault || RefuseSheetPileBox(tieRodLevel, QString::fromStdString(fault->label));
}
