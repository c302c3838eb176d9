// The main window's commands after any sequence of what a user does: every
// pair and every triple of the events below, and seeded random sequences of
// 12 to 15 of them. After each step the enabled, shown and pressed state of
// every menu item and toolbar button must be what the table of UI states
// gives for the sequence that led there.
//
// The expectation is kept here, apart from the program: `Expected` applies
// the rows of that table one after the other as the events raise them (an
// item a row does not name keeps its state). The program works its states
// out from the project instead; the two must agree after every step.
//
// The calculation itself is stood in for (it copies a saved project into
// place) so that thousands of sequences run in seconds; the windows, the
// dialogs and the commands are the program's own.

#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/Frm土質データ確認図.h"
#include "office/PrintPreview.h"
#include "sheet_pile_design/AnchoredWallConditions.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "shell/AboutBox.h"
#include "shell/MessageCatalogue.h"
#include "shell/ProjectFixture.h"
#include "support/ModalWindows.h"
#include "support/NewProject.h"
#include "shell/WorkbookSession.h"
#include "support/ProjectWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPrintPreviewDialog>
#include <QSignalBlocker>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <array>
#include <random>
#include <sstream>

using namespace project_test;

namespace {

enum class Event {
    NewEarthPressure,    // File > New, 土圧計算
    NewAnchoredWall,     // File > New, 控え式矢板計算
    OpenEarthPressure,   // File > Open of a saved earth-pressure project
    OpenAnchoredWall,    // File > Open of a saved anchored-wall project
    Calculate,           // answered Yes where it asks
    SaveAs,
    DrawingClose,        // 確認図, then 閉じる
    DrawingEscape,       // 確認図, then Escape
    DrawingCloseBox,     // 確認図, then its close box
    ResultsOk,           // the result list closed by OK
    ResultsEscape,       // by Escape
    ResultsCloseBox,     // by its close box
    About,
    PrintPreview,
    CtrlF4,
    InputCloseBox,       // the input window's close box
    EarthPressureButton, // toolbar 土圧
    SheetPileButton,     // toolbar 矢板
    ViewToolbar,
    Count
};
constexpr int kEvents = static_cast<int>(Event::Count);

const char* Name(Event e)
{
    static const char* const names[] = {
        "New 土圧計算", "New 控え式矢板計算", "Open kind 0", "Open kind 1", "Calculate", "Save As",
        "確認図 閉じる", "確認図 Escape", "確認図 close box", "results OK", "results Escape",
        "results close box", "about box", "print preview", "Ctrl+F4", "input close box", "toolbar 土圧",
        "toolbar 矢板", "View>Toolbar"};
    return names[static_cast<int>(e)];
}

// ---------------------------------------------------------------- expectation

// The table of UI states, row by row, and the little of the project the rows
// depend on.
struct Expected {
    // Menu items and toolbar buttons as the table names them.
    bool MnuSave = false, MnuSaveAs = false, MnuClose = false, MnuCalculate = false, MnuPreview = false;
    bool MnuRazav = false, MnuHYaita = false, MnuJYaita = false;
    bool button3 = false, button4 = false, button5 = false;
    bool shown8 = false, shown9 = false, pressed8 = false, pressed9 = false;
    bool toolbar = true;
    int dropdownItems = 0;

    // The project.
    bool windowOpen = false;
    int kind = 0;
    bool newProject = false;
    bool fileOnDisk = false;
    bool workbookAtPath = false;  // a file to copy for Save As
    bool anchoredLoaded = false;
    bool anchoredInFront = false;
    bool resultsUp = false;

    void Press8() { pressed8 = true, pressed9 = false; }
    void Press9() { pressed9 = true, pressed8 = false; }

    // "earth-pressure window loaded"
    void EarthPressureWindowLoaded()
    {
        if (!newProject)
            button3 = true;
        button4 = true;
        MnuSave = MnuSaveAs = MnuClose = MnuCalculate = true;
        windowOpen = true;
        anchoredInFront = false;
    }
    // "anchored-wall window loaded": it hides the earth-pressure window
    void AnchoredWallWindowLoaded()
    {
        pressed8 = false;
        pressed9 = true;
        anchoredLoaded = true;
        anchoredInFront = true;
    }
    // "new project, kind k chosen", then its earth-pressure window
    void NewProject(int k)
    {
        kind = k;
        newProject = true;
        fileOnDisk = false;
        workbookAtPath = false;
        if (k == 0) {
            shown8 = shown9 = false;
            dropdownItems = 3;
        } else {
            shown8 = shown9 = true;
            Press8();
            dropdownItems = 10;
        }
        EarthPressureWindowLoaded();
    }
    // "Open, kind k"
    void Open(int k)
    {
        kind = k;
        newProject = false;
        fileOnDisk = true;
        workbookAtPath = true;
        EarthPressureWindowLoaded();
        if (k == 1)
            AnchoredWallWindowLoaded();
        MnuSave = MnuSaveAs = MnuClose = MnuCalculate = MnuPreview = true;
        MnuRazav = k == 0;
        MnuHYaita = k == 1;
        MnuJYaita = false;
        button3 = button4 = button5 = true;
        shown8 = shown9 = k == 1;
        if (k == 1)
            Press9();
        dropdownItems = k == 0 ? 3 : 10;
    }
    // "Calculate done, kind k"
    void Calculated()
    {
        if (kind == 1 && !anchoredLoaded)
            AnchoredWallWindowLoaded();  // the checks before the run read its tie-rod level
        MnuPreview = true;
        MnuRazav = kind == 0;
        MnuHYaita = kind == 1;
        MnuJYaita = false;
        button3 = button5 = true;
        workbookAtPath = true;
        resultsUp = kind == 1;
    }
    // "Save As done"
    void SavedAs()
    {
        MnuPreview = MnuRazav = MnuHYaita = MnuJYaita = false;
        button5 = false;
        fileOnDisk = false;
    }
    // "an input window closed"
    void InputWindowClosed()
    {
        MnuCalculate = MnuPreview = false;
        button3 = button4 = button5 = false;
        shown8 = shown9 = false;
        pressed8 = pressed9 = false;
        dropdownItems = 0;
        windowOpen = false;
        anchoredLoaded = false;
        workbookAtPath = false;
    }

    // What the event does, as far as the table goes.
    void Apply(Event e)
    {
        switch (e) {
        case Event::NewEarthPressure:
        case Event::NewAnchoredWall:
        case Event::OpenEarthPressure:
        case Event::OpenAnchoredWall:
            if (windowOpen)
                return;  // "その前に、現在開いている画面を閉じて下さい。"
            if (e == Event::NewEarthPressure || e == Event::NewAnchoredWall)
                NewProject(e == Event::NewEarthPressure ? 0 : 1);
            else
                Open(e == Event::OpenEarthPressure ? 0 : 1);
            return;
        case Event::Calculate:
            if (MnuCalculate)
                Calculated();
            return;
        case Event::SaveAs:
            // The menu item; a project never calculated has no file to copy.
            if (MnuSaveAs && workbookAtPath)
                SavedAs();
            return;
        case Event::ResultsOk:
        case Event::ResultsEscape:
        case Event::ResultsCloseBox:
            resultsUp = false;
            return;
        case Event::CtrlF4:
        case Event::InputCloseBox:
            if (windowOpen)
                InputWindowClosed();
            return;
        case Event::EarthPressureButton:
            if (shown8) {
                Press8();
                anchoredInFront = false;
            }
            return;
        case Event::SheetPileButton:
            if (shown9) {
                Press9();
                if (!anchoredLoaded)
                    AnchoredWallWindowLoaded();
                anchoredInFront = true;
            }
            return;
        case Event::ViewToolbar:
            toolbar = !toolbar;
            return;
        default:
            return;  // child windows opened and closed change nothing
        }
    }
};

// ---------------------------------------------------------------- the program

// The earth-pressure and anchored-wall kinds, with the run replaced by a
// copy of a saved project of the kind: the rest is theirs.
QString& SavedProject(int kind)
{
    static std::array<QString, 2> paths;
    return paths[static_cast<std::size_t>(kind)];
}

void PutSavedProjectInPlace(int kind)
{
    const QString target = QString::fromStdString(MainProject().CurrentFilePath);
    QFile::remove(target);
    if (!QFile::copy(SavedProject(kind), target))
        throw std::runtime_error("copy failed");
    WorkbookSession::Release();  // saved: the application goes
}

class QuickEarthPressureKind final : public EarthPressureKind {
public:
    RunResult Run(Project&, WorkbookSession&, RunDisplay&) override
    {
        PutSavedProjectInPlace(0);
        return {RunOutcome::Saved, ShowCalculatedAndSaved};
    }
};

bool& RunFails()
{
    static bool fails = false;
    return fails;
}

class QuickAnchoredWallKind final : public AnchoredWallKind {
public:
    RunResult Run(Project&, WorkbookSession&, RunDisplay&) override
    {
        if (RunFails())
            throw std::runtime_error("the run failed");
        PutSavedProjectInPlace(1);
        return {RunOutcome::Saved, [] { ShowAnchoredWallResults({}); }};
    }
};

// The own enabled flag of an action: what the user sees once it is shown.
// A hidden action reads as disabled; shown for a moment without telling its
// widgets, it gives its own flag.
bool OwnEnabled(QAction* a)
{
    if (a->isVisible())
        return a->isEnabled();
    const QSignalBlocker quiet(a);
    a->setVisible(true);
    const bool enabled = a->isEnabled();
    a->setVisible(false);
    return enabled;
}

class CommandSequenceTest : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        MainProject().AppFolder = DORVANE_BINARY_DIR;
        if (SavedProject(0).isEmpty() || !QFile::exists(SavedProject(0)))
            WriteSavedProjects();
        office::SetPreviewDialogHook([this](QPrintPreviewDialog& preview) {
            ++previews_;
            QTimer::singleShot(0, &preview, [&preview] { preview.reject(); });
        });
    }

    void TearDown() override
    {
        office::SetPreviewDialogHook({});
        CloseEverything();
        ProjectFixture::TearDown();
    }

    static void CloseEverything()
    {
        CloseAnchoredWallResults();
        controls::Unload<Frm土質データ確認図>();
        controls::Unload<frmAbout>();
        UnloadAnchoredWallWindow();
        UnloadEarthPressureWindow();
        controls::Unload<Frm新規>();
    }

    // A saved project of each kind, in a folder that outlives the tests:
    // the sample input as Calculate stores it.
    void WriteSavedProjects()
    {
        // In the temp folder of the whole run, not the test's own.
        const QString temp = oldTmp.isEmpty() ? QStringLiteral("/tmp") : QString::fromLocal8Bit(oldTmp);
        static QTemporaryDir saved(temp + QStringLiteral("/dorvane-saved-XXXXXX"));
        SavedProject(0) = saved.filePath(QStringLiteral("earth.xlsx"));
        SavedProject(1) = saved.filePath(QStringLiteral("wall.xlsx"));
        WriteProjectWorkbook(SavedProject(0).toStdString(), SampleConditionCells(0), SampleLayers());

        StartNewProject(*main, 1, dir.path(), "sample.xlsx");
        const sheet_pile_design::AnchoredWallFormTexts texts = LoadAnchoredWallWindowForInput(MainProject());
        sheet_pile_design::AnchoredWallInputs inputs;
        sheet_pile_design::ReadAnchoredWallInputTexts(texts, inputs);
        inputs.TieRodCorrosion *= 2;
        inputs.WaleModulus *= 2;
        const std::string path = SavedProject(1).toStdString();
        WriteProjectWorkbook(path, SampleConditionCells(1), SampleLayers());
        WorkbookSession session;
        session.OpenWorkbook(path);
        sheet_pile_design::SaveAnchoredWallConditions(session, anchored_wall_fields::AnchoredWallConditionCells(inputs, texts));
        office::SaveWorkbook(WorkbookSession::Application().ActiveWorkbook(), path);
        WorkbookSession::Release();
        CloseProject(MainProject());
        Settle();
        // Back to a main window that has never had a project.
        Restart();
    }

    // A main window as the program starts with it.
    // A main window as the program starts with it.
    void Restart()
    {
        CloseEverything();
        controls::Unload<MDIFrmMain>();
        ResetProjectState();
        MainProject().AppFolder = DORVANE_BINARY_DIR;
        dialogs.reset();
        dialogs = std::make_unique<ScriptedDialogs>();
        main = &MainWindow();
        main->show();
        main->activateWindow();
    }

    QString NextName()
    {
        return dir.filePath(QStringLiteral("p%1.xlsx").arg(++names_));
    }

    // The result list, closed first when the user's next step is anything
    // but closing it: nothing else can be reached while it is up.
    void CloseResultsFirst(Event next, Expected& expected)
    {
        if (!controls::IsLoaded<Frm結果確認>())
            return;
        if (next == Event::ResultsOk || next == Event::ResultsEscape || next == Event::ResultsCloseBox)
            return;
        controls::Form<Frm結果確認>().btnOK->Click();
        expected.resultsUp = false;
    }

    // The input window in sight, if any.
    controls::FormWindow* InputWindowInSight()
    {
        if (AnchoredWallWindowLoaded() && AnchoredWallWindow().Shown())
            return &AnchoredWallWindow();
        if (EarthPressureWindowLoaded() && EarthPressureWindow().Shown())
            return &EarthPressureWindow();
        return nullptr;
    }

    void Do(Event e, std::mt19937& random)
    {
        const bool viaToolbar = random() % 2 == 0;
        auto trigger = [&](QAction* menuItem, const QString& buttonKey) {
            QAction* button = buttonKey.isEmpty() ? nullptr : main->ToolbarButton(buttonKey);
            (viaToolbar && button ? button : menuItem)->trigger();
        };
        switch (e) {
        case Event::NewEarthPressure:
        case Event::NewAnchoredWall: {
            dialogs->QueueFile(NextName());
            trigger(main->MnuNew, toolbar_key::New);
            Settle();
            if (controls::IsLoaded<Frm新規>() && controls::Form<Frm新規>().isVisible()) {
                EXPECT_TRUE(BlockedByModal(*main));
                controls::Form<Frm新規>().CmdCalKind[e == Event::NewEarthPressure ? 0 : 1].Click();
            }
            break;
        }
        case Event::OpenEarthPressure:
        case Event::OpenAnchoredWall:
        {
            // A copy of its own: a later Calculate replaces the file.
            const QString copy = NextName();
            QFile::copy(SavedProject(e == Event::OpenEarthPressure ? 0 : 1), copy);
            dialogs->QueueFile(copy);
            trigger(main->MnuOpen, toolbar_key::Open);
        }
            break;
        case Event::Calculate:
            dialogs->QueueAnswer(message_answer::Yes);
            trigger(main->MnuCalculate, toolbar_key::Calculate);
            break;
        case Event::SaveAs:
            dialogs->QueueFile(NextName());
            main->MnuSaveAs->trigger();
            break;
        case Event::DrawingClose:
        case Event::DrawingEscape:
        case Event::DrawingCloseBox: {
            controls::FormWindow* input = InputWindowInSight();
            if (!input)
                break;
            if (auto* earth = dynamic_cast<Frm土圧計算*>(input))
                earth->Cmd確認図->Click();
            else
                AnchoredWallWindow().Cmd確認図->Click();
            Settle();  // the user sees it before closing it
            Frm土質データ確認図& drawing = ConfirmationWindow();
            EXPECT_TRUE(drawing.isVisible());
            EXPECT_TRUE(BlockedByModal(*main));
            if (e == Event::DrawingClose)
                drawing.Cmd閉じる->Click();
            else if (e == Event::DrawingEscape)
                QTest::keyClick(&drawing, Qt::Key_Escape);
            else
                drawing.close();
            EXPECT_FALSE(drawing.isVisible());
            break;
        }
        case Event::ResultsOk:
        case Event::ResultsEscape:
        case Event::ResultsCloseBox: {
            if (!controls::IsLoaded<Frm結果確認>())
                break;
            Frm結果確認& results = controls::Form<Frm結果確認>();
            EXPECT_TRUE(BlockedByModal(*main));
            if (e == Event::ResultsOk)
                results.btnOK->Click();
            else if (e == Event::ResultsEscape)
                QTest::keyClick(&results, Qt::Key_Escape);
            else
                results.close();
            EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());
            break;
        }
        case Event::About:
            if (viaToolbar)
                main->Toolbar1_ButtonMenuClick(3, QStringLiteral("バージョン情報"));
            else
                main->MnuVersion->trigger();
            Settle();
            EXPECT_TRUE(BlockedByModal(*main));
            QTest::keyClick(&controls::Form<frmAbout>(), Qt::Key_Escape);
            EXPECT_FALSE(controls::IsLoaded<frmAbout>());
            break;
        case Event::PrintPreview: {
            QMenu* dropdown = main->ButtonMenu(toolbar_key::Print);
            if (main->ToolbarButton(toolbar_key::Print)->isEnabled() && dropdown && !dropdown->actions().isEmpty()) {
                const int before = previews_;
                dropdown->actions().first()->trigger();
                EXPECT_EQ(previews_, before + 1);
            }
            break;
        }
        case Event::CtrlF4:
            main->CloseShortcut->trigger();
            break;
        case Event::InputCloseBox:
            if (controls::FormWindow* input = InputWindowInSight())
                input->SubWindow()->close();
            break;
        case Event::EarthPressureButton:
            if (QAction* b = main->ToolbarButton(toolbar_key::EarthPressure); b->isVisible() && b->isEnabled())
                b->trigger();
            break;
        case Event::SheetPileButton:
            if (QAction* b = main->ToolbarButton(toolbar_key::SheetPile); b->isVisible() && b->isEnabled())
                b->trigger();
            break;
        case Event::ViewToolbar:
            main->MnuToolbar->trigger();
            break;
        case Event::Count:
            break;
        }
        Settle();
    }

    // Differences between what the user sees and the expectation, as text.
    QStringList Compare(const Expected& x)
    {
        QStringList faults;
        auto check = [&](const QString& what, bool seen, bool wanted) {
            if (seen != wanted)
                faults << QStringLiteral("%1 %2 (expected %3)").arg(what).arg(seen).arg(wanted);
        };
        check("MnuSave on", main->MnuSave->isEnabled(), x.MnuSave);
        check("MnuSaveAs on", main->MnuSaveAs->isEnabled(), x.MnuSaveAs);
        check("MnuClose on", main->MnuClose->isEnabled(), x.MnuClose);
        check("MnuCalculate on", main->MnuCalculate->isEnabled(), x.MnuCalculate);
        check("MnuPreview on", main->MnuPreview->isEnabled(), x.MnuPreview);
        // The submenus are seen only inside an enabled preview menu.
        if (x.MnuPreview) {
            check("MnuRazav on", main->PreviewSubmenuAction("MnuRazav")->isEnabled(), x.MnuRazav);
            check("MnuHYaita on", main->PreviewSubmenuAction("MnuHYaita")->isEnabled(), x.MnuHYaita);
            check("MnuJYaita on", main->PreviewSubmenuAction("MnuJYaita")->isEnabled(), x.MnuJYaita);
        }
        for (QAction* always : {main->MnuNew, main->MnuOpen, main->MnuFinish, main->MnuToolbar, main->ZelmorWeb,
                                main->MnuSupportQ, main->MnuVersion})
            check(always->objectName() + " on", always->isEnabled(), true);
        check("MnuToolbar checked", main->MnuToolbar->isChecked(), x.toolbar);
        check("toolbar shown", !main->Toolbar1->isHidden(), x.toolbar);

        auto button = [&](const QString& key) { return main->ToolbarButton(key); };
        check("新規作成 on", OwnEnabled(button(toolbar_key::New)), true);
        check("開く on", OwnEnabled(button(toolbar_key::Open)), true);
        check("保存 on", OwnEnabled(button(toolbar_key::Save)), x.button3);
        check("計算 on", OwnEnabled(button(toolbar_key::Calculate)), x.button4);
        check("印刷 on", OwnEnabled(button(toolbar_key::Print)), x.button5);
        check("ヘルプ on", OwnEnabled(button(toolbar_key::Help)), true);
        // The window buttons: shown or hidden, never disabled; pressed as
        // the user sees them.
        check("土圧 shown", button(toolbar_key::EarthPressure)->isVisible(), x.shown8);
        check("矢板 shown", button(toolbar_key::SheetPile)->isVisible(), x.shown9);
        check("土圧 on", OwnEnabled(button(toolbar_key::EarthPressure)), true);
        check("矢板 on", OwnEnabled(button(toolbar_key::SheetPile)), true);
        if (x.shown8)
            check("土圧 pressed", button(toolbar_key::EarthPressure)->isChecked(), x.pressed8);
        if (x.shown9)
            check("矢板 pressed", button(toolbar_key::SheetPile)->isChecked(), x.pressed9);
        // The button widgets the user clicks follow their actions.
        if (x.toolbar)
            for (QAction* a : main->Toolbar1->actions())
                if (QWidget* w = main->Toolbar1->widgetForAction(a); w && a->isVisible())
                    check(a->data().toString() + " widget on", w->isEnabled(), a->isEnabled());
        const QMenu* dropdown = main->ButtonMenu(toolbar_key::Print);
        if (dropdown->actions().size() != x.dropdownItems)
            faults << QStringLiteral("preview dropdown %1 items (expected %2)")
                          .arg(dropdown->actions().size())
                          .arg(x.dropdownItems);

        // The main window is never disabled; the input window in sight is
        // the one in front; the focus is never left in a hidden window.
        check("main window enabled", main->isEnabled(), true);
        check("results up", controls::IsLoaded<Frm結果確認>(), x.resultsUp);
        check("main window blocked", BlockedByModal(*main), x.resultsUp);
        controls::FormWindow* inSight = InputWindowInSight();
        check("an input window in sight", inSight != nullptr, x.windowOpen);
        if (inSight && x.windowOpen)
            check("anchored-wall window in front", inSight == (AnchoredWallWindowLoaded() ? static_cast<controls::FormWindow*>(&AnchoredWallWindow()) : nullptr),
                  x.anchoredInFront);
        if (const QWidget* focus = QApplication::focusWidget(); focus && !focus->isVisible())
            faults << QStringLiteral("focus in %1 %2 of %3 out of sight")
                          .arg(QString::fromUtf8(focus->metaObject()->className()), focus->objectName(),
                               focus->window()->windowTitle());
        return faults;
    }

    // Runs the sequence from a fresh start; false (with the faults reported)
    // at the first step whose states differ from the expectation.
    bool RunSequence(const std::vector<Event>& events, unsigned seed)
    {
        Restart();
        Expected expected;
        std::mt19937 random(seed);
        std::ostringstream done;
        for (Event e : events) {
            CloseResultsFirst(e, expected);
            Do(e, random);
            expected.Apply(e);
            done << " → " << Name(e);
            const QStringList faults = Compare(expected);
            if (!faults.isEmpty()) {
                ADD_FAILURE() << "after" << done.str() << ":\n  " << faults.join(QStringLiteral("\n  ")).toStdString()
                              << "\n  messages: " << Messages().join(" | ").toStdString();
                return false;
            }
            // Answers the step did not take are not the next step's.
            dialogs.reset();
            dialogs = std::make_unique<ScriptedDialogs>();
        }
        return true;
    }

    ScopedProjectKind<QuickEarthPressureKind> earthPressure_;
    ScopedProjectKind<QuickAnchoredWallKind> anchoredWall_;
    int names_ = 0;
    int previews_ = 0;
};

std::vector<Event> AllEvents()
{
    std::vector<Event> all;
    for (int i = 0; i < kEvents; ++i)
        all.push_back(static_cast<Event>(i));
    return all;
}

}  // namespace

TEST_F(CommandSequenceTest, TheReportedSequenceLeavesBothWindowButtonsUsable)
{
    // New 土圧計算 → 確認図 → Escape → Ctrl+F4 → New 控え式矢板計算: the
    // two buttons are shown and enabled, as after a fresh start and New.
    ASSERT_TRUE(RunSequence({Event::NewEarthPressure, Event::DrawingEscape, Event::CtrlF4, Event::NewAnchoredWall,
                             Event::SheetPileButton, Event::EarthPressureButton},
                            1));
    for (const QString& key : {toolbar_key::EarthPressure, toolbar_key::SheetPile}) {
        QAction* button = main->ToolbarButton(key);
        EXPECT_TRUE(button->isVisible() && button->isEnabled()) << key.toStdString();
        EXPECT_TRUE(main->ToolbarToolButton(key)->isEnabled()) << key.toStdString();
    }
}

TEST_F(CommandSequenceTest, ACalculatedNewAnchoredWallProjectKeepsAWindowInSight)
{
    // Never having shown 矢板, the run reads the anchored-wall window: it is
    // the one in front afterwards, with its button pressed, and the focus
    // leaves the hidden earth-pressure window; also when the run fails.
    for (bool fails : {false, true}) {
        SCOPED_TRACE(fails);
        Restart();
        std::mt19937 random(1);
        Do(Event::NewAnchoredWall, random);
        EarthPressureWindow().Txt地表面高->setFocus();
        Settle();
        RunFails() = fails;
        Do(Event::Calculate, random);
        RunFails() = false;
        if (!fails)
            Do(Event::ResultsOk, random);
        EXPECT_EQ(Messages(), fails ? QStringList{ProgramMessageText(msg::ErrorDuring, QStringLiteral("計算"))}
                                    : QStringList{});
        EXPECT_FALSE(controls::IsLoaded<Frm結果確認>());
        EXPECT_TRUE(AnchoredWallWindow().Shown());
        EXPECT_FALSE(EarthPressureWindow().Shown());
        EXPECT_TRUE(main->ButtonPressed(toolbar_key::SheetPile));
        const QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(focus->isVisible());
        EXPECT_TRUE(AnchoredWallWindow().isAncestorOf(focus));
    }
}

TEST_F(CommandSequenceTest, EveryPairOfEvents)
{
    int sequences = 0;
    for (Event a : AllEvents())
        for (Event b : AllEvents()) {
            ++sequences;
            if (!RunSequence({a, b}, static_cast<unsigned>(sequences)))
                return;
        }
}

// Every triple, in shards that run side by side.
class CommandTriplesTest : public CommandSequenceTest, public ::testing::WithParamInterface<int> {};

TEST_P(CommandTriplesTest, EveryTripleOfEventsStartingWith)
{
    const Event a = static_cast<Event>(GetParam());
    int sequences = 0;
    for (Event b : AllEvents())
        for (Event c : AllEvents()) {
            ++sequences;
            if (!RunSequence({a, b, c}, static_cast<unsigned>(sequences)))
                return;
        }
}

INSTANTIATE_TEST_SUITE_P(FirstEvent, CommandTriplesTest, ::testing::Range(0, kEvents));

// Seeded random sequences of 12 to 15 events, in shards that run side by side.
class RandomCommandSequencesTest : public CommandSequenceTest, public ::testing::WithParamInterface<int> {};

TEST_P(RandomCommandSequencesTest, StatesFollowTheTableAfterEveryStep)
{
    constexpr int kPerShard = 250;
    std::mt19937 random(static_cast<unsigned>(7919 * (GetParam() + 1)));
    for (int n = 0; n < kPerShard; ++n) {
        const int length = 12 + static_cast<int>(random() % 4);
        std::vector<Event> events;
        for (int i = 0; i < length; ++i)
            events.push_back(static_cast<Event>(random() % kEvents));
        if (!RunSequence(events, static_cast<unsigned>(random())))
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, RandomCommandSequencesTest, ::testing::Range(0, 10));
