#pragma once
// The project as the commands see it: which project is open, of which kind,
// where its workbook lies and how far a command has come. One value, owned
// by the main window and handed to its commands and to the project's kind;
// every member zero or empty until start-up sets the program's folder.

#include "shell/core/ProjectInput.h"

#include <cstdint>
#include <memory>
#include <string>

// How far the calculation has come in the workbook.
enum class WorkbookStage : std::int16_t {
    Idle = 0,
    Calculating = 1,
    // From the template's opening on: a result workbook may be open.
    WorkbookOpen = 2,
};

struct Project {
    // Calculation kind of the open project: the number of its registered
    // kind (ProjectKind::Number). Keeps its last value.
    std::int16_t CalcKind = 0;
    // True while the project has not been read from a file.
    bool NewProjectFlag = false;
    // Full path of the project workbook, and its file name with extension.
    std::string CurrentFilePath;
    std::string CurrentFileTitle;
    // Folder of the program, without a trailing separator.
    std::string AppFolder;
    // True while the new-project dialog or an input window is open.
    bool InputWindowOpen = false;
    // Path of the last working copy in the temp folder.
    std::string WorkingCopyPath;
    // Preview copies opened since the last reset.
    std::int16_t PreviewOpenCount = 0;
    // Answer of the last catalogue message as decimal text ("0" before
    // validation).
    std::string LastAnswer;
    // How far the calculation has come in the workbook.
    WorkbookStage ExcelStage = WorkbookStage::Idle;
    // True when CurrentFilePath names a workbook read from disk, so that
    // Calculate asks before overwriting it.
    bool FileOnDisk = false;
    // Soil-layer row chosen for the popup menu 編集.
    std::int16_t SelectedLayerRow = 0;
    // The input of the open project (its kind's own value); empty while no
    // project of a calculating kind is open.
    std::shared_ptr<ProjectInput> Input;
};
