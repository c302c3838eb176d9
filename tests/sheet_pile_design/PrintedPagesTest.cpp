// The pages of the report as every spreadsheet program prints them: each
// sheet at a fixed scale no smaller than three quarters (the columns fit
// the paper's width), its pages where its own row breaks say, and the
// print preview showing the same pages.

#include "office/ExcelApplication.h"
#include "office/Pagination.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"

#include <gtest/gtest.h>

#include <iostream>
#include <memory>

namespace {

// Breaks that fall inside the printed rows.
int PrintedBreaks(const office::Sheet& s)
{
    const office::CellRange area = office::SheetPainter(s).printedArea();
    int n = 0;
    for (int b : s.pageSetup.rowBreaks)
        n += b >= area.top && b < area.bottom;
    return n;
}

void ExpectReadablePages(const office::Workbook& book)
{
    for (int i = 0; i < book.sheetCount(); ++i) {
        const office::Sheet& s = book.sheet(i);
        SCOPED_TRACE(s.name());
        const office::SheetPainter painter(s);
        EXPECT_TRUE(s.pageSetup.fitToPage);
        EXPECT_NEAR(painter.scale() * 100, s.pageSetup.scale, 1.5);
        EXPECT_GE(s.pageSetup.scale, 75);
        EXPECT_EQ(s.pageSetup.scale, office::FitToWidthScale(s));
        EXPECT_EQ(painter.pageCount(), PrintedBreaks(s) + 1);
        if (getenv("DORVANE_PAGES_DEBUG")) {
            std::cout << s.name() << " scale " << s.pageSetup.scale << " pages " << painter.pageCount() << " area "
                      << painter.printedArea().bottom << "x" << painter.printedArea().right << " breaks";
            for (int b : s.pageSetup.rowBreaks)
                std::cout << ' ' << b;
            std::cout << '\n';
        }
    }
}

TEST(PrintedPages, TemplateSheetsPrintReadablyOnTheirOwnBreaks)
{
    office::ExcelApplication app;
    ExpectReadablePages(app.Open(DORVANE_BINARY_DIR "/Template/Razav.dat"));
}

}  // namespace
