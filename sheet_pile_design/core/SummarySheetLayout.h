#pragma once
// Where the summary sheet "総括" keeps each value of an anchored-wall run.
// The template generator lays the sheet out around these cells and the
// summary writer fills them; both read this one table.
//
// No Qt, no workbook.

#include <array>
#include <string>

namespace sheet_pile_design::summary_layout {

inline constexpr const char* kSheet = "総括";

// Columns of the member texts, the computed values, the signs, the
// allowable values and the verdicts.
inline constexpr const char* kTextColumn = "K";
inline constexpr const char* kComputedColumn = "AA";
inline constexpr const char* kSignColumn = "AI";
inline constexpr const char* kAllowColumn = "AJ";
inline constexpr const char* kVerdictColumn = "AR";

// Rows of the four member groups: front wall, tie rod, wale, anchorage.
inline constexpr int kFirstRow = 4;
inline constexpr int kFrontRows[] = {4, 7};
inline constexpr int kTieRows[] = {8, 10};
inline constexpr int kWaleRows[] = {11, 12};
inline constexpr int kAnchorRows[] = {13, 17};
inline constexpr int kLastRow = 17;
// The lines of each group, top to bottom (the tie rod's third line holds
// only its spacing).
inline constexpr int kFrontLine[] = {4, 5, 6, 7};
inline constexpr int kTieLine[] = {8, 9};
inline constexpr int kWaleLine[] = {11, 12};
inline constexpr int kAnchorLine[] = {13, 14, 15, 16, 17};

// The ten judged rows, in the order of the result list window's judgements:
// front wall, tie rod, wale and anchorage stress (ordinary, seismic), then
// the anchorage head displacement (ordinary, seismic).
inline constexpr std::array<int, 10> kCheckRows = {4, 5, 8, 9, 11, 12, 13, 14, 15, 16};

// Cells off the columns above.
inline constexpr const char* kPileLengthCell = "AK6";      // total pile length, beside the embedment
inline constexpr const char* kTieSpacingCell = "M10";      // tie-rod spacing
inline constexpr const char* kAnchorPositionCell = "N17";  // distance from the wall to the anchorage

inline std::string Cell(const char* column, int row) { return column + std::to_string(row); }

}  // namespace sheet_pile_design::summary_layout
