#pragma once
// Reading the earth-pressure input of a saved project back into the
// project's input value. The workbook's hidden sheet "Condition" holds the
// input at the cells of the field table; the reader takes each value only
// where a user could have typed or chosen it in the window (its box's
// characters and length, an entry of its list, one of the two standards),
// so that a file this program did not write is refused, not shown. The rows
// are walked by the one reader of every kind (shell/FieldTableReader.h).

#include "earth_pressure/core/EarthPressureInput.h"
#include "office/Workbook.h"
#include "shell/ProjectReader.h"

// The earth-pressure block of "Condition" as input texts, the progress bar
// moving from 25 to 100 as the reading goes down the sheet. Rows beyond the
// layer count are those of a window just opened. Throws
// office::WorkbookError (or CalcError) on a value no user could have given:
// a text where a number belongs, a number its box could not have held, a
// text that is not an entry of the control's list, a value a box in use
// refuses when it is left.
earth_pressure::EarthPressureFormTexts ReadEarthPressureBlock(const office::Sheet& condition,
                                                              const std::function<void(int)>& progress);

// File > Open: the earth-pressure block of "Condition" in the active workbook
// of the workbook session (opened by the shell's OpenDataWorkbook) into
// `texts`. With `closeWhenRead` (a project of the earth pressures alone) the
// workbook is then closed unsaved, the application released and the bar put
// away; otherwise it stays open for the block of the kind's own window.
void ReadEarthPressureConditions(WorkbookSession& session, earth_pressure::EarthPressureFormTexts& texts,
                                 const ReadProgress& progress, bool closeWhenRead);
