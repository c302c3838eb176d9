#pragma once
// The earth-pressure steps a project kind is built from: the earth-pressure
// window, its sample input, reading its block of a saved project, its checks
// and its run. The earth-pressure kind is these steps alone; a kind whose
// design follows the earth pressures holds them as well and goes on where
// they end, in the same workbook and on the same progress bar.

#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "shell/ProjectKind.h"

#include <functional>
#include <optional>
#include <string>

// The toolbar key of the earth-pressure window.
namespace toolbar_key {
inline const QString EarthPressure = QStringLiteral("土圧");
}

class EarthPressureSteps {
public:
    // True when the earth pressures are the whole project: the run saves the
    // workbook after them and the reader closes it after their block.
    explicit EarthPressureSteps(bool endProject) : endProject_(endProject) {}

    // The earth-pressure window, with its toolbar button.
    static InputWindow Window();
    // The main window the earth-pressure window is shown in, handed on by
    // each kind built on these steps when the shell hands it over.
    static void ShowWindowIn(MainWindowPort& main);
    // The share of the progress bar the earth pressures fill.
    static run_progress::Stage ProgressStage() { return {"earth pressures", 100}; }

    // A new project: the window filled with that sample input (empty for
    // none), shown maximised.
    static void StartNewProject(Project& project, std::optional<int> sampleSet);
    // The earth-pressure block of the workbook OpenDataWorkbook opened, into
    // `texts` (the window is loaded first, as the project's).
    void ReadSavedInput(WorkbookSession& session, const ReadProgress& progress,
                        earth_pressure::EarthPressureFormTexts& texts) const;
    // The window (created on first use) shows the earth-pressure texts of
    // the project's input.
    static void ShowInput(const Project& project);
    // The focus goes to the window's control of a field ("TxtHWL", "TxtFai_3").
    static void FocusField(const std::string& control);
    // The checks of the project's input, its boxes first shaped as if each
    // were left.
    static bool Validate(const Project& project);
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
};
