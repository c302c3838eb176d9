// The steps' edits applied to the template for tables of every length the
// sheets hold: every tidy-up branch runs on the real sheets without a merge
// in its way, and the result is a workbook that saves.

#include "office/ExcelApplication.h"
#include "office/Pagination.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "sheet_pile_design/SheetEditsWriter.h"
#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"
#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/ReactionSheetLayout.h"
#include "sheet_pile_design/core/TieReactionAndMaxMoment.h"
#include "sheet_pile_design_core/AnchoredSample.h"
#include "shell/WorkbookSession.h"
#include "tests/support/ProjectReset.h"
#include "tests/support/SyntheticTables.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

namespace {

using namespace sheet_pile_design;

using synthetic_tables::FillCase;
using synthetic_tables::kSeabed;

bool RowHoldsValue(const office::Sheet& s, int row, const office::CellRange& area)
{
    for (int c = area.left; c <= area.right; ++c)
        if (!s.value(row, c).isEmpty())
            return true;
    return false;
}

// The pages of a sheet printed by sections: each page but the last ends
// before a section or is three quarters full, begins with no row of sums
// and holds five rows with values or more.
void ExpectPagesKeepTheirSections(const office::Sheet& s)
{
    SCOPED_TRACE(s.name());
    const office::CellRange area = office::SheetPainter(s).printedArea();
    const office::RowRoles roles(s);
    const std::vector<int> headings = roles.sectionStarts();
    // The rows a page holds in every program, as the breaks were placed.
    const double room = office::PageRoom(s, office::PrinterDigitTwips(s.workbook()));
    std::vector<int> starts{area.top};
    for (int b : s.pageSetup.rowBreaks)
        if (b < area.bottom)
            starts.push_back(b + 1);
    for (std::size_t p = 0; p + 1 < starts.size(); ++p) {
        SCOPED_TRACE("page " + std::to_string(p + 1));
        double used = 0;
        int rows = 0;
        for (int r = starts[p]; r < starts[p + 1]; ++r) {
            used += s.rowHidden(r) ? 0.0 : s.rowHeight(r);
            rows += !s.rowHidden(r) && RowHoldsValue(s, r, area);
        }
        const int next = starts[p + 1];
        const bool atHeading = std::binary_search(headings.begin(), headings.end(), next);
        EXPECT_TRUE(atHeading || used >= 0.72 * room) << "a section cut at row " << next << " on a page "
                                                      << 100 * used / room << " % full";
        EXPECT_GE(rows, 5);
        EXPECT_FALSE(roles.has(next, office::RowRole::Sum)) << "row " << next;
    }
}

// The pictures of a block whose rows are deleted are deleted with them.
std::set<std::string> ShapesIn(const office::Sheet& s, const office::CellRange& block)
{
    std::set<std::string> names;
    for (const office::Shape& shape : s.shapes())
        if (block.contains(shape.anchor.from.row, shape.anchor.from.col))
            names.insert(shape.name);
    return names;
}

struct Scenario {
    int above[2], below[2];
    bool port;
    bool pipe;
    double subgrade;
};

class TemplateTidyTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(TemplateTidyTest, TheEditsApplyToTheTemplate)
{
    const Scenario& sc = GetParam();
    earth_pressure::EarthPressureTable table;
    for (int c = 0; c < 2; ++c)
        FillCase(table, c, sc.above[c], sc.below[c]);
    AnchoredWallRecords rec;
    ReadAnchoredWallInputTexts(anchored_sample::DefaultWindowTexts(), rec.Inputs);
    rec.Inputs.TieRodLevel = 0;
    rec.Inputs.FrontSubgradeModulus = sc.subgrade;
    if (sc.pipe) {
        rec.Inputs.FrontKind = FrontPileKind::SteelPipeSheetPile;
        rec.Inputs.JointInertia = 2500;
    }
    const EarthPressureBasis basis{table, kSeabed, sc.port};

    WorkbookSession session;
    session.OpenWorkbook(DORVANE_BINARY_DIR "/Template/Razav.dat");
    // The port-standard workings: the flexibility check and the factors.
    const std::set<std::string> flexibility =
        ShapesIn(WorkbookSession::Application().ActiveWorkbook().sheet(embedment_sheet::kSheet), office::ParseRange(embedment_sheet::kFlexBlock));
    const std::set<std::string> factors = ShapesIn(WorkbookSession::Application().ActiveWorkbook().sheet(reaction_sheet::kSheet),
                                                   office::ParseRange(reaction_sheet::kFactorBlock));
    for (const SheetEdits& e : CalcEmbedmentByMomentBalance(rec, basis))
        EXPECT_NO_THROW(ApplySheetEdits(session, e)) << e.sheet;
    const SheetEdits reaction = CalcTieReactionAndMaxMoment(rec, basis);
    EXPECT_NO_THROW(ApplySheetEdits(session, reaction));
    const office::Workbook& book = WorkbookSession::Application().ActiveWorkbook();
    const bool joint = sc.port && sc.pipe;
    EXPECT_EQ(book.sheet("根入長").findShape("Object 9") != nullptr, joint);
    // Under the fishing-port standard no picture of the port-standard
    // workings is left; under the port standard they stay.
    EXPECT_FALSE(flexibility.empty());
    EXPECT_FALSE(factors.empty());
    for (const auto& [sheet, names] : {std::pair{embedment_sheet::kSheet, flexibility}, {reaction_sheet::kSheet, factors}})
        for (const std::string& name : names)
            EXPECT_EQ(book.sheet(sheet).findShape(name) != nullptr, sc.port) << sheet << " " << name;
    ExpectPagesKeepTheirSections(book.sheet(embedment_sheet::kSheet));
    ExpectPagesKeepTheirSections(book.sheet(reaction_sheet::kSheet));
    QTemporaryDir dir;
    EXPECT_NO_THROW(office::SaveWorkbook(book, (dir.path() + QStringLiteral("/t.xlsx")).toStdString()));
    WorkbookSession::Release();
}

INSTANTIATE_TEST_SUITE_P(
    TableLengths, TemplateTidyTest,
    ::testing::Values(Scenario{{1, 1}, {1, 1}, true, false, 27},     // shortest tables
                      Scenario{{13, 18}, {1, 1}, true, false, 27},   // ordinary first page full, seismic on page 4
                      Scenario{{14, 21}, {2, 2}, true, true, 27},    // continuation pages used; pipe joint
                      Scenario{{15, 21}, {3, 10}, true, false, 27},  // the ordinary tables full, the seismic ones at 31 rows
                      Scenario{{10, 12}, {1, 1}, false, false, 27},  // fishing port; tables end near a page end
                      Scenario{{6, 8}, {6, 8}, true, true, 0.5}));   // failed flexibility check with the joint

}  // namespace
