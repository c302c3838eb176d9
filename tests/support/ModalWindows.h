#pragma once
// Whether a window takes input while the program's modal windows are up.

#include <QApplication>
#include <QWidget>

// True while `window` takes no input because a modal window is up over it.
// The window itself stays enabled, so that its commands keep their states.
inline bool BlockedByModal(const QWidget& window)
{
    const QWidget* modal = QApplication::activeModalWidget();
    if (!window.isEnabled() || !modal || !modal->isVisible() || modal->window() == window.window())
        return false;
    if (modal->windowModality() == Qt::ApplicationModal)
        return true;
    const QWidget* owner = modal->parentWidget();
    return modal->windowModality() == Qt::WindowModal && owner && owner->window() == window.window();
}
