#pragma once
// The earth-pressure steps a project kind is built from: the earth-pressure
// window, its sample input, reading its block of a saved project, its checks
// and its run. The earth-pressure kind is these steps alone; a kind whose
// design follows the earth pressures holds them as well and goes on where
// they end, in the same workbook and on the same progress bar. Each kind's
// steps hold the earth-pressure window of that kind's open project.

#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "earth_pressure/core/InputFields.h"
#include "shell/KindWindow.h"
#include "shell/ProjectKind.h"

#include <functional>
#include <optional>
#include <string>

// The toolbar key of the earth-pressure window.
namespace toolbar_key {
inline const QString EarthPressure = QStringLiteral("土圧");
}

class Frm土圧計算;

class EarthPressureSteps {
public:
    // True when the earth pressures are the whole project: the run saves the
    // workbook after them and the reader closes it after their block.
    explicit EarthPressureSteps(bool endProject) : endProject_(endProject) {}
    EarthPressureSteps(const EarthPressureSteps&) = delete;
    EarthPressureSteps& operator=(const EarthPressureSteps&) = delete;

    // The earth-pressure window, with its toolbar button.
    InputWindow Window() const;
    // The main window the earth-pressure window is shown in, handed on by
    // the kind built on these steps when the shell hands it over.
    void AttachMainWindow(MainWindowPort& main) { window_.AttachMainWindow(main); }
    // The window of the kind's open project, the one the main window holds:
    // made for that project and loaded on first use.
    Frm土圧計算& ProjectWindow() const;
    // The window while it is loaded; nullptr otherwise.
    Frm土圧計算* LoadedWindow() const;
    // The share of the progress bar the earth pressures fill.
    static run_progress::Stage ProgressStage() { return {"earth pressures", 100}; }

    // A new project: the window filled with that sample input (empty for
    // none), shown maximised.
    void StartNewProject(Project& project, std::optional<int> sampleSet) const;
    // The earth-pressure block of the workbook OpenDataWorkbook opened.
    earth_pressure::EarthPressureFormTexts ReadSavedInput(WorkbookSession& session,
                                                          const ReadProgress& progress) const;
    // The project's window (created on first use) shows the earth-pressure
    // texts of the project's input.
    static void ShowInput(const Project& project);
    // The first field of the earth-pressure input at fault, each box judged
    // as if it were left; the rows judged where `rows` says.
    static std::optional<FieldFault> Fault(const earth_pressure::EarthPressureFormTexts& texts,
                                           earth_pressure::Rows rows);
    // The check of an earth-pressure project: its window judged alone.
    static InputVerdict Check(const Project& project);
    // The earth-pressure input of the project; throws CalcError when the
    // project holds none.
    static const EarthPressureProjectInput& InputOf(const Project& project);
    // The run of the earth pressures on `input`, the first stage of that
    // bar: it reads the tie-rod level (when one is given) while cutting the
    // sub-layers.
    earth_pressure::EarthPressureRecords Run(Project& project, const earth_pressure::EarthPressureFormTexts& input,
                                             WorkbookSession& session, RunDisplay& display,
                                             const std::function<double()>& tieRodLevel,
                                             const run_progress::Stages& stages) const;

private:
    bool endProject_;
    KindWindow<Frm土圧計算> window_;
};

// A project kind built on the earth-pressure steps.
class KindOnEarthPressures {
public:
    virtual const EarthPressureSteps& EarthPressures() const = 0;

protected:
    ~KindOnEarthPressures() = default;
};

// The earth-pressure steps of the project's kind, with its window. Throws
// std::logic_error when no kind on the earth pressures has the project's number.
const EarthPressureSteps& EarthPressureStepsOf(const Project& project);
