// Page breaks placed at block boundaries: a block that would overflow the
// page starts the next one, a block taller than a page is cut where the
// page is full (after its last empty row), the layout's pages are kept and
// nothing prints empty.

#include "office/Pagination.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

// 100 rows of 100 pt on A4 portrait with no margins to speak of: seven rows
// a page (842 pt * 0.97 of room), columns far narrower than the paper.
office::Sheet& Tall(office::Workbook& book)
{
    office::Sheet& s = book.addSheet("s");
    s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0;
    s.pageSetup.leftMargin = s.pageSetup.rightMargin = 0.5;
    for (int r = 1; r <= 100; ++r) {
        s.setRowHeight(r, 100);
        s.setValue(r, 1, office::CellValue(double(r)));
    }
    return s;
}

TEST(Pagination, BreaksFallBeforeTheBlockThatWouldOverflow)
{
    struct Case {
        const char* what;
        std::vector<int> pages, blocks, breaks;
        std::vector<int> emptyRows = {};
    } cases[] = {
        {"no blocks: full pages", {}, {}, {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96}},
        {"a block of rows 6-10 starts the second page", {}, {6, 11, 16},
         {5, 10, 15, 23, 31, 39, 47, 55, 63, 71, 79, 87, 95}},
        {"a layout page at 3, beyond the end dropped", {4, 200}, {},
         {3, 11, 19, 27, 35, 43, 51, 59, 67, 75, 83, 91, 99}},
        {"a full page ends after its last empty row", {}, {},
         {5, 13, 21, 29, 37, 45, 53, 61, 69, 77, 85, 93}, {5}},
        {"the end of a cut block holds nothing: the layout page at 10 begins at 9", {10}, {},
         {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96}, {8, 9}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        office::Workbook book;
        office::Sheet& s = Tall(book);
        for (int r : c.emptyRows)
            s.setValue(r, 1, office::CellValue());
        office::PaginateSheet(s, c.pages, c.blocks);
        EXPECT_EQ(s.pageSetup.rowBreaks, c.breaks);
        EXPECT_TRUE(s.pageSetup.fitToPage);
        EXPECT_EQ(s.pageSetup.scale, 100);
        // The preview shows the same pages.
        EXPECT_EQ(office::SheetPainter(s).pageCount(), static_cast<int>(c.breaks.size()) + 1);
    }
}

TEST(Pagination, ScaleIsWhatTheColumnsGive)
{
    office::Workbook book;
    office::Sheet& s = book.addSheet("s");
    s.setValue(1, 20, office::CellValue("x"));
    for (int c = 1; c <= 20; ++c)
        s.setColumnWidth(c, 5.0);  // 20 columns of 40 px: 600 pt
    const double printable = office::PrintableSize(s.pageSetup).width();
    EXPECT_EQ(office::FitToWidthScale(s), static_cast<int>(100 * 0.99 * printable / 600.0));
    office::PaginateSheet(s, {});
    EXPECT_TRUE(s.pageSetup.rowBreaks.empty());
    EXPECT_EQ(s.pageSetup.scale, office::FitToWidthScale(s));
}

// A report of sections on rows of 100 pt, eight rows a page: `sections`
// are the first rows of the sections (marked as headings), `sums` rows of
// sums (marked so: kept with the rows above), `spacers` rows marked to stay
// though empty, `last` the last row that holds anything; rows in between
// hold a number, but `blank` rows hold nothing.
struct SectionCase {
    const char* what;
    int last;
    std::vector<int> sections, sums, blank, breaks, hidden;
    std::vector<int> spacers = {};
};

TEST(Pagination, SectionsKeepTheirPages)
{
    const SectionCase cases[] = {
        {"short: every section on the one page", 6, {1, 4}, {}, {}, {}, {}},
        {"long: whole sections a page, the blank rows of a fixed layout hidden but the spacers", 18, {1, 8, 15},
         {}, {5, 6, 7, 13, 14}, {7, 14}, {5, 6, 13}, {7, 14}},
        {"a spacer gives way where the next section then fits", 18, {1, 8, 15}, {}, {5, 6, 7, 12, 13, 14},
         {14}, {5, 6, 7, 12, 13, 14}, {7, 14}},
        {"the rows a table left empty above its sums hidden", 12, {1, 8}, {6}, {4, 5}, {7}, {4, 5}},
        {"a section taller than a page begins on a page a quarter full, and no page begins with its sums", 15,
         {1, 3, 13}, {9}, {}, {7}, {}},
        {"a section taller than a page begins a new page after one three quarters full", 17, {1, 8}, {}, {},
         {7, 15}, {}},
        {"a small section before a long one shares its page", 13, {1, 4}, {}, {}, {8}, {}},
    };
    for (const SectionCase& c : cases) {
        SCOPED_TRACE(c.what);
        office::Workbook book;
        office::Sheet& s = book.addSheet("s");
        s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0;
        s.pageSetup.leftMargin = s.pageSetup.rightMargin = 0.5;
        for (int r = 1; r <= c.last; ++r) {
            s.setRowHeight(r, 100);
            if (std::find(c.blank.begin(), c.blank.end(), r) != c.blank.end())
                continue;
            s.setValue(r, 2, office::CellValue(double(r)));
        }
        for (int r : c.sections)
            s.markRow({r, 1}, office::RowRole::Heading);
        for (int r : c.sums)
            s.markRow({r, 1}, office::RowRole::Sum);
        for (int r : c.spacers)
            s.markRow({r, 1}, office::RowRole::Spacer);
        office::PaginateSections(s);
        EXPECT_EQ(s.pageSetup.rowBreaks, c.breaks);
        std::vector<int> hidden;
        for (int r = 1; r <= c.last; ++r)
            if (s.rowHidden(r))
                hidden.push_back(r);
        EXPECT_EQ(hidden, c.hidden);
        EXPECT_EQ(office::SheetPainter(s).pageCount(), static_cast<int>(c.breaks.size()) + 1);
    }
}

TEST(Pagination, ARepeatedHeaderShowsOnlyWhereItsTableGoesOnOverAPage)
{
    // A table of `entries` rows, then its continuation: a caption, a header
    // line and two more entries.
    struct Case {
        int entries;
        std::vector<int> breaks, hidden;
    };
    for (const Case& c : {Case{3, {}, {4, 5}}, Case{7, {7}, {}}}) {
        SCOPED_TRACE(c.entries);
        office::Workbook book;
        office::Sheet& s = book.addSheet("s");
        s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0;
        const int caption = c.entries + 1;
        for (int r = 1; r <= caption + 3; ++r) {
            s.setRowHeight(r, 100);
            s.setValue(r, 2, office::CellValue(double(r)));
        }
        s.setValue(1, 1, office::CellValue("■ table"));
        s.setValue(caption, 1, office::CellValue("■ table, continued"));
        s.setValue(caption, 2, office::CellValue());
        s.setValue(caption + 1, 2, office::CellValue("header"));
        s.markRow({1, 1}, office::RowRole::Heading);
        s.markRow({caption, 1}, office::RowRole::Continuation);
        s.markRow({caption + 1, 1}, office::RowRole::Head);
        office::PaginateSections(s);
        EXPECT_EQ(s.pageSetup.rowBreaks, c.breaks);
        std::vector<int> hidden;
        for (int r = 1; r <= caption + 3; ++r)
            if (s.rowHidden(r))
                hidden.push_back(r);
        EXPECT_EQ(hidden, c.hidden);
    }
}

TEST(Pagination, RowsKeptTogetherMoveTheBreakUp)
{
    // Full pages of eight rows of 100 pt.
    struct Case {
        const char* what;
        int rows;
        std::vector<std::pair<int, office::RowRole>> marks;
        std::vector<int> breaks;
    } cases[] = {
        {"the sums of row 9 take the last entry along", 12, {{9, office::RowRole::Sum}}, {7}},
        {"an entry on rows 8-9 goes over whole; the sums on 16 and the conclusion on 17 take row 15", 20,
         {{8, office::RowRole::Entry},
          {9, office::RowRole::EntryLine},
          {16, office::RowRole::Sum},
          {17, office::RowRole::Conclusion}},
         {7, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        office::Workbook book;
        office::Sheet& s = book.addSheet("s");
        s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0;
        for (int r = 1; r <= c.rows; ++r) {
            s.setRowHeight(r, 100);
            s.setValue(r, 2, office::CellValue(double(r)));
        }
        for (const auto& [row, role] : c.marks)
            s.markRow({row, 1}, role);
        office::PaginateSheet(s, {});
        EXPECT_EQ(s.pageSetup.rowBreaks, c.breaks);
    }
}

// A role rides on its cell: it moves with whole rows inserted and deleted
// as the row breaks do, and with cells moved up or left; it goes with its
// cell, and counts for nothing while its row holds no value.
TEST(Pagination, RolesMoveWithTheirCells)
{
    office::Workbook book;
    office::Sheet& s = book.addSheet("s");
    for (int r = 1; r <= 30; ++r)
        s.setValue(r, 3, office::CellValue(double(r)));
    s.markRow({10, 3}, office::RowRole::Sum);
    s.markRow({20, 3}, office::RowRole::Heading);
    s.markRow({25, 5}, office::RowRole::Conclusion);  // a column that holds nothing
    s.pageSetup.rowBreaks = {19};
    s.insertCells(office::ParseRange("5:6"), true);       // whole rows: all move
    s.deleteCells(office::ParseRange("A2:D3"), false);    // cells up in A:D: the sum and the heading
    s.deleteCells(office::ParseRange("A10:D10"), false);  // the cell of the sum goes
    s.deleteCells(office::ParseRange("A1:A30"), true);    // cells left: every mark in B: on
    std::vector<office::RowMark> expected{{{19, 2}, office::RowRole::Heading},
                                          {{27, 4}, office::RowRole::Conclusion}};
    EXPECT_EQ(s.rowMarks(), expected);
    EXPECT_EQ(s.pageSetup.rowBreaks, (std::vector<int>{21}));
    EXPECT_TRUE(office::RowRoles(s).has(19, office::RowRole::Heading));
    EXPECT_TRUE(office::RowRoles(s).has(27, office::RowRole::Conclusion));
    s.setValue(27, 2, office::CellValue());  // the row emptied: its role lapses
    EXPECT_FALSE(office::RowRoles(s).has(27, office::RowRole::Conclusion));
}

}  // namespace

// A print area that reaches past the sheet's last printed row ends there,
// with no break at or below it: programs that print the whole print area
// would give a page of nothing but its header and footer.
TEST(Pagination, SectionsEndTheirPrintAreaAtTheLastPrintedRow)
{
    office::Workbook book;
    office::Sheet& s = book.addSheet("s");
    s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0;
    s.pageSetup.printArea = office::ParseRange("A1:D40");
    for (int r = 1; r <= 40; ++r)
        s.setRowHeight(r, 100);
    s.setValue(1, 1, office::CellValue("■ section"));
    for (int r = 2; r <= 7; ++r)
        s.setValue(r, 2, office::CellValue(double(r)));
    s.setBorder("A20:D20", office::BorderIndex::EdgeBottom, {office::LineStyle::Thin, office::kAutomatic});
    s.markRow({1, 1}, office::RowRole::Heading);
    office::PaginateSections(s);
    ASSERT_TRUE(s.pageSetup.printArea);
    EXPECT_EQ(s.pageSetup.printArea->bottom, 20);  // the rule still prints
    for (int b : s.pageSetup.rowBreaks)
        EXPECT_LT(b, 20);
}
