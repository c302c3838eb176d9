#include "sheet_pile_input/AnchoredWallKind.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

#include <memory>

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
    return ValidateEarthPressureInputForSheetPile() && CheckTieRodLevel(*AnchoredWallWindow().TxtTRL) &&
           CheckAnchoredWallBoxes() && CheckTieRodBelowGround(*AnchoredWallWindow().TxtTRL);
}

double AnchoredWallWindowKind::TieRodLevel()
{
    return ValueOfText(AnchoredWallWindow().TxtTRL->Text().toStdString());
}

bool AnchoredWallWindowKind::ReadWindowTexts(sheet_pile_design::AnchoredWallFormTexts& texts)
{
    ReadAnchoredWallFormInputs(texts);
    return true;
}

std::vector<sheet_pile_design::ConditionCell> AnchoredWallWindowKind::SavedInput(
    const sheet_pile_design::AnchoredWallInputs& inputs, const sheet_pile_design::AnchoredWallFormTexts& window)
{
    return anchored_wall_fields::AnchoredWallConditionCells(inputs, window);
}

void RegisterAnchoredWallWindowKind()
{
    RegisterProjectKind(std::make_unique<AnchoredWallWindowKind>());
}
