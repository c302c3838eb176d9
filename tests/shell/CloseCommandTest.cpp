// File>閉じる and Ctrl+F4 close the project's input windows as their close
// box does.

#include "ProjectFixture.h"
#include "support/ProjectWindows.h"

#include "shell/HelpCommands.h"

#include <QMenu>
#include <QTest>

using namespace project_test;

namespace {

class CloseCommandTest : public ProjectFixture {
protected:
    void PressCtrlF4()
    {
        QApplication::setActiveWindow(main);
        Settle();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : main;
        QTest::keyClick(target, Qt::Key_F4, Qt::ControlModifier);
        Settle();
    }
    // The anchored-wall window, stood in for: it records what it is asked.
    StandInAnchoredWall anchored;
};

TEST_F(CloseCommandTest, CloseAndCtrlF4CloseTheProjectWithTheCloseEffects)
{
    struct Case {
        int kind;
        bool keys;  // Ctrl+F4, else the menu item
    };
    for (const Case c : {Case{0, false}, Case{0, true}, Case{1, false}, Case{1, true}}) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << (c.keys ? " Ctrl+F4" : " menu"));
        anchored->calls.clear();
        anchored->loaded = false;
        const std::string path = Path(c.kind == 1 ? "anchored.xlsx" : "quay.xlsx");
        WriteProjectWorkbook(path, SampleConditionCells(c.kind), SampleLayers());
        OpenThroughMenu(path);
        ASSERT_TRUE(EarthPressureWindowLoaded());
        ASSERT_TRUE(main->MnuClose->isEnabled());
        MainProject().PreviewOpenCount = 2;

        if (c.keys)
            PressCtrlF4();
        else
            main->MnuClose->trigger();
        Settle();

        EXPECT_FALSE(EarthPressureWindowLoaded());
        EXPECT_EQ(anchored->calls.contains("unload"), c.kind == 1);  // both windows of the project go
        EXPECT_FALSE(anchored->loaded);
        EXPECT_FALSE(MainProject().InputWindowOpen);
        EXPECT_TRUE(MainProject().CurrentFilePath.empty());
        EXPECT_TRUE(MainProject().CurrentFileTitle.empty());
        EXPECT_EQ(MainProject().PreviewOpenCount, 0);
        EXPECT_FALSE(main->MnuCalculate->isEnabled());
        EXPECT_FALSE(main->MnuPreview->isEnabled());
        for (int i : {3, 4, 5})
            EXPECT_FALSE(main->ToolbarButton(i)->isEnabled()) << i;
        EXPECT_FALSE(main->ToolbarButton(8)->isVisible());
        EXPECT_FALSE(main->ToolbarButton(9)->isVisible());
        EXPECT_TRUE(main->ButtonMenu(toolbar_key::Print)->actions().isEmpty());
        EXPECT_TRUE(Messages().isEmpty());
        // Without a project New works again instead of refusing.
        dialogs->QueueCancel();
        main->MnuNew->trigger();
        EXPECT_TRUE(Messages().isEmpty());
        dialogs->clear();
    }
}

TEST_F(CloseCommandTest, CtrlF4GoesThroughCloseOnlyAndCtrlWStaysTheWebPage)
{
    const std::string path = Path("quay.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers());
    OpenThroughMenu(path);
    // The input window's frame has keys of its own for closing; they must
    // not close the project past a disabled 閉じる, nor take Ctrl+W.
    QList<QUrl> opened;
    help::SetUrlOpener([&](const QUrl& url) {
        opened << url;
        return true;
    });
    QApplication::setActiveWindow(main);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : main, Qt::Key_W,
                    Qt::ControlModifier);
    help::SetUrlOpener(nullptr);
    EXPECT_EQ(opened.size(), 1);

    main->MnuClose->setEnabled(false);
    PressCtrlF4();
    EXPECT_TRUE(EarthPressureWindowLoaded());
    EXPECT_TRUE(MainProject().InputWindowOpen);
}

}  // namespace
