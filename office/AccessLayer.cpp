#include "office/AccessLayer.h"

#include "office/ExcelApplication.h"
#include "office/Settings.h"
#include "office/Xlsx.h"
#include "shell/core/ProjectState.h"

#include <cmath>

using office::Border;
using office::BorderIndex;
using office::CellRange;
using office::LineStyle;
using office::WorkbookError;

namespace office {

Workbook& ActiveBook()
{
    if (!ExcelApp)
        throw WorkbookError("the spreadsheet application has not been started");
    return ExcelApp->ActiveWorkbook();
}

Sheet& CurrentSheet()
{
    return ActiveBook().sheet(CurrentSheetName);
}

}  // namespace office

namespace {

// Activates the sheet and selects the range on it, as the operations that
// work through the selection do first.
CellRange SelectOn(office::Sheet& sheet, std::string_view range)
{
    const CellRange r = office::ParseRange(range);
    sheet.workbook().activate(sheet.name());
    sheet.selection = r;
    sheet.activeCell = r.topLeft();
    return r;
}

// Selects a range of a sheet without activating it.
CellRange Select(office::Sheet& sheet, std::string_view range)
{
    const CellRange r = office::ParseRange(range);
    sheet.selection = r;
    sheet.activeCell = r.topLeft();
    return r;
}

void SetBorders(office::Sheet& sheet, const CellRange& r, std::initializer_list<int> indices, Border b)
{
    for (int i : indices)
        sheet.setBorder(r, static_cast<BorderIndex>(i), b);
}

}  // namespace

void ShowAndActivateSheet(std::string_view sheet)
{
    office::Workbook& book = office::ActiveBook();
    office::Sheet& s = book.sheet(sheet);
    s.visibility = office::Visibility::Visible;
    book.activate(s.name());
    s.showGridLines = false;
}

void HideSheet(std::string_view sheet)
{
    office::Workbook& book = office::ActiveBook();
    office::Sheet& s = book.sheet(sheet);
    if (s.visibility != office::Visibility::Visible)
        return;
    int visibleOthers = 0, next = -1;
    for (int i = 0; i < book.sheetCount(); ++i)
        if (&book.sheet(i) != &s && book.sheet(i).visibility == office::Visibility::Visible) {
            ++visibleOthers;
            if (next < 0 || (next < book.indexOf(s) && i > book.indexOf(s)))
                next = i;
        }
    if (visibleOthers == 0)
        throw WorkbookError("the last visible sheet cannot be hidden");
    s.visibility = office::Visibility::Hidden;
    if (&book.activeSheet() == &s)
        book.setActiveSheetIndex(next);
}

office::CellValue GetCellValue(std::string_view cell)
{
    const office::CellRef r = office::ParseCellRef(cell);
    return office::CurrentSheet().value(r.row, r.col);
}

void SetCellValue(std::string_view cell, const office::CellValue& value)
{
    office::Sheet& s = office::CurrentSheet();
    s.requireWritable();
    if (value.isNumber() && !std::isfinite(value.number()))
        throw WorkbookError("a value that is not a finite number cannot be written to " + std::string(cell));
    const CellRange r = office::ParseRange(cell);
    if (r.wholeRows() || r.wholeColumns())
        throw WorkbookError("whole rows or columns cannot take a value");
    // As in a spreadsheet: a leading apostrophe only marks the rest as text
    // and is not part of the value, and an empty text empties the cell.
    office::CellValue stored = value;
    if (value.isText() && !value.text().empty() && value.text().front() == '\'')
        stored = office::CellValue(value.text().substr(1));
    if (stored.isText() && stored.text().empty())
        stored = office::CellValue();
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col)
            s.setValue(row, col, stored);
    if (value.isText() && value.text() == "-")
        s.updateFormat(r, [](office::CellFormat& f) { f.horizontal = office::HAlign::Center; });
}

void SaveWorkbookAs(const std::string& path)
{
    office::Workbook& book = office::ActiveBook();
    office::SaveWorkbook(book, path);
    book.path = path;
    ExcelApp->CloseActiveWorkbook();
    ExcelApp.reset();
}

void DeleteRange(std::string_view range, std::string_view direction)
{
    office::Sheet& s = office::CurrentSheet();
    const CellRange r = SelectOn(s, range);
    if (direction == "L")
        s.deleteCells(r, true);
    else if (direction == "U")
        s.deleteCells(r, false);
    else
        throw WorkbookError("unknown delete direction \"" + std::string(direction) + "\"");
}

void InsertRowsAt(std::string_view rows)
{
    office::Sheet& s = office::CurrentSheet();
    const CellRange r = SelectOn(s, rows);
    if (!r.wholeRows())
        throw WorkbookError("\"" + std::string(rows) + "\" is not a row reference");
    s.insertCells(r, true);
}

void ProtectSheet(std::string_view sheet)
{
    office::Sheet& s = office::ActiveBook().sheet(sheet);
    const std::string password = office::settings::SheetPassword();
    if (s.isProtected()) {
        if (!office::PasswordMatches(s.protection, password))
            throw WorkbookError("sheet \"" + s.name() + "\" is protected with another password");
        return;
    }
    s.protect(password);
}

void UnprotectSheet(std::string_view sheet)
{
    office::Sheet& s = office::ActiveBook().sheet(sheet);
    // The template is locked with the default password when it is built, so a
    // password changed in the settings must still open the template's sheets.
    const std::string configured = office::settings::SheetPassword();
    if (s.isProtected() && !office::PasswordMatches(s.protection, configured) &&
        office::PasswordMatches(s.protection, office::settings::kDefaultSheetPassword)) {
        s.unprotect(office::settings::kDefaultSheetPassword);
        return;
    }
    s.unprotect(configured);
}

void DeleteShape(std::string_view shape)
{
    office::ActiveBook().activeSheet().deleteShape(shape);
}

void DeleteWorksheet(std::string_view sheet)
{
    office::ActiveBook().deleteSheet(sheet);
}

void SetTopBorderMedium(std::string_view range)
{
    office::Sheet& s = office::CurrentSheet();
    const CellRange r = Select(s, range);
    SetBorders(s, r, {5, 6, 7}, Border{});
    s.setBorder(r, BorderIndex::EdgeTop, Border{LineStyle::Medium, office::kAutomatic});
    SetBorders(s, r, {9, 10, 11}, Border{});
}

void SetTopBorderDouble(std::string_view range)
{
    office::Sheet& s = office::CurrentSheet();
    const CellRange r = Select(s, range);
    s.setBorder(r, BorderIndex::EdgeTop, Border{LineStyle::Double, office::kAutomatic});
}

void ClearRangeBorders(std::string_view range)
{
    office::Sheet& s = office::CurrentSheet();
    const CellRange r = Select(s, range);
    SetBorders(s, r, {5, 6, 7, 8, 9, 10, 11}, Border{});
}

void CutAndPasteRange(std::string_view source, std::string_view target)
{
    office::Sheet& s = office::CurrentSheet();
    const CellRange src = SelectOn(s, source);
    const CellRange dst = office::ParseRange(target);
    const bool single = dst.rowCount() == 1 && dst.columnCount() == 1;
    if (!single && (dst.rowCount() != src.rowCount() || dst.columnCount() != src.columnCount()))
        throw WorkbookError("the cut area and the paste area are not the same size");
    s.cutAndPaste(src, dst.topLeft());
    s.selection = CellRange(dst.top, dst.left, dst.top + src.rowCount() - 1, dst.left + src.columnCount() - 1);
    s.activeCell = dst.topLeft();
}

void InsertCellsShiftDown(std::string_view range)
{
    office::Sheet& s = office::CurrentSheet();
    const CellRange r = SelectOn(s, range);
    s.insertCells(r, true);
}

void SelectRange(std::string_view sheet, std::string_view range)
{
    office::Sheet& s = office::ActiveBook().sheet(sheet);
    SelectOn(s, range);
}

void SetActiveSheetGridLines(bool on)
{
    office::ActiveBook().activeSheet().showGridLines = on;
}
