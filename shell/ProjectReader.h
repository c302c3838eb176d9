#pragma once
// Reading a saved project workbook back into the input windows: the shell
// opens the workbook and reads the kind; each project kind then reads its
// block of the hidden sheet "Condition" into its window(s) with these
// conversions. Nothing is written to the workbook: it is opened, read and
// closed unsaved.

#include "office/Workbook.h"

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class WorkbookSession;

// What reading a saved project shows while it goes, handed in by the command
// that reads: the progress bar's value, and the bar put away once a kind has
// read its last block.
struct ReadProgress {
    std::function<void(int)> set;
    std::function<void()> done;
};

// Opens the workbook at `path` in the workbook session (which the caller has created),
// shows the progress of reading and returns cell B2 of "Condition" (the
// calculation kind) unchanged. Throws office::WorkbookError when the file
// cannot be read as a project workbook.
office::CellValue OpenDataWorkbook(WorkbookSession& session, const std::string& path);

// The conversions from a cell to a control's text.
namespace project_reader {
// A cell of the sheet "Condition" handed over, as this program wrote it: a
// formula, a boolean, an error, a cell of a type it does not write or whose
// tag and content disagree throws office::WorkbookError.
office::CellValue SavedCell(const office::Sheet& condition, std::string_view address);
// "Condition" of the workbook OpenDataWorkbook opened.
const office::Sheet& SavedConditionSheet(WorkbookSession& session);
// Before a kind reads its block: the sheet shown, active and unprotected;
// after: protected and hidden again.
void OpenConditionSheetForReading(WorkbookSession& session);
void CloseConditionSheetAfterReading(WorkbookSession& session);
// The calculation kind a saved workbook holds: exactly the whole number of a
// registered kind as the program writes it (never rounded); anything else
// throws office::WorkbookError.
int SavedKindNumber(const office::CellValue& value);
// The value as text: a number in its shortest form, a text unchanged, "" for empty.
QString PlainText(const office::CellValue& value);
// The number a cell holds: an empty cell is 0, a text written as a user
// types a number (digits, a point, a leading minus; no blanks, no exponent)
// is that number; any other text throws office::WorkbookError.
double NumberOf(const office::CellValue& value);
}  // namespace project_reader
