// The commands behind the main window's menus and toolbar. Each handler is
// the single place its command starts from.

#include "shell/MainCommands.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/LayerRows.h"
#include "earth_pressure/SampleData.h"
#include "shell/AboutBox.h"
#include "shell/AnchoredWallLink.h"
#include "shell/CalculateCommand.h"
#include "shell/MDIFrmMain.h"
#include "shell/NewProjectDialog.h"
#include "shell/core/ProjectState.h"

void MDIFrmMain::ShowNewCalculationDialog()
{
    controls::Form<Frm新規>().Show();
    // Shown again after a kind was chosen, the dialog is not loaded anew:
    // it counts as an open window all the same.
    InputWindowOpen = true;
    NewProjectFlag = true;
}

void OpenNewProjectInputWindow(int kind)
{
    (void)kind;  // the sample data reads CalcKind, set by the dialog
    FillSampleInputData();
    controls::Form<Frm土圧計算>().ShowMaximized();
}

void MDIFrmMain::MnuClose_Click()
{
    // As the input window's close box: the window's own closing undoes the
    // project, and the earth-pressure window of an anchored-wall project
    // takes the anchored-wall window with it.
    controls::Unload<Frm土圧計算>();
    if (anchored_wall::Unload)
        anchored_wall::Unload();
}

// New, Open, Save, Save As: FileCommands.cpp. Toolbar and preview menus:
// ToolbarCommands.cpp. Web page and support mail: HelpCommands.cpp.
void MDIFrmMain::MnuCalculate_Click()
{
    RunCalculateCommand();
}

void MDIFrmMain::MnuVersion_Click()
{
    controls::Form<frmAbout>().Show();
}

void MDIFrmMain::MenuSakujo_Click()
{
    DeleteSoilLayerRow();
}

void MDIFrmMain::MenuSonyu_Click()
{
    InsertSoilLayerRow();
}
