#pragma once
// What a writer does to one sheet of a workbook, as plain data: the cells it
// writes and the tidy-up operations that follow, in the order they must run.
// A design step or a report writer returns a SheetEdits; the command's
// session applies it to the workbook (shell/SheetEditsApplier.h). Tests read
// the edits without any workbook.
//
// No Qt, no workbook.

#include "shell/core/ReportPages.h"

#include <string>
#include <variant>
#include <vector>

namespace sheet_edits {

// A cell value: a raw number (a zero is written as +0, never -0) or a text (a
// text starting with an apostrophe is stored without it, as a spreadsheet
// does: "'-2/3" keeps "-2/3" as text).
using EditValue = std::variant<double, std::string>;

// Where the cells beside a deleted range go: those on its right move left,
// or those below it move up.
enum class ShiftDirection { Left, Up };

struct SheetOp {
    enum class Kind {
        SetCell,            // a: cell, value
        DeleteRange,        // a: range or rows ("142:142"), direction
        InsertRowsAt,       // a: rows ("57:57")
        InsertCellsDown,    // a: range; cells below move down
        CutPaste,           // a: source range, b: target cell
        DeleteShape,        // a: shape name on the sheet
        SetTopBorderMedium, // a: range
        Select,             // a: cell or range of this sheet
        SetTopBorderDouble, // a: range
        ClearBorders,       // a: range; edges and inside vertical lines
        ShowAndActivate,    // the sheet shown and active, grid lines off
        GridLines,          // value: 1 on, 0 off (the active sheet)
        Protect,            // the sheet, with the settings' password
        Unprotect,
        Hide,
        DeleteSheet,        // the sheet leaves the workbook
        PageStarts,         // rows: the first row of each page after the first;
                            // the rows the marks keep together stay together
        PagesFromBreaks,    // the same from the manual breaks the rows kept
        MarkRow,            // a: cell whose row takes the role rows[0] (report_pages::RowRole)
    };
    Kind kind = Kind::SetCell;
    std::string a;
    std::string b;
    ShiftDirection direction = ShiftDirection::Up;
    EditValue value = 0.0;
    std::vector<int> rows;
};

// The edits of one sheet, run in order. The design steps' writer shows and
// activates the sheet (grid lines off) before the first operation; the
// other writers say so with ShowAndActivate where they need it.
struct SheetEdits {
    std::string sheet;
    std::vector<SheetOp> ops;

    void Set(std::string cell, double v) { Add(SheetOp::Kind::SetCell, std::move(cell), {}, v); }
    void Set(std::string cell, std::string text) { Add(SheetOp::Kind::SetCell, std::move(cell), {}, std::move(text)); }
    void Set(std::string cell, const char* text) { Set(std::move(cell), std::string(text)); }
    void Set(std::string cell, EditValue v) { Add(SheetOp::Kind::SetCell, std::move(cell), {}, std::move(v)); }
    // A value the cell keeps exactly: a text that starts with an apostrophe
    // (a title typed so) gets one more in front, which the cell drops.
    void SetLiteral(std::string cell, EditValue v)
    {
        if (auto* text = std::get_if<std::string>(&v); text && text->starts_with('\''))
            text->insert(0, 1, '\'');
        Set(std::move(cell), std::move(v));
    }
    void DeleteRange(std::string range, ShiftDirection direction)
    {
        Add(SheetOp::Kind::DeleteRange, std::move(range), {}, 0.0, direction);
    }
    void InsertRowsAt(std::string rows) { Add(SheetOp::Kind::InsertRowsAt, std::move(rows)); }
    void InsertCellsDown(std::string range) { Add(SheetOp::Kind::InsertCellsDown, std::move(range)); }
    void CutPaste(std::string source, std::string target)
    {
        Add(SheetOp::Kind::CutPaste, std::move(source), std::move(target));
    }
    void DeleteShape(std::string name) { Add(SheetOp::Kind::DeleteShape, std::move(name)); }
    void SetTopBorderMedium(std::string range) { Add(SheetOp::Kind::SetTopBorderMedium, std::move(range)); }
    void Select(std::string range) { Add(SheetOp::Kind::Select, std::move(range)); }
    void SetTopBorderDouble(std::string range) { Add(SheetOp::Kind::SetTopBorderDouble, std::move(range)); }
    void ClearBorders(std::string range) { Add(SheetOp::Kind::ClearBorders, std::move(range)); }
    void ShowAndActivate() { Add(SheetOp::Kind::ShowAndActivate); }
    void GridLines(bool on) { Add(SheetOp::Kind::GridLines, {}, {}, on ? 1.0 : 0.0); }
    void Protect() { Add(SheetOp::Kind::Protect); }
    void Unprotect() { Add(SheetOp::Kind::Unprotect); }
    void Hide() { Add(SheetOp::Kind::Hide); }
    void DeleteSheet() { Add(SheetOp::Kind::DeleteSheet); }
    void PageStarts(std::vector<int> firstRows)
    {
        Add(SheetOp::Kind::PageStarts);
        ops.back().rows = std::move(firstRows);
    }
    void PagesFromBreaks() { Add(SheetOp::Kind::PagesFromBreaks); }
    // The layout's marks on the rows, handed to the engine before the edits
    // that move them.
    void MarkRows(const report_pages::RowMarks& marks)
    {
        for (const report_pages::RowMark& m : marks) {
            Add(SheetOp::Kind::MarkRow, m.cell);
            ops.back().rows = {static_cast<int>(m.role)};
        }
    }

    // The value last written to a cell by these edits (for tests); nullptr when none.
    const EditValue* ValueAt(const std::string& cell) const {
        const EditValue* found = nullptr;
        for (const SheetOp& op : ops) {
            if (op.kind == SheetOp::Kind::SetCell && op.a == cell) found = &op.value;
        }
        return found;
    }

private:
    void Add(SheetOp::Kind kind, std::string a = {}, std::string b = {}, EditValue value = 0.0,
             ShiftDirection direction = ShiftDirection::Up)
    {
        SheetOp op;
        op.kind = kind;
        op.a = std::move(a);
        op.b = std::move(b);
        op.direction = direction;
        // A zero a negation left negative would show as "-0" in its cell.
        if (double* v = std::get_if<double>(&value); v && *v == 0)
            *v = 0.0;
        op.value = std::move(value);
        ops.push_back(std::move(op));
    }
};

}  // namespace sheet_edits
