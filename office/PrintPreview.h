#pragma once
// Print preview of a sheet of a preview copy open in an application:
// Qt's print preview dialog painting the sheet through the SheetPainter;
// printing from it goes to the system's printers.

#include <functional>
#include <memory>
#include <string_view>

class QPrintDialog;
class QPrintPreviewDialog;
class QPrinter;
class QString;

namespace office {

class ExcelApplication;

// Shows the print preview of the sheet of the application's active
// workbook, waits until the user closes it, then closes the workbook without
// saving and releases the application (resets `app`). Throws WorkbookError
// when there is no application, no open workbook or no such sheet (the
// preview command shows its message for that); the application is released
// in that case too. `pdfFile`, when given, is the file its print dialog
// proposes for printing to PDF (see ProposePdfFile).
void PreviewSheetAndClose(std::shared_ptr<ExcelApplication>& app, std::string_view sheet,
                          const QString& pdfFile);

// Proposes `path` as the file that printing to PDF writes. Where no printer
// is installed the printer writes PDF anyway and starts with that file; where
// one is, the printer stays the choice and the print dialog's file box holds
// the name for when the user picks PDF instead.
void ProposePdfFile(QPrinter& printer, const QString& path);
void ProposePdfFile(QPrintDialog& dialog, const QString& path);

// Called with the dialog just before it is shown; tests use it to render
// the pages and close the dialog at once. nullptr restores the default.
void SetPreviewDialogHook(std::function<void(QPrintPreviewDialog&)> hook);
}  // namespace office
