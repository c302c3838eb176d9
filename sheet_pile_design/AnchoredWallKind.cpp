#include "sheet_pile_design/AnchoredWallKind.h"

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "numeric/NumberRules.h"
#include "office/Workbook.h"
#include "sheet_pile_design/AnchoredWallRun.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "shell/MainWindowPort.h"
#include "shell/core/ProjectState.h"

#include <memory>

namespace sheet_pile_design {

QString AnchoredWallKind::Caption() const
{
    return QStringLiteral("控え式矢板計算");
}

QString AnchoredWallKind::WindowKey() const
{
    return toolbar_key::SheetPile;
}

void AnchoredWallKind::ReadSavedInput()
{
    throw office::WorkbookError("anchored-wall projects cannot be opened by this build");
}

bool AnchoredWallKind::Validate()
{
    return ValidateEarthPressureInputForSheetPile();
}

bool AnchoredWallKind::ReadWindowTexts(AnchoredWallFormTexts& texts)
{
    (void)texts;
    return false;
}

void AnchoredWallKind::Run()
{
    RunEarthPressureCalculation();
    // The design goes on in the workbook the earth-pressure run left open,
    // on the same progress bar, and saves it; when it finds no embedment
    // length it shows message 10 itself and sets ExcelStage to 3 before failing.
    AnchoredWallFormTexts window;
    if (!ReadWindowTexts(window))
        throw CalcError("no anchored-wall window to read the input from");
    RunAnchoredSheetPileCalculation(AnchoredWall, window, earth_pressure::EarthPressureRows,
                                    earth_pressure::EarthPressureVars, CurrentFilePath, MainWindowRunDisplay());
}

UiEvent AnchoredWallKind::OpenedEvent() const
{
    return UiEvent::OpenedKind1;
}

UiEvent AnchoredWallKind::CalculatedEvent() const
{
    return UiEvent::CalculatedKind1;
}

void AnchoredWallKind::ShowRunEnd()
{
    ShowAnchoredWallResults(AnchoredWall.Summary, MainPort().OwnerWidget());
}

void AnchoredWallKind::CloseRunEnd()
{
    CloseAnchoredWallResults();
}

QStringList AnchoredWallKind::PreviewSheets() const
{
    return PreviewSheetNames();
}

void RegisterAnchoredWallKind()
{
    if (!FindProjectKind(1))
        RegisterProjectKind(std::make_unique<AnchoredWallKind>());
}

}  // namespace sheet_pile_design
