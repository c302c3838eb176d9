// Calculate of an anchored-wall project, headless: sample set B with the
// anchored-wall window's defaults as a value, run without a window to the
// saved project workbook, read back by our reader and by openpyxl; and,
// through the command, the soil that gives no embedment length, which must
// cost the user nothing.

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_design/AnchoredWallRun.h"
#include "support/ScopedProjectKind.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "support/CalculateProject.h"
#include "support/DefaultWindowKind.h"
#include "support/NewProject.h"
#include "support/RecordingRunDisplay.h"
#include "support/PrintedPages.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/controls/FocusChecks.h"
#include "shell/WorkbookSession.h"
#include "tests/support/ProjectReset.h"
#include "support/ProjectWindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString kNoEmbedment = QStringLiteral("現在の条件では根入れ長は求められませんので計算は終了されます。") +
                             QChar(13) + QStringLiteral("土質条件を見直して下さい。");

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

double Number(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).number();
}

std::string Text(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).toText();
}

class AnchoredWallCalculateCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::FocusChecks::Reset();
        UnloadEarthPressureWindow();
        Settle();
        ASSERT_TRUE(dir.isValid());
        MainProject().AppFolder = DORVANE_BINARY_DIR;
        WorkbookSession::Release();
        MainProject().ExcelStage = WorkbookStage::Idle;
        MainProject().PreviewOpenCount = 0;
        MainProject().InputWindowOpen = false;
        dialogs = std::make_unique<ScriptedDialogs>();
        main = &MainWindow();
        main->show();
        StartNewProject(*main, 1, dir.path(),
                        QStringLiteral("quay-%1.xlsx").arg(QFileInfo(dir.path()).fileName()).toStdString());
        Settle();
        window = &EarthPressureWindow();
        // The anchored-wall window as a new project fills it.
        anchoredWall = std::make_unique<ScopedProjectKind<anchored_sample::DefaultWindowKind>>();
    }

    void TearDown() override
    {
        CloseAnchoredWallResults();
        anchoredWall.reset();
        UnloadEarthPressureWindow();
        Settle();
        dialogs.reset();
    }

    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : dialogs->messages())
            texts << call.text;
        return texts;
    }

    QByteArray ProjectBytes() const
    {
        QFile f(QString::fromStdString(MainProject().CurrentFilePath));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    MDIFrmMain* main = nullptr;
    Frm土圧計算* window = nullptr;
    std::unique_ptr<ScopedProjectKind<anchored_sample::DefaultWindowKind>> anchoredWall;
};

TEST(AnchoredWallCalculateTest, SampleSetBWithTheWindowDefaultsIsDesignedAndSaved)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Project project = calculate_project::NewProject(
        1, calculate_project::AnchoredWallInput(earth_pressure::SampleInputTexts(1), anchored_sample::DefaultWindowTexts()),
        (dir.path() + QStringLiteral("/quay.xlsx")).toStdString());
    RecordingRunDisplay display;
    // The design's records, which the summary sheet and the result list window read.
    const auto* kind = dynamic_cast<const AnchoredWallKind*>(FindCalculatingKind(1));
    ASSERT_NE(kind, nullptr);
    sheet_pile_design::AnchoredWallRecords records;
    {
        WorkbookSession session;
        records = kind->Design(project, session, display);
    }

    EXPECT_TRUE(display.messages.empty());
    EXPECT_FALSE(WorkbookSession::IsOpen());
    const std::vector<int>& values = display.values;
    const std::vector<int> tail(std::find(values.begin(), values.end(), 105), values.end());
    // The summary's step and the save both stand at 190.
    EXPECT_EQ(tail, (std::vector<int>{105, 110, 130, 150, 160, 170, 180, 190, 190, 200}));
    const std::vector<std::string>& statuses = display.statusAtValue;
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "矢板計算中:"), statuses.end());
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "保存中:"), statuses.end());

    const auto book = office::LoadWorkbook(project.CurrentFilePath);
    EXPECT_EQ(book->activeSheet().name(), "計算条件と計算式");

    // Embedment: nothing on this sheet moves for a sheet-pile wall that passes.
    const office::Sheet& embed = book->sheet("根入長");
    EXPECT_NEAR(Number(embed, "V35"), 5.74, 0.005);
    EXPECT_NEAR(Number(embed, "V72"), 11.08, 0.005);
    EXPECT_NEAR(Number(embed, "J75"), 21.58, 0.005);
    EXPECT_EQ(Text(embed, "N76"), "地震時");
    EXPECT_EQ(Number(embed, "Y76"), 22.0);
    EXPECT_EQ(Text(embed, "P104"), "≧");
    EXPECT_EQ(Text(embed, "N107"), "(全長L=22.00m)");
    EXPECT_EQ(embed.findShape("Object 9"), nullptr);
    EXPECT_EQ(embed.findShape("Object 10"), nullptr);
    EXPECT_TRUE(embed.value(118, 1).isEmpty());  // the joint block is gone

    // Reactions: both tables are short, so each closes up by a page and the
    // blocks below move up two pages (76 rows).
    const office::Sheet& reaction = book->sheet("支点反力及び曲げモーメント");
    // Ap before the port-standard factor, at the end of the ordinary reaction block (T55).
    EXPECT_EQ(Number(reaction, "T28"), Number(reaction, "M186"));
    EXPECT_EQ(Number(reaction, "T75"), Number(reaction, "M190"));
    EXPECT_EQ(Number(reaction, "S167"), 558.5);   // Mmax ordinary after the factor (S243)
    EXPECT_EQ(Number(reaction, "S171"), 1015.6);  // seismic (S247)
    EXPECT_EQ(Number(reaction, "S186"), 178.13);  // tie reaction ordinary (S262)
    EXPECT_EQ(Number(reaction, "S190"), 292.91);  // seismic (S266)
    EXPECT_EQ(Text(reaction, "AF215"), "O.K");
    EXPECT_EQ(Text(reaction, "AF220"), "O.K");

    // The summary shows what the two steps found.
    const office::Sheet& summary = book->sheet("総括");
    EXPECT_FALSE(summary.usedRange() == std::nullopt);
    EXPECT_EQ(records.Summary.ResPileLengthText, "22.00");
    // The later steps ran on the tie reactions handed to them.
    EXPECT_GT(records.Summary.ResTieDiameter, 0.0);
    EXPECT_FALSE(records.Summary.ResAnchorLengthText.empty());

    // The moment sheet keeps the ordinary active table at its place.
    const office::Sheet& moment = book->sheet("モーメント");
    EXPECT_EQ(Text(moment, "AB7"), "-2/3");
    EXPECT_EQ(Number(moment, "W7"), 0.0);

    // Every sheet prints readably on the pages its own breaks define, the
    // breaks placed after the rows the run inserted and deleted.
    printed_pages::ExpectPagesOfBreaks(*book, true);
    EXPECT_EQ(moment.pageSetup.rowBreaks, (std::vector<int>{42}));

    // Every page of the seven design sheets prints. Set DORVANE_PAGES_DIR to keep
    // them as pictures for a look.
    const QString keep = qEnvironmentVariable("DORVANE_PAGES_DIR");
    if (!keep.isEmpty())
        QFile::copy(QString::fromStdString(project.CurrentFilePath), keep + QStringLiteral("/sample-b-anchored.xlsx"));
    int sheetIndex = 0;
    for (const char* name : {"モーメント", "根入長", "支点反力及び曲げモーメント", "タイ材", "腹起し", "控え工", "総括"}) {
        ++sheetIndex;
        const office::SheetPainter painter(book->sheet(name));
        EXPECT_GE(painter.pageCount(), sheetIndex <= 3 || sheetIndex == 6 ? 2 : 1) << name;
        for (int page = 0; !keep.isEmpty() && page < painter.pageCount(); ++page)
            painter.renderPage(page, 110.0).save(
                QStringLiteral("%1/anchored-%2-%3.png").arg(keep).arg(sheetIndex).arg(page + 1, 2, 10, QLatin1Char('0')));
    }

    if (!QFile::exists(QStringLiteral("/usr/bin/python3")))
        GTEST_SKIP() << "no /usr/bin/python3";
    QProcess py;
    py.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
e = wb["根入長"]
r = wb["支点反力及び曲げモーメント"]
print(round(e["V35"].value, 2), round(e["V72"].value, 2), e["Y76"].value, e["N76"].value, r["S167"].value, r["S171"].value, r["S186"].value, r["S190"].value)
)"),
                                                   QString::fromStdString(project.CurrentFilePath)});
    ASSERT_TRUE(py.waitForFinished(60000));
    const QString out = QString::fromUtf8(py.readAllStandardOutput()).trimmed();
    const QString err = QString::fromUtf8(py.readAllStandardError());
    if (err.contains(QStringLiteral("No module named 'openpyxl'")))
        GTEST_SKIP() << "openpyxl is not installed";
    EXPECT_EQ(py.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("5.74 11.08 22 地震時 558.5 1015.6 178.13 292.91")) << out.toStdString();
}

TEST_F(AnchoredWallCalculateCommandTest, NoEmbedmentLengthShowsMessage10AloneAndKeepsTheOldWorkbook)
{
    QByteArray old("the user's old anchored-wall workbook");
    {
        QFile f(QString::fromStdString(MainProject().CurrentFilePath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    MainProject().NewProjectFlag = false;
    MainProject().FileOnDisk = false;  // saved under a new name: no question, but a backup
    window->Txt設計水深->SetText(QStringLiteral("-20.00"));  // a thin layer below the seabed
    Settle();

    main->MnuCalculate_Click();

    EXPECT_EQ(Messages(), QStringList{kNoEmbedment});
    EXPECT_EQ(dialogs->messages().front().flags, 48);  // exclamation, OK
    EXPECT_EQ(ProjectBytes(), old);
    EXPECT_EQ(MainProject().ExcelStage, WorkbookStage::Idle);
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_TRUE(main->StatusText().isEmpty());
}

}  // namespace
