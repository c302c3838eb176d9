#pragma once
// The one reset of the project state for the GUI tests of the program's
// rooms: every global of shell/core/ProjectState.h back to its value at
// start-up, with the program's folder at the build folder (the template
// beside the program). A fixture calls it in SetUp (and TearDown where a
// test leaves state behind), then sets what its tests start from.

#include "shell/WorkbookSession.h"
#include "shell/core/ProjectState.h"

#include <string>

inline void ResetProjectState()
{
    CalcKind = 0;
    NewProjectFlag = false;
    CurrentFilePath.clear();
    CurrentFileTitle.clear();
#ifdef DORVANE_BINARY_DIR
    AppFolder = DORVANE_BINARY_DIR;
#endif
    InputWindowOpen = false;
    WorkingCopyPath.clear();
    PreviewOpenCount = 0;
    LastAnswer = "0";
    ExcelStage = WorkbookStage::Idle;
    FileOnDisk = false;
    WorkbookSession::Release();
    SelectedLayerRow = 0;
}
