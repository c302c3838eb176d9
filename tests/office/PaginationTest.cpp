// Page breaks placed at block boundaries: a block that would overflow the
// page starts the next one, a block taller than a page is cut where the
// page is full (after its last empty row), the layout's pages are kept and
// nothing prints empty.

#include "office/Pagination.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
        s.setColumnWidth(c, 5.0);  // 20 columns of 5 digits
    const int digit = office::PrinterDigitTwips(book);
    const double printable = office::PrintableSize(s.pageSetup).width();
    long twips = 0;
    for (int c = 1; c <= 20; ++c)
        twips += std::lround(5.0 * digit);
    EXPECT_EQ(office::FitToWidthScale(s), std::min(100, static_cast<int>(100 * printable / (twips / 20.0))));
    office::PaginateSheet(s, {});
    EXPECT_TRUE(s.pageSetup.rowBreaks.empty());
    EXPECT_EQ(s.pageSetup.scale, office::FitToWidthScale(s));
}

// The page model on a fixture: A4 upright, 0.4 in left and right, 0.5 in
// above and below, forty columns of 2.5 digits, the last of them holding a
// value. LibreOffice, whose digit the machine's fonts give (6.1 pt, 122
// twips, for the Noto Sans CJK JP it prints the 11 pt Gothic with), counts
// each column 305 twips: 610 pt in all, which fit the 537.68 pt between the
// margins at 88 %. Excel counts each 20 pixels of its 8-pixel digit, 15 pt:
// 600 pt, at 89.6 %. A page's breaks leave room for the larger scale, and
// one percent for the programs' rounding.
TEST(Pagination, ThePageIsMeasuredAsThePrintersMeasureIt)
{
    office::Workbook book;
    office::Sheet& s = book.addSheet("s");
    s.pageSetup.leftMargin = s.pageSetup.rightMargin = 0.4;
    s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0.5;
    for (int c = 1; c <= 60; ++c)
        s.setColumnWidth(c, 2.5);
    s.setValue(1, 40, office::CellValue("x"));
    // A font or a number format far to the right prints nothing: no program
    // prints its columns (the run leaves such cells where it deletes columns).
    for (int c = 41; c <= 60; ++c)
        s.updateFormat(office::CellRange(1, c, 1, c), [](office::CellFormat& f) {
            f.font.size = 16;
            f.numberFormat = "0.00";
        });
    EXPECT_NEAR(office::PrintableSize(s.pageSetup).width(), 595.2756 - 57.6, 1e-3);
    EXPECT_NEAR(office::PrintableSize(s.pageSetup).height(), 841.8898 - 72.0, 1e-3);
    EXPECT_EQ(office::SheetPainter(s).printedArea(), office::CellRange(1, 1, 1, 40));
    EXPECT_DOUBLE_EQ(office::PrintedWidthPoints(s, 122), 610.0);
    EXPECT_DOUBLE_EQ(office::ExcelWidthPoints(s), 600.0);
    EXPECT_EQ(office::FitToWidthScale(s, 122), 88);
    EXPECT_EQ(office::FitToWidthScale(s, office::kExcelDigitTwips), 89);
    EXPECT_NEAR(office::ExcelFitToWidthScale(s), 537.6756 / 600.0, 1e-6);
    EXPECT_NEAR(office::PageRoom(s, 122), 769.8898 * 0.99 / (537.6756 / 600.0), 1e-3);
    // Where LibreOffice's digit is the smaller (a face of narrow digits),
    // its scale is the larger and the room is its page's.
    EXPECT_EQ(office::FitToWidthScale(s, 110), 97);
    EXPECT_NEAR(office::PageRoom(s, 110), 769.8898 * 0.99 / 0.97, 1e-3);

    // A border or a fill prints: its column counts.
    s.updateFormat(office::CellRange(5, 44, 5, 44), [](office::CellFormat& f) { f.bottom.style = office::LineStyle::Thin; });
    EXPECT_EQ(office::SheetPainter(s).printedArea().right, 44);
    EXPECT_EQ(office::FitToWidthScale(s, 122), 80);  // 44 × 305 twips = 671 pt
    // So does a merged area that begins among the printed cells.
    s.merge("A3:AY3");
    EXPECT_EQ(office::SheetPainter(s).printedArea().right, 51);
    // A print area of its own prints as named, its empty columns with it.
    s.pageSetup.printArea = office::ParseRange("A1:BH10");
    EXPECT_EQ(office::SheetPainter(s).printedArea(), office::ParseRange("A1:BH10"));
    EXPECT_EQ(office::FitToWidthScale(s, 122), 58);  // 60 × 305 twips = 915 pt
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
        {"a heading on the page's last row starts the next page", 12, {{8, office::RowRole::Heading}}, {7}},
        {"a table's head on the page's last row goes with its first row", 12, {{8, office::RowRole::Head}}, {7}},
        {"a continued table's caption goes with its rows", 12, {{8, office::RowRole::Continuation}}, {7}},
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
