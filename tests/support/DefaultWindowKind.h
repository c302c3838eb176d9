#pragma once
// The anchored-wall project kind with the texts its window holds as a new
// project fills it in the window's place, so that a run needs no window.
// Shared by the anchored-wall run tests and the benchmark.

#include "../sheet_pile_design_core/AnchoredSample.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_input/AnchoredWallKind.h"

namespace anchored_sample {

class DefaultWindowKind : public AnchoredWallKind {
protected:
    // The texts stand in for the window: there is no window to check.
    bool ValidateWindow(const Project&) override { return true; }
    sheet_pile_design::AnchoredWallFormTexts WindowTexts() override { return DefaultWindowTexts(); }
    double TieRodLevel() override { return RunValueOfText(DefaultWindowTexts().TxtTRL); }
};

}  // namespace anchored_sample
