/*
 * Checks how a result summary is judged and written onto the summary sheet. JudgeCheck is tried
 * directly on pairs of computed and allowable values. WriteAnchoredWallSummarySheet is run on
 * PassingSummary and on altered copies, and the SheetEdits it returns are read back cell by cell
 * through two helpers: one accepts only text, the other only a number. JudgeSummary is then
 * compared with the sheet's verdicts for the same summary.
 */
#include <gtest/gtest.h>

#include "sheet_pile_design/core/SummarySheet.h"
#include "sheet_pile_design/core/SummarySheetLayout.h"
#include "SummarySample.h"

#include <string>
#include <variant>

using namespace sheet_pile_design;
using anchored_sample::PassingSummary;

namespace {

// A missing or numeric value gives a marker naming the cell instead of a failure, so the EXPECT_EQ
// that compares it fails with the cell in its message.
std::string TextAt(const SheetEdits& e, const std::string& cell)
{
    const EditValue* v = e.ValueAt(cell);
    if (!v || !std::holds_alternative<std::string>(*v))
        return "<no text in " + cell + ">";
    return std::get<std::string>(*v);
}

// Unlike TextAt, this records a failure itself when the cell holds no number, then returns -1 so
// the comparison after it still runs.
double NumberAt(const SheetEdits& e, const std::string& cell)
{
    const EditValue* v = e.ValueAt(cell);
    EXPECT_TRUE(v && std::holds_alternative<double>(*v)) << cell;
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1;
}

}  // namespace

// Non-strict checks pass up to and including equality and show "≦". Strict ones fail at equality
// with ">" and pass only below, showing "<". So 0 against 0 passes unless the check is strict.
TEST(SummaryJudgement, EqualityPassesExceptInTheStrictCheck)
{
    struct Case {
        double computed, allowable;
        bool strict;
        const char* sign;
        const char* verdict;
    };
    const Case cases[] = {
        {12.34, 5.0, false, ">", "N.G"},  {9.5, 10.0, false, "≦", "O.K"}, {140, 140, false, "≦", "O.K"},
        {140.0001, 140, false, ">", "N.G"}, {216, 216, true, ">", "N.G"},   {215.9, 216, true, "<", "O.K"},
        {300, 216, true, ">", "N.G"},     {0, 0, false, "≦", "O.K"},     {0, 0, true, ">", "N.G"},
    };
    for (const Case& c : cases) {
        const CheckVerdict v = JudgeCheck(c.computed, c.allowable, c.strict);
        EXPECT_EQ(v.sign, c.sign) << c.computed << " vs " << c.allowable << (c.strict ? " strict" : "");
        EXPECT_EQ(v.verdict, c.verdict) << c.computed << " vs " << c.allowable;
        // The ok flag must agree with the verdict text in every case.
        EXPECT_EQ(v.ok, std::string(c.verdict) == "O.K");
    }
}

TEST(SummarySheet, EveryValueLandsInItsCellAndAllPass)
{
    const SheetEdits e = WriteAnchoredWallSummarySheet(PassingSummary());
    EXPECT_EQ(e.sheet, "総括");
    ASSERT_FALSE(e.ops.empty());
    // The last operation of the edits selects A1.
    EXPECT_EQ(e.ops.back().kind, SheetOp::Kind::Select);
    EXPECT_EQ(e.ops.back().a, "A1");

    // Texts land exactly as given, so "8.62" stays text rather than becoming a number.
    const std::pair<const char*, const char*> texts[] = {
        {"K4", "鋼管矢板"},       {"K5", "φ1000×12t"},      {"K6", "SKY400"},    {"AA6", "8.62"},
        {"AK6", "24.00"},         {"AA7", "10.31"},         {"K8", "高張力鋼690"}, {"M10", "2.400"},
        {"K11", "[-300×90×10×15.5"}, {"K12", "SS400"},       {"K13", "鋼管杭"},    {"K14", "φ500.0×9t"},
        {"K15", "SKK400"},        {"AA15", "9.50"},         {"AJ15", "10.0"},    {"K16", "S型地盤港研式"},
        {"AA16", "1.23"},         {"AJ16", "15.0"},         {"N17", "22.50"},    {"AA17", "9.87"},
        {"AJ17", "13.00"},
    };
    for (const auto& [cell, text] : texts)
        EXPECT_EQ(TextAt(e, cell), text) << cell;
    // K9 holds 65, the tie diameter from Summary, because PassingSummary leaves that field
    // unchanged.
    const std::pair<const char*, double> numbers[] = {
        {"AA4", 120.5}, {"AJ4", 140},   {"AA5", 150.25}, {"AJ5", 210}, {"K9", 65},     {"AA8", 180.2},
        {"AJ8", 216},   {"AA9", 300.1}, {"AJ9", 360},    {"AA11", 100}, {"AJ11", 140}, {"AA12", 150},
        {"AJ12", 210},  {"AA13", 90},   {"AJ13", 140},   {"AA14", 120}, {"AJ14", 210},
    };
    for (const auto& [cell, value] : numbers)
        EXPECT_DOUBLE_EQ(NumberAt(e, cell), value) << cell;

    for (int row : summary_layout::kCheckRows) {
        // Row 8 holds the ordinary tie rod check (AA8 is 180.2). Under its strict rule it shows
        // "<"; every other check row shows "≦".
        EXPECT_EQ(TextAt(e, "AI" + std::to_string(row)), row == 8 ? "<" : "≦") << row;
        EXPECT_EQ(TextAt(e, "AR" + std::to_string(row)), "O.K") << row;
    }
    // Rows without a check carry neither sign nor verdict.
    for (int row : {6, 7, 10, 17}) {
        EXPECT_EQ(e.ValueAt("AI" + std::to_string(row)), nullptr) << row;
        EXPECT_EQ(e.ValueAt("AR" + std::to_string(row)), nullptr) << row;
    }
}

TEST(SummarySheet, SignsAndVerdictsFollowEachCheck)
{
    ResultSummary s = PassingSummary();
    // Equality everywhere: every check passes but the ordinary tie rod.
    s.ResFrontStressNormal = s.ResFrontAllowNormal;
    s.ResFrontStressSeismic = s.ResFrontAllowSeismic;
    s.ResTieStressNormal = s.ResTieAllowNormal;
    s.ResTieStressSeismic = s.ResTieAllowSeismic;
    s.ResWaleStressNormal = s.ResWaleAllowNormal;
    s.ResWaleStressSeismic = s.ResWaleAllowSeismic;
    s.ResAnchorStressNormal = s.ResAnchorAllowNormal;
    s.ResAnchorStressSeismic = s.ResAnchorAllowSeismic;
    // Texts "10.00" and "10.0" differ but are equal as numbers, so the displacement rows pass at
    // equality.
    s.ResAnchorDispNormalText = "10.00";
    s.ResAnchorAllowDispNormalText = "10.0";
    s.ResAnchorDispSeismicText = "15.00";
    s.ResAnchorAllowDispSeismicText = "15.0";
    SheetEdits e = WriteAnchoredWallSummarySheet(s);
    for (int row : summary_layout::kCheckRows) {
        const bool tie = row == 8;
        EXPECT_EQ(TextAt(e, "AI" + std::to_string(row)), tie ? ">" : "≦") << row;
        EXPECT_EQ(TextAt(e, "AR" + std::to_string(row)), tie ? "N.G" : "O.K") << row;
    }

    // Displacements by the numbers of their texts: 12.34 against 5.0 fails,
    // an allowable text without a number counts as 0.
    s = PassingSummary();
    s.ResAnchorDispNormalText = "12.34";
    s.ResAnchorAllowDispNormalText = "5.0";
    s.ResAnchorDispSeismicText = "0.01";
    // The allowable "-" counts as 0, so 0.01 fails. The text itself is still written unchanged to
    // AJ16.
    s.ResAnchorAllowDispSeismicText = "-";
    // 210.01 over the seismic wale allowable of 210 fails by a hundredth, in row 12.
    s.ResWaleStressSeismic = 210.01;
    e = WriteAnchoredWallSummarySheet(s);
    EXPECT_EQ(TextAt(e, "AI15"), ">");
    EXPECT_EQ(TextAt(e, "AR15"), "N.G");
    EXPECT_EQ(TextAt(e, "AI16"), ">");
    EXPECT_EQ(TextAt(e, "AR16"), "N.G");
    EXPECT_EQ(TextAt(e, "AJ16"), "-");
    EXPECT_EQ(TextAt(e, "AI12"), ">");
    EXPECT_EQ(TextAt(e, "AR12"), "N.G");
    EXPECT_EQ(TextAt(e, "AR11"), "O.K");

    // Indices 5, 8 and 9 fail like sheet rows 12, 15 and 16, and index 2 passes like tie row 8.
    // This fits verdicts that follow the check rows in order.
    const auto verdicts = JudgeSummary(s);
    EXPECT_FALSE(verdicts[5].ok);
    EXPECT_FALSE(verdicts[8].ok);
    EXPECT_FALSE(verdicts[9].ok);
    EXPECT_TRUE(verdicts[2].ok);
}
