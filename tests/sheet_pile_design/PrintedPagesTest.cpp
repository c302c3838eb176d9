// The template's sheets as printed before any calculation: fitted to the
// paper's width, with the layout's pages as breaks that the preview shows,
// and the layouts' marks on the rows that print what they mark.

#include "earth_pressure/core/ConditionsAndFormulasLayout.h"
#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/core/ResultSheetsLayout.h"
#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "sheet_pile_design/core/DesignSheets.h"
#include "support/PrintedPages.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

TEST(PrintedPages, TemplateSheetsPrintOnTheirOwnBreaks)
{
    office::ExcelApplication app;
    const office::Workbook& book = app.Open(DORVANE_BINARY_DIR "/Template/Razav.dat");
    printed_pages::ExpectPagesOfBreaks(book, true);
    // The layout's pages of the embedment sheets: 42 and 38 rows.
    EXPECT_EQ(book.sheet("モーメント").pageSetup.rowBreaks, (std::vector<int>{42, 84, 126, 168}));
    EXPECT_EQ(book.sheet("根入長").pageSetup.rowBreaks, (std::vector<int>{38, 76, 114}));
}

}  // namespace

namespace {

// The marks the layouts put on their rows stand where the template prints
// what they say: a heading where a heading is printed, a continuation's
// heading where the table goes on, sums where "合計" is.
TEST(PrintedPages, TheLayoutsMarkTheRowsTheTemplatePrints)
{
    office::ExcelApplication app;
    const office::Workbook& book = app.Open(DORVANE_BINARY_DIR "/Template/Razav.dat");
    std::vector<std::pair<const char*, report_pages::RowMarks>> layouts = {
        {earth_pressure::kConditionsAndFormulasSheet, earth_pressure::conditions_and_formulas::RowMarks()},
        {earth_pressure::kNormalSheet, earth_pressure::result_sheets::normal::RowMarks()},
        {earth_pressure::kSeismicSheet, earth_pressure::result_sheets::seismic::RowMarks()},
    };
    for (const sheet_pile_design::DesignSheet& d : sheet_pile_design::kDesignSheets)
        layouts.emplace_back(d.name, d.rowMarks());
    for (const auto& [name, marks] : layouts) {
        SCOPED_TRACE(name);
        const office::Sheet& s = book.sheet(name);
        for (const report_pages::RowMark& m : marks) {
            SCOPED_TRACE(m.cell);
            const office::CellRef at = office::ParseCellRef(m.cell);
            const std::string text = s.value(at.row, at.col).toText();
            switch (m.role) {
            case report_pages::RowRole::Heading:
                EXPECT_TRUE(text.starts_with("■") || text.starts_with("(") || text == "常時" || text == "地震時" ||
                            (!text.empty() && text[0] >= '1' && text[0] <= '9' && text.find(". ") != std::string::npos));
                break;
            case report_pages::RowRole::Continuation:
                EXPECT_NE(text.find("続き"), std::string::npos);
                break;
            case report_pages::RowRole::Sum:
                EXPECT_EQ(text, "合計");
                break;
            case report_pages::RowRole::Conclusion:
                EXPECT_FALSE(text.empty());
                break;
            case report_pages::RowRole::Spacer:
                EXPECT_TRUE(text.empty());
                break;
            case report_pages::RowRole::Head:
            case report_pages::RowRole::Entry:  // a table's entries are the run's
            case report_pages::RowRole::EntryLine:
                break;
            }
        }
    }
}

}  // namespace
