/*
 * Holds the cell values, the style pool, the sheet list and every edit a sheet allows. A Workbook
 * owns its sheets and a pool of CellFormat entries, found through a hash and compared in full;
 * cells store only an index into that pool, and index 0 is always the default format. A sheet
 * stores rows of cells that grow only when written, while reads past the stored extent return one
 * shared blank cell. The structural edits (delete, insert, cut and paste) move merges, shape
 * anchors, row marks, page breaks and the print area along with the cells. They refuse any change
 * that would split a merge before touching anything. Sheet protection keeps a salted, repeated
 * SHA-512 hash, and the edits that call requireWritable throw while it is on.
 */
#include "office/Workbook.h"

#include "numeric/NumberRules.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstring>
#include <mutex>

namespace office {

// ================================================================ values

std::string CellValue::toText() const
{
    // Empty gives an empty string, a number gives its shortest text, and text gives its plain
    // characters with any run markup dropped.
    switch (kind_) {
    case Kind::Empty: return {};
    case Kind::Number: return ShortestNumberText(number_);
    case Kind::Text: return text_;
    }
    // Reached only for a kind value outside the three cases.
    return {};
}

// Drops empty runs and merges each run into the one before it when both have the same script. For
// example, "a"/"b" (both baseline) become "ab", while "H", "2" (subscript), "O" stay as three
// runs. The plain text is all runs joined together.
CellValue CellValue::Rich(std::vector<TextRun> runs)
{
    std::vector<TextRun> joined;
    for (TextRun& r : runs) {
        if (r.text.empty())
            continue;
        // Only neighbours are joined, so baseline "x", superscript "2", baseline "y" stays as
        // three runs.
        if (!joined.empty() && joined.back().script == r.script)
            joined.back().text += r.text;
        else
            joined.push_back(std::move(r));
    }
    std::string all;
    for (const TextRun& r : joined)
        all += r.text;
    CellValue v(std::move(all));
    // Runs are kept only when some run is not baseline. Plain text built this way therefore has no
    // runs_ and compares equal to an ordinary text value. The runs are shared, read-only, by every
    // copy of the value.
    if (std::any_of(joined.begin(), joined.end(), [](const TextRun& r) { return r.script != Script::Baseline; }))
        v.runs_ = std::make_shared<const std::vector<TextRun>>(std::move(joined));
    return v;
}

// Reads markup in which ^{...} marks superscript and _{...} marks subscript, and builds it through
// Rich. For example, "H_{2}O" gives "H", "2" (subscript), "O", and "x^{2}" gives "x", "2"
// (superscript).
CellValue CellValue::Scripted(std::string_view markup)
{
    // Starts with one baseline run, so back() always exists for plain characters.
    std::vector<TextRun> runs(1);
    for (std::size_t i = 0; i < markup.size(); ++i) {
        const char c = markup[i];
        // Searching from i + 2 skips the brace itself. A "^{" or "_{" with no later '}' fails this
        // test, and its characters stay as plain text.
        const std::size_t close = markup.find('}', i + 2);
        if ((c == '^' || c == '_') && i + 1 < markup.size() && markup[i + 1] == '{' && close != std::string_view::npos) {
            // The text between the braces becomes one run. "^{}" gives an empty run, which Rich
            // drops.
            runs.push_back({std::string(markup.substr(i + 2, close - i - 2)),
                            c == '^' ? Script::Superscript : Script::Subscript});
            // A fresh baseline run after each scripted run keeps the characters that follow out of
            // the scripted run.
            runs.emplace_back();
            // The loop's ++i then resumes just after the closing brace.
            i = close;
        } else {
            runs.back().text += c;
        }
    }
    return Rich(std::move(runs));
}

// Values of different kinds never compare equal. Numbers compare with double ==, and text must
// match in both characters and runs.
bool operator==(const CellValue& a, const CellValue& b)
{
    if (a.kind_ != b.kind_)
        return false;
    switch (a.kind_) {
    case CellValue::Kind::Empty: return true;
    case CellValue::Kind::Number: return a.number_ == b.number_;
    case CellValue::Kind::Text:
        // Fails when one side has runs and the other has none, even if the plain text is the same.
        if (a.text_ != b.text_ || !a.runs_ != !b.runs_)
            return false;
        return !a.runs_ || *a.runs_ == *b.runs_;
    }
    return false;
}

// ================================================================ style pool

namespace {

// Folds v into h. The shifts of h make the result depend on the order in which values are mixed.
inline void Mix(std::size_t& h, std::size_t v)
{
    h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
}

std::size_t HashBorder(const Border& b)
{
    // Puts the style in the high 32 bits and xors in the colour.
    return (static_cast<std::size_t>(b.style) << 32) ^ b.color;
}

// Hashes only to choose a bucket in intern. Equal hashes are then checked with the full ==, so a
// collision costs a comparison but never merges two different formats.
std::size_t HashFormat(const CellFormat& f)
{
    std::size_t h = std::hash<std::string>{}(f.numberFormat);
    // Packs the alignment fields and flags into one word at fixed bit offsets: horizontal in bits
    // 0-7, vertical in 8-15, then wrap, shrink, locked, and indent from bit 20.
    Mix(h, static_cast<std::size_t>(f.horizontal) | (static_cast<std::size_t>(f.vertical) << 8) |
               (static_cast<std::size_t>(f.wrapText) << 16) | (static_cast<std::size_t>(f.shrinkToFit) << 17) |
               (static_cast<std::size_t>(f.locked) << 18) | (static_cast<std::size_t>(f.indent) << 20));
    Mix(h, std::hash<std::string>{}(f.font.name));
    Mix(h, std::hash<double>{}(f.font.size));
    Mix(h, static_cast<std::size_t>(f.font.bold) | (f.font.italic << 1) | (f.font.underline << 2) |
               (f.font.strike << 3) | (static_cast<std::size_t>(f.font.script) << 4) |
               (static_cast<std::size_t>(f.font.color) << 8));
    Mix(h, f.fill);
    // All six border sides go into the hash in a fixed order, so a border on the left and the same
    // border on the right hash differently.
    for (const Border* b : {&f.left, &f.right, &f.top, &f.bottom, &f.diagonalDown, &f.diagonalUp})
        Mix(h, HashBorder(*b));
    return h;
}

const Cell& EmptyCell()
{
    // One shared blank cell answers reads outside the stored rows and cells, so reading never
    // grows a sheet.
    static const Cell empty;
    return empty;
}

// A sheet name must be non-empty and at most 31 UTF-16 units long. It may not start or end with an
// apostrophe, and it may contain none of [ ] : * ? / \. For example, "Q1:Sales" is refused.
bool ValidSheetName(std::string_view name)
{
    if (name.empty())
        return false;
    const QString q = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    // Length is counted after conversion to QString, so a Japanese character counts as one unit,
    // not three UTF-8 bytes.
    if (q.size() > 31 || q.startsWith(u'\'') || q.endsWith(u'\''))
        return false;
    for (QChar c : q)
        if (c == u'[' || c == u']' || c == u':' || c == u'*' || c == u'?' || c == u'/' || c == u'\\')
            return false;
    return true;
}

// Compares byte by byte after std::tolower, so "Sheet1" and "SHEET1" are the same name. UTF-8
// sequences must match byte for byte.
bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// An index list (page breaks): entries at or after `from` move by `delta`;
// with a negative delta, entries inside the removed span go.
void ShiftBreaks(std::vector<int>& breaks, int first, int last, bool remove)
{
    // n is the number of indices in the span: removing or inserting 4..5 gives n = 2.
    const int n = last - first + 1;
    std::vector<int> out;
    for (int b : breaks) {
        if (remove) {
            // When removing, breaks inside the span are dropped. A break on the span's last index
            // moves to first - 1, and later breaks move up by n. For example, {3, 5, 9} with 4..5
            // removed gives {3, 3, 7}, then {3, 7}.
            if (b >= first && b < last)
                continue;
            if (b == last)
                b = first - 1;
            else if (b > last)
                b -= n;
            // Removing a span that starts at index 1 can push a break to 0 or below; such a break
            // marks no boundary and is dropped.
            if (b < 1)
                continue;
        } else if (b >= first) {
            // When inserting, every break at or after first moves by n: {3, 5} with 4..5 inserted
            // gives {3, 7}.
            b += n;
        }
        out.push_back(b);
    }
    // Sorting and removing duplicates merges breaks that landed on the same index.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    breaks = std::move(out);
}

// Adjusts an interval [lo, hi] for the removal (or insertion) of [first, last].
bool AdjustSpan(int& lo, int& hi, int first, int last, bool remove)
{
    // On removal, an end before the span stays put and an end after it moves up by n. A low end
    // inside the span moves to first and a high end inside it moves to first - 1. For example, [3,
    // 8] with 4..6 removed becomes [3, 5].
    const int n = last - first + 1;
    if (remove) {
        auto map = [&](int v, bool isLow) {
            if (v < first)
                return v;
            if (v > last)
                return v - n;
            return isLow ? first : first - 1;
        };
        int nl = map(lo, true), nh = map(hi, false);
        // The whole interval lay inside the removed span: [4, 6] with 4..6 removed maps to 4 and
        // 3. The caller is told the interval is gone, and lo and hi are left as they were.
        if (nh < nl)
            return false;
        lo = nl;
        hi = nh;
        return true;
    }
    // On insertion, an end at or after first moves by n. An interval starting exactly at first
    // moves down whole, and insertion never fails.
    if (lo >= first)
        lo += n;
    if (hi >= first)
        hi += n;
    return true;
}

}  // namespace

Workbook::Workbook()
{
    // Interning the default format first makes it index 0. setFormat, setBorder and insertCells
    // treat style 0 as "no format".
    intern(CellFormat{});
}

// Returns the existing index of a format equal to f, or appends f to the pool. Equal formats
// therefore always share one index. Entries are never removed, so an index stays valid for the
// workbook's life.
std::uint32_t Workbook::intern(const CellFormat& f)
{
    const std::size_t h = HashFormat(f);
    // operator[] creates an empty bucket for a new hash, which the push_back below then fills.
    auto& bucket = styleIndex_[h];
    for (std::uint32_t i : bucket)
        if (styles_[i] == f)
            return i;
    styles_.push_back(f);
    const auto index = static_cast<std::uint32_t>(styles_.size() - 1);
    bucket.push_back(index);
    return index;
}

// ================================================================ workbook sheets

Sheet& Workbook::sheet(int index)
{
    // The index is zero-based, but the message shows it one-based: index 2 reads "no sheet number
    // 3".
    if (index < 0 || index >= sheetCount())
        throw WorkbookError("no sheet number " + std::to_string(index + 1));
    return *sheets_[static_cast<std::size_t>(index)];
}

const Sheet& Workbook::sheet(int index) const
{
    // Each const overload reuses the non-const lookup, which only reads.
    return const_cast<Workbook*>(this)->sheet(index);
}

// Finds the first sheet whose name matches, ignoring case as SameName does; returns null when none
// does.
Sheet* Workbook::findSheet(std::string_view name)
{
    for (auto& s : sheets_)
        if (SameName(s->name(), name))
            return s.get();
    return nullptr;
}

const Sheet* Workbook::findSheet(std::string_view name) const
{
    return const_cast<Workbook*>(this)->findSheet(name);
}

Sheet& Workbook::sheet(std::string_view name)
{
    if (Sheet* s = findSheet(name))
        return *s;
    throw WorkbookError("no sheet named \"" + std::string(name) + "\"");
}

const Sheet& Workbook::sheet(std::string_view name) const
{
    return const_cast<Workbook*>(this)->sheet(name);
}

// Matches by address, so a sheet from another workbook, even one with the same name, gives -1.
int Workbook::indexOf(const Sheet& s) const
{
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].get() == &s)
            return static_cast<int>(i);
    return -1;
}

// Copies each sheet through Sheet's copy constructor and then points the copy's book_ at the new
// workbook. Without that, the copies would intern styles into the original's pool. The pool is
// copied whole, so every style index in the copied cells keeps meaning the same format.
std::unique_ptr<Workbook> Workbook::clone() const
{
    auto copy = std::make_unique<Workbook>();
    copy->active_ = active_;
    copy->styles_ = styles_;
    copy->styleIndex_ = styleIndex_;
    copy->path = path;
    copy->sheets_.reserve(sheets_.size());
    for (const auto& s : sheets_) {
        copy->sheets_.push_back(std::unique_ptr<Sheet>(new Sheet(*s)));
        copy->sheets_.back()->book_ = copy.get();
    }
    return copy;
}

// The name must be valid and unused, ignoring case. The new sheet goes at the end, and the active
// sheet does not change.
Sheet& Workbook::addSheet(std::string name)
{
    if (!ValidSheetName(name))
        throw WorkbookError("invalid sheet name \"" + name + "\"");
    if (findSheet(name))
        throw WorkbookError("a sheet named \"" + name + "\" already exists");
    sheets_.push_back(std::make_unique<Sheet>(*this, std::move(name)));
    return *sheets_.back();
}

// Refuses to delete the last visible sheet. Afterwards active_ still names a visible sheet.
void Workbook::deleteSheet(std::string_view name)
{
    Sheet& s = sheet(name);
    const int index = indexOf(s);
    int visibleOthers = 0;
    for (auto& other : sheets_)
        if (other.get() != &s && other->visibility == Visibility::Visible)
            ++visibleOthers;
    if (visibleOthers == 0)
        throw WorkbookError("a workbook must keep at least one visible sheet");
    sheets_.erase(sheets_.begin() + index);
    // When a sheet before the active one goes, or the active index now runs past the end, active_
    // steps back by one so it follows the same sheet. For example, with four sheets and active 2,
    // deleting sheet 0 leaves active 1.
    if (index < active_ || active_ >= sheetCount())
        active_ = std::max(0, active_ - 1);
    // If the deleted sheet was the active one, or the sheet now at active_ is hidden, a new active
    // sheet is sought. The search starts at the deleted position and wraps round, and
    // visibleOthers > 0 guarantees it finds one.
    if (index == active_ || sheets_[static_cast<std::size_t>(active_)]->visibility != Visibility::Visible) {
        for (int i = 0; i < sheetCount(); ++i) {
            int k = (std::min(index, sheetCount() - 1) + i) % sheetCount();
            if (sheets_[static_cast<std::size_t>(k)]->visibility == Visibility::Visible) {
                active_ = k;
                break;
            }
        }
    }
}

Sheet& Workbook::activeSheet()
{
    if (sheets_.empty())
        throw WorkbookError("the workbook has no sheet");
    // Clamping keeps a stale active_ inside the list.
    return *sheets_[static_cast<std::size_t>(std::clamp(active_, 0, sheetCount() - 1))];
}

const Sheet& Workbook::activeSheet() const
{
    return const_cast<Workbook*>(this)->activeSheet();
}

void Workbook::activate(std::string_view name)
{
    Sheet& s = sheet(name);
    // Hidden sheets cannot become active through this call. setActiveSheetIndex below makes no
    // such check.
    if (s.visibility != Visibility::Visible)
        throw WorkbookError("the hidden sheet \"" + s.name() + "\" cannot be activated");
    active_ = indexOf(s);
}

void Workbook::setActiveSheetIndex(int index)
{
    if (index < 0 || index >= sheetCount())
        throw WorkbookError("no sheet number " + std::to_string(index + 1));
    active_ = index;
}

// ================================================================ sheet basics

Sheet::Sheet(Workbook& book, std::string name) : book_(&book), name_(std::move(name)) {}

// A name equal to this sheet's own name, in any case, is accepted, so "data" can be renamed
// "Data".
void Sheet::setName(std::string name)
{
    if (!ValidSheetName(name))
        throw WorkbookError("invalid sheet name \"" + name + "\"");
    const Sheet* other = book_->findSheet(name);
    if (other && other != this)
        throw WorkbookError("a sheet named \"" + name + "\" already exists");
    name_ = std::move(name);
}

// Rows and columns count from 1. Any position not stored, including zero or negative ones, reads
// as the shared blank cell.
const Cell& Sheet::cell(int row, int col) const
{
    if (row < 1 || col < 1 || static_cast<std::size_t>(row) > rows_.size())
        return EmptyCell();
    const auto& cells = rows_[static_cast<std::size_t>(row - 1)].cells;
    if (static_cast<std::size_t>(col) > cells.size())
        return EmptyCell();
    return cells[static_cast<std::size_t>(col - 1)];
}

// Grows the rows and then this row's cells up to the requested position, so every earlier cell in
// the row exists, blank. Positions outside 1..kMaxRows and 1..kMaxColumns throw.
Cell& Sheet::cellForWrite(int row, int col)
{
    if (row < 1 || row > kMaxRows || col < 1 || col > kMaxColumns)
        throw WorkbookError("cell outside the sheet");
    if (static_cast<std::size_t>(row) > rows_.size())
        rows_.resize(static_cast<std::size_t>(row));
    auto& cells = rows_[static_cast<std::size_t>(row - 1)].cells;
    if (static_cast<std::size_t>(col) > cells.size())
        cells.resize(static_cast<std::size_t>(col));
    return cells[static_cast<std::size_t>(col - 1)];
}

void Sheet::setValue(std::string_view a1, CellValue v)
{
    CellRef r = ParseCellRef(a1);
    setValue(r.row, r.col, std::move(v));
}

// An unstored cell has style 0, so it reads as the default format.
const CellFormat& Sheet::format(int row, int col) const
{
    return book_->style(cell(row, col).style);
}

void Sheet::setFormat(int row, int col, const CellFormat& f)
{
    const std::uint32_t s = book_->intern(f);
    // Setting the default format on a cell that already has it would only create a stored blank
    // cell, so nothing is written.
    if (s == 0 && cell(row, col).style == 0)
        return;
    cellForWrite(row, col).style = s;
}

namespace {
// The part of a range that can hold anything: whole rows and columns are cut
// to the sheet's stored extent.
CellRange Clamp(const CellRange& r, const Sheet& s)
{
    // Whole rows are cut at the last used column and whole columns at the last row, never below 1.
    // For example, "A:A" on a sheet whose last row is 40 becomes A1:A40, and on an empty sheet it
    // becomes A1:A1.
    CellRange c = r;
    if (r.wholeRows())
        c.right = std::max(1, s.lastColumn());
    if (r.wholeColumns())
        c.bottom = std::max(1, s.lastRow());
    return c;
}

// Remembers the restyling of one style index, so a range of like cells is
// interned once.
class Restyler {
public:
    // The change function runs once for each distinct old style index. 1000 cells sharing two
    // styles cost two calls and two interns.
    Restyler(Workbook& book, std::function<void(CellFormat&)> change) : book_(book), change_(std::move(change)) {}
    std::uint32_t operator()(std::uint32_t old)
    {
        // A cached result also covers an old index that mapped to itself.
        auto it = cache_.find(old);
        if (it != cache_.end())
            return it->second;
        CellFormat f = book_.style(old);
        change_(f);
        std::uint32_t n = book_.intern(f);
        cache_.emplace(old, n);
        return n;
    }

private:
    Workbook& book_;
    std::function<void(CellFormat&)> change_;
    std::unordered_map<std::uint32_t, std::uint32_t> cache_;
};
}  // namespace

// Only cells whose style index actually changes are written, so a change that leaves a blank
// cell's format as it was does not create the cell.
void Sheet::updateFormat(const CellRange& range, const std::function<void(CellFormat&)>& change)
{
    const CellRange r = Clamp(range, *this);
    Restyler restyle(*book_, change);
    for (int row = r.top; row <= r.bottom; ++row)
        for (int col = r.left; col <= r.right; ++col) {
            std::uint32_t n = restyle(cell(row, col).style);
            if (n != cell(row, col).style)
                cellForWrite(row, col).style = n;
        }
}

void Sheet::updateFormat(std::string_view a1, const std::function<void(CellFormat&)>& change)
{
    updateFormat(ParseRange(a1), change);
}

// A row counts as used when it has its own height, is hidden, or holds a non-blank cell. Rows
// created by resizing that hold nothing are skipped.
int Sheet::lastRow() const
{
    for (std::size_t i = rows_.size(); i > 0; --i) {
        const RowInfo& r = rows_[i - 1];
        if (r.height > 0 || r.hidden)
            return static_cast<int>(i);
        for (const Cell& c : r.cells)
            if (!c.blank())
                return static_cast<int>(i);
    }
    return 0;
}

// Each row is scanned from its end only down to the best column found so far, so later rows stop
// early. Column widths do not count.
int Sheet::lastColumn() const
{
    int last = 0;
    for (const RowInfo& r : rows_)
        for (std::size_t c = r.cells.size(); c > static_cast<std::size_t>(last); --c)
            if (!r.cells[c - 1].blank()) {
                last = static_cast<int>(c);
                break;
            }
    return last;
}

// Returns the bounding box of every non-blank cell and every merge, or nothing when there is
// neither. A value of 0 in top means nothing has been found yet, since rows start at 1.
std::optional<CellRange> Sheet::usedRange() const
{
    int top = 0, bottom = 0, left = 0, right = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto& cells = rows_[i].cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            if (cells[c].blank())
                continue;
            const int row = static_cast<int>(i) + 1, col = static_cast<int>(c) + 1;
            if (!top)
                top = row, left = col, right = col;
            bottom = row;
            left = std::min(left, col);
            right = std::max(right, col);
        }
    }
    for (const CellRange& m : merges_) {
        // The first merge seen on a sheet with no non-blank cells seeds all four sides.
        if (!top)
            top = m.top, left = m.left, bottom = m.bottom, right = m.right;
        top = std::min(top, m.top);
        left = std::min(left, m.left);
        bottom = std::max(bottom, m.bottom);
        right = std::max(right, m.right);
    }
    if (!top)
        return std::nullopt;
    return CellRange(top, left, bottom, right);
}

// ================================================================ sizes

double Sheet::columnWidth(int col) const
{
    // -1 marks a column with no width of its own; such a column, or one past the stored list,
    // reads as defaultColumnWidth.
    if (col >= 1 && static_cast<std::size_t>(col) <= columnWidths_.size() &&
        columnWidths_[static_cast<std::size_t>(col - 1)] >= 0)
        return columnWidths_[static_cast<std::size_t>(col - 1)];
    return defaultColumnWidth;
}

void Sheet::setColumnWidth(int col, double width)
{
    setColumnWidths(col, col, width);
}

void Sheet::setColumnWidths(int first, int last, double width)
{
    // Both ends are checked against the sheet before anything is written, and a width outside
    // 0..255 is refused.
    if (first < 1 || last > kMaxColumns || first > last)
        throw WorkbookError("column outside the sheet");
    if (width < 0 || width > 255)
        throw WorkbookError("invalid column width");
    if (static_cast<std::size_t>(last) > columnWidths_.size())
        columnWidths_.resize(static_cast<std::size_t>(last), -1.0);
    for (int c = first; c <= last; ++c)
        columnWidths_[static_cast<std::size_t>(c - 1)] = width;
}

double Sheet::rowHeight(int row) const
{
    if (row >= 1 && static_cast<std::size_t>(row) <= rows_.size()) {
        const RowInfo& r = rows_[static_cast<std::size_t>(row - 1)];
        // A height of 0 means no height of its own, so setRowHeight(row, 0) brings back
        // defaultRowHeight.
        if (r.height > 0)
            return r.height;
    }
    return defaultRowHeight;
}

void Sheet::setRowHeight(int row, double height)
{
    if (row < 1 || row > kMaxRows)
        throw WorkbookError("row outside the sheet");
    // Heights from 0 to 409 are accepted.
    if (height < 0 || height > 409)
        throw WorkbookError("invalid row height");
    if (static_cast<std::size_t>(row) > rows_.size())
        rows_.resize(static_cast<std::size_t>(row));
    rows_[static_cast<std::size_t>(row - 1)].height = height;
}

void Sheet::setRowHidden(int row, bool hidden)
{
    if (row < 1 || row > kMaxRows)
        throw WorkbookError("row outside the sheet");
    if (static_cast<std::size_t>(row) > rows_.size())
        rows_.resize(static_cast<std::size_t>(row));
    // Hiding creates the row if needed, and lastRow then counts it as used.
    rows_[static_cast<std::size_t>(row - 1)].hidden = hidden;
}

bool Sheet::rowHidden(int row) const
{
    return row >= 1 && static_cast<std::size_t>(row) <= rows_.size() &&
           rows_[static_cast<std::size_t>(row - 1)].hidden;
}

// ================================================================ merges

void Sheet::merge(const CellRange& range)
{
    // Whole rows or columns are refused, and a single cell is not a merge.
    if (range.wholeRows() || range.wholeColumns())
        throw WorkbookError("whole rows or columns cannot be merged");
    if (range.rowCount() == 1 && range.columnCount() == 1)
        return;
    // Merging the same range again does nothing, but any other overlap throws, so merges never
    // overlap.
    for (const CellRange& m : merges_)
        if (m.intersects(range)) {
            if (m == range)
                return;
            throw WorkbookError("merged range " + ToA1(range) + " overlaps " + ToA1(m));
        }
    merges_.push_back(range);
}

void Sheet::unmerge(const CellRange& range)
{
    // Removes every merge that touches the range, not only one equal to it: unmerging B2 drops
    // A1:C3.
    std::erase_if(merges_, [&](const CellRange& m) { return m.intersects(range); });
}

const CellRange* Sheet::mergeAt(int row, int col) const
{
    // Merges never overlap, so at most one contains the cell.
    for (const CellRange& m : merges_)
        if (m.contains(row, col))
            return &m;
    return nullptr;
}

// ================================================================ row roles

void Sheet::markRow(CellRef at, RowRole role)
{
    // Each cell holds at most one row mark; marking it again replaces the role.
    std::erase_if(rowMarks_, [&](const RowMark& m) { return m.at == at; });
    rowMarks_.push_back({at, role});
}

// ================================================================ shapes

Shape* Sheet::findShape(std::string_view name)
{
    // Shape names must match exactly, case included, unlike sheet names.
    for (Shape& s : shapes_)
        if (s.name == name)
            return &s;
    return nullptr;
}

const Shape* Sheet::findShape(std::string_view name) const
{
    return const_cast<Sheet*>(this)->findShape(name);
}

Shape& Sheet::shape(std::string_view name)
{
    if (Shape* s = findShape(name))
        return *s;
    throw WorkbookError("no shape named \"" + std::string(name) + "\" on sheet \"" + name_ + "\"");
}

Shape& Sheet::addShape(Shape s)
{
    // Every shape needs a name that is not empty and not already used on this sheet.
    if (s.name.empty())
        throw WorkbookError("a shape needs a name");
    if (findShape(s.name))
        throw WorkbookError("a shape named \"" + s.name + "\" already exists on sheet \"" + name_ + "\"");
    shapes_.push_back(std::move(s));
    return shapes_.back();
}

void Sheet::deleteShape(std::string_view name)
{
    // Removing a shape counts as an edit, so a protected sheet refuses it.
    requireWritable();
    auto it = std::find_if(shapes_.begin(), shapes_.end(), [&](const Shape& s) { return s.name == name; });
    if (it == shapes_.end())
        throw WorkbookError("no shape named \"" + std::string(name) + "\" on sheet \"" + name_ + "\"");
    shapes_.erase(it);
}

// ================================================================ protection

namespace {
QByteArray ComputePasswordHash(const QByteArray& salt, std::string_view password, int spinCount)
{
    // The password enters the hash as UTF-16 code units, low byte first, after the salt bytes.
    const std::u16string utf16 =
        QString::fromUtf8(password.data(), static_cast<qsizetype>(password.size())).toStdU16String();
    QByteArray data = salt;
    for (char16_t ch : utf16) {
        data.append(static_cast<char>(ch & 0xff));
        data.append(static_cast<char>((ch >> 8) & 0xff));
    }
    // The first SHA-512 digest is 64 bytes, which is the size the round buffer expects.
    const QByteArray first = QCryptographicHash::hash(data, QCryptographicHash::Sha512);
    // Each round hashes the previous hash followed by the round number
    // (little endian), in one fixed buffer: no allocation per round.
    char block[64 + 4];
    std::memcpy(block, first.constData(), 64);
    QCryptographicHash h(QCryptographicHash::Sha512);
    // A spinCount of 0 returns the first digest unchanged, and every further round costs one more
    // hash.
    for (int i = 0; i < spinCount; ++i) {
        block[64] = static_cast<char>(i & 0xff);
        block[65] = static_cast<char>((i >> 8) & 0xff);
        block[66] = static_cast<char>((i >> 16) & 0xff);
        block[67] = static_cast<char>((i >> 24) & 0xff);
        h.reset();
        h.addData(QByteArrayView(block, sizeof block));
        std::memcpy(block, h.resultView().data(), 64);
    }
    return QByteArray(block, 64);
}

// The hash is deliberately slow; a command that opens and locks a sheet
// again asks for the same salt and password several times.
QByteArray PasswordHash(const QByteArray& salt, std::string_view password, int spinCount)
{
    // Keeps the eight most recent results under a mutex. The slow hash runs outside the lock, so
    // two threads asking for the same password may both compute it and both store it. Lookup
    // returns the first match.
    struct Entry {
        QByteArray salt;
        std::string password;
        int spinCount = 0;
        QByteArray hash;
    };
    static std::mutex mutex;
    static std::vector<Entry> recent;
    {
        const std::lock_guard<std::mutex> lock(mutex);
        for (const Entry& e : recent)
            if (e.spinCount == spinCount && e.salt == salt && e.password == password)
                return e.hash;
    }
    QByteArray hash = ComputePasswordHash(salt, password, spinCount);
    const std::lock_guard<std::mutex> lock(mutex);
    // The oldest entry goes first; a cache hit does not move an entry forward.
    if (recent.size() >= 8)
        recent.erase(recent.begin());
    recent.push_back({salt, std::string(password), spinCount, hash});
    return hash;
}
}  // namespace

SheetProtection MakeSheetProtection(std::string_view password, int spinCount)
{
    // 16 bytes of salt, filled as four 32-bit words from the system random source, so every new
    // lock gets a different salt and hash.
    QByteArray salt(16, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(salt.data()), 4);
    SheetProtection p;
    p.enabled = true;
    p.algorithm = "SHA-512";
    p.spinCount = spinCount;
    p.saltBase64 = salt.toBase64().toStdString();
    p.hashBase64 = PasswordHash(salt, password, spinCount).toBase64().toStdString();
    return p;
}

// A disabled record accepts any password. A record with another algorithm, or with a spin count
// outside 0..10,000,000, matches none.
bool PasswordMatches(const SheetProtection& p, std::string_view password)
{
    if (!p.enabled)
        return true;
    if (p.algorithm != "SHA-512" || p.spinCount < 0 || p.spinCount > 10'000'000)
        return false;
    const QByteArray salt = QByteArray::fromBase64(QByteArray::fromStdString(p.saltBase64));
    // Compares the base64 text, so hashBase64 must be stored in the form toBase64 produces.
    return PasswordHash(salt, password, p.spinCount).toBase64().toStdString() == p.hashBase64;
}

void Sheet::protect(std::string_view password)
{
    // Locking again with the password it was opened with keeps the record it
    // had: the same lock, without a new slow hash.
    if (removedProtection_.enabled && PasswordMatches(removedProtection_, password)) {
        // Restoring the old record keeps its salt and hash. PasswordHash's cache usually already
        // holds the result from the matching unprotect.
        protection = removedProtection_;
        return;
    }
    // Any other password, or a sheet never unlocked, gets a fresh salt and hash. Calling this on a
    // protected sheet replaces its lock.
    protection = MakeSheetProtection(password);
}

void Sheet::unprotect(std::string_view password)
{
    // An unprotected sheet accepts any password without checking.
    if (!protection.enabled)
        return;
    if (!PasswordMatches(protection, password))
        throw WorkbookError("the password of sheet \"" + name_ + "\" does not match");
    // The record is kept so protect with the same password can put it back.
    removedProtection_ = protection;
    protection = SheetProtection{};
}

void Sheet::requireWritable() const
{
    if (protection.enabled)
        throw WorkbookError("sheet \"" + name_ + "\" is protected");
}

// ================================================================ structure changes

void Sheet::checkMergesForShift(const CellRange& range, bool horizontal) const
{
    // The block that moves: right of the range in its rows, or below it in
    // its columns.
    CellRange moving = horizontal ? CellRange(range.top, range.right, range.bottom, kMaxColumns)
                                  : CellRange(range.bottom, range.left, kMaxRows, range.right);
    // A merge that touches the range must lie wholly inside it. A merge in the moving block must
    // lie within the range's rows (for a left shift) or columns (for an up shift), so it moves
    // whole. For example, deleting B2:C3 to the left moves E2:F3 but refuses E1:F3.
    for (const CellRange& m : merges_) {
        if (m.intersects(range) && !range.contains(m))
            throw WorkbookError("cannot change part of the merged range " + ToA1(m));
        if (m.intersects(moving) && !range.contains(m)) {
            const bool inside = horizontal ? (m.top >= range.top && m.bottom <= range.bottom)
                                           : (m.left >= range.left && m.right <= range.right);
            if (!inside)
                throw WorkbookError("cannot change part of the merged range " + ToA1(m));
        }
    }
}

void Sheet::moveCellsUp(const CellRange& range)
{
    // n is how far the cells below move up.
    const int n = range.rowCount();
    // Whole rows remove the stored rows outright, heights included; rows past the stored end need
    // nothing.
    if (range.wholeRows()) {
        const std::size_t first = static_cast<std::size_t>(range.top - 1);
        if (first < rows_.size())
            rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(first),
                        rows_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(rows_.size(),
                                                                                          range.bottom)));
        return;
    }
    const int last = static_cast<int>(rows_.size());
    // For each stored row from the top of the range down, the range's columns take the cells from
    // n rows below. Once the source runs out of stored rows, they take blank cells. For example,
    // deleting B2:B3 gives B2 <- B4 and B3 <- B5, and so on.
    for (int r = range.top; r <= last; ++r) {
        const int src = r + n;
        auto& dst = rows_[static_cast<std::size_t>(r - 1)].cells;
        auto* srcCells = src <= last ? &rows_[static_cast<std::size_t>(src - 1)].cells : nullptr;
        // The column limit is the wider of the two rows, so a cell in a longer source row is not
        // lost.
        const int width = std::max<int>(static_cast<int>(dst.size()), srcCells ? static_cast<int>(srcCells->size()) : 0);
        const int right = std::min(range.right, width);
        for (int c = range.left; c <= right; ++c) {
            Cell moved;
            if (srcCells && static_cast<std::size_t>(c) <= srcCells->size())
                moved = std::move((*srcCells)[static_cast<std::size_t>(c - 1)]);
            // A blank cell is not written into a row that does not reach its column, so moving up
            // creates no empty cells.
            if (moved.blank() && static_cast<std::size_t>(c) > dst.size())
                continue;
            if (static_cast<std::size_t>(c) > dst.size())
                dst.resize(static_cast<std::size_t>(c));
            dst[static_cast<std::size_t>(c - 1)] = std::move(moved);
        }
    }
}

void Sheet::moveCellsLeft(const CellRange& range)
{
    // Only stored rows that cross the range are touched. Erasing the range's columns from each of
    // them slides the cells to their right left by columnCount.
    const int lastR = std::min<int>(range.bottom, static_cast<int>(rows_.size()));
    for (int r = range.top; r <= lastR; ++r) {
        auto& cells = rows_[static_cast<std::size_t>(r - 1)].cells;
        const std::size_t first = static_cast<std::size_t>(range.left - 1);
        if (first >= cells.size())
            continue;
        const std::size_t end = std::min<std::size_t>(cells.size(), static_cast<std::size_t>(range.right));
        cells.erase(cells.begin() + static_cast<std::ptrdiff_t>(first), cells.begin() + static_cast<std::ptrdiff_t>(end));
    }
    // Whole columns also remove those columns' widths, so later widths move left with their cells.
    if (range.wholeColumns()) {
        const std::size_t first = static_cast<std::size_t>(range.left - 1);
        if (first < columnWidths_.size())
            columnWidths_.erase(columnWidths_.begin() + static_cast<std::ptrdiff_t>(first),
                                columnWidths_.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(
                                                            columnWidths_.size(), range.right)));
    }
}

void Sheet::deleteCells(const CellRange& range, bool shiftLeft)
{
    requireWritable();
    // Whole rows can only shift up and whole columns only left, whatever the caller asked.
    if (range.wholeRows())
        shiftLeft = false;
    else if (range.wholeColumns())
        shiftLeft = true;
    // The merge check runs before anything changes, so a refused delete leaves the sheet as it
    // was.
    checkMergesForShift(range, shiftLeft);

    // Merges: those inside the range go, those in the moving block move.
    std::vector<CellRange> kept;
    for (CellRange m : merges_) {
        if (range.contains(m))
            continue;
        if (shiftLeft) {
            // A merge to the right of the range, within its rows, moves left by the range's width.
            if (m.top >= range.top && m.bottom <= range.bottom && m.left > range.right) {
                m.left -= range.columnCount();
                m.right -= range.columnCount();
            }
        } else if (m.left >= range.left && m.right <= range.right && m.top > range.bottom) {
            m.top -= range.rowCount();
            m.bottom -= range.rowCount();
        }
        kept.push_back(m);
    }
    merges_ = std::move(kept);

    // A shape anchored in the deleted cells goes with them (a picture that
    // belongs to a deleted block would otherwise float over what moves up);
    // shapes in the moving block move.
    std::erase_if(shapes_, [&](const Shape& s) { return range.contains(s.anchor.from.row, s.anchor.from.col); });
    // Row marks inside the deleted cells are removed, like shapes; those in the moving block then
    // move with the shape anchors.
    std::erase_if(rowMarks_, [&](const RowMark& m) { return range.contains(m.at.row, m.at.col); });
    std::vector<CellRef*> anchors;
    for (Shape& s : shapes_)
        anchors.push_back(&s.anchor.from);
    for (RowMark& m : rowMarks_)
        anchors.push_back(&m.at);
    for (CellRef* a : anchors) {
        CellRef& f = *a;
        if (shiftLeft) {
            if (f.row >= range.top && f.row <= range.bottom && f.col > range.right)
                f.col -= range.columnCount();
        } else if (f.col >= range.left && f.col <= range.right && f.row > range.bottom) {
            f.row -= range.rowCount();
        }
    }

    // The print area is a reference: like any reference it follows the cells
    // when the deleted block spans its whole width (or height).
    auto& area = pageSetup.printArea;
    if (shiftLeft) {
        moveCellsLeft(range);
        if (range.wholeColumns())
            ShiftBreaks(pageSetup.columnBreaks, range.left, range.right, true);
        // The print area follows only when the deleted block covers its full height, and it is
        // dropped when its whole width was deleted. A partial overlap leaves it alone.
        if (area && range.top <= area->top && range.bottom >= area->bottom &&
            !AdjustSpan(area->left, area->right, range.left, range.right, true))
            area.reset();
    } else {
        moveCellsUp(range);
        if (range.wholeRows())
            ShiftBreaks(pageSetup.rowBreaks, range.top, range.bottom, true);
        // For example, print area A1:D10 with rows 3..4 deleted becomes A1:D8.
        if (area && range.left <= area->left && range.right >= area->right &&
            !AdjustSpan(area->top, area->bottom, range.top, range.bottom, true))
            area.reset();
    }
}

void Sheet::insertCells(const CellRange& range, bool shiftDown)
{
    requireWritable();
    // Whole rows always shift down and whole columns always right.
    if (range.wholeRows())
        shiftDown = true;
    else if (range.wholeColumns())
        shiftDown = false;
    // n is the number of rows or columns inserted.
    const int n = shiftDown ? range.rowCount() : range.columnCount();

    if (shiftDown) {
        // A merge across the top edge of the insertion would be split: whole
        // rows widen it (as a spreadsheet program does), cells refuse.
        for (const CellRange& m : merges_) {
            // For a cell insertion, a merge in the range's columns is refused if it crosses the
            // top edge, or if it reaches past the range's sides and ends at or below the top.
            // Whole-row insertion refuses nothing.
            const bool crosses = m.top < range.top && m.bottom >= range.top;
            const bool inColumns = m.right >= range.left && m.left <= range.right;
            if (!range.wholeRows() && inColumns && (crosses || ((m.left < range.left || m.right > range.right) &&
                                                                m.bottom >= range.top)))
                throw WorkbookError("cannot change part of the merged range " + ToA1(m));
        }
        // Merges at or below the insertion move down by n. A merge that crosses the top edge,
        // which only whole rows allow, grows by n. For a cell insertion, merges outside the
        // range's columns stay put.
        for (CellRange& m : merges_) {
            if (!range.wholeRows() && (m.left < range.left || m.right > range.right))
                continue;
            if (m.top >= range.top) {
                m.top += n;
                m.bottom += n;
            } else if (m.bottom >= range.top) {
                m.bottom += n;
            }
        }
        // Merges pushed past the last row of the sheet are removed.
        std::erase_if(merges_, [](const CellRange& m) { return m.bottom > kMaxRows; });
        for (CellRange& m : merges_)
            m.bottom = std::min(m.bottom, kMaxRows);

        for (Shape& s : shapes_) {
            CellRef& f = s.anchor.from;
            // Shape anchors and row marks at or below the top edge move down, limited to the last
            // row. For a cell insertion, only those in the range's columns move.
            if (f.row >= range.top && (range.wholeRows() || (f.col >= range.left && f.col <= range.right)))
                f.row = std::min(kMaxRows, f.row + n);
        }
        for (RowMark& m : rowMarks_)
            if (m.at.row >= range.top && (range.wholeRows() || (m.at.col >= range.left && m.at.col <= range.right)))
                m.at.row = std::min(kMaxRows, m.at.row + n);

        if (range.wholeRows()) {
            const std::size_t at = static_cast<std::size_t>(range.top - 1);
            if (at < rows_.size()) {
                // New rows copy the height and the cell styles, but not the values, of the row
                // above. Trailing default styles are trimmed so no needless cells are stored. Rows
                // inserted at row 1 are default rows.
                RowInfo model;
                if (range.top > 1) {
                    const RowInfo& above = rows_[at - 1];
                    model.height = above.height;
                    model.cells.resize(above.cells.size());
                    for (std::size_t c = 0; c < above.cells.size(); ++c)
                        model.cells[c].style = above.cells[c].style;
                    while (!model.cells.empty() && model.cells.back().style == 0)
                        model.cells.pop_back();
                }
                rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(n), model);
                // Rows pushed past the end of the sheet are dropped.
                if (rows_.size() > static_cast<std::size_t>(kMaxRows))
                    rows_.resize(static_cast<std::size_t>(kMaxRows));
            }
            ShiftBreaks(pageSetup.rowBreaks, range.top, range.bottom, false);
            // Breaks shifted to or past the last row are dropped.
            std::erase_if(pageSetup.rowBreaks, [](int b) { return b >= kMaxRows; });
        }
        auto& area = pageSetup.printArea;
        // The print area moves only when the insertion spans its full width. Its ends are then
        // limited to the sheet, and top stays at or above bottom.
        if (area && range.left <= area->left && range.right >= area->right) {
            AdjustSpan(area->top, area->bottom, range.top, range.bottom, false);
            area->bottom = std::min(area->bottom, kMaxRows);
            area->top = std::min(area->top, area->bottom);
        }
        if (range.wholeRows())
            return;
        const int last = static_cast<int>(rows_.size());
        // An insertion below all stored rows has nothing to push down.
        if (range.top > last)
            return;
        // Rows past the end of the sheet are lost: source rows beyond newLast - n are not copied.
        const int newLast = std::min(kMaxRows, last + n);
        if (static_cast<std::size_t>(newLast) > rows_.size())
            rows_.resize(static_cast<std::size_t>(newLast));
        for (int c = range.left; c <= range.right; ++c) {
            // A column that no stored row from the top down reaches holds nothing to move, so it
            // is skipped.
            bool any = false;
            for (int r = range.top; r <= last && !any; ++r)
                any = static_cast<std::size_t>(c) <= rows_[static_cast<std::size_t>(r - 1)].cells.size();
            if (!any)
                continue;
            // Copying from the bottom up reads each source cell before its own position is
            // overwritten.
            for (int r = newLast; r >= range.top + n; --r) {
                Cell moved;
                auto& from = rows_[static_cast<std::size_t>(r - n - 1)].cells;
                if (static_cast<std::size_t>(c) <= from.size())
                    moved = std::move(from[static_cast<std::size_t>(c - 1)]);
                // Moving a blank cell onto a blank cell would only create storage.
                if (moved.blank() && cell(r, c).blank())
                    continue;
                cellForWrite(r, c) = std::move(moved);
            }
            // The inserted cells take the style, not the value, of the cell above the range. When
            // that style is default, cells that are already blank are left unstored.
            const std::uint32_t above = range.top > 1 ? cell(range.top - 1, c).style : 0;
            for (int r = range.top; r < range.top + n; ++r) {
                if (above == 0 && cell(r, c).blank())
                    continue;
                Cell& dst = cellForWrite(r, c);
                dst = Cell{};
                dst.style = above;
            }
        }
        return;
    }

    // Shift right: whole columns only; the program never inserts cells sideways.
    if (!range.wholeColumns())
        throw WorkbookError("inserting cells with a shift to the right is not supported");
    // A merge that straddles the insertion's left edge would be split, so it is refused.
    for (const CellRange& m : merges_)
        if (m.left < range.left && m.right >= range.left)
            throw WorkbookError("cannot change part of the merged range " + ToA1(m));
    for (CellRange& m : merges_)
        if (m.left >= range.left) {
            m.left += n;
            m.right += n;
        }
    // Shape anchors and row marks at or right of the insertion move right, limited to the last
    // column.
    for (Shape& s : shapes_)
        if (s.anchor.from.col >= range.left)
            s.anchor.from.col = std::min(kMaxColumns, s.anchor.from.col + n);
    for (RowMark& m : rowMarks_)
        if (m.at.col >= range.left)
            m.at.col = std::min(kMaxColumns, m.at.col + n);
    for (RowInfo& row : rows_) {
        const std::size_t at = static_cast<std::size_t>(range.left - 1);
        if (at < row.cells.size()) {
            // The new cells copy the style of the cell to their left; at column 1 they get the
            // default. Rows too short to reach the insertion point are untouched.
            const std::uint32_t st = at > 0 ? row.cells[at - 1].style : 0;
            Cell model;
            model.style = st;
            row.cells.insert(row.cells.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(n), model);
            if (row.cells.size() > static_cast<std::size_t>(kMaxColumns))
                row.cells.resize(static_cast<std::size_t>(kMaxColumns));
        }
    }
    const std::size_t at = static_cast<std::size_t>(range.left - 1);
    // Inserted columns take the width of the column to their left. At column 1 they take -1, which
    // reads as the default width.
    if (at < columnWidths_.size())
        columnWidths_.insert(columnWidths_.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(n),
                             at > 0 ? columnWidths_[at - 1] : -1.0);
    ShiftBreaks(pageSetup.columnBreaks, range.left, range.right, false);
}

void Sheet::cutAndPaste(const CellRange& source, CellRef target)
{
    requireWritable();
    if (source.wholeRows() || source.wholeColumns())
        throw WorkbookError("whole rows or columns cannot be cut and pasted");
    // The offset from source to target: source B2:C3 with target E5 gives dr = 3, dc = 3 and
    // destination E5:F6.
    const int dr = target.row - source.top, dc = target.col - source.left;
    if (source.bottom + dr > kMaxRows || source.right + dc > kMaxColumns || target.row < 1 || target.col < 1)
        throw WorkbookError("the paste area does not fit on the sheet");
    const CellRange dest(source.top + dr, source.left + dc, source.bottom + dr, source.right + dc);
    // A merge inside the source moves with it; any other merge must lie
    // wholly inside or wholly outside both areas.
    for (const CellRange& m : merges_)
        if ((m.intersects(source) && !source.contains(m)) ||
            (!source.contains(m) && m.intersects(dest) && !dest.contains(m)))
            throw WorkbookError("cannot change part of the merged range " + ToA1(m));

    // All source cells are copied first and then cleared, and only after that are they written.
    // Overlapping areas, such as B2:C3 moved to C2, therefore read the original values.
    std::vector<Cell> buffer;
    buffer.reserve(static_cast<std::size_t>(source.rowCount()) * static_cast<std::size_t>(source.columnCount()));
    for (int r = source.top; r <= source.bottom; ++r)
        for (int c = source.left; c <= source.right; ++c) {
            const Cell& src = cell(r, c);
            buffer.push_back(src);
            if (!src.blank())
                cellForWrite(r, c) = Cell{};
        }
    std::size_t i = 0;
    for (int r = dest.top; r <= dest.bottom; ++r)
        for (int c = dest.left; c <= dest.right; ++c, ++i) {
            // Blank onto blank is skipped, so pasting empty cells creates no storage.
            if (buffer[i].blank() && cell(r, c).blank())
                continue;
            cellForWrite(r, c) = std::move(buffer[i]);
        }

    // Merges inside the source move by the offset. Merges inside the destination, but not in the
    // source, are dropped because their cells were overwritten. All other merges stay.
    std::vector<CellRange> moved, kept;
    for (const CellRange& m : merges_) {
        if (source.contains(m))
            moved.emplace_back(m.top + dr, m.left + dc, m.bottom + dr, m.right + dc);
        else if (!dest.contains(m))
            kept.push_back(m);
    }
    kept.insert(kept.end(), moved.begin(), moved.end());
    merges_ = std::move(kept);

    // Shapes anchored in the source move with it; shapes already anchored in the destination stay.
    for (Shape& s : shapes_)
        if (source.contains(s.anchor.from.row, s.anchor.from.col)) {
            s.anchor.from.row += dr;
            s.anchor.from.col += dc;
        }
    // Marks in the destination that did not come from the source are removed before the source's
    // marks move in, so each cell keeps one mark.
    std::erase_if(rowMarks_, [&](const RowMark& m) { return dest.contains(m.at.row, m.at.col) && !source.contains(m.at.row, m.at.col); });
    for (RowMark& m : rowMarks_)
        if (source.contains(m.at.row, m.at.col)) {
            m.at.row += dr;
            m.at.col += dc;
        }
}

void Sheet::setBorder(const CellRange& range, BorderIndex index, Border border)
{
    requireWritable();
    // Whole rows or columns are cut to the stored extent, so a border on "A:A" stops at the last
    // used row.
    const CellRange r = Clamp(range, *this);
    Border none;

    // Changes one edge of a cell; a clearing change never creates a cell.
    auto edge = [&](int row, int col, Border CellFormat::*side, const Border& b) {
        if (row < 1 || col < 1 || row > kMaxRows || col > kMaxColumns)
            return;
        const Cell& c = cell(row, col);
        if (book_->style(c.style).*side == b)
            return;
        CellFormat f = book_->style(c.style);
        f.*side = b;
        cellForWrite(row, col).style = book_->intern(f);
    };

    switch (index) {
    case BorderIndex::DiagonalDown:
    case BorderIndex::DiagonalUp: {
        Border CellFormat::*side = index == BorderIndex::DiagonalDown ? &CellFormat::diagonalDown : &CellFormat::diagonalUp;
        for (int row = r.top; row <= r.bottom; ++row)
            for (int col = r.left; col <= r.right; ++col)
                edge(row, col, side, border);
        break;
    }
    case BorderIndex::EdgeTop:
        for (int col = r.left; col <= r.right; ++col) {
            edge(r.top, col, &CellFormat::top, border);
            // Each edge set on a cell also clears the facing side of its neighbour, so a shared
            // edge is stored in only one cell. For example, EdgeTop on B2:C2 sets B2.top and
            // C2.top and clears B1.bottom and C1.bottom.
            edge(r.top - 1, col, &CellFormat::bottom, none);
        }
        break;
    case BorderIndex::EdgeBottom:
        for (int col = r.left; col <= r.right; ++col) {
            edge(r.bottom, col, &CellFormat::bottom, border);
            edge(r.bottom + 1, col, &CellFormat::top, none);
        }
        break;
    case BorderIndex::EdgeLeft:
        for (int row = r.top; row <= r.bottom; ++row) {
            edge(row, r.left, &CellFormat::left, border);
            edge(row, r.left - 1, &CellFormat::right, none);
        }
        break;
    case BorderIndex::EdgeRight:
        for (int row = r.top; row <= r.bottom; ++row) {
            edge(row, r.right, &CellFormat::right, border);
            edge(row, r.right + 1, &CellFormat::left, none);
        }
        break;
    case BorderIndex::InsideVertical:
        for (int row = r.top; row <= r.bottom; ++row)
            for (int col = r.left; col < r.right; ++col) {
                edge(row, col, &CellFormat::right, border);
                edge(row, col + 1, &CellFormat::left, none);
            }
        break;
    case BorderIndex::InsideHorizontal:
        // Every row but the last gets a bottom edge, and the top edge of the row below is cleared.
        for (int row = r.top; row < r.bottom; ++row)
            for (int col = r.left; col <= r.right; ++col) {
                edge(row, col, &CellFormat::bottom, border);
                edge(row + 1, col, &CellFormat::top, none);
            }
        break;
    default:
        throw WorkbookError("invalid border index " + std::to_string(static_cast<int>(index)));
    }
}

void Sheet::setOutline(const CellRange& range, Border border)
{
    // Draws the four outer edges only. Each call checks protection and clears the facing sides
    // outside the range.
    for (BorderIndex i : {BorderIndex::EdgeLeft, BorderIndex::EdgeTop, BorderIndex::EdgeBottom, BorderIndex::EdgeRight})
        setBorder(range, i, border);
}

// Maximum digit width of the default 11 pt Gothic in pixels at 96 dpi: the
// unit in which column widths are counted.
namespace {
constexpr double kDigitPixels = 8.0;
}  // namespace

double ColumnWidthPoints(double characters)
{
    // Zero or negative widths give 0 points.
    if (characters <= 0)
        return 0;
    // A stored width already holds the cell's padding (as Excel and
    // LibreOffice read it), so adding it again would draw narrow columns
    // twice as wide as those programs show them.
    return std::floor(characters * kDigitPixels + 0.5) * 0.75;
}


}  // namespace office
