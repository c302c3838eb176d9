/*
 * Tests the anchored-wall field table without building a window, calling its free functions
 * directly. The tests cover the condition cells written to the project workbook, the captions of
 * their rows, the splitting of saved H and pipe sizes into parts, the read-back of every number
 * the window can compute, the range each box accepts, and the two tie-rod level checks.
 * ExpectReadBack turns a number into text as the window would, parses that text back with
 * RunValueOfText, and asks SavedNumberText whether the field's row takes the value.
 */
#include "sheet_pile_input/core/AnchoredWallFields.h"

#include "materials/Corrosion.h"
#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <set>

using namespace anchored_wall_fields;
using sheet_pile_design::AnchoredWallFormTexts;
using sheet_pile_design::AnchoredWallInputs;

TEST(AnchoredWallFieldTable, TheBlockIsWrittenInCellOrderWithItsHalves)
{
    AnchoredWallFormTexts texts;
    texts.Cmb前矢板種類 = "φ1000";
    texts.Cmb前t = "12t";
    AnchoredWallInputs in;
    in.FrontKind = sheet_pile_design::FrontPileKind::SteelPipeSheetPile;
    in.FrontPileType = "φ1000×12t";
    in.TieRodCorrosion = 2.0;  // doubled by the tie-rod step
    in.WaleModulus = 800;      // doubled by the wale step
    const auto cells = AnchoredWallConditionCells(in, texts);
    std::vector<std::string> addresses;
    for (const auto& c : cells)
        addresses.push_back(c.address);
    ASSERT_EQ(addresses.size(), 39u);  // B44-B82 but B60, B65, B68; C45, C64, D64
    EXPECT_EQ(addresses.front(), "B44");
    EXPECT_EQ(addresses[1], "B45");
    EXPECT_EQ(addresses[2], "C45");
    EXPECT_EQ(addresses.back(), "B82");
    // None of the three skipped rows may appear anywhere in the written list, not only at the
    // ends.
    const std::set<std::string> skipped{"B60", "B65", "B68"};
    for (const auto& a : addresses)
        EXPECT_FALSE(skipped.count(a)) << a;
    // An address missing from the list yields an empty SavedValue, so the comparisons below fail
    // instead of reading past the list.
    auto value = [&](const char* a) {
        for (const auto& c : cells)
            if (c.address == a)
                return c.value;
        return SavedValue{};
    };
    EXPECT_EQ(value("B45"), SavedValue{std::string("φ1000")});
    EXPECT_EQ(value("C45"), SavedValue{std::string("12t")});
    // The saved cells hold half the inputs: TieRodCorrosion 2.0 is saved as 1.0 and WaleModulus
    // 800 as 400, the halves the comments above say the later steps double.
    EXPECT_EQ(value("B62"), SavedValue{1.0});
    EXPECT_EQ(value("B67"), SavedValue{400.0});

    // A wall of sheet piles has no thickness: the template's C45 stays.
    in.FrontKind = sheet_pile_design::FrontPileKind::SteelSheetPile;
    in.FrontPileType = "ＳＰ－ⅤL型";
    const auto sheet = AnchoredWallConditionCells(in, texts);
    // Without a thickness C45 is dropped, giving one cell fewer than the pipe case and putting B46
    // right after B45.
    EXPECT_EQ(sheet.size(), 38u);
    EXPECT_EQ(std::get<std::string>(sheet[1].value), "ＳＰ－ⅤL型");
    EXPECT_EQ(sheet[2].address, "B46");
}

TEST(AnchoredWallFieldTable, EveryWrittenRowHasItsCaption)
{
    std::set<int> captioned;
    for (const auto& c : AnchoredWallConditionCaptions())
        captioned.insert(c.row);
    for (const FieldRow& row : AnchoredWallFieldRows()) {
        // Only column-B cells need a caption; the row number is the digits after the letter, so
        // "B62" is looked up as 62, and rows with no cell are skipped.
        if (row.cell && row.cell[0] == 'B') {
            EXPECT_TRUE(captioned.count(std::stoi(row.cell + 1))) << row.cell;
        }
    }
}

TEST(AnchoredWallFieldTable, SavedSizesSplitIntoTheirParts)
{
    const auto h = SplitHSize("458×417×9×12");
    ASSERT_TRUE(h);
    EXPECT_EQ(*h, (std::array<std::string, 4>{"458", "417", "9", "12"}));
    // Refused sizes have three or five parts, a non-digit part, no text at all, or an ASCII x in
    // place of ×.
    for (const char* bad : {"458×417×30", "458×417×30×50×1", "458×abc×30×50", "", "458x417x30x50"})
        EXPECT_FALSE(SplitHSize(bad)) << bad;

    // The thickness keeps its decimals and loses the trailing t; the refused forms below lack the
    // φ, the diameter, the thickness digits or the t.
    const auto p = SplitPipeSize("φ1000×12.5t");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->diameter, "1000");
    EXPECT_EQ(p->thickness, "12.5");
    const auto q = SplitPipeSize("φ500.0×9t");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->diameter, "500.0");
    for (const char* bad : {"φ500", "500×9t", "φ×9t", "φ500×t", "φ500×9"})
        EXPECT_FALSE(SplitPipeSize(bad)) << bad;
}

namespace {

// A number the window writes into a box comes back from the saved project
// as the numeric value of the box's text.
void ExpectReadBack(Field field, double written, const char* pattern = nullptr)
{
    // A pattern gives the box's fixed decimals, e.g. a width of 0.4 with "#0.000" becomes "0.400"
    // and parses back to 0.4; with no pattern the shortest text that rounds back is used.
    const std::string text = pattern ? FormatNumber(written, pattern) : ShortestNumberText(written);
    EXPECT_TRUE(SavedNumberText(RowOf(field), RunValueOfText(text))) << RowOf(field).control << " " << text;
}

void ExpectCorrodedReadBack(Field inertia, Field modulus, std::optional<double> i, std::optional<double> z)
{
    // An empty optional skips that box, so only values the calculation produced are checked.
    if (i)
        ExpectReadBack(inertia, *i);
    if (z)
        ExpectReadBack(modulus, *z);
}

}  // namespace

// Whatever the window computes from its tables, and from the largest inputs
// a user can type next to them, opens again once saved.
TEST(AnchoredWallFieldTable, EveryValueTheWindowComputesIsReadBack)
{
    using F = Field;
    for (std::string_view key : SteelSheetPileTypes()) {
        const auto s = FindSteelSheetPileSection(key);
        ASSERT_TRUE(s);
        for (F f : {F::Txt前モーメントI0, F::Txt控えモーメントI0})
            ExpectReadBack(f, s->inertia);
        for (F f : {F::Txt前係数Z0, F::Txt控え係数Z0})
            ExpectReadBack(f, s->modulus);
        ExpectReadBack(F::Txtタイ材取付一本, s->width, "#0.000");
        // The spacing is the width times a pile count, 8 for the sheet-pile table here and 5 for
        // the pipe tables below.
        ExpectReadBack(F::Txtタイ材取付間隔, 8 * s->width, "#0.000");
    }
    for (PipeJoint joint : {PipeJoint::LT65, PipeJoint::LT75, PipeJoint::PT, PipeJoint::PP}) {
        for (const PipeSheetPileRow& row : PipeSheetPileRows(joint)) {
            const auto s = FindPipeSheetPileSection(joint, row.key, row.diameter);
            ASSERT_TRUE(s);
            ExpectReadBack(F::Txt前モーメントI0, s->inertia);
            ExpectReadBack(F::Txt前係数Z0, s->modulus);
            ExpectReadBack(F::Txtタイ材取付一本, s->width, "#0.000");
            ExpectReadBack(F::Txtタイ材取付間隔, 5 * s->width, "#0.000");
            // A corrosion allowance past the wall thickness turns the section negative.
            for (double c : {1.0, 20.0, 99.99})
                ExpectCorrodedReadBack(F::Txt前モーメントI1, F::Txt前係数Z1,
                                       CalcPipeInertiaPerWidth(row.diameter, row.thickness, c, s->width),
                                       CalcPipeModulusPerWidth(row.diameter, row.thickness, c, s->width));
        }
    }
    for (std::string_view key : HBeamPileSizes()) {
        const auto s = FindHBeamPileSection(key);
        ASSERT_TRUE(s);
        ExpectReadBack(F::Txt控えモーメントI0, s->inertia);
        ExpectReadBack(F::Txt控え係数Z0, s->modulus);
    }
    // Custom H sizes and anchorage pipes as large as their boxes take.
    for (double c : {0.0, 1.0, 99.99}) {
        // The largest custom H size the boxes take (999×999×99×99) and a small one, each at no,
        // light and the largest corrosion.
        ExpectCorrodedReadBack(F::Txt控えモーメントI1, F::Txt控え係数Z1, CalcHSectionInertia(999, 999, 99, 99, c),
                               CalcHSectionModulus(999, 999, 99, 99, c));
        ExpectCorrodedReadBack(F::Txt控えモーメントI1, F::Txt控え係数Z1, CalcHSectionInertia(100, 100, 6, 8, c),
                               CalcHSectionModulus(100, 100, 6, 8, c));
        // Anchorage pipes get a width of 1, so the per-width values are the whole pipe's;
        // thicknesses run up to 9999.
        for (double t : {9.0, 99.9, 9999.0})
            ExpectCorrodedReadBack(F::Txt控えモーメントI1, F::Txt控え係数Z1, CalcPipeInertiaPerWidth(9999.9, t, c, 1),
                                   CalcPipeModulusPerWidth(9999.9, t, c, 1));
    }
    for (std::string_view key : WaleChannelSections())
        ExpectReadBack(F::Txt腹Z, FindWaleChannelModulus(key).value());
    // The largest width box value at eight piles: 8 × 99999 = 799992, shown as "799992.000".
    ExpectReadBack(F::Txtタイ材取付間隔, 8 * 99999.0, "#0.000");
}

TEST(AnchoredWallFieldTable, ASavedValueGoesOnlyWhereTheBoxCouldHaveHeldIt)
{
    using F = Field;
    struct Case {
        F field;
        double value;
        const char* shown;  // nullptr: refused
    } cases[] = {
        {F::TxtTRL, 2.5, "+2.50"},
        {F::TxtTRL, -99.99, "-99.99"},
        {F::TxtTRL, 1e15, nullptr},
        {F::TxtTRL, 1234567, nullptr},
        {F::Txt前腐食代, -1.5, nullptr},
        {F::Txt前腐食代, 99999, "99999.00"},
        {F::Txt前腐食代, 123456, nullptr},
        {F::Txt控え工天端高, 3, "+3.00"},
        {F::Txt前地盤反力係数, -27, nullptr},
        {F::Txt前ヤング係数, 1234567, nullptr},
        {F::Txt継手地盤反力係数, 42, "42.0"},
        {F::Txt控え弾性係数, 200.5, "200.5"},
        {F::Txt前モーメントI0, 8740.5, nullptr},
        {F::Txt前安全率0, std::numeric_limits<double>::infinity(), nullptr},
        {F::Txt前安全率0, std::numeric_limits<double>::quiet_NaN(), nullptr},
        {F::Txtタイ材取付間隔, -2, nullptr},
        {F::Txt腹Z, 20.2, "20.2"},
        {F::Txt控Fai, 1234567, nullptr},
        // The section properties take what the window can compute.
        {F::Txt控えモーメントI1, -1230, "-1230"},
        {F::Txt控えモーメントI0, 49100000000, "49100000000"},
        {F::Txt前係数Z1, 1e15, nullptr},
    };
    // A case with an expected text must get exactly that text, sign and decimals included, e.g.
    // 2.5 on the level box becomes "+2.50"; every other case must be refused.
    for (const Case& c : cases) {
        const auto text = SavedNumberText(RowOf(c.field), c.value);
        if (c.shown)
            EXPECT_EQ(text, std::optional<std::string>(c.shown)) << RowOf(c.field).control << " " << c.value;
        else
            EXPECT_FALSE(text) << RowOf(c.field).control << " " << c.value << " " << text.value_or("");
    }

    // SavedTextFits checks a saved text against the box's own limits, such as the one decimal of
    // "12.5" or the five characters of "458.5".
    const std::pair<F, const char*> fits[] = {
        {F::Txt控t, "9"}, {F::Txt控t, "12.5"}, {F::Txt控t, "9999.0"}, {F::Txt控Fai, "123456.0"}, {F::Txt控え杭0, "458"}, {F::Txt控え杭3, "12"},
        {F::Txt控え杭0, "458.5"}, {F::Txt控え杭2, "6.5"}};
    for (const auto& [field, text] : fits)
        EXPECT_TRUE(SavedTextFits(RowOf(field), text)) << text;
    // Refused: leading zeros, a sign in an unsigned box, one character too many, a second decimal,
    // and texts of 100000 digits.
    const std::pair<F, std::string> refused[] = {
        {F::Txt控t, "00009"}, {F::Txt控t, "-9"}, {F::Txt控t, "99999.0"},
        {F::Txt控Fai, std::string(100000, '9')}, {F::Txt控え杭0, "458.55"}, {F::Txt控え杭2, "12345"}, {F::Txt控え杭3, "-12"},
        {F::Txt控え杭1, std::string(100000, '4')}};
    for (const auto& [field, text] : refused)
        EXPECT_FALSE(SavedTextFits(RowOf(field), text)) << text.substr(0, 20);
}

TEST(AnchoredWallFieldTable, TheTieRodLiesAboveTheLwlAndNotAboveTheGround)
{
    using earth_pressure::InputFault;
    // Equal levels are a fault, since the tie rod must lie above the LWL; an empty T.R.L. is a
    // fault too, while +0.01 over ±0.00 passes.
    EXPECT_TRUE(TieRodLevelFault("±0.00", "±0.00").has_value());
    EXPECT_EQ(TieRodLevelFault("", "±0.00")->label, "タイ材取付点T.R.L");
    EXPECT_FALSE(TieRodLevelFault("+0.01", "±0.00").has_value());
    // Above the ground is a fault naming the box's label and control, while a T.R.L. level with
    // the ground is accepted.
    EXPECT_EQ(TieRodAboveGroundFault("+3.01", "+3.00"), (InputFault{"タイ材取付点T.R.L", "TxtTRL"}));
    EXPECT_FALSE(TieRodAboveGroundFault("+3.00", "+3.00").has_value());
    EXPECT_FALSE(TieRodAboveGroundFault("+2.50", "+3.00").has_value());
}
