/*
 * Checks the rules the earth-pressure input window keeps in the fixture's main window. The tests
 * cover the state of every kind of control after loading, and what unloading clears in the project
 * and disables in the main window. They follow the soil-type and layer-count lists, the row
 * highlight set by the row buttons, the right-button menu and the hydrodynamic fields that follow
 * the chosen standard. Others cover the residual water level copied into the hydrodynamic level,
 * scrolling to the lowest rows on a small main window, and a window bound to another project and
 * another main-window port, seen through a port that only records what it is asked.
 */
#include "WindowFixture.h"
#include "support/ProjectWindows.h"

#include "earth_pressure/InputCheck.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScrollBar>

using namespace controls;

// The window opens as a maximized subwindow in the main window's own MDI area.
TEST_F(EarthPressureWindowTest, InitialStateOfTheControls)
{
    EXPECT_EQ(f->Caption(), QStringLiteral("土圧計算"));
    ASSERT_NE(f->SubWindow(), nullptr);
    EXPECT_EQ(f->SubWindow()->mdiArea(), MainWindow().MdiArea());
    EXPECT_TRUE(f->SubWindow()->isMaximized());

    // Each box is listed with the text it should show and its length limit; row 8's bottom and row
    // 2's rate box are expected empty.
    struct Box {
        TextBox* box;
        const char* text;
        int maxLength;
    } boxes[] = {
        {f->Txtタイトル, "サンプルデータ", 60}, {f->Txt地表面高, "+3.00", 6}, {f->Txt設計水深, "-12.60", 6},
        {f->TxtHWL, "+1.50", 6}, {f->TxtLWL, "±0.00", 6}, {f->TxtRWL, "+1.00", 6},
        {f->Txt設計震度, "0.19", 6}, {f->Txt水の単位体積重量, "10.1", 6}, {f->Txt主荷重常, "30.0", 6},
        {f->Txt主荷重地, "15.0", 6}, {f->Txt受荷重常, "0.0", 6}, {f->Txt受荷重地, "0.0", 6},
        {f->Txt壁面摩擦角, "15", 6}, {f->Txt鉛直角, "0", 6}, {f->Txt主水平角, "0", 6},
        {f->Txt受水平角, "0", 6}, {f->Txt動水圧計算水位, "+1.00", 6},
        {&f->Txt下側標高[0], "-8.10", 6}, {&f->TxtGanmat[0], "18.0", 4}, {&f->TxtGanmad[0], "10.0", 4},
        {&f->TxtFai[0], "40.0", 4}, {&f->Txt粘着力[0], "0.0", 8}, {&f->TxtZ標高[0], "0.00", 6},
        {&f->Txt増加割合[0], "0.00", 6}, {&f->Txt下側標高[7], "", 6}, {&f->Txt増加割合[1], "", 6},
    };
    for (const Box& b : boxes) {
        EXPECT_EQ(b.box->Text(), QString::fromUtf8(b.text)) << b.box->objectName().toStdString();
        EXPECT_EQ(b.box->MaxLength(), b.maxLength) << b.box->objectName().toStdString();
        EXPECT_TRUE(b.box->Enabled());
        EXPECT_EQ(b.box->BackColor(), colour::WindowBackground);
    }
    EXPECT_TRUE(f->Opn港湾基準->Value());
    EXPECT_FALSE(f->Opn漁港基準->Value());
    // The lists start with no entry chosen, even though the first five row buttons are shown.
    EXPECT_EQ(f->Cmb土層層数->ListIndex(), -1);
    EXPECT_EQ(f->Cmb土層層数->ListCount(), 8);
    EXPECT_EQ(f->Cmb動水圧計算ピッチ->ListIndex(), -1);
    EXPECT_EQ(f->Cmb動水圧計算ピッチ->List(1), QStringLiteral("2.00"));
    EXPECT_EQ(f->Cmb土質[0].ListIndex(), -1);
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f->Cmd層数[i].Caption(), QString::number(i + 1));
        // Exactly the first five row buttons and rate boxes are visible; rows 6 to 8 stay hidden.
        EXPECT_EQ(f->Cmd層数[i].Visible(), i < 5);
        EXPECT_EQ(f->Txt増加割合[i].Visible(), i < 5);
    }
    EXPECT_EQ(f->Lbl注.Count(), 5);
    EXPECT_EQ(f->Lbl注[1].Caption(), QStringLiteral("       2. φは内部摩擦角(砂質土のみ)(°)"));
}

TEST_F(EarthPressureWindowTest, LoadAndCloseEffects)
{
    MDIFrmMain& main = MainWindow();
    EXPECT_TRUE(MainProject().InputWindowOpen);
    EXPECT_TRUE(main.MnuCalculate->isEnabled());
    EXPECT_TRUE(main.MnuSave->isEnabled());
    EXPECT_TRUE(main.ToolbarButton(4)->isEnabled());

    // These values are set before the unload so the asserts below can see what it clears;
    // SelectedLayerRow is expected to survive it.
    MainProject().CurrentFilePath = "/tmp/a.xlsx";
    MainProject().CurrentFileTitle = "a.xlsx";
    MainProject().WorkingCopyPath = "/tmp/copy.xlsx";
    MainProject().PreviewOpenCount = 3;
    MainProject().SelectedLayerRow = 4;
    main.FillPreviewDropdown({QStringLiteral("計算条件と計算式")});
    ASSERT_TRUE(UnloadEarthPressureWindow());
    Settle();
    EXPECT_FALSE(MainProject().InputWindowOpen);
    EXPECT_TRUE(MainProject().CurrentFilePath.empty());
    EXPECT_TRUE(MainProject().CurrentFileTitle.empty());
    EXPECT_TRUE(MainProject().WorkingCopyPath.empty());
    EXPECT_EQ(MainProject().PreviewOpenCount, 0);
    EXPECT_EQ(MainProject().SelectedLayerRow, 4);
    EXPECT_FALSE(main.MnuCalculate->isEnabled());
    EXPECT_FALSE(main.MnuPreview->isEnabled());
    // Toolbar button 4 is disabled and buttons 8 and 9 are hidden, and the print button's menu
    // loses every entry put into it above.
    EXPECT_FALSE(main.ToolbarButton(4)->isEnabled());
    EXPECT_FALSE(main.ToolbarButton(8)->isVisible());
    EXPECT_FALSE(main.ToolbarButton(9)->isVisible());
    EXPECT_TRUE(main.ButtonMenu(toolbar_key::Print)->actions().isEmpty());
}

// Toolbar button 3 follows NewProjectFlag at load time: a new project leaves it disabled, and a
// project not marked new enables it.
TEST_F(EarthPressureWindowTest, SaveAsOnlyForAProjectReadFromAFile)
{
    UnloadEarthPressureWindow();
    Settle();
    // The button is disabled first so that enabling it can only come from the second load.
    MainWindow().ToolbarButton(3)->setEnabled(false);
    MainProject().NewProjectFlag = true;
    EarthPressureWindow();
    EXPECT_FALSE(MainWindow().ToolbarButton(3)->isEnabled());
    UnloadEarthPressureWindow();
    Settle();
    MainProject().NewProjectFlag = false;
    EarthPressureWindow();
    EXPECT_TRUE(MainWindow().ToolbarButton(3)->isEnabled());
}

TEST_F(EarthPressureWindowTest, SoilTypeRule)
{
    // Unit weights different from the sand defaults show whether a soil change overwrites them.
    f->TxtGanmat[0].SetText("19.5");
    f->TxtGanmad[0].SetText("9.5");
    f->Cmb土質[0].SetListIndex(1);  // clay: unit weights stay
    EXPECT_EQ(f->TxtGanmat[0].Text(), QStringLiteral("19.5"));
    EXPECT_EQ(f->TxtGanmad[0].Text(), QStringLiteral("9.5"));
    EXPECT_FALSE(f->TxtFai[0].Enabled());
    EXPECT_EQ(f->TxtFai[0].BackColor(), colour::ButtonFace);
    EXPECT_EQ(f->TxtFai[0].Text(), QStringLiteral("40.0"));  // a disabled box keeps its text
    EXPECT_TRUE(f->Txt粘着力[0].Enabled());
    EXPECT_EQ(f->TxtZ標高[0].BackColor(), colour::WindowBackground);

    // Choosing sand writes the sand unit weights 18.0 and 10.0 over typed ones and disables the
    // clay-only boxes, which keep their texts.
    f->Cmb土質[0].SetListIndex(0);  // sand: unit weights overwritten
    EXPECT_EQ(f->TxtGanmat[0].Text(), QStringLiteral("18.0"));
    EXPECT_EQ(f->TxtGanmad[0].Text(), QStringLiteral("10.0"));
    EXPECT_TRUE(f->TxtFai[0].Enabled());
    for (TextBox* b : {&f->Txt粘着力[0], &f->TxtZ標高[0], &f->Txt増加割合[0]}) {
        EXPECT_FALSE(b->Enabled());
        EXPECT_EQ(b->BackColor(), colour::ButtonFace);
        EXPECT_EQ(b->Text().isEmpty(), false);
    }
}

TEST_F(EarthPressureWindowTest, LayerCountShowsAndHidesRowsKeepingTheirTexts)
{
    // Row 7's text is set while the row is hidden, and must still be there after the count hides
    // and shows rows again.
    f->Txt下側標高[6].SetText("-30.00");
    f->Cmb土層層数->SetListIndex(2);  // "3"
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(f->Cmd層数[i].Visible(), i < 3) << i;
        EXPECT_EQ(f->Cmb土質[i].Visible(), i < 3) << i;
        EXPECT_EQ(f->Txt増加割合[i].Visible(), i < 3) << i;
    }
    f->Cmb土層層数->SetListIndex(7);
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(f->TxtGanmad[i].Visible());
    EXPECT_EQ(f->Txt下側標高[6].Text(), QStringLiteral("-30.00"));
    EXPECT_EQ(f->Txt下側標高[0].Text(), QStringLiteral("-8.10"));

    // Any key in the count list sends the focus to the first row's level.
    FocusInto(f->Cmb土層層数);
    // The count stays at "8", the last entry, and the focus leaves the list for row 1's bottom
    // level.
    Key(f->Cmb土層層数, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), &f->Txt下側標高[0]);
    EXPECT_EQ(f->Cmb土層層数->Text(), QStringLiteral("8"));
}

TEST_F(EarthPressureWindowTest, RowHighlightFollowsTheRowButtons)
{
    // With eight rows of sand, the three clay-only boxes of every row are disabled and grey.
    f->Cmb土層層数->SetText("8");
    for (int i = 0; i < 8; ++i)
        f->Cmb土質[i].SetListIndex(0);  // sand rows: clay boxes grey

    // Row 3, then into a text box, then row 5: row 3 ends white, disabled boxes too.
    MouseDown(&f->Cmd層数[2], Qt::LeftButton);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), &f->Cmd層数[2]);
    EXPECT_EQ(MainProject().SelectedLayerRow, 2);
    EXPECT_EQ(f->Txt粘着力[2].BackColor(), ep_colour::RowHighlight);
    EXPECT_EQ(f->Cmb土質[2].BackColor(), ep_colour::RowHighlight);
    f->TxtGanmat[2].SetText("17.0");
    // Leaving the row for a box outside it restores the soil colours: grey for disabled boxes,
    // window background for enabled ones.
    FocusInto(f->Txt設計震度);
    EXPECT_EQ(f->Txt粘着力[2].BackColor(), colour::ButtonFace);  // deselected: soil colours back
    EXPECT_EQ(f->TxtFai[2].BackColor(), colour::WindowBackground);
    EXPECT_EQ(f->TxtGanmat[2].Text(), QStringLiteral("17.0"));   // typed unit weight kept
    // After a focus move away and then another row button, row 3 ends white in every box, disabled
    // ones too.
    MouseDown(&f->Cmd層数[4], Qt::LeftButton);
    Settle();
    EXPECT_EQ(f->Txt粘着力[2].BackColor(), colour::White);
    EXPECT_EQ(f->TxtFai[2].BackColor(), colour::White);
    EXPECT_EQ(f->Txt下側標高[4].BackColor(), ep_colour::RowHighlight);
    EXPECT_EQ(MainProject().SelectedLayerRow, 4);

    // Row button to row button: the row left gets its soil colours back.
    MouseDown(&f->Cmd層数[6], Qt::LeftButton);
    Settle();
    EXPECT_EQ(f->Txt粘着力[4].BackColor(), colour::ButtonFace);
    EXPECT_EQ(f->TxtFai[4].BackColor(), colour::WindowBackground);
    EXPECT_EQ(f->Txt下側標高[4].BackColor(), colour::White);
    EXPECT_EQ(f->Txt下側標高[6].BackColor(), ep_colour::RowHighlight);
}

TEST_F(EarthPressureWindowTest, RightButtonOnARowButtonOpensTheEditMenu)
{
    f->Cmb土層層数->SetText("5");
    QStringList shown;
    bool popped = false;
    // The timer is armed before the click; the check of popped right after MouseDown expects it to
    // have run while the menu was open and to have closed it.
    QTimer::singleShot(50, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            popped = true;
            for (QAction* a : menu->actions())
                shown << a->text();
            menu->close();
        }
    });
    // A right click chooses the row as well as opening the menu with its two commands.
    MouseDown(&f->Cmd層数[3], Qt::RightButton);
    EXPECT_TRUE(popped);
    EXPECT_EQ(shown, (QStringList{QStringLiteral("削除"), QStringLiteral("挿入")}));
    EXPECT_EQ(MainProject().SelectedLayerRow, 3);

    bool poppedOnLeft = false;
    QTimer::singleShot(50, [&] {
        if (auto* menu = QApplication::activePopupWidget()) {
            poppedOnLeft = true;
            menu->close();
        }
    });
    // A left click selects row 2 (index 1) and must not open any popup.
    MouseDown(&f->Cmd層数[1], Qt::LeftButton);
    Settle();
    EXPECT_FALSE(poppedOnLeft);
    EXPECT_EQ(MainProject().SelectedLayerRow, 1);
}

TEST_F(EarthPressureWindowTest, HydrodynamicFieldsFollowTheStandard)
{
    // The fishing-port option turns the port option off and greys the hydrodynamic level and
    // pitch, keeping the level's text.
    f->Opn漁港基準->SetValue(true);
    EXPECT_FALSE(f->Opn港湾基準->Value());
    EXPECT_FALSE(f->Txt動水圧計算水位->Enabled());
    EXPECT_EQ(f->Txt動水圧計算水位->BackColor(), colour::ButtonFace);
    EXPECT_FALSE(f->Cmb動水圧計算ピッチ->Enabled());
    EXPECT_EQ(f->Txt動水圧計算水位->Text(), QStringLiteral("+1.00"));
    f->Opn港湾基準->SetValue(true);
    EXPECT_TRUE(f->Txt動水圧計算水位->Enabled());
    EXPECT_EQ(f->Cmb動水圧計算ピッチ->BackColor(), colour::WindowBackground);
}

TEST_F(EarthPressureWindowTest, ResidualWaterLevelIsCopiedOnEveryChange)
{
    // A text written by code is copied as well as a typed one.
    f->TxtRWL->SetText("+2.00");
    EXPECT_EQ(f->Txt動水圧計算水位->Text(), QStringLiteral("+2.00"));
    FocusInto(f->TxtRWL);
    f->TxtRWL->SetSelStart(f->TxtRWL->Text().size());
    Type(f->TxtRWL, "5");
    EXPECT_EQ(f->TxtRWL->Text(), QStringLiteral("+2.005"));
    EXPECT_EQ(f->Txt動水圧計算水位->Text(), QStringLiteral("+2.005"));
    // "x" is refused before the copy runs, so the copy stays "+2.005".
    Type(f->TxtRWL, "x");  // filtered before the copy
    EXPECT_EQ(f->Txt動水圧計算水位->Text(), QStringLiteral("+2.005"));
    // Leaving formats only the residual water level.
    FocusInto(f->TxtHWL);
    // Leaving rounds "+2.005" to two decimals, "+2.01", and that write is copied too.
    EXPECT_EQ(f->TxtRWL->Text(), QStringLiteral("+2.01"));
    EXPECT_EQ(f->Txt動水圧計算水位->Text(), QStringLiteral("+2.01"));  // a write from code is a change too
}

// On a small screen the lowest layer rows and the notes under them lie below
// the document area; the area scrolls to them.
TEST_F(EarthPressureWindowTest, LowestLayerRowAndNotesReachableInTheMainWindowsFirstSize)
{
    MDIFrmMain& main = MainWindow();
    main.showNormal();
    // 1000 by 720 is small enough that eight layer rows and the notes do not fit in the document
    // area.
    main.resize(1000, 720);
    Settle();
    f->Cmb土層層数->SetText(QStringLiteral("8"));
    Settle();
    EXPECT_LE(main.height(), 720);  // the main window is not pushed off the screen

    QMdiArea* area = main.MdiArea();
    QWidget* view = area->viewport();
    // A widget counts as in view only when its whole rectangle, mapped into the viewport, lies
    // inside it.
    auto inView = [view](QWidget* w) {
        return view->rect().contains(QRect(w->mapTo(view, QPoint(0, 0)), w->size()));
    };
    // Row 8's rate box and the last note are the lowest widgets of the window.
    for (QWidget* w : std::initializer_list<QWidget*>{&f->Txt増加割合[7], &f->Lbl注[f->Lbl注.Count() - 1]}) {
        ASSERT_TRUE(w->isVisible());
        f->ScrollIntoView(w);
        Settle();
        EXPECT_TRUE(inView(w)) << w->objectName().toStdString();
        // Laid out at its full height, not squeezed into the area.
        EXPECT_GE(w->height(), w->minimumSizeHint().height()) << w->objectName().toStdString();
    }
    // A vertical scroll bar with a positive maximum shows that the area scrolls instead of
    // shrinking the window to fit.
    EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
}

namespace {

// A main window that only records what the earth-pressure window asks of it.
class RecordingMainWindow final : public MainWindowPort {
public:
    explicit RecordingMainWindow(Project& project) : project_(project) {}
    void SetProgressRange(int, int) override {}
    int ProgressValue() const override { return 0; }
    void SetProgress(int) override {}
    void SetProgressVisible(bool) override {}
    // The last text set, or an empty string when none has been set.
    QString StatusText() const override { return statusTexts.isEmpty() ? QString() : statusTexts.last(); }
    void SetStatusText(const QString& text) override { statusTexts << text; }
    void SetBusyPicture(bool) override {}
    void ApplyUiState(UiEvent, const QString&) override {}
    void SetButtonPressed(const QString&, bool) override {}
    void PopupEditMenu() override { ++menusPopped; }
    void SetRowEditCommands(std::function<void(const Project&)>, std::function<void(const Project&)>) override {}
    Project& CurrentProject() override { return project_; }
    QMdiArea* DocumentArea() override { return nullptr; }

    QStringList statusTexts;
    int menusPopped = 0;

private:
    Project& project_;
};

}  // namespace

TEST_F(EarthPressureWindowTest, AWindowBoundToAProjectWorksForItsProjectAndItsMainWindow)
{
    // The window of the kind with a second input window, made to work for
    // another project of that kind than the main window's.
    StartAs(1);
    f->Cmb土層層数->SetText("5");
    // The main project gets row 1 and kind 0 before it is copied, so the bound project differs
    // from it in kind, and any later change of row shows which one the window wrote.
    MainProject().SelectedLayerRow = 1;
    MainProject().CalcKind = 0;
    Project other = MainProject();
    other.CalcKind = 1;
    RecordingMainWindow otherMain(other);
    // From here the window should use otherMain and other in place of the main window and its
    // project.
    f->Bind(otherMain, other);

    // The row chosen is that project's; the menu pops up in its main window.
    MouseDown(&f->Cmd層数[3], Qt::RightButton);
    Settle();
    EXPECT_EQ(other.SelectedLayerRow, 3);
    EXPECT_EQ(MainProject().SelectedLayerRow, 1);
    // The menu request goes to the recording port, which counts it rather than showing a menu.
    EXPECT_EQ(otherMain.menusPopped, 1);

    // A refused paste is told in that main window's status line.
    EXPECT_FALSE(f->TxtHWL->onPaste(QStringLiteral("1.5x")).has_value());
    ASSERT_EQ(otherMain.statusTexts.size(), 1);
    EXPECT_TRUE(otherMain.statusTexts[0].startsWith(QStringLiteral("「1.5x」を貼り付けませんでした。")));

    // A box refused when left brings the window back as that project's kind
    // does it (the main window's project would leave it hidden).
    f->Hide();
    f->TxtHWL->SetText("");
    f->TxtHWL->onLostFocus();
    EXPECT_EQ(dialogs->last().text, QStringLiteral("H.W.Lの値は不正です。"));
    EXPECT_TRUE(f->Shown());
}
