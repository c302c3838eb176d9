/*
 * Exercises the anchored-wall window of a new project and its ties to the rest of the program. It
 * covers the defaults under the port standard and the greyed boxes under the fishing-port
 * standard. It covers what a first use does to the earth-pressure window and the toolbar, and that
 * a saved project's input is shown without being changed. Closing either window closes the whole
 * project. It also covers the drawing button, the window's copy against the design sample, and the
 * binding of each field-table row to its control.
 */
#include "AnchoredWallFixture.h"
#include "support/ProjectWindows.h"

#include "sheet_pile_design_core/AnchoredSample.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/core/AnchoredWallProjectInput.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"

#include <memory>

using namespace controls;

namespace {

bool Grey(const QWidget* w, std::uint32_t colour)
{
    // Grey means both disabled relative to the top-level window and painted ButtonFace; either
    // alone does not count.
    return !w->isEnabledTo(w->window()) && colour == colour::ButtonFace;
}

}  // namespace

TEST_F(AnchoredWallTest, NewProjectUnderThePortStandardGetsTheDefaults)
{
    Frm控え矢板& w = Window();
    EXPECT_EQ(w.Caption(), QStringLiteral("控え式矢板計算"));
    // front wall
    EXPECT_TRUE(w.Opn鋼矢板->Value());
    EXPECT_FALSE(w.Opn鋼管矢板->Value());
    // The lists hold 12 front sheet-pile types, 15 wales and 21 anchorage piles, with その他 last at
    // index 20.
    EXPECT_EQ(w.Cmb前矢板種類->ListCount(), 12);
    EXPECT_EQ(w.Cmb前矢板種類->Text(), QStringLiteral("ＳＰ－ⅤL型"));
    EXPECT_EQ(w.Cmb前矢板記号->Text(), QStringLiteral("SY390"));
    EXPECT_EQ(w.Txt前矢板天端高->Text(), QStringLiteral("+3.00"));
    EXPECT_EQ(w.Txt前モーメントI[0].Text(), QStringLiteral("63000"));
    EXPECT_EQ(w.Txt前モーメントI[1].Text(), QStringLiteral("60000"));
    EXPECT_EQ(w.Txt前係数Z[0].Text(), QStringLiteral("3150"));
    EXPECT_EQ(w.Txt前係数Z[1].Text(), QStringLiteral("3000"));
    EXPECT_TRUE(Grey(w.Cmb継手種類, w.Cmb継手種類->BackColor()));
    EXPECT_EQ(w.Cmb継手種類->Text(), QStringLiteral("L-T型(2港湾型 L75×75×8)"));
    EXPECT_TRUE(Grey(w.Txt前腐食代, w.Txt前腐食代->BackColor()));
    EXPECT_EQ(w.Txt前腐食代->Text(), QStringLiteral("0.75"));
    EXPECT_TRUE(Grey(w.Txt継手I, w.Txt継手I->BackColor()));
    EXPECT_EQ(w.Txt継手地盤反力係数->Text(), QStringLiteral("42.0"));
    EXPECT_FALSE(w.Cmb前t->Visible());
    EXPECT_FALSE(w.Lbl前kakeru->Visible());
    EXPECT_TRUE(w.Txt前地盤反力係数->isEnabledTo(&w));
    EXPECT_EQ(w.Txt前地盤反力係数->BackColor(), colour::WindowBackground);
    EXPECT_EQ(w.Txt前地盤反力係数->Text(), QStringLiteral("27.0"));
    EXPECT_EQ(w.Txt前ヤング係数->Text(), QStringLiteral("200000"));
    EXPECT_EQ(w.Txt前安全率[0].Text(), QStringLiteral("1.5"));
    EXPECT_EQ(w.Txt前安全率[1].Text(), QStringLiteral("1.2"));
    // tie rod
    EXPECT_EQ(w.Cmbタイ材->Text(), QStringLiteral("高張力鋼690"));
    EXPECT_EQ(w.Txtタイ材腐食代->Text(), QStringLiteral("1.50"));
    EXPECT_EQ(w.TxtTRL->Text(), QStringLiteral("+2.50"));
    EXPECT_EQ(w.Txtタイ材取付一本->Text(), QStringLiteral("0.500"));
    EXPECT_EQ(Items(*w.Cmbタイ材間隔), (QStringList{"2", "4", "6", "8"}));
    EXPECT_EQ(w.Cmbタイ材間隔->Text(), QStringLiteral("4"));
    EXPECT_EQ(w.Txtタイ材取付間隔->Text(), QStringLiteral("2.000"));
    // wale
    EXPECT_EQ(w.Cmb腹起し->ListCount(), 15);
    EXPECT_EQ(w.Cmb腹起し->Text(), QStringLiteral("[250×90×9×13"));
    EXPECT_EQ(w.Txt腹Z->Text(), QStringLiteral("334"));
    EXPECT_EQ(w.Txt腹起しの材料->Text(), QStringLiteral("SS400"));
    // anchorage
    EXPECT_TRUE(w.Opn港研C->Value());
    EXPECT_FALSE(w.Opn港研S->Value());
    EXPECT_FALSE(w.Opnチャン->Value());
    EXPECT_EQ(w.Lbl控え横抵抗定数->Caption(), QStringLiteral("横抵抗係数Kc"));
    EXPECT_EQ(w.Lbl控単位->Caption(), QStringLiteral("kN/m2.5"));
    EXPECT_EQ(w.Txt横抵抗定数k->Text(), QStringLiteral("2100"));
    EXPECT_EQ(w.Cmb控え工形式->Text(), QStringLiteral("H型鋼"));
    EXPECT_EQ(w.Cmb控え工記号->Text(), QStringLiteral("SHK400"));
    EXPECT_EQ(w.Cmb控え使用杭->ListCount(), 21);
    EXPECT_EQ(w.Cmb控え使用杭->List(20), QStringLiteral("その他"));
    EXPECT_EQ(w.Cmb控え使用杭->Text(), QStringLiteral("428×407×20×35"));
    EXPECT_EQ(w.Txt控えモーメントI[0].Text(), QStringLiteral("119000"));
    EXPECT_EQ(w.Txt控えモーメントI[1].Text(), QStringLiteral("110000"));
    EXPECT_EQ(w.Txt控え係数Z[0].Text(), QStringLiteral("5570"));
    EXPECT_EQ(w.Txt控え係数Z[1].Text(), QStringLiteral("5190"));
    EXPECT_EQ(w.Txt控え工天端高->Text(), QStringLiteral("+3.00"));
    EXPECT_EQ(w.Txt控え許容変位常->Text(), QStringLiteral("5.0"));
    EXPECT_EQ(w.Txt控え許容変位地->Text(), QStringLiteral("10.0"));
    EXPECT_EQ(w.Txt控え腐食代->Text(), QStringLiteral("1.00"));
    EXPECT_EQ(w.Txt控え弾性係数->Text(), QStringLiteral("200"));
    EXPECT_FALSE(w.Txt控Fai->Visible());
    EXPECT_FALSE(w.Txt控え杭[0].Visible());
    EXPECT_TRUE(w.Cmb控え使用杭->Visible());
}

TEST_F(AnchoredWallTest, FishingPortStandardGreysTheSubgradeAndModulusBoxes)
{
    // The fishing-port standard is chosen before the window's first use. The two boxes come up
    // greyed but still show the port defaults' values.
    EarthPressureWindow().Opn漁港基準->SetValue(true);
    Frm控え矢板& w = Window();
    for (TextBox* box : {w.Txt前地盤反力係数, w.Txt前ヤング係数}) {
        EXPECT_FALSE(box->isEnabledTo(&w));
        EXPECT_EQ(box->BackColor(), colour::ButtonFace);
    }
    EXPECT_EQ(w.Txt前地盤反力係数->Text(), QStringLiteral("27.0"));
    EXPECT_EQ(w.Txt前ヤング係数->Text(), QStringLiteral("200000"));
}

TEST_F(AnchoredWallTest, LoadingHidesTheEarthPressureWindowAndPressesTheSheetPileButton)
{
    ASSERT_TRUE(EarthPressureWindow().Shown());
    // Reading a control is a first use too: the window comes into being hidden.
    EXPECT_EQ(AnchoredWallWindow().TxtTRL->Text(), QStringLiteral("+2.50"));
    EXPECT_FALSE(AnchoredWallWindow().Shown());
    EXPECT_FALSE(EarthPressureWindow().Shown());
    EXPECT_TRUE(MainProject().InputWindowOpen);
    EXPECT_TRUE(MainWindow().ButtonPressed(toolbar_key::SheetPile));
    EXPECT_FALSE(MainWindow().ButtonPressed(toolbar_key::EarthPressure));
}

TEST_F(AnchoredWallTest, ALoadingWindowShowsItsProjectsInputAsItStands)
{
    // A saved project's input, read before its window loads: no sample over it.
    MainProject().NewProjectFlag = false;
    // A saved project's input with a custom H size is put in place before the window loads, and
    // the window must show it rather than the sample.
    auto input = std::make_shared<AnchoredWallProjectInput>();
    input->earthPressure = *EarthPressureTextsOf(MainProject().Input.get());
    input->anchoredWall = anchored_wall_fields::NewProjectTexts();
    input->anchoredWall.TxtTRL = "+1.23";
    input->anchoredWall.Cmb控え使用杭 = "その他";
    input->anchoredWall.Txt控え杭 = {"500", "400", "20", "30"};
    const sheet_pile_design::AnchoredWallFormTexts held = input->anchoredWall;
    MainProject().Input = input;

    Frm控え矢板& w = AnchoredWallWindow();
    EXPECT_TRUE(MainProject().InputWindowOpen);
    EXPECT_EQ(w.TxtTRL->Text(), QStringLiteral("+1.23"));
    EXPECT_EQ(w.Cmb控え使用杭->Text(), QStringLiteral("その他"));
    EXPECT_EQ(w.Txt控え杭[0].Text(), QStringLiteral("500"));
    EXPECT_EQ(w.Cmb前矢板種類->ListCount(), 12);
    // Showing is no edit: the input is as it was, the H size's I and Z not recomputed.
    sheet_pile_design::AnchoredWallFormTexts after = LoadAnchoredWallWindowForInput(MainProject());
    for (const auto& row : anchored_wall_fields::AnchoredWallFieldRows())
        if (row.text) {
            EXPECT_EQ(*row.text(after), field_table::TextOf(row, held)) << row.control;
        }
}

TEST_F(AnchoredWallTest, ClosingEitherWindowClosesTheProject)
{
    MDIFrmMain& main = MainWindow();
    MainProject().CurrentFilePath = "/tmp/p.xlsx";
    Window();
    // Unloading the anchored-wall window also unloads the earth-pressure window. The project is
    // closed: the file path is cleared, calculate and preview are disabled, buttons 3 to 5 are
    // disabled, 8 and 9 are hidden, and the print menu is emptied.
    ASSERT_TRUE(UnloadAnchoredWallWindow());
    Settle();
    EXPECT_FALSE(AnchoredWallWindowLoaded());
    EXPECT_FALSE(EarthPressureWindowLoaded());
    EXPECT_FALSE(MainProject().InputWindowOpen);
    EXPECT_TRUE(MainProject().CurrentFilePath.empty());
    EXPECT_FALSE(main.MnuCalculate->isEnabled());
    EXPECT_FALSE(main.MnuPreview->isEnabled());
    for (int i : {3, 4, 5})
        EXPECT_FALSE(main.ToolbarButton(i)->isEnabled()) << i;
    EXPECT_FALSE(main.ToolbarButton(8)->isVisible());
    EXPECT_FALSE(main.ToolbarButton(9)->isVisible());
    EXPECT_FALSE(main.ButtonPressed(toolbar_key::SheetPile));
    EXPECT_TRUE(main.ButtonMenu(toolbar_key::Print)->isEmpty());

    // The other way round.
    EarthPressureWindow().ShowMaximized();
    Window();
    ASSERT_TRUE(UnloadEarthPressureWindow());
    Settle();
    EXPECT_FALSE(AnchoredWallWindowLoaded());
}

TEST_F(AnchoredWallTest, TheDrawingButtonShowsTheStandardSection)
{
    Frm控え矢板& w = Window();
    // The drawing button opens the confirmation window captioned 矢板標準断面図 with no message. Closing
    // that window leaves the main window enabled.
    w.Cmd確認図->Click();
    Settle();
    ASSERT_TRUE(controls::IsLoaded<Frm土質データ確認図>());
    Frm土質データ確認図& drawing = ConfirmationWindow();
    EXPECT_TRUE(drawing.Shown());
    EXPECT_EQ(drawing.Caption(), QStringLiteral("矢板標準断面図"));
    EXPECT_TRUE(Messages().isEmpty());
    drawing.Cmd閉じる->Click();
    Settle();
    EXPECT_TRUE(MainWindow().isEnabled());
}

// Each field of `want` in `got`; a text `want` leaves empty only where `allTexts`.
static void ExpectFields(sheet_pile_design::AnchoredWallFormTexts got, sheet_pile_design::AnchoredWallFormTexts want,
                         bool allTexts)
{
    // Flags are always compared. A text is compared when `allTexts` is set or when `want` gives it
    // a non-empty value.
    for (const auto& row : anchored_wall_fields::AnchoredWallFieldRows()) {
        if (row.flag) {
            EXPECT_EQ(*row.flag(got), *row.flag(want)) << row.control;
        }
        if (row.text && (allTexts || !row.text(want)->empty())) {
            EXPECT_EQ(*row.text(got), *row.text(want)) << row.control;
        }
    }
}

TEST_F(AnchoredWallTest, TheWindowCopyOfANewProjectIsTheDesignsSample)
{
    // The copy made for the design is checked against the design sample, with the sample's empty
    // texts left aside. Every box the window shows, the empty ones included, is then checked
    // against the new project's texts.
    const sheet_pile_design::AnchoredWallFormTexts texts = LoadAnchoredWallWindowForInput(MainProject());
    // The sample leaves out what a new project keeps hidden or empty.
    ExpectFields(texts, anchored_sample::DefaultWindowTexts(), false);
    // Every box, the hidden and empty ones too, is the new project's input.
    const sheet_pile_design::AnchoredWallFormTexts shown = AnchoredWallWindowTexts(Window());
    ExpectFields(shown, anchored_wall_fields::NewProjectTexts(), true);
}

// The rows follow Field by their place in the table: each is bound to the
// control it names, of the type it names ("Txt前モーメントI(0)" is the
// box "Txt前モーメントI_0").
TEST_F(AnchoredWallTest, EveryRowOfTheTableIsBoundToTheControlItNames)
{
    for (const auto& row : anchored_wall_fields::AnchoredWallFieldRows()) {
        const FieldControls c = ControlsOf(Window(), anchored_wall_fields::FieldOf(row));
        // The first of box, list or option that ControlsOf returns is taken as the row's widget.
        QWidget* widget = c.box ? static_cast<QWidget*>(c.box)
                          : c.list ? static_cast<QWidget*>(c.list)
                                   : static_cast<QWidget*>(c.option);
        QString name = QString::fromUtf8(row.control);
        name.replace(QLatin1Char('('), QLatin1Char('_')).remove(QLatin1Char(')'));
        EXPECT_EQ(widget->objectName(), name);
        using field_table::ControlType;
        // The kind of control found must match the type the row declares.
        EXPECT_EQ(row.type, c.box ? ControlType::TextBox : c.list ? ControlType::List : ControlType::Option)
            << row.control;
    }
}
