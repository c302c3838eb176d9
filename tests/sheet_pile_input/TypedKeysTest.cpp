// A key the box refuses never touches it: typed at the caret or over a
// selection, in a box of each kind of both input windows, the box keeps its
// text, its selection and its caret, and the status line says why, as a
// refused paste does. The line goes at the next edit of any box.

#include "AnchoredWallFixture.h"
#include "support/ProjectWindows.h"

#include <QTest>

namespace {

struct Case {
    bool anchoredWall;   // else the earth-pressure window
    const char* box;     // object name
    const char* before;  // the box's text
    int selStart;        // the selection [selStart, selStart + selLength), or the caret
    int selLength;
    char key;
    const char* held;    // the box's text afterwards
    const char* said;    // the status line; nullptr when the key went in
};

const Case kCases[] = {
    // An unsigned value: a comma, a letter or a blank over the value or at the caret.
    {false, "Txt設計震度", "0.19", 0, 4, ',', "0.19", "「,」はこの欄に入力できません。"},
    {false, "Txt設計震度", "0", 1, 0, ',', "0", "「,」はこの欄に入力できません。"},
    {false, "Txt設計震度", "0.19", 0, 4, 'a', "0.19", "「a」はこの欄に入力できません。"},
    {false, "Txt設計震度", "0.19", 1, 0, ' ', "0.19", "空白はこの欄に入力できません。"},
    {false, "Txt主荷重常", "2", 1, 0, ',', "2", "「,」はこの欄に入力できません。"},
    {false, "Txt主荷重常", "2.5", 3, 0, '.', "2.5", "小数点は一つしか入力できません。"},
    {false, "Txt主荷重常", "30.0", 0, 4, '-', "30.0", "「-」はこの欄に入力できません。"},
    {false, "Txt設計震度", "0.19", 0, 4, '2', "2", nullptr},
    // A level: a second sign, a sign after the point, a second point.
    {false, "TxtHWL", "+1.50", 0, 0, '-', "+1.50", "符号(+、-)は一つしか入力できません。"},
    {false, "TxtHWL", "+1.50", 5, 0, '+', "+1.50", "符号(+、-)は一つしか入力できません。"},
    {false, "TxtHWL", "1.5", 3, 0, '-', "1.5", "符号(+、-)は小数点の後に入力できません。"},
    {false, "TxtHWL", "+1.50", 1, 1, '.', "+1.50", "小数点は一つしか入力できません。"},
    {false, "TxtHWL", "+1.50", 0, 5, 'x', "+1.50", "「x」はこの欄に入力できません。"},
    {false, "TxtHWL", "-12.60", 6, 0, '1', "-12.60", "この欄には6文字までしか入りません。"},
    {false, "TxtHWL", "12", 2, 0, '-', "12-", nullptr},
    // A layer row's box.
    {false, "TxtGanmat_0", "18.0", 1, 1, 'x', "18.0", "「x」はこの欄に入力できません。"},
    {false, "TxtZ標高_0", "0.00", 0, 4, ',', "0.00", "「,」はこの欄に入力できません。"},
    // The anchored-wall window: whole numbers, a level.
    {true, "Txt前モーメントI_0", "2000", 4, 0, '.', "2000", "「.」はこの欄に入力できません。"},
    {true, "Txt前モーメントI_0", "2000", 0, 4, ',', "2000", "「,」はこの欄に入力できません。"},
    {true, "TxtTRL", "+2.00", 0, 5, ',', "+2.00", "「,」はこの欄に入力できません。"},
    {true, "TxtTRL", "+2.00", 5, 0, '-', "+2.00", "符号(+、-)は一つしか入力できません。"},
};

}  // namespace

TEST_F(AnchoredWallTest, ARefusedKeyLeavesTheBoxAsItWasAndSaysWhy)
{
    MDIFrmMain& main = MainWindow();
    const controls::FocusChecks::Pause noChecksOnLeaving;
    for (const Case& c : kCases) {
        controls::TextBox* box = ShownBox(c.anchoredWall, c.box);
        ASSERT_TRUE(box) << c.box;
        const std::string name = std::string(c.box) + " \"" + c.before + "\" [" + std::to_string(c.selStart) + "," +
                                 std::to_string(c.selLength) + "] + '" + c.key + "'";
        box->SetText(QString::fromUtf8(c.before));
        box->SetFocus();
        Settle();
        if (c.selLength > 0)
            box->setSelection(c.selStart, c.selLength);
        else
            box->SetSelStart(c.selStart);
        const int caret = box->cursorPosition();
        main.SetStatusText(QStringLiteral("前の行"));
        QTest::keyClick(box, c.key);
        Settle();
        EXPECT_EQ(box->Text().toStdString(), c.held) << name;
        if (c.said) {
            EXPECT_EQ(main.StatusText().toStdString(), c.said) << name;
            EXPECT_EQ(box->selectionStart(), c.selLength > 0 ? c.selStart : -1) << name;
            EXPECT_EQ(box->SelLength(), c.selLength) << name;
            EXPECT_EQ(box->cursorPosition(), caret) << name;
        } else {
            EXPECT_EQ(main.StatusText(), QStringLiteral("前の行")) << name;
        }
    }
}

TEST_F(AnchoredWallTest, TheRefusalLineGoesAtTheNextEditOfAnyBoxAndADeletionIsSilent)
{
    Frm土圧計算& ep = EarthPressureWindow();
    MDIFrmMain& main = MainWindow();
    const controls::FocusChecks::Pause noChecksOnLeaving;
    ep.ShowMaximized();
    Settle();
    main.SetStatusText(QString());

    // Deleting up to the "±" the box wrote takes it too, without a word.
    ep.TxtLWL->SetText(QStringLiteral("±0.00"));
    ep.TxtLWL->SetFocus();
    Settle();
    ep.TxtLWL->SetSelStart(2);
    QTest::keyClick(ep.TxtLWL, Qt::Key_Backspace);
    EXPECT_EQ(ep.TxtLWL->Text(), QStringLiteral(".00"));
    EXPECT_EQ(main.StatusText(), QString());

    // A refused key in one box; the line stays while the focus moves on,
    // and goes with the first key another box takes.
    ep.Txt設計震度->SetFocus();
    Settle();
    ep.Txt設計震度->selectAll();
    QTest::keyClick(ep.Txt設計震度, ',');
    EXPECT_EQ(main.StatusText(), QStringLiteral("「,」はこの欄に入力できません。"));
    ep.Txt地表面高->SetFocus();
    Settle();
    EXPECT_EQ(main.StatusText(), QStringLiteral("「,」はこの欄に入力できません。"));
    ep.Txt地表面高->SetSelStart(int(ep.Txt地表面高->Text().size()));
    QTest::keyClick(ep.Txt地表面高, Qt::Key_Backspace);
    EXPECT_EQ(main.StatusText(), QString());

    // A line the status bar shows for something else is not the refusal's to take.
    QTest::keyClick(ep.Txt地表面高, ',');
    main.SetStatusText(QStringLiteral("読込中:"));
    QTest::keyClick(ep.Txt地表面高, '5');
    EXPECT_EQ(main.StatusText(), QStringLiteral("読込中:"));
}
