#include "sheet_pile_design/AnchoredWallConditions.h"

#include "shell/WorkbookSession.h"
#include "shell/core/ProjectFile.h"
#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

void SaveAnchoredWallConditions(WorkbookSession& session, const std::vector<ConditionCell>& cells)
{
    SheetEdits out{project_file::kConditionSheet, {}};
    out.ShowAndActivate();
    // The one sheet a user may look at as a table of raw values.
    out.GridLines(true);
    out.Unprotect();
    for (const ConditionCell& cell : cells)
        out.Set(cell.address, cell.value);
    out.Select("A1");
    out.Protect();
    out.Hide();
    session.Apply(out);
}

}  // namespace sheet_pile_design
