// Input windows in the document area scroll when their controls need more
// room than the area has (a small screen, a main window not maximised).

#include "shell/MDIFrmMain.h"
#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

constexpr int kRows = 40;

// A tall window of boxes in a layout; the lower half starts hidden, as the
// soil-layer rows beyond the layer count do.
class TallWindow : public controls::FormWindow {
public:
    TallWindow()
    {
        auto* v = new QVBoxLayout(this);
        for (int i = 0; i < kRows; ++i) {
            auto* box = new controls::TextBox(this);
            box->setFixedWidth(i == 0 ? 600 : 300);
            v->addWidget(box, 0, Qt::AlignLeft);
            boxes.push_back(box);
        }
        for (int i = kRows / 2; i < kRows; ++i)
            boxes[i]->hide();
    }
    void Form_Load() override { AttachToMdiArea(MainWindow().MdiArea()); }
    void ShowLowerHalf(bool shown)
    {
        for (int i = kRows / 2; i < kRows; ++i)
            boxes[i]->setVisible(shown);
    }
    std::vector<controls::TextBox*> boxes;
};

// Controls placed by hand at fixed positions, without a layout.
class PlacedWindow : public controls::FormWindow {
public:
    PlacedWindow()
    {
        top = new controls::TextBox(this);
        top->setGeometry(10, 10, 100, 24);
        bottom = new controls::TextBox(this);
        bottom->setGeometry(500, 1200, 100, 24);
    }
    void Form_Load() override { AttachToMdiArea(MainWindow().MdiArea()); }
    controls::TextBox* top;
    controls::TextBox* bottom;
};

struct ScrollingWindowTest : ::testing::Test {
    void SetUp() override
    {
        controls::Unload<MDIFrmMain>();
        Settle();
        window = &MainWindow();
        window->resize(480, 360);
        window->show();
        Settle();
    }
    void TearDown() override
    {
        controls::Unload<TallWindow>();
        controls::Unload<PlacedWindow>();
        controls::Unload<MDIFrmMain>();
        Settle();
    }
    QMdiArea* area() { return window->MdiArea(); }
    QScrollBar* vbar() { return area()->verticalScrollBar(); }
    // The control's whole rectangle lies inside the area's visible part.
    bool InView(QWidget* control)
    {
        QWidget* view = area()->viewport();
        const QRect r(control->mapTo(view, QPoint(0, 0)), control->size());
        return view->rect().contains(r);
    }
    MDIFrmMain* window = nullptr;
};

TEST_F(ScrollingWindowTest, MaximisedWindowLargerThanTheAreaScrollsToItsLastControl)
{
    TallWindow& f = controls::Form<TallWindow>();
    f.ShowLowerHalf(true);
    f.ShowMaximized();
    Settle();

    // The main window keeps its size; the area scrolls instead.
    EXPECT_LE(window->height(), 360);
    ASSERT_TRUE(f.SubWindow()->isMaximized());
    EXPECT_GT(vbar()->maximum(), 0);
    EXPECT_TRUE(vbar()->isVisible());
    EXPECT_GT(area()->horizontalScrollBar()->maximum(), 0);  // a 600-pixel box in a 480-pixel window
    controls::TextBox* last = f.boxes.back();
    EXPECT_FALSE(InView(last));
    // The boxes keep the height their layout gives them instead of being squeezed.
    EXPECT_GE(last->height(), last->minimumSizeHint().height());

    f.ScrollIntoView(last);
    Settle();
    EXPECT_TRUE(InView(last));
    EXPECT_GT(vbar()->value(), 0);

    f.ScrollIntoView(f.boxes[1]);
    Settle();
    EXPECT_TRUE(InView(f.boxes[1]));
    EXPECT_LT(vbar()->value(), 40);
}

TEST_F(ScrollingWindowTest, FocusOnAControlOutOfSightBringsItIntoView)
{
    TallWindow& f = controls::Form<TallWindow>();
    f.ShowLowerHalf(true);
    f.ShowMaximized();
    Settle();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    controls::TextBox* lowest = f.boxes[kRows - 2];
    ASSERT_FALSE(InView(lowest));
    lowest->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), lowest);
    Settle();
    EXPECT_TRUE(InView(lowest));
}

TEST_F(ScrollingWindowTest, ControlsShownOrHiddenLaterResizeTheScrolledRange)
{
    window->resize(900, 700);
    Settle();
    TallWindow& f = controls::Form<TallWindow>();
    f.ShowMaximized();
    Settle();
    // Half the rows fit: nothing scrolls and the window fills the area.
    EXPECT_FALSE(vbar()->isVisible());
    EXPECT_EQ(f.SubWindow()->geometry(), area()->viewport()->rect());

    f.ShowLowerHalf(true);
    Settle();
    EXPECT_TRUE(vbar()->isVisible());
    EXPECT_GT(vbar()->maximum(), 0);
    f.ScrollIntoView(f.boxes.back());
    Settle();
    EXPECT_TRUE(InView(f.boxes.back()));

    // Hidden again: the window fits once more, at the top of the area.
    f.ShowLowerHalf(false);
    Settle();
    EXPECT_FALSE(vbar()->isVisible());
    EXPECT_EQ(f.SubWindow()->geometry(), area()->viewport()->rect());
    EXPECT_TRUE(InView(f.boxes[1]));
}

TEST_F(ScrollingWindowTest, WindowThatFitsGetsNoScrollBarsAndStaysAsItWas)
{
    window->resize(1000, 720);
    Settle();
    PlacedWindow& f = controls::Form<PlacedWindow>();
    f.bottom->move(500, 300);
    f.ShowMaximized();
    Settle();
    EXPECT_FALSE(vbar()->isVisible());
    EXPECT_FALSE(area()->horizontalScrollBar()->isVisible());
    EXPECT_EQ(f.SubWindow()->geometry(), area()->viewport()->rect());
    EXPECT_EQ(f.bottom->pos(), QPoint(500, 300));
}

TEST_F(ScrollingWindowTest, ControlsPlacedByHandScrollLikeALayout)
{
    PlacedWindow& f = controls::Form<PlacedWindow>();
    f.ShowMaximized();
    Settle();
    EXPECT_GT(vbar()->maximum(), 0);
    EXPECT_GT(area()->horizontalScrollBar()->maximum(), 0);
    EXPECT_FALSE(InView(f.bottom));
    f.ScrollIntoView(f.bottom);
    Settle();
    EXPECT_TRUE(InView(f.bottom));
    // Closing and the unload steps still go through the sub-window.
    EXPECT_TRUE(controls::Unload<PlacedWindow>());
    Settle();
    EXPECT_TRUE(area()->subWindowList().isEmpty());
}

}  // namespace
