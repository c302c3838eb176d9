#include "earth_pressure/EarthPressureKind.h"

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/SampleData.h"
#include "numeric/NumberRules.h"
#include "office/Workbook.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectReader.h"

#include <memory>

namespace {

// An anchored-wall project while the anchored-wall window and design are
// not part of the program.
class EarthPressureHalfOfAnchoredWall final : public EarthPressureKind {
public:
    int Number() const override { return 1; }
    QString Caption() const override { return QStringLiteral("控え式矢板計算"); }
    QString WindowKey() const override { return toolbar_key::SheetPile; }
    void ReadSavedInput() override
    {
        throw office::WorkbookError("anchored-wall projects cannot be opened by this build");
    }
    void ShowWindow() override {}
    void HideWindow() override {}
    void UnloadWindow() override {}
    bool Validate() override { return ValidateEarthPressureInputForSheetPile(); }
    void Run() override
    {
        RunEarthPressureCalculation();
        // The anchored sheet-pile design would go on in the open workbook.
        throw CalcError("the anchored sheet-pile design is not available in this version");
    }
    UiEvent OpenedEvent() const override { return UiEvent::OpenedKind1; }
    UiEvent CalculatedEvent() const override { return UiEvent::CalculatedKind1; }
    bool AnnouncesEndOfRun() const override { return false; }
    QStringList PreviewSheets() const override { return PreviewSheetNames(); }
};

}  // namespace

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

void RegisterEarthPressureKinds()
{
    if (!FindProjectKind(0))
        RegisterProjectKind(std::make_unique<EarthPressureKind>());
    if (!FindProjectKind(1))
        RegisterProjectKind(std::make_unique<EarthPressureHalfOfAnchoredWall>());
}
