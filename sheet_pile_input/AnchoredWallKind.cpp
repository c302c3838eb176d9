/*
 * Defines the anchored-wall project kind. Its earth-pressure steps run first and the sheet-pile
 * design second, each with its own input window. The kind forwards new-project, reading, attaching
 * and running to its earth-pressure helper (earthPressure_), and it holds the anchored-wall window
 * in window_. Its input is an AnchoredWallProjectInput that carries both windows' texts. Check
 * judges the earth-pressure rows before the anchored wall. Run designs in the workbook the
 * earth-pressure run left open and then shows a result summary. The free functions reach the
 * window through the kind registered for a project's CalcKind.
 */
#include "sheet_pile_input/AnchoredWallKind.h"

#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/InputSnapshot.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/AnchoredWallRun.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "sheet_pile_design/core/DesignSheets.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallProjectInput.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "shell/MainWindowPort.h"
#include "shell/NewProjectDialog.h"
#include "shell/ToolbarPictures.h"
#include "shell/controls/Controls.h"

#include <QPainter>
#include <QPolygonF>

#include <memory>
#include <stdexcept>

using namespace sheet_pile_design;

QString AnchoredWallKind::Caption() const
{
    return QStringLiteral("控え式矢板計算");
}

QPixmap AnchoredWallKind::NewProjectPicture() const
{
    // The sheet-pile wall tied back to its anchorage.
    return NewProjectKindPicture([](QPainter& p) {
        PaintSteelWall(p);
        // The tie runs at y 22 from x 48 to x 80, where the anchor, 5 wide and 50 tall, begins.
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(48, 22), QPointF(80, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(kSteelColour);
        p.drawRect(QRectF(80, 16, 5, 50));
    });
}

namespace {

KindWindowButton SheetPileButton()
{
    // A pile line with a tie rod to an anchor.
    const QIcon picture = ToolbarPicture([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 150, 100));
        p.drawRect(QRectF(8, 10, 24, 20));
        p.setBrush(QColor(60, 110, 170));
        QPolygonF zigzag;
        // The polygon goes down the outer edge, with x alternating 5 and 7 in 4.5 steps from y 3
        // to 30. It then comes back up an edge 3 units to the right, closing into a strip of even
        // width.
        for (int i = 0; i <= 6; ++i)
            zigzag << QPointF(i % 2 ? 7 : 5, 3 + i * 4.5);
        for (int i = 6; i >= 0; --i)
            zigzag << QPointF(i % 2 ? 10 : 8, 3 + i * 4.5);
        p.drawPolygon(zigzag);
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        // The tie runs at y 11 from the pile at x 9 to the anchor, which spans x 25 to 28 and y 6
        // to 20.
        p.drawLine(QPointF(9, 11), QPointF(25, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 80, 80));
        p.drawRect(QRectF(25, 6, 3, 14));
    });
    return KindWindowButton{QStringLiteral("矢板"), picture};
}

}  // namespace

std::vector<InputWindow> AnchoredWallKind::Windows() const
{
    // The window's operations stay the kind's own, so that a stand-in for it
    // can take its place.
    const AnchoredWallKind* self = this;
    InputWindow sheetPile;
    sheetPile.key = toolbar_key::SheetPile;
    sheetPile.button = SheetPileButton;
    sheetPile.loaded = WindowLoadedReaction::PressesItsButton;
    // Each lambda holds a raw pointer to this kind, which must outlive the returned windows.
    sheetPile.show = [self] { self->ShowWindow(); };
    sheetPile.hide = [self] { self->HideWindow(); };
    sheetPile.unload = [self] { self->UnloadWindow(); };
    sheetPile.load = [self] { self->ProjectWindow(); };
    sheetPile.focusField = [self](const std::string& control) { self->FocusField(control); };
    // The earth-pressure window comes first, then the sheet-pile one.
    return {earthPressure_.Window(), std::move(sheetPile)};
}

void AnchoredWallKind::StartNewProject(Project& project)
{
    // The input is created here with the new-project texts; the earth-pressure helper then starts
    // its part of the same project.
    auto input = std::make_shared<AnchoredWallProjectInput>();
    input->anchoredWall = anchored_wall_fields::NewProjectTexts();
    project.Input = std::move(input);
    earthPressure_.StartNewProject(project, 1);
}

std::shared_ptr<ProjectInput> AnchoredWallKind::ReadSavedInput(WorkbookSession& session,
                                                               const ReadProgress& progress) const
{
    auto input = std::make_shared<AnchoredWallProjectInput>();
    // The earth-pressure block is read first because the anchored-wall reader takes its texts. The
    // anchored-wall share of the bar begins where stage 1 of ProgressStages, the design stage,
    // starts.
    input->earthPressure = earthPressure_.ReadSavedInput(session, progress);
    input->anchoredWall = ReadAnchoredSheetPileConditions(session, input->earthPressure, progress,
                                                          run_progress::StartOf(ProgressStages(), 1));
    return input;
}

void AnchoredWallKind::ShowInput(const Project& project) const
{
    // The earth-pressure window is filled first, then the anchored-wall window.
    EarthPressureSteps::ShowInput(project);
    ShowAnchoredWallInput(project);
}

void AnchoredWallKind::AttachMainWindow(MainWindowPort& main)
{
    earthPressure_.AttachMainWindow(main);
    window_.AttachMainWindow(main);
}

Frm控え矢板& AnchoredWallKind::ProjectWindow() const
{
    // Get creates the window when needed, while LoadedWindow gives null when it is not loaded.
    return window_.Get();
}

Frm控え矢板* AnchoredWallKind::LoadedWindow() const
{
    return window_.Loaded();
}

namespace {

const AnchoredWallKind& AnchoredWallKindOf(const Project& project)
{
    // The kind registered for the project's CalcKind must be this class; any other kind is a
    // logic_error.
    const auto* kind = dynamic_cast<const AnchoredWallKind*>(FindProjectKind(project.CalcKind));
    if (!kind)
        throw std::logic_error("the project's kind has no anchored-wall window");
    return *kind;
}

}  // namespace

Frm控え矢板& AnchoredWallWindowOf(const Project& project)
{
    return AnchoredWallKindOf(project).ProjectWindow();
}

Frm控え矢板* LoadedAnchoredWallWindowOf(const Project& project)
{
    return AnchoredWallKindOf(project).LoadedWindow();
}

void AnchoredWallKind::ShowWindow() const
{
    // Getting the window loads it first if needed.
    ProjectWindow().ShowMaximized();
}

void AnchoredWallKind::HideWindow() const
{
    window_.Hide();
}

void AnchoredWallKind::UnloadWindow() const
{
    window_.Unload();
}

InputVerdict AnchoredWallKind::Check(const Project& project) const
{
    // The rows are cut at the tie-rod level: they are judged with the design,
    // once that level has been.
    if (auto fault = EarthPressureSteps::Fault(EarthPressureInputTexts(project), earth_pressure::Rows::JudgedWithTheDesign))
        return {{toolbar_key::EarthPressure}, std::move(fault)};
    // An earth-pressure fault names only the earth-pressure button. Otherwise both buttons are
    // named along with the anchored-wall fault, which may be none.
    return CheckAnchoredWall(project);
}

InputVerdict AnchoredWallKind::CheckAnchoredWall(const Project& project) const
{
    // AnchoredWallFault can point into either window, so both keys are given.
    return {{toolbar_key::EarthPressure, toolbar_key::SheetPile}, AnchoredWallFault(project)};
}

void AnchoredWallKind::FocusField(const std::string& control) const
{
    // Only a control among this window's rows gets the focus. An unknown name does nothing.
    for (const anchored_wall_fields::FieldRow& row : anchored_wall_fields::AnchoredWallFieldRows())
        if (control == row.control)
            ControlsOf(ProjectWindow(), anchored_wall_fields::FieldOf(row)).box->SetFocus();
}

RunResult AnchoredWallKind::Run(Project& project, WorkbookSession& session, RunDisplay& display)
{
    // Only the summary is kept. The callback captures a copy of it and shows it in the result
    // window after the run.
    const ResultSummary summary = Design(project, session, display).Summary;
    return {RunOutcome::Saved, [summary] { ShowAnchoredWallResults(summary); }};
}

AnchoredWallRecords AnchoredWallKind::Design(Project& project, WorkbookSession& session, RunDisplay& display) const
{
    // Any other input type makes the run fail with CalcError.
    const auto* input = dynamic_cast<const AnchoredWallProjectInput*>(project.Input.get());
    if (!input)
        throw CalcError("the project holds no anchored-wall input");
    const run_progress::Stages stages = ProgressStages();
    // The earth-pressure run gets the tie-rod level from the anchored-wall texts (TxtTRL) through
    // the callback, and it shares the stages passed here.
    const earth_pressure::EarthPressureRecords earthPressures = earthPressure_.Run(
        project, input->earthPressure, session, display,
        [input] { return RunValueOfText(input->anchoredWall.TxtTRL); }, stages);
    // The design goes on in the workbook the earth-pressure run left open,
    // on the same progress bar, and saves it; when it finds no embedment
    // length it shows message 10 itself and fails with a UserError already shown.
    return RunAnchoredSheetPileCalculation(input->anchoredWall, anchored_wall_fields::AnchoredWallConditionCells,
                                           earthPressures.Rows, earthPressures.Vars, session, project.CurrentFilePath,
                                           display, run_progress::StartOf(stages, 1));
}

KindUiState AnchoredWallKind::UiState() const
{
    KindUiState ui;
    // A new project starts in the earth-pressure window, an opened one in
    // the anchored-wall window.
    ui.pressedAfterNew = toolbar_key::EarthPressure;
    ui.pressedAfterOpen = toolbar_key::SheetPile;
    ui.previewMenuCaption = QStringLiteral("控え式矢板(直杭)");
    ui.previewMenu = QStringLiteral("MnuHYaita");
    return ui;
}

void AnchoredWallKind::CloseRunEnd()
{
    // Closes the result window that Run's callback opened.
    CloseAnchoredWallResults();
}

run_progress::Stages AnchoredWallKind::ProgressStages() const
{
    // There are two stages, earth pressure and then the sheet-pile design, so the index 1 used
    // above is the design.
    return {EarthPressureSteps::ProgressStage(), sheet_pile_design::kProgressStage};
}

std::vector<ReportSheet> AnchoredWallKind::ReportSheets() const
{
    // The three earth-pressure sheets come first, each paired with its preview item name, then
    // every design sheet in kDesignSheets order.
    std::vector<ReportSheet> sheets = {
        {QString::fromUtf8(earth_pressure::kConditionsAndFormulasSheet), QStringLiteral("HikaeCalCod")},
        {QString::fromUtf8(earth_pressure::kNormalSheet), QStringLiteral("HikaeCalRazav")},
        {QString::fromUtf8(earth_pressure::kSeismicSheet), QStringLiteral("HikaeCalRazavJ")},
    };
    for (const DesignSheet& sheet : kDesignSheets)
        sheets.push_back({QString::fromUtf8(sheet.name), QString::fromUtf8(sheet.previewItem)});
    return sheets;
}

void RegisterAnchoredWallKind()
{
    // Ownership of the new kind passes to the registry, which FindProjectKind later searches.
    RegisterProjectKind(std::make_unique<AnchoredWallKind>());
}
