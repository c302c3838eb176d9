#pragma once
// A new project of a kind in the main window, as the New command leaves it
// without its dialog: not yet on disk, its input window open, its workbook
// to be written as `title` into `folder`. Shared by the GUI tests and the
// Calculate benchmarks.

#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/core/ProjectState.h"

#include <QString>

#include <cstdint>
#include <string>

inline void StartNewProject(MDIFrmMain& main, int kind, const QString& folder, const std::string& title)
{
    CalcKind = static_cast<std::int16_t>(kind);
    NewProjectFlag = true;
    FileOnDisk = false;
    CurrentFileTitle = title;
    CurrentFilePath = (folder + QLatin1Char('/')).toStdString() + title;
    main.ApplyUiState(UiEvent::NewProject);
    OpenNewProjectInputWindow(kind);
}
