#pragma once
// The anchored sheet-pile wall project kind (number 1): the earth-pressure
// window and run of an earth-pressure project, then the anchored-wall
// window's input and the design run in the workbook the earth-pressure run
// left open, ending with the result list window.
//
// The anchored-wall input window plugs in by deriving from this kind and
// overriding the window's part (ShowWindow, HideWindow, UnloadWindow,
// ReadSavedInput, ReadWindowTexts, SavedInput, TieRodLevel, and Validate
// with its tie-rod level through CheckTieRodLevel), then registering it with RegisterProjectKind:
//
//   class AnchoredWallWindowKind final : public sheet_pile_design::AnchoredWallKind { ... };
//   RegisterProjectKind(std::make_unique<AnchoredWallWindowKind>());

#include "earth_pressure/EarthPressureKind.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SavedInput.h"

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
    KindUiState UiState() const override;
    // The result list window instead of a closing message.
    void ShowRunEnd() override;
    void CloseRunEnd() override;
    // The earth-pressure report, then the design's sheets.
    QStringList PreviewSheets() const override;
    // The design follows the earth pressures, in the same workbook.
    bool EndsWithEarthPressures() const override { return false; }
    // One sand layer.
    int SampleSet() const override { return 1; }

    // The tie-rod level of the project, where the run cuts the sub-layers;
    // CalcError while there is no window to read it from.
    virtual double TieRodLevel();

    // Copies the texts of the anchored-wall window into `texts`, loading the
    // window first if needed; false while there is no window to read.
    virtual bool ReadWindowTexts(AnchoredWallFormTexts& texts);
    // The window's block of "Condition" for the run's snapshot (its field
    // table knows the cells); nothing while there is no window.
    virtual std::vector<ConditionCell> SavedInput(const AnchoredWallInputs& inputs,
                                                  const AnchoredWallFormTexts& window);
};

// Registers the anchored-wall kind unless a kind of its number is registered.
void RegisterAnchoredWallKind();

}  // namespace sheet_pile_design
