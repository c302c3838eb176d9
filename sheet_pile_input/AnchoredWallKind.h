#pragma once
// The anchored sheet-pile wall project kind (number 1): the earth-pressure
// steps of an earth-pressure project, then the anchored-wall window's input
// and the design run in the workbook the earth-pressure run left open,
// ending with the result list window.

#include "earth_pressure/EarthPressureSteps.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_input/core/AnchoredWallProjectInput.h"
#include "shell/KindWindow.h"
#include "shell/ProjectKind.h"

// The toolbar key of the anchored-wall window.
namespace toolbar_key {
inline const QString SheetPile = QStringLiteral("矢板");
}

class Frm控え矢板;

class AnchoredWallKind : public ProjectKind, public KindOnEarthPressures {
public:
    int Number() const override { return 1; }
    QString Caption() const override;
    QPixmap NewProjectPicture() const override;
    // The earth-pressure window, where a new project starts, then the
    // anchored-wall window.
    std::vector<InputWindow> Windows() const override;
    // One sand layer in the earth-pressure window, and the sample of the
    // anchored-wall window.
    void StartNewProject(Project& project) override;
    // The earth-pressure block into the project's input, shown in the
    // earth-pressure window, then the anchored-wall block (its window left
    // hidden).
    void ReadSavedInput(Project& project, WorkbookSession& session, const ReadProgress& progress) override;
    // The earth-pressure checks, the tie-rod level of the window, then the
    // window's boxes as if each were left, the tie-rod level against the ground.
    bool Validate(Project& project) override;
    // The earth pressures of the project's AnchoredWallProjectInput cut at
    // its tie-rod level, then the design in the same workbook.
    RunOutcome Run(Project& project, WorkbookSession& session, RunDisplay& display) override;
    KindUiState UiState() const override;
    // The earth pressures, then the anchored wall, on one bar.
    run_progress::Stages ProgressStages() const override;
    // The result list window instead of a closing message.
    void ShowRunEnd() override;
    void CloseRunEnd() override;
    // The earth-pressure report, then the design's sheets.
    std::vector<ReportSheet> ReportSheets() const override;
    // Both windows are shown in the main window handed over.
    void AttachMainWindow(MainWindowPort& main) override;
    const EarthPressureSteps& EarthPressures() const override { return earthPressure_; }

    // The anchored-wall window of the kind's open project, the one the main
    // window holds: made for that project and loaded on first use.
    Frm控え矢板& ProjectWindow() const;
    // That window while it is loaded; nullptr otherwise.
    Frm控え矢板* LoadedWindow() const;

    // The anchored-wall window: shown maximised (created first if needed),
    // hidden if loaded, unloaded if loaded and not already closing.
    // They change no state of the kind itself.
    virtual void ShowWindow() const;
    virtual void HideWindow() const;
    virtual void UnloadWindow() const;

    // The records of the kind's last run; the summary sheet and the result
    // list window read them.
    const sheet_pile_design::AnchoredWallRecords& Records() const { return records_; }

protected:
    // The checks of the project's anchored-wall input, after the
    // earth-pressure checks.
    virtual bool ValidateWindow(const Project& project);
    // The earth-pressure block of a saved project, read first into a new
    // input of the project and shown.
    void ReadEarthPressureBlock(Project& project, WorkbookSession& session, const ReadProgress& progress);

private:
    // The design follows the earth pressures, in the same workbook.
    EarthPressureSteps earthPressure_{false};
    sheet_pile_design::AnchoredWallRecords records_;
    KindWindow<Frm控え矢板> window_;
};

// The anchored-wall window of the project's kind (made for its open project
// and loaded on first use). Throws std::logic_error when the project's kind
// is no anchored-wall kind.
Frm控え矢板& AnchoredWallWindowOf(const Project& project);
// That window while it is loaded; nullptr otherwise.
Frm控え矢板* LoadedAnchoredWallWindowOf(const Project& project);

// Registers the anchored-wall kind under its number.
void RegisterAnchoredWallKind();
