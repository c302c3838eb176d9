#pragma once
// Types over the whole text of a box as a user does: the focus into it, all
// of it selected, then the keys (Delete for an empty text), optionally
// leaving it for `next` afterwards.

#include "shell/controls/Controls.h"

#include <QApplication>
#include <QTest>

namespace typing {

inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

inline void TypeOver(controls::TextBox* box, const char* typed, QWidget* next = nullptr)
{
    box->setFocus();
    box->selectAll();
    Settle();
    if (*typed)
        QTest::keyClicks(box, QString::fromUtf8(typed));
    else
        QTest::keyClick(box, Qt::Key_Delete);
    if (next) {
        next->setFocus();
        Settle();
    }
}

// Ctrl+C where the focus is, as the user presses it (Calculate).
inline void PressCtrlC(QWidget* fallback)
{
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : fallback, Qt::Key_C, Qt::ControlModifier);
    Settle();
}

}  // namespace typing
