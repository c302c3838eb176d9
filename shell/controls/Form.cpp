#include "shell/controls/Form.h"

#include "shell/controls/Appearance.h"
#include "shell/controls/FocusChecks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QGuiApplication>

namespace controls {

namespace {

bool IsMenu(const QWidget* w)
{
    return qobject_cast<const QMenuBar*>(w) || qobject_cast<const QMenu*>(w);
}

// The last control that had the focus, menus left out.
QPointer<QWidget>& LastControl()
{
    static QPointer<QWidget> control;
    return control;
}

void WatchFocus()
{
    static bool watching = false;
    if (watching || !qApp)
        return;
    watching = true;
    LastControl() = QApplication::focusWidget();
    QObject::connect(qApp, &QApplication::focusChanged, qApp, [](QWidget*, QWidget* now) {
        if (now && !IsMenu(now))
            LastControl() = now;
    });
}

}  // namespace

QWidget* FocusOpener()
{
    WatchFocus();
    QWidget* now = QApplication::focusWidget();
    return now && IsMenu(now) ? LastControl().data() : now;
}

namespace {

// The first control of `w` that takes the focus by tabbing, in sight and enabled.
QWidget* FirstFocusable(QWidget* w)
{
    for (QWidget* next = w->nextInFocusChain(); next && next != w; next = next->nextInFocusChain())
        if (w->isAncestorOf(next) && next->isVisible() && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            return next;
    return nullptr;
}

// Whether the keyboard focus is in a control in sight; where no window is
// active, the focus `window` gives its control when it is.
bool FocusInSight(const QWidget* window = nullptr)
{
    const QWidget* now = QApplication::focusWidget();
    if (!now && window)
        now = window->focusWidget();
    return now && now->isVisible();
}

}  // namespace

void KeepFocusInSight(QWidget* window)
{
    if (!window || FocusInSight(window) || !window->isVisible())
        return;
    // The document window in front, else the window itself.
    QWidget* target = nullptr;
    if (auto* area = window->findChild<QMdiArea*>()) {
        QMdiSubWindow* sub = area->activeSubWindow();
        if (!sub || !sub->isVisible()) {
            sub = nullptr;
            for (QMdiSubWindow* candidate : area->subWindowList(QMdiArea::StackingOrder))
                if (candidate->isVisible())
                    sub = candidate;
        }
        if (sub && sub->widget())
            target = FirstFocusable(sub->widget());
    }
    window->activateWindow();
    if (target)
        target->setFocus(Qt::OtherFocusReason);
    else
        window->setFocus(Qt::OtherFocusReason);
}

void GiveFocusBack(QWidget* opener, const QWidget* closing)
{
    if (!opener || !opener->isVisible() || !opener->isEnabled()) {
        if (FocusInSight())
            return;
        // The control is out of sight (its window went meanwhile): the focus
        // must not stay behind in a hidden window. It goes to the opener's
        // window, else to the program's window in sight.
        QWidget* window = opener ? opener->window() : nullptr;
        if (!window || !window->isVisible() || window == closing) {
            window = nullptr;
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->isVisible() && top != closing && !qobject_cast<QMenu*>(top) &&
                    (!window || top->findChild<QMdiArea*>()))
                    window = top;
        }
        KeepFocusInSight(window);
        return;
    }
    if (QWidget* now = QApplication::focusWidget()) {
        const QWidget* window = now->window();
        if (now != opener && window != closing && window->isVisible())
            return;
    }
    opener->window()->activateWindow();
    opener->setFocus(Qt::ActiveWindowFocusReason);
}

FormWindow::FormWindow(QWidget* parent) : QWidget(parent)
{
    WatchFocus();
}

void FormWindow::RememberOpener(QWidget* control)
{
    if (control && control != this && !isAncestorOf(control))
        opener_ = control;
}

void FormWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && escapeCommand_) {
        event->accept();
        escapeCommand_();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FormWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window shown again (after hiding) goes back to whoever asked this time.
    if (isWindow() && !event->spontaneous())
        RememberOpener(FocusOpener());
}

void FormWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!isWindow() || event->spontaneous())
        return;
    if (opener_) {
        GiveFocusBack(opener_, this);
    } else if (QWidget* owner = parentWidget(); owner && owner->isVisible() &&
               (!QApplication::activeWindow() || QApplication::activeWindow() == this)) {
        // Nothing had the focus: the window that owns this one takes over,
        // also on a desktop that would leave no window active.
        owner->window()->activateWindow();
    }
    // The focus never stays behind in this window, now out of sight.
    if (const QWidget* now = QApplication::focusWidget(); now && !now->isVisible())
        GiveFocusBack(nullptr, this);
}

void FormWindow::AttachToMdiArea(QMdiArea* area)
{
    // Without scroll bars the area would rather grow the main window beyond
    // the screen than let a maximised window be larger than itself.
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    QMdiSubWindow* sub = area->addSubWindow(this);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    // Ctrl+F4 closes the project through the main window's 閉じる; the
    // frame's own menu would make that key ambiguous (and take Ctrl+W, the
    // web page's key, as well).
    if (QMenu* frameMenu = sub->systemMenu())
        for (QAction* a : frameMenu->actions())
            a->setShortcuts({});
    // Tabbing or a check sending the focus to a control out of sight brings it into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now))
            ScrollIntoView(now);
    });
}

QMdiSubWindow* FormWindow::SubWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QSize FormWindow::minimumSizeHint() const
{
    if (layout() || !SubWindow())
        return QWidget::minimumSizeHint();
    const QRect used = childrenRect();
    if (used.isEmpty())
        return QWidget::minimumSizeHint();
    // The same margin on the far sides as the controls keep on the near ones.
    const int right = used.right() + 1 + qBound(0, used.left(), 16);
    const int bottom = used.bottom() + 1 + qBound(0, used.top(), 16);
    return QSize(right, bottom);
}

void FormWindow::ScrollIntoView(QWidget* control)
{
    QMdiSubWindow* sub = SubWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !control || !isAncestorOf(control))
        return;
    QWidget* view = area->viewport();
    const QRect wanted(control->mapTo(view, QPoint(0, 0)), control->size());
    // Forward as far as the far edge needs, but never past the near edge.
    auto shift = [](int start, int end, int length) {
        if (end > length)
            return qMin(end - length, start);
        if (start < 0)
            return start;
        return 0;
    };
    const int dx = shift(wanted.left(), wanted.left() + wanted.width(), view->width());
    const int dy = shift(wanted.top(), wanted.top() + wanted.height(), view->height());
    if (dx != 0)
        area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->value() + dx);
    if (dy != 0)
        area->verticalScrollBar()->setValue(area->verticalScrollBar()->value() + dy);
}

// A maximised sub-window keeps the size of the area, or the room its controls
// need when that is more; the area scrolls over the rest. The area itself
// refits only when it is resized, so controls shown or hidden later refit here.
void FormWindow::FitMaximizedFrame()
{
    QMdiSubWindow* sub = SubWindow();
    QMdiArea* area = sub ? sub->mdiArea() : nullptr;
    if (!area || !sub->isMaximized() || sub->isHidden())
        return;
    const QSize frameExtra = sub->size() - size();
    const QSize view = area->viewport()->size();
    const QSize wanted = view.expandedTo(minimumSizeHint().expandedTo(minimumSize()) + frameExtra);
    if (wanted == sub->size())
        return;
    // Only the size: the area's scroll bars own the position, and bring the
    // window back in when it has become smaller than the part scrolled past.
    sub->resize(wanted);
}

bool FormWindow::event(QEvent* event)
{
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::LayoutRequest) {
        if (!layout())
            updateGeometry();  // the sub-window's layout asks again
        FitMaximizedFrame();
    }
    return done;
}

void FormWindow::childEvent(QChildEvent* event)
{
    QWidget::childEvent(event);
    if (event->added() && event->child()->isWidgetType())
        event->child()->installEventFilter(this);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Controls placed by hand tell nobody when they move: the room the window
    // needs is worked out again once the moves are over.
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        if (!layout() && watched->parent() == this && SubWindow())
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* FormWindow::Frame()
{
    if (QMdiSubWindow* sub = SubWindow())
        return sub;
    return this;
}

void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect room = screen->availableGeometry();
    QRect outer = window.frameGeometry();
    // Before its first showing a window knows no frame of its own: reckon
    // with a title bar and borders.
    if (outer == window.geometry())
        outer.adjust(-8, -32, 8, 8);
    QPoint shift;
    if (outer.right() > room.right())
        shift.rx() = room.right() - outer.right();
    if (outer.left() + shift.x() < room.left())
        shift.rx() = room.left() - outer.left();
    if (outer.bottom() > room.bottom())
        shift.ry() = room.bottom() - outer.bottom();
    if (outer.top() + shift.y() < room.top())
        shift.ry() = room.top() - outer.top();
    if (!shift.isNull())
        window.move(window.pos() + shift);
}

void FormWindow::Show()
{
    QWidget* frame = Frame();
    if (frame != this)
        QWidget::show();
    else if (isWindow())
        KeepOnScreen(*this);
    frame->show();
    frame->raise();
    if (QMdiSubWindow* sub = SubWindow())
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
    frame->activateWindow();
}

void FormWindow::ShowMaximized()
{
    QWidget* frame = Frame();
    if (frame != this)
        QWidget::show();
    updateGeometry();  // controls placed by hand may have moved since the last time
    frame->showMaximized();
    FitMaximizedFrame();
    if (QMdiSubWindow* sub = SubWindow())
        if (QMdiArea* area = sub->mdiArea())
            area->setActiveSubWindow(sub);
}

void FormWindow::Hide()
{
    Frame()->hide();
}

bool FormWindow::Shown() const
{
    const QWidget* frame = SubWindow() ? static_cast<const QWidget*>(SubWindow()) : this;
    return !frame->isHidden();
}

void FormWindow::MoveTwips(double left, double top, double width, double height)
{
    Frame()->setGeometry(RectFromTwips(left, top, width, height));
}

bool FormWindow::Unload()
{
    if (unloaded_)
        return true;
    if (QMdiSubWindow* sub = SubWindow())
        sub->close();
    else
        close();
    return unloaded_;
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (unloaded_) {
        event->accept();
        return;
    }
    bool cancel = false;
    Form_QueryUnload(cancel);
    if (cancel) {
        event->ignore();
        return;
    }
    closing_ = true;
    setProperty("dorvaneClosing", true);
    {
        FocusChecks::Pause pause;
        Form_Unload();
    }
    unloaded_ = true;
    event->accept();
    if (!SubWindow())
        deleteLater();
}

}  // namespace controls
