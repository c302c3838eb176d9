#include "earth_pressure/EarthPressureSteps.h"

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/ConditionReader.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/SampleData.h"
#include "numeric/NumberRules.h"
#include "shell/ToolbarPictures.h"

#include <QPainter>
#include <QPolygonF>

#include <memory>
#include <stdexcept>

namespace {

KindWindowButton EarthPressureButton()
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

}  // namespace

InputWindow EarthPressureSteps::Window() const
{
    InputWindow window;
    window.key = toolbar_key::EarthPressure;
    window.button = EarthPressureButton;
    window.loaded = WindowLoadedReaction::EnablesProjectCommands;
    window.show = [this] { ProjectWindow().ShowMaximized(); };
    window.hide = [this] { window_.Hide(); };
    window.unload = [this] { window_.Unload(); };
    return window;
}

Frm土圧計算& EarthPressureSteps::ProjectWindow() const
{
    return window_.Get();
}

Frm土圧計算* EarthPressureSteps::LoadedWindow() const
{
    return window_.Loaded();
}

const EarthPressureSteps& EarthPressureStepsOf(const Project& project)
{
    const auto* kind = dynamic_cast<const KindOnEarthPressures*>(FindProjectKind(project.CalcKind));
    if (!kind)
        throw std::logic_error("the project's kind has no earth-pressure window");
    return kind->EarthPressures();
}

void EarthPressureSteps::StartNewProject(Project& project, std::optional<int> sampleSet) const
{
    FillSampleInputData(project, sampleSet);
    ProjectWindow().ShowMaximized();
}

void EarthPressureSteps::ReadSavedInput(WorkbookSession& session, const ReadProgress& progress,
                                        earth_pressure::EarthPressureFormTexts& texts) const
{
    // The window is the project's from the start of the reading, so that a
    // refused file closes it with the project.
    ProjectWindow();
    ReadEarthPressureConditions(session, texts, progress, endProject_);
}

void EarthPressureSteps::ShowInput(const Project& project)
{
    EarthPressureStepsOf(project).ProjectWindow().Show(EarthPressureInputTexts(project));
}

void EarthPressureSteps::FocusField(const Project& project, const std::string& control)
{
    EarthPressureStepsOf(project).ProjectWindow().FieldWidget(control).setFocus(Qt::OtherFocusReason);
}

bool EarthPressureSteps::Validate(const Project& project)
{
    return ValidateEarthPressureInput(project);
}

const EarthPressureProjectInput& EarthPressureSteps::InputOf(const Project& project)
{
    const auto* input = dynamic_cast<const EarthPressureProjectInput*>(project.Input.get());
    if (!input)
        throw CalcError("the project holds no earth-pressure input");
    return *input;
}

earth_pressure::EarthPressureRecords EarthPressureSteps::Run(Project& project,
                                                             const earth_pressure::EarthPressureFormTexts& input,
                                                             WorkbookSession& session, RunDisplay& display,
                                                             const std::function<double()>& tieRodLevel,
                                                             const run_progress::Stages& stages) const
{
    return RunEarthPressureCalculation(project, input, session, display,
                                       {tieRodLevel, endProject_, run_progress::Total(stages)});
}
