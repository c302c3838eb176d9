// Page breaks placed at block boundaries: a block that would overflow the
// page starts the next one, a block taller than a page is cut where the
// page is full (after its last empty row), the layout's pages are kept and
// nothing prints empty.

#include "office/Pagination.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"

#include <gtest/gtest.h>

#include <algorithm>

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

// A report of "■" sections on rows of 100 pt, eight rows a page: `sections`
// are the first rows of the sections, `sums` rows of sums ("合計" and a
// number, kept with the rows above), `last` the last row that holds anything; rows in between hold a
// number, but `blank` rows hold nothing.
struct SectionCase {
    const char* what;
    int last;
    std::vector<int> sections, sums, blank, breaks, hidden;
};

TEST(Pagination, SectionsKeepTheirPages)
{
    const SectionCase cases[] = {
        {"short: every section on the one page", 6, {1, 4}, {}, {}, {}, {}},
        {"long: whole sections a page, the blank rows of a fixed layout but one hidden", 18, {1, 8, 15},
         {}, {5, 6, 7, 12, 13, 14}, {7, 14}, {6, 7, 13, 14}},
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
            if (std::find(c.sections.begin(), c.sections.end(), r) != c.sections.end()) {
                s.setValue(r, 1, office::CellValue("■ section"));
            } else if (std::find(c.sums.begin(), c.sums.end(), r) != c.sums.end()) {
                s.setValue(r, 1, office::CellValue("合計"));
                s.setValue(r, 2, office::CellValue(1.0));
            } else {
                s.setValue(r, 2, office::CellValue(double(r)));
            }
        }
        const auto heading = [](std::string_view text) { return text.starts_with("■"); };
        EXPECT_EQ(office::RowsOfHeadings(s, heading), c.sections);
        EXPECT_EQ(office::RowsOfTextAndNumber(s, "合計"), c.sums);
        office::PaginateSections(s, office::RowsOfHeadings(s, heading), {}, c.sums);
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
        office::PaginateSections(s, {1, caption}, {caption});
        EXPECT_EQ(s.pageSetup.rowBreaks, c.breaks);
        std::vector<int> hidden;
        for (int r = 1; r <= caption + 3; ++r)
            if (s.rowHidden(r))
                hidden.push_back(r);
        EXPECT_EQ(hidden, c.hidden);
    }
}

TEST(Pagination, NoPageBeginsWithARowOfSums)
{
    // Full pages of eight rows would put the sums of row 9 at the top of
    // the second page: the last entry goes with them.
    office::Workbook book;
    office::Sheet& s = book.addSheet("s");
    s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0;
    for (int r = 1; r <= 12; ++r) {
        s.setRowHeight(r, 100);
        s.setValue(r, 2, office::CellValue(double(r)));
    }
    s.setValue(9, 1, office::CellValue("合計"));
    office::PaginateSheet(s, {}, {}, {9});
    EXPECT_EQ(s.pageSetup.rowBreaks, (std::vector<int>{7}));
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
    office::PaginateSections(s, {1});
    ASSERT_TRUE(s.pageSetup.printArea);
    EXPECT_EQ(s.pageSetup.printArea->bottom, 20);  // the rule still prints
    for (int b : s.pageSetup.rowBreaks)
        EXPECT_LT(b, 20);
}
