#include "sheet_pile_design/AnchoredWallConditions.h"

#include "shell/ProjectWorkbook.h"
#include "earth_pressure/core/ReportSheets.h"
#include "shell/core/ProjectState.h"

namespace sheet_pile_design {

void SaveAnchoredWallConditions(const std::vector<ConditionCell>& cells)
{
    CurrentSheetName = earth_pressure::kConditionSheet;
    ShowAndActivateSheet(CurrentSheetName);
    // The one sheet a user may look at as a table of raw values.
    SetActiveSheetGridLines(true);
    UnprotectSheet(CurrentSheetName);
    for (const ConditionCell& cell : cells)
        SetSavedValue(cell.address, cell.value);
    SelectRange(CurrentSheetName, "A1");
    ProtectSheet(CurrentSheetName);
    HideSheet(CurrentSheetName);
}

}  // namespace sheet_pile_design
