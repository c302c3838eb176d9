#pragma once
// The project state: which project is open, of which kind, where its workbook
// lies and how far a command has come. One copy for the whole run, shared by
// every window and command. Zero or empty at start-up.

#include <cstdint>
#include <string>

// Calculation kind of the open project: the number of its registered kind
// (ProjectKind::Number). Keeps its last value.
inline std::int16_t CalcKind = 0;
// True while the project has not been read from a file.
inline bool NewProjectFlag = false;
// Full path of the project workbook, and its file name with extension.
inline std::string CurrentFilePath;
inline std::string CurrentFileTitle;
// Folder of the program, without a trailing separator.
inline std::string AppFolder;
// True while the new-project dialog or an input window is open.
inline bool InputWindowOpen = false;
// Path of the last working copy in the temp folder.
inline std::string WorkingCopyPath;
// Preview copies opened since the last reset.
inline std::int16_t PreviewOpenCount = 0;
// Answer of the last catalogue message as decimal text ("0" before validation).
inline std::string LastAnswer;
// How far the calculation has come in the workbook.
enum class WorkbookStage : std::int16_t {
    Idle = 0,
    Calculating = 1,
    // From the template's opening on: a result workbook may be open.
    WorkbookOpen = 2,
};
inline WorkbookStage ExcelStage = WorkbookStage::Idle;
// True when CurrentFilePath names a workbook read from disk, so that
// Calculate asks before overwriting it.
inline bool FileOnDisk = false;
// Soil-layer row chosen for the popup menu 編集.
inline std::int16_t SelectedLayerRow = 0;
