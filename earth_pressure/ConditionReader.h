#pragma once
// Reading the earth-pressure input of a saved project back into the window.
// The workbook's hidden sheet "Condition" holds the input at the cells of the
// field table; the reader writes each value into its control, whose own
// reactions then run as if the user had typed and chosen it.

#include "office/Workbook.h"

#include <QString>

// Fills the earth-pressure window (created when not loaded, not shown) from
// the earth-pressure block of "Condition" in the active workbook of ExcelApp
// (opened by the shell's OpenDataWorkbook). For CalcKind 0 the workbook is
// then closed unsaved and ExcelApp released; for kind 1 it stays open for the
// anchored-wall block. Throws office::WorkbookError (or CalcError) when a
// value cannot go into its control: a text where a number belongs, or a text
// that is not an entry of the control's list.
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
