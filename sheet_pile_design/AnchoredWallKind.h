#pragma once
// The anchored sheet-pile wall project kind (number 1): the earth-pressure
// window and run of an earth-pressure project, then the anchored-wall
// window's input and the design run in the workbook the earth-pressure run
// left open, ending with the result list window.
//
// The anchored-wall input window plugs in by deriving from this kind and
// overriding the window's part (ShowWindow, HideWindow, UnloadWindow,
// ReadSavedInput, ReadWindowTexts, and Validate with its tie-rod level
// through CheckTieRodLevel), then registering it with RegisterProjectKind:
//
//   class AnchoredWallWindowKind final : public sheet_pile_design::AnchoredWallKind { ... };
//   RegisterProjectKind(std::make_unique<AnchoredWallWindowKind>());

#include "earth_pressure/EarthPressureKind.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"

namespace sheet_pile_design {

class AnchoredWallKind : public EarthPressureKind {
public:
    int Number() const override { return 1; }
    QString Caption() const override;
    QString WindowKey() const override;
    // Until the anchored-wall window is built in, such a project starts in
    // the earth-pressure window, cannot be opened, and its run stops after
    // the earth pressures with the run's failure.
    void ReadSavedInput() override;
    void ShowWindow() override {}
    void HideWindow() override {}
    void UnloadWindow() override {}
    bool Validate() override;
    void Run() override;
    UiEvent OpenedEvent() const override;
    UiEvent CalculatedEvent() const override;
    // The result list window instead of a closing message.
    void ShowRunEnd() override;
    void CloseRunEnd() override;
    QStringList PreviewSheets() const override;

    // Copies the texts of the anchored-wall window into `texts`, loading the
    // window first if needed; false while there is no window to read.
    virtual bool ReadWindowTexts(AnchoredWallFormTexts& texts);
};

// Registers the anchored-wall kind unless a kind 1 is registered.
void RegisterAnchoredWallKind();

}  // namespace sheet_pile_design
