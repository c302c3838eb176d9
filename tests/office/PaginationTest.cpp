// Page breaks placed at block boundaries: a block that would overflow the
// page starts the next one, a block taller than a page is cut where the
// page is full (after its last empty row), the layout's pages are kept and
// nothing prints empty.

#include "office/Pagination.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"

#include <gtest/gtest.h>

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
        int emptyRow = 0;
    } cases[] = {
        {"no blocks: full pages", {}, {}, {8, 16, 24, 32, 40, 48, 56, 64, 72, 80, 88, 96}},
        {"a block of rows 6-10 starts the second page", {}, {6, 11, 16},
         {5, 10, 15, 23, 31, 39, 47, 55, 63, 71, 79, 87, 95}},
        {"a layout page at 3, beyond the end dropped", {4, 200}, {},
         {3, 11, 19, 27, 35, 43, 51, 59, 67, 75, 83, 91, 99}},
        {"a full page ends after its last empty row", {}, {},
         {5, 13, 21, 29, 37, 45, 53, 61, 69, 77, 85, 93}, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        office::Workbook book;
        office::Sheet& s = Tall(book);
        if (c.emptyRow)
            s.setValue(c.emptyRow, 1, office::CellValue());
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

}  // namespace
