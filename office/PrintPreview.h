#pragma once
// Print preview of a sheet of the preview copy opened by OpenWorkingCopy(1):
// Qt's print preview dialog painting the sheet through the SheetPainter;
// printing from it goes to the system's printers.

#include <functional>
#include <string_view>

class QPrintPreviewDialog;

// Shows the print preview of the sheet of ExcelApp's active workbook, waits
// until the user closes it, then closes the workbook without saving and
// releases ExcelApp. Throws office::WorkbookError when there is no
// application, no open workbook or no such sheet (the preview command shows
// its message for that); ExcelApp is released in that case too.
void PreviewSheetAndClose(std::string_view sheet);

namespace office {
// Called with the dialog just before it is shown; tests use it to render
// the pages and close the dialog at once. nullptr restores the default.
void SetPreviewDialogHook(std::function<void(QPrintPreviewDialog&)> hook);
}  // namespace office
