/*
 * Drives the main window's file commands (New, Open, Save and Save As) through a fixture that
 * scripts the dialogs, and checks what each leaves in the project state, the earth-pressure
 * window, the menus, the toolbar and the files on disk. WindowState reduces every control of the
 * input window to a map keyed by control name, so a whole window can be compared before and after
 * a save-and-open round trip; TextOf takes the text back out of one entry. Project files are built
 * by WriteProjectWorkbook from sample cells plus an optional edit, then opened with
 * OpenThroughMenu. Conversion and refusal cases are tables of edits and checks run in a loop, and
 * the window is unloaded and the dialog script cleared between passes.
 */
#include "ProjectFixture.h"
#include "support/ProjectWindows.h"

#include "earth_pressure/ConditionBlock.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputSnapshot.h"
#include "shell/WorkbookSession.h"
#include "earth_pressure/EarthPressureKind.h"
#include "shell/ProjectKind.h"
#include "shell/FileCommands.h"
#include "shell/GeneralProcedures.h"
#include "shell/MessageCatalogue.h"
#include "shell/ProjectReader.h"
#include "earth_pressure/ConditionReader.h"
#include "earth_pressure/core/ReportSheets.h"
#include "office/Xlsx.h"

#include <QFileInfo>
#include <QMenu>
#include <QProgressBar>

#include <map>

using namespace project_test;

namespace {

// Every control of the earth-pressure window as text: its text or value,
// whether it is enabled, visible, and its back colour.
std::map<QString, QString> WindowState(Frm土圧計算& f)
{
    // Keyed by control name, so two snapshots compare with one map equality and a failure names
    // the control that differs.
    std::map<QString, QString> state;
    // Text, enabled, visible and back colour are joined with '|' so a change in any one of them
    // makes the entries differ; the text always comes first, which TextOf depends on.
    auto box = [&](const QString& name, controls::TextBox& b) {
        state[name] = QStringLiteral("%1|%2|%3|%4").arg(b.Text()).arg(b.Enabled()).arg(b.Visible()).arg(b.BackColor());
    };
    // Same four fields as for a text box, in a separate lambda because the combo box is a
    // different control type.
    auto list = [&](const QString& name, controls::ComboBox& b) {
        state[name] = QStringLiteral("%1|%2|%3|%4").arg(b.Text()).arg(b.Enabled()).arg(b.Visible()).arg(b.BackColor());
    };
    box("Txtタイトル", *f.Txtタイトル);
    box("Txt地表面高", *f.Txt地表面高);
    box("Txt設計水深", *f.Txt設計水深);
    box("TxtHWL", *f.TxtHWL);
    box("TxtLWL", *f.TxtLWL);
    box("TxtRWL", *f.TxtRWL);
    box("Txt設計震度", *f.Txt設計震度);
    box("Txt水の単位体積重量", *f.Txt水の単位体積重量);
    box("Txt主荷重常", *f.Txt主荷重常);
    box("Txt主荷重地", *f.Txt主荷重地);
    box("Txt受荷重常", *f.Txt受荷重常);
    box("Txt受荷重地", *f.Txt受荷重地);
    box("Txt壁面摩擦角", *f.Txt壁面摩擦角);
    box("Txt鉛直角", *f.Txt鉛直角);
    box("Txt主水平角", *f.Txt主水平角);
    box("Txt受水平角", *f.Txt受水平角);
    box("Txt動水圧計算水位", *f.Txt動水圧計算水位);
    list("Cmb動水圧計算ピッチ", *f.Cmb動水圧計算ピッチ);
    list("Cmb土層層数", *f.Cmb土層層数);
    // Options take only their value, as 0 or 1.
    state["Opn港湾基準"] = QString::number(f.Opn港湾基準->Value());
    state["Opn漁港基準"] = QString::number(f.Opn漁港基準->Value());
    // Whether each layer row's Cmd層数 button is visible decides whether the row is recorded control
    // by control or as a single entry.
    for (int i = 0; i < Frm土圧計算::kLayerRows; ++i) {
        const QString n = QString::number(i);
        state["Cmd層数" + n] = QString::number(f.Cmd層数[i].Visible());
        // A hidden row gets one "rowN" entry and none of its boxes, so texts left in hidden rows
        // never affect the comparison, while a row with any control still showing reads "partly
        // shown" instead of "hidden".
        if (!f.Cmd層数[i].Visible()) {
            // A hidden row counts only by being hidden, with all its controls.
            const bool anyShown = f.Txt下側標高[i].Visible() || f.Cmb土質[i].Visible() || f.TxtGanmat[i].Visible() ||
                                  f.TxtGanmad[i].Visible() || f.TxtFai[i].Visible() || f.Txt粘着力[i].Visible() ||
                                  f.TxtZ標高[i].Visible() || f.Txt増加割合[i].Visible();
            state["row" + n] = anyShown ? "partly shown" : "hidden";
            continue;
        }
        box("Txt下側標高" + n, f.Txt下側標高[i]);
        list("Cmb土質" + n, f.Cmb土質[i]);
        box("TxtGanmat" + n, f.TxtGanmat[i]);
        box("TxtGanmad" + n, f.TxtGanmad[i]);
        box("TxtFai" + n, f.TxtFai[i]);
        box("Txt粘着力" + n, f.Txt粘着力[i]);
        box("TxtZ標高" + n, f.TxtZ標高[i]);
        box("Txt増加割合" + n, f.Txt増加割合[i]);
    }
    return state;
}

// The main window's caption; a maximised input window adds its own after it.
bool CaptionIs(const std::string& path)
{
    // Passes for the bare path or for the path followed by " - " and more; for the path
    // "/t/quay.xlsx", the caption "/t/quay.xlsx2" fails because only an exact match or the " - "
    // suffix is accepted.
    const QString caption = MainWindow().windowTitle();
    const QString expected = QString::fromStdString(path);
    return caption == expected || caption.startsWith(expected + QStringLiteral(" - "));
}

// Returns the text field of one snapshot entry, for example "10.1" from "10.1|1|1|...". at()
// throws if the name has no entry, which is the case for the boxes of a hidden layer row.
QString TextOf(const std::map<QString, QString>& state, const QString& name)
{
    return state.at(name).section(u'|', 0, 0);
}

class OpenTest : public ProjectFixture {};

// New -> sample data -> saved -> closed -> Open: the window comes back as it
// was. Two boxes come back in the form the reader gives them: the unit
// weight of water with two decimals, and Z0 of each layer signed.
TEST_F(OpenTest, OpenGivesEveryControlBackAsTheNewProjectHadIt)
{
    const std::string path = Path("quay.xlsx");
    // The file name is queued before New is triggered, so New's save dialog is answered with this
    // path.
    dialogs->QueueFile(QString::fromStdString(path));
    main->MnuNew->trigger();
    Settle();
    ASSERT_TRUE(controls::IsLoaded<Frm新規>());
    // Kind 0 is chosen here, which the checks further down expect as CalcKind 0.
    controls::Form<Frm新規>().CmdCalKind_Click(0);
    Settle();
    std::map<QString, QString> before = WindowState(EarthPressureWindow());
    // The sample data fills five layers, so rows 0 to 4 are recorded box by box.
    ASSERT_EQ(TextOf(before, "Cmb土層層数"), "5");

    // Saved as a calculation saves the input: the window's snapshot written
    // into "Condition" by the program's own writer.
    WriteProjectWorkbook(path, {}, {});
    WorkbookSession session;
    session.OpenWorkbook(path);
    WriteEarthPressureConditionSheet(session, MainProject().CalcKind, ReadEarthPressureInput(MainProject()));
    session.SaveActiveAs(path);
    // Saving under a new name is expected to leave no workbook open, so Open starts without a
    // session.
    ASSERT_FALSE(WorkbookSession::IsOpen());
    // The bytes are kept to show at the end that opening reads the file without rewriting it.
    const QByteArray bytes = FileBytes(path);
    UnloadEarthPressureWindow();
    Settle();
    ASSERT_FALSE(MainProject().InputWindowOpen);
    // The kind dialog from New is unloaded too, so that Open is the only command that brings the
    // input window back.
    controls::Unload<Frm新規>();

    OpenThroughMenu(path);
    ASSERT_TRUE(EarthPressureWindowLoaded());
    std::map<QString, QString> after = WindowState(EarthPressureWindow());

    // Checks the old and new text of one control, then rewrites the text part of the "before"
    // entry to the new form, so the whole-map comparison below fails only on differences nobody
    // expected; for example "10.1|1|1|c" becomes "10.10|1|1|c".
    auto expectChanged = [&](const QString& name, const QString& from, const QString& to) {
        EXPECT_EQ(TextOf(before, name), from) << name.toStdString();
        EXPECT_EQ(TextOf(after, name), to) << name.toStdString();
        before[name].replace(0, from.size(), to);
    };
    expectChanged("Txt水の単位体積重量", "10.1", "10.10");
    expectChanged("TxtZ標高3", "0.00", "±0.00");
    expectChanged("TxtZ標高4", "0.00", "±0.00");
    // Together with rows 3 and 4 above, this covers all five shown layer rows.
    for (int i = 0; i < 3; ++i)
        expectChanged("TxtZ標高" + QString::number(i), "0.00", "±0.00");
    EXPECT_EQ(after, before);

    // The project read from disk, shown, the workbook closed and untouched.
    EXPECT_EQ(MainProject().CalcKind, 0);
    EXPECT_FALSE(MainProject().NewProjectFlag);
    EXPECT_TRUE(MainProject().FileOnDisk);
    EXPECT_TRUE(MainProject().InputWindowOpen);
    EXPECT_EQ(MainProject().CurrentFilePath, path);
    EXPECT_EQ(MainProject().CurrentFileTitle, "quay.xlsx");
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_EQ(FileBytes(path), bytes);
    EXPECT_TRUE(EarthPressureWindow().Shown());
    EXPECT_TRUE(CaptionIs(path));
    EXPECT_EQ(main->StatusText(), QString());
    EXPECT_FALSE(main->Picture1->isVisibleTo(main));
    // After Open the progress bar is left full, at 100.
    EXPECT_EQ(main->ProgressBar1->value(), 100);
    for (QAction* a : {main->MnuSave, main->MnuSaveAs, main->MnuClose, main->MnuCalculate, main->MnuPreview,
                       main->PreviewSubmenuAction("MnuRazav")})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
    // For kind 0 the two sheet-pile preview entries stay disabled, while MnuRazav is enabled; the
    // anchored-wall test further down expects the reverse.
    EXPECT_FALSE(main->PreviewSubmenuAction("MnuHYaita")->isEnabled());
    EXPECT_FALSE(main->PreviewSubmenuAction("MnuJYaita")->isEnabled());
    for (int i : {3, 4, 5})
        EXPECT_TRUE(main->ToolbarButton(i)->isEnabled()) << i;
    // Toolbar buttons 8 and 9 are hidden for this kind and shown for the anchored-wall kind.
    EXPECT_FALSE(main->ToolbarButton(8)->isVisible());
    EXPECT_FALSE(main->ToolbarButton(9)->isVisible());
    // The Print button's menu holds 3 actions here and 10 for the anchored-wall kind.
    EXPECT_EQ(main->ButtonMenu(toolbar_key::Print)->actions().size(), 3);
    EXPECT_TRUE(Messages().isEmpty());
}

// One table row: edit changes the Condition sheet before the file is written, and check inspects
// the window that Open produced. The refusal table leaves check empty because only the error path
// is examined there.
struct ConversionCase {
    const char* what;
    std::function<void(office::Sheet&)> edit;
    std::function<void(Frm土圧計算&)> check;
};

TEST_F(OpenTest, SavedValuesComeBackThroughTheirConversionsAndTheWindowsRules)
{
    // Each case changes only a few cells of the sample data, so the check covers just the
    // conversion or rule that the edited cells pass through.
    const ConversionCase cases[] = {
        {"ground level 0 is written with the plus-minus sign",
         [](office::Sheet& s) { s.setValue("B4", 0.0); },
         [](Frm土圧計算& f) { EXPECT_EQ(f.Txt地表面高->Text(), "±0.00"); }},
        {"levels keep two decimals and their sign",
         [](office::Sheet& s) { s.setValue("B5", -1.25); s.setValue("B6", 3.0); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Txt設計水深->Text(), "-1.25");
             EXPECT_EQ(f.TxtHWL->Text(), "+3.00");
         }},
        {"unit weight of water 10 reads 10.00, an unrounded level is rounded for the box",
         [](office::Sheet& s) { s.setValue("B10", 10.0); s.setValue("B8", -2.345); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Txt水の単位体積重量->Text(), "10.00");
             EXPECT_EQ(f.TxtRWL->Text(), "-2.35");
         }},
        {"two decimals where leaving the box shows one",
         [](office::Sheet& s) { s.setValue("B10", 10.15); s.setValue("J35", 2.14); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Txt水の単位体積重量->Text(), "10.15");
             EXPECT_EQ(f.Txt増加割合[3].Text(), "2.14");
         }},
        {"a rate whose text is longer than its box takes from the keyboard",
         [](office::Sheet& s) { s.setValue("J35", 1000.5); s.setValue("J36", "1000.50"); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Txt増加割合[3].Text(), "1000.50");
             EXPECT_EQ(f.Txt増加割合[4].Text(), "1000.50");
         }},
        {"a title that starts with an apostrophe",
         [](office::Sheet& s) { s.setValue("B3", "'岸壁"); },
         [](Frm土圧計算& f) { EXPECT_EQ(f.Txtタイトル->Text(), "'岸壁"); }},
        {"a fishing-port project disables the hydrodynamic boxes",
         [](office::Sheet& s) { s.setValue("B22", "漁港"); },
         [](Frm土圧計算& f) {
             EXPECT_FALSE(f.Opn港湾基準->Value());
             EXPECT_TRUE(f.Opn漁港基準->Value());
             EXPECT_FALSE(f.Txt動水圧計算水位->Enabled());
             EXPECT_FALSE(f.Cmb動水圧計算ピッチ->Enabled());
         }},
        {"three layers: rows 4 to 8 hidden with every control",
         [](office::Sheet& s) { s.setValue("B29", 3); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Cmb土層層数->Text(), "3");
             for (int i = 0; i < 8; ++i) {
                 const bool shown = i < 3;
                 EXPECT_EQ(f.Cmd層数[i].Visible(), shown) << i;
                 EXPECT_EQ(f.Txt下側標高[i].Visible(), shown) << i;
                 EXPECT_EQ(f.Cmb土質[i].Visible(), shown) << i;
                 EXPECT_EQ(f.TxtGanmat[i].Visible(), shown) << i;
                 EXPECT_EQ(f.TxtGanmad[i].Visible(), shown) << i;
                 EXPECT_EQ(f.TxtFai[i].Visible(), shown) << i;
                 EXPECT_EQ(f.Txt粘着力[i].Visible(), shown) << i;
                 EXPECT_EQ(f.TxtZ標高[i].Visible(), shown) << i;
                 EXPECT_EQ(f.Txt増加割合[i].Visible(), shown) << i;
             }
         }},
        {"the soil type is chosen before the unit weights, which keep the saved values",
         [](office::Sheet& s) { s.setValue("E32", 19.0); s.setValue("F32", 9.5); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Cmb土質[0].Text(), "砂質土");
             EXPECT_EQ(f.TxtGanmat[0].Text(), "19.0");
             EXPECT_EQ(f.TxtGanmad[0].Text(), "9.5");
         }},
        {"a clay layer: c, Z0 and the rate enabled, with their formats",
         [](office::Sheet& s) { s.setValue("I35", -20.0); s.setValue("J35", 1.5); s.setValue("E35", 18.0); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Cmb土質[3].Text(), "粘性土");
             EXPECT_EQ(f.TxtGanmat[3].Text(), "18.0");
             EXPECT_EQ(f.Txt粘着力[3].Text(), "60.0");
             EXPECT_EQ(f.TxtZ標高[3].Text(), "-20.00");
             EXPECT_EQ(f.Txt増加割合[3].Text(), "1.50");
             EXPECT_TRUE(f.Txt粘着力[3].Enabled());
             EXPECT_FALSE(f.TxtFai[3].Enabled());
         }},
        {"the title comes back as it is, an empty one empty",
         [](office::Sheet& s) { s.setValue("B3", office::CellValue()); },
         [](Frm土圧計算& f) { EXPECT_EQ(f.Txtタイトル->Text(), ""); }},
        {"a number saved as text is still read",
         [](office::Sheet& s) { s.setValue("B9", "0.2"); s.setValue("B29", "5"); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Txt設計震度->Text(), "0.20");
             EXPECT_EQ(f.Cmb土層層数->Text(), "5");
         }},
        {"the hydrodynamic pitch chooses its list entry",
         [](office::Sheet& s) { s.setValue("B25", 2.0); s.setValue("B26", -0.5); },
         [](Frm土圧計算& f) {
             EXPECT_EQ(f.Cmb動水圧計算ピッチ->Text(), "2.00");
             EXPECT_EQ(f.Txt動水圧計算水位->Text(), "-0.50");
         }},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Path("case.xlsx");
        // The same file name is written again on each pass, so each case opens only its own edit
        // on top of the sample.
        WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers(), c.edit);
        OpenThroughMenu(path);
        ASSERT_TRUE(EarthPressureWindowLoaded());
        // Any message at all means the case went down an error path; the messages are joined into
        // the failure text.
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
        c.check(EarthPressureWindow());
        // Unloading the window between passes is needed because Open is refused while an input
        // window is open, as NewAndOpenRefuseWhileAWindowIsOpen shows, and clearing the dialogs
        // starts the next script empty.
        UnloadEarthPressureWindow();
        Settle();
        dialogs->clear();
    }
}

TEST_F(OpenTest, AWorkbookThatIsNoProjectOfThisProgramTakesTheErrorPath)
{
    const std::string path = Path("bad.xlsx");
    // Every case is a single edit that the reader must refuse; the last one replaces the sheet's
    // protection with another password.
    const ConversionCase cases[] = {
        {"a cantilever kind", [](office::Sheet& s) { s.setValue("B2", 2); }, {}},
        {"a kind that is no number", [](office::Sheet& s) { s.setValue("B2", "abc"); }, {}},
        {"a layer count beyond the rows", [](office::Sheet& s) { s.setValue("B29", 9); }, {}},
        {"a layer count of none", [](office::Sheet& s) { s.setValue("B29", 0); }, {}},
        {"a soil type not in the list", [](office::Sheet& s) { s.setValue("D33", "礫"); }, {}},
        {"a pitch not in the list", [](office::Sheet& s) { s.setValue("B25", 3.0); }, {}},
        {"a text where a level belongs", [](office::Sheet& s) { s.setValue("C32", "deep"); }, {}},
        {"a design standard other than the two", [](office::Sheet& s) { s.setValue("B22", "other"); }, {}},
        {"another protection password",
         [](office::Sheet& s) { s.protection = office::MakeSheetProtection("other", 1000); }, {}},
    };
    // The refusal path: only message 2, shown as the last dialog with flags 48, no input window,
    // no open session, no current path, the status cleared, Calculate disabled, the caption back
    // to the bare program name and no override cursor left set. The file bytes are compared only
    // when a copy was taken.
    auto expectNoProject = [&](const QByteArray& bytes) {
        EXPECT_EQ(Messages(), QStringList{ProgramMessageText(2)});
        ASSERT_FALSE(dialogs->messages().empty());
        EXPECT_EQ(dialogs->messages().back().flags, 48);
        EXPECT_FALSE(EarthPressureWindowLoaded());
        EXPECT_FALSE(MainProject().InputWindowOpen);
        EXPECT_FALSE(WorkbookSession::IsOpen());
        EXPECT_TRUE(MainProject().CurrentFilePath.empty());
        EXPECT_FALSE(main->Picture1->isVisibleTo(main));
        EXPECT_EQ(main->StatusText(), QString());
        EXPECT_FALSE(main->MnuCalculate->isEnabled());
        EXPECT_EQ(main->windowTitle(), QStringLiteral("Marivelt"));
        // A null override cursor shows that any busy cursor set while opening was restored on the
        // error path as well.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        if (!bytes.isEmpty()) {
            EXPECT_EQ(FileBytes(path), bytes);
        }
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers(), c.edit);
        const QByteArray bytes = FileBytes(path);
        OpenThroughMenu(path);
        expectNoProject(bytes);
        dialogs->clear();
    }
    {
        SCOPED_TRACE("a file that is no workbook");
        // The file is overwritten with plain bytes, so loading it as a workbook fails before any
        // sheet is read.
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a workbook");
        f.close();
        OpenThroughMenu(path);
        expectNoProject(FileBytes(path));
        dialogs->clear();
    }
    {
        SCOPED_TRACE("a workbook without the sheet Condition");
        // This is a readable workbook, but it has only Sheet1 and no Condition sheet.
        office::Workbook book;
        book.addSheet("Sheet1");
        office::SaveWorkbook(book, path);
        OpenThroughMenu(path);
        expectNoProject(FileBytes(path));
    }
}

TEST_F(OpenTest, AnAnchoredWallProjectCannotBeOpenedWithoutItsWindow)
{
    const std::string path = Path("anchored.xlsx");
    // SampleConditionCells(1) writes kind 1. With no kind registered for it, Open takes the same
    // message-2 path as a bad file.
    WriteProjectWorkbook(path, SampleConditionCells(1), SampleLayers());
    OpenThroughMenu(path);
    EXPECT_EQ(Messages(), QStringList{ProgramMessageText(2)});
    EXPECT_FALSE(EarthPressureWindowLoaded());
    EXPECT_FALSE(WorkbookSession::IsOpen());
}

// The anchored-wall kind plugs into Open, the toolbar and closing as a
// registered project kind; a stand-in records what it is asked to do.
TEST_F(OpenTest, AnAnchoredWallProjectGoesThroughItsRegisteredKind)
{
    StandInAnchoredWall anchored;
    QStringList& calls = anchored->calls;
    // Runs while the kind reads its block: the workbook must still be open, and the progress bar
    // must be at 100 of a maximum of 200 at that moment.
    anchored->onRead = [this] {
        EXPECT_TRUE(WorkbookSession::IsOpen() && WorkbookSession::Application().hasActiveWorkbook());  // left open for this block
        EXPECT_EQ(main->ProgressBar1->maximum(), 200);
        EXPECT_EQ(main->ProgressBar1->value(), 100);
    };

    const std::string path = Path("anchored.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(1), SampleLayers());
    OpenThroughMenu(path);
    EXPECT_TRUE(Messages().isEmpty());
    // The kind is asked to read and then to show, once each and in that order.
    EXPECT_EQ(calls, (QStringList{"read", "show"}));
    EXPECT_EQ(MainProject().CalcKind, 1);
    // The earth-pressure window is still loaded and filled from the file for kind 1.
    EXPECT_EQ(EarthPressureWindow().Txt地表面高->Text(), "+3.00");
    EXPECT_TRUE(main->ToolbarButton(8)->isVisible());
    EXPECT_TRUE(main->ToolbarButton(9)->isVisible());
    EXPECT_TRUE(main->ButtonPressed(toolbar_key::SheetPile));
    EXPECT_EQ(main->ButtonMenu(toolbar_key::Print)->actions().size(), 10);
    EXPECT_TRUE(main->PreviewSubmenuAction("MnuHYaita")->isEnabled());
    EXPECT_FALSE(main->PreviewSubmenuAction("MnuRazav")->isEnabled());
    EXPECT_TRUE(CaptionIs(path));

    // Switching with the toolbar alternates the two windows: EarthPressure hides the kind's
    // window, SheetPile shows it again and hides the earth-pressure window, and unloading the
    // earth-pressure window unloads the kind too, which gives hide, show, hide, unload.
    calls.clear();
    main->Toolbar1_ButtonClick(toolbar_key::EarthPressure);
    EXPECT_TRUE(EarthPressureWindow().Shown());
    main->Toolbar1_ButtonClick(toolbar_key::SheetPile);
    EXPECT_FALSE(EarthPressureWindow().Shown());
    main->Toolbar1_ButtonClick(toolbar_key::EarthPressure);
    UnloadEarthPressureWindow();
    Settle();
    EXPECT_EQ(calls, (QStringList{"hide", "show", "hide", "unload"}));
    EXPECT_FALSE(MainProject().InputWindowOpen);
}

TEST_F(OpenTest, OpenOfANameThatDoesNotExistStartsANewProjectUnderIt)
{
    // A path without the extension that names no file is taken as a new project: the extension is
    // added, the kind dialog is shown and no workbook is opened.
    OpenThroughMenu(Path("fresh"));
    EXPECT_TRUE(MainProject().NewProjectFlag);
    EXPECT_EQ(MainProject().CurrentFilePath, Path("fresh.xlsx"));
    EXPECT_EQ(MainProject().CurrentFileTitle, "fresh.xlsx");
    ASSERT_TRUE(controls::IsLoaded<Frm新規>());
    EXPECT_TRUE(controls::Form<Frm新規>().Shown());
    EXPECT_TRUE(MainProject().InputWindowOpen);
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(OpenTest, NewAndOpenRefuseWhileAWindowIsOpen)
{
    // The flag is set directly. Each command then shows exactly one dialog, message 7 with flags
    // 64, and opens no file dialog.
    MainProject().InputWindowOpen = true;
    for (QAction* command : {main->MnuNew, main->MnuOpen}) {
        dialogs->clear();
        command->trigger();
        ASSERT_EQ(dialogs->calls().size(), 1u);
        EXPECT_EQ(dialogs->last().text, ProgramMessageText(7));
        EXPECT_EQ(dialogs->last().flags, 64);
    }
}

TEST_F(OpenTest, TheFileDialogsHaveTheirTitlesFilterFlagsAndPlace)
{
    // New with the name of the dialog's previous use; cancelled.
    FileDialogFileName() = QStringLiteral("/somewhere/previous.xlsx");
    dialogs->QueueCancel();
    main->MnuNew->trigger();
    // Open empties the name first; cancelled.
    dialogs->QueueCancel();
    main->MnuOpen->trigger();
    ASSERT_EQ(dialogs->calls().size(), 2u);
    const auto& newCall = dialogs->calls()[0];
    const auto& openCall = dialogs->calls()[1];
    EXPECT_EQ(newCall.kind, ScriptedDialogs::Kind::SaveFile);
    EXPECT_EQ(newCall.request.title, "保存先を指定する");
    EXPECT_EQ(newCall.request.initialName, "/somewhere/previous.xlsx");
    EXPECT_EQ(newCall.request.flags, 0x2002);
    EXPECT_EQ(openCall.kind, ScriptedDialogs::Kind::OpenFile);
    EXPECT_EQ(openCall.request.title, "既存ファイルを開く");
    EXPECT_EQ(openCall.request.initialName, "");
    EXPECT_EQ(openCall.request.flags, 0x2802);
    // Both dialogs share one filter and the same stored placement.
    for (const auto& call : dialogs->calls()) {
        EXPECT_EQ(QtFilterFromPairs(call.request.filter), "Excel ファイル (*.xlsx)");
        ASSERT_TRUE(call.request.placement.has_value());
        EXPECT_EQ(*call.request.placement, FileDialogPlacement());
    }
    // Cancelled New leaves a new project without a path; cancelled Open
    // leaves no application behind and starts nothing.
    EXPECT_FALSE(MainProject().NewProjectFlag);
    EXPECT_TRUE(MainProject().CurrentFilePath.empty());
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_FALSE(controls::IsLoaded<Frm新規>());
}

TEST_F(OpenTest, NewNamesTheWorkbookAndShowsTheKindDialogAgainAsAnOpenWindow)
{
    // "first" has no extension, so New adds it; New itself writes no file, as the check two lines
    // below shows.
    dialogs->QueueFile(QString::fromStdString(Path("first")));
    main->MnuNew->trigger();
    EXPECT_EQ(MainProject().CurrentFilePath, Path("first.xlsx"));
    EXPECT_TRUE(MainProject().NewProjectFlag);
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(Path("first.xlsx"))));
    ASSERT_TRUE(controls::IsLoaded<Frm新規>());
    controls::Form<Frm新規>().CmdCalKind_Click(0);
    UnloadEarthPressureWindow();
    Settle();
    ASSERT_FALSE(MainProject().InputWindowOpen);

    // The dialog is only hidden; shown again it still counts as open.
    dialogs->QueueFile(QString::fromStdString(Path("second.xlsx")));
    main->MnuNew->trigger();
    EXPECT_EQ(MainProject().CurrentFilePath, Path("second.xlsx"));
    EXPECT_TRUE(controls::Form<Frm新規>().Shown());
    EXPECT_TRUE(MainProject().InputWindowOpen);
    dialogs->clear();
    // The kind dialog shown again by New counts as an open window, so Open is refused with message
    // 7.
    main->MnuOpen->trigger();
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->last().text, ProgramMessageText(7));
}

TEST_F(OpenTest, SaveOnlyRemindsThatCalculatingSaves)
{
    // Save writes nothing; it shows only message 8.
    main->MnuSave_Click();
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->last().text, ProgramMessageText(8));
    EXPECT_EQ(dialogs->last().flags, 64);
}

class SaveAsTest : public ProjectFixture {
protected:
    // Opens a sample project and clears the dialog script, so the call counts in each test start
    // from zero after the open.
    void OpenSample()
    {
        WriteProjectWorkbook(source, SampleConditionCells(), SampleLayers());
        OpenThroughMenu(source);
        ASSERT_TRUE(EarthPressureWindowLoaded());
        dialogs->clear();
    }
    // Queues the target name for Save As's file dialog, then processes pending events so every
    // step of the command has finished before the checks.
    void SaveAs(const std::string& target)
    {
        dialogs->QueueFile(QString::fromStdString(target));
        main->MnuSaveAs->trigger();
        Settle();
    }
    std::string source = Path("quay.xlsx");
};

TEST_F(SaveAsTest, SaveAsCopiesTheFileAndMovesTheProjectToTheCopy)
{
    OpenSample();
    const QByteArray bytes = FileBytes(source);
    const std::string target = Path("copy.xlsx");
    // The target already exists with different content, so the byte comparison shows that it was
    // replaced by the copy.
    WriteProjectWorkbook(target, SampleConditionCells(), {});  // replaced by the copy
    SaveAs(target);
    EXPECT_EQ(FileBytes(target), bytes);
    EXPECT_EQ(FileBytes(source), bytes);
    EXPECT_EQ(MainProject().CurrentFilePath, target);
    EXPECT_EQ(MainProject().CurrentFileTitle, "copy.xlsx");
    // After Save As the project counts as not on disk: FileOnDisk is false, preview is disabled
    // and toolbar button 5 is disabled, while the source file stays byte for byte the same.
    EXPECT_FALSE(MainProject().FileOnDisk);
    EXPECT_TRUE(CaptionIs(target));
    for (QAction* a : {main->MnuPreview, main->PreviewSubmenuAction("MnuRazav"), main->PreviewSubmenuAction("MnuHYaita"), main->PreviewSubmenuAction("MnuJYaita")})
        EXPECT_FALSE(a->isEnabled()) << a->objectName().toStdString();
    EXPECT_FALSE(main->ToolbarButton(5)->isEnabled());
    EXPECT_TRUE(Messages().isEmpty());
    ASSERT_EQ(dialogs->calls().size(), 1u);
    EXPECT_EQ(dialogs->calls()[0].request.title, "新しい保存先を指定する");
    EXPECT_EQ(dialogs->calls()[0].request.initialName, QString::fromStdString(source));
    EXPECT_EQ(dialogs->calls()[0].request.flags, 0x2002);
}

TEST_F(SaveAsTest, TheSameFileUnderAnotherSpellingChangesNothing)
{
    OpenSample();
    const QByteArray bytes = FileBytes(source);
    // "sub/../quay.xlsx" names the source file once ".." is resolved, so the project keeps its
    // path, its state and its file.
    SaveAs(dir.filePath(QStringLiteral("sub/../quay.xlsx")).toStdString());
    EXPECT_EQ(MainProject().CurrentFilePath, source);
    EXPECT_TRUE(MainProject().FileOnDisk);
    EXPECT_TRUE(main->MnuPreview->isEnabled());
    EXPECT_EQ(FileBytes(source), bytes);
    // A name without the extension gets it, and then is the same file too.
    SaveAs(dir.filePath(QStringLiteral("quay")).toStdString());
    EXPECT_EQ(MainProject().CurrentFilePath, source);
    EXPECT_TRUE(Messages().isEmpty());
}

// Without a workbook behind the project (new and never calculated, or
// closed) Save As ends quietly: the project keeps its path and a file at the
// chosen name stays as it was.
TEST_F(SaveAsTest, WithoutAWorkbookNothingHappens)
{
    // Two starting states without a workbook. After Close the expected path is empty; for a new
    // project it stays new.xlsx.
    for (const bool closed : {false, true}) {
        SCOPED_TRACE(closed ? "after closing" : "a new project");
        std::string path;
        if (closed) {
            OpenSample();
            main->MnuClose->trigger();
            Settle();
        } else {
            dialogs->QueueFile(QString::fromStdString(Path("new.xlsx")));
            main->MnuNew->trigger();
            controls::Form<Frm新規>().CmdCalKind_Click(0);
            Settle();
            path = Path("new.xlsx");
        }
        const std::string target = Path("other.xlsx");
        WriteProjectWorkbook(target, SampleConditionCells(), SampleLayers());
        const QByteArray bytes = FileBytes(target);
        dialogs->clear();
        ASSERT_TRUE(main->MnuSaveAs->isEnabled());
        SaveAs(target);
        // Only the file dialog was recorded; Save As showed no message afterwards.
        EXPECT_EQ(dialogs->calls().size(), 1u);  // the file dialog alone
        EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
        EXPECT_EQ(FileBytes(target), bytes);
        EXPECT_EQ(MainProject().CurrentFilePath, path);
        // Unloaded so that the next pass's New or Open is not refused because a window is open.
        UnloadEarthPressureWindow();
        Settle();
    }
}

TEST_F(SaveAsTest, AfterAFinishedPreviewTheStepsStillComplete)
{
    OpenSample();
    // A preview count of 2 together with a released session stands for previews that have closed
    // their own copy.
    MainProject().PreviewOpenCount = 2;  // previews were shown and have closed their copy
    WorkbookSession::Release();
    const std::string target = Path("after-preview.xlsx");
    SaveAs(target);
    EXPECT_EQ(MainProject().CurrentFilePath, target);
    // Save As resets the preview count to 0, whatever it was before.
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);
    EXPECT_FALSE(MainProject().FileOnDisk);
    EXPECT_FALSE(main->MnuPreview->isEnabled());
    EXPECT_TRUE(CaptionIs(target));

    // A preview copy still open goes with the old name.
    WorkbookSession session;
    session.OpenWorkbook(target);
    MainProject().PreviewOpenCount = 1;
    SaveAs(Path("third.xlsx"));
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);
}

TEST(FileCommandNames, TheWorkbookExtensionIsAddedWhereItIsMissing)
{
    // Only the last path component counts, and ".xlsx" is matched regardless of case: "quay.XLSX"
    // is kept, "/a.xlsx/quay" still gets the extension, ".xls" is not accepted, and an empty name
    // stays empty.
    EXPECT_EQ(WithProjectExtension("/a/quay"), "/a/quay.xlsx");
    EXPECT_EQ(WithProjectExtension("/a/quay.XLSX"), "/a/quay.XLSX");
    EXPECT_EQ(WithProjectExtension("/a.xlsx/quay"), "/a.xlsx/quay.xlsx");
    EXPECT_EQ(WithProjectExtension("/a/quay.xls"), "/a/quay.xls.xlsx");
    EXPECT_EQ(WithProjectExtension(""), "");
}

// The cantilever wall has no calculation: its new project opens the
// earth-pressure window with no sample filled in, and Calculate writes
// nothing and says nothing.
TEST_F(OpenTest, ACantileverProjectOpensTheEarthPressureWindowAndCalculatesNothing)
{
    const std::string path = Path("cantilever.xlsx");
    dialogs->QueueFile(QString::fromStdString(path));
    main->MnuNew->trigger();
    Settle();
    Frm新規& dialog = controls::Form<Frm新規>();
    // Button 2 is the cantilever kind; choosing it loads and shows the earth-pressure window,
    // hides the EarthPressure toolbar button and leaves the MnuJYaita preview submenu with no
    // items.
    EXPECT_EQ(dialog.CmdCalKind[2].Caption(), QStringLiteral("自立式矢板計算"));
    dialog.CmdCalKind_Click(2);
    Settle();
    ASSERT_TRUE(EarthPressureWindowLoaded());
    Frm土圧計算& window = EarthPressureWindow();
    EXPECT_TRUE(window.Shown());
    EXPECT_FALSE(main->ToolbarButton(toolbar_key::EarthPressure)->isVisible());
    EXPECT_EQ(main->PreviewSubmenuItems(QStringLiteral("MnuJYaita")).size(), 0u);

    ASSERT_TRUE(main->MnuCalculate->isEnabled());
    // Calculate is enabled but writes no file, shows no message and leaves preview disabled.
    main->MnuCalculate->trigger();
    Settle();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(path)));
    EXPECT_FALSE(main->MnuPreview->isEnabled());
    EXPECT_TRUE(window.Shown());
}

}  // namespace

// A calculated earth-pressure project keeps the anchored-wall sheets hidden:
// it opens as any project, calculates again over itself and is copied by
// Save As byte for byte.
TEST_F(OpenTest, ACalculatedEarthPressureProjectWithItsHiddenSheetsOpensAndCalculatesAgain)
{
    // A new kind-0 project is calculated once, with message 6 as the only message, so a calculated
    // file exists at the path for Open to read.
    const std::string path = Path("quay.xlsx");
    dialogs->QueueFile(QString::fromStdString(path));
    main->MnuNew->trigger();
    Settle();
    controls::Form<Frm新規>().CmdCalKind_Click(0);
    Settle();
    main->MnuCalculate_Click();
    Settle();
    ASSERT_EQ(Messages(), QStringList{ProgramMessageText(6)});
    const std::map<QString, QString> before = WindowState(EarthPressureWindow());
    UnloadEarthPressureWindow();
    controls::Unload<Frm新規>();
    Settle();
    dialogs->clear();

    OpenThroughMenu(path);
    ASSERT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
    ASSERT_TRUE(EarthPressureWindowLoaded());
    // Only the layer count is compared here, not the whole window state.
    EXPECT_EQ(TextOf(WindowState(EarthPressureWindow()), "Cmb土層層数"), TextOf(before, "Cmb土層層数"));

    // The Yes answer is queued for the question that precedes replacing the file, which shows
    // message 5 and then message 6.
    dialogs->QueueAnswer(message_answer::Yes);  // replace the project file
    main->MnuCalculate_Click();
    Settle();
    EXPECT_EQ(Messages(), (QStringList{ProgramMessageText(5), ProgramMessageText(6)}));
    const auto book = office::LoadWorkbook(path);
    // After calculating again, the "控え工" sheet stays hidden and the seismic sheet stays visible in
    // the saved workbook.
    EXPECT_EQ(book->sheet("控え工").visibility, office::Visibility::Hidden);
    EXPECT_EQ(book->sheet(earth_pressure::kSeismicSheet).visibility, office::Visibility::Visible);

    dialogs->clear();
    const std::string copy = Path("copy.xlsx");
    dialogs->QueueFile(QString::fromStdString(copy));
    main->MnuSaveAs->trigger();
    Settle();
    // Save As copies the recalculated file byte for byte.
    EXPECT_EQ(FileBytes(copy), FileBytes(path));
}
