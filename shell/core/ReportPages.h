#pragma once
// What the report sheets of every kind declare of their rows for the pages
// they print on: each layout names its headings, heads, sums and the rows
// that go together as marks on cells of those rows, and its writer hands
// them to the engine before it writes the sheet, so the marks move with the
// cells the writer moves. Nothing is recognised by its text. No Qt: the
// template generator and the layouts use it too.

#include <initializer_list>
#include <string>
#include <vector>

namespace report_pages {

enum class RowRole {
    Heading,       // a section begins here
    Continuation,  // a section that goes on with the table above, its head repeated below
    Head,          // a row of a table's head, kept with the row below
    Entry,         // the first line of a numbered entry or a sub-heading, kept with the row below
    EntryLine,     // a further line of an entry, kept with the row above
    Sum,           // a table's row of sums, kept with the table
    Conclusion,    // what the rows above conclude, kept with them
    Spacer,        // a spacing row that stays shown though it holds nothing
};

struct RowMark {
    std::string cell;  // a cell of the row that moves as the row's content does
    RowRole role;
};

using RowMarks = std::vector<RowMark>;

// The row of a cell address ("BR118" -> 118).
constexpr int RowOfCell(const char* cell)
{
    int row = 0;
    for (; *cell; ++cell)
        if (*cell >= '0' && *cell <= '9')
            row = row * 10 + (*cell - '0');
    return row;
}

// "C" + 12 -> "C12".
inline std::string MarkCell(const char* column, int row) { return column + std::to_string(row); }

// A section's heading on `row`, set off by the spacing row above it.
inline void AddHeading(RowMarks& marks, const char* column, int row)
{
    marks.push_back({MarkCell(column, row - 1), RowRole::Spacer});
    marks.push_back({MarkCell(column, row), RowRole::Heading});
}

// Rows of one role in `column`.
inline void AddRows(RowMarks& marks, const char* column, std::initializer_list<int> rows, RowRole role)
{
    for (int r : rows)
        marks.push_back({MarkCell(column, r), role});
}

// Entries of two lines each from `firstRow`, `entries` of them, numbered in
// `column`.
inline void AddTwoLineEntries(RowMarks& marks, const char* column, int firstRow, int entries)
{
    for (int k = 0; k < entries; ++k) {
        marks.push_back({MarkCell(column, firstRow + 2 * k), RowRole::Entry});
        marks.push_back({MarkCell(column, firstRow + 2 * k + 1), RowRole::EntryLine});
    }
}

}  // namespace report_pages
