#include "earth_pressure/EarthPressureKind.h"

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/SampleData.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageCatalogue.h"
#include "shell/NewProjectDialog.h"
#include "shell/ToolbarPictures.h"
#include "earth_pressure/ConditionReader.h"
#include "earth_pressure/core/ReportSheets.h"
#include "shell/core/ProjectState.h"

#include <QPainter>
#include <QPolygonF>

#include <memory>

QString EarthPressureKind::Caption() const
{
    return QStringLiteral("土圧計算");
}

QPixmap EarthPressureKind::NewProjectPicture() const
{
    // A concrete wall with the triangle of pressure behind it.
    return NewProjectKindPicture([](QPainter& p) {
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(42, 8, 7, 72));
        QPolygonF pressure;
        pressure << QPointF(49, 14) << QPointF(49, 76) << QPointF(80, 76);
        p.setBrush(QColor(220, 60, 50, 200));
        p.drawPolygon(pressure);
    });
}

QString EarthPressureKind::WindowKey() const
{
    return toolbar_key::EarthPressure;
}

std::optional<KindWindowButton> EarthPressureKind::WindowButton() const
{
    // A wall with a triangle of pressure behind it.
    const QIcon picture = ToolbarPicture([](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 150, 100));
        p.drawRect(QRectF(14, 4, 16, 25));
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(11, 3, 3, 27));
        QPolygonF triangle;
        triangle << QPointF(11, 4) << QPointF(11, 28) << QPointF(2, 28);
        p.setBrush(QColor(220, 60, 50));
        p.drawPolygon(triangle);
    });
    return KindWindowButton{QStringLiteral("土圧"), picture};
}

void EarthPressureKind::StartNewProject()
{
    FillSampleInputData(SampleSet());
    controls::Form<Frm土圧計算>().ShowMaximized();
}

void EarthPressureKind::ReadSavedInput()
{
    ReadEarthPressureConditions(EndsWithEarthPressures());
}

void EarthPressureKind::ShowWindow()
{
    controls::Form<Frm土圧計算>().ShowMaximized();
}

void EarthPressureKind::HideWindow()
{
    if (controls::IsLoaded<Frm土圧計算>())
        controls::Form<Frm土圧計算>().Hide();
}

void EarthPressureKind::UnloadWindow()
{
    if (controls::IsLoaded<Frm土圧計算>() && !controls::Form<Frm土圧計算>().IsClosing())
        controls::Unload<Frm土圧計算>();
}

bool EarthPressureKind::Validate()
{
    // The run designs with what the window shows once left.
    ShapeEarthPressureBoxesAsLeft();
    return ValidateEarthPressureInput();
}

RunOutcome EarthPressureKind::Run()
{
    RunEarthPressureCalculation({nullptr, EndsWithEarthPressures()});
    return EndsWithEarthPressures() ? RunOutcome::Saved : RunOutcome::LeftOpen;
}

KindUiState EarthPressureKind::UiState() const
{
    KindUiState ui;
    ui.previewMenuCaption = QStringLiteral("土圧");
    ui.previewMenu = QStringLiteral("MnuRazav");
    ui.previewItems = {"MnuRazavCalCod", "MnuRazavCalRes", "MnuRazavCalResJ"};
    return ui;
}

int EarthPressureKind::ProgressMaximum() const
{
    return EndsWithEarthPressures() ? 100 : 200;
}

QStringList EarthPressureKind::PreviewSheets() const
{
    QStringList sheets;
    for (const char* sheet : earth_pressure::kReportSheets)
        sheets << QString::fromUtf8(sheet);
    return sheets;
}

void EarthPressureKind::ShowRunEnd()
{
    ShowProgramMessage(msg::CalculatedAndSaved, msg::Information);
}

void RegisterEarthPressureKind()
{
    auto kind = std::make_unique<EarthPressureKind>();
    if (!FindProjectKind(kind->Number()))
        RegisterProjectKind(std::move(kind));
}
