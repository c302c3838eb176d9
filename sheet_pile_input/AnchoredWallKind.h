#pragma once
// The anchored-wall project kind with its input window: the design's kind
// (sheet_pile_design/AnchoredWallKind.h) given the window to show, hide and
// close, the saved input to read back into it, the texts its run copies, and
// the tie-rod level that the checks and the sub-layer table read from it.

#include "sheet_pile_design/AnchoredWallKind.h"

class AnchoredWallWindowKind final : public sheet_pile_design::AnchoredWallKind {
public:
    // The earth-pressure block into the earth-pressure window, then the
    // anchored-wall block into the anchored-wall window (left hidden).
    void ReadSavedInput() override;
    // Shown maximised (created first if needed), the earth-pressure window hidden.
    void ShowWindow() override;
    void HideWindow() override;
    void UnloadWindow() override;
    // The earth-pressure checks, the tie-rod level of the window, then the
    // window's boxes as if each were left, the tie-rod level against the ground.
    bool Validate() override;
    // The numeric value of the window's tie-rod level box.
    double TieRodLevel() override;
    bool ReadWindowTexts(sheet_pile_design::AnchoredWallFormTexts& texts) override;
    // The cells of the window's field table.
    std::vector<sheet_pile_design::ConditionCell> SavedInput(
        const sheet_pile_design::AnchoredWallInputs& inputs,
        const sheet_pile_design::AnchoredWallFormTexts& window) override;
};

// Registers the kind under number 1, in place of the design's kind without window.
void RegisterAnchoredWallWindowKind();
