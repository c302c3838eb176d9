#include "shell/controls/Form.h"

#include "shell/controls/Appearance.h"
#include "shell/controls/FocusChecks.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace controls {

FormWindow::FormWindow(QWidget* parent) : QWidget(parent) {}

void FormWindow::AttachToMdiArea(QMdiArea* area)
{
    QMdiSubWindow* sub = area->addSubWindow(this);
    sub->setAttribute(Qt::WA_DeleteOnClose);
}

QMdiSubWindow* FormWindow::SubWindow() const
{
    return qobject_cast<QMdiSubWindow*>(parentWidget());
}

QWidget* FormWindow::Frame()
{
    if (QMdiSubWindow* sub = SubWindow())
        return sub;
    return this;
}

void FormWindow::Show()
{
    QWidget* frame = Frame();
    if (frame != this)
        QWidget::show();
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
    frame->showMaximized();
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
