// The commands behind the main window's menus and toolbar. Each handler is
// the single place its command starts from.

#include "shell/MainCommands.h"

#include "shell/AboutBox.h"
#include "shell/CalculateCommand.h"
#include "shell/MDIFrmMain.h"
#include "shell/NewProjectDialog.h"
#include "shell/ProjectKind.h"

#include <QMdiArea>
#include <QMdiSubWindow>

void MDIFrmMain::ShowNewCalculationDialog()
{
    controls::Form<Frm新規>().Show();
    // Shown again after a kind was chosen, the dialog is not loaded anew:
    // it counts as an open window all the same.
    project_.InputWindowOpen = true;
    project_.NewProjectFlag = true;
}

void OpenNewProjectInputWindow(Project& project, int kind)
{
    if (ProjectKind* projectKind = FindProjectKind(kind))
        projectKind->StartNewProject(project);
}

void MDIFrmMain::MnuClose_Click()
{
    // As the input window's close box: the windows' own closing undoes the
    // project, and every window of the project goes.
    CloseProject(project_);
    controls::KeepFocusInSight(this);
}

// New, Open, Save, Save As: FileCommands.cpp. Toolbar and preview menus:
// ToolbarCommands.cpp. Web page and support mail: HelpCommands.cpp.
void MDIFrmMain::MnuCalculate_Click()
{
    CloseRunEndWindows();
    RunCalculateCommand(project_);
    // A run that read the other input window of the project has brought it
    // in front, with its button pressed: it comes in sight, and so does the
    // focus, also when the run failed.
    KeepFrontWindowInSight();
    controls::KeepFocusInSight(this);
}

void MDIFrmMain::KeepFrontWindowInSight()
{
    if (ui_.phase != command_states::Phase::Open || ui_.frontWindow.empty())
        return;
    for (const QMdiSubWindow* window : MdiArea()->subWindowList())
        if (window->isVisible())
            return;
    if (const std::optional<InputWindow> window = FindInputWindow(project_, QString::fromStdString(ui_.frontWindow)))
        window->show();
}

void MDIFrmMain::MnuVersion_Click()
{
    controls::Form<frmAbout>().Show();
}

void MDIFrmMain::MenuSakujo_Click()
{
    if (RowDeleteCommand)
        RowDeleteCommand(project_);
}

void MDIFrmMain::MenuSonyu_Click()
{
    if (RowInsertCommand)
        RowInsertCommand(project_);
}
