#include "sheet_pile_design/AnchoredWallConditions.h"

#include "shell/ProjectWorkbook.h"
#include "shell/core/ProjectFile.h"
#include "shell/core/ProjectState.h"

namespace sheet_pile_design {

void SaveAnchoredWallConditions(const std::vector<ConditionCell>& cells)
{
    CurrentSheetName = project_file::kConditionSheet;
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
