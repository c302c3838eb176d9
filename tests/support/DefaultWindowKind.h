#pragma once
// The anchored-wall project kind with the texts its window holds as a new
// project fills it, standing in for the window until the window is part of
// the program. Shared by the anchored-wall run tests and the benchmark.

#include "../sheet_pile_design_core/AnchoredSample.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/AnchoredWallKind.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

namespace anchored_sample {

class DefaultWindowKind : public sheet_pile_design::AnchoredWallKind {
public:
    bool ReadWindowTexts(sheet_pile_design::AnchoredWallFormTexts& texts) override
    {
        texts = DefaultWindowTexts();
        return true;
    }
    std::vector<sheet_pile_design::ConditionCell> SavedInput(
        const sheet_pile_design::AnchoredWallInputs& inputs,
        const sheet_pile_design::AnchoredWallFormTexts& window) override
    {
        return anchored_wall_fields::AnchoredWallConditionCells(inputs, window);
    }
    double TieRodLevel() override { return ValueOfText(DefaultWindowTexts().TxtTRL); }
};

}  // namespace anchored_sample
