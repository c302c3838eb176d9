#pragma once
// The earth-pressure project kind (number 0) as the shell's commands see it,
// and the steps of it that an anchored-wall project shares: the
// earth-pressure window, its reading, its checks and its run.

#include "shell/ProjectKind.h"

class EarthPressureKind : public ProjectKind {
public:
    int Number() const override { return 0; }
    QString Caption() const override;
    QString WindowKey() const override;
    void StartNewProject() override;
    void ReadSavedInput() override;
    void ShowWindow() override;
    void HideWindow() override;
    void UnloadWindow() override;
    bool Validate() override;
    void Run() override;
    UiEvent OpenedEvent() const override;
    UiEvent CalculatedEvent() const override;
    void ShowRunEnd() override;
    QStringList PreviewSheets() const override;
};

// Registers the earth-pressure kind (number 0) unless one is registered.
void RegisterEarthPressureKind();
