/*
 * Checks how the earth-pressure window's text boxes treat input, using the window fixture's f, its
 * typing, key and focus helpers, and its record of messages. Typed characters are filtered by the
 * box's kind and by what stands around the caret, while text set by the program is kept as it is.
 * Leaving a box formats its value and then checks it. A refusal shows a message naming the field,
 * records an answer and takes the focus back. The remaining tests cover when a refusal brings the
 * window back, and that of all the window's boxes only the title accepts the input method.
 */
#include "WindowFixture.h"

#include "earth_pressure/InputCheck.h"
#include "shell/MessageCatalogue.h"

#include <QCoreApplication>
#include <QInputMethodQueryEvent>

using namespace controls;

TEST_F(EarthPressureWindowTest, TypingIsFilteredFromTheCaret)
{
    // For an unsigned box, a second ".", a letter and a full-width digit are each refused, and a
    // refused key leaves both the text and the caret where they were.
    TextBox* box = f->Txt設計震度;  // unsigned
    FocusInto(box);
    box->SetText("1.2");
    box->SetSelStart(3);
    Type(box, ".");
    EXPECT_EQ(box->Text(), QStringLiteral("1.2"));
    EXPECT_EQ(box->SelStart(), 3);
    Type(box, "a");
    EXPECT_EQ(box->Text(), QStringLiteral("1.2"));
    box->SetSelStart(1);
    Type(box, "５");  // a full-width digit
    EXPECT_EQ(box->Text(), QStringLiteral("1.2"));
    EXPECT_EQ(box->SelStart(), 1);

    // On a signed box a "+" at the start is refused. A "-" is refused in "-3" but accepted at the
    // end of "12", so a minus is not turned away by its position alone.
    TextBox* level = f->TxtHWL;  // signed
    FocusInto(level);
    level->SetText("-3");
    level->SetSelStart(0);
    Type(level, "+");
    EXPECT_EQ(level->Text(), QStringLiteral("-3"));
    EXPECT_EQ(level->SelStart(), 0);
    level->SetSelStart(2);
    Type(level, "-");
    EXPECT_EQ(level->Text(), QStringLiteral("-3"));
    level->SetText("12");
    level->SetSelStart(2);
    Type(level, "-");
    EXPECT_EQ(level->Text(), QStringLiteral("12-"));

    // Deleting the digit after "±" takes the "±" with it.
    level->SetText("±0.00");
    level->SetSelStart(2);
    Key(level, Qt::Key_Backspace);
    EXPECT_EQ(level->Text(), QStringLiteral(".00"));
    EXPECT_EQ(level->SelStart(), 0);
}

TEST_F(EarthPressureWindowTest, TextWrittenByTheProgramIsNeverFiltered)
{
    f->Txt設計震度->SetText("ab-+..");
    EXPECT_EQ(f->Txt設計震度->Text(), QStringLiteral("ab-+.."));
    f->TxtGanmat[2].SetText("１８");
    EXPECT_EQ(f->TxtGanmat[2].Text(), QStringLiteral("１８"));
    // The maximum length limits typing only.
    f->Txt下側標高[1].SetText("-123.456");
    EXPECT_EQ(f->Txt下側標高[1].Text(), QStringLiteral("-123.456"));
}

// Moving the focus to the button makes each box lose it, which runs its formatting and its check.
// Signed levels show two decimals with "+" or "±". 設計震度 rounds to two decimals (.125 to 0.13) and
// 増加割合 to one (1.25 to 1.3), and 壁面摩擦角 shows one decimal. The title is left as typed, and empty
// boxes stay empty.
TEST_F(EarthPressureWindowTest, LeavingABoxFormatsIt)
{
    struct Case {
        TextBox* box;
        const char* typed;
        const char* shown;
    } cases[] = {
        {f->Txt地表面高, "3", "+3.00"},   {f->Txt設計水深, "-12.6", "-12.60"}, {f->TxtLWL, "0", "±0.00"},
        {f->Txt設計震度, ".125", "0.13"}, {f->Txt壁面摩擦角, "15", "15.0"},
        {&f->Txt増加割合[0], "1.25", "1.3"}, {&f->TxtZ標高[1], "", ""},       {f->Txtタイトル, "1.5", "1.5"},
        {f->Txt鉛直角, "", ""},
    };
    for (const Case& c : cases) {
        FocusInto(c.box);
        c.box->SetText(QString::fromUtf8(c.typed));
        FocusInto(f->Cmd確認図);
        EXPECT_EQ(c.box->Text(), QString::fromUtf8(c.shown)) << c.box->objectName().toStdString();
    }
    // Only the empty 鉛直角 (check "not empty") was refused.
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("鉛直角の値は不正です。")});
}

TEST_F(EarthPressureWindowTest, RefusedValueShowsTheLabelAndKeepsTheFocus)
{
    // "0" is first formatted to "0.00" and then refused. The message carries flags 48, the answer
    // "1" is recorded, and the focus returns to the refused box.
    FocusInto(f->Txt設計震度);
    f->Txt設計震度->SetText("0");
    FocusInto(f->Txt水の単位体積重量);
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("設計震度の値は不正です。")});
    EXPECT_EQ(dialogs->messages().back().flags, 48);
    EXPECT_EQ(f->Txt設計震度->Text(), QStringLiteral("0.00"));
    EXPECT_EQ(MainProject().LastAnswer, "1");
    EXPECT_EQ(QApplication::focusWidget(), f->Txt設計震度);

    // Each further attempt to leave is refused again, once.
    FocusInto(f->Txt水の単位体積重量);
    EXPECT_EQ(dialogs->messages().size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), f->Txt設計震度);

    // Two refusing boxes do not bounce the focus between them.
    f->Txt水の単位体積重量->SetText("");
    f->Txt設計震度->SetText("");
    dialogs->clear();
    FocusInto(f->Txt水の単位体積重量);
    Settle();
    EXPECT_EQ(Messages(), QStringList{QStringLiteral("設計震度の値は不正です。")});
    EXPECT_EQ(QApplication::focusWidget(), f->Txt設計震度);
}

// For project kinds 0, 1 and 2 the window is hidden with the SheetPile button pressed. A passing
// check leaves it hidden, while the refusal of an empty H.W.L shows the window and presses the
// EarthPressure button only for kind 1. The text is restored and the window shown again before the
// next kind.
TEST_F(EarthPressureWindowTest, RefusalBringsTheWindowBackOnlyInAnAnchoredWallProject)
{
    MDIFrmMain& main = MainWindow();
    for (int kind : {0, 1, 2}) {
        StartAs(kind);
        main.SetButtonPressed(toolbar_key::SheetPile, true);
        f->Hide();
        FormatAndCheckEarthPressureBox(f->OwnProject(), *f->TxtHWL, BoxFormat::Signed, field_table::Check::NotEmpty, QStringLiteral("H.W.L"));  // "+1.50" passes
        EXPECT_FALSE(f->Shown());
        f->TxtHWL->SetText("");
        FormatAndCheckEarthPressureBox(f->OwnProject(), *f->TxtHWL, BoxFormat::Signed, field_table::Check::NotEmpty, QStringLiteral("H.W.L"));
        EXPECT_EQ(dialogs->last().text, QStringLiteral("H.W.Lの値は不正です。"));
        EXPECT_EQ(f->Shown(), kind == 1) << kind;
        EXPECT_EQ(main.ButtonPressed(toolbar_key::EarthPressure), kind == 1) << kind;
        f->TxtHWL->SetText("+1.50");
        f->ShowMaximized();
    }
}

// What the platform's input method asks the focused box before it composes
// anything: a box that says no gets the keys as they are typed.
static bool AcceptsInputMethod(TextBox* box)
{
    // The query is sent straight to the box, as an input method would send it, so the answer comes
    // from the box's own handling and not only from its attribute.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(box, &query);
    return query.value(Qt::ImEnabled).toBool();
}

// Requiring more than 40 boxes keeps the loop from passing on a nearly empty findChildren result.
// The second half repeats the check with the focus inside after a read-only round trip, and also
// expects the hint for formatted numbers.
TEST_F(EarthPressureWindowTest, NumericBoxesKeepTheInputMethodOff)
{
    const QList<TextBox*> boxes = f->findChildren<TextBox*>();
    ASSERT_GT(boxes.size(), 40);
    for (TextBox* box : boxes) {
        const bool numeric = box != f->Txtタイトル;  // the title takes Japanese
        EXPECT_EQ(AcceptsInputMethod(box), !numeric) << box->objectName().toStdString();
        EXPECT_EQ(box->testAttribute(Qt::WA_InputMethodEnabled), !numeric) << box->objectName().toStdString();
    }
    // Also with the focus in the box, after it was read-only for a while.
    TextBox* box = f->Txt設計震度;
    box->setReadOnly(true);
    box->setReadOnly(false);
    FocusInto(box);
    EXPECT_FALSE(AcceptsInputMethod(box));
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(box->inputMethodHints() & Qt::ImhFormattedNumbersOnly);
}
