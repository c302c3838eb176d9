/*
 * Checks how form texts become anchored-wall inputs, and the fixed sheet rows of the moment and
 * reaction blocks. The same inputs object is read into again and again, so later reads show which
 * fields are overwritten and which keep earlier values.
 */
#include <gtest/gtest.h>

#include "sheet_pile_design/core/AnchoredWallRecords.h"

using namespace sheet_pile_design;

TEST(AnchoredWallSnapshot, FrontTypeJoinsPipeDiameterAndThickness) {
    AnchoredWallFormTexts t;
    t.Opn鋼矢板 = false;
    t.Cmb前矢板種類 = "φ1000";
    t.Cmb前t = "12t";
    AnchoredWallInputs in;
    ReadAnchoredWallInputTexts(t, in);
    EXPECT_EQ(in.FrontPileType, "φ1000×12t");
    EXPECT_EQ(in.FrontKind, FrontPileKind::SteelPipeSheetPile);
    // The same texts and inputs are reused, so this second read as a steel sheet pile shows the
    // type becoming the combo text alone.
    t.Opn鋼矢板 = true;
    t.Cmb前矢板種類 = "ＳＰ－ⅤL型";
    ReadAnchoredWallInputTexts(t, in);
    EXPECT_EQ(in.FrontPileType, "ＳＰ－ⅤL型");
    EXPECT_EQ(in.JointCoefficient, 100.0);
}

TEST(AnchoredWallSnapshot, MethodAndSectionKeepEarlierValuesWhereTheRuleSaysSo) {
    AnchoredWallInputs in;
    AnchoredWallFormTexts t;
    t.Txt前安全率 = {"abc", "1.2x"};
    // An unreadable text leaves its factor at 0.0, while trailing letters after a number still
    // yield 1.2.
    ReadAnchoredWallInputTexts(t, in);
    EXPECT_EQ(in.Method, AnchorMethod::Unset);
    EXPECT_EQ(in.EmbedSafetyFactorNormal, 0.0);
    EXPECT_EQ(in.EmbedSafetyFactorSeismic, 1.2);

    t.Opn港研S = true;
    t.Cmb控え工形式 = "H型鋼";
    t.Cmb控え使用杭 = "その他";
    t.Txt控え杭 = {"458", "417", "30", "50"};
    ReadAnchoredWallInputTexts(t, in);
    EXPECT_EQ(in.Method, AnchorMethod::PhriS);
    EXPECT_EQ(in.AnchorSection, "458×417×30×50");

    // Clearing the option and picking a concrete anchor keeps the method and section from the read
    // above.
    t.Opn港研S = false;
    t.Cmb控え工形式 = "コンクリート";
    ReadAnchoredWallInputTexts(t, in);
    EXPECT_EQ(in.Method, AnchorMethod::PhriS);
    EXPECT_EQ(in.AnchorSection, "458×417×30×50");

    t.Cmb控え工形式 = "鋼管杭";
    t.Txt控Fai = "500.0";
    t.Txt控t = "9";
    ReadAnchoredWallInputTexts(t, in);
    EXPECT_EQ(in.AnchorSection, "φ500.0×9t");
}

TEST(AnchoredWallSnapshot, SheetBlockRows) {
    EXPECT_EQ(GetMomentSheetBlockRow(0, 0), 7);
    EXPECT_EQ(GetMomentSheetBlockRow(0, 1), 49);
    EXPECT_EQ(GetMomentSheetBlockRow(1, 0), 90);
    EXPECT_EQ(GetMomentSheetBlockRow(1, 1), 175);
    // Indices outside 0 and 1 give the same row as block (1, 1).
    EXPECT_EQ(GetMomentSheetBlockRow(-3, 7), 175);
    EXPECT_EQ(GetReactionSheetBlockRow(0), 12);
    EXPECT_EQ(GetReactionSheetBlockRow(5), 82);
}
