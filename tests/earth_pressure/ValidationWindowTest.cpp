/*
 * Drives the input checks through the earth-pressure window instead of plain texts.
 * PassesInputCheck must show exactly one message naming the field, set the project's LastAnswer to
 * "1" and move the focus to the refused control. When the project is of another kind and its
 * sheet-pile view is in front, a refused field brings the earth-pressure window back, presses its
 * toolbar button and releases the sheet-pile one. A text box refused when the user leaves it is
 * named with the window's own wording, while the same box refused when Calculate leaves it uses
 * the wording of the checks.
 */
#include "shell/CalculateCommand.h"
#include "earth_pressure/EarthPressureKind.h"
#include "support/ScopedProjectKind.h"
#include "WindowFixture.h"

#include "earth_pressure/InputCheck.h"
#include "earth_pressure/SampleData.h"
#include "shell/controls/FocusChecks.h"
#include "support/TypeOver.h"

using namespace controls;

namespace {

// The sample of an earth-pressure project, in the window of the project's kind.
void SampleA()
{
    // Called at the start of every case, so each edit starts from the sample's values and not from
    // the last case's edits.
    MarkInputWindowOpenWithSample(MainProject(), 0);
}

}  // namespace

TEST_F(EarthPressureWindowTest, ValidationNamesTheFieldAndFocusesIt)
{
    // focus returns the widget that should hold the focus once the check has refused the input.
    struct Case {
        const char* name;
        std::function<void(Frm土圧計算*)> edit;
        const char* message;
        std::function<QWidget*(Frm土圧計算*)> focus;
    } cases[] = {
        {"ground", [](Frm土圧計算* f) { f->TxtHWL->SetText("+3.10"); }, "地表面高の値は不正です。",
         [](Frm土圧計算* f) -> QWidget* { return f->Txt地表面高; }},
        {"hydro", [](Frm土圧計算* f) { f->Txt動水圧計算水位->SetText("+0.50"); }, "動水圧計算水位の値は不正です。",
         [](Frm土圧計算* f) -> QWidget* { return f->Txt動水圧計算水位; }},
        {"δ", [](Frm土圧計算* f) { f->Txt壁面摩擦角->SetText("30.1"); }, "壁面摩擦角δの値は不正です。",
         [](Frm土圧計算* f) -> QWidget* { return f->Txt壁面摩擦角; }},
        {"order", [](Frm土圧計算* f) { f->Txt下側標高[2].SetText("-11.00"); }, "第2層の下側標高の値は不正です。",
         [](Frm土圧計算* f) -> QWidget* { return &f->Txt下側標高[1]; }},
        {"rate", [](Frm土圧計算* f) { f->Txt増加割合[3].SetText(""); }, "第4層の増加割合の値は不正です。",
         [](Frm土圧計算* f) -> QWidget* { return &f->Txt増加割合[3]; }},
        {"clay φ empty", [](Frm土圧計算* f) { f->TxtFai[4].SetText(""); }, "第5層の内部摩擦角φの値は不正です。",
         [](Frm土圧計算* f) -> QWidget* { return &f->Cmb土質[4]; }},
    };
    // Each case loads the sample again, clears the recorded dialogs and sets LastAnswer to "0", so
    // the message count and the "1" written by the check belong to this case only.
    for (const Case& c : cases) {
        SampleA();
        dialogs->clear();
        MainProject().LastAnswer = "0";
        // The focus starts in the title box, so the later focus check proves that the check itself
        // moved the focus.
        FocusInto(f->Txtタイトル);
        c.edit(f);
        // The "order" case sets row 3's bottom equal to row 2's and expects row 2's box, and the
        // empty clay φ expects the soil list, as in the plain checks.
        EXPECT_FALSE(PassesInputCheck(MainProject())) << c.name;
        ASSERT_EQ(dialogs->messages().size(), 1u) << c.name;
        EXPECT_EQ(dialogs->last().text, QString::fromUtf8(c.message)) << c.name;
        EXPECT_EQ(MainProject().LastAnswer, "1") << c.name;
        EXPECT_EQ(QApplication::focusWidget(), c.focus(f)) << c.name;
        Settle();
    }
}

TEST_F(EarthPressureWindowTest, SheetPileValidationBringsTheEarthPressureWindowBack)
{
    // Kind 1 is a project kind whose earth-pressure window can sit behind the sheet-pile view.
    StartAs(1);
    SampleA();
    MDIFrmMain& main = MainWindow();
    main.SetButtonPressed(toolbar_key::SheetPile, true);
    // The window is hidden and the sheet-pile button pressed, so the asserts below can only pass
    // if the failed check undid both.
    f->Hide();
    f->Txt鉛直角->SetText("");
    EXPECT_FALSE(PassesInputCheck(MainProject()));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("鉛直角ψの値は不正です。"));
    EXPECT_TRUE(f->Shown());
    EXPECT_TRUE(main.ButtonPressed(toolbar_key::EarthPressure));
    EXPECT_FALSE(main.ButtonPressed(toolbar_key::SheetPile));
    EXPECT_EQ(QApplication::focusWidget(), f->Txt鉛直角);
}

// A box refused when the user leaves it is named as its window names it; the
// same box refused when Calculate leaves it is named as the checks before a
// run name it. A text of no number, or of two, is refused like an empty one.
TEST_F(EarthPressureWindowTest, ARefusedBoxIsNamedByItsWindowWhenLeftAndByTheChecksAtCalculate)
{
    // box is a plain function pointer filled by captureless lambdas; left and atCalculate are the
    // two names the message may start with.
    struct Case {
        TextBox* (*box)(Frm土圧計算*);
        const char* typed;
        const char* left;
        const char* atCalculate;
    } cases[] = {
        {[](Frm土圧計算* f) { return f->Txt壁面摩擦角; }, "0", "壁面摩擦角", "壁面摩擦角δ"},
        {[](Frm土圧計算* f) { return f->Txt鉛直角; }, "", "鉛直角", "鉛直角ψ"},
        {[](Frm土圧計算* f) { return f->Txt主水平角; }, ".", "主働側地表面が水平と成す角度", "主働側地表面が水平と成す角度β"},
        {[](Frm土圧計算* f) { return f->TxtHWL; }, "+", "H.W.L", "HWL"},
        {[](Frm土圧計算* f) { return f->TxtHWL; }, "9+5", "H.W.L", "HWL"},
        {[](Frm土圧計算* f) { return f->Txt設計震度; }, ".", "設計震度", "設計震度"},
        {[](Frm土圧計算* f) { return &f->Txt下側標高[0]; }, "-", "第1層の下側標高", "第1層の下側標高"},
        {[](Frm土圧計算* f) { return &f->TxtGanmat[1]; }, ".", "第2層のγt", "第2層のγt"},
    };
    for (const Case& c : cases) {
        // Each box is tried both ways on a freshly loaded sample, so the two messages come from
        // the same typed text.
        for (const bool atCalculate : {false, true}) {
            SampleA();
            Settle();
            TextBox* box = c.box(f);
            const std::string name = box->objectName().toStdString() + " \"" + c.typed + "\"" +
                                     (atCalculate ? " at Calculate" : " left");
            // Into the box afresh: the user starts from the sample's value.
            FocusInto(f->Txtタイトル);
            Settle();
            FocusInto(box);
            typing::TypeOver(box, c.typed);
            dialogs->clear();
            // LeaveFocusedBox returns false when it refuses the box, and that is what holds back a
            // run.
            if (atCalculate)
                EXPECT_FALSE(controls::LeaveFocusedBox()) << name;
            else
                box->LeaveNow();
            Settle();
            ASSERT_EQ(dialogs->messages().size(), 1u) << name;
            EXPECT_EQ(dialogs->last().text,
                      QString::fromUtf8(atCalculate ? c.atCalculate : c.left) + QStringLiteral("の値は不正です。"))
                << name;
        }
    }
    // One number each, "12-" too: left without a word.
    for (const char* typed : {"12-", "+3", "-12.6", "0"}) {
        SampleA();
        FocusInto(f->TxtHWL);
        typing::TypeOver(f->TxtHWL, typed);
        dialogs->clear();
        f->TxtHWL->LeaveNow();
        Settle();
        EXPECT_TRUE(dialogs->messages().empty()) << typed;
    }
}
