#pragma once
// The anchored-wall block of the sheet "Condition" as a run stores it: the
// cells and their values, in the order of writing. The input window's field
// table makes them from the run's snapshot; the run
// writes them without knowing the window.
//
// No Qt, no workbook.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "shell/core/FieldTable.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace sheet_pile_design {

// What a cell of "Condition" holds.
using SavedValue = field_table::SavedValue;

struct ConditionCell {
    std::string address;
    SavedValue value;
};

// The block for a snapshot taken by a run that has doubled the tie-rod
// corrosion and the wale modulus, and the window copy it came from.
using SavedInputCells =
    std::function<std::vector<ConditionCell>(const AnchoredWallInputs& inputs, const AnchoredWallFormTexts& window)>;

}  // namespace sheet_pile_design
