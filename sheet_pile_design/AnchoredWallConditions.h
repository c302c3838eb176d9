#pragma once
// The anchored-wall block of the sheet "Condition": the saved input of an
// anchored-wall project, from which File > Open refills the anchored-wall
// window. Its cells, and the order they are written in, come from the
// window's field table (SavedInputCells).

#include "sheet_pile_design/core/SavedInput.h"

#include <vector>

class WorkbookSession;

namespace sheet_pile_design {

// Writes `cells` (B44 to B82, C45, C64 and D64) into "Condition" of the
// active workbook of the session. The sheet is left protected and hidden; B2
// and the earth-pressure block are not touched. Errors go to the caller.
void SaveAnchoredWallConditions(WorkbookSession& session, const std::vector<ConditionCell>& cells);

}  // namespace sheet_pile_design
