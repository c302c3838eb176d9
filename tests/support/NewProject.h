#pragma once
// A new project of a kind in the main window, as the New command leaves it
// without its dialog: not yet on disk, its input window open, its workbook
// to be written as `title` into `folder`. Shared by the GUI tests and the
// Calculate benchmarks.

#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/core/Project.h"

#include <QString>

#include <cstdint>
#include <string>

inline void StartNewProject(MDIFrmMain& main, int kind, const QString& folder, const std::string& title)
{
    Project& project = main.CurrentProject();
    project.CalcKind = static_cast<std::int16_t>(kind);
    project.NewProjectFlag = true;
    project.FileOnDisk = false;
    project.CurrentFileTitle = title;
    project.CurrentFilePath = (folder + QLatin1Char('/')).toStdString() + title;
    main.ApplyUiState(UiEvent::NewProject);
    OpenNewProjectInputWindow(project, kind);
}
