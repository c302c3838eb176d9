// The summary sheet filled in the template workbook, and the preview of all
// ten result sheets of an anchored-wall project.

#include "support/ProjectReset.h"
#include "office/ExcelApplication.h"
#include "office/PrintPreview.h"
#include "office/Settings.h"
#include "office/SheetPainter.h"
#include "office/Xlsx.h"
#include "sheet_pile_design/SheetEditsWriter.h"
#include "sheet_pile_design/core/SummarySheet.h"
#include "sheet_pile_design/core/SummarySheetLayout.h"
#include "sheet_pile_design_core/SummarySample.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/WorkbookSession.h"
#include "tests/support/ProjectReset.h"

#include <QApplication>
#include <QFile>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <variant>

using namespace sheet_pile_design;
using anchored_sample::Summary;

namespace {

const std::string kTemplate = DORVANE_BINARY_DIR "/Template/Razav.dat";

// Runs five rounds of pending Qt events, so that what showing or unloading a window posts is
// handled before the next step.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

class AnchoredWallWorkbookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Points the settings at a file not yet present in the fresh temporary directory, so no
        // settings stored elsewhere reach these tests.
        office::settings::SetFilePath(dir.filePath(QStringLiteral("missing.ini")));
        // TMPDIR is kept for TearDown and redirected into the temporary directory, so temporary
        // files made during a test are removed with it.
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", dir.path().toLocal8Bit());
        controls::Unload<MDIFrmMain>();
        Settle();
        // Reset after the main window is unloaded, so the unload cannot write back into the
        // project state the test starts from.
        ResetProjectState();
        dialogs = std::make_unique<ScriptedDialogs>();
    }
    void TearDown() override
    {
        // The hook set by the preview test captures that test's local list by reference; clearing
        // it keeps the hook from outliving the list.
        office::SetPreviewDialogHook(nullptr);
        controls::Unload<MDIFrmMain>();
        Settle();
        ResetProjectState();
        dialogs.reset();
        office::settings::SetFilePath(QString());
        // An empty saved value is taken as unset, so a TMPDIR that was set to an empty string is
        // removed rather than restored.
        if (oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
    }

    // The template with the summary written into "総括", as a run leaves it.
    std::string WriteProject()
    {
        const std::string path = dir.filePath(QStringLiteral("wall.xlsx")).toStdString();
        WorkbookSession session;
        session.OpenWorkbook(kTemplate);
        ApplySheetEdits(session, WriteAnchoredWallSummarySheet(Summary()));
        office::SaveWorkbook(session.ActiveWorkbook(), path);
        // Closing the session leaves no workbook open, which the preview test relies on when it
        // checks that previews leave none open.
        session.Close();
        return path;
    }

    QTemporaryDir dir;
    QByteArray oldTmp;
    std::unique_ptr<ScriptedDialogs> dialogs;
};

TEST_F(AnchoredWallWorkbookTest, TheSummaryFillsTheTemplatesEmptySlotsAndPrintsOnOnePage)
{
    const std::unique_ptr<office::Workbook> blank = office::LoadWorkbook(kTemplate);
    const office::Sheet& before = blank->sheet(summary_layout::kSheet);
    const SheetEdits edits = WriteAnchoredWallSummarySheet(Summary());
    for (const SheetOp& op : edits.ops) {
        // Only cell writes are checked; every other kind of edit is skipped.
        if (op.kind != SheetOp::Kind::SetCell)
            continue;
        const office::CellRef cell = office::ParseCellRef(op.a);
        // A value the run writes is never hidden inside a merged caption nor
        // written over one of the template's own texts.
        if (const office::CellRange* merge = before.mergeAt(cell.row, cell.col)) {
            // A cell inside a merged range must be its top-left cell, the only one whose value the
            // range shows.
            EXPECT_TRUE(merge->top == cell.row && merge->left == cell.col) << op.a << " inside a merge";
        }
        // The blank template must have nothing at the cell, so the run never overwrites the
        // template's own text.
        EXPECT_TRUE(before.value(cell.row, cell.col).isEmpty()) << op.a << " holds a caption";
    }

    const std::unique_ptr<office::Workbook> done = office::LoadWorkbook(WriteProject());
    const office::Sheet& s = done->sheet(summary_layout::kSheet);
    // DisplayText gives the text as painted, after number formats, rather than the stored value.
    EXPECT_EQ(office::SheetPainter::DisplayText(s, 15, office::ColumnNumber("AI")), QStringLiteral(">"));
    EXPECT_EQ(office::SheetPainter::DisplayText(s, 15, office::ColumnNumber("AR")), QStringLiteral("N.G"));
    EXPECT_EQ(office::SheetPainter::DisplayText(s, 8, office::ColumnNumber("AR")), QStringLiteral("N.G"));
    EXPECT_EQ(office::SheetPainter::DisplayText(s, 9, office::ColumnNumber("K")), QStringLiteral("65"));
    EXPECT_EQ(office::SheetPainter::DisplayText(s, 4, office::ColumnNumber("AA")), QStringLiteral("153.2"));
    office::SheetPainter painter(s);
    // The filled summary sheet prints on exactly one page, and that page renders to a non-null
    // image.
    EXPECT_EQ(painter.pageCount(), 1);
    EXPECT_FALSE(painter.renderPage(0).isNull());
}

TEST_F(AnchoredWallWorkbookTest, StoredColumnWidthsHoldTheCellPadding)
{
    // A stored width counts the cell's 5-pixel padding (8-pixel digits), as
    // spreadsheet programs read it: the narrow grid columns of the design
    // sheets must still leave room for a digit, or their numbers show as ####.
    EXPECT_DOUBLE_EQ(office::ColumnWidthPoints(1.25), 7.5);
    const std::unique_ptr<office::Workbook> book = office::LoadWorkbook(kTemplate);
    for (const char* name : {"モーメント", "根入長", "支点反力及び曲げモーメント", "タイ材", "腹起し", "控え工", "総括"}) {
        const office::Sheet& s = book->sheet(name);
        for (int c = 1; c <= 60; ++c) {
            // Only the first 60 columns are checked, and a column whose width is 0 or less is
            // skipped.
            if (s.columnWidth(c) > 0) {
                EXPECT_GE(s.columnWidth(c), 1.25) << name << " column " << c;
            }
        }
    }
}

TEST_F(AnchoredWallWorkbookTest, TheMenusAndTheDropdownPreviewAllTenSheets)
{
    const std::string path = WriteProject();
    MainProject().CurrentFilePath = path;
    MainProject().CurrentFileTitle = "wall.xlsx";
    MainProject().CalcKind = 1;
    MDIFrmMain& main = MainWindow();
    main.show();
    main.ApplyUiState(UiEvent::NewProject);
    // Both states are applied in this order, as after a new project is calculated, before the
    // print menus are read.
    main.ApplyUiState(UiEvent::Calculated);
    const QStringList ten = {QStringLiteral("計算条件と計算式"), QStringLiteral("土圧計算(常時)"),
                             QStringLiteral("土圧計算(地震時)"), QStringLiteral("モーメント"),
                             QStringLiteral("根入長"), QStringLiteral("支点反力及び曲げモーメント"),
                             QStringLiteral("タイ材"), QStringLiteral("腹起し"),
                             QStringLiteral("控え工"), QStringLiteral("総括")};

    QStringList shown;
    // Each preview records the active sheet of the open session's workbook, or an empty name if no
    // session is open. It then rejects the dialog on the next event-loop turn, so each trigger
    // returns.
    office::SetPreviewDialogHook([&shown](QPrintPreviewDialog& dialog) {
        shown << (WorkbookSession::IsOpen() ? QString::fromStdString(WorkbookSession::Application().ActiveWorkbook().activeSheet().name()) : QString());
        QTimer::singleShot(0, &dialog, &QDialog::reject);
    });

    QMenu* dropdown = main.ButtonMenu(toolbar_key::Print);
    ASSERT_EQ(dropdown->actions().size(), 10);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(dropdown->actions()[i]->text(), ten[i]);
    for (QAction* item : dropdown->actions())
        item->trigger();
    EXPECT_EQ(shown, ten);
    // No workbook stays open once the ten previews are closed.
    EXPECT_FALSE(WorkbookSession::IsOpen());

    shown.clear();
    ASSERT_EQ(main.PreviewSubmenuItems("MnuHYaita").size(), 10u);
    EXPECT_TRUE(main.PreviewSubmenuAction("MnuHYaita")->isEnabled());
    for (QAction* item : main.PreviewSubmenuItems("MnuHYaita")) {
        // The submenu is told it is about to show before each item is triggered, as when the user
        // opens it.
        emit main.PreviewSubmenu("MnuHYaita")->aboutToShow();
        item->trigger();
    }
    EXPECT_EQ(shown, ten);
    EXPECT_TRUE(dialogs->messages().empty());
    // 20 is the ten previews from the dropdown plus the ten from the submenu.
    EXPECT_EQ(MainProject().PreviewOpenCount, 20);

    // A project opened from its file offers the same ten.
    main.ApplyUiState(UiEvent::Opened);
    EXPECT_EQ(main.ButtonMenu(toolbar_key::Print)->actions().size(), 10);
}

}  // namespace
