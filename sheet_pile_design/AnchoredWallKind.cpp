/*
 * Implements the anchored-wall project kind on top of the earth-pressure kind, with the window's
 * part left as stubs: opening throws, reading window texts returns false, the saved input is empty
 * and the tie-rod level throws. A derived kind overrides these virtuals. Run reaches each of them
 * only through virtual calls, so the overrides take effect there. Run passes the earth-pressure
 * run a tie-rod level callback, then reads the window texts and hands them, with the saved-input
 * callback, to the design run.
 */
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
#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/MomentSheetLayout.h"
#include "sheet_pile_design/core/ReactionSheetLayout.h"
#include "sheet_pile_design/core/SummarySheetLayout.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"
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

std::vector<ConditionCell> AnchoredWallKind::SavedInput(const AnchoredWallInputs& inputs,
                                                       const AnchoredWallFormTexts& window)
{
    (void)inputs;
    (void)window;
    return {};
}

double AnchoredWallKind::TieRodLevel()
{
    throw CalcError("タイ材取付点T.R.Lを読めません");
}

void AnchoredWallKind::Run()
{
    // The lambda calls the virtual TieRodLevel through this, so a derived kind's level is used;
    // false keeps the earth-pressure run from ending the Calculate there.
    RunEarthPressureCalculation({[this] { return TieRodLevel(); }, EndsWithEarthPressures()});
    // The design goes on in the workbook the earth-pressure run left open,
    // on the same progress bar, and saves it; when it finds no embedment
    // length it shows message 10 itself and sets ExcelStage to 3 before failing.
    AnchoredWallFormTexts window;
    // With the stub ReadWindowTexts this always fails, so a plain anchored-wall run stops here,
    // after the earth pressures, with a CalcError.
    if (!ReadWindowTexts(window))
        throw CalcError("no anchored-wall window to read the input from");
    // Wraps the virtual SavedInput so the design run can call a derived kind's override; it
    // captures this, so the kind must outlive the call below.
    const SavedInputCells savedInput = [this](const AnchoredWallInputs& inputs, const AnchoredWallFormTexts& texts) {
        return SavedInput(inputs, texts);
    };
    RunAnchoredSheetPileCalculation(AnchoredWall, window, savedInput, earth_pressure::EarthPressureRows,
                                    earth_pressure::EarthPressureVars, CurrentFilePath, MainWindowRunDisplay());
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
    // The base kind's earth-pressure sheets come first, then the seven design sheets in the order
    // listed.
    QStringList sheets = EarthPressureKind::PreviewSheets();
    for (const char* sheet : {moment_sheet::kSheet, embedment_sheet::kSheet, reaction_sheet::kSheet,
                              layout::tie::kSheet, layout::wale::kSheet, layout::anchorage::kSheet,
                              summary_layout::kSheet})
        sheets << QString::fromUtf8(sheet);
    return sheets;
}

void RegisterAnchoredWallKind()
{
    auto kind = std::make_unique<AnchoredWallKind>();
    // Checked by number (1), so a derived window kind registered earlier is kept; otherwise this
    // kind is dropped when `kind` goes out of scope.
    if (!FindProjectKind(kind->Number()))
        RegisterProjectKind(std::move(kind));
}

}  // namespace sheet_pile_design
