#pragma once
// The workbook model: what the program needs of a spreadsheet and no more.
// Sheets of cells (empty, number or text) with formats, merged ranges,
// sizes, page set-up, protection and named shapes. The model knows nothing
// of the calculations that fill it; the .xlsx reader and writer
// (office/Xlsx.h), the access layer (office/AccessLayer.h) and the sheet
// painter (office/SheetPainter.h) all work on it.

#include "office/CellAddress.h"

#include <QByteArray>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace office {

// ---------------------------------------------------------------- values

// Where a piece of text sits against the line: an exponent or a unit's
// power above it, an index below it.
enum class Script : std::uint8_t { Baseline, Superscript, Subscript };

// A run of a rich text: its characters and where they sit. Everything else
// about the run's look is the cell's font.
struct TextRun {
    std::string text;
    Script script = Script::Baseline;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The value of a cell: empty, a number or a text. Text is kept verbatim:
// nothing is ever parsed into a number, a date or a formula. A text may
// carry runs (superscripts and subscripts); text() is then the runs'
// characters one after another.
class CellValue {
public:
    enum class Kind : std::uint8_t { Empty, Number, Text };

    CellValue() = default;
    CellValue(double v) : kind_(Kind::Number), number_(v) {}
    CellValue(int v) : kind_(Kind::Number), number_(v) {}
    CellValue(long v) : kind_(Kind::Number), number_(static_cast<double>(v)) {}
    CellValue(long long v) : kind_(Kind::Number), number_(static_cast<double>(v)) {}
    CellValue(unsigned v) : kind_(Kind::Number), number_(v) {}
    CellValue(unsigned long v) : kind_(Kind::Number), number_(static_cast<double>(v)) {}
    CellValue(unsigned long long v) : kind_(Kind::Number), number_(static_cast<double>(v)) {}
    CellValue(std::string v) : kind_(Kind::Text), text_(std::move(v)) {}
    CellValue(std::string_view v) : kind_(Kind::Text), text_(v) {}
    CellValue(const char* v) : kind_(Kind::Text), text_(v) {}

    // A text of runs. Neighbouring runs of one script are joined; runs all
    // on the baseline give a plain text.
    static CellValue Rich(std::vector<TextRun> runs);
    // A text written as an engineer marks it up: "^{...}" raises and
    // "_{...}" lowers what the braces hold ("kN/m^{2.5}", "ω_{a}"); every
    // other character, "^" and "_" without a brace included, is kept.
    static CellValue Scripted(std::string_view markup);

    Kind kind() const { return kind_; }
    bool isEmpty() const { return kind_ == Kind::Empty; }
    bool isNumber() const { return kind_ == Kind::Number; }
    bool isText() const { return kind_ == Kind::Text; }
    // The number; 0 when the value is not a number.
    double number() const { return kind_ == Kind::Number ? number_ : 0.0; }
    // The text; empty when the value is not a text.
    const std::string& text() const { return text_; }
    // The runs of a rich text; nullptr for a plain text or no text.
    const std::vector<TextRun>* runs() const { return runs_.get(); }
    // The value as a text box would take it: "" for empty, the shortest
    // decimal text for a number, the text itself otherwise.
    std::string toText() const;

    friend bool operator==(const CellValue& a, const CellValue& b);

private:
    Kind kind_ = Kind::Empty;
    double number_ = 0.0;
    std::string text_;
    std::shared_ptr<const std::vector<TextRun>> runs_;  // shared by copies; never changed
};

// ---------------------------------------------------------------- formats

// ARGB colour; 0 means "automatic" (black text, black lines, no fill).
using Color = std::uint32_t;
inline constexpr Color kAutomatic = 0;

enum class HAlign : std::uint8_t { General, Left, Center, Right, Fill, Justify, CenterContinuous, Distributed };
enum class VAlign : std::uint8_t { Bottom, Center, Top, Justify, Distributed };

// Line styles as the file format names them. Excel's LineStyle/Weight pairs
// map onto them: continuous+thin = Thin, continuous+medium = Medium,
// double = Double, and so on.
enum class LineStyle : std::uint8_t {
    None, Thin, Medium, Thick, Double, Hair, Dotted, Dashed, DashDot, DashDotDot,
    MediumDashed, MediumDashDot, MediumDashDotDot, SlantDashDot
};

struct Border {
    LineStyle style = LineStyle::None;
    Color color = kAutomatic;
    bool present() const { return style != LineStyle::None; }
    friend bool operator==(const Border&, const Border&) = default;
};

// The default face is the Japanese proportional Gothic a Japanese
// spreadsheet uses; the painter substitutes an installed CJK face.
inline constexpr const char* kDefaultFontName = "ＭＳ Ｐゴシック";
inline constexpr double kDefaultFontSize = 11.0;

struct Font {
    std::string name = kDefaultFontName;
    double size = kDefaultFontSize;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    Color color = kAutomatic;
    // The whole cell raised or lowered, as an exponent written into a cell
    // of its own beside its "×10".
    Script script = Script::Baseline;
    friend bool operator==(const Font&, const Font&) = default;
};

// Everything about a cell but its value. Interned in the workbook's style
// pool: cells carry a small index, so 200 000 cells of a few looks cost
// little.
struct CellFormat {
    std::string numberFormat = "General";
    HAlign horizontal = HAlign::General;
    VAlign vertical = VAlign::Bottom;  // Japanese templates often use Center
    bool wrapText = false;
    bool shrinkToFit = false;
    int indent = 0;
    Font font;
    Color fill = kAutomatic;  // solid fill colour; automatic = no fill
    Border left, right, top, bottom;
    Border diagonalDown, diagonalUp;
    bool locked = true;
    friend bool operator==(const CellFormat&, const CellFormat&) = default;
};

// Border indices as a spreadsheet program numbers them.
enum class BorderIndex : int {
    DiagonalDown = 5, DiagonalUp = 6, EdgeLeft = 7, EdgeTop = 8, EdgeBottom = 9, EdgeRight = 10,
    InsideVertical = 11, InsideHorizontal = 12
};

// ---------------------------------------------------------------- cells

struct Cell {
    CellValue value;
    std::uint32_t style = 0;  // index into Workbook::styles(); 0 = default
    // The file held the value in a form this engine never writes: a formula's
    // cached value, a boolean, an error, a date, a type it does not know, a
    // tag its content disagrees with, a number padded with blanks. The value
    // is still read as a spreadsheet program would; a reader of its own data
    // refuses such a cell. Writing a value clears the mark.
    bool foreign = false;
    bool blank() const { return value.isEmpty() && style == 0; }
};

// ---------------------------------------------------------------- shapes

enum class ShapeKind : std::uint8_t { Picture, EmbeddedDrawing };

// Where a shape sits: its top-left corner is `from` plus an offset in
// points, and it has a fixed size in points. Inserting or deleting cells
// before `from` moves the shape with them.
struct ShapeAnchor {
    CellRef from;
    double dxPt = 0.0;
    double dyPt = 0.0;
    double widthPt = 0.0;
    double heightPt = 0.0;
    friend bool operator==(const ShapeAnchor&, const ShapeAnchor&) = default;
};

struct Shape {
    std::string name;  // looked up by this ("オブジェクト 1", "Object 46")
    ShapeKind kind = ShapeKind::Picture;
    ShapeAnchor anchor;
    QByteArray picture;        // PNG shown and printed; may be empty
    std::string embeddedData;  // opaque UTF-8 payload of an embedded drawing
    std::string description;   // alternative text
};

// ---------------------------------------------------------------- row roles

// What a row is to the pages a sheet prints on, as the report's layout
// declares it (the engine reads no text to tell). A role sits on a cell of
// its row and moves with that cell as a shape's anchor does: with whole rows
// inserted and deleted, as the row breaks do, and with the cells moved up or
// left; it goes with the cell when the cell is deleted, and counts for
// nothing while its row holds no value.
enum class RowRole : std::uint8_t {
    Heading,       // a section begins here
    Continuation,  // a section that goes on with the table above, its head repeated below
    Head,          // a row of a table's head: kept with the row below
    Entry,         // the first line of a numbered entry, a sub-heading: kept with the row below
    EntryLine,     // a further line of an entry: kept with the row above
    Sum,           // a table's row of sums: kept with the table
    Conclusion,    // what the rows above conclude: kept with them
    Spacer,        // a spacing row that stays shown though it holds nothing
};

struct RowMark {
    CellRef at;
    RowRole role = RowRole::Heading;
    friend bool operator==(const RowMark&, const RowMark&) = default;
};

// ---------------------------------------------------------------- page set-up

enum class Orientation : std::uint8_t { Default, Portrait, Landscape };

struct PageSetup {
    int paperSize = 9;  // 9 = A4, 8 = A3, 1 = Letter (the file format's codes)
    Orientation orientation = Orientation::Portrait;
    // Margins in inches, as the file format keeps them.
    double leftMargin = 0.7, rightMargin = 0.7, topMargin = 0.75, bottomMargin = 0.75;
    double headerMargin = 0.3, footerMargin = 0.3;
    int scale = 100;            // percent, used unless fitToPage
    bool fitToPage = false;     // then fitToWidth x fitToHeight pages (0 = as many as needed)
    int fitToWidth = 1;
    int fitToHeight = 1;
    bool centerHorizontally = false;
    bool centerVertically = false;
    std::optional<CellRange> printArea;
    std::vector<int> rowBreaks;     // a page ends after each of these rows, ascending
    std::vector<int> columnBreaks;  // a page ends after each of these columns, ascending
    // Header and footer of every page in the file format's code language
    // ("&L", "&C", "&R" sections, "&P" page, "&N" pages, "&&" an ampersand);
    // empty for none.
    std::string header;
    std::string footer;
    friend bool operator==(const PageSetup&, const PageSetup&) = default;
};

// ---------------------------------------------------------------- sheet

enum class Visibility : std::uint8_t { Visible, Hidden, VeryHidden };

// Sheet protection as the file format stores it: never the password.
struct SheetProtection {
    bool enabled = false;
    std::string algorithm;  // "SHA-512"
    std::string hashBase64;
    std::string saltBase64;
    int spinCount = 0;
    friend bool operator==(const SheetProtection&, const SheetProtection&) = default;
};

class Workbook;

struct RowInfo {
    std::vector<Cell> cells;  // index col-1; shorter than the sheet is wide
    double height = 0.0;      // points; 0 = the sheet's default
    bool hidden = false;
};

inline constexpr double kDefaultRowHeight = 13.5;     // points, for an 11 pt Gothic
inline constexpr double kDefaultColumnWidth = 8.38;   // characters of the default font
// A column width in characters of the default font, in points (as the
// file format counts it: whole pixels at 96 dpi with the cell's padding).
double ColumnWidthPoints(double characters);

class Sheet {
public:
    Sheet(Workbook& book, std::string name);
    Sheet& operator=(const Sheet&) = delete;

    Workbook& workbook() const { return *book_; }
    const std::string& name() const { return name_; }
    void setName(std::string name);

    Visibility visibility = Visibility::Visible;
    bool showGridLines = true;
    // Selection: the active cell and the selected range.
    CellRef activeCell{1, 1};
    CellRange selection{1, 1, 1, 1};
    double defaultRowHeight = kDefaultRowHeight;
    double defaultColumnWidth = kDefaultColumnWidth;
    PageSetup pageSetup;
    SheetProtection protection;

    // ----- cells
    // The cell, or an empty default cell when nothing is stored there.
    const Cell& cell(int row, int col) const;
    const Cell& cell(CellRef r) const { return cell(r.row, r.col); }
    // Grows the storage as needed.
    Cell& cellForWrite(int row, int col);
    const CellValue& value(int row, int col) const { return cell(row, col).value; }
    void setValue(int row, int col, CellValue v)
    {
        Cell& c = cellForWrite(row, col);
        c.value = std::move(v);
        c.foreign = false;
    }
    void setValue(std::string_view a1, CellValue v);
    const CellFormat& format(int row, int col) const;
    void setFormat(int row, int col, const CellFormat& f);
    // Applies `change` to the format of every cell of the range.
    void updateFormat(const CellRange& range, const std::function<void(CellFormat&)>& change);
    void updateFormat(std::string_view a1, const std::function<void(CellFormat&)>& change);

    // Rows that hold anything, as stored (row i+1 is rows()[i]).
    const std::vector<RowInfo>& rows() const { return rows_; }
    // 1-based number of the last stored row and column (0 when empty).
    int lastRow() const;
    int lastColumn() const;
    // The range that holds values or formats, or nothing.
    std::optional<CellRange> usedRange() const;

    // ----- sizes
    double columnWidth(int col) const;  // characters; 0 = hidden
    void setColumnWidth(int col, double width);
    void setColumnWidths(int first, int last, double width);
    const std::vector<double>& columnWidths() const { return columnWidths_; }  // index col-1, < 0 = default, 0 = hidden
    double rowHeight(int row) const;    // points
    void setRowHeight(int row, double height);
    void setRowHidden(int row, bool hidden);
    bool rowHidden(int row) const;

    // ----- merges
    const std::vector<CellRange>& merges() const { return merges_; }
    void merge(const CellRange& range);  // throws when it overlaps another merge
    void merge(std::string_view a1) { merge(ParseRange(a1)); }
    void unmerge(const CellRange& range);  // removes every merge inside the range
    // The merge that contains the cell, if any.
    const CellRange* mergeAt(int row, int col) const;

    // ----- shapes
    std::vector<Shape>& shapes() { return shapes_; }
    const std::vector<Shape>& shapes() const { return shapes_; }
    Shape* findShape(std::string_view name);
    const Shape* findShape(std::string_view name) const;
    Shape& shape(std::string_view name);  // throws when missing
    Shape& addShape(Shape s);
    void deleteShape(std::string_view name);  // throws when missing

    // ----- row roles (kept in memory only: a file carries none)
    const std::vector<RowMark>& rowMarks() const { return rowMarks_; }
    // Marks the cell's row; a role already on that cell gives way to it.
    void markRow(CellRef at, RowRole role);
    void clearRowMarks() { rowMarks_.clear(); }

    // ----- protection
    bool isProtected() const { return protection.enabled; }
    void protect(std::string_view password);
    // Throws when the password does not fit; does nothing when unprotected.
    void unprotect(std::string_view password);
    // Throws when the sheet is protected: called by every change of content.
    void requireWritable() const;

    // ----- structure changes, with a spreadsheet program's semantics
    // Deletes the cells of the range; cells on its right move left
    // (shiftLeft) or cells below it move up. Values, formats, merges and
    // shape anchors move; a shape anchored in the deleted cells is deleted
    // with them; row heights and page breaks move only for whole
    // rows, column widths only for whole columns. A merge that straddles the
    // edge of the moving block is refused before anything changes.
    void deleteCells(const CellRange& range, bool shiftLeft);
    // Inserts empty cells at the range, moving the cells there down (or
    // right). Whole rows take the format and height of the row above.
    void insertCells(const CellRange& range, bool shiftDown);
    // Moves the cells of `source` (values, formats, merges, shapes) so that
    // its top-left cell lands on `target`; the source is left empty.
    void cutAndPaste(const CellRange& source, CellRef target);
    // Sets one border of the range as a spreadsheet program does, with the
    // edge shared by neighbouring cells: setting or clearing the top of a
    // cell also clears the bottom of the cell above.
    void setBorder(const CellRange& range, BorderIndex index, Border border);
    void setBorder(std::string_view a1, BorderIndex index, Border border)
    {
        setBorder(ParseRange(a1), index, border);
    }
    // All four outer edges at once (a box).
    void setOutline(const CellRange& range, Border border);

private:
    friend class Workbook;
    // Member by member, for Workbook::clone, which then points the copy at
    // its own workbook.
    Sheet(const Sheet&) = default;
    void moveCellsUp(const CellRange& range);
    void moveCellsLeft(const CellRange& range);
    void checkMergesForShift(const CellRange& range, bool horizontal) const;

    Workbook* book_;
    std::string name_;
    std::vector<RowInfo> rows_;
    std::vector<double> columnWidths_;
    std::vector<CellRange> merges_;
    std::vector<Shape> shapes_;
    std::vector<RowMark> rowMarks_;
    SheetProtection removedProtection_;  // the lock unprotect() last opened
};

// ---------------------------------------------------------------- workbook

class Workbook {
public:
    Workbook();
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;
    // An independent copy: every sheet, cell, style and shape (pictures
    // share their bytes until one side changes them).
    std::unique_ptr<Workbook> clone() const;

    // ----- sheets, in tab order
    int sheetCount() const { return static_cast<int>(sheets_.size()); }
    Sheet& sheet(int index);
    const Sheet& sheet(int index) const;
    Sheet* findSheet(std::string_view name);
    const Sheet* findSheet(std::string_view name) const;
    Sheet& sheet(std::string_view name);  // throws when missing
    const Sheet& sheet(std::string_view name) const;
    int indexOf(const Sheet& s) const;
    Sheet& addSheet(std::string name);  // throws on a duplicate or invalid name
    // Throws when it would leave no visible sheet.
    void deleteSheet(std::string_view name);

    Sheet& activeSheet();
    const Sheet& activeSheet() const;
    int activeSheetIndex() const { return active_; }
    // Makes the sheet active; a hidden sheet cannot be activated (throws).
    void activate(std::string_view name);
    void setActiveSheetIndex(int index);

    // ----- style pool
    const std::vector<CellFormat>& styles() const { return styles_; }
    const CellFormat& style(std::uint32_t index) const { return styles_.at(index); }
    std::uint32_t intern(const CellFormat& f);

    // Where the workbook was read from or last saved to ("" for a new one).
    std::string path;

private:
    std::vector<std::unique_ptr<Sheet>> sheets_;
    int active_ = 0;
    std::vector<CellFormat> styles_;
    std::unordered_map<std::size_t, std::vector<std::uint32_t>> styleIndex_;
};

// The hash the file format keeps for a sheet password (SHA-512 over the
// salt and the UTF-16LE password, then spinCount rounds).
SheetProtection MakeSheetProtection(std::string_view password, int spinCount = 100000);
bool PasswordMatches(const SheetProtection& p, std::string_view password);

}  // namespace office
