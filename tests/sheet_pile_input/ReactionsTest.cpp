// The recomputing rules of the anchored-wall window on its texts alone, no
// window built: each case an edit on the sample's texts and exactly the
// boxes it changes, with their texts.
#include "sheet_pile_input/core/AnchoredWallReactions.h"

#include "materials/Corrosion.h"
#include "materials/PipeSheetPiles.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "numeric/TypedInput.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>

using namespace anchored_wall_fields;
using sheet_pile_design::AnchoredWallFormTexts;

namespace {

using Changes = std::map<std::string, std::string>;  // control -> text after the edit
using Reaction = AnchoredWallFormTexts (*)(AnchoredWallFormTexts);

struct Case {
    const char* name;
    std::function<void(AnchoredWallFormTexts&)> edit;  // the texts the rule finds
    Reaction reaction;
    Changes changed;
};

// The boxes whose text differs between two copies of the window.
Changes ChangedBoxes(AnchoredWallFormTexts before, AnchoredWallFormTexts after)
{
    Changes out;
    for (const FieldRow& row : AnchoredWallFieldRows())
        if (row.text && *row.text(before) != *row.text(after))
            out[row.control] = *row.text(after);
    return out;
}

std::string Shown(std::optional<double> value)
{
    return value ? typed_input::PlainDecimalText(*value) : "(none)";
}

// φ500×9t of a joint, the width per pile and the count as the window has them.
void Pipe500x9(AnchoredWallFormTexts& t, PipeJoint joint)
{
    t.Opn鋼矢板 = false;
    t.Cmb前矢板種類 = "φ500";
    t.Cmb前t = "9t";
    t.Cmb継手種類 = std::string(PipeJointTexts()[static_cast<std::size_t>(joint)]);
    t.Txt前腐食代 = "1.00";
    t.Cmbタイ材間隔 = "2";
}

// What a pipe of the joint's table gives the front boxes, 500 × 9 with c = 1,
// two piles per tie.
Changes PipeChanges(PipeJoint joint)
{
    const auto row = FindPipeSheetPileSection(joint, "500-9", 500);
    EXPECT_TRUE(row);
    const std::string width = FormatNumber(row->width, "#0.000");
    const std::string spacing = FormatNumber(2 * RunValueOfText(width), "#0.000");
    return {{"Txt前モーメントI(0)", Shown(row->inertia)},
            {"Txt前係数Z(0)", Shown(row->modulus)},
            {"Txt前モーメントI(1)", Shown(CalcPipeInertiaPerWidth(500, 9, 1, row->width))},
            {"Txt前係数Z(1)", Shown(CalcPipeModulusPerWidth(500, 9, 1, row->width))},
            {"Txt継手I", Shown(row->inertia)},
            {"Txtタイ材取付一本", width},
            {"Txtタイ材取付間隔", spacing}};
}

Changes HSizeChanges(double H, double B, double t1, double t2, double c)
{
    return {{"Txt控えモーメントI(0)", Shown(CalcHSectionInertia(H, B, t1, t2, 0))},
            {"Txt控え係数Z(0)", Shown(CalcHSectionModulus(H, B, t1, t2, 0))},
            {"Txt控えモーメントI(1)", Shown(CalcHSectionInertia(H, B, t1, t2, c))},
            {"Txt控え係数Z(1)", Shown(CalcHSectionModulus(H, B, t1, t2, c))}};
}

Changes AnchorPipeChanges(double D, double t, double c)
{
    return {{"Txt控えモーメントI(0)", Shown(CalcPipeInertiaPerWidth(D, t, 0, 1))},
            {"Txt控え係数Z(0)", Shown(CalcPipeModulusPerWidth(D, t, 0, 1))},
            {"Txt控えモーメントI(1)", Shown(CalcPipeInertiaPerWidth(D, t, c, 1))},
            {"Txt控え係数Z(1)", Shown(CalcPipeModulusPerWidth(D, t, c, 1))}};
}

Changes With(Changes changes, const Changes& more)
{
    for (const auto& [control, text] : more)
        changes[control] = text;
    return changes;
}

void RunCases(const std::vector<Case>& cases)
{
    for (const Case& c : cases) {
        AnchoredWallFormTexts before = SampleInputTexts();
        c.edit(before);
        EXPECT_EQ(ChangedBoxes(before, c.reaction(before)), c.changed) << c.name;
    }
}

}  // namespace

TEST(AnchoredWallReactions, TheTieSpacingFollowsTheWidthAndTheCount)
{
    RunCases({
        {"the sample as it is", [](auto&) {}, AfterTieSpacingEdit, {}},
        {"a width typed", [](auto& t) { t.Txtタイ材取付一本 = "0.56"; }, AfterTieSpacingEdit,
         {{"Txtタイ材取付間隔", "2.240"}}},
        {"a count chosen", [](auto& t) { t.Cmbタイ材間隔 = "8"; }, AfterTieSpacingEdit,
         {{"Txtタイ材取付間隔", "4.000"}}},
        {"a pipe wall's count", [](auto& t) { t.Cmbタイ材間隔 = "3"; t.Txtタイ材取付一本 = "0.563"; },
         AfterTieSpacingEdit, {{"Txtタイ材取付間隔", "1.689"}}},
        {"a trailing minus reads as the number", [](auto& t) { t.Txtタイ材取付一本 = "1.5-"; }, AfterTieSpacingEdit,
         {{"Txtタイ材取付間隔", "6.000"}}},
        {"an empty width", [](auto& t) { t.Txtタイ材取付一本 = ""; }, AfterTieSpacingEdit,
         {{"Txtタイ材取付間隔", "0.000"}}},
        {"a width that is no number", [](auto& t) { t.Txtタイ材取付一本 = "."; }, AfterTieSpacingEdit,
         {{"Txtタイ材取付間隔", "0.000"}}},
        {"no count chosen", [](auto& t) { t.Cmbタイ材間隔 = ""; }, AfterTieSpacingEdit,
         {{"Txtタイ材取付間隔", "0.000"}}},
        {"with the wale", [](auto& t) { t.Txtタイ材取付一本 = "0.6"; t.Cmb腹起し = "[75×40×5×7"; }, WithDerivedBoxes,
         {{"Txtタイ材取付間隔", "2.400"}, {"Txt腹Z", "20.2"}}},
    });
}

TEST(AnchoredWallReactions, TheWaleModulusComesFromTheChannelTable)
{
    RunCases({
        {"a channel chosen", [](auto& t) { t.Cmb腹起し = "[75×40×5×7"; }, AfterWaleChoice, {{"Txt腹Z", "20.2"}}},
        {"the sample's channel", [](auto& t) { t.Txt腹Z = ""; }, AfterWaleChoice, {{"Txt腹Z", "334"}}},
        // A channel the table does not hold: the box keeps what the table gave last.
        {"no channel chosen", [](auto& t) { t.Cmb腹起し = ""; }, AfterWaleChoice, {}},
    });
}

TEST(AnchoredWallReactions, AFrontWallOfSheetPilesTakesItsSectionAndWidth)
{
    RunCases({
        {"a type chosen", [](auto& t) { t.Cmb前矢板種類 = "ＳＰ－Ⅱ型"; }, AfterFrontSheetPileChoice,
         {{"Txt前モーメントI(0)", "8740"},
          {"Txt前モーメントI(1)", "8740"},
          {"Txt前係数Z(0)", "874"},
          {"Txt前係数Z(1)", "874"},
          {"Txtタイ材取付一本", "0.400"},
          {"Txtタイ材取付間隔", "1.600"}}},
        // The sample keeps other values after corrosion: the choice writes
        // the table's on both sides; its width is unchanged.
        {"the sample's type again", [](auto&) {}, AfterFrontSheetPileChoice,
         {{"Txt前モーメントI(1)", "63000"}, {"Txt前係数Z(1)", "3150"}}},
        // A type the table does not hold: the boxes keep their texts, the
        // spacing follows the width as the box shows it.
        {"no type chosen", [](auto& t) { t.Cmb前矢板種類 = ""; t.Txtタイ材取付一本 = "0.7"; }, AfterFrontSheetPileChoice,
         {{"Txtタイ材取付間隔", "2.800"}}},
    });
}

TEST(AnchoredWallReactions, AFrontWallOfPipesTakesTheTableOfItsJoint)
{
    std::vector<Case> cases;
    for (PipeJoint joint : {PipeJoint::LT65, PipeJoint::LT75, PipeJoint::PT, PipeJoint::PP})
        cases.push_back({PipeJointTexts()[static_cast<std::size_t>(joint)].data(),
                         [joint](auto& t) { Pipe500x9(t, joint); }, AfterFrontPipeChoice,
                         PipeChanges(joint)});
    cases.push_back({"no joint chosen counts as L65", [](auto& t) { Pipe500x9(t, PipeJoint::PP); t.Cmb継手種類 = ""; },
                     AfterFrontPipeChoice, PipeChanges(PipeJoint::LT65)});
    // A key the tables do not hold gives 0; after corrosion nothing divides by that width.
    cases.push_back({"no thickness chosen", [](auto& t) { Pipe500x9(t, PipeJoint::LT65); t.Cmb前t = ""; },
                     AfterFrontPipeChoice,
                     {{"Txt前モーメントI(0)", "0"},
                      {"Txt前係数Z(0)", "0"},
                      {"Txt継手I", "0"},
                      {"Txtタイ材取付一本", "0.000"},
                      {"Txtタイ材取付間隔", "0.000"}}});
    RunCases(cases);
    // The L65 table as the window shows it.
    Changes lt65 = PipeChanges(PipeJoint::LT65);
    EXPECT_EQ(lt65["Txt前モーメントI(0)"], "74400");
    EXPECT_EQ(lt65["Txt前係数Z(0)"], "2970");
    EXPECT_EQ(lt65["Txtタイ材取付一本"], "0.563");
    EXPECT_EQ(lt65["Txtタイ材取付間隔"], "1.126");
}

TEST(AnchoredWallReactions, TheFrontCorrosionRecomputesThePipeWithTheTablesWidth)
{
    const auto pp = FindPipeSheetPileSection(PipeJoint::PP, "500-9", 500);
    ASSERT_TRUE(pp);
    RunCases({
        // The width per pile as typed is not the pipe's: the table's divides.
        {"a corrosion typed", [](auto& t) { Pipe500x9(t, PipeJoint::PP); t.Txt前腐食代 = "2.5"; t.Txtタイ材取付一本 = "0.6"; },
         AfterFrontCorrosionEdit,
         {{"Txt前モーメントI(1)", Shown(CalcPipeInertiaPerWidth(500, 9, 2.5, pp->width))},
          {"Txt前係数Z(1)", Shown(CalcPipeModulusPerWidth(500, 9, 2.5, pp->width))}}},
        {"an empty corrosion", [](auto& t) { Pipe500x9(t, PipeJoint::LT65); t.Txt前腐食代 = ""; }, AfterFrontCorrosionEdit,
         {{"Txt前モーメントI(1)", Shown(CalcPipeInertiaPerWidth(500, 9, 0, 0.563))},
          {"Txt前係数Z(1)", Shown(CalcPipeModulusPerWidth(500, 9, 0, 0.563))}}},
        // No steel left: the modulus divides by zero, both boxes stay.
        {"a corrosion of half the diameter", [](auto& t) { Pipe500x9(t, PipeJoint::LT65); t.Txt前腐食代 = "250"; },
         AfterFrontCorrosionEdit, {}},
        // Sheet piles are no pipe of the tables.
        {"a wall of sheet piles", [](auto& t) { t.Txt前腐食代 = "2.00"; }, AfterFrontCorrosionEdit, {}},
    });
}

TEST(AnchoredWallReactions, TheAnchorageSectionFollowsItsKind)
{
    auto pipe = [](auto& t) {
        t.Cmb控え工形式 = "鋼管杭";
        t.Txt控Fai = "500";
        t.Txt控t = "9";
    };
    auto custom = [](auto& t) {
        t.Cmb控え使用杭 = "その他";
        t.Txt控え杭 = {"458", "417", "30", "50"};
    };
    // A sheet pile keeps its section after corrosion.
    const Changes sp2 = {{"Txt控えモーメントI(0)", "8740"},
                         {"Txt控えモーメントI(1)", "8740"},
                         {"Txt控え係数Z(0)", "874"},
                         {"Txt控え係数Z(1)", "874"}};
    RunCases({
        // H-beams of the list: the table before corrosion, the size after.
        {"a listed H-beam", [](auto& t) { t.Cmb控え使用杭 = "428×407×20×35"; t.Txt控え腐食代 = "1.5"; },
         AfterAnchorSectionChoice,
         {{"Txt控えモーメントI(1)", "107000"}, {"Txt控え係数Z(1)", "5020"}}},
        {"other H size chosen", [](auto& t) { t.Cmb控え使用杭 = "その他"; t.Txt控え杭 = {"300", "", "1", "2"}; },
         AfterAnchorSectionChoice,
         With(HSizeChanges(458, 417, 30, 50, 1),
              {{"Txt控え杭(0)", "458"}, {"Txt控え杭(1)", "417"}, {"Txt控え杭(2)", "30"}, {"Txt控え杭(3)", "50"}})},
        {"a custom size with decimals", [custom](auto& t) { custom(t); t.Txt控え杭 = {"458.5", "417", "30.5", "49.5"}; },
         AfterHSizeEdit, HSizeChanges(458.5, 417, 30.5, 49.5, 1)},
        {"a custom size part emptied", [custom](auto& t) { custom(t); t.Txt控え杭[1] = ""; }, AfterHSizeEdit,
         HSizeChanges(458, 0, 30, 50, 1)},
        {"a sheet pile anchorage", [](auto& t) { t.Cmb控え工形式 = "鋼矢板"; t.Cmb控え使用杭 = "ＳＰ－Ⅱ型"; },
         AfterAnchorSectionChoice,
         sp2},
        {"a sheet pile the table does not hold", [](auto& t) { t.Cmb控え工形式 = "鋼矢板"; t.Cmb控え使用杭 = ""; },
         AfterAnchorSectionChoice, {}},
        {"a pipe anchorage's list choice", [pipe](auto& t) { pipe(t); t.Txt控Fai = "800"; }, AfterAnchorSectionChoice, {}},

        // The kind chosen: a pipe starts at φ500×9.
        {"pipe chosen", [](auto& t) { t.Cmb控え工形式 = "鋼管杭"; t.Txt控Fai = "800"; t.Txt控t = ""; }, AfterAnchorTypeChoice,
         With(AnchorPipeChanges(500, 9, 1), {{"Txt控Fai", "500"}, {"Txt控t", "9"}})},
        {"H-beam chosen", [](auto& t) { t.Txt控えモーメントI = {"", ""}; }, AfterAnchorTypeChoice,
         {{"Txt控えモーメントI(0)", "119000"}, {"Txt控えモーメントI(1)", "110000"}}},
        {"sheet pile chosen", [](auto& t) { t.Cmb控え工形式 = "鋼矢板"; t.Cmb控え使用杭 = "ＳＰ－Ⅱ型"; },
         AfterAnchorTypeChoice,
         sp2},
    });
}

TEST(AnchoredWallReactions, ThePipeAnchorageFollowsItsDiameterThicknessAndCorrosion)
{
    auto pipe = [](auto& t) {
        t.Cmb控え工形式 = "鋼管杭";
        t.Txt控Fai = "500";
        t.Txt控t = "9";
    };
    RunCases({
        {"a diameter typed", [pipe](auto& t) { pipe(t); t.Txt控Fai = "812.8"; }, AfterAnchorPipeEdit,
         AnchorPipeChanges(812.8, 9, 1)},
        {"a thickness typed", [pipe](auto& t) { pipe(t); t.Txt控t = "12"; }, AfterAnchorPipeEdit,
         AnchorPipeChanges(500, 12, 1)},
        {"an empty thickness", [pipe](auto& t) { pipe(t); t.Txt控t = ""; }, AfterAnchorPipeEdit,
         AnchorPipeChanges(500, 0, 1)},
        {"a corrosion typed", [pipe](auto& t) { pipe(t); t.Txt控え腐食代 = "2.5"; }, AfterAnchorCorrosionEdit,
         AnchorPipeChanges(500, 9, 2.5)},
        // A diameter of 0 or one that leaves no steel: all four stay.
        {"an empty diameter", [pipe](auto& t) { pipe(t); t.Txt控Fai = ""; }, AfterAnchorPipeEdit, {}},
        {"a diameter that is no number", [pipe](auto& t) { pipe(t); t.Txt控Fai = "."; }, AfterAnchorPipeEdit, {}},
        {"no steel after corrosion", [pipe](auto& t) { pipe(t); t.Txt控Fai = "2"; }, AfterAnchorPipeEdit, {}},
    });
}

TEST(AnchoredWallReactions, TheAnchorageCorrosionRecomputesTheHBeams)
{
    RunCases({
        {"a listed H-beam", [](auto& t) { t.Txt控え腐食代 = "1.5"; }, AfterAnchorCorrosionEdit,
         {{"Txt控えモーメントI(1)", "107000"}, {"Txt控え係数Z(1)", "5020"}}},
        {"an empty corrosion", [](auto& t) { t.Txt控え腐食代 = ""; }, AfterAnchorCorrosionEdit,
         {{"Txt控えモーメントI(1)", Shown(CalcHSectionInertia(428, 407, 20, 35, 0))},
          {"Txt控え係数Z(1)", Shown(CalcHSectionModulus(428, 407, 20, 35, 0))}}},
        {"a custom size", [](auto& t) { t.Cmb控え使用杭 = "その他"; t.Txt控え杭 = {"400", "400", "13", "21"}; t.Txt控え腐食代 = "2"; },
         AfterAnchorCorrosionEdit, HSizeChanges(400, 400, 13, 21, 2)},
        // A sheet pile keeps its section.
        {"a sheet pile", [](auto& t) { t.Cmb控え工形式 = "鋼矢板"; t.Txt控え腐食代 = "2"; }, AfterAnchorCorrosionEdit, {}},
    });
}

// The edit of one field by its control name: the text put in, the defaults
// the choice of a kind picks, and a box's rule only where the window lets
// the user at the box.
TEST(AnchoredWallReactions, AnEditPutsItsTextAndPicksTheDefaultsOfAKind)
{
    const AnchoredWallFormTexts sheetPiles = SampleInputTexts();
    const AnchoredWallFormTexts pipes = EditField(sheetPiles, "Opn鋼管矢板", "1");
    struct EditCase {
        const AnchoredWallFormTexts* before;
        const char* control;
        const char* text;
        Changes after;  // control -> its text after the edit
    };
    const EditCase cases[] = {
        {&sheetPiles, "Opn鋼管矢板", "1",
         {{"Opn鋼矢板", "0"}, {"Cmb前矢板種類", "φ500"}, {"Cmb前t", "9t"}, {"Cmb前矢板記号", "SKY400"},
          {"Cmb継手種類", std::string(PipeJointTexts()[0])}, {"Txt継手I", "74400"}, {"Cmbタイ材間隔", "2"},
          {"Txtタイ材取付間隔", "1.126"}}},
        {&pipes, "Opn鋼矢板", "1",
         {{"Opn鋼管矢板", "0"}, {"Cmb前矢板種類", "ＳＰ－ⅤL型"}, {"Cmb前矢板記号", "SY295"},
          {"Txt前モーメントI(1)", "63000"}, {"Cmbタイ材間隔", "4"}}},
        {&sheetPiles, "Opn港研S", "1", {{"Opnチャン", "0"}, {"Opn港研C", "0"}, {"Opn港研S", "1"}}},
        {&sheetPiles, "Cmb控え工形式", "鋼矢板", {{"Cmb控え工記号", "SY295"}, {"Cmb控え使用杭", "ＳＰ－Ⅱ型"}}},
        // A box typed keeps its text as typed.
        {&sheetPiles, "Txt控え杭(0)", "12-", {{"Txt控え杭(0)", "12-"}}},
    };
    for (const EditCase& c : cases) {
        const AnchoredWallFormTexts after = EditField(*c.before, c.control, c.text);
        EXPECT_EQ(FieldTextOf(after, c.control), c.text) << c.control;
        for (const auto& [control, text] : c.after)
            EXPECT_EQ(FieldTextOf(after, control), text) << c.control << ": " << control;
    }

    // The joint and the front corrosion recompute only for a wall of pipes.
    for (const auto& [control, text] : {std::pair<const char*, std::string>{"Cmb継手種類", PipeJointTexts()[2]},
                                        std::pair<const char*, std::string>{"Txt前腐食代", "3.00"}}) {
        EXPECT_EQ(ChangedBoxes(sheetPiles, EditField(sheetPiles, control, text)), (Changes{{control, text}}));
        EXPECT_NE(EditField(pipes, control, text).Txt前モーメントI[1], pipes.Txt前モーメントI[1]) << control;
    }
    EXPECT_THROW(FieldTextOf(sheetPiles, "TxtNone"), std::logic_error);
}
