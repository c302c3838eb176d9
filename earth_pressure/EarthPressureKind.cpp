#include "earth_pressure/EarthPressureKind.h"

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/SampleData.h"
#include "shell/MainWindowPort.h"
#include "shell/MessageCatalogue.h"
#include "earth_pressure/ConditionReader.h"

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
    // The sample data reads CalcKind, set by the new-project dialog.
    FillSampleInputData();
    controls::Form<Frm土圧計算>().ShowMaximized();
}

void EarthPressureKind::ReadSavedInput()
{
    ReadEarthPressureConditions();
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
    RunEarthPressureCalculation();
}

UiEvent EarthPressureKind::OpenedEvent() const
{
    return UiEvent::OpenedKind0;
}

UiEvent EarthPressureKind::CalculatedEvent() const
{
    return UiEvent::CalculatedKind0;
}

QStringList EarthPressureKind::PreviewSheets() const
{
    // The earth-pressure report comes first among the result sheets.
    return PreviewSheetNames().mid(0, 3);
}

void EarthPressureKind::ShowRunEnd()
{
    ShowProgramMessage(msg::CalculatedAndSaved, msg::Information);
}

void RegisterEarthPressureKind()
{
    if (!FindProjectKind(0))
        RegisterProjectKind(std::make_unique<EarthPressureKind>());
}
