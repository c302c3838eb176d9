#include "sheet_pile_design/AnchoredWallRun.h"

#include "earth_pressure/core/DomainValues.h"
#include "earth_pressure/core/ReportSheets.h"
#include "sheet_pile_design/AnchoredWallConditions.h"
#include "sheet_pile_design/SheetEditsWriter.h"
#include "sheet_pile_design/core/AnchorageDesign.h"
#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"
#include "sheet_pile_design/core/SummarySheet.h"
#include "sheet_pile_design/core/TieReactionAndMaxMoment.h"
#include "sheet_pile_design/core/TieRodDesign.h"
#include "sheet_pile_design/core/WaleCheck.h"
#include "shell/RunDisplay.h"
#include "office/Workbook.h"
#include "shell/WorkbookSession.h"
#include "shell/core/UserError.h"

namespace sheet_pile_design {

namespace {

// What one design step sees of the run.
struct StepContext {
    WorkbookSession& session;
    AnchoredWallRecords& records;
    const AnchoredWallFormTexts& window;  // the anchorage step reads a few controls directly
    const SavedInputCells& savedInput;
    const EarthPressureBasis& basis;
    RunDisplay& display;
};

struct Step {
    int progress;  // set on the bar before the step, in the run's share of it
    void (*run)(StepContext&);
};

void Embedment(StepContext& ctx)
{
    std::vector<SheetEdits> edits;
    try {
        edits = CalcEmbedmentByMomentBalance(ctx.records, ctx.basis);
    } catch (const NoEmbedmentBalance& e) {
        ctx.display.ShowMessage(msg::NoEmbedmentLength, msg::Warning);
        throw UserError(e.what(), {msg::NoEmbedmentLength, msg::Warning, {}, {}}, UserError::Shown::Already);
    }
    for (const SheetEdits& sheet : edits)
        ApplySheetEdits(ctx.session, sheet);
}

void TieReaction(StepContext& ctx)
{
    ApplySheetEdits(ctx.session, CalcTieReactionAndMaxMoment(ctx.records, ctx.basis));
}

void TieRod(StepContext& ctx) { ApplySheetEdits(ctx.session, DesignTieRod(ctx.records)); }

void Wale(StepContext& ctx) { ApplySheetEdits(ctx.session, CheckWaleBending(ctx.records)); }

void Anchorage(StepContext& ctx)
{
    ApplySheetEdits(ctx.session,
                    DesignAnchorageWork(ctx.records, ctx.window, {ctx.basis.Rows, ctx.basis.SeabedLevel}));
}

// The saved input halves what the tie-rod and wale steps doubled.
void Conditions(StepContext& ctx)
{
    SaveAnchoredWallConditions(ctx.session, ctx.savedInput(ctx.records.Inputs, ctx.window));
}

void Summary(StepContext& ctx)
{
    ApplySheetEdits(ctx.session, WriteAnchoredWallSummarySheet(ctx.records.Summary));
}

// The design steps in their order: each needs what the ones before it left
// in the records (the tie reactions need OmegaKh, the later steps the tie
// reactions and tie forces; the saved input halves what the tie-rod and
// wale steps doubled). Each step's sheets follow it.
const Step kSteps[] = {
    {10, &Embedment},    // モーメント, 根入長
    {30, &TieReaction},  // 支点反力及び曲げモーメント
    {50, &TieRod},       // タイ材
    {60, &Wale},         // 腹起し
    {70, &Anchorage},    // 控え工
    {80, &Conditions},   // Condition
    {90, &Summary},      // 総括
};

}  // namespace

AnchoredWallRecords RunAnchoredSheetPileCalculation(const AnchoredWallFormTexts& window,
                                     const SavedInputCells& savedInput,
                                     const earth_pressure::EarthPressureTable& rows,
                                     const earth_pressure::EarthPressureVariables& earthPressure,
                                     WorkbookSession& session, const std::string& projectPath,
                                     RunDisplay& display, int barStart)
{
    // The run's share of the bar begins where the earth pressures end.
    auto progress = [&display, barStart](int within) { display.SetProgress(barStart + within); };
    display.SetStatusText(anchored_run_status::Calculating);
    progress(5);
    AnchoredWallRecords records;
    ReadAnchoredWallInputTexts(window, records.Inputs);

    const EarthPressureBasis basis{rows, earthPressure.SeabedLevel,
                                   earthPressure.Standard == earth_pressure::DesignStandard::Port, &earthPressure};
    StepContext ctx{session, records, window, savedInput, basis, display};
    for (const Step& step : kSteps) {
        progress(step.progress);
        step.run(ctx);
    }

    // The saved project opens on its conditions sheet.
    session.ActiveWorkbook().activate(earth_pressure::kConditionsAndFormulasSheet);
    progress(90);
    display.SetStatusText(anchored_run_status::Saving);
    session.SaveActiveAs(projectPath);
    progress(kProgressStage.weight);
    return records;
}

}  // namespace sheet_pile_design
