#include "earth_pressure/InputCheck.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/NumericBox.h"
#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/core/InputFields.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectKind.h"
#include "shell/MessageCatalogue.h"
#include "shell/core/ProjectState.h"

namespace nb = numeric_box;
using controls::TextBox;

bool RefusedWhenLeft(const TextBox& box, const QWidget& window, short formatCode, short checkCode, bool sheetPile)
{
    if (!box.isVisibleTo(&window) || !box.isEnabledTo(&window))
        return false;
    return nb::CheckRefuses(nb::FormatBoxText(box.Text(), formatCode, sheetPile), checkCode);
}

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

// The kind of the open project when it has a window of its own besides the
// earth-pressure window (the anchored wall); nullptr otherwise.
ProjectKind* OtherWindowsKind()
{
    ProjectKind* kind = FindProjectKind(CalcKind);
    return kind && kind->WindowKey() != toolbar_key::EarthPressure ? kind : nullptr;
}

// Only such a project has two input windows to swap between.
bool TwoInputWindows()
{
    return OtherWindowsKind() != nullptr;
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

// Whether each row's φ box can take the focus (a clay row's cannot).
std::array<bool, earth_pressure::kMaxLayers> PhiEnabled(const Frm土圧計算& f)
{
    std::array<bool, earth_pressure::kMaxLayers> enabled{};
    for (int i = 0; i < Frm土圧計算::kLayerRows && i < earth_pressure::kMaxLayers; ++i)
        enabled[std::size_t(i)] = f.TxtFai[i].Enabled();
    return enabled;
}

// The first box of the earth-pressure window that would refuse its text
// when left; nullptr when each takes its text.
const earth_pressure::InputField* FirstBoxRefusedWhenLeft(Frm土圧計算& f)
{
    for (const earth_pressure::InputField& field : earth_pressure::GeneralInputFields()) {
        if (field.type != field_table::ControlType::TextBox || field.check == field_table::Check::None)
            continue;
        if (RefusedWhenLeft(f.FieldBox(field.control), f, nb::FormatCodeOf(field.leave), nb::CheckCodeOf(field.check),
                            false))
            return &field;
    }
    return nullptr;
}

// Checks of the earth-pressure window; on a fault, the message, the window
// swap where asked, and the focus. After the checks of the whole input, each
// box's own check as if it were left (a box still holding the focus, or one
// filled by Open, has not been), then the geometry the run needs.
bool CheckEarthPressureWindow(bool swapWindows)
{
    Frm土圧計算& f = controls::Form<Frm土圧計算>();
    const earth_pressure::EarthPressureFormTexts texts = EarthPressureWindowTexts();
    auto fault = earth_pressure::FirstInputFault(texts, PhiEnabled(f));
    if (!fault) {
        if (const earth_pressure::InputField* box = FirstBoxRefusedWhenLeft(f))
            fault = earth_pressure::InputFault{box->label, box->control};
    }
    if (!fault)
        fault = earth_pressure::FirstGeometryFault(texts);
    if (!fault)
        return true;
    Refuse(QString::fromStdString(fault->label));
    if (swapWindows)
        BringEarthPressureWindowToFront();
    f.FieldWidget(fault->control).setFocus(Qt::OtherFocusReason);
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
    const auto fault = earth_pressure::TieRodLevelFault(tieRodLevel.Text().toStdString(), f.TxtLWL->Text().toStdString());
    if (!fault)
        return true;
    Refuse(QString::fromStdString(fault->label));
    BringAnchoredWallWindowToFront();
    tieRodLevel.SetFocus();
    return false;
}

std::string EarthPressureBoxRefusedWhenLeft()
{
    const earth_pressure::InputField* field = FirstBoxRefusedWhenLeft(controls::Form<Frm土圧計算>());
    return field ? std::string(field->control) : std::string();
}

bool RefuseSheetPileBox(TextBox& box, const QString& label)
{
    Refuse(label);
    BringAnchoredWallWindowToFront();
    box.SetFocus();
    return false;
}

bool CheckTieRodBelowGround(TextBox& tieRodLevel)
{
    const Frm土圧計算& f = controls::Form<Frm土圧計算>();
    const auto fault = earth_pressure::TieRodAboveGroundFault(tieRodLevel.Text().toStdString(),
                                                              f.Txt地表面高->Text().toStdString());
    return !fault || RefuseSheetPileBox(tieRodLevel, QString::fromStdString(fault->label));
}
