// Windows that come up over the main window (the confirmation drawing, the
// result list, message boxes, file dialogs, the print preview, the about box)
// leave every menu item and toolbar button as they found it, close on Escape
// and give the focus back to the control that opened them; Save As switches
// exactly the preview commands off.

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/Frm土質データ確認図.h"
#include "office/PrintPreview.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "shell/AboutBox.h"
#include "shell/ProjectFixture.h"
#include "shell/WorkbookSession.h"
#include "support/NewProject.h"
#include "support/ProjectWindows.h"

#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

using namespace project_test;

namespace {

// "path on" or "path off" for every menu item (through the submenus) and
// every toolbar button of the main window, its button widget included.
QStringList CommandStates(const MDIFrmMain& main)
{
    QStringList lines;
    auto state = [](bool on) { return on ? QStringLiteral(" on") : QStringLiteral(" off"); };
    std::function<void(const QString&, const QMenu*)> walk = [&](const QString& path, const QMenu* menu) {
        for (QAction* a : menu->actions()) {
            if (a->isSeparator())
                continue;
            const QString here = path + u'/' + a->text();
            lines << here + state(a->isEnabled());
            if (const QMenu* sub = a->menu())
                walk(here, sub);
        }
    };
    for (QAction* top : main.menuBar()->actions()) {
        lines << top->text() + state(top->isEnabled());
        walk(top->text(), top->menu());
    }
    for (QAction* a : main.Toolbar1->actions()) {
        if (a->isSeparator())
            continue;
        const QString key = QStringLiteral("toolbar/") + a->data().toString();
        lines << key + state(a->isEnabled());
        if (const QWidget* button = main.Toolbar1->widgetForAction(a))
            lines << key + QStringLiteral(" button") + state(button->isEnabled());
    }
    return lines;
}

// The states with the named entries (and their button widgets) switched.
QStringList Switched(QStringList states, const QStringList& entries, bool on)
{
    for (QString& line : states)
        for (const QString& entry : entries)
            if (line.startsWith(entry + u' '))
                line = line.section(u' ', 0, -2) + (on ? QStringLiteral(" on") : QStringLiteral(" off"));
    return states;
}

// Answers every modal dialog that comes up while it lives, as a user would:
// Escape (a message box with a single button takes it as that button).
class ModalAnswers {
public:
    ModalAnswers()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal || !modal->isVisible() || modal == answered_)
                return;
            answered_ = modal;
            QTest::keyClick(modal, Qt::Key_Escape);
        });
        timer_.start();
    }

private:
    QTimer timer_;
    QPointer<QWidget> answered_;
};

void FocusInto(QWidget* w)
{
    w->setFocus(Qt::MouseFocusReason);
    Settle();
}

void Escape(QWidget& window)
{
    QWidget* target = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(target, Qt::Key_Escape);
    Settle();
}

const QString kPreview = QStringLiteral("計算と印刷プレビュー(&C)/EXCEL印刷プレビュー");

class ChildWindowStatesTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        MainProject().AppFolder = DORVANE_BINARY_DIR;
        main->activateWindow();
        Settle();
    }

    void TearDown() override
    {
        office::SetPreviewDialogHook({});
        CloseAnchoredWallResults();
        controls::Unload<Frm土質データ確認図>();
        controls::Unload<frmAbout>();
        UnloadAnchoredWallWindow();
        ProjectFixture::TearDown();
    }

    // The project of each case: a new one, a calculated one, an anchored wall.
    enum class Project { New, Calculated, AnchoredWall };

    void Start(Project project)
    {
        StartNewProject(*main, project == Project::AnchoredWall ? 1 : 0, dir.path(),
                        "site" + std::to_string(static_cast<int>(project)) + ".xlsx");
        Settle();
        if (project == Project::AnchoredWall) {
            main->Toolbar1_ButtonClick(toolbar_key::SheetPile);
            Settle();
            ASSERT_TRUE(AnchoredWallWindowLoaded());
        }
        if (project != Project::New) {
            main->MnuCalculate->trigger();
            Settle();
            ASSERT_TRUE(QFileInfo::exists(QString::fromStdString(MainProject().CurrentFilePath)));
        }
        if (project == Project::AnchoredWall) {
            ASSERT_TRUE(controls::IsLoaded<Frm結果確認>());
            controls::Form<Frm結果確認>().btnOK_Click();
            Settle();
        }
        dialogs->clear();
    }

    // Starts the case afresh: a main window without a project, then the project.
    void Restart(Project project)
    {
        TearDown();
        SetUp();
        Start(project);
    }

    // The window whose 確認図 button opens the drawing.
    controls::CommandButton* DrawingButton(Project project)
    {
        if (project == Project::AnchoredWall)
            return AnchoredWallWindow().Cmd確認図;
        return EarthPressureWindow().Cmd確認図;
    }
};

}  // namespace

TEST_F(ChildWindowStatesTest, EveryChildWindowLeavesTheCommandsAsItFoundThem)
{
    for (Project project : {Project::New, Project::Calculated, Project::AnchoredWall}) {
        SCOPED_TRACE(static_cast<int>(project));
        Restart(project);
        const QStringList before = CommandStates(*main);
        // The project decides: preview only once calculated, and then only
        // the kind's own submenu.
        const bool calculated = project != Project::New;
        EXPECT_TRUE(before.contains(kPreview + (calculated ? " on" : " off")));
        EXPECT_TRUE(before.contains(QStringLiteral("toolbar/印刷") + (calculated ? " on" : " off")));
        if (calculated) {
            const bool anchored = project == Project::AnchoredWall;
            EXPECT_TRUE(before.contains(kPreview + "/土圧" + (anchored ? " off" : " on")));
            EXPECT_TRUE(before.contains(kPreview + "/控え式矢板(直杭)" + (anchored ? " on" : " off")));
            EXPECT_TRUE(before.contains(kPreview + "/自立式矢板 off"));
        }

        // The confirmation drawing, closed by 閉じる, by Escape and by its close box.
        for (int way = 0; way < 3; ++way) {
            DrawingButton(project)->Click();
            Settle();
            Frm土質データ確認図& drawing = ConfirmationWindow();
            ASSERT_TRUE(drawing.isVisible());
            // Modal at every showing, the first and those after 閉じる.
            EXPECT_EQ(QApplication::activeModalWidget(), &drawing) << way;
            if (way == 0)
                drawing.Cmd閉じる->Click();
            else if (way == 1)
                Escape(drawing);
            else
                drawing.Unload();
            EXPECT_FALSE(drawing.isVisible()) << way;
            Settle();
            EXPECT_TRUE(main->isEnabled()) << way;
            EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << way;
            EXPECT_EQ(CommandStates(*main), before) << way;
        }

        // The result list, closed by OK, by Escape and by its close box.
        if (project == Project::AnchoredWall) {
            for (int way = 0; way < 3; ++way) {
                ShowAnchoredWallResults(sheet_pile_design::ResultSummary{});
                Settle();
                Frm結果確認& results = controls::Form<Frm結果確認>();
                EXPECT_EQ(QApplication::activeModalWidget(), &results);
                if (way == 0)
                    results.btnOK->Click();
                else if (way == 1)
                    Escape(results);
                else
                    results.close();
                Settle();
                EXPECT_FALSE(controls::IsLoaded<Frm結果確認>()) << way;
                EXPECT_EQ(CommandStates(*main), before) << way;
            }
        }

        // The desktop's own dialogs: a message box (Save's reminder) and
        // the file dialog of Save As, each closed by Escape.
        dialogs.reset();
        {
            ModalAnswers escape;
            main->MnuSave->trigger();
            Settle();
            EXPECT_EQ(CommandStates(*main), before);
            main->MnuSaveAs->trigger();
            Settle();
            EXPECT_EQ(CommandStates(*main), before);
        }

        // The about box.
        main->MnuVersion->trigger();
        Settle();
        ASSERT_TRUE(controls::IsLoaded<frmAbout>());
        Escape(controls::Form<frmAbout>());
        EXPECT_FALSE(controls::IsLoaded<frmAbout>());
        EXPECT_EQ(CommandStates(*main), before);

        // The print preview of a calculated project.
        if (calculated) {
            bool previewed = false;
            office::SetPreviewDialogHook([&](QPrintPreviewDialog& preview) {
                previewed = true;
                QTimer::singleShot(0, &preview, [&preview] { QTest::keyClick(&preview, Qt::Key_Escape); });
            });
            dialogs = std::make_unique<ScriptedDialogs>();
            main->Toolbar1_ButtonMenuClick(1, QStringLiteral("計算条件と計算式"));
            Settle();
            EXPECT_TRUE(previewed);
            EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
            EXPECT_EQ(CommandStates(*main), before);
        }
        if (!dialogs)
            dialogs = std::make_unique<ScriptedDialogs>();
    }
}

TEST_F(ChildWindowStatesTest, SaveAsSwitchesThePreviewCommandsOffAndNothingElse)
{
    for (Project project : {Project::New, Project::Calculated, Project::AnchoredWall}) {
        SCOPED_TRACE(static_cast<int>(project));
        Restart(project);
        const QStringList before = CommandStates(*main);
        const QString copy = dir.filePath(QStringLiteral("copy%1.xlsx").arg(static_cast<int>(project)));
        // A new project has no workbook yet: Save As tells so and changes nothing.
        dialogs->QueueFile(copy);
        main->MnuSaveAs->trigger();
        Settle();
        const QStringList expected =
            Switched(before,
                     {kPreview, kPreview + "/土圧", kPreview + "/控え式矢板(直杭)", kPreview + "/自立式矢板",
                      QStringLiteral("toolbar/印刷"), QStringLiteral("toolbar/印刷 button")},
                     false);
        if (project == Project::New) {
            EXPECT_EQ(CommandStates(*main), before);
        } else {
            EXPECT_EQ(QString::fromStdString(MainProject().CurrentFilePath), QDir::toNativeSeparators(copy));
            EXPECT_EQ(CommandStates(*main), expected);
        }
        // A confirmation drawing afterwards keeps them so.
        const QStringList after = CommandStates(*main);
        DrawingButton(project)->Click();
        Settle();
        ConfirmationWindow().Cmd閉じる->Click();
        Settle();
        EXPECT_EQ(CommandStates(*main), after);
    }
}

TEST_F(ChildWindowStatesTest, EscapeClosesAndTheFocusGoesBackToTheOpener)
{
    Start(Project::AnchoredWall);
    Frm控え矢板& wall = AnchoredWallWindow();
    Settle();

    // The drawing, from its button.
    FocusInto(wall.Cmd確認図);
    wall.Cmd確認図->Click();
    Settle();
    ASSERT_TRUE(ConfirmationWindow().isVisible());
    Escape(ConfirmationWindow());
    EXPECT_FALSE(ConfirmationWindow().isVisible());
    EXPECT_EQ(QApplication::focusWidget(), wall.Cmd確認図);

    // The result list, after a Calculate from the menu with the focus in a box.
    QWidget* box = wall.Txt前矢板天端高;
    FocusInto(box);
    ASSERT_EQ(QApplication::focusWidget(), box);
    main->MnuCalculate->trigger();
    Settle();
    ASSERT_TRUE(controls::IsLoaded<Frm結果確認>());
    Escape(controls::Form<Frm結果確認>());
    EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());
    EXPECT_TRUE(main->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), box);

    // The about box, chosen with the keys of the menu bar (which holds the
    // focus meanwhile), and a message box.
    main->menuBar()->setFocus(Qt::ShortcutFocusReason);
    main->MnuVersion->trigger();
    Settle();
    Escape(controls::Form<frmAbout>());
    EXPECT_FALSE(controls::IsLoaded<frmAbout>());
    EXPECT_EQ(QApplication::focusWidget(), box);
    dialogs.reset();
    {
        ModalAnswers escape;
        main->MnuSave->trigger();
        Settle();
    }
    EXPECT_EQ(QApplication::focusWidget(), box);
    dialogs = std::make_unique<ScriptedDialogs>();
}

TEST_F(ChildWindowStatesTest, EscapeGivesUpTheNewProjectDialog)
{
    dialogs->QueueFile(dir.filePath(QStringLiteral("new.xlsx")));
    main->MnuNew->trigger();
    Settle();
    ASSERT_TRUE(controls::IsLoaded<Frm新規>());
    Frm新規& dialog = controls::Form<Frm新規>();
    ASSERT_TRUE(dialog.isVisible());
    EXPECT_TRUE(MainProject().InputWindowOpen);
    Escape(dialog);
    EXPECT_FALSE(controls::IsLoaded<Frm新規>());
    EXPECT_FALSE(MainProject().InputWindowOpen);
    // New works again.
    dialogs->QueueCancel();
    main->MnuNew->trigger();
    Settle();
    EXPECT_TRUE(dialogs->messages().empty());
}

TEST_F(ChildWindowStatesTest, PrintingThePreviewToPdfProposesTheProjectAndSheetBesideTheProject)
{
    Start(Project::Calculated);
    QString shownFile;
    bool printOffered = false;
    office::SetPreviewDialogHook([&](QPrintPreviewDialog& preview) {
        QTimer::singleShot(0, &preview, [&] {
            // The preview's own print button, as the user presses it.
            for (QAction* a : preview.findChildren<QAction*>()) {
                const QString text = a->text().remove(u'&');
                if ((text != QStringLiteral("印刷") && text != QStringLiteral("Print")) || !a->isEnabled())
                    continue;
                printOffered = true;
                QTimer::singleShot(50, [&] {
                    if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                        if (const auto* box = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
                            shownFile = box->text();
                        dialog->reject();
                    }
                });
                a->trigger();
                break;
            }
            preview.reject();
        });
    });
    main->Toolbar1_ButtonMenuClick(2, QStringLiteral("土圧計算(常時)"));
    Settle();
    EXPECT_TRUE(printOffered);
    EXPECT_EQ(shownFile, dir.filePath(QStringLiteral("site1_土圧計算(常時).pdf")));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
}

TEST(ProjectPdfPathTest, NamesTheProjectAndThePartBesideTheWorkbook)
{
    const std::string saved = MainProject().CurrentFilePath;
    MainProject().CurrentFilePath = "/data/港湾/岸壁A.xlsx";
    EXPECT_EQ(ProjectPdfPath(MainProject(), QStringLiteral("総括")), QStringLiteral("/data/港湾/岸壁A_総括.pdf"));
    EXPECT_EQ(ProjectPdfPath(MainProject(), QStringLiteral("a/b")), QStringLiteral("/data/港湾/岸壁A_a_b.pdf"));
    MainProject().CurrentFilePath.clear();
    EXPECT_EQ(ProjectPdfPath(MainProject(), QStringLiteral("総括")), QDir::home().filePath(QStringLiteral("総括.pdf")));
    MainProject().CurrentFilePath = saved;
}
