/*
 * Tests the pipe sheet-pile section tables of the four joint kinds, whose rows are keyed by
 * "diameter-thickness" text. FindPipeSheetPileSection returns an optional section, and
 * LookupPipeSheetPile returns a section whose three values are zero on a miss. Row values are
 * checked against PipeSheetPileRule, where only a listed set of cells keeps a published figure
 * that differs from the rule, and widths are checked against decimal arithmetic on diameter plus
 * joint addition. The diameter and thickness entry lists must form exactly the 310 table keys, and
 * a text dump of every row must match a stored file.
 */
#include "materials/PipeSheetPiles.h"

#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// The counting arrays in the held-values test are indexed by static_cast<int>(joint) and labelled
// through kJoints[j], so this order is taken to match the enum values 0 to 3; reordering it would
// mislabel or miscount.
constexpr PipeJoint kJoints[] = {PipeJoint::LT65, PipeJoint::LT75, PipeJoint::PT, PipeJoint::PP};

// Gives a readable label for trace and failure messages; "?" is returned only for a value outside
// the four listed cases.
const char* JointName(PipeJoint joint)
{
    switch (joint) {
    case PipeJoint::LT65: return "LT65";
    case PipeJoint::LT75: return "LT75";
    case PipeJoint::PT: return "PT";
    case PipeJoint::PP: return "PP";
    }
    return "?";
}

// The LT65 table sets the expected key list, and every joint's table must hold the same key at
// each position; the sampled keys must also be found with a diameter argument of 0, so finding a
// row depends on the key alone.
TEST(PipeSheetPileTables, AllFourHoldTheSame310KeysInTheSameOrder)
{
    const auto first = PipeSheetPileRows(PipeJoint::LT65);
    ASSERT_EQ(first.size(), 310u);
    EXPECT_EQ(first.front().key, "500-9");
    // Diameter 500 offers 9t to 14t, six rows at indexes 0 to 5, so the first 508.0 row sits at
    // index 6.
    EXPECT_EQ(first[6].key, "508.0-9");
    EXPECT_EQ(first.back().key, "2032.0-30");
    for (PipeJoint joint : kJoints) {
        const auto rows = PipeSheetPileRows(joint);
        ASSERT_EQ(rows.size(), first.size()) << JointName(joint);
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i].key, first[i].key) << JointName(joint);
        for (const char* key : {"1828.8-16", "1828.8-17", "508.0-14", "1016.0-20"})
            EXPECT_TRUE(FindPipeSheetPileSection(joint, key, 0)) << JointName(joint) << " " << key;
    }
}

// Published figures for one joint and key; diameter is passed as the lookup's diameter argument,
// which the width follows.
struct CheckRow {
    PipeJoint joint;
    const char* key;
    double diameter;
    double inertia, modulus, width;
};

// Both lookup paths must give the same three values; inertia and modulus are compared exactly as
// stored figures, the computed width only to within a few ulps.
TEST(PipeSheetPileTables, PublishedCheckRowsAreReproduced)
{
    const CheckRow rows[] = {
        {PipeJoint::LT65, "500-9", 500, 74400, 2970, 0.563},
        {PipeJoint::LT75, "500-9", 500, 73600, 2940, 0.569},
        {PipeJoint::PT, "500-9", 500, 61500, 2460, 0.68},
        {PipeJoint::PP, "500-9", 500, 56000, 2240, 0.748},
        {PipeJoint::LT65, "1000-15", 1000, 526000, 10500, 1.07},
        {PipeJoint::LT75, "1000-15", 1000, 523000, 10500, 1.077},
        {PipeJoint::PT, "1000-15", 1000, 477000, 9540, 1.18},
        {PipeJoint::PP, "1000-15", 1000, 451000, 9020, 1.248},
        {PipeJoint::LT65, "1828.8-16", 1828.8, 1970000, 21500, 1.901},
        {PipeJoint::LT75, "1828.8-16", 1828.8, 1960000, 21400, 1.91},
        {PipeJoint::PT, "1828.8-16", 1828.8, 1860000, 20400, 2.009},
        {PipeJoint::PP, "1828.8-16", 1828.8, 1800000, 19700, 2.077},
        {PipeJoint::LT65, "2032.0-30", 2032, 4490000, 44200, 2.105},
        {PipeJoint::LT75, "2032.0-30", 2032, 4470000, 44000, 2.114},
        {PipeJoint::PT, "2032.0-30", 2032, 4270000, 42100, 2.212},
        {PipeJoint::PP, "2032.0-30", 2032, 4150000, 40800, 2.28},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(::testing::Message() << JointName(r.joint) << " " << r.key);
        const PipeSheetPileSection shown = LookupPipeSheetPile(r.joint, r.key, r.diameter);
        EXPECT_EQ(shown.inertia, r.inertia);
        EXPECT_EQ(shown.modulus, r.modulus);
        EXPECT_DOUBLE_EQ(shown.width, r.width);
        const auto found = FindPipeSheetPileSection(r.joint, r.key, r.diameter);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->inertia, r.inertia);
        EXPECT_EQ(found->modulus, r.modulus);
        EXPECT_DOUBLE_EQ(found->width, r.width);
    }
}

// One table cell that keeps its published figure although the rule gives another; held is the
// table's value and rule is what PipeSheetPileRule returns for that row.
struct HeldCase {
    PipeJoint joint;
    const char* key;
    bool inertia;  // false: the modulus column
    double held;
    double rule;
};

TEST(PipeSheetPileTables, HeldValuesStayAsPublishedWhereTheRuleDiffers)
{
    using enum PipeJoint;
    const HeldCase cases[] = {
        {LT65, "500-9", true, 74400, 74300},          {LT65, "500-12", true, 97400, 97300},
        {LT65, "508.0-10", false, 3350, 3340},        {LT65, "914.4-15", false, 9530, 9540},
        {LT65, "1016.0-10", true, 363000, 368000},    {LT65, "1200-11", true, 571000, 572000},
        {LT65, "1200-11", false, 9520, 9530},         {LT65, "1800-26", true, 3040000, 3050000},
        {LT75, "508.0-11", true, 91900, 92000},       {LT75, "700-15", false, 6990, 7000},
        {LT75, "914.4-12", true, 350000, 349000},     {LT75, "1016.0-16", true, 576000, 575000},
        {LT75, "1200-22", true, 1110000, 1100000},    {LT75, "1828.8-22", false, 29900, 29200},
        {PT, "1100-13", false, 9320, 9310},           {PT, "1117.6-10", true, 441000, 411000},
        {PP, "800-11", true, 202000, 203000},         {PP, "1100-13", true, 486000, 487000},
        {PP, "1100-14", true, 522000, 523000},        {PP, "1100-18", true, 664000, 665000},
        {PP, "1300-22", true, 1160000, 1170000},      {PP, "1300-24", true, 1260000, 1270000},
        {PP, "1320.8-21", true, 1160000, 1150000},    {PP, "1400-23", false, 20400, 20500},
        {PP, "1500-23", true, 1660000, 1670000},      {PP, "1600-18", true, 1520000, 1510000},
        {PP, "1625.6-17", false, 18200, 18300},       {PP, "1625.6-26", false, 27400, 27500},
        {PP, "1800-22", false, 26300, 26400},         {PP, "1800-24", false, 28600, 28700},
        {PP, "1800-28", false, 32200, 33200},         {PP, "1828.8-25", false, 31300, 30400},
        {PP, "2000-22", true, 2980000, 2970000},      {PP, "2000-22", false, 29800, 29700},
        {PP, "2000-23", true, 3100000, 3110000},      {PP, "2000-23", false, 31000, 31100},
        {PP, "2000-25", true, 3360000, 3370000},      {PP, "2000-25", false, 33600, 33700},
    };
    // Counts per joint how many cells the list declares held, to compare later with how many cells
    // actually differ from the rule.
    int heldCells[4] = {};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << JointName(c.joint) << " " << c.key << (c.inertia ? " I" : " Z"));
        ++heldCells[static_cast<int>(c.joint)];
        // Linear search over the joint's rows; null means the key is not in that table, which
        // stops this case.
        const PipeSheetPileRow* row = nullptr;
        for (const auto& r : PipeSheetPileRows(c.joint))
            if (r.key == c.key)
                row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(c.inertia ? row->inertia : row->modulus, c.held);
        // The rule is fed the row's own diameter, thickness and joint addition, so the comparison
        // isolates the stored cell from the formula.
        const auto rule = PipeSheetPileRule(row->diameter, row->thickness, row->jointAddition);
        EXPECT_EQ(c.inertia ? rule.inertia : rule.modulus, c.rule);
        // The other column of the row follows the rule unless it is held too.
        const PipeSheetPileSection shown = LookupPipeSheetPile(c.joint, c.key, row->diameter);
        EXPECT_EQ(c.inertia ? shown.inertia : shown.modulus, c.held);
    }

    // Every other cell of every table is the rule's value.
    int differing[4] = {};
    // Each row adds 0, 1 or 2 differing cells; equal totals per joint mean no cell departs from
    // the rule unless the list above names it.
    for (PipeJoint joint : kJoints)
        for (const auto& row : PipeSheetPileRows(joint)) {
            const auto rule = PipeSheetPileRule(row.diameter, row.thickness, row.jointAddition);
            differing[static_cast<int>(joint)] += (row.inertia != rule.inertia) + (row.modulus != rule.modulus);
        }
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(differing[j], heldCells[j]) << JointName(kJoints[j]);
}

struct WidthCase {
    PipeJoint joint;
    const char* key;
    double diameter;
    double width;
};

// Widths are compared both as doubles and as three-decimal text, so a value that is near but
// rounds to a different shown thousandth still fails.
TEST(PipeSheetPileTables, WidthsRoundHalfUpOnTheDecimalValueAndFollowTheDiameterArgument)
{
    using enum PipeJoint;
    const WidthCase cases[] = {
        // Halfway between two thousandths: binary arithmetic alone would give the lower one.
        {LT75, "609.6-9", 609.6, 0.682},   {LT75, "1016.0-9", 1016, 1.094},
        {LT75, "2032.0-18", 2032, 2.114},  {LT65, "1400-12", 1400, 1.472},
        {LT65, "1200-11", 1200, 1.271},    {LT75, "1200-11", 1200, 1.279},
        {PT, "1200-11", 1200, 1.38},       {PP, "1200-11", 1200, 1.448},
        {LT65, "500-9", 508, 0.571},       // the row of 500, the width of 508
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << JointName(c.joint) << " " << c.key << " D=" << c.diameter);
        const double width = LookupPipeSheetPile(c.joint, c.key, c.diameter).width;
        EXPECT_DOUBLE_EQ(width, c.width);
        EXPECT_EQ(FormatNumber(width, "#0.000"), FormatNumber(c.width, "#0.000"));
    }

    // Every row against decimal arithmetic in tenths of a millimetre.
    for (PipeJoint joint : kJoints)
        for (const auto& row : PipeSheetPileRows(joint)) {
            // Each part is rounded to tenths of a millimetre separately, which keeps binary error
            // out of the sum; for a sum of 6815 tenths (681.5 mm), (6815 + 5) / 10 gives 682 in
            // integer division, so the width is 0.682 m, with the half rounded up.
            const long long tenths = std::llround(row.diameter * 10) + std::llround(row.jointAddition * 10);
            const double expected = static_cast<double>((tenths + 5) / 10) / 1000;
            const auto found = FindPipeSheetPileSection(joint, row.key, row.diameter);
            ASSERT_TRUE(found);
            EXPECT_DOUBLE_EQ(found->width, expected) << JointName(joint) << " " << row.key;
        }
}

// Near misses include a missing ".0", an extra leading zero, blanks, a prefix character, a
// thickness a diameter does not offer and the empty text; every one must fail to be found and must
// zero all three values.
TEST(PipeSheetPileTables, AMissClearsAllThreeValues)
{
    const char* misses[] = {"508-10", "500-15", "500-9t", "φ500-9", "500 - 9", "500-9 ", " 500-9",
                            "500-09", "2032-30", ""};
    for (PipeJoint joint : kJoints)
        for (const char* key : misses) {
            SCOPED_TRACE(::testing::Message() << JointName(joint) << " '" << key << "'");
            // Shows the table still answers the plain key, so the zeros below come from the miss
            // and not from an empty table.
            ASSERT_GT(LookupPipeSheetPile(joint, "500-9", 500).width, 0);
            EXPECT_FALSE(FindPipeSheetPileSection(joint, key, 500));
            const PipeSheetPileSection shown = LookupPipeSheetPile(joint, key, 500);
            EXPECT_EQ(shown.inertia, 0);
            EXPECT_EQ(shown.modulus, 0);
            EXPECT_EQ(shown.width, 0);
        }
}

// Each named wrapper reads its own joint's table, and the joint text list maps back one to one
// onto kJoints in the same order.
TEST(PipeSheetPileTables, NamedLookupsUseTheirJointTables)
{
    const PipeSheetPileSection lt65 = LookupPipeSheetPileLT65("1000-15", 1000);
    EXPECT_EQ(lt65.modulus, 10500);
    EXPECT_DOUBLE_EQ(lt65.width, 1.07);
    EXPECT_DOUBLE_EQ(LookupPipeSheetPileLT75("1000-15", 1000).width, 1.077);
    EXPECT_EQ(LookupPipeSheetPilePT("1000-15", 1000).modulus, 9540);
    EXPECT_EQ(LookupPipeSheetPilePP("1000-15", 1000).modulus, 9020);

    const auto texts = PipeJointTexts();
    ASSERT_EQ(texts.size(), 4u);
    EXPECT_EQ(texts[0], "L-T型(2港湾型 L65×65×8)");
    EXPECT_EQ(texts[3], "P-P型(パイプ型)");
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(PipeJointOfText(texts[i]), kJoints[i]);
    // Only an exact list text gives a joint; the empty text and texts with different characters,
    // such as x in place of ×, give none.
    EXPECT_FALSE(PipeJointOfText(""));
    EXPECT_FALSE(PipeJointOfText("L-T型(2港湾型 L65x65x8)"));
    EXPECT_FALSE(PipeJointOfText("P-T型（パイプT型）"));
}

// Builds "9t 10t ... " with a space after every entry for first to last inclusive, in the same
// shape as Joined, and gives an empty text when first is past last.
std::string Range(int first, int last)
{
    std::string s;
    for (int t = first; t <= last; ++t)
        s += std::to_string(t) + "t ";
    return s;
}

// Puts a space after every entry so the result compares directly with Range.
std::string Joined(const std::vector<std::string>& entries)
{
    std::string s;
    for (const auto& e : entries)
        s += e + " ";
    return s;
}

// A diameter of 0 is offered the same thicknesses as 500, and 2032.1, beyond the largest diameter,
// is offered none.
TEST(PipeThicknessEntries, EachDiameterOffersTheThicknessesItsRowsHold)
{
    const std::pair<double, std::string> cases[] = {
        {500, Range(9, 14)},      {609.6, Range(9, 14)},    {700, Range(9, 16)},
        {914.4, Range(9, 18)},    {1016, Range(9, 20)},     {1117.6, Range(10, 20)},
        {1219.2, Range(11, 22)},  {1320.8, Range(12, 24)},  {1524, Range(12, 26)},
        {1600, Range(14, 26)},    {1800, Range(16, 30)},    {1828.8, Range(16, 30)},
        {2000, Range(18, 30)},    {2032, Range(18, 30)},    {0, Range(9, 14)},
        {2032.1, ""},
    };
    for (const auto& [diameter, expected] : cases)
        EXPECT_EQ(Joined(PipeThicknessEntries(diameter)), expected) << diameter;

    // Every pair the two lists can form is a key of every table.
    const auto diameters = PipeDiameterEntries();
    // 28 diameter entries; the pair count must reach the 310 table rows, and every pair must be
    // found in all four tables.
    ASSERT_EQ(diameters.size(), 28u);
    EXPECT_EQ(diameters.front(), "φ500");
    EXPECT_EQ(diameters[1], "φ508.0");
    EXPECT_EQ(diameters.back(), "φ2032.0");
    std::size_t pairs = 0;
    for (const auto& entry : diameters) {
        // The diameter entry is cut to its number text and parsed, so each thickness list is asked
        // for with the numeric diameter.
        const double diameter = RunValueOfText(PipeDiameterPart(entry));
        for (const auto& t : PipeThicknessEntries(diameter)) {
            const std::string key = PipeKey(entry, t);
            for (PipeJoint joint : kJoints)
                EXPECT_TRUE(FindPipeSheetPileSection(joint, key, diameter)) << key;
            ++pairs;
        }
    }
    EXPECT_EQ(pairs, 310u);
}

// PipeKey joins the trimmed parts with a hyphen; a one-character entry trims to empty, and two
// empty entries still give "-".
TEST(PipeKey, DropsTheFirstAndLastCharacterOfTheEntries)
{
    EXPECT_EQ(PipeDiameterPart("φ508.0"), "508.0");
    EXPECT_EQ(PipeThicknessPart("10t"), "10");
    EXPECT_EQ(PipeKey("φ508.0", "10t"), "508.0-10");
    EXPECT_EQ(PipeKey("φ1000", "9t"), "1000-9");
    EXPECT_EQ(RunValueOfText(PipeDiameterPart("φ508.0")), 508);
    // Whole characters, not bytes, even for a wide last character.
    EXPECT_EQ(PipeThicknessPart("9ｔ"), "9");
    EXPECT_EQ(PipeDiameterPart("5"), "");
    EXPECT_EQ(PipeKey("", ""), "-");
}

// All generated rows, one per line, compared with the reviewed golden file.
// Run with DORVANE_UPDATE_GOLDEN=1 to rewrite it, then review the difference.
TEST(PipeSheetPileTables, GeneratedRowsMatchTheReviewedGoldenFile)
{
    // One tab-separated line per row after a header: joint, key, inertia, modulus and width to
    // three decimals.
    std::ostringstream out;
    out << "# joint\tkey\tI cm4/m\tZ cm3/m\twidth m\n";
    for (PipeJoint joint : kJoints)
        for (const auto& row : PipeSheetPileRows(joint)) {
            const auto found = FindPipeSheetPileSection(joint, row.key, row.diameter);
            out << JointName(joint) << '\t' << row.key << '\t' << ShortestNumberText(row.inertia) << '\t'
                << ShortestNumberText(row.modulus) << '\t' << FormatNumber(found->width, "0.000") << '\n';
        }
    const std::string path = std::string(DORVANE_SOURCE_DIR) + "/tests/materials/golden/pipe_sheet_pile_rows.tsv";
    // With the variable set, the file is rewritten and the test skipped rather than compared
    // against what it just wrote.
    if (std::getenv("DORVANE_UPDATE_GOLDEN")) {
        // Binary mode writes the newlines unchanged, so the byte comparison below agrees across
        // platforms.
        std::ofstream(path, std::ios::binary) << out.str();
        GTEST_SKIP() << "golden file rewritten: " << path;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing " << path;
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(out.str(), golden.str());
}

}  // namespace
