#pragma once
// A new anchored-wall project for each test: the earth-pressure window
// loaded first (as the new-project dialog leaves it), then the anchored-wall
// window created through its first use, scripted message boxes.

#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/Frm土質データ確認図.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainWindowPort.h"
#include "shell/controls/FocusChecks.h"
#include "tests/support/ProjectReset.h"
#include "support/WindowTest.h"
#include "support/ProjectWindows.h"

#include <QApplication>
#include <QMenu>

#include "materials/Corrosion.h"

class AnchoredWallTest : public WindowTest {
protected:
    void SetUp() override
    {
        controls::FocusChecks::Reset();
        UnloadAnchoredWallWindow();
        UnloadEarthPressureWindow();
        Settle();
        MainProject().CalcKind = 1;
        MainProject().NewProjectFlag = true;
        MainProject().InputWindowOpen = false;
        MainProject().LastAnswer = "0";
        dialogs = std::make_unique<ScriptedDialogs>();
        MDIFrmMain& main = MainWindow();
        main.show();
        main.activateWindow();
        main.ApplyUiState(UiEvent::NewProject);
        EarthPressureWindow().ShowMaximized();
        Settle();
    }

    void TearDown() override
    {
        UnloadAnchoredWallWindow();
        UnloadEarthPressureWindow();
        Settle();
        dialogs.reset();
    }

    // The box of that object name in the anchored-wall window or the
    // earth-pressure window, the window shown maximised; nullptr when it has none.
    controls::TextBox* ShownBox(bool anchoredWall, const char* name)
    {
        QWidget* window = nullptr;
        if (anchoredWall) {
            window = &Window();
        } else {
            EarthPressureWindow().ShowMaximized();
            window = &EarthPressureWindow();
        }
        Settle();
        return window->findChild<controls::TextBox*>(QString::fromUtf8(name));
    }

    // The anchored-wall window, shown maximised as the toolbar's 矢板 shows it.
    Frm控え矢板& Window()
    {
        Frm控え矢板& w = AnchoredWallWindow();
        if (!w.Shown()) {
            w.ShowMaximized();
            Settle();
        }
        return w;
    }
};
