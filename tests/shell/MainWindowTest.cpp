/*
 * Exercises the main window shell through its public actions and helpers: menu captions and
 * shortcuts, which commands are enabled or shown after each UI event, the exclusive kind buttons,
 * the new-project and about dialogs, dialog placement, file checks and start-up. MainWindowFixture
 * unloads any main window left over and takes a new one through MainWindow(). TearDown unloads the
 * dialogs before the main window. All state lives in the shared MainProject(), so tests set its
 * fields before applying an event and read them afterwards. Tests that could show a message
 * install ScriptedDialogs, which records each request and answers from a queue.
 */
#include "earth_pressure/EarthPressureKind.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "shell/AboutBox.h"
#include "shell/DialogService.h"
#include "shell/GeneralProcedures.h"
#include "shell/MDIFrmMain.h"
#include "shell/NewProjectDialog.h"
#include "shell/Startup.h"
#include "tests/support/ProjectReset.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Runs five passes of the event loop, because events posted while one pass runs are only handled
// by a later pass, and the test checks state only after that.
void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// A fresh main window for each test.
struct MainWindowFixture : ::testing::Test {
    void SetUp() override
    {
        // Unloading first drops any main window an earlier test left, so MainWindow() below builds
        // a new one in its start-up state.
        controls::Unload<MDIFrmMain>();
        Settle();
        window = &MainWindow();
    }
    void TearDown() override
    {
        // The dialogs are unloaded before the main window, and Settle then lets their closes
        // finish before the next test starts.
        controls::Unload<Frm新規>();
        controls::Unload<frmAbout>();
        controls::Unload<MDIFrmMain>();
        Settle();
    }
    // Toolbar positions count from 1: 1 is New, 7 is the separator, and 8 and 9 are the two kind
    // buttons, as StartUpState pins.
    QAction* button(int i) { return window->ToolbarButton(i); }
    // Collects the captions of a toolbar button's dropdown menu, found by its key, in menu order.
    // An empty list means the button has no items.
    QStringList dropdownTexts(const QString& key)
    {
        QStringList texts;
        for (QAction* a : window->ButtonMenu(key)->actions())
            texts << a->text();
        return texts;
    }
    MDIFrmMain* window = nullptr;
};

TEST_F(MainWindowFixture, MenusHaveTheirCaptionsAndShortcuts)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Marivelt"));
    QStringList titles;
    for (QAction* a : window->menuBar()->actions())
        titles << a->text();
    // Menu bar captions keep their ampersand accelerators, because they are compared as raw text.
    EXPECT_EQ(titles, (QStringList{"ファイル(&F)", "表示(&V)", "計算と印刷プレビュー(&C)", "ヘルプ(&H)"}));

    struct Item {
        QAction* action;
        const char* caption;
        const char* keys;
    };
    // An empty key string means the action has no shortcut, since an empty QKeySequence converts
    // to an empty string.
    const Item items[] = {
        {window->MnuNew, "新規作成", "Ctrl+N"},     {window->MnuOpen, "開く", "Ctrl+O"},
        {window->MnuClose, "閉じる", ""},           {window->MnuSave, "上書き保存", "Ctrl+S"},
        {window->MnuSaveAs, "名前の付けて保存", ""}, {window->MnuFinish, "終了", ""},
        {window->MnuToolbar, "ツールバー(&T)", ""},  {window->MnuCalculate, "計算", "Ctrl+C"},
        {window->MnuPreview, "EXCEL印刷プレビュー", ""}, {window->ZelmorWeb, "Zelmor Webページ", "Ctrl+W"},
        {window->MnuSupportQ, "メールサポート", "Ctrl+Q"}, {window->MnuVersion, "バージョン情報(&A)", ""},
        {window->MenuSakujo, "削除", ""},           {window->MenuSonyu, "挿入", ""},
    };
    for (const Item& item : items) {
        EXPECT_EQ(item.action->text(), QString::fromUtf8(item.caption));
        // shortcut().toString() gives the portable form, for example "Ctrl+N", so the expectations
        // read the same on every platform.
        EXPECT_EQ(item.action->shortcut().toString(), QString::fromUtf8(item.keys)) << item.caption;
    }
    QStringList file;
    for (QAction* a : window->File->actions())
        file << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(file, (QStringList{"新規作成", "開く", "閉じる", "-", "上書き保存", "名前の付けて保存", "-", "終了"}));
    QStringList preview;
    for (QAction* a : window->MnuPreviewMenu->actions())
        preview << a->text();
    EXPECT_EQ(preview, (QStringList{"土圧", "控え式矢板(直杭)", "自立式矢板"}));
    EXPECT_EQ(window->PreviewSubmenuItems("MnuRazav").size(), 3u);
    EXPECT_EQ(window->PreviewSubmenuItems("MnuHYaita").size(), 10u);
    EXPECT_TRUE(window->PreviewSubmenu("MnuJYaita")->actions().isEmpty());
    // The popup menu 編集 is on no menu bar.
    EXPECT_FALSE(window->menuBar()->actions().contains(window->Menu編集->menuAction()));
}

TEST_F(MainWindowFixture, StartUpState)
{
    // With no project, every command that needs one starts disabled. New, Open, Finish and the
    // toolbar toggle are enabled from the start.
    for (QAction* a : {window->MnuSave, window->MnuSaveAs, window->MnuClose, window->MnuCalculate, window->MnuPreview})
        EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
    for (QAction* a : {window->MnuNew, window->MnuOpen, window->MnuFinish, window->MnuToolbar})
        EXPECT_TRUE(a->isEnabled()) << a->text().toStdString();
    EXPECT_TRUE(window->MnuToolbar->isChecked());
    EXPECT_FALSE(window->Toolbar1->isHidden());

    // The index is i-1 because buttons are numbered from 1. The empty caption belongs to the
    // separator at position 7.
    const char* captions[] = {"新規作成", "開く", "保存先", "計算", "プレビュー", "ヘルプ", "", "土圧", "矢板"};
    for (int i = 1; i <= 9; ++i)
        EXPECT_EQ(button(i)->text(), QString::fromUtf8(captions[i - 1])) << i;
    EXPECT_TRUE(button(7)->isSeparator());
    for (int i : {1, 2, 6})
        EXPECT_TRUE(button(i)->isEnabled()) << i;
    for (int i : {3, 4, 5})
        EXPECT_FALSE(button(i)->isEnabled()) << i;
    // The two kind buttons stay hidden until a project kind is applied, as UiStatesOfTheCommands
    // shows.
    EXPECT_FALSE(button(8)->isVisible());
    EXPECT_FALSE(button(9)->isVisible());
    // InstantPopup makes a click open the dropdown at once, instead of triggering the button's own
    // action.
    for (const QString& key : {toolbar_key::Print, toolbar_key::Help})
        EXPECT_EQ(window->ToolbarToolButton(key)->popupMode(), QToolButton::InstantPopup);
    EXPECT_EQ(dropdownTexts(toolbar_key::Help), (QStringList{"Zelmor Webページ", "メールサポート", "バージョン情報"}));
    EXPECT_EQ(window->Toolbar1->iconSize(), QSize(32, 32));
    // A non-null image shows that the icon was found and can be drawn at 32 by 32.
    EXPECT_FALSE(button(1)->icon().pixmap(32, 32).toImage().isNull());

    // The progress area sits in panel 2, hidden until a command is busy.
    EXPECT_TRUE(window->Picture1->isHidden());
    EXPECT_EQ(window->ProgressBar1->minimum(), 0);
    EXPECT_EQ(window->ProgressBar1->maximum(), 100);
    EXPECT_TRUE(window->StatusBar1->isAncestorOf(window->Picture1));
    // SetBusyPicture is a free function that shows and hides the progress area of the main window.
    SetBusyPicture(true);
    EXPECT_FALSE(window->Picture1->isHidden());
    SetBusyPicture(false);
    EXPECT_TRUE(window->Picture1->isHidden());
    EXPECT_TRUE(window->acadtext->isHidden());
}

TEST_F(MainWindowFixture, ProgressBarFillsThePanel)
{
    // The window must be shown so that layouts assign real widths to the status-bar panel and the
    // bar.
    window->show();
    SetBusyPicture(true);
    Settle();
    QWidget* panel = window->Picture1->parentWidget();
    // Six pixels of slack allow for the panel's frame and margins. Apart from that, the bar must
    // span the whole status-bar panel that holds it.
    EXPECT_GE(window->ProgressBar1->width(), panel->width() - 6);
    window->hide();
}

TEST_F(MainWindowFixture, ViewToolbarTogglesMarkAndToolbarTogether)
{
    // trigger() flips the checkable action, and the toolbar follows the new check state.
    window->MnuToolbar->trigger();
    EXPECT_FALSE(window->MnuToolbar->isChecked());
    EXPECT_TRUE(window->Toolbar1->isHidden());
    window->MnuToolbar->trigger();
    EXPECT_TRUE(window->MnuToolbar->isChecked());
    EXPECT_FALSE(window->Toolbar1->isHidden());
    window->MnuToolbar_Click();  // the handler called by code inverts as well
    EXPECT_FALSE(window->MnuToolbar->isChecked());
    EXPECT_TRUE(window->Toolbar1->isHidden());
}

TEST_F(MainWindowFixture, UiStatesOfTheCommands)
{
    // The path becomes the window title after NewProject, as the last check of this group shows.
    MainProject().CurrentFilePath = "/home/user/quay.xlsx";
    MainProject().CalcKind = 1;  // the events after New, Open and Calculate apply the project's kind
    // NewProject with kind 1 shows both kind buttons, presses the earth-pressure one and fills the
    // Print dropdown with that kind's ten reports.
    window->ApplyUiState(UiEvent::NewProject);
    EXPECT_TRUE(button(8)->isVisible());
    EXPECT_TRUE(button(9)->isVisible());
    EXPECT_TRUE(window->ButtonPressed(toolbar_key::EarthPressure));
    EXPECT_FALSE(window->ButtonPressed(toolbar_key::SheetPile));
    EXPECT_EQ(dropdownTexts(toolbar_key::Print).size(), 10);
    EXPECT_EQ(dropdownTexts(toolbar_key::Print)[3], QStringLiteral("モーメント"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("/home/user/quay.xlsx"));

    // The second argument names the button of the window that loaded. Loading enables Calculate
    // and button 3 but not preview (button 5), which waits for Calculated.
    window->ApplyUiState(UiEvent::InputWindowLoaded, toolbar_key::EarthPressure);
    EXPECT_TRUE(window->MnuCalculate->isEnabled());
    EXPECT_TRUE(button(3)->isEnabled());
    EXPECT_FALSE(button(5)->isEnabled());

    // Loading the sheet-pile window moves the press from one group button to the other.
    window->ApplyUiState(UiEvent::InputWindowLoaded, toolbar_key::SheetPile);
    EXPECT_FALSE(window->ButtonPressed(toolbar_key::EarthPressure));
    EXPECT_TRUE(window->ButtonPressed(toolbar_key::SheetPile));

    // Calculated enables preview and only the submenu of the project's kind: for kind 1 that is
    // MnuHYaita, and MnuRazav stays disabled.
    window->ApplyUiState(UiEvent::Calculated);
    EXPECT_TRUE(window->MnuPreview->isEnabled());
    EXPECT_TRUE(window->PreviewSubmenuAction("MnuHYaita")->isEnabled());
    EXPECT_FALSE(window->PreviewSubmenuAction("MnuRazav")->isEnabled());
    EXPECT_TRUE(button(5)->isEnabled());

    // SavedAs disables preview again, and the check after Calculated shows that only that event
    // enables it.
    window->ApplyUiState(UiEvent::SavedAs);
    EXPECT_FALSE(window->MnuPreview->isEnabled());
    EXPECT_FALSE(button(5)->isEnabled());

    MainProject().PreviewOpenCount = 3;
    // Closing the input window disables Calculate (button 4), hides the kind buttons and releases
    // the sheet-pile button.
    window->ApplyUiState(UiEvent::InputWindowClosed, toolbar_key::SheetPile);
    EXPECT_FALSE(window->MnuCalculate->isEnabled());
    EXPECT_FALSE(button(4)->isEnabled());
    EXPECT_FALSE(button(8)->isVisible());
    EXPECT_FALSE(window->ButtonPressed(toolbar_key::SheetPile));
    EXPECT_TRUE(window->MnuSave->isEnabled());  // not named in the row: kept
    // Only the commands follow the event: the project's variables are the
    // closing window's business.
    EXPECT_EQ(MainProject().PreviewOpenCount, 3);

    // With kind 0 and Opened, only MnuRazav is enabled, and the Print dropdown holds its three
    // reports.
    MainProject().CalcKind = 0;
    window->ApplyUiState(UiEvent::Opened);
    EXPECT_TRUE(window->PreviewSubmenuAction("MnuRazav")->isEnabled());
    EXPECT_FALSE(window->PreviewSubmenuAction("MnuHYaita")->isEnabled());
    EXPECT_FALSE(window->PreviewSubmenuAction("MnuJYaita")->isEnabled());
    EXPECT_EQ(dropdownTexts(toolbar_key::Print),
              (QStringList{"計算条件と計算式", "土圧計算(常時)", "土圧計算(地震時)"}));
    EXPECT_FALSE(button(8)->isVisible());
}

TEST_F(MainWindowFixture, GroupButtonsReleaseEachOther)
{
    // Kind 1 makes both group buttons visible, as NewProject does in the test above.
    MainProject().CalcKind = 1;
    window->ApplyUiState(UiEvent::NewProject);
    // Button 9 and the earth-pressure button form one exclusive group, so pressing 9 releases the
    // other.
    button(9)->trigger();
    EXPECT_TRUE(window->ButtonPressed(toolbar_key::SheetPile));
    EXPECT_FALSE(window->ButtonPressed(toolbar_key::EarthPressure));
    button(9)->trigger();  // pressing the pressed one keeps it pressed
    EXPECT_TRUE(window->ButtonPressed(toolbar_key::SheetPile));
}

TEST_F(MainWindowFixture, CtrlCIsCalculateEvenInsideATextBox)
{
    // A project without a calculation: Calculate then asks and writes nothing.
    ScriptedDialogs dialogs;
    MainProject().CalcKind = 2;
    MainProject().NewProjectFlag = true;
    // The window must be shown and active, because Qt dispatches window shortcuts only within the
    // active window.
    window->show();
    QApplication::setActiveWindow(window);
    // The text box sits in the MDI area, so the key press starts inside a focused editor whose own
    // Ctrl+C would copy the selection.
    auto* box = new controls::TextBox(static_cast<QWidget*>(window->MdiArea()));
    box->SetText(QStringLiteral("12.5"));
    box->show();
    box->setFocus();
    box->selectAll();
    Settle();
    // The spy counts the triggered signals of MnuCalculate. A count of one means the shortcut went
    // to the action and not to the box.
    QSignalSpy calculate(window->MnuCalculate, &QAction::triggered);
    window->MnuCalculate->setEnabled(true);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(calculate.count(), 1);
    // A disabled action takes no shortcut, so the second press leaves the count at one.
    window->MnuCalculate->setEnabled(false);
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(calculate.count(), 1);
    window->hide();
}

TEST_F(MainWindowFixture, NewProjectDialogPreparesTheToolbarForTheKind)
{
    MainProject().CurrentFilePath = "/tmp/p.xlsx";
    // Loading the dialog through controls::Form marks an input window as open. Unloading it at the
    // end clears the mark.
    Frm新規& dialog = controls::Form<Frm新規>();
    EXPECT_TRUE(MainProject().InputWindowOpen);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("新しいプロジェクト"));
    ASSERT_EQ(dialog.CmdCalKind.Count(), 3);
    EXPECT_EQ(dialog.CmdCalKind[1].Caption(), QStringLiteral("控え式矢板計算"));
    dialog.Show();
    dialog.CmdCalKind[2].Click();  // the cantilever kind leaves caption and toolbar alone
    EXPECT_EQ(MainProject().CalcKind, 2);
    EXPECT_FALSE(button(8)->isVisible());
    EXPECT_TRUE(dropdownTexts(toolbar_key::Print).isEmpty());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Marivelt")));

    // The main window holds one project: the one of the kind chosen before
    // goes with its windows, each kind's own, before New names the next.
    auto newProjectAgain = [] {
        // The lambda closes the project and then sets the path again before each further choice,
        // because the title check after kind 1 expects it.
        CloseProject(MainProject());
        MainProject().CurrentFilePath = "/tmp/p.xlsx";
    };
    newProjectAgain();
    // Choosing kind 1 hides the dialog but keeps it loaded. The toolbar and the title take the
    // kind, just as NewProject does.
    dialog.CmdCalKind[1].Click();
    EXPECT_EQ(MainProject().CalcKind, 1);
    EXPECT_FALSE(dialog.Shown());
    EXPECT_TRUE(controls::IsLoaded<Frm新規>());
    EXPECT_TRUE(button(8)->isVisible());
    EXPECT_TRUE(window->ButtonPressed(toolbar_key::EarthPressure));
    EXPECT_EQ(dropdownTexts(toolbar_key::Print).size(), 10);
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("/tmp/p.xlsx")));

    newProjectAgain();
    // Kind 0 shows neither kind button and fills the Print dropdown with three reports.
    dialog.CmdCalKind[0].Click();
    EXPECT_EQ(MainProject().CalcKind, 0);
    EXPECT_FALSE(button(8)->isVisible());
    EXPECT_FALSE(button(9)->isVisible());
    EXPECT_EQ(dropdownTexts(toolbar_key::Print).size(), 3);

    // Enter on a focused kind button chooses it, as a click does.
    newProjectAgain();
    dialog.Show();
    // The dialog must be active and the button focused, so that Return reaches the kind button.
    dialog.activateWindow();
    dialog.CmdCalKind[1].setFocus();
    QTest::keyClick(&dialog.CmdCalKind[1], Qt::Key_Return);
    EXPECT_EQ(MainProject().CalcKind, 1);
    EXPECT_FALSE(dialog.Shown());

    // Unloading clears the InputWindowOpen flag that loading the dialog set.
    controls::Unload<Frm新規>();
    EXPECT_FALSE(MainProject().InputWindowOpen);
}

TEST(NewProjectDialog, BottomEdgeOnTheScreensMiddleLine)
{
    EXPECT_EQ(NewProjectDialogPosition(QSize(15360, 11520)), QPoint(3600, 2370));
}

TEST(AboutBox, TitleAndVersion)
{
    frmAbout& about = controls::Form<frmAbout>();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Dorvaneのﾊﾞｰｼﾞｮﾝ情報"));
    EXPECT_EQ(about.lblVersion->Caption(), QStringLiteral("ﾊﾞｰｼﾞｮﾝ 1.0.0"));
    EXPECT_EQ(about.lblTitle->Caption(), QStringLiteral("Dorvane"));
    EXPECT_EQ(about.cmdOK->Caption(), QStringLiteral("OK"));
    // OK unloads the form rather than hiding it, so controls::IsLoaded reports false.
    about.cmdOK->Click();
    EXPECT_FALSE(controls::IsLoaded<frmAbout>());

    // A second Form call loads a new about box. Return on its focused OK closes it as a click
    // does.
    frmAbout& again = controls::Form<frmAbout>();
    again.Show();
    again.cmdOK->setFocus();
    QTest::keyClick(again.cmdOK, Qt::Key_Return);
    EXPECT_FALSE(controls::IsLoaded<frmAbout>());
}

TEST(FileDialogPlacement, HalfWayBetweenCentreAndCornerOfA600By300Dialog)
{
    // The point is the screen size minus 600 by 300, halved: (1024-600)/2 = 212 and (768-300)/2 =
    // 234. For 1280 by 800 it gives 340 and 250.
    EXPECT_EQ(FileDialogPlacement(QSize(1024, 768)), QPoint(212, 234));
    EXPECT_EQ(FileDialogPlacement(QSize(1280, 800)), QPoint(340, 250));
    // Halves go to the even neighbour.
    EXPECT_EQ(FileDialogPlacement(QSize(1023, 767)), QPoint(212, 234));  // 211.5, 233.5
    EXPECT_EQ(FileDialogPlacement(QSize(1025, 769)), QPoint(212, 234));  // 212.5, 234.5
}

TEST(FileExists, OnlyFilesCount)
{
    // A folder under the system temp path, removed again at the end of the test.
    const auto folder = std::filesystem::temp_directory_path() / "dorvane_file_exists";
    std::filesystem::create_directories(folder);
    const auto file = folder / "土圧.xlsx";
    std::ofstream(file) << "x";
    // u8string keeps the Japanese name in UTF-8. The cast is needed because since C++20 u8string
    // yields char8_t.
    EXPECT_TRUE(FileExists(reinterpret_cast<const char*>(file.u8string().c_str())));
    // A folder, a missing file and an empty path all give false. Only a regular file counts.
    EXPECT_FALSE(FileExists(folder.string()));
    EXPECT_FALSE(FileExists((folder / "missing.xlsx").string()));
    EXPECT_FALSE(FileExists(""));
    std::filesystem::remove_all(folder);
}

TEST(Startup, ProgramFolderLosesOneTrailingSeparator)
{
    // Exactly one trailing separator is removed, of either style, so a drive root becomes "C:" and
    // a path without one is kept as it is.
    EXPECT_EQ(FolderWithoutTrailingSeparator("C:\\"), "C:");
    EXPECT_EQ(FolderWithoutTrailingSeparator("C:\\Program Files\\Dorvane"), "C:\\Program Files\\Dorvane");
    EXPECT_EQ(FolderWithoutTrailingSeparator("/opt/dorvane/"), "/opt/dorvane");
    EXPECT_EQ(FolderWithoutTrailingSeparator("/opt/dorvane"), "/opt/dorvane");
}

TEST(Startup, MainShowsTheMainWindowWithClearedFlags)
{
    controls::Unload<MDIFrmMain>();
    Settle();
    // The flags are set to stale values, so the test shows that Main() resets them rather than
    // leaving them to their defaults.
    MainProject().InputWindowOpen = true;
    MainProject().PreviewOpenCount = 4;
    Main();
    EXPECT_FALSE(MainProject().InputWindowOpen);
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);
    EXPECT_FALSE(MainProject().AppFolder.empty());
    // AppFolder must be set and must not end in a slash.
    EXPECT_NE(MainProject().AppFolder.back(), '/');
    EXPECT_TRUE(MainWindow().isVisible());
    controls::Unload<MDIFrmMain>();
    Settle();
}

}  // namespace

namespace {

// Counts Form_Unload calls over both loads of ChildWindow in the test below. The test resets it at
// its start.
int childUnloads = 0;

// A minimal input window placed in the main window's MDI area. It has one text box whose
// lost-focus handler counts in checks.
class ChildWindow : public controls::FormWindow {
public:
    ChildWindow()
    {
        AttachToMdiArea(MainWindow().MdiArea());
        box = new controls::TextBox(this);
        // The counter is a static member, so the lambda can reach it without capturing anything.
        box->onLostFocus = [] { ++checks; };
    }
    void Form_Unload() override { ++childUnloads; }
    controls::TextBox* box;
    static inline int checks = 0;
};

TEST_F(MainWindowFixture, InputWindowsLiveInTheDocumentAreaAndGoWithTheMainWindow)
{
    childUnloads = 0;
    window->show();
    ChildWindow& child = controls::Form<ChildWindow>();
    child.Show();
    // SubWindow() is the MDI sub-window that wraps the form once it is shown.
    ASSERT_NE(child.SubWindow(), nullptr);
    EXPECT_EQ(window->MdiArea()->subWindowList().size(), 1);
    EXPECT_TRUE(child.Shown());
    child.Hide();
    EXPECT_FALSE(child.Shown());
    child.ShowMaximized();
    // ShowMaximized maximizes the sub-window inside the MDI area, not the main window.
    EXPECT_TRUE(child.SubWindow()->isMaximized());

    // Unloading closes its sub-window; the next use loads a new window.
    EXPECT_TRUE(controls::Unload<ChildWindow>());
    EXPECT_EQ(childUnloads, 1);
    // Settle lets the closed sub-window leave the MDI area's list.
    Settle();
    EXPECT_TRUE(window->MdiArea()->subWindowList().isEmpty());

    // Form builds a new ChildWindow after the unload, so the second unload is counted separately.
    controls::Form<ChildWindow>().Show();
    controls::Form<ChildWindow>().box->setFocus();
    // The box has focus, so closing could fire its lost-focus handler. The check below expects
    // checks to stay at 0, so unloading the main window runs no lost-focus check during teardown.
    ChildWindow::checks = 0;
    controls::Unload<MDIFrmMain>();  // the close box of the main window
    Settle();
    EXPECT_EQ(childUnloads, 2);
    EXPECT_EQ(ChildWindow::checks, 0);
    EXPECT_FALSE(controls::IsLoaded<ChildWindow>());
}

}  // namespace
