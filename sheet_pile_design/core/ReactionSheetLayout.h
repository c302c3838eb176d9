#pragma once
// Layout of the sheet "支点反力及び曲げモーメント": the load table of the
// wall above the seabed per case, the reactions, the point of zero shear and
// the maximum moment, the port-standard factors and the stress check.
// Shared by the tie-reaction step and the template generator. No Qt.
//
// Pages are 38 rows long and every row has the same height: the trimming
// inserts and deletes whole rows and moves cells up by parts of rows, so the
// page breaks must follow the rows, not sit at fixed places.
//   page 1 (1-38)    ordinary table, entries on 12-37
//   page 2 (39-76)   its continuation 43-46, sums 47, reactions 48-55
//   page 3 (77-114)  seismic table, entries on 82-113
//   page 4 (115-152) its continuation 119-130, sums 131, reactions 132-140
//   page 5, 6        zero shear and maximum moment, ordinary 158-186, seismic 191-219
//   page 7 (229-266) port-standard factors
//   page 8           stress check 268-296

#include "shell/core/ReportPages.h"

namespace sheet_pile_design::reaction_sheet {

inline constexpr const char* kSheet = "支点反力及び曲げモーメント";

inline constexpr const char* kSpan = "F7";  // ℓ = T − seabed
// What the loads are: the hydrodynamic pressure only where the standard
// computes it (the port standard); the run writes the fishing-port wording.
inline constexpr const char* kLoadWording = "A4";
inline constexpr const char* kLoadWordingPort =
    "土圧（残留水圧・動水圧を含む）を荷重として，支点反力と最大曲げモーメントを求める。";
inline constexpr const char* kLoadWordingFishingPort =
    "土圧（残留水圧を含む）を荷重として，支点反力と最大曲げモーメントを求める。";

// Columns of a table entry.
inline constexpr const char* kPressure = "F";
inline constexpr const char* kThickness = "L";
inline constexpr const char* kForce = "R";
inline constexpr const char* kDistance = "W";
inline constexpr const char* kFactor = "AB";
inline constexpr const char* kArmThickness = "AG";
inline constexpr const char* kArm = "AL";
inline constexpr const char* kMoment = "AP";     // a single column: the table's right edge
inline constexpr const char* kClearTo = "AP";    // tidy ranges of the tables end here
inline constexpr const char* kBorderTo = "AV";   // the closing lines run to here

inline constexpr int kRowsPerPage = 38;

inline constexpr int kFirstRow[2] = {12, 82};
// Entries a case may have (rows above the seabed).
inline constexpr int kRoom[2] = {15, 21};
// The tables go on below a page break.
inline constexpr int kJumpFrom[2] = {38, 114};
inline constexpr int kJumpTo[2] = {43, 119};

// Sums and reactions of each case.
struct ReactionCells {
    const char* sumForce[3];   // ΣP
    const char* sumMoment[3];  // ΣM
    const char* span;          // ℓ
    const char* seabedReaction[2];  // RB
    const char* tieReaction;   // Ap
};
inline constexpr ReactionCells kReaction[2] = {
    {{"R47", "H50", "H55"}, {"AP47", "V50", "H52"}, "H53", {"P52", "N55"}, "T55"},
    {{"R131", "H135", "H140"}, {"AP131", "V135", "H137"}, "H138", {"P137", "N140"}, "T140"},
};

using report_pages::RowOfCell;

// The continuation's heading, at the top of the page the table goes on to.
inline constexpr int kContinuationHeading[2] = {kJumpTo[0] - 4, kJumpTo[1] - 4};
// The row of sums ("合計") that closes each table, below the continuation's
// last entry.
inline constexpr int kSumRow[2] = {RowOfCell(kReaction[0].sumForce[0]), RowOfCell(kReaction[1].sumForce[0])};
inline constexpr int kLastEntryRow[2] = {kSumRow[0] - 1, kSumRow[1] - 1};
// Rows of the continuation's entries.
inline constexpr int kContinuationRows[2] = {kSumRow[0] - kJumpTo[0], kSumRow[1] - kJumpTo[1]};

// Closing the tables up. A table whose first unused row is at most
// kClosesOnFirstPage keeps its sums and reactions on the page it begins on;
// one that ends lower on that page is cleared from there to the page's end
// and goes on with the sums on the next page. A table that went on to its
// continuation is closed by a line on kContinuedClosingLine: the ordinary
// one at its continuation's heading, the seismic one on the last row of its
// first page. The tables move their own columns only: whole rows inserted or
// deleted at kPageKeepingRow, below the reactions, keep the later blocks on
// their pages, as many as the first unused row lies above or below
// kPageKeepingEnd. A seismic table that ends at most on kShortSeismicEnd
// takes its rows at the end of its page (kShortSeismicPageKeepingRow)
// instead.
inline constexpr int kClosesOnFirstPage[2] = {28, 104};
inline constexpr int kContinuedClosingLine[2] = {kContinuationHeading[0], kJumpFrom[1]};
inline constexpr int kPageKeepingRow[2] = {57, 142};
inline constexpr int kPageKeepingEnd[2] = {9, 93};
inline constexpr int kShortSeismicEnd = 90;
inline constexpr int kShortSeismicPageKeepingRow = 152;

// Zero shear and maximum moment of the ordinary case; the seismic case
// writes the same columns kZeroShearSeismicOffset rows lower.
inline constexpr int kZeroShearSeismicOffset = 33;
struct ZeroShearCells {
    const char* column;
    int row;
};
inline constexpr ZeroShearCells kZsRowNo[] = {{"E", 160}, {"L", 163}, {"G", 175}};
inline constexpr ZeroShearCells kZsRB[] = {{"L", 161}, {"L", 162}, {"L", 173}, {"H", 182}};
inline constexpr ZeroShearCells kZsSumWithRow[] = {{"R", 161}};
inline constexpr ZeroShearCells kZsSumBelow[] = {{"R", 162}, {"H", 165}, {"R", 173}, {"Z", 182}};
inline constexpr ZeroShearCells kZsShearWithRow[] = {{"X", 161}};
inline constexpr ZeroShearCells kZsShearBelow[] = {{"X", 162}};
inline constexpr ZeroShearCells kZsMomentBelow[] = {{"V", 165}, {"T", 182}};
inline constexpr ZeroShearCells kZsHeightBelow[] = {{"AJ", 165}, {"N", 180}};
inline constexpr ZeroShearCells kZsPressureTop[] = {{"H", 168}, {"S", 170}};
inline constexpr ZeroShearCells kZsPressureBottom[] = {{"W", 168}, {"M", 170}, {"N", 176}, {"K", 184}};
inline constexpr ZeroShearCells kZsThickness[] = {{"AK", 168}, {"Q", 171}};
inline constexpr ZeroShearCells kZsA[] = {{"Y", 170}, {"U", 176}, {"Z", 184}};
inline constexpr ZeroShearCells kZsC[] = {{"X", 173}, {"H", 176}};
inline constexpr ZeroShearCells kZsX[] = {{"N", 177}, {"H", 180}, {"Q", 184}, {"AF", 184}};
inline constexpr ZeroShearCells kZsY0[] = {{"T", 180}, {"N", 182}, {"AM", 182}};
inline constexpr ZeroShearCells kZsSpan[] = {{"AG", 182}};
inline constexpr ZeroShearCells kZsMmax[] = {{"H", 186}};

// Port-standard factors: per quantity the cells of ω·lh, f (twice), the
// value before and after. Order: moment ordinary, moment seismic, tie
// reaction ordinary, tie reaction seismic.
struct FactorCells {
    const char* omegaKh;
    const char* factor[2];
    const char* before;
    const char* after;
};
inline constexpr FactorCells kFactorCells[4] = {
    {"M242", {"Z242", "H243"}, "M243", "S243"},
    {"M246", {"Z246", "H247"}, "M247", "S247"},
    {"M261", {"Z261", "H262"}, "M262", "S262"},
    {"M265", {"Z265", "H266"}, "M266", "S266"},
};
inline constexpr const char* kFactorBlock = "A229:AV266";

// Stress check of the front wall.
inline constexpr const char* kPileText = "P272";
inline constexpr const char* kPileGrade = "P274";
inline constexpr const char* kAllowNormal = "P276";
inline constexpr const char* kAllowSeismic = "P278";
inline constexpr const char* kCorrosion = "P280";
inline constexpr const char* kModulus = "P282";
inline constexpr const char* kJoint = "P284";
struct StressCells {
    const char* moment, *modulus, *stress, *allow, *sign, *verdict;
};
inline constexpr StressCells kStress[2] = {
    {"H290", "R290", "H291", "V291", "Q291", "AF291"},
    {"H295", "R295", "H296", "V296", "Q296", "AF296"},
};

// What the rows are to the printed pages: the sections, the heads of the
// tables and their repetition over a page, the entries of two lines, the
// sums, the sub-headings of the factors and the stress check.
inline report_pages::RowMarks RowMarks()
{
    using report_pages::RowRole;
    report_pages::RowMarks m;
    m.push_back({"A8", RowRole::Heading});  // right under the span, no spacing row above
    for (int row : {49, 78, 133, 158, 191, 230, 270})
        report_pages::AddHeading(m, "A", row);
    report_pages::AddRows(m, "A", {kContinuationHeading[0], kContinuationHeading[1]}, RowRole::Continuation);
    for (int c = 0; c < 2; ++c) {
        const int heads[] = {kFirstRow[c] - 3, kFirstRow[c] - 1, kJumpTo[c] - 3, kJumpTo[c] - 1};
        for (int row : heads)
            m.push_back({report_pages::MarkCell("A", row), RowRole::Head});
        report_pages::AddTwoLineEntries(m, "A", kFirstRow[c], (kJumpFrom[c] - kFirstRow[c]) / 2);
        report_pages::AddTwoLineEntries(m, "A", kJumpTo[c], kContinuationRows[c] / 2);
        m.push_back({report_pages::MarkCell("A", kSumRow[c]), RowRole::Sum});
    }
    report_pages::AddRows(m, "A", {241, 245, 260, 264, 289, 294}, RowRole::Entry);
    return m;
}

}  // namespace sheet_pile_design::reaction_sheet
