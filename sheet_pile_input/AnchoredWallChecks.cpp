#include "sheet_pile_input/AnchoredWallChecks.h"

#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectKind.h"
#include "shell/core/ProjectState.h"
#include "shell/controls/FocusChecks.h"

using controls::TextBox;

namespace {

// The kind of the open project when its own window is another than the
// earth-pressure window; nullptr otherwise.
ProjectKind* KindWithItsOwnWindow()
{
    ProjectKind* kind = FindProjectKind(CalcKind);
    return kind && kind->WindowKey() != toolbar_key::EarthPressure ? kind : nullptr;
}

// The window of the project's kind comes up with its button pressed; the
// earth-pressure window goes.
void BringAnchoredWallWindowToFront()
{
    ProjectKind* kind = KindWithItsOwnWindow();
    if (kind)
        MainPort().SetButtonPressed(kind->WindowKey(), true);
    if (controls::IsLoaded<Frm土圧計算>())
        controls::Form<Frm土圧計算>().Hide();
    if (kind)
        kind->ShowWindow();
}

}  // namespace

void FormatAndCheckSheetPileBox(TextBox& box, short formatCode, short checkCode, const QString& label)
{
    FormatAndCheckBox(box, formatCode, checkCode, label, true,
                      KindWithItsOwnWindow() ? BringAnchoredWallWindowToFront : std::function<void()>());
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
