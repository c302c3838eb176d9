#pragma once
// What every printed sheet of a workbook must show: fitted to the paper's
// width at the scale its printed columns give (about three quarters or more
// when `readable`), and the print preview's pages exactly those its own row
// breaks define.

#include "office/Pagination.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"

#include <gtest/gtest.h>

namespace printed_pages {

// Breaks that fall inside the printed rows.
inline int PrintedBreaks(const office::Sheet& s)
{
    const office::CellRange area = office::SheetPainter(s).printedArea();
    int n = 0;
    for (int b : s.pageSetup.rowBreaks)
        n += b >= area.top && b < area.bottom;
    return n;
}

inline void ExpectPagesOfBreaks(const office::Workbook& book, bool readable)
{
    for (int i = 0; i < book.sheetCount(); ++i) {
        const office::Sheet& s = book.sheet(i);
        if (s.visibility != office::Visibility::Visible)
            continue;
        SCOPED_TRACE(s.name());
        const office::SheetPainter painter(s);
        EXPECT_TRUE(s.pageSetup.fitToPage);
        // The stored scale is LibreOffice's; the preview prints at Excel's
        // (the page model places the breaks where both have room).
        EXPECT_EQ(s.pageSetup.scale, office::FitToWidthScale(s));
        EXPECT_NEAR(painter.scale(), office::ExcelFitToWidthScale(s), 0.005);
        if (readable) {
            EXPECT_GE(s.pageSetup.scale, 75);
        }
        EXPECT_EQ(painter.pageCount(), PrintedBreaks(s) + 1);
    }
}

}  // namespace printed_pages
