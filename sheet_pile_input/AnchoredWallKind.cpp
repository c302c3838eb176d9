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
#include "sheet_pile_input/AnchoredWallChecks.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/MainWindowPort.h"
#include "shell/NewProjectDialog.h"
#include "shell/ToolbarPictures.h"
#include "shell/core/ProjectState.h"

#include <QPainter>
#include <QPolygonF>

#include <memory>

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
        p.setPen(QPen(QColor(40, 40, 40), 2));
        p.drawLine(QPointF(48, 22), QPointF(80, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(kSteelColour);
        p.drawRect(QRectF(80, 16, 5, 50));
    });
}

QString AnchoredWallKind::WindowKey() const
{
    return toolbar_key::SheetPile;
}

std::optional<KindWindowButton> AnchoredWallKind::WindowButton() const
{
    // A pile line with a tie rod to an anchor.
    const QIcon picture = ToolbarPicture([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 150, 100));
        p.drawRect(QRectF(8, 10, 24, 20));
        p.setBrush(QColor(60, 110, 170));
        QPolygonF zigzag;
        for (int i = 0; i <= 6; ++i)
            zigzag << QPointF(i % 2 ? 7 : 5, 3 + i * 4.5);
        for (int i = 6; i >= 0; --i)
            zigzag << QPointF(i % 2 ? 10 : 8, 3 + i * 4.5);
        p.drawPolygon(zigzag);
        p.setPen(QPen(QColor(40, 40, 40), 1.5));
        p.drawLine(QPointF(9, 11), QPointF(25, 11));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 80, 80));
        p.drawRect(QRectF(25, 6, 3, 14));
    });
    return KindWindowButton{QStringLiteral("矢板"), picture};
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
    // The run designs with what the windows show once left.
    ShapeEarthPressureBoxesAsLeft();
    ShapeAnchoredWallBoxesAsLeft();
    return ValidateEarthPressureInput(true) && ValidateWindow();
}

bool AnchoredWallKind::ValidateWindow()
{
    return CheckAnchoredWallWindow();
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

RunOutcome AnchoredWallKind::Run()
{
    const earth_pressure::EarthPressureRecords earthPressures =
        RunEarthPressureCalculation({[this] { return TieRodLevel(); }, EndsWithEarthPressures()});
    // The design goes on in the workbook the earth-pressure run left open,
    // on the same progress bar, and saves it; when it finds no embedment
    // length it shows message 10 itself and fails with a UserError already shown.
    RunAnchoredSheetPileCalculation(records_, WindowTexts(), anchored_wall_fields::AnchoredWallConditionCells,
                                    earthPressures.Rows, earthPressures.Vars,
                                    CurrentFilePath, MainWindowRunDisplay());
    return RunOutcome::Saved;
}

KindUiState AnchoredWallKind::UiState() const
{
    KindUiState ui;
    // A new project starts in the earth-pressure window, an opened one in
    // the anchored-wall window.
    ui.windowButtons = true;
    ui.pressedAfterNew = toolbar_key::EarthPressure;
    ui.pressedAfterOpen = toolbar_key::SheetPile;
    ui.previewMenuCaption = QStringLiteral("控え式矢板(直杭)");
    ui.previewMenu = QStringLiteral("MnuHYaita");
    ui.previewItems = {"HikaeCalCod", "HikaeCalRazav", "HikaeCalRazavJ", "HikaeMo",      "HikaeCalNe",
                       "HikaeCalMage", "HikaeCalTai", "HikaeCalHara",  "HikaeCalHikae", "HikaeSoukatu"};
    ui.windowLoaded = WindowLoadedReaction::PressesItsButton;
    return ui;
}

void AnchoredWallKind::ShowRunEnd()
{
    ShowAnchoredWallResults(records_.Summary);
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
