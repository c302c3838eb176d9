// The template's sheets as printed before any calculation: fitted to the
// paper's width, with the layout's pages as breaks that the preview shows.

#include "office/ExcelApplication.h"
#include "support/PrintedPages.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintedPages, TemplateSheetsPrintOnTheirOwnBreaks)
{
    office::ExcelApplication app;
    const office::Workbook& book = app.Open(DORVANE_BINARY_DIR "/Template/Razav.dat");
    // The earth-pressure sheets are wider until the run deletes the columns
    // a project does not need; their readable scale is checked calculated.
    printed_pages::ExpectPagesOfBreaks(book, false);
    for (const char* name : {"モーメント", "根入長", "支点反力及び曲げモーメント", "タイ材", "腹起し", "控え工", "総括"})
        EXPECT_GE(book.sheet(name).pageSetup.scale, 75) << name;
    // The layout's pages of the embedment sheets: 42 and 38 rows.
    EXPECT_EQ(book.sheet("モーメント").pageSetup.rowBreaks, (std::vector<int>{42, 84, 126, 168}));
    EXPECT_EQ(book.sheet("根入長").pageSetup.rowBreaks, (std::vector<int>{38, 76, 114}));
}

}  // namespace
