// The earth-pressure input as the project's value: read from a saved block
// without a window, refused where no user could have given it, held by the
// project from New to Close, and kept current by the window's edits.

#include "support/NewProject.h"
#include "support/ProjectReset.h"
#include "support/WindowTest.h"
#include "earth_pressure/ConditionReader.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/SampleInput.h"
#include "sheet_pile_input/core/AnchoredWallProjectInput.h"
#include "office/Workbook.h"
#include "shell/ProjectKind.h"
#include "shell/controls/FocusChecks.h"
#include "support/ProjectWindows.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace earth_pressure;

// A saved value holds either a number or a text; anything that is not a double is read as the
// string alternative.
office::CellValue CellOf(const field_table::SavedValue& saved)
{
    if (const double* number = std::get_if<double>(&saved))
        return *number;
    return std::get<std::string>(saved);
}

// "Condition" as a run of the sample input writes it.
void WriteBlock(office::Sheet& condition, const EarthPressureFormTexts& texts)
{
    // The texts are parsed into variables first because each field's saved function takes both the
    // parsed variables and the raw texts.
    EarthPressureVariables vars;
    ReadEarthPressureInputTexts(texts, vars);
    for (const InputField& field : GeneralInputFields())
        condition.setValue(field.cell, CellOf(field.saved(vars, texts)));
    // Only the first LayerCount rows are written; layer cells past the count are left as the sheet
    // already held them.
    for (int i = 0; i < vars.LayerCount; ++i)
        for (const LayerField& field : LayerInputFields())
            condition.setValue(ConditionLayerCell(field, i),
                               CellOf(field.saved(vars.SoilLayers[std::size_t(i)], texts.Layers[std::size_t(i)])));
}

// What a run takes from the texts, compared cell by cell.
void ExpectSameCells(const EarthPressureFormTexts& got, const EarthPressureFormTexts& want)
{
    // Both sides pass through the same reader and are compared by saved value, so two texts with
    // the same saved value compare equal even if their raw forms differ.
    EarthPressureVariables g, w;
    ReadEarthPressureInputTexts(got, g);
    ReadEarthPressureInputTexts(want, w);
    for (const InputField& field : GeneralInputFields())
        EXPECT_EQ(field.saved(g, got), field.saved(w, want)) << field.control;
    // ASSERT stops the test on a count mismatch, because the loop below indexes both sides' layers
    // up to w's count.
    ASSERT_EQ(g.LayerCount, w.LayerCount);
    for (int i = 0; i < w.LayerCount; ++i)
        for (const LayerField& field : LayerInputFields())
            EXPECT_EQ(field.saved(g.SoilLayers[std::size_t(i)], got.Layers[std::size_t(i)]),
                      field.saved(w.SoilLayers[std::size_t(i)], want.Layers[std::size_t(i)]))
                << LayerControlName(field, i);
}

// Each test starts with the earth-pressure window unloaded and a fresh workbook holding one sheet
// named Condition; condition points into book, which owns that sheet.
class EarthPressureBlockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        UnloadEarthPressureWindow();
        condition = &book.addSheet("Condition");
    }

    office::Workbook book;
    office::Sheet* condition = nullptr;
};

TEST_F(EarthPressureBlockTest, BothSamplesComeBackWithoutAWindowAndTheBarMovesAsBefore)
{
    // For each sample kind the block is written, read back with a progress callback that records
    // every value it gets, and compared with the sample by saved cells.
    for (int kind : {0, 1}) {
        WriteBlock(*condition, SampleInputTexts(kind));
        std::vector<int> bar;
        const EarthPressureFormTexts read = ReadEarthPressureBlock(*condition, [&bar](int v) { bar.push_back(v); });
        ExpectSameCells(read, SampleInputTexts(kind));
        EXPECT_EQ(read.Txtタイトル, "サンプルデータ");
        // Both kinds must report the same fixed sequence of progress values.
        EXPECT_EQ(bar, (std::vector<int>{25, 30, 35, 40, 45, 75, 100})) << kind;
    }
    // Reading a block must not load the window as a side effect.
    EXPECT_FALSE(EarthPressureWindowLoaded());
}

TEST_F(EarthPressureBlockTest, AValueNoUserCouldHaveGivenIsRefused)
{
    // Each case puts one value no control could produce into one cell of an otherwise valid
    // sample-0 block.
    struct Case {
        const char* what;
        const char* cell;
        office::CellValue value;
    };
    const Case cases[] = {
        {"a pitch the list does not offer", "B25", 1.5},
        {"a layer count beyond the rows", "B29", 9},
        {"a soil type that is none of the two", "D32", "岩盤"},
        {"a standard that is neither", "B22", "道路"},
        {"a text where a number belongs", "B4", "abc"},
        {"a number longer than its box", "B4", 1234567.0},
        {"a sign in an unsigned box", "B9", -0.19},
        {"a zero its box refuses when left", "B9", 0.0},
        {"a title longer than its box", "B3", std::string(61, 'a')},
        {"an empty hydrodynamic level under the port standard", "B26", office::CellValue()},
    };
    for (const Case& c : cases) {
        // The block is rewritten from the sample before each case, so the only bad cell present is
        // that case's own.
        WriteBlock(*condition, SampleInputTexts(0));
        condition->setValue(c.cell, c.value);
        EXPECT_THROW(ReadEarthPressureBlock(*condition, [](int) {}), office::WorkbookError) << c.what;
    }
    // The hydrodynamic level is out of use under the fishing-port standard:
    // an empty one is no fault there.
    WriteBlock(*condition, SampleInputTexts(0));
    // B22 holds the standard and B26 the hydrodynamic level, as in the cases above; switching the
    // standard makes the empty B26 acceptable.
    condition->setValue("B22", "漁港");
    condition->setValue("B26", office::CellValue());
    EXPECT_NO_THROW(ReadEarthPressureBlock(*condition, [](int) {}));
}

TEST(EarthPressureInUse, ThePhiBoxOfASandRowAloneIsInUse)
{
    const std::array<bool, kMaxLayers> inUse = PhiBoxesInUse(SampleInputTexts(0));
    // Row 3, which holds clay in sample 0, and row 4 are the only rows out of use; the array spans
    // all kMaxLayers rows, including those past the sample's five layers.
    EXPECT_EQ(inUse, (std::array<bool, kMaxLayers>{true, true, true, false, false, true, true, true}));
    // A default-built texts value has no soil chosen, and then row 0's phi box is not in use.
    EarthPressureFormTexts unchosen;
    EXPECT_FALSE(PhiBoxesInUse(unchosen)[0]);
}

// Any open project is closed and shared project and focus state reset before each test, and closed
// again after; dir gives each test a temporary folder for its new project files.
class ProjectInputTest : public WindowTest {
protected:
    void SetUp() override
    {
        controls::FocusChecks::Reset();
        CloseProject(MainProject());
        ResetProjectState();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    void TearDown() override
    {
        CloseProject(MainProject());
        dialogs.reset();
    }

    QTemporaryDir dir;
};

TEST_F(ProjectInputTest, NewGivesTheKindsSampleAndCloseDropsItWhileTheMainWindowKeepsItsState)
{
    // Kind 0 gives an input that is an earth-pressure input but not an anchored-wall one; kind 1
    // below gives one that is both.
    StartNewProject(MainWindow(), 0, dir.path(), "a.xlsx");
    const EarthPressureFormTexts* texts = EarthPressureTextsOf(MainProject().Input.get());
    ASSERT_TRUE(texts);
    ExpectSameCells(*texts, SampleInputTexts(0));
    EXPECT_FALSE(AnchoredWallTextsOf(MainProject().Input.get()));
    // SelectedLayerRow is set before closing so the test can show that Close drops Input while the
    // main window's row and CalcKind stay.
    MainProject().SelectedLayerRow = 3;
    CloseProject(MainProject());
    EXPECT_FALSE(MainProject().Input);
    EXPECT_EQ(MainProject().CalcKind, 0);
    EXPECT_EQ(MainProject().SelectedLayerRow, 3);

    StartNewProject(MainWindow(), 1, dir.path(), "b.xlsx");
    ASSERT_TRUE(AnchoredWallTextsOf(MainProject().Input.get()));
    ExpectSameCells(*EarthPressureTextsOf(MainProject().Input.get()), SampleInputTexts(1));
    // Closing the window closes the project, and its input goes with it.
    UnloadEarthPressureWindow();
    EXPECT_FALSE(MainProject().Input);
    EXPECT_EQ(MainProject().CalcKind, 1);
}

TEST_F(ProjectInputTest, TheWindowsEditsAndRulesGoIntoTheInputAndShowingItIsNoEdit)
{
    StartNewProject(MainWindow(), 0, dir.path(), "a.xlsx");
    // input is a reference into the project's input, so each check below sees the window's edits
    // as they land.
    Frm土圧計算& f = EarthPressureWindow();
    const EarthPressureFormTexts& input = *EarthPressureTextsOf(MainProject().Input.get());
    // Focusing and selecting everything first makes the typed "2" replace the box's text instead
    // of being added to it.
    FocusInto(f.TxtHWL);
    f.TxtHWL->selectAll();
    Type(f.TxtHWL, QStringLiteral("2"));
    EXPECT_EQ(input.TxtHWL, "2");
    // A rule of the window writes the hydrodynamic level from R.W.L.
    f.TxtRWL->SetText(QStringLiteral("+0.50"));
    EXPECT_EQ(input.Txt動水圧計算水位, "+0.50");
    // Choosing sand writes the row's default unit weights.
    f.Cmb土質[3].SetText(QStringLiteral("砂質土"));
    EXPECT_EQ(input.Layers[3].Cmb土質, "砂質土");
    EXPECT_EQ(input.Layers[3].TxtGanmad, "10.0");
    f.Opn漁港基準->SetValue(true);
    EXPECT_FALSE(input.Opn港湾基準);

    // before is a copy; Show then loads sample 1 into the controls, and the input must still equal
    // this copy, so showing a value is not an edit.
    const EarthPressureFormTexts before = input;
    f.Show(SampleInputTexts(1));
    // The controls do show sample 1, which makes the unchanged input below a real check.
    EXPECT_EQ(f.Cmb土層層数->Text(), QStringLiteral("1"));
    ExpectSameCells(input, before);
}

}  // namespace
