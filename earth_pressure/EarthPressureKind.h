#pragma once
// The earth-pressure project kind (number 0) as the shell's commands see it,
// and the steps of it that an anchored-wall project shares: the
// earth-pressure window, its reading, its checks and its run.

#include "shell/ProjectKind.h"

#include <optional>

// The toolbar key of the earth-pressure window.
namespace toolbar_key {
inline const QString EarthPressure = QStringLiteral("土圧");
}

class EarthPressureKind : public ProjectKind {
public:
    int Number() const override { return 0; }
    QString Caption() const override;
    QPixmap NewProjectPicture() const override;
    QString WindowKey() const override;
    std::optional<KindWindowButton> WindowButton() const override;
    void StartNewProject() override;
    void ReadSavedInput() override;
    void ShowWindow() override;
    void HideWindow() override;
    void UnloadWindow() override;
    bool Validate() override;
    RunOutcome Run() override;
    KindUiState UiState() const override;
    int ProgressMaximum() const override;
    void ShowRunEnd() override;
    QStringList PreviewSheets() const override;

    // True when the earth pressures are the whole project: the run saves the
    // workbook after them and the reader closes it after their block. A kind
    // whose design follows answers false.
    virtual bool EndsWithEarthPressures() const { return true; }
    // The sample input (earth_pressure::SampleInputTexts) a new project of
    // the kind starts from in the earth-pressure window; nothing for a kind
    // that starts it empty.
    virtual std::optional<int> SampleSet() const { return 0; }
};

// Registers the earth-pressure kind unless a kind of its number is registered.
void RegisterEarthPressureKind();
