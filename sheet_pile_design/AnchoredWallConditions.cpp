#include "sheet_pile_design/AnchoredWallConditions.h"

#include "shell/ProjectWorkbook.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/core/ProjectState.h"

#include <variant>

namespace sheet_pile_design {

void SaveAnchoredWallConditions(const AnchoredWallInputs& inputs, const AnchoredWallFormTexts& window)
{
    CurrentSheetName = "Condition";
    ShowAndActivateSheet(CurrentSheetName);
    // The one sheet a user may look at as a table of raw values.
    SetActiveSheetGridLines(true);
    UnprotectSheet(CurrentSheetName);
    for (const anchored_wall_fields::ConditionCell& cell :
         anchored_wall_fields::AnchoredWallConditionCells(inputs, window)) {
        if (const double* number = std::get_if<double>(&cell.value))
            SetCellValue(cell.address, *number);
        else
            SetCellValue(cell.address, std::get<std::string>(cell.value));
    }
    SelectRange(CurrentSheetName, "A1");
    ProtectSheet(CurrentSheetName);
    HideSheet(CurrentSheetName);
}

}  // namespace sheet_pile_design
