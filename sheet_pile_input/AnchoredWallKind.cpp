#include "sheet_pile_input/AnchoredWallKind.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/RunRecords.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/Frm控え矢板.h"

#include <memory>

namespace {

double WindowTieRodLevel()
{
    return ValueOfText(AnchoredWallWindow().TxtTRL->Text().toStdString());
}

}  // namespace

void AnchoredWallWindowKind::ReadSavedInput()
{
    AnchoredWallKind::EarthPressureKind::ReadSavedInput();
    ReadAnchoredSheetPileConditions();
}

void AnchoredWallWindowKind::ShowWindow()
{
    if (controls::IsLoaded<Frm土圧計算>())
        controls::Form<Frm土圧計算>().Hide();
    AnchoredWallWindow().ShowMaximized();
}

void AnchoredWallWindowKind::HideWindow()
{
    if (controls::IsLoaded<Frm控え矢板>())
        AnchoredWallWindow().Hide();
}

void AnchoredWallWindowKind::UnloadWindow()
{
    if (controls::IsLoaded<Frm控え矢板>() && !AnchoredWallWindow().IsClosing())
        controls::Unload<Frm控え矢板>();
}

bool AnchoredWallWindowKind::Validate()
{
    return ValidateEarthPressureInputForSheetPile() && CheckTieRodLevel(*AnchoredWallWindow().TxtTRL);
}

void AnchoredWallWindowKind::Run()
{
    // The tie-rod level is read where the sub-layer table needs it, from this
    // project's window, and for this run only.
    const earth_pressure::TieRodLevelSource previous = earth_pressure::TieRodLevelReader;
    earth_pressure::TieRodLevelReader = WindowTieRodLevel;
    struct Restore {
        earth_pressure::TieRodLevelSource previous;
        ~Restore() { earth_pressure::TieRodLevelReader = previous; }
    } restore{previous};
    AnchoredWallKind::Run();
}

bool AnchoredWallWindowKind::ReadWindowTexts(sheet_pile_design::AnchoredWallFormTexts& texts)
{
    ReadAnchoredWallFormInputs(texts);
    return true;
}

void RegisterAnchoredWallWindowKind()
{
    RegisterProjectKind(std::make_unique<AnchoredWallWindowKind>());
}
