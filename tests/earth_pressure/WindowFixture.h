#pragma once
// A fresh earth-pressure window in the main window for each test, with
// scripted message boxes and the project state of a new project.

#include "support/ProjectReset.h"
#include "support/WindowTest.h"
#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/Frm土圧計算.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "shell/MDIFrmMain.h"
#include "shell/controls/FocusChecks.h"
#include "tests/support/ProjectReset.h"

#include <QTimer>

class EarthPressureWindowTest : public WindowTest {
protected:
    void SetUp() override
    {
        controls::FocusChecks::Reset();
        controls::Unload<Frm土圧計算>();
        Settle();
        ResetProjectState();
        MainProject().NewProjectFlag = true;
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

    Frm土圧計算* f = nullptr;
};
