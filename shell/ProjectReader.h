#pragma once
// Reading a saved project workbook back into the input windows. The
// workbook's hidden sheet "Condition" holds the input; the reader writes it
// into the controls of the earth-pressure window, whose own reactions then
// run as if the user had typed and chosen the values. Nothing is written to
// the workbook: it is opened, read and closed unsaved.

#include "earth_pressure/ConditionReader.h"
#include "office/Workbook.h"

#include <QString>

#include <string>

// Opens the workbook at `path` in ExcelApp (which the caller has created),
// shows the progress of reading and returns cell B2 of "Condition" (the
// calculation kind) unchanged. Throws office::WorkbookError when the file
// cannot be read as a project workbook.
office::CellValue OpenDataWorkbook(const std::string& path);
