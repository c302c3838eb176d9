#pragma once
// What a writer does to one sheet of a workbook, as plain data: the cells it
// writes and the tidy-up operations that follow, in the order they must run.
// A design step or a report writer returns a SheetEdits; the command's
// session applies it to the workbook (shell/SheetEditsApplier.h). Tests read
// the edits without any workbook.
//
// No Qt, no workbook.

#include <string>
#include <variant>
#include <vector>

namespace sheet_edits {

// A cell value: a raw number or a text (a text starting with an apostrophe
// is stored without it, as a spreadsheet does: "'-2/3" keeps "-2/3" as text).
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
        PageStarts,         // rows: the first row of each page after the first
        PagesFromBreaks,    // the pages again from the manual breaks the rows kept
    };
    Kind kind = Kind::SetCell;
    std::string a;
    std::string b;
    ShiftDirection direction = ShiftDirection::Up;
    EditValue value = 0.0;
    std::vector<int> rows;
};

// The edits of one sheet. Writers show and activate the sheet (grid lines
// off) before the first operation.
struct SheetEdits {
    std::string sheet;
    std::vector<SheetOp> ops;

    void Set(std::string cell, double v) { ops.push_back({SheetOp::Kind::SetCell, std::move(cell), {}, ShiftDirection::Up, v}); }
    void Set(std::string cell, std::string text) {
        ops.push_back({SheetOp::Kind::SetCell, std::move(cell), {}, ShiftDirection::Up, std::move(text)});
    }
    void Set(std::string cell, const char* text) { Set(std::move(cell), std::string(text)); }
    void Set(std::string cell, EditValue v) { ops.push_back({SheetOp::Kind::SetCell, std::move(cell), {}, ShiftDirection::Up, std::move(v)}); }
    void DeleteRange(std::string range, ShiftDirection direction) {
        ops.push_back({SheetOp::Kind::DeleteRange, std::move(range), {}, direction, 0.0});
    }
    void InsertRowsAt(std::string rows) { ops.push_back({SheetOp::Kind::InsertRowsAt, std::move(rows), {}, ShiftDirection::Up, 0.0}); }
    void InsertCellsDown(std::string range) {
        ops.push_back({SheetOp::Kind::InsertCellsDown, std::move(range), {}, ShiftDirection::Up, 0.0});
    }
    void CutPaste(std::string source, std::string target) {
        ops.push_back({SheetOp::Kind::CutPaste, std::move(source), std::move(target), ShiftDirection::Up, 0.0});
    }
    void DeleteShape(std::string name) { ops.push_back({SheetOp::Kind::DeleteShape, std::move(name), {}, ShiftDirection::Up, 0.0}); }
    void SetTopBorderMedium(std::string range) {
        ops.push_back({SheetOp::Kind::SetTopBorderMedium, std::move(range), {}, ShiftDirection::Up, 0.0});
    }
    void Select(std::string range) { ops.push_back({SheetOp::Kind::Select, std::move(range), {}, ShiftDirection::Up, 0.0}); }
    void SetTopBorderDouble(std::string range) { Range(SheetOp::Kind::SetTopBorderDouble, std::move(range)); }
    void ClearBorders(std::string range) { Range(SheetOp::Kind::ClearBorders, std::move(range)); }
    void ShowAndActivate() { Range(SheetOp::Kind::ShowAndActivate, {}); }
    void GridLines(bool on) { ops.push_back({SheetOp::Kind::GridLines, {}, {}, ShiftDirection::Up, on ? 1.0 : 0.0}); }
    void Protect() { Range(SheetOp::Kind::Protect, {}); }
    void Unprotect() { Range(SheetOp::Kind::Unprotect, {}); }
    void Hide() { Range(SheetOp::Kind::Hide, {}); }
    void DeleteSheet() { Range(SheetOp::Kind::DeleteSheet, {}); }
    void PageStarts(std::vector<int> firstRows)
    {
        ops.push_back({SheetOp::Kind::PageStarts, {}, {}, ShiftDirection::Up, 0.0, std::move(firstRows)});
    }
    void PagesFromBreaks() { Range(SheetOp::Kind::PagesFromBreaks, {}); }

    // Appends the operations of another SheetEdits of the same sheet.
    void Append(const SheetEdits& more) { ops.insert(ops.end(), more.ops.begin(), more.ops.end()); }

    // The value last written to a cell by these edits (for tests); nullptr when none.
    const EditValue* ValueAt(const std::string& cell) const {
        const EditValue* found = nullptr;
        for (const SheetOp& op : ops) {
            if (op.kind == SheetOp::Kind::SetCell && op.a == cell) found = &op.value;
        }
        return found;
    }

private:
    void Range(SheetOp::Kind kind, std::string range) { ops.push_back({kind, std::move(range), {}, ShiftDirection::Up, 0.0}); }
};

}  // namespace sheet_edits
