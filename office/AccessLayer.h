#pragma once
// The spreadsheet access layer: the operations the calculation steps use on
// a result workbook, acting on the active workbook of an application and on
// a current sheet, both handed to the layer by whoever owns them (the
// program's project state, a test's fixture). The layer keeps references
// only: releasing the application (SaveWorkbookAs) resets the owner's
// pointer. Addresses are A1 text. Every failure (no application, no
// workbook, no such sheet, range or shape, a write into a protected sheet, a
// failed save) throws office::WorkbookError to the calling command.
//
//   office::AccessLayer access(app, currentSheet);
//   currentSheet = "Condition";
//   access.SetCellValue("B2", 0);

#include "office/Workbook.h"

#include <memory>
#include <string>
#include <string_view>

namespace office {

class ExcelApplication;

// Where the cells beside a deleted range go: those on its right move left,
// or those below it move up.
enum class ShiftDirection { Left, Up };

class AccessLayer {
public:
    AccessLayer(std::shared_ptr<ExcelApplication>& app, std::string& currentSheet)
        : app_(app), currentSheet_(currentSheet)
    {
    }

    // Makes the sheet visible, activates it and switches its grid lines off.
    void ShowAndActivateSheet(std::string_view sheet);
    // Hides the sheet (ordinarily hidden).
    void HideSheet(std::string_view sheet);
    // The value of a cell of the current sheet, unchanged.
    CellValue GetCellValue(std::string_view cell);
    // Writes the value unchanged into a cell of the current sheet (a text is
    // never read as a number, date or formula; no number format is set); the
    // text "-" alone is also centred. As in a spreadsheet, a leading apostrophe
    // is not kept ("'-2/3" stores the text "-2/3") and "" empties the cell.
    void SetCellValue(std::string_view cell, const CellValue& value);
    // Saves the active workbook under `path` (safely: the old file is replaced
    // only by a complete new one), closes it and releases the application.
    void SaveWorkbookAs(const std::string& path);
    // Deletes a range of the current sheet (activating it and selecting the
    // range first), moving the cells on its right left or the cells below it
    // up. A direction outside the two throws.
    void DeleteRange(std::string_view range, ShiftDirection direction);
    // Inserts whole empty rows at a row reference ("136:136") of the current
    // sheet; the rows there move down and the new rows take the format of the
    // row above.
    void InsertRowsAt(std::string_view rows);
    // Sheet protection with the password from the settings.
    void ProtectSheet(std::string_view sheet);
    void UnprotectSheet(std::string_view sheet);
    // Deletes a named shape of the active sheet.
    void DeleteShape(std::string_view shape);
    // Deletes a worksheet of the active workbook.
    void DeleteWorksheet(std::string_view sheet);
    // Leaves the range of the current sheet with one border: a medium line
    // along its top edge (diagonals, left, bottom, right and inside vertical
    // lines removed; inside horizontal lines kept).
    void SetTopBorderMedium(std::string_view range);
    // Draws a double line along the top of the range of the current sheet.
    void SetTopBorderDouble(std::string_view range);
    // Removes diagonals, the four edges and the inside vertical lines of the
    // range of the current sheet; inside horizontal lines stay.
    void ClearRangeBorders(std::string_view range);

    // Direct operations on the current sheet (activated first):
    // cut a range and paste it with its top-left cell at `target`.
    void CutAndPasteRange(std::string_view source, std::string_view target);
    // Inserts cells at the range, shifting the cells below down.
    void InsertCellsShiftDown(std::string_view range);
    // Activates a named sheet and selects a cell or range on it.
    void SelectRange(std::string_view sheet, std::string_view range);
    // Switches the grid lines of the active sheet on or off.
    void SetActiveSheetGridLines(bool on);

    // Makes a sheet the current sheet (by name; it need not exist yet).
    void SetCurrentSheet(std::string_view sheet) { currentSheet_ = std::string(sheet); }
    // The sheet named by the current sheet in the active workbook.
    Sheet& CurrentSheet();
    // The active workbook of the application; throws when there is none.
    Workbook& ActiveBook();

private:
    std::shared_ptr<ExcelApplication>& app_;
    std::string& currentSheet_;
};

}  // namespace office
