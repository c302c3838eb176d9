#include "earth_pressure/InputCheck.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/NumericBox.h"
#include "earth_pressure/Validation.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectKind.h"
#include "shell/MessageCatalogue.h"
#include "shell/core/ProjectState.h"

namespace nb = numeric_box;
using controls::TextBox;

void FilterNumericTextChange(TextBox& box, const QString& allowed)
{
    const nb::FilterResult r = nb::FilterTyped(box.Text(), box.SelStart(), allowed);
    if (!r.removed)
        return;
    box.SetText(r.text);  // the nested change finds the caret at 0 and stops
    box.SetSelStart(r.caret);
}

namespace {

void Refuse(const QString& label)
{
    ShowProgramMessage(msg::InvalidValue, msg::Warning, label);
}

// The kind of a project with a window besides the earth-pressure window.
ProjectKind* OtherWindowsKind()
{
    return CalcKind != 0 ? FindProjectKind(CalcKind) : nullptr;
}

// Only an anchored-wall project has two input windows to swap between.
bool TwoInputWindows()
{
    return CalcKind == 1;
}

void BringEarthPressureWindowToFront()
{
    MainWindowPort& main = MainPort();
    main.SetButtonPressed(toolbar_key::EarthPressure, true);
    main.SetButtonPressed(toolbar_key::SheetPile, false);
    if (ProjectKind* kind = OtherWindowsKind())
        kind->HideWindow();
    controls::Form<Frm土圧計算>().ShowMaximized();
}

void BringAnchoredWallWindowToFront()
{
    MainWindowPort& main = MainPort();
    main.SetButtonPressed(toolbar_key::SheetPile, true);
    main.SetButtonPressed(toolbar_key::EarthPressure, false);
    if (controls::IsLoaded<Frm土圧計算>())
        controls::Form<Frm土圧計算>().Hide();
    if (ProjectKind* kind = OtherWindowsKind())
        kind->ShowWindow();
}

void FormatAndCheck(TextBox& box, short formatCode, short checkCode, const QString& label, bool sheetPile)
{
    const QString formatted = nb::FormatBoxText(box.Text(), formatCode, sheetPile);
    if (formatted != box.Text())
        box.SetText(formatted);
    if (!nb::CheckRefuses(box.Text(), checkCode))
        return;
    Refuse(label);
    if (TwoInputWindows()) {
        if (sheetPile)
            BringAnchoredWallWindowToFront();
        else
            BringEarthPressureWindowToFront();
    }
    box.SetFocus();
}

ep_validation::InputTexts ReadTexts(const Frm土圧計算& f)
{
    ep_validation::InputTexts in;
    in.ground = f.Txt地表面高->Text();
    in.seabed = f.Txt設計水深->Text();
    in.hwl = f.TxtHWL->Text();
    in.lwl = f.TxtLWL->Text();
    in.rwl = f.TxtRWL->Text();
    in.hydroLevel = f.Txt動水圧計算水位->Text();
    in.portStandard = f.Opn港湾基準->Value();
    in.wallFriction = f.Txt壁面摩擦角->Text();
    in.wallInclination = f.Txt鉛直角->Text();
    in.activeAngle = f.Txt主水平角->Text();
    in.passiveAngle = f.Txt受水平角->Text();
    in.layerCount = f.Cmb土層層数->Text();
    for (int i = 0; i < Frm土圧計算::kLayerRows; ++i) {
        ep_validation::LayerTexts& l = in.layers[std::size_t(i)];
        l.bottom = f.Txt下側標高[i].Text();
        l.soil = f.Cmb土質[i].Text();
        l.gammaT = f.TxtGanmat[i].Text();
        l.gammaD = f.TxtGanmad[i].Text();
        l.phi = f.TxtFai[i].Text();
        l.phiEnabled = f.TxtFai[i].Enabled();
        l.cohesion = f.Txt粘着力[i].Text();
        l.z0 = f.TxtZ標高[i].Text();
        l.rate = f.Txt増加割合[i].Text();
    }
    return in;
}

void FocusOn(Frm土圧計算& f, const ep_validation::Fault& fault)
{
    using F = ep_validation::Field;
    const int i = fault.layer;
    switch (fault.field) {
    case F::Ground: f.Txt地表面高->SetFocus(); break;
    case F::Hwl: f.TxtHWL->SetFocus(); break;
    case F::Rwl: f.TxtRWL->SetFocus(); break;
    case F::Lwl: f.TxtLWL->SetFocus(); break;
    case F::HydroLevel: f.Txt動水圧計算水位->SetFocus(); break;
    case F::WallFriction: f.Txt壁面摩擦角->SetFocus(); break;
    case F::WallInclination: f.Txt鉛直角->SetFocus(); break;
    case F::ActiveAngle: f.Txt主水平角->SetFocus(); break;
    case F::PassiveAngle: f.Txt受水平角->SetFocus(); break;
    case F::LayerBottom: f.Txt下側標高[i].SetFocus(); break;
    case F::LayerSoil: f.Cmb土質[i].SetFocus(); break;
    case F::LayerGammaT: f.TxtGanmat[i].SetFocus(); break;
    case F::LayerGammaD: f.TxtGanmad[i].SetFocus(); break;
    case F::LayerPhi: f.TxtFai[i].SetFocus(); break;
    case F::LayerCohesion: f.Txt粘着力[i].SetFocus(); break;
    case F::LayerZ0: f.TxtZ標高[i].SetFocus(); break;
    case F::LayerRate: f.Txt増加割合[i].SetFocus(); break;
    case F::TieRodLevel: break;
    }
}

// Checks of the earth-pressure window; on a fault, the message, the window
// swap where asked, and the focus.
bool CheckEarthPressureWindow(bool swapWindows)
{
    Frm土圧計算& f = controls::Form<Frm土圧計算>();
    const auto fault = ep_validation::FirstInputFault(ReadTexts(f));
    if (!fault)
        return true;
    Refuse(fault->label);
    if (swapWindows)
        BringEarthPressureWindowToFront();
    FocusOn(f, *fault);
    return false;
}

}  // namespace

void FormatAndCheckEarthPressureBox(TextBox& box, short formatCode, short checkCode, const QString& label)
{
    FormatAndCheck(box, formatCode, checkCode, label, false);
}

void FormatAndCheckSheetPileBox(TextBox& box, short formatCode, short checkCode, const QString& label)
{
    FormatAndCheck(box, formatCode, checkCode, label, true);
}

bool ValidateEarthPressureInput()
{
    return CheckEarthPressureWindow(false);
}

bool ValidateEarthPressureInputForSheetPile()
{
    return CheckEarthPressureWindow(true);
}

bool CheckTieRodLevel(TextBox& tieRodLevel)
{
    const Frm土圧計算& f = controls::Form<Frm土圧計算>();
    const auto fault = ep_validation::TieRodLevelFault(tieRodLevel.Text(), f.TxtLWL->Text());
    if (!fault)
        return true;
    Refuse(fault->label);
    BringAnchoredWallWindowToFront();
    tieRodLevel.SetFocus();
    return false;
}
