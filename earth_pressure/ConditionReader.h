#pragma once
// Reading the earth-pressure input of a saved project back into the window.
// The workbook's hidden sheet "Condition" holds the input at the cells of the
// field table; the reader writes each value into its control, whose own
// reactions then run as if the user had typed and chosen it.

#include "shell/ProjectReader.h"

// Fills the earth-pressure window (created when not loaded, not shown) from
// the earth-pressure block of "Condition" in the active workbook of the workbook session
// (opened by the shell's OpenDataWorkbook). With `closeWhenRead` (a project
// of the earth pressures alone) the workbook is then closed unsaved and
// the application released; otherwise it stays open for the block of the kind's own
// window. Throws office::WorkbookError (or CalcError) when a
// value cannot go into its control: a text where a number belongs, or a text
// that is not an entry of the control's list.
void ReadEarthPressureConditions(WorkbookSession& session, bool closeWhenRead);
