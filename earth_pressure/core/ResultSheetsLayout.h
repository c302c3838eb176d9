#pragma once
// Where things stand on the two result sheets of the report,
// "土圧計算(常時)" and "土圧計算(地震時)", as the template lays them out: the
// active and passive table of each case (two sheet rows per record, the top
// and the bottom of a sub-layer), the column block of each field, the page
// parts, the figure, and the ranges the run deletes when a block does not
// apply. The template generator builds the sheets on these positions and the
// run writes and lays them out on them.

#include "earth_pressure/core/ColumnSpan.h"

#include "shell/core/ReportPages.h"

#include <iterator>

namespace earth_pressure::result_sheets {

// A field: a block of columns merged per row; an anchor field is one column.
using Span = ColumnSpan;

// A run of records from `firstRow`, under a caption block from `headerFirst`
// to `headerLast` (the unit row).
struct TablePart {
    int headerFirst;
    int headerLast;
    int firstRow;
    int records;
    constexpr int lastRow() const { return firstRow + 2 * records - 1; }
    // The top row of the part's last record.
    constexpr int lastRecordRow() const { return firstRow + 2 * (records - 1); }
};

// What the rows of a table part are to the printed pages: its caption
// (a heading, or the heading of the table going on), its head and its
// records of two lines.
inline void AddTableMarks(report_pages::RowMarks& m, int captionRow, const TablePart& part,
                          report_pages::RowRole caption)
{
    m.push_back({report_pages::MarkCell("A", captionRow), caption});
    for (int r = part.headerFirst; r <= part.headerLast; ++r)
        m.push_back({report_pages::MarkCell("C", r), report_pages::RowRole::Head});
    report_pages::AddTwoLineEntries(m, "A", part.firstRow, part.records);
}

// ---- columns C to AL, the same on both sheets
inline constexpr Span kLevel{"C", "F"};
inline constexpr Span kThickness{"G", "J"};
inline constexpr Span kSoil{"K", "M"};
inline constexpr Span kUnitWeight{"N", "Q"};
inline constexpr Span kFriction{"R", "U"};
inline constexpr Span kWallFriction{"V", "Y"};
inline constexpr Span kCohesion{"Z", "AC"};
inline constexpr Span kGammaH{"AD", "AG"};
inline constexpr Span kStress{"AH", "AL"};

// ---- "土圧計算(常時)"
namespace normal {
inline constexpr Span kCoefficient{"AM", "AQ"};
inline constexpr Span kClayPressure{"AR", "AU"};  // active
inline constexpr Span kClayFloor{"AV", "AY"};     // active
inline constexpr Span kPressure{"AZ", "BD"};      // active
inline constexpr Span kResidualWater{"BE", "BI"}; // active
inline constexpr Span kTotal{"BJ", "BJ"};         // active, anchor
inline constexpr Span kPassivePressure{"AR", "AR"};  // passive, anchor

inline constexpr int kActiveCaptionRow = 3;
inline constexpr TablePart kActive{4, 7, 8, 14};
inline constexpr int kPassiveCaptionRow = 46;
inline constexpr TablePart kPassive{47, 50, 51, 9};
inline constexpr const char* kFigureCell = "C89";
// The sheet prints in page parts of this many rows: the active table, the
// passive table, the figure.
inline constexpr int kPagePartRows = 44;
// The widest layout ends here (the title row marks it).
inline constexpr const char* kLastColumn = "BN";

// Deleted when no row of the case is clay: the clay columns of the active
// table and the cohesion column of both.
inline constexpr const char* kActiveClayColumns = "AR4:AY36";
inline constexpr const char* kActiveCohesionColumn = "Z4:AC36";
inline constexpr const char* kPassiveCohesionColumn = "Z47:AC69";
// The rows the passive table leaves when it moves up under the active one.
inline constexpr const char* kPassivePage = "A45:BN88";
// The block moved: up to the passive table's last column after the clay deletions.
inline constexpr const char* kPassiveBlockLastColumn = "AX";
// Where the medium line under each table ends, with and without the clay
// columns: at the table's last column, the anchor (the total or the passive
// pressure), where it stands after the clay deletions.
inline constexpr const char* kActiveRuleEnd = kTotal.first;                // BJ
inline constexpr const char* kActiveRuleEndWithoutClay = "AX";             // BJ less 12 columns
inline constexpr const char* kPassiveRuleEnd = kPassivePressure.first;     // AR
inline constexpr const char* kPassiveRuleEndWithoutClay = "AN";            // AR less 4 columns

inline report_pages::RowMarks RowMarks()
{
    report_pages::RowMarks m;
    AddTableMarks(m, kActiveCaptionRow, kActive, report_pages::RowRole::Heading);
    AddTableMarks(m, kPassiveCaptionRow, kPassive, report_pages::RowRole::Heading);
    return m;
}
}  // namespace normal

// ---- "土圧計算(地震時)"
namespace seismic {
inline constexpr Span kSeismicCoeff{"AM", "AP"};
inline constexpr Span kCoefficient{"AQ", "AU"};
inline constexpr Span kClayPressure{"AV", "AY"};   // active
inline constexpr Span kClayFloor{"AZ", "BC"};      // active
inline constexpr Span kPressure{"BD", "BH"};       // active
inline constexpr Span kResidualWater{"BI", "BM"};  // active
inline constexpr Span kHydro{"BN", "BQ"};          // active, port standard
inline constexpr Span kTotalWithoutHydro{"BR", "BV"};  // active, fishing-port standard
inline constexpr Span kTotal{"BW", "BW"};          // active, port standard, anchor
inline constexpr Span kPassivePressure{"AV", "AV"};  // passive, anchor

// The active table runs over three page parts, each under its own captions.
inline constexpr int kActiveCaptionRow = 2;
inline constexpr TablePart kActiveParts[] = {{3, 6, 7, 10}, {29, 31, 32, 11}, {56, 58, 59, 11}};
inline constexpr int kPassiveCaptionRow = 83;
inline constexpr TablePart kPassive{84, 87, 88, 9};
inline constexpr const char* kFigureCell = "C110";
inline constexpr int kPagePartRows = 27;
inline constexpr const char* kLastColumn = "CA";
// The right edge of every block the layout deletes or moves.
inline constexpr const char* kEdgeColumn = "CE";
// Where the medium line under each table ends: at the table's last column,
// the anchor. It is drawn before the standard's and the clay deletions, which
// take it along with the table (under the fishing-port standard it then ends
// at the last column of the totals without hydrodynamic pressure).
inline constexpr const char* kActiveRuleEnd = kTotal.first;              // BW
inline constexpr const char* kPassiveRuleEnd = kPassivePressure.first;   // AV

// Deleted by standard: the port standard keeps the hydrodynamic pressure and
// its total, the fishing-port standard the total without it.
inline constexpr const char* kTotalWithoutHydroColumns = "BR3:BV81";
inline constexpr const char* kTotalColumns = "BW3:CA81";
inline constexpr const char* kHydroColumns = "BN3:BQ81";
// Deleted when no row of the case is clay.
inline constexpr const char* kActiveClayColumns = "AV3:BC81";
inline constexpr const char* kCohesionColumn = "Z3:AC106";

inline report_pages::RowMarks RowMarks()
{
    using report_pages::RowRole;
    report_pages::RowMarks m;
    AddTableMarks(m, kActiveCaptionRow, kActiveParts[0], RowRole::Heading);
    for (std::size_t k = 1; k < std::size(kActiveParts); ++k)
        AddTableMarks(m, kActiveParts[k].headerFirst - 1, kActiveParts[k], RowRole::Continuation);
    AddTableMarks(m, kPassiveCaptionRow, kPassive, RowRole::Heading);
    return m;
}
}  // namespace seismic

}  // namespace earth_pressure::result_sheets
