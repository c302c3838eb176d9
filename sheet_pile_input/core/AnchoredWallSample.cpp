/*
 * Builds three sets of anchored-wall window texts: the sample's values, the window's opening
 * texts, and a new project's texts that join them. NewProjectTexts lays the sample over the
 * opening texts, runs the rules of the sample's choices to fill the section boxes the sample
 * leaves empty, then lays the sample over again. WriteSample moves the values through the rows of
 * AnchoredWallFieldRows.
 */
#include "sheet_pile_input/core/AnchoredWallSample.h"

#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "materials/SteelGrades.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"

#include <string>
#include <utility>

namespace anchored_wall_fields {

namespace {

// Takes the grade text at `index` in the member's list; at() throws std::out_of_range when the
// list is shorter.
std::string GradeOf(SteelMember member, std::size_t index)
{
    return std::string(SteelGradeTexts(member).at(index));
}

}  // namespace

sheet_pile_design::AnchoredWallFormTexts SampleInputTexts()
{
    sheet_pile_design::AnchoredWallFormTexts t;
    t.Opn鋼矢板 = true;
    t.Cmb前矢板種類 = "ＳＰ－ⅤL型";
    t.Txt前矢板天端高 = "+3.00";
    t.Cmb前矢板記号 = GradeOf(SteelMember::SheetPile, 1);
    t.Cmb継手種類 = std::string(PipeJointTexts()[1]);
    t.Txt前腐食代 = "0.75";
    t.Txt前モーメントI = {"63000", "60000"};
    t.Txt前係数Z = {"3150", "3000"};
    t.Txt前地盤反力係数 = "27.0";
    t.Txt前ヤング係数 = "200000";
    t.Txt継手地盤反力係数 = "42.0";
    t.Txt前安全率 = {"1.5", "1.2"};
    t.Cmbタイ材 = GradeOf(SteelMember::TieRod, 4);
    t.Txtタイ材腐食代 = "1.50";
    t.TxtTRL = "+2.50";
    t.Txtタイ材取付一本 = "0.500";
    t.Cmbタイ材間隔 = "4";
    // The spacing is the tie count times the width per pile: 4 × 0.500 = 2.000.
    t.Txtタイ材取付間隔 = "2.000";
    t.Txt腹Z = "334";
    t.Cmb腹起し = "[250×90×9×13";
    t.Txt腹起しの材料 = std::string(WaleSteelGrade().text);
    t.Opn港研C = true;
    t.Cmb控え工形式 = "H型鋼";
    t.Txt控え腐食代 = "1.00";
    t.Cmb控え工記号 = GradeOf(SteelMember::HBeam, 0);
    t.Txt控え弾性係数 = "200";
    t.Txt横抵抗定数k = "2100";
    t.Cmb控え使用杭 = "428×407×20×35";
    t.Txt控え工天端高 = "+3.00";
    t.Txt控え許容変位常 = "5.0";
    t.Txt控え許容変位地 = "10.0";
    t.Txt控えモーメントI = {"119000", "110000"};
    t.Txt控え係数Z = {"5570", "5190"};
    return t;
}

}  // namespace anchored_wall_fields

namespace anchored_wall_fields {

sheet_pile_design::AnchoredWallFormTexts OpeningTexts()
{
    sheet_pile_design::AnchoredWallFormTexts t;
    t.Opn鋼矢板 = true;
    t.Txt前矢板天端高 = "+1.40";
    t.Txt前腐食代 = "1.00";
    t.Txt前地盤反力係数 = "27";
    t.Txt前ヤング係数 = "200000";
    t.Txt継手地盤反力係数 = "27";
    t.Txt前安全率 = {"1.5", "1.2"};
    t.Txtタイ材腐食代 = "1.50";
    t.TxtTRL = "+1.00";
    t.Txtタイ材取付一本 = "0.75";
    t.Txtタイ材取付間隔 = "0.75";
    t.Txt腹起しの材料 = std::string(WaleSteelGrade().text);
    t.Opn港研C = true;
    t.Txt控え腐食代 = "0.75";
    t.Txt控え弾性係数 = "200.0";
    t.Txt横抵抗定数k = "2100";
    // These match the sizes the anchorage rules start from: φ500×9 for a pipe and 458×417×30×50
    // for the custom H size.
    t.Txt控Fai = "500";
    t.Txt控t = "9";
    t.Txt控え杭 = {"458", "417", "30", "50"};
    t.Txt控え工天端高 = "+3.00";
    t.Txt控え許容変位常 = "5.0";
    t.Txt控え許容変位地 = "10.0";
    return t;
}

}  // namespace anchored_wall_fields

namespace anchored_wall_fields {

namespace {

// Every value the sample gives, over `t` (the rows reach a field through a copy they may write).
void WriteSample(sheet_pile_design::AnchoredWallFormTexts& t, sheet_pile_design::AnchoredWallFormTexts sample)
{
    for (const FieldRow& row : AnchoredWallFieldRows()) {
        if (row.flag)
            *row.flag(t) = *row.flag(sample);
        // An empty sample text leaves the target's text as it was, so the opening text stays;
        // flags are copied whatever their value.
        if (row.text && !row.text(sample)->empty())
            *row.text(t) = *row.text(sample);
    }
}

}  // namespace

sheet_pile_design::AnchoredWallFormTexts NewProjectTexts()
{
    const sheet_pile_design::AnchoredWallFormTexts sample = SampleInputTexts();
    sheet_pile_design::AnchoredWallFormTexts t = OpeningTexts();
    // The rules read the sample's choices (sheet pile type, tie count, channel, anchorage
    // section), so those must be written first.
    WriteSample(t, sample);
    // The rules of the sample's choices, in the order of the window's frames.
    for (auto rule : {AfterFrontSheetPileChoice, AfterTieSpacingEdit, AfterWaleChoice, AfterAnchorSectionChoice})
        t = rule(std::move(t));
    // The rules also rewrite boxes the sample fills, such as the tie spacing. Writing the sample
    // again restores its own values, so rule results stay only where the sample's text is empty.
    WriteSample(t, sample);
    return t;
}

}  // namespace anchored_wall_fields
