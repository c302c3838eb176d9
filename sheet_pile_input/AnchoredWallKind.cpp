#include "sheet_pile_input/AnchoredWallKind.h"

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/AnchoredWallRun.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/MomentSheetLayout.h"
#include "sheet_pile_design/core/ReactionSheetLayout.h"
#include "sheet_pile_design/core/SummarySheetLayout.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/MainWindowPort.h"
#include "shell/core/ProjectState.h"

#include <memory>

using namespace sheet_pile_design;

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
    EarthPressureKind::ReadSavedInput();
    ReadAnchoredSheetPileConditions();
}

void AnchoredWallKind::ShowWindow()
{
    if (controls::IsLoaded<Frm土圧計算>())
        controls::Form<Frm土圧計算>().Hide();
    AnchoredWallWindow().ShowMaximized();
}

void AnchoredWallKind::HideWindow()
{
    if (controls::IsLoaded<Frm控え矢板>())
        AnchoredWallWindow().Hide();
}

void AnchoredWallKind::UnloadWindow()
{
    if (controls::IsLoaded<Frm控え矢板>() && !AnchoredWallWindow().IsClosing())
        controls::Unload<Frm控え矢板>();
}

bool AnchoredWallKind::Validate()
{
    return ValidateEarthPressureInputForSheetPile() && CheckTieRodLevel(*AnchoredWallWindow().TxtTRL);
}

double AnchoredWallKind::TieRodLevel()
{
    return ValueOfText(AnchoredWallWindow().TxtTRL->Text().toStdString());
}

AnchoredWallFormTexts AnchoredWallKind::WindowTexts()
{
    AnchoredWallFormTexts texts;
    ReadAnchoredWallFormInputs(texts);
    return texts;
}

void AnchoredWallKind::Run()
{
    const earth_pressure::EarthPressureRecords earthPressures =
        RunEarthPressureCalculation({[this] { return TieRodLevel(); }, EndsWithEarthPressures()});
    // The design goes on in the workbook the earth-pressure run left open,
    // on the same progress bar, and saves it; when it finds no embedment
    // length it shows message 10 itself and sets ExcelStage to 3 before failing.
    RunAnchoredSheetPileCalculation(AnchoredWall, WindowTexts(), anchored_wall_fields::AnchoredWallConditionCells,
                                    earthPressures.Rows, earthPressures.Vars,
                                    CurrentFilePath, MainWindowRunDisplay());
}

KindUiState AnchoredWallKind::UiState() const
{
    KindUiState ui;
    // A new project starts in the earth-pressure window, an opened one in
    // the anchored-wall window.
    ui.windowButtons = true;
    ui.pressedAfterNew = toolbar_key::EarthPressure;
    ui.pressedAfterOpen = toolbar_key::SheetPile;
    ui.previewMenu = QStringLiteral("MnuHYaita");
    ui.previewItems = {"HikaeCalCod", "HikaeCalRazav", "HikaeCalRazavJ", "HikaeMo",      "HikaeCalNe",
                       "HikaeCalMage", "HikaeCalTai", "HikaeCalHara",  "HikaeCalHikae", "HikaeSoukatu"};
    return ui;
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
    QStringList sheets = EarthPressureKind::PreviewSheets();
    for (const char* sheet : {moment_sheet::kSheet, embedment_sheet::kSheet, reaction_sheet::kSheet,
                              layout::tie::kSheet, layout::wale::kSheet, layout::anchorage::kSheet,
                              summary_layout::kSheet})
        sheets << QString::fromUtf8(sheet);
    return sheets;
}

void RegisterAnchoredWallKind()
{
    RegisterProjectKind(std::make_unique<AnchoredWallKind>());
}
