// A paste into a box of either input window, by every route the user has:
// Ctrl+V, Shift+Insert, the context menu, the middle button and a drop. A
// number goes in whole, cleaned of look-alike characters and surrounding
// blanks, or not at all with a line in the status bar; a title keeps what
// is pasted but its control characters.

#include "AnchoredWallFixture.h"
#include "support/ProjectWindows.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>

using namespace controls;

namespace {

enum class Route { CtrlV, ShiftInsert, ContextMenu, MiddleButton, Drop };

const char* RouteName(Route r)
{
    switch (r) {
    case Route::CtrlV: return "Ctrl+V";
    case Route::ShiftInsert: return "Shift+Insert";
    case Route::ContextMenu: return "context menu";
    case Route::MiddleButton: return "middle button";
    case Route::Drop: return "drop";
    }
    return "";
}

// Where the caret goes for a paste at the end of the box's text (the
// numeric boxes align their text to the right).
QPoint EndOfText(const TextBox& box)
{
    return QPoint(box.width() - 3, box.height() / 2);
}

void PasteBy(Route route, TextBox& box, const QString& text)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    switch (route) {
    case Route::CtrlV:
        clipboard->setText(text);
        QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
        break;
    case Route::ShiftInsert:
        clipboard->setText(text);
        QTest::keyClick(&box, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Route::ContextMenu: {
        clipboard->setText(text);
        QContextMenuEvent event(QContextMenuEvent::Mouse, EndOfText(box), box.mapToGlobal(EndOfText(box)));
        QCoreApplication::sendEvent(&box, &event);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        QAction* paste = PasteItemOf(*menu);
        ASSERT_TRUE(paste);
        paste->trigger();
        menu->close();
        break;
    }
    case Route::MiddleButton:
        clipboard->setText(text, QClipboard::Selection);
        QTest::mouseClick(&box, Qt::MiddleButton, {}, EndOfText(box));
        break;
    case Route::Drop: {
        QMimeData data;
        data.setText(text);
        QDragEnterEvent enter(EndOfText(box), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box, &enter);
        QDragMoveEvent move(EndOfText(box), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box, &move);
        QDropEvent drop(EndOfText(box), Qt::CopyAction, &data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&box, &drop);
        break;
    }
    }
}

struct Case {
    bool anchoredWall;  // else the earth-pressure window
    const char* box;    // object name
    const char* before;  // the box's text, the caret at its end
    const char* pasted;
    const char* held;    // the box's text afterwards
    const char* said;    // the status line; nullptr when the paste went in
};

const Case kCases[] = {
    // A level (signed, six characters).
    {false, "TxtHWL", "", "\u22124.00", "-4.00", nullptr},
    {false, "TxtHWL", "", "\uFF0D\uFF16\uFF0E\uFF15\uFF10", "-6.50", nullptr},
    {false, "TxtHWL", "", "\u00B10.00", "0.00", nullptr},
    {false, "TxtHWL", "", " -6.50 ", "-6.50", nullptr},
    {false, "TxtHWL", "", "\u3000\u2010\uFF11\u00A0\t", "-1", nullptr},
    {false, "TxtHWL", "", "-100.50", "", "「-100.50」を貼り付けませんでした。この欄には6文字までしか入りません。"},
    {false, "TxtHWL", "+1.50", "-", "+1.50", "「-」を貼り付けませんでした。符号(+、-)は一つしか入力できません。"},
    {false, "TxtHWL", "1.5", "-", "1.5", "「-」を貼り付けませんでした。符号(+、-)は小数点の後に入力できません。"},
    {false, "TxtHWL", "1.5", ".0", "1.5", "「.0」を貼り付けませんでした。小数点は一つしか入力できません。"},
    // Characters that show no ink are named in words.
    {false, "TxtHWL", "", "1\t2", "", "「1〈タブ〉2」を貼り付けませんでした。タブはこの欄に入力できません。"},
    {false, "TxtHWL", "", "1\n2", "", "「1〈改行〉2」を貼り付けませんでした。改行はこの欄に入力できません。"},
    {false, "TxtHWL", "", "1\u30002", "", "「1〈全角空白〉2」を貼り付けませんでした。全角空白はこの欄に入力できません。"},
    // An unsigned value with two decimals.
    {false, "Txt設計震度", "", "\u00B10.00", "0.00", nullptr},
    {false, "Txt設計震度", "", "\u22120.25", "", "「-0.25」を貼り付けませんでした。「-」はこの欄に入力できません。"},
    {false, "Txt水の単位体積重量", "", "19.0\r\n", "19.0", nullptr},
    // A row never written: a new clay layer's cohesion, γt of four characters.
    {false, "Txt粘着力_5", "", "1,500", "", "「1,500」を貼り付けませんでした。「,」はこの欄に入力できません。"},
    {false, "Txt粘着力_5", "", "\uFF11\uFF15\uFF10\uFF10", "1500", nullptr},
    {false, "TxtGanmat_5", "", "35.5\n", "35.5", nullptr},
    {false, "TxtGanmat_5", "1", "8.5", "18.5", nullptr},
    {false, "TxtGanmat_5", "18", "0.5", "18", "「0.5」を貼り付けませんでした。この欄には4文字までしか入りません。"},
    {false, "TxtZ標高_5", "", "1 2", "", "「1〈空白〉2」を貼り付けませんでした。空白はこの欄に入力できません。"},
    // The title keeps what is pasted, control characters as blanks.
    {false, "Txtタイトル", "", "岸壁\t一\r\n", "岸壁 一  ", nullptr},
    // Up to the title's sixty characters, and not one more.
    {false, "Txtタイトル", "岸壁", "0123456789012345678901234567890123456789012345678901234567", "岸壁0123456789012345678901234567890123456789012345678901234567", nullptr},
    {false, "Txtタイトル", "岸壁", "01234567890123456789012345678901234567890123456789012345678", "岸壁",
     "貼り付けませんでした。この欄には60文字までしか入りません(貼り付けた文字は59文字です)。"},
    // The anchored-wall window: whole numbers, a one-decimal value, a level,
    // a custom H size.
    {true, "Txt前モーメントI_0", "", "\uFF16\uFF12\uFF10\uFF10\uFF10", "62000", nullptr},
    {true, "Txt前モーメントI_0", "", "62,000", "", "「62,000」を貼り付けませんでした。「,」はこの欄に入力できません。"},
    {true, "Txt控え許容変位常", "", "5.5cm", "", "「5.5cm」を貼り付けませんでした。「c」はこの欄に入力できません。"},
    {true, "TxtTRL", "", "\uFE631.00\r\n", "-1.00", nullptr},
    {true, "Txt控え杭_2", "", "6.5", "6.5", nullptr},
    {true, "Txt控え杭_2", "", "\u221212", "", "「-12」を貼り付けませんでした。「-」はこの欄に入力できません。"},
    {true, "Txt控え杭_0", "", "458.55", "", "「458.55」を貼り付けませんでした。この欄には5文字までしか入りません。"},
};

}  // namespace

TEST_F(AnchoredWallTest, APasteGoesInWholeOrNotAtAllByEveryRoute)
{
    Frm土圧計算& ep = EarthPressureWindow();
    // A sixth layer, of clay, that nothing has written yet.
    ep.Cmb土層層数->SetListIndex(5);
    ep.Cmb土質[5].SetListIndex(1);
    Frm控え矢板& aw = Window();
    ASSERT_TRUE(aw.Cmb控え工形式->SetText(QStringLiteral("H型鋼")));
    ASSERT_TRUE(aw.Cmb控え使用杭->SetText(QStringLiteral("その他")));
    MDIFrmMain& main = MainWindow();
    const bool selection = QGuiApplication::clipboard()->supportsSelection();
    // The boxes are left half-filled from one case to the next.
    const controls::FocusChecks::Pause noChecksOnLeaving;

    for (const Route route : {Route::CtrlV, Route::ShiftInsert, Route::ContextMenu, Route::MiddleButton, Route::Drop}) {
        // Without a selection clipboard the middle button pastes nothing.
        if (route == Route::MiddleButton && !selection)
            continue;
        for (const Case& c : kCases) {
            TextBox* box = ShownBox(c.anchoredWall, c.box);
            ASSERT_TRUE(box) << c.box;
            const std::string name = std::string(RouteName(route)) + " into " + c.box + ": " + c.pasted;
            box->SetText(QString::fromUtf8(c.before));
            box->SetFocus();
            Settle();
            box->SetSelStart(int(box->Text().size()));
            main.SetStatusText(QString());
            PasteBy(route, *box, QString::fromUtf8(c.pasted));
            Settle();
            EXPECT_EQ(box->Text().toStdString(), c.held) << name;
            EXPECT_EQ(main.StatusText().toStdString(), c.said ? c.said : "") << name;
        }
    }
}
