#include "earth_pressure/EarthPressureKind.h"

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/SampleData.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageCatalogue.h"
#include "earth_pressure/ConditionReader.h"
#include "earth_pressure/core/ReportSheets.h"
#include "shell/core/ProjectState.h"

#include <memory>

QString EarthPressureKind::Caption() const
{
    return QStringLiteral("土圧計算");
}

QString EarthPressureKind::WindowKey() const
{
    return toolbar_key::EarthPressure;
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
    return ValidateEarthPressureInput();
}

void EarthPressureKind::Run()
{
    RunEarthPressureCalculation({nullptr, EndsWithEarthPressures()});
}

KindUiState EarthPressureKind::UiState() const
{
    KindUiState ui;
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
