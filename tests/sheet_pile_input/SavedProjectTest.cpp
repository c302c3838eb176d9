// The anchored-wall block of "Condition": written from a run's snapshot and
// read back into the window by File > Open.

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/InputFields.h"
#include "materials/SectionTables.h"
#include "office/AccessLayer.h"
#include "office/CellAddress.h"
#include "sheet_pile_design/AnchoredWallConditions.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/DesignBasis.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "shell/MainCommands.h"
#include "shell/MessageCatalogue.h"
#include "office/Xlsx.h"
#include "shell/ProjectFixture.h"
#include "support/RawCell.h"
#include "support/TypeOver.h"
#include "shell/WorkbookSession.h"
#include "support/ProjectWindows.h"

#include <QFile>
#include <QProgressBar>
#include <QTest>

#include <functional>
#include <string_view>
#include <map>

using namespace controls;
using namespace project_test;
namespace fields = anchored_wall_fields;
using sheet_pile_design::AnchoredWallFormTexts;
using sheet_pile_design::AnchoredWallInputs;

namespace {

// What the user sees of each field: text (and entries of a shown list),
// shown, enabled, colour.
std::map<std::string, std::string> Shown(Frm控え矢板& w)
{
    std::map<std::string, std::string> state;
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        const FieldControls c = ControlsOf(w, fields::FieldOf(row));
        QWidget* widget = c.box ? static_cast<QWidget*>(c.box)
                          : c.list ? static_cast<QWidget*>(c.list)
                                   : static_cast<QWidget*>(c.option);
        const bool visible = !widget->isHidden();
        QString s = visible ? QStringLiteral("shown") : QStringLiteral("hidden");
        s += widget->isEnabledTo(&w) ? QStringLiteral(" enabled") : QStringLiteral(" disabled");
        if (c.box && visible)
            s += QStringLiteral(" [%1] %2").arg(c.box->Text()).arg(c.box->BackColor(), 0, 16);
        if (c.list && visible) {
            QStringList items;
            for (int i = 0; i < c.list->ListCount(); ++i)
                items << c.list->List(i);
            s += QStringLiteral(" [%1] of %2 %3").arg(c.list->Text(), items.join(QLatin1Char('|'))).arg(c.list->BackColor(), 0, 16);
        }
        if (c.option)
            s += c.option->Value() ? QStringLiteral(" on") : QStringLiteral(" off");
        state[row.control] = s.toStdString();
    }
    state["Lbl控え横抵抗定数"] = w.Lbl控え横抵抗定数->Caption().toStdString();
    state["Lbl控単位"] = w.Lbl控単位->Caption().toStdString();
    state["Lbl前kakeru"] = w.Lbl前kakeru->Visible() ? "shown" : "hidden";
    state["Lbl控え杭H"] = w.Lbl控え杭H->Visible() ? "shown" : "hidden";
    return state;
}

// The defaults' "27.0" is stored as the number 27 and comes back plain; an
// empty joint I is stored as 0.
const std::pair<std::string, std::string> kSubgradePlain{"Txt前地盤反力係数", "shown enabled [27] 80000005"};
const std::pair<std::string, std::string> kJointIZero{"Txt継手I", "shown disabled [0] 8000000f"};

class SavedProjectTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        UnloadAnchoredWallWindow();
    }

    void TearDown() override
    {
        UnloadAnchoredWallWindow();
        ProjectFixture::TearDown();
    }

    // A new project whose anchored-wall window the test edits.
    Frm控え矢板& NewProject()
    {
        MainProject().NewProjectFlag = true;
        MainProject().CalcKind = 1;
        main->ApplyUiState(UiEvent::NewProject);
        OpenNewProjectInputWindow(MainProject(), 1);  // sample set B in the earth-pressure window
        Frm控え矢板& w = AnchoredWallWindow();
        w.ShowMaximized();
        Settle();
        return w;
    }

    // Stores the window as a run does (snapshot, doubled tie-rod corrosion
    // and wale modulus) into a project workbook at `path`, then closes the project.
    void Save(const std::string& path, const std::function<void(office::Sheet&)>& edit = {})
    {
        const AnchoredWallFormTexts texts = LoadAnchoredWallWindowForInput(MainProject());
        AnchoredWallInputs inputs;
        sheet_pile_design::ReadAnchoredWallInputTexts(texts, inputs);
        inputs.TieRodCorrosion *= 2;
        inputs.WaleModulus *= 2;
        WriteProjectWorkbook(path, SampleConditionCells(1), SampleLayers());
        WorkbookSession session;
        session.OpenWorkbook(path);
        sheet_pile_design::SaveAnchoredWallConditions(session, anchored_wall_fields::AnchoredWallConditionCells(inputs, texts));
        office::Sheet& condition = *WorkbookSession::Application().ActiveWorkbook().findSheet("Condition");
        EXPECT_TRUE(condition.isProtected());
        EXPECT_EQ(condition.visibility, office::Visibility::Hidden);
        if (edit) {
            condition.protection = {};
            edit(condition);
        }
        office::SaveWorkbook(WorkbookSession::Application().ActiveWorkbook(), path);
        WorkbookSession::Release();
        UnloadAnchoredWallWindow();
        Settle();
        ASSERT_FALSE(EarthPressureWindowLoaded());
    }

    // Saves, reopens through File > Open and compares what the window shows.
    void RoundTrip(const std::map<std::string, std::string>& changedByTheFormats = {})
    {
        std::map<std::string, std::string> before = Shown(AnchoredWallWindow());
        for (const auto& [control, text] : changedByTheFormats)
            before[control] = text;
        const std::string path = Path("wall.xlsx");
        Save(path);
        OpenThroughMenu(path);
        ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
        ASSERT_TRUE(AnchoredWallWindowLoaded());
        Frm控え矢板& w = AnchoredWallWindow();
        EXPECT_TRUE(w.Shown());
        EXPECT_FALSE(EarthPressureWindow().Shown());
        const auto after = Shown(w);
        for (const auto& [control, state] : before) {
            const auto found = after.find(control);
            ASSERT_NE(found, after.end()) << control;
            EXPECT_EQ(found->second, state) << control;
        }
        EXPECT_FALSE(WorkbookSession::IsOpen());
    }
};

}  // namespace

TEST_F(SavedProjectTest, TheDefaultsComeBack)
{
    NewProject();
    RoundTrip({kSubgradePlain, kJointIZero});
}

TEST_F(SavedProjectTest, AFishingPortProjectReopensWithTheFlexibilityBoxesGreyed)
{
    EarthPressureWindow().Opn漁港基準->SetValue(true);
    NewProject();
    const std::string path = Path("wall.xlsx");
    Save(path, [](office::Sheet& condition) { condition.setValue("B22", "漁港"); });
    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    ASSERT_TRUE(EarthPressureWindow().Opn漁港基準->Value());
    Frm控え矢板& w = AnchoredWallWindow();
    for (TextBox* box : {w.Txt前地盤反力係数, w.Txt前ヤング係数}) {
        EXPECT_FALSE(box->isEnabledTo(&w));
        EXPECT_EQ(box->BackColor(), colour::ButtonFace);
    }
    EXPECT_EQ(w.Txt前ヤング係数->Text(), QStringLiteral("200000"));
}

TEST_F(SavedProjectTest, APipeFrontWallWithAnAnchoragePipeComesBack)
{
    Frm控え矢板& w = NewProject();
    w.Opn鋼管矢板->SetValue(true);
    ASSERT_TRUE(w.Cmb前矢板種類->SetText(QStringLiteral("φ1000")));
    ASSERT_TRUE(w.Cmb前t->SetText(QStringLiteral("12t")));
    ASSERT_TRUE(w.Cmb継手種類->SetText(QStringLiteral("P-T型(パイプT型)")));
    w.Txt前腐食代->SetText(QStringLiteral("1.50"));
    w.Txt継手地盤反力係数->SetText(QStringLiteral("30.0"));
    w.Cmbタイ材間隔->SetListIndex(2);
    w.Txtタイ材腐食代->SetText(QStringLiteral("1.00"));
    w.Cmb腹起し->SetListIndex(0);  // a modulus with decimals: 20.2
    w.Opnチャン->SetValue(true);
    w.Cmb控え工形式->SetListIndex(0);
    w.Cmb控え工記号->SetListIndex(1);
    w.Txt控Fai->SetText(QStringLiteral("1000"));
    w.Txt控t->SetText(QStringLiteral("12.5"));
    w.Txt横抵抗定数k->SetText(QStringLiteral("3000"));
    const QString i1 = w.Txt控えモーメントI[1].Text();
    // The anchorage diameter and thickness come back as the boxes held them.
    RoundTrip({kSubgradePlain});
    Frm控え矢板& r = AnchoredWallWindow();
    EXPECT_TRUE(r.Txt控Fai->Visible());
    EXPECT_EQ(r.Txt控Fai->Text(), QStringLiteral("1000"));
    EXPECT_EQ(r.Txt控t->Text(), QStringLiteral("12.5"));
    EXPECT_EQ(r.Txt控えモーメントI[1].Text(), i1);
    EXPECT_EQ(r.Cmb前t->Text(), QStringLiteral("12t"));
    EXPECT_EQ(r.Txt腹Z->Text(), QStringLiteral("20.2"));
    EXPECT_EQ(r.Txtタイ材腐食代->Text(), QStringLiteral("1.00"));
}

TEST_F(SavedProjectTest, ACustomHSizeAndASheetPileWallWithItsJointBoxesComeBack)
{
    Frm控え矢板& w = NewProject();
    // The joint inputs of a pipe wall stay behind, disabled, when the wall
    // goes back to sheet piles; the next run stores them again.
    w.Opn鋼管矢板->SetValue(true);
    ASSERT_TRUE(w.Cmb継手種類->SetText(QStringLiteral("P-P型(パイプ型)")));
    w.Txt前腐食代->SetText(QStringLiteral("1.50"));
    w.Txt継手地盤反力係数->SetText(QStringLiteral("30.0"));
    w.Opn鋼矢板->SetValue(true);
    ASSERT_TRUE(w.Cmb前矢板種類->SetText(QStringLiteral("ＳＰ－Ⅳw型")));
    w.Cmbタイ材間隔->SetListIndex(2);
    w.Opn港研S->SetValue(true);
    w.Opn港研C->SetValue(true);
    ASSERT_TRUE(w.Cmb控え使用杭->SetText(QStringLiteral("その他")));
    w.Txt控え杭[2].SetText(QStringLiteral("9.5"));
    w.Txt控え杭[3].SetText(QStringLiteral("12"));
    RoundTrip({kSubgradePlain});
    Frm控え矢板& r = AnchoredWallWindow();
    EXPECT_EQ(r.Cmb継手種類->Text(), QStringLiteral("P-P型(パイプ型)"));
    EXPECT_EQ(r.Txt前腐食代->Text(), QStringLiteral("1.50"));
    EXPECT_EQ(r.Txt継手地盤反力係数->Text(), QStringLiteral("30.0"));
    EXPECT_EQ(r.Cmbタイ材間隔->Text(), QStringLiteral("6"));
    EXPECT_EQ(r.Cmb控え使用杭->Text(), QStringLiteral("その他"));
    const QStringList sizes{r.Txt控え杭[0].Text(), r.Txt控え杭[1].Text(), r.Txt控え杭[2].Text(), r.Txt控え杭[3].Text()};
    EXPECT_EQ(sizes, (QStringList{"458", "417", "9.5", "12"}));
    EXPECT_TRUE(r.Txt控え杭[3].Visible());
    EXPECT_TRUE(r.Opn港研C->Value());
}

TEST_F(SavedProjectTest, AnAnchorageOfSheetPilesComesBack)
{
    Frm控え矢板& w = NewProject();
    w.Cmb控え工形式->SetListIndex(2);
    ASSERT_TRUE(w.Cmb控え使用杭->SetText(QStringLiteral("ＳＰ－ⅥL型")));
    w.Cmb控え工記号->SetListIndex(1);
    RoundTrip({kSubgradePlain, kJointIZero});
    EXPECT_EQ(AnchoredWallWindow().Cmb控え使用杭->ListIndex(), 8);
}

TEST_F(SavedProjectTest, TheConditionBlockHoldsTheValuesAsEntered)
{
    Frm控え矢板& w = NewProject();
    w.Opn鋼管矢板->SetValue(true);
    ASSERT_TRUE(w.Cmb前矢板種類->SetText(QStringLiteral("φ1000")));
    ASSERT_TRUE(w.Cmb前t->SetText(QStringLiteral("12t")));
    w.Cmb腹起し->SetListIndex(0);
    w.Txtタイ材腐食代->SetText(QStringLiteral("1.0"));
    const std::string path = Path("cells.xlsx");
    std::map<std::string, office::CellValue> cells;
    Save(path, [&](office::Sheet& s) {
        for (const char* a : {"B2", "B3", "B44", "B45", "C45", "B62", "B67", "B63", "C64", "D64", "B69", "B75", "B60"})
            cells[a] = s.cell(office::ParseCellRef(a)).value;
    });
    EXPECT_EQ(cells["B2"], office::CellValue(1));
    EXPECT_EQ(cells["B3"], office::CellValue("サンプルデータ"));
    EXPECT_EQ(cells["B44"], office::CellValue("鋼管矢板"));
    EXPECT_EQ(cells["B45"], office::CellValue("φ1000"));
    EXPECT_EQ(cells["C45"], office::CellValue("12t"));
    EXPECT_EQ(cells["B62"], office::CellValue(1.0));
    EXPECT_EQ(cells["B67"], office::CellValue(*FindWaleChannelModulus(WaleChannelSections()[0])));
    EXPECT_EQ(cells["B63"], office::CellValue(2.5));
    EXPECT_EQ(cells["C64"], office::CellValue(2.0));
    EXPECT_EQ(cells["B69"], office::CellValue("C型地盤港研式"));
    EXPECT_EQ(cells["B75"], office::CellValue("428×407×20×35"));
    EXPECT_TRUE(cells["B60"].isEmpty());
}

TEST_F(SavedProjectTest, ReadingMovesTheProgressBarAsFarAs200)
{
    for (bool pipe : {false, true}) {
        Frm控え矢板& w = NewProject();
        if (pipe)
            w.Opn鋼管矢板->SetValue(true);
        const std::string path = Path("progress.xlsx");
        Save(path);
        std::vector<int> values;
        auto connection = QObject::connect(main->ProgressBar1, &QProgressBar::valueChanged, [&](int v) {
            if (v > 100)
                values.push_back(v);
        });
        OpenThroughMenu(path);
        QObject::disconnect(connection);
        const std::vector<int> expected = pipe ? std::vector<int>{115, 125, 130, 135, 140, 160, 170, 190, 200}
                                               : std::vector<int>{110, 120, 130, 140, 160, 170, 190, 200};
        EXPECT_EQ(values, expected) << pipe;
        EXPECT_FALSE(main->ProgressBar1->isVisible());
        UnloadAnchoredWallWindow();
        Settle();
    }
}

TEST_F(SavedProjectTest, BadSavedValuesTakeOpensErrorPath)
{
    struct Case {
        const char* name;
        bool pipe;
        const char* cell;
        office::CellValue value;
    } cases[] = {
        {"piles per tie beyond the list", false, "C64", 10.0},
        {"piles per tie of a pipe wall beyond the list", true, "C64", 6.0},
        {"a diameter the list does not hold", true, "B45", "φ999"},
        {"an anchorage pipe without its ×", false, "B75", "φ500"},
        {"a custom H size of three parts", false, "B75", "458×417×30"},
        {"a text where a number belongs", false, "B50", "abc"},
        {"a front I with a fraction", false, "B50", 8740.5},
        {"a front Z with a fraction as text", true, "B53", "1.23456789"},
        {"a text where a level belongs", false, "B63", "+x"},
        {"a text where the modulus belongs", false, "B73", "abc"},
        {"a number beyond a double as text", false, "B76", "1e400"},
        {"an exponent as text in a number box", false, "B50", "1e3"},
        {"a number with a blank as text", false, "B50", "3 "},
        {"a top level of 1E-20", false, "B46", 1e-20},
        {"a minus that rounds away in the subgrade coefficient", false, "B54", -0.0001},
        {"a minus that rounds away in the tie-rod corrosion", false, "B62", -0.0001},
        {"a negative front corrosion", true, "B49", -1.0},
        {"a negative tie-rod corrosion", false, "B62", -0.75},
        {"a negative anchorage corrosion", false, "B71", -1.0},
        {"a negative subgrade coefficient", false, "B54", -27.0},
        {"a negative tie spacing", false, "D64", -2.0},
        {"a tie-rod level of 1e15", false, "B63", 1e15},
        {"a top level past its box", false, "B46", 1234567.0},
        {"a safety factor past its box", false, "B58", 123456.0},
        {"an allowable displacement past its box", false, "B77", 12345.0},
        {"an anchorage diameter past its box", false, "B75", "φ1234567×9t"},
        {"an anchorage diameter of 100,000 digits", false, "B75", "φ" + std::string(100000, '9') + "×9t"},
        {"an anchorage thickness past its box", false, "B75", "φ500×00009t"},
        {"a custom H height of six characters", false, "B75", "4580.5×417×9×12"},
        {"a custom H web with two points", false, "B75", "458×417×9..5×12"},
        {"a custom H size of 100,000 characters", false, "B75", std::string(100000, '4') + "×417×9×12"},
        // A list takes only its entries; the option groups only their captions.
        {"a front-wall kind of neither option", false, "B44", "xyz"},
        {"a sheet-pile section none of the list", false, "B45", "ＳＰ－Ⅶ型"},
        {"a pipe thickness outside the diameter's band", true, "C45", "15t"},
        {"a front grade of the other wall kind", false, "B47", "SKY400"},
        {"a joint kind none of the list", true, "B48", "X-X型"},
        {"a pipe wall without a joint kind", true, "B48", office::CellValue()},
        {"a joint kind none of the list behind a sheet-pile wall", false, "B48", "X-X型"},
        {"a tie-rod grade none of the list", false, "B61", "SS999"},
        {"piles per tie between the entries", false, "C64", 3.0},
        {"no piles per tie", true, "C64", 0.0},
        {"a wale section none of the list", false, "B66", "[1×1×1×1"},
        {"an anchorage method none of the three", false, "B69", "C型地盤港研方式"},
        {"an anchorage kind none of the three", false, "B70", "木杭"},
        {"an anchorage grade of another kind", false, "B72", "SKK400"},
        {"an anchorage sheet-pile section none of the list", false, "B75", "ＳＰ－Ⅶ型"},
    };
    for (const Case& c : cases) {
        Frm控え矢板& w = NewProject();
        if (c.pipe)
            w.Opn鋼管矢板->SetValue(true);
        const std::string cell = c.cell;
        if (cell == "B75" && std::string(c.value.text()).starts_with("φ"))
            w.Cmb控え工形式->SetListIndex(0);
        if (cell == "B75" && std::string(c.value.text()).starts_with("ＳＰ"))
            w.Cmb控え工形式->SetListIndex(2);
        const std::string path = Path("bad.xlsx");
        Save(path, [&](office::Sheet& s) { s.setValue(c.cell, c.value); });
        dialogs->clear();
        OpenThroughMenu(path);
        EXPECT_EQ(Messages(), QStringList{ProgramMessageText(2)}) << c.name;
        EXPECT_FALSE(AnchoredWallWindowLoaded()) << c.name;
        EXPECT_FALSE(EarthPressureWindowLoaded()) << c.name;
        EXPECT_FALSE(MainProject().InputWindowOpen) << c.name;
        EXPECT_FALSE(WorkbookSession::IsOpen()) << c.name;
    }
}

// Cells the program never writes: a formula, a boolean, a type of another
// program, a number padded with blanks.
TEST_F(SavedProjectTest, ACellOfATypeTheProgramNeverWritesTakesOpensErrorPath)
{
    constexpr double kMarker = 97531.25;
    const std::pair<const char*, const char*> cases[] = {
        {"B46", "<c r=\"B46\"><f>1+2</f><v>3</v></c>"},
        {"B54", "<c r=\"B54\" t=\"b\"><v>1</v></c>"},
        {"B54", "<c r=\"B54\" t=\"zz\"><v>27</v></c>"},
        {"B54", "<c r=\"B54\"><v> 27 </v></c>"},
        {"B44", "<c r=\"B44\" t=\"s\"><is><t>鋼矢板</t></is></c>"},
    };
    for (const auto& [cell, xml] : cases) {
        SCOPED_TRACE(xml);
        NewProject();
        const std::string path = Path("raw.xlsx");
        Save(path, [&](office::Sheet& s) { s.setValue(cell, kMarker); });
        ASSERT_TRUE(raw_cell::ReplaceMarkedCell(path, kMarker, xml));
        dialogs->clear();
        OpenThroughMenu(path);
        EXPECT_EQ(Messages(), QStringList{ProgramMessageText(2)});
        EXPECT_FALSE(AnchoredWallWindowLoaded());
        EXPECT_FALSE(MainProject().InputWindowOpen);
    }
}

// A wall of sheet piles whose window never had a joint kind chosen (one
// opened without it before the joint was kept) opens with none.
TEST_F(SavedProjectTest, ASheetPileWallWithoutAJointKindOpens)
{
    NewProject();
    const std::string path = Path("nojoint.xlsx");
    Save(path, [](office::Sheet& s) { s.setValue("B48", office::CellValue()); });
    dialogs->clear();
    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    Frm控え矢板& w = AnchoredWallWindow();
    EXPECT_EQ(w.Cmb継手種類->ListIndex(), -1);
    EXPECT_FALSE(w.Cmb継手種類->isEnabledTo(&w));
    EXPECT_EQ(w.Cmb前矢板種類->Text(), QStringLiteral("ＳＰ－ⅤL型"));
}

TEST_F(SavedProjectTest, CalculateStoresTheWindowAndOpenBringsItBack)
{
    MainProject().AppFolder = DORVANE_BINARY_DIR;
    MainProject().CurrentFilePath = Path("calculated.xlsx");
    MainProject().CurrentFileTitle = "calculated.xlsx";
    Frm控え矢板& w = NewProject();
    w.Txtタイ材腐食代->SetText(QStringLiteral("1.00"));
    const auto before = Shown(w);
    // The derived boxes are not what the run goes by: it takes the spacing
    // from the count and the width, the wale modulus from the channel table.
    w.Txtタイ材取付間隔->SetText(QStringLiteral("9.999"));
    w.Txt腹Z->SetText(QStringLiteral("99999"));
    main->MnuCalculate_Click();
    Settle();
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    {
        const auto book = office::LoadWorkbook(MainProject().CurrentFilePath);
        const office::Sheet& s = *book->findSheet("Condition");
        EXPECT_EQ(s.cell(office::ParseCellRef("B62")).value, office::CellValue(1.0));
        EXPECT_EQ(s.cell(office::ParseCellRef("D64")).value, office::CellValue(2.0));  // 0.500 × 4
        EXPECT_EQ(s.cell(office::ParseCellRef("B67")).value, office::CellValue(334.0));  // [250×90×9×13
        EXPECT_EQ(s.cell(office::ParseCellRef("B63")).value, office::CellValue(2.5));
        EXPECT_EQ(s.visibility, office::Visibility::Hidden);
        EXPECT_TRUE(s.isProtected());
    }
    const std::string path = MainProject().CurrentFilePath;
    UnloadAnchoredWallWindow();
    Settle();
    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    auto after = Shown(AnchoredWallWindow());
    after["Txt前地盤反力係数"] = before.at("Txt前地盤反力係数");  // "27.0" comes back as "27"
    after["Txt継手I"] = before.at("Txt継手I");                    // "" comes back as "0"
    EXPECT_EQ(after, before);
}

// Every section the tables offer, in front and at the anchorage, opens again
// once saved; so do the largest and the negative section values the window
// computes from what a user can type (a corrosion allowance past the wall, a
// pipe as large as its boxes take).
TEST_F(SavedProjectTest, EverySectionOfTheTablesComesBack)
{
    const auto sections = [](Frm控え矢板& w) {
        // An anchorage pipe keeps no entry of the section list.
        const bool pipe = w.Cmb控え工形式->ListIndex() == 0;
        QStringList texts{w.Cmb前矢板種類->Text(), w.Cmb前t->Text(), pipe ? QString() : w.Cmb控え使用杭->Text(),
                          w.Txt控Fai->Text(), w.Txt控t->Text(), w.Txtタイ材取付一本->Text(), w.Txtタイ材取付間隔->Text()};
        for (int k = 0; k < 2; ++k)
            texts << w.Txt前モーメントI[k].Text() << w.Txt前係数Z[k].Text() << w.Txt控えモーメントI[k].Text()
                  << w.Txt控え係数Z[k].Text();
        return texts;
    };
    const int sheetPiles = 12, diameters = 28, hSizes = 21;
    const char* const pipeThicknesses[] = {"9.0", "99.9", "9999"};
    for (int i = 0; i < sheetPiles + diameters; ++i) {
        Frm控え矢板& w = NewProject();
        if (i < sheetPiles) {
            w.Cmb前矢板種類->SetListIndex(i);
        } else {
            w.Opn鋼管矢板->SetValue(true);
            w.Cmb前矢板種類->SetListIndex(i - sheetPiles);
            w.Cmb前t->SetListIndex(w.Cmb前t->ListCount() - 1);
            w.Txt前腐食代->SetText(i % 2 ? QStringLiteral("99.99") : QStringLiteral("1.00"));
        }
        if (i < hSizes) {
            w.Cmb控え使用杭->SetListIndex(i);  // the last one is "その他"
        } else if (i < hSizes + sheetPiles) {
            w.Cmb控え工形式->SetListIndex(2);
            w.Cmb控え使用杭->SetListIndex(i - hSizes);
        } else {
            w.Cmb控え工形式->SetListIndex(0);
            w.Txt控え腐食代->SetText(i % 2 ? QStringLiteral("99.99") : QStringLiteral("0.00"));
            w.Txt控Fai->SetText(QStringLiteral("9999.9"));
            w.Txt控t->SetText(QString::fromUtf8(pipeThicknesses[i % 3]));
        }
        const QStringList before = sections(w);
        const std::string path = Path("section.xlsx");
        Save(path);
        OpenThroughMenu(path);
        ASSERT_TRUE(Messages().isEmpty()) << i << " " << before.join(" ").toStdString();
        EXPECT_EQ(sections(AnchoredWallWindow()), before) << i;
        UnloadAnchoredWallWindow();
        Settle();
    }
}

// The boxes the window derives (the tie spacing, the wale modulus) are
// computed by the window from their sources when a project opens; a saved
// value that is not what they give means the file was changed after the
// program wrote it, and Open refuses it.
TEST_F(SavedProjectTest, ADerivedValueThatDisagreesWithItsSourcesTakesOpensErrorPath)
{
    struct Case {
        const char* name;
        bool pipe;
        std::vector<std::pair<const char*, office::CellValue>> cells;
    } cases[] = {
        {"a larger spacing", false, {{"D64", 9.999}}},
        {"a smaller spacing", false, {{"D64", 0.001}}},
        {"a changed count with the old spacing", false, {{"C64", 8.0}}},
        {"a changed width with the old spacing", false, {{"B64", 0.6}}},
        {"no spacing", false, {{"D64", office::CellValue()}}},
        {"a pipe wall's spacing", true, {{"D64", 9.999}}},
        {"a wale modulus not the table's", false, {{"B67", 99999.0}}},
        {"the modulus of another channel", false, {{"B67", 248.0}}},
        {"no wale modulus", false, {{"B67", office::CellValue()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Frm控え矢板& w = NewProject();
        if (c.pipe)
            w.Opn鋼管矢板->SetValue(true);
        const std::string path = Path("derived.xlsx");
        Save(path, [&](office::Sheet& s) {
            for (const auto& [cell, value] : c.cells)
                s.setValue(cell, value);
        });
        const QByteArray bytes = FileBytes(path);
        dialogs->clear();
        OpenThroughMenu(path);
        EXPECT_EQ(Messages(), QStringList{ProgramMessageText(2)});
        EXPECT_FALSE(AnchoredWallWindowLoaded());
        EXPECT_FALSE(MainProject().InputWindowOpen);
        EXPECT_EQ(FileBytes(path), bytes);
    }
    // The same project as saved opens, and the window shows what it derives.
    NewProject();
    const std::string path = Path("derived.xlsx");
    Save(path);
    dialogs->clear();
    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    EXPECT_EQ(AnchoredWallWindow().Txtタイ材取付間隔->Text(), QStringLiteral("2.000"));
    EXPECT_EQ(AnchoredWallWindow().Txt腹Z->Text(), QStringLiteral("334"));

    // An earlier version designed with a width of more decimals than the box
    // shows and saved its spacing: the project opens, the spacing following
    // the width as the box shows it.
    UnloadAnchoredWallWindow();
    UnloadEarthPressureWindow();
    Settle();
    NewProject();
    Save(path, [](office::Sheet& s) {
        s.setValue("B64", 0.0625);
        s.setValue("D64", 0.25);
    });
    dialogs->clear();
    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    EXPECT_EQ(AnchoredWallWindow().Txtタイ材取付一本->Text(), QStringLiteral("0.063"));
    EXPECT_EQ(AnchoredWallWindow().Txtタイ材取付間隔->Text(), QStringLiteral("0.252"));
}

// A cell the program never writes for a box with a check of its own (empty
// where the box refuses empty, 0 where it refuses 0) marks a damaged file:
// Open refuses it rather than showing a number that no one typed, so no
// report is ever made from it. Both windows' field tables are walked.
TEST_F(SavedProjectTest, AnEmptyOrARefusedZeroInABoxWithACheckTakesOpensErrorPath)
{
    struct Case {
        std::string control;
        std::string cell;
        field_table::Check check;
        bool pipe;  // the box is enabled only for a pipe front wall
    };
    std::vector<Case> cases;
    for (const earth_pressure::InputField& f : earth_pressure::GeneralInputFields())
        if (f.type == field_table::ControlType::TextBox && f.check != field_table::Check::None && f.cell)
            cases.push_back({f.control, f.cell, f.check, false});
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        if (row.type != field_table::ControlType::TextBox || row.check == field_table::Check::None || !row.cell)
            continue;
        const fields::Field f = fields::FieldOf(row);
        const bool pipe = f == fields::Field::Txt前腐食代 || f == fields::Field::Txt継手I ||
                          f == fields::Field::Txt継手地盤反力係数;
        cases.push_back({row.control, row.cell, row.check, pipe});
    }
    ASSERT_GE(cases.size(), 30u);
    // An earth-pressure project: its window alone.
    for (const Case& c : cases) {
        if (!earth_pressure::GeneralInputField(c.control))
            continue;
        std::vector<office::CellValue> values{office::CellValue()};
        if (c.check == field_table::Check::NotEmptyNorZero)
            values.push_back(0.0);
        for (const office::CellValue& value : values) {
            SCOPED_TRACE("earth pressure: " + c.control + (value.isEmpty() ? " empty" : " zero"));
            const std::string path = Path("refused-ep.xlsx");
            WriteProjectWorkbook(path, SampleConditionCells(0), SampleLayers(),
                                 [&](office::Sheet& s) { s.setValue(c.cell, value); });
            dialogs->clear();
            OpenThroughMenu(path);
            EXPECT_EQ(Messages(), QStringList{ProgramMessageText(2)});
            EXPECT_FALSE(EarthPressureWindowLoaded());
            EXPECT_FALSE(MainProject().InputWindowOpen);
        }
    }
    // The sample as written opens.
    WriteProjectWorkbook(Path("refused-ep.xlsx"), SampleConditionCells(0), SampleLayers());
    dialogs->clear();
    OpenThroughMenu(Path("refused-ep.xlsx"));
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    UnloadEarthPressureWindow();
    Settle();
    // An anchored-wall project: both windows.
    for (const Case& c : cases) {
        std::vector<office::CellValue> values{office::CellValue()};
        if (c.check == field_table::Check::NotEmptyNorZero)
            values.push_back(0.0);
        for (const office::CellValue& value : values) {
            SCOPED_TRACE(c.control + (value.isEmpty() ? " empty" : " zero"));
            Frm控え矢板& w = NewProject();
            if (c.pipe)
                w.Opn鋼管矢板->SetValue(true);
            const std::string path = Path("refused.xlsx");
            Save(path, [&](office::Sheet& s) { s.setValue(c.cell, value); });
            dialogs->clear();
            OpenThroughMenu(path);
            EXPECT_EQ(Messages(), QStringList{ProgramMessageText(2)});
            EXPECT_FALSE(AnchoredWallWindowLoaded());
            EXPECT_FALSE(EarthPressureWindowLoaded());
            EXPECT_FALSE(MainProject().InputWindowOpen);
        }
    }
}

// What a box of the anchored-wall window refuses when it is left, Calculate
// refuses too: typed and Ctrl+C pressed at once, or after leaving the box.
// The message names the field, its window comes to the front with the focus
// in it, and no project file is written.
TEST_F(SavedProjectTest, CalculateRefusesWhatABoxWouldRefuseWhenLeft)
{
    using Box = controls::TextBox* (*)(Frm控え矢板&);
    struct Case {
        const char* name;
        Box box;  // nullptr: the earth-pressure window's seabed
        const char* typed;
        bool leave;
        const char* message;
    } cases[] = {
        {"safety factor 0, still in the box", [](Frm控え矢板& w) { return &w.Txt前安全率[0]; }, "0", false, "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(常時)の値は不正です。"},
        {"safety factor 0, box left", [](Frm控え矢板& w) { return &w.Txt前安全率[0]; }, "0", true, "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(常時)の値は不正です。"},
        {"seismic safety factor empty", [](Frm控え矢板& w) { return &w.Txt前安全率[1]; }, "", false, "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(地震時)の値は不正です。"},
        {"allowable displacement 0", [](Frm控え矢板& w) { return w.Txt控え許容変位常; }, "0", false, "控え工頭部許容変位量常時の値は不正です。"},
        {"width per pile 0", [](Frm控え矢板& w) { return w.Txtタイ材取付一本; }, "0", false, "タイ材一本当りの有効幅の値は不正です。"},
        {"anchorage I empty", [](Frm控え矢板& w) { return &w.Txt控えモーメントI[0]; }, "", false, "控え矢板断面二次モーメントI(腐食前)の値は不正です。"},
        {"k empty", [](Frm控え矢板& w) { return w.Txt横抵抗定数k; }, "", false, "横抵抗定数の値は不正です。"},
        // Not a box's own check: a tie rod above the ground (+3.50) is refused after them.
        {"tie rod above the ground", [](Frm控え矢板& w) { return w.TxtTRL; }, "3.51", true, "タイ材取付点T.R.Lの値は不正です。"},
    };
    MainProject().AppFolder = DORVANE_BINARY_DIR;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MainProject().CurrentFilePath = Path("refused.xlsx");
        MainProject().CurrentFileTitle = "refused.xlsx";
        Frm控え矢板& w = NewProject();
        QApplication::setActiveWindow(main);
        controls::TextBox* box = c.box(w);
        typing::TypeOver(box, c.typed, c.leave ? static_cast<QWidget*>(w.Txt前矢板天端高) : nullptr);
        dialogs->clear();
        typing::PressCtrlC(main);
        EXPECT_EQ(Messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_FALSE(QFile::exists(QString::fromStdString(MainProject().CurrentFilePath)));
        EXPECT_FALSE(WorkbookSession::IsOpen());
        EXPECT_TRUE(w.Shown());
        EXPECT_EQ(QApplication::focusWidget(), box);
        UnloadAnchoredWallWindow();
        UnloadEarthPressureWindow();
        Settle();
    }
}

// A field of the earth-pressure window at fault in an anchored-wall project
// is named in that window, which comes to the front with the focus in the
// field: an empty seabed before the run, a seismic coefficient no sand of
// the project takes by the design's own rows.
TEST_F(SavedProjectTest, CalculateNamesAFieldOfTheEarthPressureWindowThere)
{
    const struct {
        controls::TextBox* Frm土圧計算::*box;
        const char* text;
        const char* message;
    } cases[] = {
        {&Frm土圧計算::Txt設計水深, "", "設計水深の値は不正です。"},
        {&Frm土圧計算::Txt設計震度, "1.00", "設計震度の値は不正です。"},
    };
    MainProject().AppFolder = DORVANE_BINARY_DIR;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        MainProject().CurrentFilePath = Path("named.xlsx");
        MainProject().CurrentFileTitle = "named.xlsx";
        Frm控え矢板& w = NewProject();
        Frm土圧計算& ep = EarthPressureWindow();
        (ep.*c.box)->SetText(QString::fromUtf8(c.text));
        dialogs->clear();
        main->MnuCalculate_Click();
        Settle();
        EXPECT_EQ(Messages(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_FALSE(QFile::exists(QString::fromStdString(MainProject().CurrentFilePath)));
        EXPECT_TRUE(ep.Shown());
        EXPECT_FALSE(w.Shown());
        EXPECT_EQ(QApplication::focusWidget(), ep.*c.box);
        UnloadAnchoredWallWindow();
        UnloadEarthPressureWindow();
        Settle();
    }
}

// A fault inside a design step that no field mends is the run's: Calculate
// ends in message 1 with its cause, whichever field the step designs with,
// and no project file is written.
TEST_F(SavedProjectTest, AFaultInsideADesignStepEndsInMessage1WithItsCause)
{
    MainProject().AppFolder = DORVANE_BINARY_DIR;
    MainProject().CurrentFilePath = Path("fault.xlsx");
    MainProject().CurrentFileTitle = "fault.xlsx";
    NewProject();
    struct Injected {
        Injected()
        {
            sheet_pile_design::testing_hooks::designStepStarts = [](const char* step) {
                if (std::string_view(step) == "CheckWaleBending")
                    throw CalcError("腹起しの検討で計算が止まりました");
            };
        }
        ~Injected() { sheet_pile_design::testing_hooks::designStepStarts = nullptr; }
    } injected;
    main->MnuCalculate_Click();
    Settle();
    EXPECT_EQ(Messages(), QStringList{ProgramMessageText(msg::ErrorDuring, QStringLiteral("計算")) + QChar(13) +
                                      QStringLiteral("原因: 腹起しの検討で計算が止まりました")});
    EXPECT_FALSE(QFile::exists(QString::fromStdString(MainProject().CurrentFilePath)));
    EXPECT_FALSE(WorkbookSession::IsOpen());
}
