/*
 * Exercises the anchored-wall window's text boxes through the fixture's new project. Leaving a box
 * reformats its text. A refused value brings the window back with one message and the focus in
 * that box. Typing is filtered while deletions are not. The tie-rod level is checked against the
 * water levels before a run. The sheet-pile whole-number format is exercised, and numeric boxes
 * keep the input method off.
 */
#include "shell/CalculateCommand.h"
#include "AnchoredWallFixture.h"
#include "support/ProjectWindows.h"

#include "earth_pressure/InputCheck.h"
#include "sheet_pile_input/AnchoredWallChecks.h"
#include "shell/ProjectKind.h"

#include <QCoreApplication>
#include <QInputMethodQueryEvent>
#include <QMdiSubWindow>

using namespace controls;

TEST_F(AnchoredWallTest, LeavingABoxShapesIt)
{
    // Each case types into the box and then moves the focus to Cmd確認図, so the box's leave handling
    // runs. For example, 2.5 becomes +2.50, 0 becomes ±0.00, 1.25 becomes 1.3 and 62999.5 becomes
    // 63000.
    Frm控え矢板& w = Window();
    struct Case {
        TextBox* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {w.TxtTRL, "2.5", "+2.50"},
        {w.TxtTRL, "0", "±0.00"},
        {w.Txt前矢板天端高, "-1.2", "-1.20"},
        {w.Txt控え工天端高, "+3.00", "3.00"},
        {w.Txtタイ材腐食代, "1", "1.00"},
        {&w.Txt前安全率[0], "1.25", "1.3"},
        {&w.Txt前モーメントI[0], "62999.5", "63000"},
        {w.Txt控え弾性係数, "200", "200.00"},
        {w.Txt控え許容変位地, "12", "12.0"},
        // Widths per pile keep three decimals, so tabbing through changes nothing.
        {w.Txtタイ材取付一本, "0.563", "0.563"},
        {w.Txtタイ材取付一本, "0.5", "0.500"},
        // The wale modulus keeps its decimals.
        {w.Txt腹Z, "20.2", "20.2"},
        {&w.Txt控え杭[0], "abc", "abc"},
    };
    for (const Case& c : cases) {
        FocusInto(c.box);
        c.box->SetText(QString::fromUtf8(c.typed));
        FocusInto(w.Cmd確認図);
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown)) << c.box->objectName().toStdString();
    }
    // No case, the text abc in the custom pile box included, raises a message.
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    // The spacing follows the width as left.
    EXPECT_EQ(w.Txtタイ材取付間隔->Text(), QStringLiteral("2.000"));
}

TEST_F(AnchoredWallTest, RefusedValueBringsTheWindowBackWithTheFocusInTheBox)
{
    // Each case leaves a refused value pending and then switches to the earth-pressure window.
    // After Settle the check has run, LastAnswer is "1", the anchored-wall window is shown
    // maximised again with the sheet-pile button pressed, and the focus is back in the box.
    Frm控え矢板& w = Window();
    struct Case {
        TextBox* box;
        const char* text;
        const char* message;
    } cases[] = {
        {&w.Txt前安全率[1], "", "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(地震時)の値は不正です。"},
        {&w.Txt前安全率[1], "0", "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(地震時)の値は不正です。"},
        {w.TxtTRL, "", "T.R.Lの値は不正です。"},
        {w.Txtタイ材取付一本, "0", "タイ材一本当りの有効幅の値は不正です。"},
        {&w.Txt控え係数Z[1], "", "控え矢板断面係数Z(腐食後)の値は不正です。"},
    };
    for (const Case& c : cases) {
        dialogs->clear();
        FocusInto(c.box);
        c.box->SetText(QString::fromUtf8(c.text));
        // Meanwhile the user went over to the earth-pressure window.
        w.Hide();
        EarthPressureWindow().ShowMaximized();
        Settle();
        ASSERT_EQ(Messages(), QStringList{QString::fromUtf8(c.message)}) << c.message;
        EXPECT_EQ(MainProject().LastAnswer, "1");
        EXPECT_TRUE(w.Shown());
        EXPECT_TRUE(w.SubWindow()->isMaximized());
        EXPECT_FALSE(EarthPressureWindow().Shown());
        EXPECT_TRUE(MainWindow().ButtonPressed(toolbar_key::SheetPile));
        EXPECT_EQ(QApplication::focusWidget(), c.box) << c.message;
        // The box gets an accepted value and is left, so the next case starts with no refusal
        // pending.
        c.box->SetText(QStringLiteral("1"));
        FocusInto(w.Cmd確認図);
    }
    // Zero corrosion is a value.
    dialogs->clear();
    FocusInto(w.Txtタイ材腐食代);
    w.Txtタイ材腐食代->SetText(QStringLiteral("0"));
    FocusInto(w.Cmd確認図);
    EXPECT_EQ(w.Txtタイ材腐食代->Text(), QStringLiteral("0.00"));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(AnchoredWallTest, TypingIsFilteredButDeletingNeverIs)
{
    // A second point, a minus after a sign, and letters are dropped; digits and a single point go
    // in. For example, "1" with the caret at 1 and "2.5" typed gives "12.5".
    Frm控え矢板& w = Window();
    struct Case {
        TextBox* box;
        const char* start;
        int caret;
        const char* typed;
        const char* left;
    } cases[] = {
        {w.Txt継手地盤反力係数, "42", 2, ".", "42"},
        {w.Txt控え弾性係数, "200", 3, ".", "200"},
        {w.Txt前安全率 .begin()[0], "1.5", 3, ".", "1.5"},
        {w.Txtタイ材取付一本, "0", 1, ".5", "0.5"},
        {w.TxtTRL, "+2", 2, "-", "+2"},
        {&w.Txt前モーメントI[0], "6", 1, "-a", "6"},
        {w.Txt控え許容変位地, "1", 1, "2.5", "12.5"},
    };
    for (const Case& c : cases) {
        FocusInto(c.box);
        c.box->SetText(QString::fromUtf8(c.start));
        c.box->SetSelStart(c.caret);
        Type(c.box, QString::fromUtf8(c.typed));
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.left)) << c.box->objectName().toStdString();
    }
    // Typing into the seismic displacement leaves the ordinary one alone.
    EXPECT_EQ(w.Txt控え許容変位常->Text(), QStringLiteral("5.0"));

    // A point the program wrote survives Backspace and Delete next to it.
    TextBox* e = w.Txt控え弾性係数;  // digits only
    // Deleting is never filtered, even in a digits-only box. Backspace after "200.5" leaves
    // "200.", and Delete at the caret in "2.05" leaves "2.5". Typing another point is refused
    // because one is already there.
    FocusInto(e);
    e->SetText(QStringLiteral("200.5"));
    e->SetSelStart(5);
    Key(e, Qt::Key_Backspace);
    EXPECT_EQ(e->Text(), QStringLiteral("200."));
    e->SetText(QStringLiteral("2.05"));
    e->SetSelStart(2);
    Key(e, Qt::Key_Delete);
    EXPECT_EQ(e->Text(), QStringLiteral("2.5"));
    Type(e, QStringLiteral("."));
    EXPECT_EQ(e->Text(), QStringLiteral("2.5"));
    TextBox* trl = w.TxtTRL;
    FocusInto(trl);
    // Backspace at caret 2 of "±0.00" takes out the zero and keeps the sign and the point.
    trl->SetText(QStringLiteral("±0.00"));
    trl->SetSelStart(2);
    Key(trl, Qt::Key_Backspace);
    EXPECT_EQ(trl->Text(), QStringLiteral("±.00"));
}

TEST_F(AnchoredWallTest, TieRodLevelAtTheLowWaterLevelFailsTheCheckBeforeARun)
{
    // Every water level is set to +2.50, the same as the default tie-rod level. The check before a
    // run then refuses the level, brings the anchored-wall window back over the earth-pressure
    // window and focuses TxtTRL. Raising the level to +2.51 lets the check pass with no message.
    Frm控え矢板& w = Window();
    Frm土圧計算& ep = EarthPressureWindow();
    ep.TxtLWL->SetText(QStringLiteral("+2.50"));
    ep.TxtRWL->SetText(QStringLiteral("+2.50"));
    ep.TxtHWL->SetText(QStringLiteral("+2.50"));
    ep.Txt動水圧計算水位->SetText(QStringLiteral("+2.50"));
    ep.Cmb土層層数->SetText(QStringLiteral("1"));
    ep.Cmb土質[0].SetText(QStringLiteral("砂質土"));
    ep.Txt下側標高[0].SetText(QStringLiteral("-20.00"));
    ep.Cmb動水圧計算ピッチ->SetText(QStringLiteral("1.00"));
    w.Hide();
    ep.ShowMaximized();
    Settle();
    MainProject().LastAnswer = "0";
    EXPECT_FALSE(PassesInputCheck(MainProject()));
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("タイ材取付点T.R.Lの値は不正です。")});
    EXPECT_TRUE(w.Shown());
    EXPECT_TRUE(w.SubWindow()->isMaximized());
    EXPECT_FALSE(ep.Shown());
    EXPECT_TRUE(MainWindow().ButtonPressed(toolbar_key::SheetPile));
    EXPECT_FALSE(MainWindow().ButtonPressed(toolbar_key::EarthPressure));
    EXPECT_EQ(QApplication::focusWidget(), w.TxtTRL);

    dialogs->clear();
    w.TxtTRL->SetText(QStringLiteral("+2.51"));
    EXPECT_TRUE(PassesInputCheck(MainProject()));
    EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(AnchoredWallTest, ASheetPileBoxKnowsTheWholeNumberFormat)
{
    // The whole-number format rounds 2.5 to 3. The value 0.4 rounds to 0 and is refused as zero.
    // The earth-pressure helper, given the same format, leaves 2.5 as typed.
    TextBox box(&Window());
    box.SetText("2.5");
    FormatAndCheckSheetPileBox(Window().OwnProject(), box, BoxFormat::Whole, field_table::Check::NotEmptyNorZero, QStringLiteral("横抵抗定数"));
    EXPECT_EQ(box.Text(), QStringLiteral("3"));
    box.SetText("0.4");
    FormatAndCheckSheetPileBox(Window().OwnProject(), box, BoxFormat::Whole, field_table::Check::NotEmptyNorZero, QStringLiteral("横抵抗定数"));
    EXPECT_EQ(box.Text(), QStringLiteral("0"));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("横抵抗定数の値は不正です。"));
    box.SetText("2.5");
    FormatAndCheckEarthPressureBox(Window().OwnProject(), box, BoxFormat::Whole, field_table::Check::NotEmptyNorZero, QStringLiteral("x"));
    EXPECT_EQ(box.Text(), QStringLiteral("2.5"));
}

TEST_F(AnchoredWallTest, EveryNumericBoxKeepsTheInputMethodOff)
{
    Frm控え矢板& w = Window();
    // Every TextBox child of the window is asked for Qt::ImEnabled, and each must answer false.
    // Only the material name box is skipped.
    const QList<TextBox*> boxes = w.findChildren<TextBox*>();
    ASSERT_FALSE(boxes.isEmpty());
    for (TextBox* box : boxes) {
        if (box == w.Txt腹起しの材料)
            continue;  // a material name, written by the program
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(box, &query);
        EXPECT_FALSE(query.value(Qt::ImEnabled).toBool()) << box->objectName().toStdString();
    }
}
