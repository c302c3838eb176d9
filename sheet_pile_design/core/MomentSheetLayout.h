#pragma once
// Layout of the sheet "モーメント": the moment tables of the embedment step,
// one block per case (ordinary, seismic) and side (active, passive). Shared by
// the design step that fills and trims the sheet and by the template
// generator that draws it. No Qt.
//
// A table entry takes two sheet rows: the top-pressure triangle on the first,
// the bottom-pressure triangle on the second. Pages are 42 rows long (1-42,
// 43-84, 85-126, 127-168, 169-210); every row below the title has the same
// height, because the trimming moves cells up by parts of rows.

#include "shell/core/ReportPages.h"

namespace sheet_pile_design::moment_sheet {

inline constexpr const char* kSheet = "モーメント";

// Columns of a table entry (the field starts there).
inline constexpr const char* kActiveRowNo = "A";  // passive side: number of the active row at the same depth
inline constexpr const char* kPressure = "F";     // total pressure p, kN/m2
inline constexpr const char* kThickness = "L";    // h, m
inline constexpr const char* kForce = "R";        // P = p·h/2, kN/m
inline constexpr const char* kDistance = "W";     // W: tie level to the row's bottom or top, m
inline constexpr const char* kFactor = "AB";      // the factor text of h ("-2/3", "1/3", ...)
inline constexpr const char* kArmThickness = "AF";// h again, m
inline constexpr const char* kArm = "AK";         // arm y about the tie level, m
inline constexpr const char* kMoment = "AO";      // M = P·y, kN·m/m
inline constexpr const char* kSumMoment = "AW";   // ΣM, second row only
inline constexpr const char* kLastValue = "BE";   // Fs·ΣM (active) or the balance (passive), second row only
inline constexpr const char* kRightEdge = "BK";   // last column of the tables
inline constexpr const char* kClearTo = "BR";     // tidy ranges end here (nothing lies in BL:BR)
inline constexpr const char* kCloseUpTo = "BL";

inline constexpr int kRowsPerPage = 42;
constexpr int PageFirstRow(int page) { return (page - 1) * kRowsPerPage + 1; }
constexpr int PageLastRow(int page) { return page * kRowsPerPage; }

// The page each block begins on; the seismic active block goes on to the
// next page, the seismic passive block has a page of its own.
inline constexpr int kBlockPage[2][2] = {{1, 2}, {3, 5}};
inline constexpr int kSeismicActiveContinuationPage = 4;

// First sheet row of the block of (case, side); GetMomentSheetBlockRow gives the same.
inline constexpr int kFirstRow[2][2] = {{7, 49}, {90, 175}};
// Rows a block may hold (entries), and the last sheet row of its room.
inline constexpr int kRoom[2][2] = {{18, 18}, {36, 18}};
inline constexpr int kBlockEnd[2][2] = {{42, 84}, {167, 210}};
// The seismic active block goes on from row 130 after the pair on 122-123.
inline constexpr int kSeismicJumpFrom = 124;
inline constexpr int kSeismicJumpTo = 130;

// What the rows are to the printed pages: each block's heading over its
// head of two rows, the seismic active block's continuation, and the
// entries of two lines.
inline report_pages::RowMarks RowMarks()
{
    using report_pages::RowRole;
    report_pages::RowMarks m;
    auto block = [&](int heading, RowRole role) {
        m.push_back({report_pages::MarkCell(kActiveRowNo, heading), role});
        m.push_back({report_pages::MarkCell(kActiveRowNo, heading + 1), RowRole::Head});
        m.push_back({report_pages::MarkCell(kActiveRowNo, heading + 2), RowRole::Head});
    };
    for (int c = 0; c < 2; ++c)
        for (int side = 0; side < 2; ++side) {
            block(kFirstRow[c][side] - 3, RowRole::Heading);
            const bool jumps = c == 1 && side == 0;
            const int first = kFirstRow[c][side];
            const int entries = jumps ? (kSeismicJumpFrom - first) / 2 : kRoom[c][side];
            report_pages::AddTwoLineEntries(m, kActiveRowNo, first, entries);
            if (jumps) {
                block(kSeismicJumpTo - 3, RowRole::Continuation);
                report_pages::AddTwoLineEntries(m, kActiveRowNo, kSeismicJumpTo, kRoom[c][side] - entries);
            }
        }
    return m;
}

}  // namespace sheet_pile_design::moment_sheet
