#pragma once
// Reading a saved project workbook back into the input windows. The
// workbook's hidden sheet "Condition" holds the input; the reader writes it
// into the controls of the earth-pressure window, whose own reactions then
// run as if the user had typed and chosen the values. Nothing is written to
// the workbook: it is opened, read and closed unsaved.

#include "office/Workbook.h"

#include <QString>

#include <string>

// Opens the workbook at `path` in ExcelApp (which the caller has created),
// shows the progress of reading and returns cell B2 of "Condition" (the
// calculation kind) unchanged. Throws office::WorkbookError when the file
// cannot be read as a project workbook.
office::CellValue OpenDataWorkbook(const std::string& path);

// Fills the earth-pressure window (created when not loaded, not shown) from
// the earth-pressure block of "Condition". For CalcKind 0 the workbook is
// then closed unsaved and ExcelApp released; for kind 1 it stays open for
// the anchored-wall block. Throws office::WorkbookError (or CalcError) when a
// value cannot go into its control: a text where a number belongs, or a
// text that is not an entry of the control's list.
void ReadEarthPressureConditions();

// The conversions from a cell to a control's text.
namespace project_reader {
// The value as text: a number in its shortest form, a text unchanged, "" for empty.
QString PlainText(const office::CellValue& value);
// The number a cell holds: an empty cell is 0, a text that is wholly a
// number is that number; any other text throws office::WorkbookError.
double NumberOf(const office::CellValue& value);
// "+3.00", "-1.25", "±0.00".
QString SignedText(const office::CellValue& value);
// The number formatted with "#0.0" or "#0.00".
QString PatternText(const office::CellValue& value, const char* pattern);
}  // namespace project_reader
