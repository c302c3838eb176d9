#pragma once
// What the file and toolbar commands need of the anchored-wall input window,
// which lives in its own part of the program. That part installs these when
// it is built in; while they are empty, an anchored-wall project cannot be
// opened (Open takes its error path) and the toolbar's 矢板 shows nothing.

#include <functional>

#include "sheet_pile_design/core/AnchoredWallRecords.h"

namespace anchored_wall {

// Reads the anchored-wall block of the sheet "Condition" of the workbook that
// OpenDataWorkbook opened into the anchored-wall window, then closes the
// workbook without saving and releases ExcelApp. Throws on any failure.
inline std::function<void()> ReadConditions;
// Shows the anchored-wall window maximised (loading it first if needed).
inline std::function<void()> ShowMaximized;
// Hides the anchored-wall window, if it is loaded.
inline std::function<void()> Hide;
// Unloads the anchored-wall window, if it is loaded and not already
// closing. Closing the earth-pressure window of an anchored-wall project
// calls it, so the two windows close as one project.
inline std::function<void()> Unload;

// Copies the texts of the anchored-wall window into `texts`, loading the
// window first if needed (the run's snapshot is made from them). While it is
// empty, an anchored-wall project cannot be calculated.
inline std::function<void(sheet_pile_design::AnchoredWallFormTexts& texts)> ReadFormInputs;

inline bool Available()
{
    return ReadConditions && ShowMaximized && Hide && Unload;
}

}  // namespace anchored_wall
