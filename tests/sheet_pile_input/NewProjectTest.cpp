// New → 控え式矢板計算 → 矢板, as a new user goes, on a 1024×768 screen.

#include "earth_pressure/Frm土圧計算.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "shell/NewProjectDialog.h"
#include "shell/ProjectFixture.h"
#include "support/ProjectWindows.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>

using namespace project_test;

namespace {

class NewAnchoredWallProject : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
    }
    void TearDown() override
    {
        UnloadAnchoredWallWindow();
        ProjectFixture::TearDown();
    }
};

}  // namespace

TEST_F(NewAnchoredWallProject, EveryFrameCanBeReadOnASmallScreen)
{
    main->showNormal();
    main->setGeometry(0, 0, 1024, 768);
    Settle();
    dialogs->QueueFile(QString::fromStdString(Path("wall")));
    main->MnuNew->trigger();
    Settle();
    controls::Form<Frm新規>().CmdCalKind_Click(1);
    Settle();
    Frm土圧計算& ep = EarthPressureWindow();
    EXPECT_TRUE(ep.Shown());
    EXPECT_EQ(ep.Txt地表面高->Text(), QStringLiteral("+3.50"));  // sample set B
    EXPECT_FALSE(AnchoredWallWindowLoaded());

    main->Toolbar1_ButtonClick(toolbar_key::SheetPile);
    Settle();
    ASSERT_TRUE(AnchoredWallWindowLoaded());
    Frm控え矢板& w = AnchoredWallWindow();
    EXPECT_TRUE(w.Shown());
    EXPECT_TRUE(w.SubWindow()->isMaximized());
    EXPECT_FALSE(ep.Shown());
    EXPECT_TRUE(main->ButtonPressed(toolbar_key::SheetPile));
    EXPECT_EQ(w.TxtTRL->Text(), QStringLiteral("+2.50"));

    // Each frame can be scrolled wholly into view, or at least to its top left
    // when it is larger than the document area.
    QWidget* view = main->MdiArea()->viewport();
    for (QWidget* frame : std::initializer_list<QWidget*>{w.Fra前面矢板, w.Fraタイロッド, w.Fra腹起し, w.Fra控え工, w.Cmd確認図}) {
        w.ScrollIntoView(frame);
        Settle();
        const QRect at(frame->mapTo(view, QPoint(0, 0)), frame->size());
        EXPECT_GE(at.left(), 0) << frame->objectName().toStdString();
        EXPECT_GE(at.top(), 0) << frame->objectName().toStdString();
        if (at.height() <= view->height()) {
            EXPECT_LE(at.bottom(), view->height()) << frame->objectName().toStdString();
        }
        if (at.width() <= view->width()) {
            EXPECT_LE(at.right(), view->width()) << frame->objectName().toStdString();
        }
    }
    // The last box of the front wall too.
    w.Txt前安全率[1].SetFocus();
    Settle();
    const QRect last(w.Txt前安全率[1].mapTo(view, QPoint(0, 0)), w.Txt前安全率[1].size());
    EXPECT_TRUE(view->rect().contains(last));

    // Set DORVANE_SCREENSHOT_DIR to keep a picture of the window for a look.
    const QString keep = qEnvironmentVariable("DORVANE_SCREENSHOT_DIR");
    if (!keep.isEmpty()) {
        main->MdiArea()->verticalScrollBar()->setValue(0);
        main->MdiArea()->horizontalScrollBar()->setValue(0);
        Settle();
        main->grab().save(keep + QStringLiteral("/anchored_wall_defaults.png"));
    }
}
