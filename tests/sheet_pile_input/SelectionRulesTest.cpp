/*
 * These tests drive the anchored-wall input window through its controls and check how one choice
 * reshapes the others. The front-wall kind fills the size, thickness and grade lists. The joint
 * kind and the thickness pick the section table, and corrosion changes only the after-corrosion
 * boxes. The anchorage type shows or hides its size boxes, and the method options relabel the
 * lateral-resistance field. Every test takes its window from the fixture's Window(). The last test
 * shows whole values in varied field orders and reads them back field by field.
 */
#include "AnchoredWallFixture.h"

#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "support/FieldViewOrders.h"

using namespace controls;

// Pipe sheet piles enable the joint controls and make the after-corrosion values depend on
// corrosion; steel sheet piles disable those controls and take both before and after values from
// the table.
TEST_F(AnchoredWallTest, PipeFrontWallAndBack)
{
    Frm控え矢板& w = Window();
    w.Opn鋼管矢板->SetValue(true);
    EXPECT_EQ(w.Cmb前矢板種類->ListCount(), 28);
    EXPECT_EQ(w.Cmb前矢板種類->Text(), QStringLiteral("φ500"));
    EXPECT_TRUE(w.Cmb前t->Visible());
    EXPECT_TRUE(w.Lbl前kakeru->Visible());
    EXPECT_EQ(Items(*w.Cmb前t), (QStringList{"9t", "10t", "11t", "12t", "13t", "14t"}));
    EXPECT_EQ(w.Cmb前t->Text(), QStringLiteral("9t"));
    EXPECT_EQ(Items(*w.Cmb前矢板記号), (QStringList{"SKY400", "SKY490"}));
    EXPECT_EQ(w.Cmb前矢板記号->Text(), QStringLiteral("SKY400"));
    EXPECT_EQ(w.Cmb継手種類->Text(), QStringLiteral("L-T型(2港湾型 L65×65×8)"));
    EXPECT_EQ(w.Txt前モーメントI[0].Text(), QStringLiteral("74400"));
    EXPECT_EQ(w.Txt継手I->Text(), QStringLiteral("74400"));
    EXPECT_EQ(w.Txt前係数Z[0].Text(), QStringLiteral("2970"));
    // The spacing is this width times the chosen tie-rod count: 0.563 × 2 = 1.126, printed with
    // three decimals.
    EXPECT_EQ(w.Txtタイ材取付一本->Text(), QStringLiteral("0.563"));
    EXPECT_EQ(Items(*w.Cmbタイ材間隔), (QStringList{"1", "2", "3", "4", "5"}));
    EXPECT_EQ(w.Cmbタイ材間隔->Text(), QStringLiteral("2"));
    EXPECT_EQ(w.Txtタイ材取付間隔->Text(), QStringLiteral("1.126"));
    for (QWidget* c : std::initializer_list<QWidget*>{w.Cmb継手種類, w.Txt前腐食代, w.Txt継手I, w.Txt継手地盤反力係数})
        EXPECT_TRUE(c->isEnabledTo(&w)) << c->objectName().toStdString();
    EXPECT_EQ(w.Txt継手I->BackColor(), colour::WindowBackground);
    // The values after corrosion come from the corrosion of the box.
    const QString corrodedI = w.Txt前モーメントI[1].Text();
    EXPECT_NE(corrodedI, QStringLiteral("74400"));
    w.Txt前腐食代->SetText(QStringLiteral("2.00"));
    EXPECT_NE(w.Txt前モーメントI[1].Text(), corrodedI);
    EXPECT_EQ(w.Txt前モーメントI[0].Text(), QStringLiteral("74400"));

    w.Opn鋼矢板->SetValue(true);
    EXPECT_EQ(w.Cmb前矢板種類->Text(), QStringLiteral("ＳＰ－ⅤL型"));
    EXPECT_FALSE(w.Cmb前t->Visible());
    EXPECT_EQ(w.Cmb前矢板記号->Text(), QStringLiteral("SY295"));
    EXPECT_EQ(w.Txt前モーメントI[0].Text(), QStringLiteral("63000"));
    EXPECT_EQ(w.Txt前モーメントI[1].Text(), QStringLiteral("63000"));
    EXPECT_EQ(w.Txt前係数Z[1].Text(), QStringLiteral("3150"));
    EXPECT_EQ(w.Txtタイ材取付一本->Text(), QStringLiteral("0.500"));
    EXPECT_EQ(w.Cmbタイ材間隔->Text(), QStringLiteral("4"));
    // Here the width is 0.500 and the count is 4, so the spacing is 0.500 × 4 = 2.000.
    EXPECT_EQ(w.Txtタイ材取付間隔->Text(), QStringLiteral("2.000"));
    for (QWidget* c : std::initializer_list<QWidget*>{w.Cmb継手種類, w.Txt前腐食代, w.Txt継手I, w.Txt継手地盤反力係数})
        EXPECT_FALSE(c->isEnabledTo(&w)) << c->objectName().toStdString();
    // Disabled boxes keep their texts, and a disabled joint list changes no value.
    EXPECT_EQ(w.Txt継手I->Text(), QStringLiteral("74400"));
    // Index 3 is picked on a disabled list, and the table value 63000 must stay.
    w.Cmb継手種類->SetListIndex(3);
    EXPECT_EQ(w.Txt前モーメントI[0].Text(), QStringLiteral("63000"));
    w.Txt前腐食代->SetText(QStringLiteral("3.00"));
    EXPECT_EQ(w.Txt前モーメントI[1].Text(), QStringLiteral("63000"));
}

// For each diameter the thickness list is rebuilt to that diameter's band, and the selection is
// reset to index 0. For example, φ1117.6 yields 10t through 20t, 11 entries.
TEST_F(AnchoredWallTest, ThicknessBandsFollowTheDiameter)
{
    Frm控え矢板& w = Window();
    w.Opn鋼管矢板->SetValue(true);
    struct Case {
        const char* diameter;
        const char* first;
        const char* last;
        int count;
    } cases[] = {
        {"φ609.6", "9t", "14t", 6},   {"φ700", "9t", "16t", 8},     {"φ1117.6", "10t", "20t", 11},
        {"φ1800", "16t", "30t", 15},  {"φ1828.8", "16t", "30t", 15}, {"φ2000", "18t", "30t", 13},
        {"φ2032.0", "18t", "30t", 13},
    };
    for (const Case& c : cases) {
        // ASSERT, because a diameter missing from the list would leave the rest of the case
        // meaningless.
        ASSERT_TRUE(w.Cmb前矢板種類->SetText(QString::fromUtf8(c.diameter))) << c.diameter;
        EXPECT_EQ(w.Cmb前t->ListCount(), c.count) << c.diameter;
        EXPECT_EQ(w.Cmb前t->List(0), QString::fromUtf8(c.first)) << c.diameter;
        EXPECT_EQ(w.Cmb前t->List(w.Cmb前t->ListCount() - 1), QString::fromUtf8(c.last)) << c.diameter;
        EXPECT_EQ(w.Cmb前t->ListIndex(), 0) << c.diameter;
        // Every key the two lists form is in the table: a width is always found.
        EXPECT_NE(w.Txtタイ材取付一本->Text(), QStringLiteral("0.000")) << c.diameter;
    }
}

TEST_F(AnchoredWallTest, JointKindAndThicknessChooseTheTable)
{
    Frm控え矢板& w = Window();
    w.Opn鋼管矢板->SetValue(true);
    w.Cmb継手種類->SetListIndex(3);  // P-P
    // Keep the P-P value so it can be told apart from the L65 value below.
    const QString pp = w.Txt前モーメントI[0].Text();
    w.Cmb継手種類->SetListIndex(0);  // L65
    EXPECT_EQ(w.Txt前モーメントI[0].Text(), QStringLiteral("74400"));
    EXPECT_EQ(w.Txt継手I->Text(), QStringLiteral("74400"));
    EXPECT_NE(pp, QStringLiteral("74400"));
    // A thickness picked while the joint list has no entry chosen: the L65 table.
    w.Cmb継手種類->SetListIndex(3);
    // Copy the project's input and clear only the joint text, so the window shows a value with no
    // joint entry chosen.
    sheet_pile_design::AnchoredWallFormTexts noJoint = AnchoredWallInputTexts(w.OwnProject());
    noJoint.Cmb継手種類.clear();
    w.Show(noJoint);
    // -1 is the list's "no selection" index, and the check below needs that state.
    ASSERT_EQ(w.Cmb継手種類->ListIndex(), -1);
    w.Cmb前t->SetListIndex(0);
    EXPECT_EQ(w.Txt前モーメントI[0].Text(), QStringLiteral("74400"));
}

// Covers the custom anchorage sizes, a listed size with corrosion, steel pipe piles with computed
// values and bad diameters, and steel sheet piles.
TEST_F(AnchoredWallTest, AnchorageTypesAndSizes)
{
    Frm控え矢板& w = Window();
    // その他 writes its default size every time and computes from it.
    w.Txt控え杭[0].SetText(QStringLiteral("300"));
    ASSERT_TRUE(w.Cmb控え使用杭->SetText(QStringLiteral("その他")));
    EXPECT_TRUE(w.Txt控え杭[0].Visible());
    EXPECT_TRUE(w.Lbl控え杭H->Visible());
    EXPECT_TRUE(w.Lab記号[2].Visible());
    const QStringList sizes{w.Txt控え杭[0].Text(), w.Txt控え杭[1].Text(), w.Txt控え杭[2].Text(), w.Txt控え杭[3].Text()};
    EXPECT_EQ(sizes, (QStringList{"458", "417", "30", "50"}));
    const QString customI = w.Txt控えモーメントI[0].Text();
    EXPECT_FALSE(customI.isEmpty());
    // The size boxes take any character and recompute at once.
    w.Txt控え杭[0].SetText(QStringLiteral("500"));
    EXPECT_NE(w.Txt控えモーメントI[0].Text(), customI);
    // A listed size hides them and leaves their texts.
    w.Cmb控え使用杭->SetListIndex(15);
    EXPECT_FALSE(w.Txt控え杭[0].Visible());
    EXPECT_EQ(w.Txt控え杭[0].Text(), QStringLiteral("500"));
    EXPECT_EQ(w.Txt控えモーメントI[0].Text(), QStringLiteral("119000"));
    // Corrosion 1.5 keeps the table's values before corrosion.
    w.Txt控え腐食代->SetText(QStringLiteral("1.5"));
    EXPECT_EQ(w.Txt控えモーメントI[0].Text(), QStringLiteral("119000"));
    EXPECT_EQ(w.Txt控え係数Z[0].Text(), QStringLiteral("5570"));
    // The after-corrosion values 107000 and 5020 also come from the table, not from a formula.
    EXPECT_EQ(w.Txt控えモーメントI[1].Text(), QStringLiteral("107000"));
    EXPECT_EQ(w.Txt控え係数Z[1].Text(), QStringLiteral("5020"));

    // Steel pipe piles: 500 × 9 with corrosion 1.00.
    w.Txt控え腐食代->SetText(QStringLiteral("1.00"));
    w.Txt控Fai->SetText(QStringLiteral("800"));
    // Index 0 is steel pipe piles: the 800 typed above is replaced by the default diameter 500 and
    // thickness 9.
    w.Cmb控え工形式->SetListIndex(0);
    EXPECT_EQ(Items(*w.Cmb控え工記号), (QStringList{"SKK400", "SKK490"}));
    EXPECT_FALSE(w.Cmb控え使用杭->Visible());
    EXPECT_TRUE(w.Txt控Fai->Visible());
    EXPECT_TRUE(w.Lbl控φ->Visible());
    EXPECT_EQ(w.Txt控Fai->Text(), QStringLiteral("500"));
    EXPECT_EQ(w.Txt控t->Text(), QStringLiteral("9"));
    // The expected texts are built with the same functions the window uses. The two inertia calls
    // differ only in the third argument, matching the boxes at index 0 and 1. The numbers are
    // formatted with 15 significant digits, as the boxes print them.
    const auto i0 = CalcPipeInertiaPerWidth(500, 9, 0, 1);
    const auto i1 = CalcPipeInertiaPerWidth(500, 9, 1, 1);
    const auto z1 = CalcPipeModulusPerWidth(500, 9, 1, 1);
    // The results are optional; dereferencing an empty one below would be undefined.
    ASSERT_TRUE(i0 && i1 && z1);
    EXPECT_EQ(w.Txt控えモーメントI[0].Text(), QString::number(*i0, 'g', 15));
    EXPECT_EQ(w.Txt控えモーメントI[1].Text(), QString::number(*i1, 'g', 15));
    EXPECT_EQ(w.Txt控え係数Z[1].Text(), QString::number(*z1, 'g', 15));
    // A diameter that leaves no steel after corrosion changes nothing.
    const QString before = w.Txt控え係数Z[1].Text();
    // A diameter of 2 with a thickness of 9 has no section left. The old Z must stay, and no box
    // may print an infinity.
    w.Txt控Fai->SetText(QStringLiteral("2"));
    EXPECT_EQ(w.Txt控え係数Z[1].Text(), before);
    for (TextBox* b : w.Txt控え係数Z)
        EXPECT_FALSE(b->Text().contains(QStringLiteral("inf"))) << b->Text().toStdString();
    // An empty diameter: nothing recomputes.
    w.Txt控Fai->SetText(QString());
    w.Txt控t->SetText(QStringLiteral("12"));
    w.Txt控え腐食代->SetText(QStringLiteral("2.00"));
    EXPECT_EQ(w.Txt控え係数Z[1].Text(), before);

    // Steel sheet piles: table values on both sides.
    w.Cmb控え工形式->SetListIndex(2);
    EXPECT_EQ(Items(*w.Cmb控え工記号), (QStringList{"SY295", "SY390"}));
    EXPECT_EQ(w.Cmb控え使用杭->ListCount(), 12);
    EXPECT_EQ(w.Cmb控え使用杭->Text(), QStringLiteral("ＳＰ－Ⅱ型"));
    EXPECT_FALSE(w.Txt控Fai->Visible());
    EXPECT_EQ(w.Txt控えモーメントI[0].Text(), w.Txt控えモーメントI[1].Text());
    EXPECT_EQ(w.Txt控え係数Z[0].Text(), w.Txt控え係数Z[1].Text());
}

// Each method option sets its own label and unit, while the coefficient text 2100 stays as it was.
TEST_F(AnchoredWallTest, MethodOptionsRelabelTheLateralResistance)
{
    Frm控え矢板& w = Window();
    struct Case {
        OptionButton* option;
        const char* label;
        const char* unit;
    } cases[] = {{w.Opnチャン, "横方向地盤反力係数Kh", "kN/m3"},
                 {w.Opn港研S, "横抵抗係数Ks", "kN/m3.5"},
                 {w.Opn港研C, "横抵抗係数Kc", "kN/m2.5"}};
    for (const Case& c : cases) {
        c.option->SetValue(true);
        EXPECT_EQ(w.Lbl控え横抵抗定数->Caption(), QString::fromUtf8(c.label));
        EXPECT_EQ(w.Lbl控単位->Caption(), QString::fromUtf8(c.unit));
        EXPECT_EQ(w.Txt横抵抗定数k->Text(), QStringLiteral("2100"));
        // The one switched off is no edit of its own: the window and the
        // project's input keep the one switched on.
        const sheet_pile_design::AnchoredWallFormTexts& input = AnchoredWallInputTexts(w.OwnProject());
        // Only the option just set is on, both in the window and in the project's stored input.
        EXPECT_EQ((QList<bool>{w.Opnチャン->Value(), w.Opn港研C->Value(), w.Opn港研S->Value()}),
                  (QList<bool>{c.option == w.Opnチャン, c.option == w.Opn港研C, c.option == w.Opn港研S}));
        EXPECT_EQ((QList<bool>{input.Opnチャン, input.Opn港研C, input.Opn港研S}),
                  (QList<bool>{c.option == w.Opnチャン, c.option == w.Opn港研C, c.option == w.Opn港研S}));
    }
    // A click on the option already on runs nothing.
    w.Lbl控単位->SetCaption(QStringLiteral("x"));
    w.Opn港研C->click();
    EXPECT_EQ(w.Lbl控単位->Caption(), QStringLiteral("x"));
}

// The spacing uses the typed 0.56, not the width from the table; 2.240 is 0.56 × 4.
TEST_F(AnchoredWallTest, SpacingUsesTheWidthAsTheBoxShowsIt)
{
    Frm控え矢板& w = Window();
    w.Txtタイ材取付一本->SetText(QStringLiteral("0.56"));
    w.Cmbタイ材間隔->SetListIndex(1);
    EXPECT_EQ(w.Txtタイ材取付間隔->Text(), QStringLiteral("2.240"));
    // Wale entry 0 gives Z = 20.2.
    w.Cmb腹起し->SetListIndex(0);
    EXPECT_EQ(w.Txt腹Z->Text(), QStringLiteral("20.2"));
}

// Showing a value writes every field as it stands, whatever the order the
// view is given the field table in: the lists offer the entries of the
// value's kinds first, and no field's write changes another's (a kind of
// front wall or anchorage would pick its defaults, a box recompute others).
TEST_F(AnchoredWallTest, AValueShownInAnyOrderOfTheFieldsReadsBackFieldForField)
{
    using sheet_pile_design::AnchoredWallFormTexts;
    namespace fields = anchored_wall_fields;
    // Edits are applied in the order given, each to the result of the one before, so a later edit
    // sees the defaults an earlier kind change picked.
    auto edited = [](AnchoredWallFormTexts t, std::initializer_list<std::pair<const char*, const char*>> edits) {
        for (const auto& [field, text] : edits)
            t = fields::EditField(std::move(t), field, text);
        return t;
    };
    // The new-project texts are the steel-sheet-pile base that every other value is built from.
    const AnchoredWallFormTexts sheetPiles = fields::NewProjectTexts();
    // Pipes with φ1000, an H-section anchorage with custom sizes, a changed size box and the
    // Opn港研S method: a value far from the defaults.
    const AnchoredWallFormTexts pipes = edited(sheetPiles, {{"Opn鋼管矢板", "1"},
                                                            {"Cmb前矢板種類", "φ1000"},
                                                            {"Cmb控え工形式", "H型鋼"},
                                                            {"Cmb控え使用杭", "その他"},
                                                            {"Txt控え杭(2)", "25"},
                                                            {"Opn港研S", "1"}});
    // Built on pipes, so it keeps pipes' front wall while changing the anchorage and method.
    const AnchoredWallFormTexts pipeAnchor =
        edited(pipes, {{"Cmb控え工形式", "鋼管杭"}, {"Txt控Fai", "800"}, {"Opnチャン", "1"}});
    const AnchoredWallFormTexts sheetPileAnchor = edited(sheetPiles, {{"Cmb控え工形式", "鋼矢板"}});

    Frm控え矢板& w = Window();
    // The values are shown in turn, and pipes comes last again to check the return from sheet
    // piles. FillLists runs before each show so the lists already hold the value's entries.
    ExpectShownFieldForFieldInAnyOrder<AnchoredWallFormTexts>(
        w.Fields(), {fields::FieldTextOf, fields::PutFieldText, fields::EditField},
        {&pipes, &pipeAnchor, &sheetPiles, &sheetPileAnchor, &pipes},
        [&w](const AnchoredWallFormTexts& t) { w.FillLists(t); });
}
