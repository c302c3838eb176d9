#pragma once
// The cantilever sheet-pile wall project kind (number 2): offered by the
// new-project dialog, it has no calculation. A new project opens the
// earth-pressure window empty, Calculate leaves it as it is, and its preview
// submenu offers no sheet.

#include "earth_pressure/EarthPressureSteps.h"
#include "shell/ProjectKind.h"

class CantileverWallKind final : public ProjectKind, public KindOnEarthPressures {
public:
    int Number() const override { return 2; }
    QString Caption() const override;
    QPixmap NewProjectPicture() const override;
    // It works in the earth-pressure window.
    std::vector<InputWindow> Windows() const override { return {steps_.Window()}; }
    void StartNewProject(Project& project) override
    {
        steps_.StartNewProject(project, std::nullopt);
    }
    KindUiState UiState() const override;
    std::vector<ReportSheet> ReportSheets() const override { return {}; }
    void AttachMainWindow(MainWindowPort& main) override { steps_.AttachMainWindow(main); }
    const EarthPressureSteps& EarthPressures() const override { return steps_; }

private:
    EarthPressureSteps steps_{true};
};

// Registers the cantilever kind under its number.
void RegisterCantileverWallKind();
