#pragma once
// A fresh earth-pressure window in the main window for each test, with
// scripted message boxes and the project state of a new project.

#include "support/ProjectReset.h"
#include "earth_pressure/Frm土圧計算.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/controls/FocusChecks.h"
#include "shell/core/ProjectState.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

class EarthPressureWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::FocusChecks::Reset();
        controls::Unload<Frm土圧計算>();
        Settle();
        ResetProjectState();
        NewProjectFlag = true;
        dialogs = std::make_unique<ScriptedDialogs>();
        MDIFrmMain& main = MainWindow();
        main.show();
        main.activateWindow();
        f = &controls::Form<Frm土圧計算>();
        f->ShowMaximized();
        Settle();
    }

    void TearDown() override
    {
        controls::Unload<Frm土圧計算>();
        Settle();
        dialogs.reset();
    }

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

    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : dialogs->messages())
            texts << call.text;
        return texts;
    }

    std::unique_ptr<ScriptedDialogs> dialogs;
    Frm土圧計算* f = nullptr;
};
