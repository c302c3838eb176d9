#pragma once
// What the input-window fixtures share: scripted message boxes and the
// hands of a user (focus, keys, clicks) that let the posted reactions run.
// A fixture derives from it and opens its own window in SetUp.

#include "shell/DialogService.h"
#include "shell/controls/Controls.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

class WindowTest : public ::testing::Test {
protected:
    // Runs the posted reactions (lost focus) until nothing is left.
    static void Settle()
    {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    }

    // Puts the focus into a control as a click would, and lets the posted
    // reactions of the control that lost it run.
    static void FocusInto(QWidget* w)
    {
        w->setFocus(Qt::MouseFocusReason);
        Settle();
    }

    // Types text at the caret, one key at a time.
    static void Type(QWidget* w, const QString& text)
    {
        for (QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &press);
            QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
            QApplication::sendEvent(w, &release);
        }
    }

    static void Key(QWidget* w, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    static void MouseDown(QWidget* w, Qt::MouseButton button)
    {
        const QPointF at(w->width() / 2.0, w->height() / 2.0);
        // As the window system does: a click gives the focus before the press arrives.
        if (w->focusPolicy() & Qt::ClickFocus)
            w->setFocus(Qt::MouseFocusReason);
        QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), button, button, Qt::NoModifier);
        QApplication::sendEvent(w, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), button, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(w, &release);
    }

    // The entries of a list, in order.
    static QStringList Items(const controls::ComboBox& list)
    {
        QStringList items;
        for (int i = 0; i < list.ListCount(); ++i)
            items << list.List(i);
        return items;
    }

    // The texts of the message boxes shown so far.
    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : dialogs->messages())
            texts << call.text;
        return texts;
    }

    std::unique_ptr<ScriptedDialogs> dialogs;
};
