#pragma once
// The last view of an anchored-wall run: the judgement of each computed value
// against its allowable one, and the summary sheet "総括" that lists them.
// The result list window shows the same judgements.
//
// No Qt, no workbook.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SheetEdits.h"

#include <array>
#include <string>

namespace sheet_pile_design {

// One computed value judged against its allowable value.
struct CheckVerdict {
    bool ok = true;
    std::string sign;     // "≦" / "<" when it passes, ">" when it fails
    std::string verdict;  // "O.K" / "N.G"
};

// A value passes when it does not exceed the allowable one ("≦", equality
// passes). A strict check passes only below it ("<") and fails at equality.
CheckVerdict JudgeCheck(double computed, double allowable, bool strict = false);

// The ten checks of a run, in this order: front wall, tie rod, wale and
// anchorage stress (ordinary, seismic each), anchorage head displacement
// (ordinary, seismic). Displacements are compared by the numeric values of
// their texts (a text without a number counts as 0). The ordinary tie-rod
// check is the strict one, as the tie-rod design judges it.
struct SummaryCheck {
    double computed = 0;
    double allowable = 0;
    bool strict = false;
};
std::array<SummaryCheck, 10> SummaryChecks(const ResultSummary& summary);
std::array<CheckVerdict, 10> JudgeSummary(const ResultSummary& summary);

// The cells of the sheet "総括" for the run's summary block: member texts,
// computed and allowable values, and sign and verdict of every check;
// A1 selected last.
SheetEdits WriteAnchoredWallSummarySheet(const ResultSummary& summary);

}  // namespace sheet_pile_design
