/*
 * Tests the earth-pressure input window: loading the two sample sets, when a sample load fills it,
 * validation of sample A, inserting and deleting soil-layer rows with their limits, the edit-menu
 * commands, and the new-project dialog. Each test works on the fixture's window `f` and on
 * MainProject() state. MarkInputWindowOpenWithSample fills the window from the sample of the given
 * kind. InsertSoilLayerRow and DeleteSoilLayerRow act at MainProject().SelectedLayerRow and take
 * the layer count from Cmb土層層数. The window has eight row slots; slots past the count are hidden
 * but keep their texts.
 */
#include "shell/CalculateCommand.h"
#include "WindowFixture.h"
#include "support/ProjectWindows.h"

#include "earth_pressure/InputCheck.h"
#include "earth_pressure/LayerRows.h"
#include "earth_pressure/SampleData.h"

using namespace controls;

namespace {

// The eight texts of one soil-layer row, in the order ExpectRow compares them against the row's
// boxes.
struct RowTexts {
    const char* bottom;
    const char* soil;
    const char* gammaT;
    const char* gammaD;
    const char* phi;
    const char* c;
    const char* z0;
    const char* rate;
};

// The expected texts are UTF-8 literals holding Japanese, so each is converted before comparing
// with the box's QString; every failure names its row.
void ExpectRow(Frm土圧計算* f, int i, const RowTexts& r)
{
    EXPECT_EQ(f->Txt下側標高[i].Text(), QString::fromUtf8(r.bottom)) << "row " << i;
    EXPECT_EQ(f->Cmb土質[i].Text(), QString::fromUtf8(r.soil)) << "row " << i;
    EXPECT_EQ(f->TxtGanmat[i].Text(), QString::fromUtf8(r.gammaT)) << "row " << i;
    EXPECT_EQ(f->TxtGanmad[i].Text(), QString::fromUtf8(r.gammaD)) << "row " << i;
    EXPECT_EQ(f->TxtFai[i].Text(), QString::fromUtf8(r.phi)) << "row " << i;
    EXPECT_EQ(f->Txt粘着力[i].Text(), QString::fromUtf8(r.c)) << "row " << i;
    EXPECT_EQ(f->TxtZ標高[i].Text(), QString::fromUtf8(r.z0)) << "row " << i;
    EXPECT_EQ(f->Txt増加割合[i].Text(), QString::fromUtf8(r.rate)) << "row " << i;
}

// Texts held by the row slots past the layer count in both samples (rows 5 to 7 of set A, 1 to 7
// of set B).
const RowTexts kUnused = {"±0.00", "砂質土", "18.0", "10.0", "40.0", "0.0", "0.00", "0.00"};

}  // namespace

TEST_F(EarthPressureWindowTest, SampleSetA)
{
    // The fishing-port option is set before the load so that the checks below show the sample sets
    // the port standard back.
    f->Opn漁港基準->SetValue(true);
    MainProject().CalcKind = 0;
    MarkInputWindowOpenWithSample(MainProject(), 0);
    // Every general box of set A with the exact text the sample writes, including its sign form
    // such as "±0.00" and "+1.00".
    const std::pair<TextBox*, const char*> general[] = {
        {f->Txtタイトル, "サンプルデータ"}, {f->Txt地表面高, "+3.00"}, {f->Txt設計水深, "-12.60"},
        {f->TxtHWL, "+1.50"}, {f->TxtLWL, "±0.00"}, {f->TxtRWL, "+1.00"}, {f->Txt設計震度, "0.19"},
        {f->Txt水の単位体積重量, "10.1"}, {f->Txt主荷重常, "30.0"}, {f->Txt主荷重地, "15.0"},
        {f->Txt受荷重常, "0.0"}, {f->Txt受荷重地, "0.0"}, {f->Txt壁面摩擦角, "15.0"}, {f->Txt鉛直角, "0.0"},
        {f->Txt主水平角, "0.0"}, {f->Txt受水平角, "0.0"}, {f->Txt動水圧計算水位, "+1.00"},
    };
    for (const auto& [box, text] : general)
        EXPECT_EQ(box->Text(), QString::fromUtf8(text)) << box->objectName().toStdString();
    EXPECT_TRUE(f->Opn港湾基準->Value());
    EXPECT_FALSE(f->Opn漁港基準->Value());
    EXPECT_TRUE(f->Txt動水圧計算水位->Enabled());  // the standard's rule ran
    EXPECT_EQ(f->Cmb動水圧計算ピッチ->Text(), QStringLiteral("1.00"));
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("5"));

    ExpectRow(f, 0, {"-8.10", "砂質土", "18.0", "10.0", "40.0", "0.0", "0.00", "0.00"});
    ExpectRow(f, 1, {"-11.00", "砂質土", "18.0", "10.0", "34.0", "0.0", "0.00", "0.00"});
    ExpectRow(f, 2, {"-17.50", "砂質土", "18.0", "10.0", "38.0", "0.0", "0.00", "0.00"});
    ExpectRow(f, 3, {"-24.50", "粘性土", "18.0", "6.3", "30.0", "60.0", "0.00", "0.00"});
    ExpectRow(f, 4, {"-32.00", "粘性土", "18.0", "7.7", "30.0", "150.0", "0.00", "0.00"});
    // Rows past the count of 5 still hold the unused-row texts.
    for (int i = 5; i < 8; ++i)
        ExpectRow(f, i, kUnused);
    // Rows 3 and 4 are clay: their cohesion and rate boxes are enabled and φ is disabled, the
    // reverse of sand. Only the first five rows, matching the count, show their layer button and Z
    // box.
    for (int i = 0; i < 8; ++i) {
        const bool clay = i == 3 || i == 4;
        EXPECT_EQ(f->TxtFai[i].Enabled(), !clay) << i;
        EXPECT_EQ(f->Txt粘着力[i].Enabled(), clay) << i;
        EXPECT_EQ(f->Txt増加割合[i].Enabled(), clay) << i;
        EXPECT_EQ(f->Cmd層数[i].Visible(), i < 5) << i;
        EXPECT_EQ(f->TxtZ標高[i].Visible(), i < 5) << i;
    }
    // Rows beyond the count are filled: a larger count shows valid rows.
    f->Cmb土層層数->SetText("8");
    // Raising the count to 8 shows row 7.
    EXPECT_TRUE(f->Txt下側標高[7].Visible());
}

TEST_F(EarthPressureWindowTest, SampleSetB)
{
    StartAs(1);
    f->TxtGanmat[0].SetText("18.0");
    MarkInputWindowOpenWithSample(MainProject(), 1);
    // Set B as typed by the sample: one sand layer and its own levels and loads.
    EXPECT_EQ(f->Txt地表面高->Text(), QStringLiteral("+3.50"));
    EXPECT_EQ(f->Txt設計水深->Text(), QStringLiteral("-7.50"));
    EXPECT_EQ(f->TxtHWL->Text(), QStringLiteral("+2.25"));
    EXPECT_EQ(f->TxtRWL->Text(), QStringLiteral("+1.50"));
    EXPECT_EQ(f->Txt設計震度->Text(), QStringLiteral("0.20"));
    EXPECT_EQ(f->Txt主荷重常->Text(), QStringLiteral("20.0"));
    EXPECT_EQ(f->Txt主荷重地->Text(), QStringLiteral("10.0"));
    EXPECT_EQ(f->Txt壁面摩擦角->Text(), QStringLiteral("15"));
    EXPECT_EQ(f->Txt動水圧計算水位->Text(), QStringLiteral("+1.50"));
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("1"));
    ExpectRow(f, 0, {"-22.50", "砂質土", "18.0", "10.0", "30.0", "0.0", "0.00", "0.00"});
    // With a count of 1, every slot from row 1 on holds the unused texts and hides its layer
    // button.
    for (int i = 1; i < 8; ++i) {
        ExpectRow(f, i, kUnused);
        EXPECT_FALSE(f->Cmd層数[i].Visible());
    }
    EXPECT_TRUE(f->Cmd層数[0].Visible());
    EXPECT_FALSE(f->Txt粘着力[0].Enabled());
    // The sample set B texts pass the check with no fault.
    EXPECT_FALSE(EarthPressureSteps::Check(MainProject()).fault.has_value());
}

TEST_F(EarthPressureWindowTest, SampleDataOnlyForANewProjectOfAKnownKind)
{
    // With the window unloaded and no new project, the call marks the input window open but loads
    // and fills nothing.
    UnloadEarthPressureWindow();
    Settle();
    MainProject().NewProjectFlag = false;
    MainProject().InputWindowOpen = false;
    MarkInputWindowOpenWithSample(MainProject(), 0);
    EXPECT_TRUE(MainProject().InputWindowOpen);
    EXPECT_FALSE(EarthPressureWindowLoaded());

    // A new project of kind 2 with no sample index still loads no window.
    MainProject().NewProjectFlag = true;
    MainProject().CalcKind = 2;
    MarkInputWindowOpenWithSample(MainProject(), std::nullopt);
    EXPECT_FALSE(EarthPressureWindowLoaded());
}

TEST_F(EarthPressureWindowTest, SampleSetAPassesValidation)
{
    MainProject().CalcKind = 0;
    MarkInputWindowOpenWithSample(MainProject(), 0);
    // Sample A passes the input check without a message, and the check leaves "0" as the last
    // answer.
    EXPECT_TRUE(PassesInputCheck(MainProject()));
    EXPECT_TRUE(dialogs->messages().empty());
    EXPECT_EQ(MainProject().LastAnswer, "0");
}

namespace {

// Three distinct layers: sand, clay, sand.
void ThreeLayers(Frm土圧計算* f)
{
    // Cuts sample A to three layers and turns row 1 into clay (list index 1), with γ' 8.8 and
    // cohesion 20.0; its φ of 34.0 stays as typed.
    MainProject().CalcKind = 0;
    MarkInputWindowOpenWithSample(MainProject(), 0);
    f->Cmb土層層数->SetText("3");
    f->Cmb土質[1].SetListIndex(1);
    f->TxtGanmad[1].SetText("8.8");
    f->Txt粘着力[1].SetText("20.0");
}

}  // namespace

TEST_F(EarthPressureWindowTest, InsertCopiesTheChosenRowBelowIt)
{
    ThreeLayers(f);
    // Inserting at row 1 copies row 1 into row 2 and pushes the old row 2 down to row 3, raising
    // the count from 3 to 4.
    MainProject().SelectedLayerRow = 1;
    InsertSoilLayerRow(MainProject());
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("4"));
    ExpectRow(f, 0, {"-8.10", "砂質土", "18.0", "10.0", "40.0", "0.0", "0.00", "0.00"});
    ExpectRow(f, 1, {"-11.00", "粘性土", "18.0", "8.8", "34.0", "20.0", "0.00", "0.00"});
    ExpectRow(f, 2, {"-11.00", "粘性土", "18.0", "8.8", "34.0", "20.0", "0.00", "0.00"});
    ExpectRow(f, 3, {"-17.50", "砂質土", "18.0", "10.0", "38.0", "0.0", "0.00", "0.00"});
    // The moved rows' boxes follow their soil type.
    EXPECT_FALSE(f->TxtFai[2].Enabled());
    EXPECT_TRUE(f->Txt粘着力[2].Enabled());
    EXPECT_TRUE(f->TxtFai[3].Enabled());
    EXPECT_FALSE(f->Txt粘着力[3].Enabled());
    EXPECT_TRUE(f->Cmd層数[3].Visible());
    EXPECT_FALSE(f->Cmd層数[4].Visible());
}

TEST_F(EarthPressureWindowTest, InsertBelowTheLastLayerCopiesNothing)
{
    ThreeLayers(f);
    f->Txt下側標高[3].SetText("-40.00");
    // A selected row of 6 lies past the count of 3: the count still grows to 4, but the newly
    // shown slot 3 keeps the text it held, and nothing is copied into it.
    MainProject().SelectedLayerRow = 6;
    InsertSoilLayerRow(MainProject());
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("4"));
    EXPECT_EQ(f->Txt下側標高[3].Text(), QStringLiteral("-40.00"));
    EXPECT_TRUE(f->Txt下側標高[3].Visible());
}

TEST_F(EarthPressureWindowTest, DeleteClosesTheGap)
{
    ThreeLayers(f);
    // Deleting row 0 moves rows 1 and 2 up to 0 and 1; slot 2 is hidden and keeps "-17.50".
    MainProject().SelectedLayerRow = 0;
    DeleteSoilLayerRow(MainProject());
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("2"));
    ExpectRow(f, 0, {"-11.00", "粘性土", "18.0", "8.8", "34.0", "20.0", "0.00", "0.00"});
    ExpectRow(f, 1, {"-17.50", "砂質土", "18.0", "10.0", "38.0", "0.0", "0.00", "0.00"});
    EXPECT_FALSE(f->TxtFai[0].Enabled());
    EXPECT_TRUE(f->TxtFai[1].Enabled());  // a sand row moved up keeps no disabled φ
    EXPECT_FALSE(f->Cmd層数[2].Visible());
    EXPECT_EQ(f->Txt下側標高[2].Text(), QStringLiteral("-17.50"));  // hidden, texts kept
}

TEST_F(EarthPressureWindowTest, DeleteTheLastRowMovesNothing)
{
    ThreeLayers(f);
    // Row 2 is the last layer, so deleting it only lowers the count and hides slot 2.
    MainProject().SelectedLayerRow = 2;
    DeleteSoilLayerRow(MainProject());
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("2"));
    EXPECT_EQ(f->Txt下側標高[1].Text(), QStringLiteral("-11.00"));
    EXPECT_FALSE(f->Txt下側標高[2].Visible());
}

TEST_F(EarthPressureWindowTest, LimitsOfInsertAndDelete)
{
    MainProject().CalcKind = 0;
    MarkInputWindowOpenWithSample(MainProject(), 0);
    // With all eight layers in use, an insert is refused with a message, the last answer becomes
    // "1", and neither row 7 nor the count changes.
    f->Cmb土層層数->SetText("8");
    const QString before = f->Txt下側標高[7].Text();
    MainProject().SelectedLayerRow = 2;
    InsertSoilLayerRow(MainProject());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("土質データは8層までしか入力できません｡")});
    EXPECT_EQ(MainProject().LastAnswer, "1");
    EXPECT_EQ(f->Txt下側標高[7].Text(), before);
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("8"));

    dialogs->clear();
    // A delete at a count of 1 is refused with a message, and the only row stays visible.
    f->Cmb土層層数->SetText("1");
    MainProject().SelectedLayerRow = 0;
    DeleteSoilLayerRow(MainProject());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("土質データは少なくとも一層が必要です。")});
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("1"));
    EXPECT_TRUE(f->Cmd層数[0].Visible());

    // No count chosen: delete refuses and changes nothing.
    dialogs->clear();
    // List index -1 leaves no count chosen; the delete gives the same message and the count stays
    // unchosen.
    f->Cmb土層層数->SetListIndex(-1);
    const QString first = f->Txt下側標高[0].Text();
    DeleteSoilLayerRow(MainProject());
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("土質データは少なくとも一層が必要です。")});
    EXPECT_EQ(f->Txt下側標高[0].Text(), first);
    EXPECT_EQ(f->Cmb土層層数->ListIndex(), -1);
}

TEST_F(EarthPressureWindowTest, EditMenuCommandsReachTheRows)
{
    ThreeLayers(f);
    MainProject().SelectedLayerRow = 0;
    // The insert and delete menu items reach the rows at row 0: the count goes from 3 to 4 and
    // back to 3.
    MainWindow().MenuSonyu->trigger();
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("4"));
    MainWindow().MenuSakujo->trigger();
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("3"));
}

#include "shell/NewProjectDialog.h"

TEST_F(EarthPressureWindowTest, ChoosingAKindInTheNewProjectDialogOpensTheFilledWindow)
{
    UnloadEarthPressureWindow();
    Settle();
    MainProject().NewProjectFlag = true;
    // For a new project, choosing kind 1 in the new-project dialog loads and shows the window
    // filled with sample B: a depth of -7.50 and one layer.
    Form<Frm新規>().CmdCalKind_Click(1);
    ASSERT_TRUE(EarthPressureWindowLoaded());
    Frm土圧計算& w = EarthPressureWindow();
    EXPECT_TRUE(w.Shown());
    EXPECT_EQ(w.Txt設計水深->Text(), QStringLiteral("-7.50"));
    EXPECT_EQ(w.Cmb土層層数->Text(), QStringLiteral("1"));
    // The dialog is unloaded so it does not stay open into the next test.
    Unload<Frm新規>();
}
