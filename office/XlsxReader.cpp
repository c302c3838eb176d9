// Reads an Office Open XML package into the workbook model. Every part is
// size-capped, no document type declaration is accepted (so no entity can
// be expanded or fetched), and any structural fault ends in WorkbookError.

#include "office/Xlsx.h"

#include "office/detail/XlsxCommon.h"
#include "office/detail/XmlScanner.h"
#include "office/detail/Zip.h"

#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <atomic>
#include <future>
#include <limits>
#include <map>
#include <mutex>
#include <optional>

namespace office {

using namespace detail;

namespace {

// Gives every structural fault the reader finds one message form. For example,
// Damaged("xl/worksheets/sheet1.xml", "row number out of range") throws "the workbook is damaged
// (xl/worksheets/sheet1.xml): row number out of range". Being noreturn lets a check end in it with
// no return after it.
[[noreturn]] void Damaged(const std::string& part, const std::string& why)
{
    throw WorkbookError("the workbook is damaged (" + part + "): " + why);
}

// Every part goes through the one strict scanner, which refuses document
// type declarations (so no entity can be expanded or fetched), keeps to the
// nesting limit and reports any fault as WorkbookError. It holds the part's
// bytes for as long as it reads them.
struct PartBytes {
    QByteArray bytes;
};
// PartBytes is listed as a base before XmlScanner, so the bytes are moved in and alive before the
// scanner is built over a view of them. With the bases the other way round, the scanner would be
// given a view of an array not yet constructed. The private base keeps the bytes out of callers'
// reach.
class Xml : private PartBytes, public XmlScanner {
public:
    Xml(QByteArray data, std::string part)
        : PartBytes{std::move(data)},
          XmlScanner(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), std::move(part))
    {
    }
};

// Parses an attribute as an int, skipping leading blanks only. Anything left unparsed, an empty
// string or an out-of-range value gives the fallback. So " 12" gives 12, while "12 ", "1.5" and ""
// give the fallback.
int SvInt(std::string_view s, int fallback = 0)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    int v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && !s.empty() ? v : fallback;
}

// Like SvInt but trims blanks at both ends, so " 635000 " gives 635000. It is used for drawing
// offsets and extents, which can pass the int range.
long long SvLong(std::string_view s, long long fallback = 0)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    long long v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && !s.empty() ? v : fallback;
}

// Trims both ends and also refuses non-finite results: "inf", "nan" or an overflowing exponent
// give the fallback. This means no clamp further on ever sees a NaN.
double SvDouble(std::string_view s, double fallback = 0.0)
{
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    double v = 0;
    auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    return res.ec == std::errc() && res.ptr == s.data() + s.size() && !s.empty() && std::isfinite(v) ? v : fallback;
}

// A number as this engine writes it: no blanks, nothing but what
// std::to_chars puts out.
bool IsPlainNumberText(std::string_view s)
{
    // Only digits, '.', '-', '+' and lower-case 'e' pass, so "1E5" or "0x1" counts as not plain.
    // ReadSheet then marks such a cell as foreign even though SvDouble may still read it.
    return !s.empty() && s.find_first_not_of("0123456789.-+e") == std::string_view::npos;
}

// An absent attribute gives the fallback; only "1" and "true" count as true. Any other text,
// including "TRUE", is false rather than the fallback.
bool SvBool(std::string_view s, bool fallback = false)
{
    if (s.empty())
        return fallback;
    return s == "1" || s == "true";
}

// Takes only a hex "rgb" attribute, so theme or indexed colours and malformed hex all become
// kAutomatic.
Color ParseColor(const Xml& x)
{
    const std::string_view rgb = x.attr("rgb");
    if (rgb.empty())
        return kAutomatic;  // theme and indexed colours are read as automatic
    quint32 v = 0;
    const auto res = std::from_chars(rgb.data(), rgb.data() + rgb.size(), v, 16);
    if (res.ec != std::errc() || res.ptr != rgb.data() + rgb.size())
        return kAutomatic;
    // Six digits or fewer carry no alpha, so 0xFF is put in the top byte: "1F3A5C" becomes
    // 0xFF1F3A5C. A result of exactly 0xFF000000 is returned as kAutomatic, so it never reaches
    // the model as a colour of its own.
    if (rgb.size() <= 6)
        v |= 0xFF000000u;
    return v == 0xFF000000u ? kAutomatic : v;
}

// Resolves a relationship target against the folder of the part that holds it.
std::string ResolveTarget(const std::string& sourcePart, const std::string& target)
{
    // A leading '/' marks a package-absolute target, which is returned without the slash.
    if (!target.empty() && target.front() == '/')
        return target.substr(1);
    std::vector<std::string> parts;
    const std::size_t slash = sourcePart.rfind('/');
    std::string base = slash == std::string::npos ? "" : sourcePart.substr(0, slash);
    std::string joined = base.empty() ? target : base + "/" + target;
    std::size_t pos = 0;
    // The loop runs with pos up to size() so that the last segment, which has no trailing '/', is
    // also taken. Empty and "." segments vanish, and a ".." above the root is dropped rather than
    // kept. For example, "xl/worksheets/sheet1.xml" with target "../drawings/drawing1.xml" gives
    // "xl/drawings/drawing1.xml".
    while (pos <= joined.size()) {
        std::size_t next = joined.find('/', pos);
        if (next == std::string::npos)
            next = joined.size();
        std::string seg = joined.substr(pos, next - pos);
        if (seg == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!seg.empty() && seg != ".") {
            parts.push_back(seg);
        }
        pos = next + 1;
    }
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : "/") + p;
    return out;
}

// Maps a part to its relationships part: "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and
// the empty name gives "_rels/.rels", the package's own relationships.
std::string RelsPathOf(const std::string& part)
{
    const std::size_t slash = part.rfind('/');
    if (slash == std::string::npos)
        return "_rels/" + part + ".rels";
    return part.substr(0, slash) + "/_rels/" + part.substr(slash + 1) + ".rels";
}

struct Relationship {
    std::string type;
    std::string target;  // resolved package name
    bool external = false;
};

// Returns the part's relationships keyed by Id. A part with no relationships part gives an empty
// map, and every later lookup in it simply misses.
std::map<std::string, Relationship> ReadRels(ZipReader& zip, const std::string& part)
{
    std::map<std::string, Relationship> rels;
    const std::string path = RelsPathOf(part);
    if (!zip.contains(path))
        return rels;
    Xml x(zip.read(path), path);
    while (x.nextStart()) {
        if (x.name() != "Relationship")
            continue;
        Relationship r;
        r.type = std::string(x.attr("Type"));
        r.external = x.attr("TargetMode") == "External";
        const std::string target = std::string(x.attr("Target"));
        // External targets are kept as written; only internal ones are resolved to package names.
        r.target = r.external ? target : ResolveTarget(part, target);
        // A repeated Id replaces the earlier entry, so the last one in the file wins.
        rels[std::string(x.attr("Id"))] = r;
    }
    return rels;
}

// ------------------------------------------------------------ styles

struct StyleTable {
    // Position i holds the workbook style for cellXfs entry i; ReadSheet indexes it with a cell's
    // "s" attribute.
    std::vector<std::uint32_t> xfToStyle;  // cellXfs index -> workbook style
};

// Reads one border edge: the line style comes from the "style" attribute and the colour from a
// nested <color>.
void ReadBorderEdge(Xml& x, Border& b)
{
    b.style = LineStyleFromName(std::string(x.attr("style")).c_str());
    const int depth = x.depth();
    while (x.nextChild(depth))
        if (x.name() == "color")
            b.color = ParseColor(x);
}

Script ParseScript(std::string_view val)
{
    return val == "superscript" ? Script::Superscript : val == "subscript" ? Script::Subscript : Script::Baseline;
}

// Builds the number formats, fonts, solid fills and border sets as local tables, then turns each
// <xf> into a CellFormat. Each one is interned into the book, so the returned table maps file
// indices to the book's style ids. Fonts, fills and borders are looked up by index, so a file
// listing cellXfs before them gets default parts.
StyleTable ReadStyles(ZipReader& zip, const std::string& part, Workbook& book)
{
    StyleTable table;
    // With no styles part the table still has one entry (style 0), so index 0 is always valid for
    // ReadSheet's fallback.
    if (part.empty() || !zip.contains(part)) {
        table.xfToStyle.push_back(0);
        return table;
    }
    // Built-in format ids are seeded first so that an <xf> naming one without a <numFmt> still
    // finds its code.
    std::map<int, std::string> numFmts;
    for (const auto& b : kBuiltinFormats)
        numFmts[b.id] = b.code;
    std::vector<Font> fonts;
    std::vector<Color> fills;
    struct BorderSet {
        Border left, right, top, bottom, diagonal;
        bool up = false, down = false;
    };
    std::vector<BorderSet> borders;

    Xml x(zip.read(part), part);
    while (x.nextStart()) {
        const std::string_view n = x.name();
        if (n == "numFmt") {
            // A <numFmt> with a built-in id replaces the built-in code for that id.
            numFmts[SvInt(x.attr("numFmtId"))] = std::string(x.attr("formatCode"));
        } else if (n == "fonts") {
            const int depth = x.depth();
            while (x.nextChild(depth)) {
                if (x.name() != "font") {
                    x.skip();
                    continue;
                }
                Font f;
                // The name is cleared so an absent <name> can be told apart from one given. An
                // <rFont> is then taken only while no name is set.
                f.name.clear();
                const int fd = x.depth();
                while (x.nextChild(fd)) {
                    const std::string_view e = x.name();
                    const std::string_view val = x.attr("val");
                    // b, i and strike with no "val" mean on (fallback true). Size is clamped to
                    // 1..409, with kDefaultFontSize used when unreadable.
                    if (e == "b")
                        f.bold = SvBool(val, true);
                    else if (e == "i")
                        f.italic = SvBool(val, true);
                    else if (e == "strike")
                        f.strike = SvBool(val, true);
                    else if (e == "")
                        f.underline = val != "none";
                    else if (e == "sz")
                        f.size = std::clamp(SvDouble(val, kDefaultFontSize), 1.0, 409.0);
                    else if (e == "name" || (e == "rFont" && f.name.empty()))
                        f.name = std::string(val);
                    else if (e == "color")
                        f.color = ParseColor(x);
                    else if (e == "vertAlign")
                        f.script = ParseScript(val);
                    // Each child is skipped after it is looked at, so nested content never leaks
                    // into the next child.
                    x.skip();
                }
                // A font with neither <name> nor <rFont> gets kDefaultFontName.
                if (f.name.empty())
                    f.name = kDefaultFontName;
                fonts.push_back(f);
            }
        } else if (n == "fills") {
            const int depth = x.depth();
            while (x.nextChild(depth)) {
                if (x.name() != "fill") {
                    x.skip();
                    continue;
                }
                // Only a solid pattern keeps its foreground colour; every other pattern is read as
                // no fill.
                Color c = kAutomatic;
                bool solid = false;
                const int fd = x.depth();
                while (x.nextChild(fd)) {
                    if (x.name() == "patternFill")
                        solid = x.attr("patternType") == "solid";
                    else if (x.name() == "fgColor" && solid)
                        c = ParseColor(x);
                }
                // Fills are pushed in file order, one for each <fill>, so fillId indexes this
                // vector directly.
                fills.push_back(solid ? c : kAutomatic);
            }
        } else if (n == "borders") {
            const int depth = x.depth();
            while (x.nextChild(depth)) {
                if (x.name() != "border") {
                    x.skip();
                    continue;
                }
                BorderSet b;
                // The diagonal flags decide which diagonal, if any, receives the single <diagonal>
                // edge.
                b.up = SvBool(x.attr("diagonalUp"));
                b.down = SvBool(x.attr("diagonalDown"));
                const int bd = x.depth();
                while (x.nextChild(bd)) {
                    const std::string_view e = x.name();
                    // "start" and "end" are taken as left and right, and unknown edges are
                    // skipped.
                    Border* edge = e == "left" || e == "start"  ? &b.left
                                   : e == "right" || e == "end" ? &b.right
                                   : e == "top"                  ? &b.top
                                   : e == "bottom"               ? &b.bottom
                                   : e == "diagonal"             ? &b.diagonal
                                                                  : nullptr;
                    if (edge)
                        ReadBorderEdge(x, *edge);
                    else
                        x.skip();
                }
                // Pushed in file order, one set for each <border>, so borderId indexes this vector
                // directly.
                borders.push_back(b);
            }
        } else if (n == "cellXfs") {
            const int depth = x.depth();
            while (x.nextChild(depth)) {
                if (x.name() != "xf") {
                    x.skip();
                    continue;
                }
                CellFormat f;
                const int numFmtId = SvInt(x.attr("numFmtId"));
                auto nf = numFmts.find(numFmtId);
                // An id found neither among the built-ins nor in <numFmt> falls back to "General".
                f.numberFormat = nf != numFmts.end() ? nf->second : "General";
                const int fontId = SvInt(x.attr("fontId"));
                // An id that is absent, negative or past the end leaves the format's default font;
                // fills and borders below follow the same rule.
                if (fontId >= 0 && static_cast<std::size_t>(fontId) < fonts.size())
                    f.font = fonts[static_cast<std::size_t>(fontId)];
                const int fillId = SvInt(x.attr("fillId"));
                if (fillId >= 0 && static_cast<std::size_t>(fillId) < fills.size())
                    f.fill = fills[static_cast<std::size_t>(fillId)];
                const int borderId = SvInt(x.attr("borderId"));
                if (borderId >= 0 && static_cast<std::size_t>(borderId) < borders.size()) {
                    const BorderSet& b = borders[static_cast<std::size_t>(borderId)];
                    f.left = b.left;
                    f.right = b.right;
                    f.top = b.top;
                    f.bottom = b.bottom;
                    // For example, diagonalDown="1" with diagonalUp absent copies the diagonal
                    // edge into diagonalDown only.
                    if (b.down)
                        f.diagonalDown = b.diagonal;
                    if (b.up)
                        f.diagonalUp = b.diagonal;
                }
                const int xd = x.depth();
                while (x.nextChild(xd)) {
                    if (x.name() == "alignment") {
                        f.horizontal = HAlignFromName(std::string(x.attr("horizontal")));
                        f.vertical = VAlignFromName(std::string(x.attr("vertical")));
                        f.wrapText = SvBool(x.attr("wrapText"));
                        f.shrinkToFit = SvBool(x.attr("shrinkToFit"));
                        // Indent is clamped to 0..250, and an absent or unreadable value gives 0.
                        f.indent = std::clamp(SvInt(x.attr("indent")), 0, 250);
                    } else if (x.name() == "protection") {
                        // Cells stay locked unless the protection element says otherwise, matching
                        // the default when it is absent.
                        f.locked = SvBool(x.attr("locked"), true);
                    }
                    x.skip();
                }
                // The order of interning follows cellXfs order, which keeps the file index equal
                // to the vector index.
                table.xfToStyle.push_back(book.intern(f));
            }
        }
    }
    // A styles part with no cellXfs still yields entry 0.
    if (table.xfToStyle.empty())
        table.xfToStyle.push_back(0);
    return table;
}

// ------------------------------------------------------------ shared strings

// A string item (<si> or an inline <is>), open at `depth`: its text, with
// runs where some of it is raised or lowered. Phonetic runs and the other
// run properties are not part of the value.
CellValue ReadStringItem(XmlScanner& x, int depth)
{
    std::vector<TextRun> runs;
    while (x.nextChild(depth)) {
        const std::string_view n = x.name();
        // A bare <t> is one baseline run; several bare <t> elements become separate runs.
        if (n == "t") {
            runs.push_back({DecodeEscapes(x.text()), Script::Baseline});
        } else if (n == "r") {
            TextRun run;
            const int rd = x.depth();
            while (x.nextChild(rd)) {
                if (x.name() == "t") {
                    // Several <t> elements inside one run are joined into that run's text.
                    run.text += DecodeEscapes(x.text());
                } else if (x.name() == "rPr") {
                    const int pd = x.depth();
                    while (x.nextChild(pd)) {
                        if (x.name() == "vertAlign")
                            run.script = ParseScript(x.attr("val"));
                        x.skip();
                    }
                } else {
                    x.skip();
                }
            }
            runs.push_back(std::move(run));
        } else {
            x.skip();
        }
    }
    // The value is always built as rich text, even when it has a single baseline run.
    return CellValue::Rich(std::move(runs));
}

// The vector's order is the shared-string index. A missing part leaves it empty, and any "s" cell
// then fails the index check in ReadSheet.
std::vector<CellValue> ReadSharedStrings(ZipReader& zip, const std::string& part)
{
    std::vector<CellValue> out;
    if (part.empty() || !zip.contains(part))
        return out;
    Xml x(zip.read(part), part);
    while (x.nextStart()) {
        if (x.name() != "si")
            continue;
        out.push_back(ReadStringItem(x, x.depth()));
    }
    return out;
}

// ------------------------------------------------------------ worksheet

CellRef ParseRefOr(std::string_view text, CellRef fallback)
{
    // Turns a bad reference into the caller's fallback instead of an exception.
    try {
        return ParseCellRef(text);
    } catch (const WorkbookError&) {
        return fallback;
    }
}

// Turns a bad range into nullopt so callers can choose a default or report Damaged.
std::optional<CellRange> ParseRangeOpt(const std::string& text)
{
    try {
        return ParseRange(text);
    } catch (const WorkbookError&) {
        return std::nullopt;
    }
}

struct SheetResult {
    std::string drawingRelId;
};

// Reads one worksheet part into its Sheet, streaming elements in document order. It may run on a
// worker thread. It writes only its own Sheet and reads styles and strings, which no thread
// changes once built. The one shared counter is cellSlots, an atomic total across all sheets that
// ends the read once kMaxCellSlots is passed.
SheetResult ReadSheet(const QByteArray& data, const std::string& part, Sheet& s, const StyleTable& styles,
                      const std::vector<CellValue>& strings, std::atomic<long long>& cellSlots)
{
    SheetResult result;
    XmlScanner x(std::string_view(data.constData(), static_cast<std::size_t>(data.size())), part);
    // Rows without an "r" attribute take the number after the previous row.
    int currentRow = 0;
    while (x.nextStart()) {
        const std::string_view n = x.name();
        if (n == "pageSetUpPr") {
            s.pageSetup.fitToPage = SvBool(x.attr("fitToPage"));
        } else if (n == "sheetView") {
            s.showGridLines = SvBool(x.attr("showGridLines"), true);
        } else if (n == "selection") {
            // An unreadable active cell becomes A1 ({1, 1}).
            s.activeCell = ParseRefOr(x.attr("activeCell"), CellRef{1, 1});
            std::string_view sq = x.attr("sqref");
            // Only the first area of a multi-area sqref is kept, so "A1:B2 D4" gives A1:B2. An
            // unreadable area falls back to the active cell alone.
            if (auto r = ParseRangeOpt(std::string(sq.substr(0, sq.find(' ')))))
                s.selection = *r;
            else
                s.selection = CellRange(s.activeCell);
        } else if (n == "sheetFormatPr") {
            // Defaults are changed only when the attribute is present; otherwise the Sheet's own
            // defaults stay.
            if (x.has("defaultRowHeight"))
                s.defaultRowHeight = std::clamp(SvDouble(x.attr("defaultRowHeight"), kDefaultRowHeight), 0.0, 409.0);
            if (x.has("defaultColWidth"))
                s.defaultColumnWidth = std::clamp(SvDouble(x.attr("defaultColWidth"), kDefaultColumnWidth), 0.0, 255.0);
        } else if (n == "col") {
            const int lo = SvInt(x.attr("min"));
            const int hi = SvInt(x.attr("max"));
            // A <col> must span 1..kMaxColumns with max not below min, or the whole part is
            // damaged.
            if (lo < 1 || hi < lo || hi > kMaxColumns)
                Damaged(part, "invalid column set");
            const bool hidden = SvBool(x.attr("hidden"));
            // Hidden columns get width 0. An absent width gives -1 and stores nothing, and
            // anything above 255 is capped.
            const double w = hidden ? 0.0 : std::clamp(SvDouble(x.attr("width"), -1.0), -1.0, 255.0);
            // A trailing <col> up to the last column is how files set the
            // width of "all other columns": it is not stored per column.
            if (w >= 0 && hi - lo < 1024)
                s.setColumnWidths(lo, hi, w);
        } else if (n == "row") {
            // Row numbers outside 1..kMaxRows end the read rather than being clamped.
            const int r = x.has("r") ? SvInt(x.attr("r")) : currentRow + 1;
            if (r < 1 || r > kMaxRows)
                Damaged(part, "row number out of range");
            currentRow = r;
            // Growing the sheet to row r is charged as r minus the rows it already holds. On an
            // empty sheet, a first row r="5" adds 5 to cellSlots.
            if (static_cast<std::size_t>(r) > s.rows().size() &&
                (cellSlots += static_cast<long long>(r) - static_cast<long long>(s.rows().size())) > kMaxCellSlots)
                throw WorkbookError("the workbook is too large");
            // A height is taken unless customHeight says otherwise; when it is absent, any
            // positive ht is kept, capped at 409.
            const bool custom = SvBool(x.attr("customHeight"), true);
            if (x.has("ht") && custom) {
                const double ht = SvDouble(x.attr("ht"), 0.0);
                if (ht > 0)
                    s.setRowHeight(r, std::min(ht, 409.0));
            }
            if (SvBool(x.attr("hidden")))
                s.setRowHidden(r, true);
            // Cells without "r" take the column after the previous cell of this row.
            int currentCol = 0;
            const int rd = x.depth();
            // These are declared outside the cell loop so that each cell only clears and reuses
            // them.
            std::string v;
            CellValue inlineValue;
            while (x.nextChild(rd)) {
                if (x.name() != "c") {
                    x.skip();
                    continue;
                }
                CellRef ref{r, currentCol + 1};
                if (x.has("r")) {
                    // An unreadable reference becomes {0, 0}, whose row never equals r, so it is
                    // reported as a cell outside its row.
                    ref = ParseRefOr(x.attr("r"), CellRef{0, 0});
                    if (ref.row != r)
                        Damaged(part, "cell outside its row");
                }
                if (ref.col < 1 || ref.col > kMaxColumns)
                    Damaged(part, "column out of range");
                currentCol = ref.col;
                const int xf = SvInt(x.attr("s"));
                const std::string type(x.attr("t"));
                v.clear();
                inlineValue = CellValue();
                bool hasV = false, hasInline = false, hasOther = false;
                const int cd = x.depth();
                while (x.nextChild(cd)) {
                    if (x.name() == "v") {
                        v = x.text();
                        hasV = true;
                    } else if (x.name() == "is") {
                        hasInline = true;
                        inlineValue = ReadStringItem(x, x.depth());
                    } else {
                        hasOther = true;
                        x.skip();  // formulas keep their cached value only
                    }
                }
                // The row's growth is charged as ref.col minus the cells it holds. A row holding 3
                // cells that meets ref.col 10 adds 7, and a row not yet present is counted from 0.
                const auto& rows = s.rows();
                const long long before = static_cast<std::size_t>(ref.row) <= rows.size()
                                             ? static_cast<long long>(rows[static_cast<std::size_t>(ref.row - 1)].cells.size())
                                             : 0;
                if (ref.col > before && (cellSlots += ref.col - before) > kMaxCellSlots)
                    throw WorkbookError("the workbook is too large");
                Cell& cell = s.cellForWrite(ref.row, ref.col);
                // Style index 0, or any index past the table, gives the table's first entry.
                if (xf > 0 && static_cast<std::size_t>(xf) < styles.xfToStyle.size())
                    cell.style = styles.xfToStyle[static_cast<std::size_t>(xf)];
                else
                    cell.style = styles.xfToStyle[0];
                // This engine writes numbers untyped and texts as shared
                // strings (inline texts are the other plain text form),
                // nothing else, and no tag beside the value.
                const bool plainNumber = type.empty() || type == "n";
                // A cell counts as foreign when it holds anything besides its value, such as a
                // formula. It also counts as foreign when its type and value form do not match:
                // "s" without <v> or with <is>, "inlineStr" with <v> or without <is>, or an
                // untyped number with <is>. Any other type ("b", "str", "e", "d") and an untyped
                // <v> that fails IsPlainNumberText are foreign as well.
                cell.foreign = hasOther || (type == "s" && (hasInline || !hasV)) ||
                               (type == "inlineStr" && (hasV || !hasInline)) || (plainNumber && hasInline) ||
                               (!plainNumber && type != "s" && type != "inlineStr") ||
                               (plainNumber && hasV && !IsPlainNumberText(v));
                if (type == "s") {
                    // A shared-string cell with no <v> stays in the sheet with its style but keeps
                    // its earlier value.
                    if (!hasV)
                        continue;
                    // An unreadable index parses as -1 and so fails the range check like an index
                    // past the end.
                    const int idx = SvInt(v, -1);
                    if (idx < 0 || static_cast<std::size_t>(idx) >= strings.size())
                        Damaged(part, "shared string index out of range");
                    cell.value = strings[static_cast<std::size_t>(idx)];
                } else if (type == "inlineStr") {
                    if (hasInline)
                        cell.value = inlineValue;
                } else if (type == "str" || type == "e" || type == "d") {
                    // Formula strings, errors and dates are kept as their text, with escapes
                    // decoded.
                    if (hasV)
                        cell.value = CellValue(DecodeEscapes(v));
                } else if (hasV) {
                    // The fallback is NaN so that an unreadable number is reported as damage
                    // instead of being read as 0.
                    const double d = SvDouble(v, std::numeric_limits<double>::quiet_NaN());
                    if (!std::isfinite(d))
                        Damaged(part, "invalid number in cell " + ToA1(ref));
                    cell.value = CellValue(d);
                }
            }
        } else if (n == "sheetProtection") {
            // Protection is recorded only when "sheet" is "1" or "true"; the hash fields are
            // copied as they stand, without any check.
            if (SvBool(x.attr("sheet"))) {
                s.protection.enabled = true;
                s.protection.algorithm = std::string(x.attr("algorithmName"));
                s.protection.hashBase64 = std::string(x.attr("hashValue"));
                s.protection.saltBase64 = std::string(x.attr("saltValue"));
                s.protection.spinCount = SvInt(x.attr("spinCount"));
            }
        } else if (n == "mergeCell") {
            // Both an unreadable range and one that Sheet::merge refuses count as damage.
            auto r = ParseRangeOpt(std::string(x.attr("ref")));
            if (!r)
                Damaged(part, "invalid merged range");
            try {
                s.merge(*r);
            } catch (const WorkbookError&) {
                Damaged(part, "overlapping merged ranges");
            }
        } else if (n == "printOptions") {
            s.pageSetup.centerHorizontally = SvBool(x.attr("horizontalCentered"));
            s.pageSetup.centerVertically = SvBool(x.attr("verticalCentered"));
        } else if (n == "pageMargins") {
            PageSetup& p = s.pageSetup;
            // Each margin is clamped to 0..20, and an absent or unreadable one keeps its current
            // value.
            auto m = [&](const char* a, double d) { return std::clamp(SvDouble(x.attr(a), d), 0.0, 20.0); };
            p.leftMargin = m("left", p.leftMargin);
            p.rightMargin = m("right", p.rightMargin);
            p.topMargin = m("top", p.topMargin);
            p.bottomMargin = m("bottom", p.bottomMargin);
            p.headerMargin = m("header", p.headerMargin);
            p.footerMargin = m("footer", p.footerMargin);
        } else if (n == "pageSetup") {
            PageSetup& p = s.pageSetup;
            // An absent attribute gives the defaults shown. Scale is clamped to 10..400, and each
            // fit count to 0..32767.
            p.paperSize = SvInt(x.attr("paperSize"), 9);
            p.scale = std::clamp(SvInt(x.attr("scale"), 100), 10, 400);
            p.fitToWidth = std::clamp(SvInt(x.attr("fitToWidth"), 1), 0, 32767);
            p.fitToHeight = std::clamp(SvInt(x.attr("fitToHeight"), 1), 0, 32767);
            const std::string_view o = x.attr("orientation");
            p.orientation = o == "landscape"  ? Orientation::Landscape
                            : o == "portrait" ? Orientation::Portrait
                                              : Orientation::Default;
        } else if (n == "headerFooter") {
            const int depth = x.depth();
            while (x.nextChild(depth)) {
                if (x.name() == "oddHeader")
                    s.pageSetup.header = DecodeEscapes(x.text());
                else if (x.name() == "oddFooter")
                    s.pageSetup.footer = DecodeEscapes(x.text());
                else
                    x.skip();
            }
        } else if (n == "rowBreaks" || n == "colBreaks") {
            // Break ids must lie from 1 to below the sheet's limit, and at most 10000 are taken.
            // The list is then sorted and duplicates are removed, so repeated ids leave one break.
            const bool rows = n == "rowBreaks";
            std::vector<int>& list = rows ? s.pageSetup.rowBreaks : s.pageSetup.columnBreaks;
            const int depth = x.depth();
            while (x.nextChild(depth)) {
                if (x.name() == "brk") {
                    const int id = SvInt(x.attr("id"));
                    if (id >= 1 && id < (rows ? kMaxRows : kMaxColumns) && list.size() < 10000)
                        list.push_back(id);
                }
                x.skip();
            }
            std::sort(list.begin(), list.end());
            list.erase(std::unique(list.begin(), list.end()), list.end());
        } else if (n == "drawing") {
            // Only the relationship id is kept here; ReadXlsx resolves it and reads the drawing
            // after all sheets are done.
            result.drawingRelId = std::string(x.attrNs(kNsRel, "id"));
        }
    }
    return result;
}

// ------------------------------------------------------------ drawings

void ReadDrawing(ZipReader& zip, const std::string& part, Sheet& s)
{
    // Reads the anchors of one drawing part. Only named pictures become shapes, sized from their
    // extent or, failing that, from the cells up to their "to" anchor. The sheet's widths and
    // heights must already be read, which is why drawings follow the sheet pass.
    const auto rels = ReadRels(zip, part);
    Xml x(zip.read(part), part);
    while (x.nextStart()) {
        const std::string_view n = x.name();
        if (n != "oneCellAnchor" && n != "twoCellAnchor" && n != "absoluteAnchor") {
            continue;
        }
        Shape shape;
        bool isPicture = false;
        std::string embed;
        int shapeId = 0;
        // -1 means no extent has been seen yet, so the first <ext> found sets the size.
        long long extCx = -1, extCy = -1;
        CellRef to{0, 0};
        long long toDx = 0, toDy = 0;
        const int depth = x.depth();
        while (x.nextChild(depth)) {
            const std::string_view e = x.name();
            if (e == "from" || e == "to") {
                const bool from = e == "from";
                int col = 0, row = 0;
                long long colOff = 0, rowOff = 0;
                const int fd = x.depth();
                while (x.nextChild(fd)) {
                    const std::string_view k = x.name();
                    const std::string t = x.text();
                    if (k == "col")
                        col = SvInt(t);
                    else if (k == "row")
                        row = SvInt(t);
                    else if (k == "colOff")
                        colOff = SvLong(t);
                    else if (k == "rowOff")
                        rowOff = SvLong(t);
                }
                // Anchor cells are zero-based in the file; adding 1 and clamping gives model cells
                // inside the sheet's limits.
                col = std::clamp(col + 1, 1, kMaxColumns);
                row = std::clamp(row + 1, 1, kMaxRows);
                if (from) {
                    shape.anchor.from = {row, col};
                    // Negative offsets count as 0, and EMU values are divided by kEmuPerPoint to
                    // give points.
                    shape.anchor.dxPt = std::max(0LL, colOff) / kEmuPerPoint;
                    shape.anchor.dyPt = std::max(0LL, rowOff) / kEmuPerPoint;
                } else {
                    to = {row, col};
                    toDx = colOff;
                    toDy = rowOff;
                }
            } else if (e == "ext" && extCx < 0) {
                // An <ext> directly in the anchor gives the size, unless a nested one was found
                // first.
                extCx = SvLong(x.attr("cx"));
                extCy = SvLong(x.attr("cy"));
                x.skip();
            } else {
                // Walk the shape's subtree for its name, picture and size.
                const bool pic = e == "pic";
                // Any <pic> child marks the anchor as a picture; other children are searched only
                // for a name, embed and extent.
                isPicture |= pic;
                const int sd = x.depth();
                while (x.nextChild(sd)) {
                    const std::string_view k = x.name();
                    // The first cNvPr in the anchor gives the name, description and id; later ones
                    // are ignored.
                    if (k == "cNvPr" && shape.name.empty()) {
                        shape.name = std::string(x.attr("name"));
                        shape.description = std::string(x.attr("descr"));
                        shapeId = SvInt(x.attr("id"));
                    } else if (k == "blip") {
                        embed = std::string(x.attrNs(kNsRel, "embed"));
                    } else if (k == "ext" && extCx < 0 && x.has("cx")) {
                        extCx = SvLong(x.attr("cx"));
                        extCy = SvLong(x.attr("cy"));
                    }
                }
            }
        }
        // An anchor that is not a picture, or whose picture has no name, is dropped.
        if (!isPicture || shape.name.empty())
            continue;  // only named pictures are shapes the program knows
        // Sizes are clamped to 0..1e6 points.
        if (extCx >= 0) {
            shape.anchor.widthPt = std::clamp(extCx / kEmuPerPoint, 0.0, 1.0e6);
            shape.anchor.heightPt = std::clamp(extCy / kEmuPerPoint, 0.0, 1.0e6);
        } else if (to.row > 0) {
            double w = 0, h = 0;
            // Columns and rows summed here are capped at 1000 and 10000 past the start cell, which
            // bounds the loops for a far-off "to".
            for (int c = shape.anchor.from.col; c < to.col && c < shape.anchor.from.col + 1000; ++c)
                w += ColumnWidthPoints(s.columnWidth(c));
            for (int r = shape.anchor.from.row; r < to.row && r < shape.anchor.from.row + 10000; ++r)
                h += s.rowHeight(r);
            // For example, from B2 at dx 10pt to D2 with toDx 5pt over 50pt columns B and C gives
            // 50 + 50 + 5 - 10 = 95pt.
            shape.anchor.widthPt = std::max(0.0, w + toDx / kEmuPerPoint - shape.anchor.dxPt);
            shape.anchor.heightPt = std::max(0.0, h + toDy / kEmuPerPoint - shape.anchor.dyPt);
        }
        auto img = rels.find(embed);
        // The picture is read only through an internal relationship to a part the package holds;
        // otherwise the shape has no picture.
        if (img != rels.end() && !img->second.external && zip.contains(img->second.target)) {
            shape.picture = zip.read(img->second.target);
            // Bytes equal to PlaceholderPng() are read as no picture at all.
            if (shape.picture == PlaceholderPng())
                shape.picture.clear();
        }
        // The shape's embedded drawing is found by the relationship id kCadRelPrefix followed by
        // the shape id, and only when the type is kRelCadSource. The kind is set even when the
        // target part is missing.
        auto cad = rels.find(kCadRelPrefix + std::to_string(shapeId));
        if (cad != rels.end() && cad->second.type == kRelCadSource && !cad->second.external) {
            shape.kind = ShapeKind::EmbeddedDrawing;
            if (zip.contains(cad->second.target))
                shape.embeddedData = zip.read(cad->second.target).toStdString();
        }
        // When two pictures share a name, the first one kept wins.
        if (!s.findShape(shape.name))
            s.addShape(std::move(shape));
    }
}

// "'Sheet name'!$A$1:$B$2" -> range (the first area only).
std::optional<CellRange> PrintAreaRange(const std::string& text)
{
    // "Sheet1!$A$1:$B$2" gives "A1:B2"; text after the last '!' is cut at the first comma and the
    // dollar signs are removed.
    const std::size_t bang = text.rfind('!');
    std::string ref = bang == std::string::npos ? text : text.substr(bang + 1);
    ref = ref.substr(0, ref.find(','));
    ref.erase(std::remove(ref.begin(), ref.end(), '$'), ref.end());
    return ParseRangeOpt(ref);
}

}  // namespace

// Reads a package in a fixed order. First come the package and workbook relationships, then the
// sheet list, defined names and active tab, then styles and shared strings. Next every worksheet
// is parsed on its own thread, and only after all have finished are the drawings and print areas
// attached. Any fault throws WorkbookError, and no partly built workbook is returned.
std::unique_ptr<Workbook> ReadXlsx(const QByteArray& package)
{
    ZipReader zip(package);
    // The root relationships choose the workbook part; with none, the usual name "xl/workbook.xml"
    // is tried.
    std::string workbookPart = "xl/workbook.xml";
    for (const auto& [id, rel] : ReadRels(zip, ""))
        if (rel.type == kRelOfficeDocument || rel.type.ends_with("/officeDocument"))
            workbookPart = rel.target;
    if (!zip.contains(workbookPart))
        throw WorkbookError("the file is not a workbook");

    auto book = std::make_unique<Workbook>();
    // The styles and shared-strings parts come from the workbook's relationships, matched by the
    // end of their type; when a type repeats, the last one wins.
    const auto wbRels = ReadRels(zip, workbookPart);
    std::string stylesPart, stringsPart;
    for (const auto& [id, rel] : wbRels) {
        if (rel.type.ends_with("/styles"))
            stylesPart = rel.target;
        else if (rel.type.ends_with("/sharedStrings"))
            stringsPart = rel.target;
    }

    struct SheetEntry {
        std::string name, part;
        Visibility visibility = Visibility::Visible;
    };
    std::vector<SheetEntry> entries;
    int activeTab = 0;
    std::vector<std::pair<int, std::string>> printAreas;
    {
        Xml x(zip.read(workbookPart), workbookPart);
        while (x.nextStart()) {
            const std::string_view n = x.name();
            if (n == "workbookView") {
                activeTab = SvInt(x.attr("activeTab"));
            } else if (n == "sheet") {
                SheetEntry e;
                e.name = std::string(x.attr("name"));
                const std::string_view state = x.attr("state");
                e.visibility = state == "hidden"       ? Visibility::Hidden
                               : state == "veryHidden" ? Visibility::VeryHidden
                                                        : Visibility::Visible;
                const std::string rid = std::string(x.attrNs(kNsRel, "id"));
                auto it = wbRels.find(rid);
                // A sheet whose relationship is missing or external is damage. One that is present
                // but not a worksheet is left out without error.
                if (it == wbRels.end() || it->second.external)
                    Damaged(workbookPart, "sheet \"" + e.name + "\" has no part");
                if (!it->second.type.ends_with("/worksheet"))
                    continue;  // chart sheets and the like are not kept
                e.part = it->second.target;
                entries.push_back(std::move(e));
            } else if (n == "definedName") {
                const std::string name(x.attr("name"));
                const bool local = x.has("localSheetId");
                const int sheetId = SvInt(x.attr("localSheetId"), -1);
                const std::string text = x.text();
                // Only sheet-local print areas are kept; a global one is ignored.
                if (name == "_xlnm.Print_Area" && local)
                    printAreas.emplace_back(sheetId, text);
            }
        }
    }
    // A workbook whose sheets are all chart sheets ends here too, so sheetCount() is at least 1
    // below.
    if (entries.empty())
        throw WorkbookError("the workbook has no worksheet");
    if (entries.size() > static_cast<std::size_t>(kMaxSheets))
        throw WorkbookError("the workbook has too many sheets");

    // Styles are interned into the book here, on this thread, before any sheet job starts, so no
    // job changes the book's style table.
    const StyleTable styles = ReadStyles(zip, stylesPart, *book);
    const std::vector<CellValue> strings = ReadSharedStrings(zip, stringsPart);

    std::vector<Sheet*> sheets;
    std::vector<QByteArray> data;
    for (const SheetEntry& e : entries) {
        Sheet* s;
        try {
            // A sheet name that addSheet refuses turns into damage to the workbook part.
            s = &book->addSheet(e.name);
        } catch (const WorkbookError& err) {
            Damaged(workbookPart, err.what());
        }
        s->visibility = e.visibility;
        sheets.push_back(s);
        // All sheet parts are read from the zip on this thread; the jobs only get the bytes.
        data.push_back(zip.read(e.part));
    }

    // Sheets are independent once styles and strings are known.
    std::atomic<long long> cellSlots{0};
    std::vector<std::future<SheetResult>> jobs;
    for (std::size_t i = 0; i < entries.size(); ++i)
        jobs.push_back(std::async(std::launch::async, [&, i] {
            return ReadSheet(data[i], entries[i].part, *sheets[i], styles, strings, cellSlots);
        }));
    std::vector<SheetResult> results;
    std::exception_ptr failure;
    // Every future is waited for, even after a failure, so no job still uses the captured locals
    // when the function leaves. The first failure, in sheet order, is the one rethrown.
    for (auto& j : jobs) {
        try {
            results.push_back(j.get());
        } catch (...) {
            if (!failure)
                failure = std::current_exception();
            results.emplace_back();
        }
    }
    if (failure)
        std::rethrow_exception(failure);

    // Drawings are attached one sheet after another, once all sheets hold their widths and
    // heights; a drawing relationship that cannot be resolved is damage.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (results[i].drawingRelId.empty())
            continue;
        const auto rels = ReadRels(zip, entries[i].part);
        auto it = rels.find(results[i].drawingRelId);
        if (it == rels.end() || it->second.external || !zip.contains(it->second.target))
            Damaged(entries[i].part, "missing drawing");
        ReadDrawing(zip, it->second.target, *sheets[i]);
    }
    // localSheetId values outside the kept sheets are ignored.
    for (const auto& [index, text] : printAreas)
        if (index >= 0 && static_cast<std::size_t>(index) < sheets.size())
            sheets[static_cast<std::size_t>(index)]->pageSetup.printArea = PrintAreaRange(text);

    // An out-of-range activeTab is clamped to a real sheet.
    activeTab = std::clamp(activeTab, 0, book->sheetCount() - 1);
    book->setActiveSheetIndex(activeTab);
    bool anyVisible = false;
    for (int i = 0; i < book->sheetCount(); ++i)
        anyVisible |= book->sheet(i).visibility == Visibility::Visible;
    if (!anyVisible)
        Damaged(workbookPart, "no visible sheet");
    // When the active sheet is hidden, the first visible sheet becomes active.
    if (book->activeSheet().visibility != Visibility::Visible)
        for (int i = 0; i < book->sheetCount(); ++i)
            if (book->sheet(i).visibility == Visibility::Visible) {
                book->setActiveSheetIndex(i);
                break;
            }
    return book;
}

namespace {

// The workbooks read last, by their bytes. Every Calculate opens the same
// template: a file whose bytes are those of one read before is not parsed
// again but copied from the model read then.
class ReadCache {
public:
    // Compares whole byte arrays and returns a clone, so the caller may change its model without
    // touching the cached one.
    std::unique_ptr<Workbook> find(const QByteArray& bytes)
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->bytes == bytes) {
                // The hit moves to the front, keeping the most recently used entry first.
                std::rotate(entries_.begin(), it, it + 1);
                return entries_.front().book->clone();
            }
        return nullptr;
    }
    // Packages over kMaxCachedBytes are not kept. Each call inserts a new front entry, and the
    // oldest beyond kEntries is dropped.
    void keep(const QByteArray& bytes, const Workbook& book)
    {
        if (bytes.size() > kMaxCachedBytes)
            return;
        // The clone is made before the lock is taken, so another thread's find is not held up
        // while it is built.
        auto copy = book.clone();
        std::lock_guard lock(mutex_);
        entries_.insert(entries_.begin(), Entry{bytes, std::move(copy)});
        if (entries_.size() > kEntries)
            entries_.pop_back();
    }

private:
    static constexpr std::size_t kEntries = 2;
    static constexpr qsizetype kMaxCachedBytes = 16 * 1024 * 1024;
    struct Entry {
        QByteArray bytes;
        std::unique_ptr<Workbook> book;
    };
    std::mutex mutex_;
    std::vector<Entry> entries_;
};

ReadCache& Cache()
{
    static ReadCache cache;
    return cache;
}

}  // namespace

// Reads the whole file, refusing anything over kMaxPackageBytes before reading it. A
// byte-identical file read recently comes from the cache; otherwise it is parsed and then cached.
// A parse error is rethrown with the path in front.
std::unique_ptr<Workbook> LoadWorkbook(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        throw WorkbookError("cannot open " + path + ": " + file.errorString().toStdString());
    if (file.size() > kMaxPackageBytes)
        throw WorkbookError(path + " is too large to be a workbook");
    const QByteArray bytes = file.readAll();
    std::unique_ptr<Workbook> book = Cache().find(bytes);
    if (!book) {
        try {
            book = ReadXlsx(bytes);
        } catch (const WorkbookError& e) {
            throw WorkbookError(path + ": " + e.what());
        }
        Cache().keep(bytes, *book);
    }
    // The path is set on every return, whether the model came from the cache or from a fresh read.
    book->path = path;
    return book;
}

}  // namespace office
