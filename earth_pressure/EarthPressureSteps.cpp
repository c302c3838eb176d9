/*
 * Implements the steps shared by every kind built on the earth pressures: the window and its
 * toolbar button, starting a project, reading, checking and running. The window object lives in
 * window_ and is loaded on first use through ProjectWindow. Static members reach the window of the
 * project's own kind through EarthPressureStepsOf. endProject_ is passed on to both the reader and
 * the run, so it decides whether this block closes or saves the workbook.
 */
#include "earth_pressure/EarthPressureSteps.h"

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/ConditionReader.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/InputFields.h"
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

// Every callback captures this, so the steps must outlive the InputWindow they hand out; copying
// is deleted, so the captured object cannot be duplicated.
InputWindow EarthPressureSteps::Window() const
{
    InputWindow window;
    window.key = toolbar_key::EarthPressure;
    window.button = EarthPressureButton;
    window.loaded = WindowLoadedReaction::EnablesProjectCommands;
    // Showing and loading go through ProjectWindow, which loads the window if needed. Hiding and
    // unloading act on window_ directly and so never load it just to get rid of it.
    window.show = [this] { ProjectWindow().ShowMaximized(); };
    window.hide = [this] { window_.Hide(); };
    window.unload = [this] { window_.Unload(); };
    window.load = [this] { ProjectWindow(); };
    // Moves focus to the control named in the field table, which is how a check points the user at
    // the field at fault.
    window.focusField = [this](const std::string& control) {
        ProjectWindow().FieldWidget(control).setFocus(Qt::OtherFocusReason);
    };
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
    // An unknown kind number makes FindProjectKind give null, and the dynamic_cast of null is
    // null. A known kind that is not built on the earth pressures also gives null, so both cases
    // end in the logic_error.
    const auto* kind = dynamic_cast<const KindOnEarthPressures*>(FindProjectKind(project.CalcKind));
    if (!kind)
        throw std::logic_error("the project's kind has no earth-pressure window");
    return kind->EarthPressures();
}

void EarthPressureSteps::StartNewProject(Project& project, std::optional<int> sampleSet) const
{
    MarkInputWindowOpenWithSample(project, sampleSet);
    ProjectWindow().ShowMaximized();
}

earth_pressure::EarthPressureFormTexts EarthPressureSteps::ReadSavedInput(WorkbookSession& session,
                                                                          const ReadProgress& progress) const
{
    earth_pressure::EarthPressureFormTexts texts;
    // endProject_ tells the reader whether to close the workbook after the earth-pressure block or
    // leave it open for a following kind's block.
    ReadEarthPressureConditions(session, texts, progress, endProject_);
    return texts;
}

void EarthPressureSteps::ShowInput(const Project& project)
{
    // Being static, this reaches the window through the project's kind, so each kind's own window
    // is the one filled.
    EarthPressureStepsOf(project).ProjectWindow().Show(EarthPressureInputTexts(project));
}

std::optional<FieldFault> EarthPressureSteps::Fault(const earth_pressure::EarthPressureFormTexts& texts,
                                                     earth_pressure::Rows rows)
{
    // The judging is told which φ boxes are in use, so boxes of clay layers are not demanded. The
    // first fault found is tagged with the earth-pressure toolbar key so the shell can open that
    // window and focus the control.
    const auto fault = earth_pressure::JudgeEarthPressureInput(texts, earth_pressure::PhiBoxesInUse(texts), rows);
    if (!fault)
        return std::nullopt;
    return FieldFault{toolbar_key::EarthPressure, fault->control, fault->label};
}

InputVerdict EarthPressureSteps::Check(const Project& project)
{
    // The verdict names only the earth-pressure window, since this kind's check judges that window
    // alone.
    return {{toolbar_key::EarthPressure}, Fault(EarthPressureInputTexts(project), earth_pressure::Rows::JudgedHere)};
}

const EarthPressureProjectInput& EarthPressureSteps::InputOf(const Project& project)
{
    // A project of another kind holds a different input type, and the cast then yields null.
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
    // The total of all stages is passed so this run fills only its own share of a bar that a
    // following kind's steps continue.
    return RunEarthPressureCalculation(project, input, session, display,
                                       {tieRodLevel, endProject_, run_progress::Total(stages)});
}
