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

class AnchoredWallKind : public CalculatingKind, public KindOnEarthPressures {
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
    // The earth-pressure block, then the anchored-wall block.
    std::shared_ptr<ProjectInput> ReadSavedInput(WorkbookSession& session, const ReadProgress& progress) const override;
    // The earth-pressure window shows its texts; the anchored-wall window
    // (left hidden) its own.
    void ShowInput(const Project& project) const override;
    // The earth-pressure checks (the rows left to the design), then the
    // anchored-wall input (CheckAnchoredWall).
    InputVerdict Check(const Project& project) const override;
    // Design, ending with the result list window.
    RunResult Run(Project& project, WorkbookSession& session, RunDisplay& display) override;
    // The earth pressures of the project's AnchoredWallProjectInput cut at
    // its tie-rod level, then the design in the same workbook: the design's
    // records.
    sheet_pile_design::AnchoredWallRecords Design(Project& project, WorkbookSession& session,
                                                  RunDisplay& display) const;
    KindUiState UiState() const override;
    // The earth pressures, then the anchored wall, on one bar.
    run_progress::Stages ProgressStages() const override;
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

protected:
    // The check of the project's anchored-wall input once the earth-pressure
    // checks have passed: the tie-rod level, each box in use as if it were
    // left, the tie-rod level against the ground, what the design cannot
    // take.
    virtual InputVerdict CheckAnchoredWall(const Project& project) const;

private:
    // The focus goes to the box of the anchored-wall field whose control the
    // field table names so.
    void FocusField(const std::string& control) const;

    // The design follows the earth pressures, in the same workbook.
    EarthPressureSteps earthPressure_{false};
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
