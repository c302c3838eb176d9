/*
 * Drives the main window's preview, toolbar and help commands against a project workbook opened
 * through the menu, and checks what each command counts, copies, shows or reports. PreviewTest
 * opens that project in SetUp and installs a preview-dialog hook. For each dialog the hook records
 * its title, the active sheet's name and that sheet's A1 text, joined by '|', then rejects the
 * dialog. The two test kinds are registered through ScopedProjectKind, and then the main window is
 * unloaded and made again so its menus and toolbar are rebuilt. HelpTest swaps the URL opener for
 * a recorder; the last test runs the real desktop opener through a script found first on PATH.
 */
#include "ProjectFixture.h"
#include "support/ProjectWindows.h"

#include "office/PrintPreview.h"
#include "shell/AboutBox.h"
#include "shell/HelpCommands.h"
#include "shell/MessageCatalogue.h"
#include "shell/WorkbookSession.h"

#include <QFileInfo>
#include <QMap>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrlQuery>

#include <fcntl.h>
#include <unistd.h>

using namespace project_test;

namespace {

class PreviewTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The project is written before it is opened so the earth-pressure window loads from it. A
        // fatal assertion here makes gtest skip the test body.
        WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers());
        OpenThroughMenu(path);
        ASSERT_TRUE(EarthPressureWindowLoaded());
        // Clears dialogs raised while opening, so each test's checks see only the dialogs it
        // causes itself.
        dialogs->clear();
        // The hook reads the session while the dialog is up. With no workbook session open, active
        // and a1 are empty, so an entry such as "title||" means the preview ran without a
        // workbook.
        office::SetPreviewDialogHook([this](QPrintPreviewDialog& dialog) {
            const QString active =
                WorkbookSession::IsOpen() ? QString::fromStdString(WorkbookSession::Application().ActiveWorkbook().activeSheet().name()) : QString();
            const QString a1 = WorkbookSession::IsOpen() ? QString::fromStdString(
                                              WorkbookSession::Application().ActiveWorkbook().activeSheet().value(1, 1).toText())
                                        : QString();
            shown << dialog.windowTitle() + "|" + active + "|" + a1;
            // The reject goes through a zero-delay timer, so it runs only once the event loop
            // turns. The dialog is then rejected without user input and the preview call returns.
            QTimer::singleShot(0, &dialog, &QDialog::reject);
        });
    }
    void TearDown() override
    {
        // The hook is removed before the base tear-down so no later preview records into this
        // fixture's list after the fixture is destroyed.
        office::SetPreviewDialogHook(nullptr);
        ProjectFixture::TearDown();
    }
    // Whether the last preview copy was made again: removes it and reports
    // whether it had been there.
    bool CopyMadeAndRemoved()
    {
        const QString copy = QString::fromStdString(MainProject().WorkingCopyPath);
        // An empty WorkingCopyPath counts as no copy made.
        const bool made = !copy.isEmpty() && QFileInfo::exists(copy);
        // Removing the copy lets the next call tell a fresh copy from an old one: exists() can
        // only be true again if the next preview wrote the file anew.
        QFile::remove(copy);
        return made;
    }
    std::string path = Path("quay.xlsx");
    // One entry per preview dialog, in the order the dialogs opened.
    QStringList shown;
};

TEST_F(PreviewTest, ThePreviewMenuCopiesOnceAndTheKindSubmenuEveryTime)
{
    main->MnuPreview_Click();
    // The first menu click makes the copy and the count becomes 1. The second click raises the
    // count to 2 but finds no new copy.
    EXPECT_EQ(MainProject().PreviewOpenCount, 1);
    EXPECT_TRUE(CopyMadeAndRemoved());
    main->MnuPreview_Click();
    EXPECT_EQ(MainProject().PreviewOpenCount, 2);
    EXPECT_FALSE(CopyMadeAndRemoved());

    // The submenu opened through the real menu makes its copy each time.
    for (int expected : {3, 4}) {
        // Emitting aboutToShow runs what opening the submenu runs, without showing a popup. Each
        // emission raises the count and writes a new copy.
        emit main->PreviewSubmenu("MnuRazav")->aboutToShow();
        EXPECT_EQ(MainProject().PreviewOpenCount, expected);
        EXPECT_TRUE(CopyMadeAndRemoved());
    }
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(PreviewTest, ASheetItemOfTheMenuPreviewsThatSheetOfTheCopyAndClosesIt)
{
    // The copy is made on aboutToShow, and the item then previews from that copy. The project
    // file's bytes, taken between the two steps, must be unchanged afterwards.
    emit main->PreviewSubmenu("MnuRazav")->aboutToShow();
    const QByteArray bytes = FileBytes(path);
    // The third item of the built-in submenu; the recorded entry shows that its sheet was made
    // active and is the one previewed.
    main->PreviewSubmenuItems("MnuRazav")[2]->trigger();
    EXPECT_EQ(shown, QStringList{"土圧計算(地震時)|土圧計算(地震時)|土圧計算(地震時)"});
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_TRUE(Messages().isEmpty());
}

// A kind of the tests' own: the earth-pressure steps under another number,
// with a preview submenu of two sheets in its own order.
class MadeUpKind final : public EarthPressureKind {
public:
    // Both test kinds use the number 7, and SampleConditionCells(7) writes a project of that kind.
    int Number() const override { return 7; }
    QString Caption() const override { return QStringLiteral("試験の壁"); }
    KindUiState UiState() const override
    {
        KindUiState ui;
        // previewMenuCaption is the text listed in the preview menu; previewMenu is the name
        // PreviewSubmenu and PreviewSubmenuItems look up.
        ui.previewMenuCaption = QStringLiteral("試験の壁");
        ui.previewMenu = QStringLiteral("MnuMadeUp");
        return ui;
    }
    std::vector<ReportSheet> ReportSheets() const override
    {
        // Each entry pairs an item's caption with its object name, as the checks on items[0] and
        // items[1] below show.
        return {{QStringLiteral("計算条件と計算式"), QStringLiteral("MadeUpConditions")},
                {QStringLiteral("土圧計算(常時)"), QStringLiteral("MadeUpNormal")}};
    }
};

TEST_F(PreviewTest, AKindRegisteredWithTheProgramBringsItsSubmenuWhosePreviewsWork)
{
    // The kind stays registered only while this object is in scope.
    ScopedProjectKind<MadeUpKind> madeUp;
    // The main window grows its menus from the kinds registered when it is made.
    controls::Unload<MDIFrmMain>();
    Settle();
    // main is pointed again because the fixture's pointer still names the window that was just
    // unloaded.
    main = &MainWindow();
    main->show();
    Settle();
    QStringList submenus;
    for (QAction* a : main->MnuPreviewMenu->actions())
        submenus << a->text();
    // The test kind's caption comes after the three built-in submenus.
    EXPECT_EQ(submenus, (QStringList{"土圧", "控え式矢板(直杭)", "自立式矢板", "試験の壁"}));
    QMenu* submenu = main->PreviewSubmenu(QStringLiteral("MnuMadeUp"));
    ASSERT_NE(submenu, nullptr);
    const std::vector<QAction*> items = main->PreviewSubmenuItems(QStringLiteral("MnuMadeUp"));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->objectName(), QStringLiteral("MadeUpConditions"));
    EXPECT_EQ(items[1]->text(), QStringLiteral("土圧計算(常時)"));

    // A project of that kind opened: its submenu, and no other, is on, and
    // its items preview the sheets of its own list.
    WriteProjectWorkbook(path, SampleConditionCells(7), SampleLayers());
    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
    // With a kind-7 project open, only that kind's submenu is enabled; the built-in MnuRazav entry
    // is off.
    EXPECT_TRUE(submenu->menuAction()->isEnabled());
    EXPECT_FALSE(main->PreviewSubmenuAction(QStringLiteral("MnuRazav"))->isEnabled());
    emit submenu->aboutToShow();
    EXPECT_EQ(MainProject().PreviewOpenCount, 1);
    // The items are triggered in reverse list order, each after its own aboutToShow. The recorded
    // entries follow the order of triggering, not the order of the list.
    items[1]->trigger();
    emit submenu->aboutToShow();
    items[0]->trigger();
    EXPECT_EQ(shown, (QStringList{"土圧計算(常時)|土圧計算(常時)|土圧計算(常時)",
                                  "計算条件と計算式|計算条件と計算式|計算条件と計算式"}));
    EXPECT_TRUE(Messages().isEmpty());
}

// A kind of the tests' own with three input windows: the earth-pressure
// window and two of its own, which only record whether they are up.
class ThreeWindowKind final : public EarthPressureKind {
public:
    int Number() const override { return 7; }
    QString Caption() const override { return QStringLiteral("三つの窓"); }
    std::vector<InputWindow> Windows() const override
    {
        // Starts from the earth-pressure kind's windows, so that window keeps its toolbar button,
        // and then appends two keyed windows.
        std::vector<InputWindow> windows = EarthPressureKind::Windows();
        for (const QString& key : {QStringLiteral("窓A"), QStringLiteral("窓B")}) {
            InputWindow w;
            w.key = key;
            w.button = [key] { return KindWindowButton{key, QIcon()}; };
            // The callbacks capture this and write up, which is why up is mutable: Windows() is
            // const, yet the functions it returns change the kind's state. The kind object must
            // outlive the list it returns.
            w.show = [this, key] { up[key] = true; };
            w.hide = [this, key] { up[key] = false; };
            w.unload = [this, key] { up[key] = false; };
            windows.push_back(w);
        }
        return windows;
    }
    mutable QMap<QString, bool> up;
};

TEST_F(PreviewTest, TheToolbarSwapsEveryWindowOfAKindWithMoreThanTwo)
{
    ScopedProjectKind<ThreeWindowKind> kind;
    controls::Unload<MDIFrmMain>();
    Settle();
    main = &MainWindow();
    main->show();
    Settle();
    WriteProjectWorkbook(path, SampleConditionCells(7), SampleLayers());
    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();

    const Frm土圧計算& earthPressure = EarthPressureWindow();
    // The order moves from each window to a different one, so every pass checks that exactly the
    // chosen window is up.
    for (const QString& key : {QStringLiteral("窓B"), QStringLiteral("窓A"), toolbar_key::EarthPressure}) {
        QAction* button = main->ToolbarButton(key);
        ASSERT_NE(button, nullptr) << key.toStdString();
        EXPECT_TRUE(button->isVisible()) << key.toStdString();
        button->trigger();
        Settle();
        EXPECT_TRUE(button->isChecked()) << key.toStdString();
        // QMap::value gives false for a key never set, so a window not yet shown reads as down.
        EXPECT_EQ(kind->up.value(QStringLiteral("窓A")), key == QStringLiteral("窓A")) << key.toStdString();
        EXPECT_EQ(kind->up.value(QStringLiteral("窓B")), key == QStringLiteral("窓B")) << key.toStdString();
        EXPECT_EQ(earthPressure.isVisible(), key == toolbar_key::EarthPressure) << key.toStdString();
    }
    // The anchored wall's button belongs to no window of this project.
    EXPECT_FALSE(main->ToolbarButton(toolbar_key::SheetPile)->isVisible());
}

TEST_F(PreviewTest, TheDropdownCopiesEachTimeAndOpensTheChosenSheet)
{
    // The Print button's dropdown holds the three sheet items.
    QMenu* dropdown = main->ButtonMenu(toolbar_key::Print);
    ASSERT_EQ(dropdown->actions().size(), 3);
    // Second item, then first: each makes its own copy, so the count reaches 2 without any
    // aboutToShow, and the entries come in the order triggered.
    dropdown->actions()[1]->trigger();
    dropdown->actions()[0]->trigger();
    EXPECT_EQ(shown, (QStringList{"土圧計算(常時)|土圧計算(常時)|土圧計算(常時)",
                                  "計算条件と計算式|計算条件と計算式|計算条件と計算式"}));
    EXPECT_EQ(MainProject().PreviewOpenCount, 2);
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_TRUE(Messages().isEmpty());

    // An item beyond the ten sheets copies but shows nothing.
    main->Toolbar1_ButtonMenuClick(11, QStringLiteral("other"));
    // Item 11, keyed "other", lies beyond the sheets: the count still rises to 3, but no dialog is
    // recorded.
    EXPECT_EQ(shown.size(), 2);
    EXPECT_EQ(MainProject().PreviewOpenCount, 3);
}

TEST_F(PreviewTest, APreviewThatCannotBeMadeSaysSoAndStartsCountingAgain)
{
    // With the project file gone, no copy can be made.
    QFile::remove(QString::fromStdString(path));
    main->ButtonMenu(toolbar_key::Print)->actions()[1]->trigger();
    EXPECT_EQ(Messages(), QStringList{ProgramMessageText(9)});
    EXPECT_EQ(dialogs->messages().back().flags, 48);
    // The failed preview leaves the count at 0, not 1.
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_TRUE(shown.isEmpty());

    // The menus say the same for a sheet item whose copy is missing.
    dialogs->clear();
    emit main->PreviewSubmenu("MnuRazav")->aboutToShow();
    // The submenu item fails the same way, because its copy could not be made on aboutToShow.
    main->PreviewSubmenuItems("MnuRazav")[1]->trigger();
    EXPECT_EQ(Messages(), QStringList{ProgramMessageText(9)});
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);
}

TEST_F(PreviewTest, TheToolbarButtonsActByTheirKeys)
{
    // 保存 is Save As.
    dialogs->QueueCancel();
    // QueueCancel makes the next file dialog cancel, so Save As stops once it has asked for a
    // place; only its title is checked.
    main->ToolbarButton(toolbar_key::Save)->trigger();
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->last().request.title, "新しい保存先を指定する");
    // 新規作成 and 開く refuse while the input window is open.
    dialogs->clear();
    main->ToolbarButton(toolbar_key::New)->trigger();
    main->ToolbarButton(toolbar_key::Open)->trigger();
    // Message 7 appears once for each refused command.
    EXPECT_EQ(Messages(), (QStringList{ProgramMessageText(7), ProgramMessageText(7)}));
    // 印刷 and ヘルプ do nothing by themselves.
    dialogs->clear();
    // A plain click on the button's key, not an item of its dropdown, opens no dialog and makes no
    // preview.
    main->Toolbar1_ButtonClick(toolbar_key::Print);
    main->Toolbar1_ButtonClick(toolbar_key::Help);
    EXPECT_TRUE(dialogs->calls().empty());
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);

    // 矢板 hides the earth-pressure window, 土圧 shows it again.
    Frm土圧計算& f = EarthPressureWindow();
    // Hiding through 矢板 leaves the window loaded; 土圧 shows the same instance again.
    main->Toolbar1_ButtonClick(toolbar_key::SheetPile);
    EXPECT_FALSE(f.Shown());
    main->Toolbar1_ButtonClick(toolbar_key::EarthPressure);
    EXPECT_TRUE(f.Shown());
    EXPECT_TRUE(EarthPressureWindowLoaded());
}

TEST_F(PreviewTest, AClickOnPreviewOrHelpDropsItsListDown)
{
    struct Case {
        QString key;
        QStringList items;
    };
    const Case cases[] = {
        {toolbar_key::Print, {"計算条件と計算式", "土圧計算(常時)", "土圧計算(地震時)"}},
        {toolbar_key::Help, {"Zelmor Webページ", "メールサポート", "バージョン情報"}},
    };
    for (const Case& c : cases) {
        QToolButton* button = main->ToolbarToolButton(c.key);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isEnabled());
        QStringList seen;
        // While the click's popup is up, the timer reads its items and closes it. Closing it ends
        // the popup's own loop, so mouseClick can return. If no popup appears, seen stays empty
        // and the comparison fails.
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                for (QAction* a : menu->actions())
                    seen << a->text();
                menu->close();
            }
        });
        poll.start();
        // The middle of the button, away from the arrow.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->width() / 3, button->height() / 2));
        poll.stop();
        Settle();
        EXPECT_EQ(seen, c.items) << c.key.toStdString();
    }
    // Dropping the list down chooses nothing.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);
    EXPECT_TRUE(dialogs->calls().empty());
}

class HelpTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        // Records every URL the commands hand on and returns answer, which a test can set to false
        // to make the opener fail.
        help::SetUrlOpener([this](const QUrl& url) {
            opened << url;
            return answer;
        });
    }
    void TearDown() override
    {
        help::SetUrlOpener(nullptr);
        // Unloads the about box a test may have loaded, before the base tear-down.
        controls::Unload<frmAbout>();
        ProjectFixture::TearDown();
    }
    QList<QUrl> opened;
    bool answer = true;
};

TEST_F(HelpTest, TheWebPageAndTheSupportMailOpenTheirUrlsFromTheMenuAndTheDropdown)
{
    main->ZelmorWeb->trigger();
    main->MnuSupportQ->trigger();
    QMenu* help = main->ButtonMenu(toolbar_key::Help);
    ASSERT_EQ(help->actions().size(), 3);
    help->actions()[0]->trigger();
    help->actions()[1]->trigger();
    // Two menu commands, then the first two dropdown items: four URLs in that order, with each
    // dropdown URL equal to its menu counterpart.
    ASSERT_EQ(opened.size(), 4);
    EXPECT_EQ(opened[0], QUrl(QString::fromUtf8(office::settings::kDefaultWebPageUrl)));
    EXPECT_EQ(opened[1].scheme(), "mailto");
    EXPECT_EQ(opened[1].path(), QString::fromUtf8(office::settings::kDefaultSupportMailAddress));
    // The mailto subject is compared fully decoded, so the Japanese text is checked, not its
    // percent-encoding.
    EXPECT_EQ(QUrlQuery(opened[1]).queryItemValue("subject", QUrl::FullyDecoded), "メールサポート");
    EXPECT_EQ(opened[2], opened[0]);
    EXPECT_EQ(opened[3], opened[1]);
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);

    // バージョン情報 shows the about box.
    help->actions()[2]->trigger();
    ASSERT_TRUE(controls::IsLoaded<frmAbout>());
    EXPECT_TRUE(controls::Form<frmAbout>().isVisible());
}

TEST_F(HelpTest, TheAddressesComeFromTheSettingsFile)
{
    const QString ini = dir.filePath(QStringLiteral("Dorvane.ini"));
    {
        // The inner block destroys the QSettings object so its values are written to the file
        // before SetFilePath points the program at it.
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("Support/WebPage", "www.example.org/quay");
        s.setValue("Support/MailAddress", "help@example.org");
    }
    office::settings::SetFilePath(ini);
    main->ZelmorWeb_Click();
    main->MnuSupportQ_Click();
    ASSERT_EQ(opened.size(), 2);
    // An address stored without a scheme comes back as an http URL.
    EXPECT_EQ(opened[0], QUrl("http://www.example.org/quay"));
    EXPECT_EQ(opened[1].path(), "help@example.org");
}

TEST_F(HelpTest, WithoutABrowserOrMailProgramTheUserGetsTheAddressToUseByHand)
{
    answer = false;
    main->ZelmorWeb_Click();
    main->MnuSupportQ_Click();
    ASSERT_EQ(Messages().size(), 2);
    const QString web = Messages()[0];
    // The web message begins with message 13 followed by a carriage return, then names the missing
    // browser and the address to use by hand.
    EXPECT_TRUE(web.startsWith(ProgramMessageText(13) + QChar(13))) << web.toStdString();
    EXPECT_TRUE(web.contains(QStringLiteral("Webブラウザが設定されていない"))) << web.toStdString();
    EXPECT_TRUE(web.contains(QString::fromUtf8(office::settings::kDefaultWebPageUrl))) << web.toStdString();
    const QString mail = Messages()[1];
    EXPECT_TRUE(mail.contains(QStringLiteral("メールプログラムが設定されていない"))) << mail.toStdString();
    EXPECT_TRUE(mail.contains(QString::fromUtf8(office::settings::kDefaultSupportMailAddress))) << mail.toStdString();
    EXPECT_EQ(dialogs->messages()[0].flags, 48);
    EXPECT_EQ(dialogs->messages()[1].flags, 48);
}

// The desktop's xdg-open as this machine has it: missing, finding no
// program (it complains on its error output and ends with 3), or handing
// the URL on. A stand-in in a folder of the test takes its place on the PATH.
TEST_F(HelpTest, TheDesktopOpenerTellsWhetherTheUrlWasTakenAndKeepsTheToolQuiet)
{
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    const QString log = dir.filePath(QStringLiteral("opened.txt"));
    // PATH holds only the test's bin folder, so at first no xdg-open is found. The old value is
    // put back before the log is read.
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", bin.toLocal8Bit());
    const QUrl mail = help::SupportMailUrl();
    EXPECT_FALSE(help::OpenWithDesktop(mail));  // no xdg-open at all

    // Each call rewrites bin/xdg-open as a shell script with the given body and makes it readable,
    // writable and executable by its owner only.
    auto tool = [&](const QByteArray& body) {
        QFile f(bin + QStringLiteral("/xdg-open"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("#!/bin/sh\n" + body);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    };
    // The first script complains on its error output, writes its argument to the log and ends with
    // status 3.
    tool("echo \"xdg-open: no method available for opening '$1'\" >&2\necho \"$1\" >" + log.toLocal8Bit() +
         "\nexit 3\n");
    {
        // What the tool says goes nowhere near our terminal.
        const QString terminal = dir.filePath(QStringLiteral("terminal.txt"));
        // Standard error is duplicated, pointed at a file for the call and then restored. An empty
        // file shows that the tool's error output never reached this process's own.
        const int saved = ::dup(STDERR_FILENO);
        const int file = ::open(terminal.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(file, STDERR_FILENO);
        const bool taken = help::OpenWithDesktop(mail);
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
        ::close(file);
        EXPECT_FALSE(taken);
        EXPECT_EQ(QFileInfo(terminal).size(), 0);
    }
    // The second script ends with 0. Because ">" truncates, the log then holds only this run's
    // argument.
    tool("echo \"$1\" >" + log.toLocal8Bit() + "\nexit 0\n");
    EXPECT_TRUE(help::OpenWithDesktop(mail));
    qputenv("PATH", oldPath);
    QFile opened(log);
    ASSERT_TRUE(opened.open(QIODevice::ReadOnly));
    // The log holds exactly the encoded mailto URL, so it was passed as the script's first
    // argument.
    EXPECT_EQ(opened.readAll().trimmed(), mail.toEncoded());
}

}  // namespace
