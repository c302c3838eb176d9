#pragma once
// The project's workbook as the calculation writers and the commands use
// it: the access-layer procedures, the working copies, the preview and the
// CAD link of office/, acting on the project state's ExcelApp,
// CurrentSheetName, CurrentFilePath and CurrentFileTitle. office/ itself
// knows no project: these thin wrappers hand it what it needs.
//
//   CurrentSheetName = "Condition";
//   SetCellValue("B2", CalcKind);

#include "office/AccessLayer.h"
#include "office/cad/CadLink.h"
#include "shell/core/FieldTable.h"

#include <QString>

#include <cstdint>
#include <string>
#include <string_view>

// The access layer over the project's application and current sheet.
office::AccessLayer ProjectAccess();

// ---- the access-layer procedures (see office/AccessLayer.h)
void ShowAndActivateSheet(std::string_view sheet);
void HideSheet(std::string_view sheet);
office::CellValue GetCellValue(std::string_view cell);
void SetCellValue(std::string_view cell, const office::CellValue& value);
// A value of a field table's cell in "Condition" (shell/core/FieldTable.h).
void SetSavedValue(std::string_view cell, const field_table::SavedValue& value);
// Saves the active workbook, closes it and releases ExcelApp.
void SaveWorkbookAs(const std::string& path);
void DeleteRange(std::string_view range, office::ShiftDirection direction);
void InsertRowsAt(std::string_view rows);
void ProtectSheet(std::string_view sheet);
void UnprotectSheet(std::string_view sheet);
void DeleteShape(std::string_view shape);
void DeleteWorksheet(std::string_view sheet);
void SetTopBorderMedium(std::string_view range);
void SetTopBorderDouble(std::string_view range);
void ClearRangeBorders(std::string_view range);
void CutAndPasteRange(std::string_view source, std::string_view target);
void InsertCellsShiftDown(std::string_view range);
void SelectRange(std::string_view sheet, std::string_view range);
void SetActiveSheetGridLines(bool on);
// The sheet named by CurrentSheetName in the active workbook of ExcelApp.
office::Sheet& CurrentSheet();
// The active workbook of ExcelApp; throws when there is none.
office::Workbook& ActiveBook();

// ---- working copies of the project file (see office/WorkingCopies.h)
// Copies the project workbook to its working copy (the old copy is deleted
// first, so a failed copy never leaves a stale one) and sets WorkingCopyPath.
// Suffix 1 also creates a new ExcelApp and opens the copy in it. Copy and
// open failures are not thrown (the preview then fails in
// PreviewSheetAndClose); the result tells whether the copy was made and
// verified (same size as the project file), so a caller may delete the
// project file only when it is true.
bool OpenWorkingCopy(int suffix);
// Copies the backup copy over the project workbook (safely) and sets
// WorkingCopyPath to the folder alone. Throws WorkbookError when there is no
// backup copy or it cannot be copied.
void CopyBackWorkingCopy();
// The path of the project's working copy of that suffix.
std::string ProjectWorkingCopyName(int suffix);
// True when the backup copy exists and has the size of the project file.
bool ProjectBackupCopyVerified();

// ---- preview and CAD link on ExcelApp
// Previews the sheet of the preview copy open in ExcelApp, then closes it
// unsaved and releases ExcelApp (see office/PrintPreview.h). Printing it to
// PDF proposes ProjectPdfPath(sheet); the focus goes back where it was.
void PreviewSheetAndClose(std::string_view sheet);
// The PDF file proposed for printing a part of the project (a sheet, a
// drawing): "<project name>_<part>.pdf" beside the project workbook; without
// a project, "<part>.pdf" in the home folder.
QString ProjectPdfPath(const QString& part);
// Opens an embedded drawing of the active sheet of ExcelApp (see
// office/cad/CadLink.h) and tells the user of a refusal in an OK-only box
// with the program's title.
office::cad::CadOpenOutcome OpenEmbeddedCadShape(const std::string& shapeName);
