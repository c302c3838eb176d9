#pragma once
// The earth-pressure project kind (number 0) as the shell's commands see it:
// the earth-pressure steps alone, saving the workbook after them.

#include "earth_pressure/EarthPressureSteps.h"
#include "shell/ProjectKind.h"

class EarthPressureKind : public CalculatingKind, public KindOnEarthPressures {
public:
    int Number() const override { return 0; }
    QString Caption() const override;
    QPixmap NewProjectPicture() const override;
    std::vector<InputWindow> Windows() const override { return {steps_.Window()}; }
    void StartNewProject(Project& project) override;
    std::shared_ptr<ProjectInput> ReadSavedInput(WorkbookSession& session, const ReadProgress& progress) const override;
    void ShowInput(const Project& project) const override { EarthPressureSteps::ShowInput(project); }
    InputVerdict Check(const Project& project) const override { return EarthPressureSteps::Check(project); }
    // Ends with the closing message.
    RunResult Run(Project& project, WorkbookSession& session, RunDisplay& display) override;
    KindUiState UiState() const override;
    run_progress::Stages ProgressStages() const override { return {EarthPressureSteps::ProgressStage()}; }
    std::vector<ReportSheet> ReportSheets() const override;
    void AttachMainWindow(MainWindowPort& main) override { steps_.AttachMainWindow(main); }
    const EarthPressureSteps& EarthPressures() const override { return steps_; }

private:
    EarthPressureSteps steps_{true};
};

// The closing message of a run that saved the project workbook.
void ShowCalculatedAndSaved();

// Registers the earth-pressure kind unless a kind of its number is registered.
void RegisterEarthPressureKind();
