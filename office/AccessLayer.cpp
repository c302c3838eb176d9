/*
 * Carries out the calculation steps' workbook edits on an application and a current-sheet name
 * that the owner holds and passes in by reference. Each method reaches the workbook through
 * ActiveBook, which throws while the owner's application pointer is empty. The cell operations
 * look up their sheet by the current-sheet name on every call, so changing that string takes
 * effect at once. A1 texts are parsed before the workbook changes, and the selection-based
 * operations also move the sheet's selection and active cell. SaveWorkbookAs ends the session: it
 * empties the owner's pointer, so later calls throw until the owner sets a new application.
 */
#include "office/AccessLayer.h"

#include "office/ExcelApplication.h"
#include "office/Settings.h"
#include "office/Xlsx.h"

#include <cmath>

using office::Border;
using office::BorderIndex;
using office::CellRange;
using office::LineStyle;
using office::WorkbookError;

namespace {

// Activates the sheet and selects the range on it, as the operations that
// work through the selection do first.
CellRange SelectOn(office::Sheet& sheet, std::string_view range)
{
    // Parsing comes first, so a bad reference throws before the active sheet or the selection
    // changes.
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

// Each index is cast to BorderIndex and given the same border; Border{} is the value the callers
// pass to take lines away.
void SetBorders(office::Sheet& sheet, const CellRange& r, std::initializer_list<int> indices, Border b)
{
    for (int i : indices)
        sheet.setBorder(r, static_cast<BorderIndex>(i), b);
}

}  // namespace

namespace office {

Workbook& AccessLayer::ActiveBook()
{
    // app_ refers to the owner's pointer, so once SaveWorkbookAs has reset it, every operation
    // fails here rather than dereferencing an empty pointer.
    if (!app_)
        throw WorkbookError("the spreadsheet application has not been started");
    return app_->ActiveWorkbook();
}

Sheet& AccessLayer::CurrentSheet()
{
    return ActiveBook().sheet(currentSheet_);
}

void AccessLayer::ShowAndActivateSheet(std::string_view sheet)
{
    office::Workbook& book = ActiveBook();
    office::Sheet& s = book.sheet(sheet);
    // The sheet is made visible before it is activated, so the sheet that becomes active is never
    // a hidden one.
    s.visibility = office::Visibility::Visible;
    book.activate(s.name());
    s.showGridLines = false;
}

void AccessLayer::HideSheet(std::string_view sheet)
{
    office::Workbook& book = ActiveBook();
    office::Sheet& s = book.sheet(sheet);
    // A sheet that is not in the Visible state is left exactly as it is, whatever its other state.
    if (s.visibility != office::Visibility::Visible)
        return;
    int visibleOthers = 0, next = -1;
    for (int i = 0; i < book.sheetCount(); ++i)
        if (&book.sheet(i) != &s && book.sheet(i).visibility == office::Visibility::Visible) {
            ++visibleOthers;
            // The sheet to activate next is the first visible sheet after the hidden one, or, if
            // none follows it, the first visible sheet in the book. With sheets 0 to 4 where 2 is
            // being hidden and 0, 1, 3 and 4 are visible, the pick is 0, then 3, and 3 is kept.
            if (next < 0 || (next < book.indexOf(s) && i > book.indexOf(s)))
                next = i;
        }
    if (visibleOthers == 0)
        throw WorkbookError("the last visible sheet cannot be hidden");
    s.visibility = office::Visibility::Hidden;
    // Activation moves only when the hidden sheet was the active one.
    if (&book.activeSheet() == &s)
        book.setActiveSheetIndex(next);
}

office::CellValue AccessLayer::GetCellValue(std::string_view cell)
{
    // ParseCellRef accepts a single cell only, so a range such as "A1:B2" throws here.
    const office::CellRef r = office::ParseCellRef(cell);
    return CurrentSheet().value(r.row, r.col);
}

void AccessLayer::SetCellValue(std::string_view cell, const office::CellValue& value)
{
    office::Sheet& s = CurrentSheet();
    // The protection check runs before any validation, so a protected sheet refuses even a value
    // that would be rejected anyway.
    s.requireWritable();
    if (value.isNumber() && !std::isfinite(value.number()))
        throw WorkbookError("a value that is not a finite number cannot be written to " + std::string(cell));
    const CellRange r = office::ParseRange(cell);
    // A range is allowed and every cell in it receives the value. Whole rows or columns are
    // refused because the loop below would visit every cell across the full sheet width or height.
    if (r.wholeRows() || r.wholeColumns())
        throw WorkbookError("whole rows or columns cannot take a value");
    // As in a spreadsheet: a leading apostrophe only marks the rest as text
    // and is not part of the value, and an empty text empties the cell.
    office::CellValue stored = value;
    if (value.isText() && !value.text().empty() && value.text().front() == '\'')
        stored = office::CellValue(value.text().substr(1));
    // Because the apostrophe is stripped first, the text "'" on its own also empties the cell.
    if (stored.isText() && stored.text().empty())
        stored = office::CellValue();
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col)
            s.setValue(row, col, stored);
    // This test looks at the value as passed in, so "'-" is stored as "-" but is not centred.
    // Centring applies to the whole range.
    if (value.isText() && value.text() == "-")
        s.updateFormat(r, [](office::CellFormat& f) { f.horizontal = office::HAlign::Center; });
}

void AccessLayer::SaveWorkbookAs(const std::string& path)
{
    office::Workbook& book = ActiveBook();
    // The path is recorded and the application released only after the save returns. A failing
    // save leaves the workbook open, its path unchanged and the application in place.
    office::SaveWorkbook(book, path);
    book.path = path;
    app_->CloseActiveWorkbook();
    app_.reset();
}

void AccessLayer::DeleteRange(std::string_view range, ShiftDirection direction)
{
    office::Sheet& s = CurrentSheet();
    const CellRange r = SelectOn(s, range);
    // The sheet has already been activated and the range selected, so an unknown direction throws
    // after the selection has moved.
    if (direction == ShiftDirection::Left)
        s.deleteCells(r, true);
    else if (direction == ShiftDirection::Up)
        s.deleteCells(r, false);
    else
        throw WorkbookError("unknown delete direction " + std::to_string(static_cast<int>(direction)));
}

void AccessLayer::InsertRowsAt(std::string_view rows)
{
    office::Sheet& s = CurrentSheet();
    const CellRange r = SelectOn(s, rows);
    // The row check comes after SelectOn, so a bad reference such as "B3" still leaves the sheet
    // active with B3 selected.
    if (!r.wholeRows())
        throw WorkbookError("\"" + std::string(rows) + "\" is not a row reference");
    s.insertCells(r, true);
}

void AccessLayer::ProtectSheet(std::string_view sheet)
{
    office::Sheet& s = ActiveBook().sheet(sheet);
    const std::string password = office::settings::SheetPassword();
    // Protecting an already protected sheet is a no-op when the configured password matches. A
    // different password throws rather than being replaced.
    if (s.isProtected()) {
        if (!office::PasswordMatches(s.protection, password))
            throw WorkbookError("sheet \"" + s.name() + "\" is protected with another password");
        return;
    }
    s.protect(password);
}

void AccessLayer::UnprotectSheet(std::string_view sheet)
{
    office::Sheet& s = ActiveBook().sheet(sheet);
    // The template is locked with the default password when it is built, so a
    // password changed in the settings must still open the template's sheets.
    const std::string configured = office::settings::SheetPassword();
    // The default password is tried only when it matches and the configured one does not. In every
    // other case the configured password is used.
    if (s.isProtected() && !office::PasswordMatches(s.protection, configured) &&
        office::PasswordMatches(s.protection, office::settings::kDefaultSheetPassword)) {
        s.unprotect(office::settings::kDefaultSheetPassword);
        return;
    }
    s.unprotect(configured);
}

void AccessLayer::DeleteShape(std::string_view shape)
{
    // Shapes are looked up on the active sheet, which need not be the current sheet.
    ActiveBook().activeSheet().deleteShape(shape);
}

void AccessLayer::DeleteWorksheet(std::string_view sheet)
{
    ActiveBook().deleteSheet(sheet);
}

void AccessLayer::SetTopBorderMedium(std::string_view range)
{
    office::Sheet& s = CurrentSheet();
    const CellRange r = Select(s, range);
    SetBorders(s, r, {5, 6, 7}, Border{});
    s.setBorder(r, BorderIndex::EdgeTop, Border{LineStyle::Medium, office::kAutomatic});
    SetBorders(s, r, {9, 10, 11}, Border{});
}

void AccessLayer::SetTopBorderDouble(std::string_view range)
{
    office::Sheet& s = CurrentSheet();
    const CellRange r = Select(s, range);
    s.setBorder(r, BorderIndex::EdgeTop, Border{LineStyle::Double, office::kAutomatic});
}

void AccessLayer::ClearRangeBorders(std::string_view range)
{
    office::Sheet& s = CurrentSheet();
    const CellRange r = Select(s, range);
    SetBorders(s, r, {5, 6, 7, 8, 9, 10, 11}, Border{});
}

void AccessLayer::CutAndPasteRange(std::string_view source, std::string_view target)
{
    office::Sheet& s = CurrentSheet();
    const CellRange src = SelectOn(s, source);
    const CellRange dst = office::ParseRange(target);
    // The paste target is either one cell, taken as the top-left corner, or a range of exactly the
    // source's size.
    const bool single = dst.rowCount() == 1 && dst.columnCount() == 1;
    if (!single && (dst.rowCount() != src.rowCount() || dst.columnCount() != src.columnCount()))
        throw WorkbookError("the cut area and the paste area are not the same size");
    s.cutAndPaste(src, dst.topLeft());
    // The new selection is the pasted area. For example, source "A1:B3" with target "D5" gives
    // rows 5 to 5+3-1=7 and columns 4 to 4+2-1=5, which is D5:E7.
    s.selection = CellRange(dst.top, dst.left, dst.top + src.rowCount() - 1, dst.left + src.columnCount() - 1);
    s.activeCell = dst.topLeft();
}

void AccessLayer::InsertCellsShiftDown(std::string_view range)
{
    office::Sheet& s = CurrentSheet();
    const CellRange r = SelectOn(s, range);
    s.insertCells(r, true);
}

void AccessLayer::SelectRange(std::string_view sheet, std::string_view range)
{
    // The named sheet is activated and selected on, but the current-sheet name is not changed.
    office::Sheet& s = ActiveBook().sheet(sheet);
    SelectOn(s, range);
}

void AccessLayer::SetActiveSheetGridLines(bool on)
{
    // This acts on the active sheet, which may differ from the current sheet.
    ActiveBook().activeSheet().showGridLines = on;
}

}  // namespace office
