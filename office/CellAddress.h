#pragma once
// A1 references as the program passes them around: "B3", "A319:AY374",
// whole rows "136:136", whole columns "C:D". Blanks around a reference are
// ignored (" AR68" is AR68) and a reversed range ("A47:AP46") is normalised
// to its top-left and bottom-right corners, as a spreadsheet program does.

#include <algorithm>
#include "numeric/ProgramError.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace office {

// Any failure of the workbook engine: a bad address, a missing sheet or
// shape, a write into a protected sheet, a damaged file, a failed save.
// It travels to the command that started the work.
class WorkbookError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

inline constexpr int kMaxRows = 1048576;
inline constexpr int kMaxColumns = 16384;

// One cell, 1-based.
struct CellRef {
    int row = 1;
    int col = 1;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};

// A rectangle of cells, 1-based and inclusive, always normalised
// (top <= bottom, left <= right).
struct CellRange {
    int top = 1;
    int left = 1;
    int bottom = 1;
    int right = 1;

    CellRange() = default;
    CellRange(int top_, int left_, int bottom_, int right_);
    explicit CellRange(CellRef single) : CellRange(single.row, single.col, single.row, single.col) {}

    int rowCount() const { return bottom - top + 1; }
    int columnCount() const { return right - left + 1; }
    bool wholeRows() const { return left == 1 && right == kMaxColumns; }
    bool wholeColumns() const { return top == 1 && bottom == kMaxRows; }
    bool contains(int row, int col) const { return row >= top && row <= bottom && col >= left && col <= right; }
    bool contains(const CellRange& o) const
    {
        return o.top >= top && o.bottom <= bottom && o.left >= left && o.right <= right;
    }
    bool intersects(const CellRange& o) const
    {
        return o.top <= bottom && o.bottom >= top && o.left <= right && o.right >= left;
    }
    CellRef topLeft() const { return {top, left}; }
    friend bool operator==(const CellRange&, const CellRange&) = default;
};

// "A" -> 1, "AY" -> 51, "XFD" -> 16384. Throws WorkbookError.
int ColumnNumber(std::string_view letters);
// 1 -> "A", 51 -> "AY".
std::string ColumnName(int col);

// "B3" (also "$B$3"). Throws WorkbookError on anything else.
CellRef ParseCellRef(std::string_view text);
// "B3", "A1:C4", "A47:AP46", "136:136", "C:D", with blanks trimmed.
// Throws WorkbookError on anything else.
CellRange ParseRange(std::string_view text);

// "B3"
std::string ToA1(CellRef ref);
// "B3" for one cell, "A1:C4" otherwise, "5:7" for whole rows, "C:D" for
// whole columns.
std::string ToA1(const CellRange& range);

}  // namespace office
