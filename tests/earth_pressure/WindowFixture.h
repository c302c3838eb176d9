#pragma once
// A fresh earth-pressure window in the main window for each test, with
// scripted message boxes and the project state of a new project of the
// earth-pressure kind; StartAs makes it a new project of another kind, whose
// own earth-pressure window the test then works in.

#include "support/ProjectReset.h"
#include "support/WindowTest.h"
#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/Frm土圧計算.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "shell/MDIFrmMain.h"
#include "shell/controls/FocusChecks.h"
#include "tests/support/ProjectReset.h"
#include "support/ProjectWindows.h"

#include <QTimer>

class EarthPressureWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        controls::FocusChecks::Reset();
        dialogs = std::make_unique<ScriptedDialogs>();
        MDIFrmMain& main = MainWindow();
        main.show();
        main.activateWindow();
        StartAs(0);
    }

    // A new project of that kind in the kind's own window, the window of
    // the project before gone with its project.
    void StartAs(int kind)
    {
        UnloadEarthPressureWindow();
        Settle();
        ResetProjectState();
        MainProject().CalcKind = static_cast<std::int16_t>(kind);
        MainProject().NewProjectFlag = true;
        f = &EarthPressureWindow();
        f->ShowMaximized();
        Settle();
    }

    void TearDown() override
    {
        UnloadEarthPressureWindow();
        Settle();
        dialogs.reset();
    }

    Frm土圧計算* f = nullptr;
};
