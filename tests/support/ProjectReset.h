#pragma once
// The project of the GUI tests of the program's rooms: each test builds the
// project the program starts with, with the program's folder at the build
// folder (the template beside the program), and hands it to the main window,
// which then holds it for the commands and kinds as the program's own does.
// A fixture calls ResetProjectState in SetUp (and TearDown where a test
// leaves state behind), then sets what its tests start from.

#include "shell/MDIFrmMain.h"
#include "shell/WorkbookSession.h"
#include "shell/core/Project.h"

#include <string>

// The project at start-up.
inline Project StartUpProject()
{
    Project project;
#ifdef DORVANE_BINARY_DIR
    project.AppFolder = DORVANE_BINARY_DIR;
#endif
    project.LastAnswer = "0";
    return project;
}

// The project the main window holds (the main window is loaded first if
// needed).
inline Project& MainProject()
{
    return MainWindow().CurrentProject();
}

inline void ResetProjectState()
{
    MainProject() = StartUpProject();
    WorkbookSession::Release();
}
