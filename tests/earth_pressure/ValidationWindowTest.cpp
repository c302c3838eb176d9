#include "shell/CalculateCommand.h"
#include "earth_pressure/EarthPressureKind.h"
#include "support/ScopedProjectKind.h"
#include "WindowFixture.h"

#include "earth_pressure/InputCheck.h"
#include "earth_pressure/SampleData.h"

using namespace controls;

namespace {

// The sample of an earth-pressure project, in the window of the project's kind.
void SampleA()
{
    MarkInputWindowOpenWithSample(MainProject(), 0);
}

}  // namespace

TEST_F(EarthPressureWindowTest, ValidationNamesTheFieldAndFocusesIt)
{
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
    for (const Case& c : cases) {
        SampleA();
        dialogs->clear();
        MainProject().LastAnswer = "0";
        FocusInto(f->Txtタイトル);
        c.edit(f);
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
    StartAs(1);
    SampleA();
    MDIFrmMain& main = MainWindow();
    main.SetButtonPressed(toolbar_key::SheetPile, true);
    f->Hide();
    f->Txt鉛直角->SetText("");
    EXPECT_FALSE(PassesInputCheck(MainProject()));
    EXPECT_EQ(dialogs->last().text, QStringLiteral("鉛直角ψの値は不正です。"));
    EXPECT_TRUE(f->Shown());
    EXPECT_TRUE(main.ButtonPressed(toolbar_key::EarthPressure));
    EXPECT_FALSE(main.ButtonPressed(toolbar_key::SheetPile));
    EXPECT_EQ(QApplication::focusWidget(), f->Txt鉛直角);
}
