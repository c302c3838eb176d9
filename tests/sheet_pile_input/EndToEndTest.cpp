// An anchored-wall project as a user goes through it: New → 控え式矢板計算 →
// 矢板 → Calculate with the window's defaults (sample set B), the result list
// window, then File > Open of the saved project and Calculate again. The
// figures are read back from the saved workbook, by our reader and by openpyxl.

#include "support/ModalWindows.h"
#include "earth_pressure/Frm土圧計算.h"
#include "office/CellAddress.h"
#include "office/SheetPainter.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "shell/MessageCatalogue.h"
#include "shell/NewProjectDialog.h"
#include "shell/ProjectFixture.h"
#include "support/WorkbookCells.h"
#include "support/Openpyxl.h"
#include "support/ProjectWindows.h"

#include <QFileInfo>

using namespace project_test;
using workbook_cells::AllCells;

namespace {

QString Shown(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return office::SheetPainter::DisplayText(s, r.row, r.col);
}

double Number(const office::Sheet& s, const char* a1)
{
    return s.cell(office::ParseCellRef(a1)).value.number();
}

class AnchoredWallEndToEnd : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        UnloadAnchoredWallWindow();
        MainProject().AppFolder = DORVANE_BINARY_DIR;
    }

    void TearDown() override
    {
        CloseAnchoredWallResults();
        UnloadAnchoredWallWindow();
        ProjectFixture::TearDown();
    }

    // New → 控え式矢板計算 → 矢板 → Calculate, as the menus and buttons do it.
    void NewProjectCalculated()
    {
        dialogs->QueueFile(QString::fromStdString(Path("golden")));
        main->MnuNew->trigger();
        Settle();
        controls::Form<Frm新規>().CmdCalKind_Click(1);
        Settle();
        main->Toolbar1_ButtonClick(toolbar_key::SheetPile);
        Settle();
        ASSERT_TRUE(AnchoredWallWindowLoaded());
        main->MnuCalculate->trigger();
        Settle();
        ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
    }
};

}  // namespace

TEST_F(AnchoredWallEndToEnd, SampleSetBIsDesignedShownAndCalculatedAgainFromItsFile)
{
    NewProjectCalculated();
    const std::string path = MainProject().CurrentFilePath;
    ASSERT_EQ(QFileInfo(QString::fromStdString(path)).fileName(), QStringLiteral("golden.xlsx"));

    // The result list window: top-most, a window of its own, the main window
    // blocked while it is up.
    ASSERT_TRUE(controls::IsLoaded<Frm結果確認>());
    Frm結果確認& results = controls::Form<Frm結果確認>();
    EXPECT_TRUE(results.isVisible());
    EXPECT_TRUE(results.TopMost());
    EXPECT_TRUE(results.isWindow());
    EXPECT_NE(results.window(), main->window());
    EXPECT_TRUE(BlockedByModal(*main));
    EXPECT_EQ(results.labWrite(4)->Caption(), QStringLiteral("58"));
    EXPECT_EQ(results.labWrite(17)->Caption(), QStringLiteral("22.00"));
    EXPECT_EQ(results.labWrite(10)->Caption(), QStringLiteral("25.50"));
    EXPECT_EQ(results.labWrite(35)->Caption(), QStringLiteral("16.00"));
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(results.labResult(i)->Caption(), QStringLiteral("O.K")) << i;

    const auto first = office::LoadWorkbook(path);
    // Embedment, design length, tie reaction and maximum moment.
    const office::Sheet& embed = first->sheet("根入長");
    EXPECT_NEAR(Number(embed, "V35"), 5.74, 0.005);
    EXPECT_NEAR(Number(embed, "V72"), 11.08, 0.005);
    EXPECT_EQ(Number(embed, "Y76"), 22.0);
    const office::Sheet& reaction = first->sheet("支点反力及び曲げモーメント");
    EXPECT_EQ(Number(reaction, "S167"), 558.5);
    EXPECT_EQ(Number(reaction, "S171"), 1015.6);
    EXPECT_EQ(Number(reaction, "S186"), 178.13);
    EXPECT_EQ(Number(reaction, "S190"), 292.91);
    // Tie rod, wale pair, anchorage.
    const office::Sheet& tie = first->sheet("タイ材");
    EXPECT_EQ(Number(tie, "S33"), 58.0);
    const office::Sheet& wale = first->sheet("腹起し");
    EXPECT_EQ(Number(wale, "F29"), 334.0);
    EXPECT_EQ(Number(wale, "N29"), 668.0);

    // The summary, every row with its sign and verdict.
    const office::Sheet& summary = first->sheet("総括");
    const QStringList rows = {
        Shown(summary, "K4"),  Shown(summary, "AA4"),  Shown(summary, "AI4"),  Shown(summary, "AJ4"),  Shown(summary, "AR4"),
        Shown(summary, "K5"),  Shown(summary, "AA5"),  Shown(summary, "AI5"),  Shown(summary, "AJ5"),  Shown(summary, "AR5"),
        Shown(summary, "K6"),  Shown(summary, "AA6"),  Shown(summary, "AA7"),  Shown(summary, "AK6"),
        Shown(summary, "K8"),  Shown(summary, "AA8"),  Shown(summary, "AI8"),  Shown(summary, "AJ8"),  Shown(summary, "AR8"),
        Shown(summary, "K9"),  Shown(summary, "AA9"),  Shown(summary, "AI9"),  Shown(summary, "AJ9"),  Shown(summary, "AR9"),
        Shown(summary, "M10"),
        Shown(summary, "K11"), Shown(summary, "AA11"), Shown(summary, "AI11"), Shown(summary, "AJ11"), Shown(summary, "AR11"),
        Shown(summary, "K12"), Shown(summary, "AA12"), Shown(summary, "AI12"), Shown(summary, "AJ12"), Shown(summary, "AR12"),
        Shown(summary, "K13"), Shown(summary, "AA13"), Shown(summary, "AI13"), Shown(summary, "AJ13"), Shown(summary, "AR13"),
        Shown(summary, "K14"), Shown(summary, "AA14"), Shown(summary, "AI14"), Shown(summary, "AJ14"), Shown(summary, "AR14"),
        Shown(summary, "K15"), Shown(summary, "AA15"), Shown(summary, "AI15"), Shown(summary, "AJ15"), Shown(summary, "AR15"),
        Shown(summary, "K16"), Shown(summary, "AA16"), Shown(summary, "AI16"), Shown(summary, "AJ16"), Shown(summary, "AR16"),
        Shown(summary, "N17"), Shown(summary, "AA17"), Shown(summary, "AJ17")};
    // The ordinary tie-rod check is the strict one ("<").
    EXPECT_EQ(rows.join(QLatin1Char('|')),
              QStringLiteral("鋼矢板|186.2|≦|235|O.K|ＳＰ－ⅤL型|338.5|≦|353|O.K|"
                             "SY390|5.74|11.08|22.00|"
                             "高張力鋼690|150|<|176|O.K|58|247|≦|254|O.K|2.000|"
                             "[250×90×9×13|107|≦|140|O.K|SS400|175|≦|210|O.K|"
                             "H型鋼|90.2|≦|140|O.K|428×407×20×35|163.8|≦|210|O.K|"
                             "SHK400|3.50|≦|5.0|O.K|C型地盤港研式|7.80|≦|10.0|O.K|"
                             "25.50|15.08|16.00"));

    // openpyxl reads the same figures from the file.
    const OpenpyxlRun py = RunOpenpyxl(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
e, r, t, w, s = wb["根入長"], wb["支点反力及び曲げモーメント"], wb["タイ材"], wb["腹起し"], wb["総括"]
print(round(e["V35"].value, 2), round(e["V72"].value, 2), e["Y76"].value, r["S167"].value, r["S171"].value,
      r["S186"].value, r["S190"].value, t["S33"].value, w["N29"].value, s["AJ17"].value, s["N17"].value)
)"),
                                       QString::fromStdString(path));
    ASSERT_TRUE(py.ran);
    EXPECT_EQ(py.exitCode, 0) << py.err.toStdString();
    EXPECT_EQ(py.out, QStringLiteral("5.74 11.08 22 558.5 1015.6 178.13 292.91 58 668 16.00 25.50"));

    // The close box gives the main window back.
    results.close();
    Settle();
    EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());
    EXPECT_FALSE(BlockedByModal(*main));

    // The project closes with its window, comes back through File > Open and
    // is calculated again over its own file: every sheet holds the same.
    AnchoredWallWindow().close();
    Settle();
    ASSERT_FALSE(AnchoredWallWindowLoaded());
    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
    ASSERT_TRUE(AnchoredWallWindowLoaded());
    dialogs->QueueAnswer(message_answer::Yes);  // overwrite the project file
    main->MnuCalculate->trigger();
    Settle();
    ASSERT_EQ(Messages(), QStringList{ProgramMessageText(msg::ConfirmOverwrite)});
    ASSERT_TRUE(controls::IsLoaded<Frm結果確認>());
    controls::Form<Frm結果確認>().btnOK_Click();
    Settle();
    EXPECT_FALSE(BlockedByModal(*main));
    const auto second = office::LoadWorkbook(path);
    EXPECT_EQ(AllCells(*second), AllCells(*first));
}

TEST_F(AnchoredWallEndToEnd, ACommandThatStartsTakesTheResultWindowAway)
{
    NewProjectCalculated();
    ASSERT_TRUE(controls::IsLoaded<Frm結果確認>());
    ASSERT_TRUE(BlockedByModal(*main));

    // Open, even one that goes no further than its first check.
    main->MnuOpen_Click();
    Settle();
    EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());
    EXPECT_FALSE(BlockedByModal(*main));

    ShowAnchoredWallResults(sheet_pile_design::ResultSummary{});
    Settle();
    ASSERT_TRUE(BlockedByModal(*main));
    // Calculate, even one the user stops at its first question.
    MainProject().FileOnDisk = true;
    MainProject().NewProjectFlag = false;
    dialogs->QueueAnswer(message_answer::No);
    main->MnuCalculate_Click();
    Settle();
    EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());
    EXPECT_FALSE(BlockedByModal(*main));
}
