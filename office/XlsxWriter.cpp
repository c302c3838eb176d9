// Writes the workbook model as an Office Open XML package. The XML is
// produced directly into byte buffers (one per part, sheets in parallel):
// the structure is fixed and small, and a large sheet is written in a few
// milliseconds this way.

#include "office/Xlsx.h"

#include "office/detail/XlsxCommon.h"
#include "office/detail/Zip.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <future>
#include <map>
#include <unordered_map>

namespace office {

using namespace detail;

namespace {

// Appends ` name="value"` with the value escaped by AppendEscaped in its attribute mode (flag
// true); element text elsewhere passes false.
void Attr(std::string& out, const char* name, std::string_view value)
{
    out += ' ';
    out += name;
    out += "=\"";
    AppendEscaped(out, value, true);
    out += '"';
}

// Numbers go through NumberText, the same formatting the cell values use, so an attribute and a
// <v> never spell one value differently.
void Attr(std::string& out, const char* name, double value)
{
    Attr(out, name, NumberText(value));
}

void AttrInt(std::string& out, const char* name, long long value)
{
    Attr(out, name, std::to_string(value));
}

// Hands the finished buffer to ZipWriter::add by moving it, so a large sheet part is not copied
// again.
std::string Bytes(std::string&& s)
{
    return std::move(s);
}

constexpr const char* kXmlHead = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";

// Quotes a sheet name for a formula reference, doubling each apostrophe: a sheet named Bob's
// becomes 'Bob''s'.
std::string QuotedSheetName(const std::string& name)
{
    std::string q = "'";
    for (char c : name) {
        q += c;
        if (c == '\'')
            q += '\'';
    }
    return q + "'";
}

// Builds a fully absolute A1 range from the range's 1-based edges; left 1, top 1, right 3, bottom
// 10 gives $A$1:$C$10.
std::string AbsoluteRange(const CellRange& r)
{
    return "$" + ColumnName(r.left) + "$" + std::to_string(r.top) + ":$" + ColumnName(r.right) + "$" +
           std::to_string(r.bottom);
}

// ------------------------------------------------------------ styles

struct StylePart {
    std::string xml;
};

// Returns null for any other script, which tells FontProperties to write no vertAlign at all.
const char* ScriptName(Script script)
{
    return script == Script::Superscript ? "superscript" : script == Script::Subscript ? "subscript" : nullptr;
}

// The properties of a font, as a cell style's <font> and a rich text run's
// <rPr> both hold them (a run names its face with rFont).
std::string FontProperties(const Font& f, Script script, const char* nameTag)
{
    std::string o;
    if (f.bold)
        o += "<b/>";
    if (f.italic)
        o += "<i/>";
    if (f.strike)
        o += "<strike/>";
    if (f.underline)
        o += "<u/>";
    if (const char* vert = ScriptName(script)) {
        o += "<vertAlign val=\"";
        o += vert;
        o += "\"/>";
    }
    // The size is always written; the colour only when the font has one of its own, so an
    // automatic colour is left to the reader's default.
    o += "<sz";
    Attr(o, "val", f.size);
    o += "/>";
    if (f.color != kAutomatic) {
        o += "<color";
        Attr(o, "rgb", ColorHex(f.color));
        o += "/>";
    }
    o += '<';
    o += nameTag;
    Attr(o, "val", f.name);
    o += "/><family val=\"3\"/><charset val=\"128\"/>";
    return o;
}

std::string FontXml(const Font& f)
{
    return "<font>" + FontProperties(f, f.script, "name") + "</font>";
}

// An automatic fill is the empty pattern, the same text StylesXml registers first, so a cell
// without a fill shares fill id 0.
std::string FillXml(Color c)
{
    if (c == kAutomatic)
        return "<fill><patternFill patternType=\"none\"/></fill>";
    std::string o = "<fill><patternFill patternType=\"solid\"><fgColor";
    Attr(o, "rgb", ColorHex(c));
    o += "/><bgColor indexed=\"64\"/></patternFill></fill>";
    return o;
}

// An edge without a line is written as an empty element, which still counts as present in the
// border's sequence of edges.
void BorderEdgeXml(std::string& o, const char* tag, const Border& b)
{
    o += '<';
    o += tag;
    if (!b.present()) {
        o += "/>";
        return;
    }
    Attr(o, "style", LineStyleName(b.style));
    o += '>';
    if (b.color == kAutomatic) {
        o += "<color indexed=\"64\"/>";
    } else {
        o += "<color";
        Attr(o, "rgb", ColorHex(b.color));
        o += "/>";
    }
    o += "</";
    o += tag;
    o += '>';
}

// The format has one diagonal edge per border, so when both directions are set they share one line
// and the down diagonal's style and colour win; the two flags still mark each direction.
std::string BorderXml(const CellFormat& f)
{
    std::string o = "<border";
    if (f.diagonalUp.present())
        o += " diagonalUp=\"1\"";
    if (f.diagonalDown.present())
        o += " diagonalDown=\"1\"";
    o += '>';
    BorderEdgeXml(o, "left", f.left);
    BorderEdgeXml(o, "right", f.right);
    BorderEdgeXml(o, "top", f.top);
    BorderEdgeXml(o, "bottom", f.bottom);
    BorderEdgeXml(o, "diagonal", f.diagonalDown.present() ? f.diagonalDown : f.diagonalUp);
    o += "</border>";
    return o;
}

// Builds the stylesheet. Fonts, fills and borders are deduplicated by their exact XML text, and
// each gets the next index in order of first appearance. The cellXfs are written in the order of
// book.styles(), so a cell's style number in the sheet is directly its index here.
std::string StylesXml(const Workbook& book)
{
    std::map<std::string, int> numFmtIds;
    for (const auto& b : kBuiltinFormats)
        numFmtIds.emplace(b.code, b.id);
    std::vector<std::pair<int, std::string>> customFormats;
    std::unordered_map<std::string, int> fonts, fills, borders;
    std::vector<std::string> fontList, fillList, borderList;
    // Returns the id of an XML text already seen, or else appends it and returns its new position;
    // ids therefore start at 0 and never have gaps.
    auto idOf = [](std::unordered_map<std::string, int>& map, std::vector<std::string>& list, std::string xml) {
        auto it = map.find(xml);
        if (it != map.end())
            return it->second;
        const int id = static_cast<int>(list.size());
        map.emplace(xml, id);
        list.push_back(std::move(xml));
        return id;
    };
    // The file format reserves the first two fills.
    idOf(fills, fillList, FillXml(kAutomatic));
    idOf(fills, fillList, "<fill><patternFill patternType=\"gray125\"/></fill>");
    // The default font and the empty border are registered next, so a style without a font or
    // border change resolves to id 0, like the reserved fills.
    idOf(fonts, fontList, FontXml(Font{}));
    idOf(borders, borderList, BorderXml(CellFormat{}));

    std::string xfs;
    for (const CellFormat& f : book.styles()) {
        int numFmt;
        // A format code found among the built-in ones or already seen reuses its id. A new code
        // takes the next id counting up from 164: the first two custom codes get 164 and 165, and
        // a later style with either code reuses it.
        auto it = numFmtIds.find(f.numberFormat);
        if (it != numFmtIds.end()) {
            numFmt = it->second;
        } else {
            numFmt = 164 + static_cast<int>(customFormats.size());
            customFormats.emplace_back(numFmt, f.numberFormat);
            numFmtIds.emplace(f.numberFormat, numFmt);
        }
        const int font = idOf(fonts, fontList, FontXml(f.font));
        const int fill = idOf(fills, fillList, FillXml(f.fill));
        const int border = idOf(borders, borderList, BorderXml(f));
        xfs += "<xf";
        AttrInt(xfs, "numFmtId", numFmt);
        AttrInt(xfs, "fontId", font);
        AttrInt(xfs, "fillId", fill);
        AttrInt(xfs, "borderId", border);
        xfs += " xfId=\"0\"";
        // Number format id 0 needs no apply flag, and neither do fill 0 and border 0 below, since
        // each is the default they stand for.
        if (numFmt)
            xfs += " applyNumberFormat=\"1\"";
        // Every cell names its own font: the cell style's is there only to
        // measure the columns by (below).
        xfs += " applyFont=\"1\"";
        if (fill)
            xfs += " applyFill=\"1\"";
        if (border)
            xfs += " applyBorder=\"1\"";
        // Alignment is written only when something differs from general horizontal, bottom
        // vertical, no wrap, no shrink and zero indent.
        const bool align = f.horizontal != HAlign::General || f.vertical != VAlign::Bottom || f.wrapText ||
                           f.shrinkToFit || f.indent;
        if (align)
            xfs += " applyAlignment=\"1\"";
        if (!f.locked)
            xfs += " applyProtection=\"1\"";
        // A style with default alignment and locked cells has no child elements, so the xf closes
        // itself.
        if (!align && f.locked) {
            xfs += "/>";
            continue;
        }
        xfs += '>';
        if (align) {
            xfs += "<alignment";
            if (f.horizontal != HAlign::General)
                Attr(xfs, "horizontal", HAlignName(f.horizontal));
            if (f.vertical != VAlign::Bottom)
                Attr(xfs, "vertical", VAlignName(f.vertical));
            if (f.wrapText)
                xfs += " wrapText=\"1\"";
            if (f.shrinkToFit)
                xfs += " shrinkToFit=\"1\"";
            if (f.indent)
                AttrInt(xfs, "indent", f.indent);
            xfs += "/>";
        }
        // Locked is the reader's default, so only an unlocked style writes a protection element.
        if (!f.locked)
            xfs += "<protection locked=\"0\"/>";
        xfs += "</xf>";
    }

    std::string o = kXmlHead;
    o += "<styleSheet xmlns=\"";
    o += kNsMain;
    o += "\">";
    // The numFmts element is left out entirely when no custom code occurred, rather than being
    // written with a count of zero.
    if (!customFormats.empty()) {
        o += "<numFmts";
        AttrInt(o, "count", static_cast<long long>(customFormats.size()));
        o += '>';
        for (const auto& [id, code] : customFormats) {
            o += "<numFmt";
            AttrInt(o, "numFmtId", id);
            Attr(o, "formatCode", code);
            o += "/>";
        }
        o += "</numFmts>";
    }
    // Writes one collection with its count taken from the list itself, so the count always matches
    // the number of children.
    auto list = [&](const char* tag, const std::vector<std::string>& items) {
        o += '<';
        o += tag;
        AttrInt(o, "count", static_cast<long long>(items.size()));
        o += '>';
        for (const auto& s : items)
            o += s;
        o += "</";
        o += tag;
        o += '>';
    };
    // Both programs count a column's width in digits of the Normal style's
    // font. Where the workbook's Gothic is not installed a program measures
    // the digits of whatever face stands in for it, often a wider one, and
    // fits the sheet to the paper at a smaller scale than the file states.
    // Arial, whose digits are as wide as the Gothic's at 11 pt and which
    // every platform has or matches metric for metric, measures alike
    // everywhere.
    const int measure = idOf(fonts, fontList, "<font><sz val=\"11\"/><name val=\"Arial\"/><family val=\"2\"/></font>");
    list("fonts", fontList);
    list("fills", fillList);
    list("borders", borderList);
    o += "<cellStyleXfs count=\"1\"><xf numFmtId=\"0\"";
    AttrInt(o, "fontId", measure);
    o += " fillId=\"0\" borderId=\"0\"/></cellStyleXfs>";
    o += "<cellXfs";
    // The count is the number of workbook styles, which equals the number of xf elements
    // accumulated in the loop above.
    AttrInt(o, "count", static_cast<long long>(book.styles().size()));
    o += '>';
    o += xfs;
    o += "</cellXfs>";
    o += "<cellStyles count=\"1\"><cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/></cellStyles>";
    o += "</styleSheet>";
    return o;
}

// ------------------------------------------------------------ shared strings

// A text element, keeping its edge spaces and line breaks.
void TextElement(std::string& o, std::string_view text)
{
    // The space is marked as preserved only when the text begins or ends with a space or contains
    // a line break. For example, " a" and "a\nb" get xml:space, while "a b" does not; empty text
    // gets a plain <t></t>.
    const bool keepSpace =
        !text.empty() && (text.front() == ' ' || text.back() == ' ' || text.find('\n') != std::string_view::npos);
    o += keepSpace ? "<t xml:space=\"preserve\">" : "<t>";
    AppendEscaped(o, text, false);
    o += "</t>";
}

// The content of a rich text's <si>: every run with the cell's font, so
// that each reader shows the runs as the cell, raised or lowered.
std::string RichStringXml(const std::vector<TextRun>& runs, const Font& cellFont)
{
    std::string o;
    for (const TextRun& r : runs) {
        o += "<r><rPr>";
        // A baseline run takes the cell font's own script, so in a superscript cell the baseline
        // runs stay raised and only explicitly raised or lowered runs differ.
        o += FontProperties(cellFont, r.script == Script::Baseline ? cellFont.script : r.script, "rFont");
        o += "</rPr>";
        TextElement(o, r.text);
        o += "</r>";
    }
    return o;
}

// Deduplicated text table shared by all sheets. The list order gives each entry's id, and perSheet
// records, for each sheet, the id of every text cell in the order the sheet writer will visit
// them.
struct SharedStrings {
    // A plain text, or the ready content of a rich text's <si>.
    struct Entry {
        // Points into the workbook's own cell text, as do the string_view keys of index, so the
        // workbook must outlive and stay unchanged while this table is used.
        const std::string* text = nullptr;
        std::string richXml;
    };
    std::vector<Entry> list;
    std::unordered_map<std::string_view, std::uint32_t> index;
    // Rich texts are keyed by their finished XML, so the same runs under the same cell font share
    // one entry. A rich and a plain text never share one, even if they read alike.
    std::unordered_map<std::string, std::uint32_t> richIndex;
    std::vector<std::vector<std::uint32_t>> perSheet;  // ids of text cells in row-major order
};

// Walks every sheet's rows and cells in row-major order, the same order AppendSheetData uses, and
// assigns ids on first sight. The first distinct text found becomes id 0.
SharedStrings CollectStrings(const Workbook& book)
{
    SharedStrings sst;
    sst.perSheet.resize(static_cast<std::size_t>(book.sheetCount()));
    for (int i = 0; i < book.sheetCount(); ++i) {
        auto& ids = sst.perSheet[static_cast<std::size_t>(i)];
        for (const RowInfo& row : book.sheet(i).rows())
            for (const Cell& c : row.cells) {
                if (!c.value.isText())
                    continue;
                // A rich text is rendered here, with the font of the cell's style, because that
                // XML is both its deduplication key and its stored content.
                if (const auto* runs = c.value.runs()) {
                    std::string xml = RichStringXml(*runs, book.style(c.style).font);
                    auto [it, inserted] = sst.richIndex.emplace(xml, static_cast<std::uint32_t>(sst.list.size()));
                    if (inserted)
                        sst.list.push_back({nullptr, std::move(xml)});
                    ids.push_back(it->second);
                    continue;
                }
                auto [it, inserted] =
                    sst.index.emplace(std::string_view(c.value.text()), static_cast<std::uint32_t>(sst.list.size()));
                if (inserted)
                    sst.list.push_back({&c.value.text(), {}});
                ids.push_back(it->second);
            }
    }
    return sst;
}

// `references` is the total number of text cells across all sheets and goes into count;
// uniqueCount is the number of distinct entries.
std::string SharedStringsXml(const SharedStrings& sst, std::size_t references)
{
    std::string o = kXmlHead;
    o += "<sst xmlns=\"";
    o += kNsMain;
    o += "\"";
    AttrInt(o, "count", static_cast<long long>(references));
    AttrInt(o, "uniqueCount", static_cast<long long>(sst.list.size()));
    o += '>';
    for (const SharedStrings::Entry& e : sst.list) {
        o += "<si>";
        if (e.text)
            TextElement(o, *e.text);
        else
            o += e.richXml;
        o += "</si>";
    }
    o += "</sst>";
    return o;
}

// ------------------------------------------------------------ worksheet

// sheetPr, dimension, the sheet view with its selection, the default sizes.
void AppendSheetHead(std::string& o, const Sheet& s, bool selected)
{
    if (s.pageSetup.fitToPage)
        o += "<sheetPr><pageSetUpPr fitToPage=\"1\"/></sheetPr>";
    // A sheet with nothing in it declares a dimension of A1.
    const auto used = s.usedRange();
    o += "<dimension";
    Attr(o, "ref", used ? ToA1(*used) : std::string("A1"));
    o += "/>";

    o += "<sheetViews><sheetView";
    if (!s.showGridLines)
        o += " showGridLines=\"0\"";
    if (selected)
        o += " tabSelected=\"1\"";
    o += " workbookViewId=\"0\"><selection";
    Attr(o, "activeCell", ToA1(s.activeCell));
    Attr(o, "sqref", ToA1(s.selection));
    o += "/></sheetView></sheetViews>";

    o += "<sheetFormatPr";
    Attr(o, "defaultColWidth", s.defaultColumnWidth);
    Attr(o, "defaultRowHeight", s.defaultRowHeight);
    // customHeight is always set, so the stated default row height is taken as is.
    o += " customHeight=\"1\"/>";
}

// The column widths, one <col> for each run of equal widths.
void AppendColumns(std::string& o, const Sheet& s)
{
    // A negative width means the column keeps the default and writes no <col>. A run ends at the
    // first column whose width differs, including a negative one.
    const auto& widths = s.columnWidths();
    std::string cols;
    for (std::size_t c = 0; c < widths.size();) {
        if (widths[c] < 0) {
            ++c;
            continue;
        }
        std::size_t e = c;
        // Widths 8, 8, 8, -1, 12 give min 1 max 3 width 8, then min 5 max 5 width 12. A width of 0
        // is written as a hidden column.
        while (e + 1 < widths.size() && widths[e + 1] == widths[c])
            ++e;
        cols += "<col";
        AttrInt(cols, "min", static_cast<long long>(c + 1));
        AttrInt(cols, "max", static_cast<long long>(e + 1));
        Attr(cols, "width", widths[c]);
        cols += widths[c] == 0 ? " hidden=\"1\" customWidth=\"1\"/>" : " customWidth=\"1\"/>";
        c = e + 1;
    }
    if (!cols.empty())
        o += "<cols>" + cols + "</cols>";
}

// One cell that holds something; a text takes the next of `textIds`.
void AppendCell(std::string& o, const Sheet& s, const Cell& cell, const std::string& address,
                const std::vector<std::uint32_t>& textIds, std::size_t& text)
{
    o += "<c r=\"";
    o += address;
    o += '"';
    // Style 0 is the reader's default, so the s attribute is left out for it.
    if (cell.style) {
        o += " s=\"";
        o += std::to_string(cell.style);
        o += '"';
    }
    switch (cell.value.kind()) {
    case CellValue::Kind::Empty: o += "/>"; break;
    case CellValue::Kind::Number:
        // Spreadsheet programs refuse a file with "nan" or "inf" in a
        // cell: such a value fails the save instead of spoiling the file.
        if (!std::isfinite(cell.value.number()))
            throw WorkbookError("cell " + address + " of sheet \"" + s.name() +
                                "\" holds a value that is not a finite number");
        o += "><v>";
        o += NumberText(cell.value.number());
        o += "</v></c>";
        break;
    case CellValue::Kind::Text:
        o += " t=\"s\"><v>";
        // Takes the next id from the sheet's list, which is valid only because CollectStrings
        // collected the text cells in this same traversal order; `text` advances once per text
        // cell.
        o += std::to_string(textIds[text++]);
        o += "</v></c>";
        break;
    }
}

// The rows: each row with cells, a height of its own or hidden.
void AppendSheetData(std::string& o, const Sheet& s, const std::vector<std::uint32_t>& textIds)
{
    // Column letters once, not per cell.
    std::size_t maxCols = 0;
    // Letters are built up to the widest row, so every cell index used below has a letter.
    for (const RowInfo& row : s.rows())
        maxCols = std::max(maxCols, row.cells.size());
    std::vector<std::string> letters(maxCols);
    for (std::size_t c = 0; c < maxCols; ++c)
        letters[c] = ColumnName(static_cast<int>(c + 1));

    o += "<sheetData>";
    std::size_t text = 0;
    const auto& rows = s.rows();
    // The row's position in the vector is its row number minus one: index 4 with a cell at index 2
    // gives the address C5.
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RowInfo& row = rows[r];
        const bool anyCell = std::any_of(row.cells.begin(), row.cells.end(), [](const Cell& c) { return !c.blank(); });
        // A row with no non-blank cell, no height of its own (height 0 or less) and not hidden
        // adds nothing, so it is skipped.
        if (!anyCell && row.height <= 0 && !row.hidden)
            continue;
        const std::string rowNumber = std::to_string(r + 1);
        o += "<row r=\"";
        o += rowNumber;
        o += '"';
        if (row.height > 0) {
            Attr(o, "ht", row.height);
            o += " customHeight=\"1\"";
        }
        if (row.hidden)
            o += " hidden=\"1\"";
        // A row kept only for its height or hidden flag is written as an empty element.
        if (!anyCell) {
            o += "/>";
            continue;
        }
        o += '>';
        for (std::size_t c = 0; c < row.cells.size(); ++c)
            if (!row.cells[c].blank())
                AppendCell(o, s, row.cells[c], letters[c] + rowNumber, textIds, text);
        o += "</row>";
    }
    o += "</sheetData>";
}

void AppendProtectionAndMerges(std::string& o, const Sheet& s)
{
    // The protection element carries the stored hash, salt and spin count as given; nothing is
    // computed here.
    if (s.protection.enabled) {
        o += "<sheetProtection";
        Attr(o, "algorithmName", s.protection.algorithm);
        Attr(o, "hashValue", s.protection.hashBase64);
        Attr(o, "saltValue", s.protection.saltBase64);
        AttrInt(o, "spinCount", s.protection.spinCount);
        o += " sheet=\"1\" objects=\"1\" scenarios=\"1\"/>";
    }
    if (!s.merges().empty()) {
        o += "<mergeCells";
        AttrInt(o, "count", static_cast<long long>(s.merges().size()));
        o += '>';
        for (const CellRange& m : s.merges()) {
            o += "<mergeCell";
            Attr(o, "ref", ToA1(m));
            o += "/>";
        }
        o += "</mergeCells>";
    }
}

// A list of manual page breaks (rowBreaks or colBreaks), none when empty.
void AppendBreaks(std::string& o, const char* tag, const std::vector<int>& list, int max)
{
    // Both count and manualBreakCount equal the list size, since every break written here is a
    // manual one.
    if (list.empty())
        return;
    o += '<';
    o += tag;
    AttrInt(o, "count", static_cast<long long>(list.size()));
    AttrInt(o, "manualBreakCount", static_cast<long long>(list.size()));
    o += '>';
    for (int b : list) {
        o += "<brk";
        // Each break spans the whole other dimension: a row break reaches to the last column index
        // and a column break to the last row index.
        AttrInt(o, "id", b);
        AttrInt(o, "max", max);
        o += " man=\"1\"/>";
    }
    o += "</";
    o += tag;
    o += '>';
}

// Centring, margins, paper and scale, the manual page breaks.
void AppendPageSetup(std::string& o, const PageSetup& ps)
{
    if (ps.centerHorizontally || ps.centerVertically) {
        o += "<printOptions";
        if (ps.centerHorizontally)
            o += " horizontalCentered=\"1\"";
        if (ps.centerVertically)
            o += " verticalCentered=\"1\"";
        o += "/>";
    }
    o += "<pageMargins";
    Attr(o, "left", ps.leftMargin);
    Attr(o, "right", ps.rightMargin);
    Attr(o, "top", ps.topMargin);
    Attr(o, "bottom", ps.bottomMargin);
    Attr(o, "header", ps.headerMargin);
    Attr(o, "footer", ps.footerMargin);
    o += "/>";
    o += "<pageSetup";
    AttrInt(o, "paperSize", ps.paperSize);
    AttrInt(o, "scale", ps.scale);
    // The fit counts are written only with fitToPage, which AppendSheetHead also flags in sheetPr.
    if (ps.fitToPage) {
        AttrInt(o, "fitToWidth", ps.fitToWidth);
        AttrInt(o, "fitToHeight", ps.fitToHeight);
    }
    if (ps.orientation != Orientation::Default)
        Attr(o, "orientation", ps.orientation == Orientation::Landscape ? "landscape" : "portrait");
    o += "/>";
    // Header and footer texts go in as they are, only escaped, and an empty one is left out.
    if (!ps.header.empty() || !ps.footer.empty()) {
        o += "<headerFooter>";
        if (!ps.header.empty()) {
            o += "<oddHeader>";
            AppendEscaped(o, ps.header, false);
            o += "</oddHeader>";
        }
        if (!ps.footer.empty()) {
            o += "<oddFooter>";
            AppendEscaped(o, ps.footer, false);
            o += "</oddFooter>";
        }
        o += "</headerFooter>";
    }
    // Row breaks are bounded by columns and column breaks by rows, hence the swapped limits.
    AppendBreaks(o, "rowBreaks", ps.rowBreaks, kMaxColumns - 1);
    AppendBreaks(o, "colBreaks", ps.columnBreaks, kMaxRows - 1);
}

// The worksheet part, its elements in the order the format prescribes.
std::string SheetXml(const Sheet& s, const std::vector<std::uint32_t>& textIds, bool selected, bool hasDrawing)
{
    std::string o;
    // The reservation is only an estimate from the row count; the string still grows as needed.
    o.reserve(4096 + s.rows().size() * 64);
    o += kXmlHead;
    o += "<worksheet xmlns=\"";
    o += kNsMain;
    o += "\" xmlns:r=\"";
    o += kNsRel;
    o += "\">";
    AppendSheetHead(o, s, selected);
    AppendColumns(o, s);
    AppendSheetData(o, s, textIds);
    AppendProtectionAndMerges(o, s);
    AppendPageSetup(o, s.pageSetup);
    // The relationship id is fixed per sheet and matches the one WriteXlsx writes into that
    // sheet's own rels part.
    if (hasDrawing)
        o += "<drawing r:id=\"rIdDrawing\"/>";
    o += "</worksheet>";
    return o;
}

// ------------------------------------------------------------ drawings

struct DrawingParts {
    std::string xml;
    std::string rels;
    std::vector<std::pair<std::string, QByteArray>> media;  // package name, bytes
};

// Builds one sheet's drawing part, its relationships, and the media it refers to. The two counters
// are shared across sheets and passed by reference, so image and embedding file names stay unique
// in the package as long as sheets are drawn in order.
DrawingParts DrawingXml(const Sheet& s, int& imageCounter, int& cadCounter)
{
    DrawingParts d;
    d.xml = kXmlHead;
    d.xml += "<xdr:wsDr xmlns:xdr=\"";
    d.xml += kNsXdr;
    d.xml += "\" xmlns:a=\"";
    d.xml += kNsA;
    d.xml += "\" xmlns:r=\"";
    d.xml += kNsRel;
    d.xml += "\">";
    d.rels = kXmlHead;
    d.rels += "<Relationships xmlns=\"";
    d.rels += kNsPkgRel;
    d.rels += "\">";
    // Shape ids start at 2 in each drawing; each shape's relationship ids derive from its shape
    // id, so they never collide within one drawing.
    int id = 2;
    for (const Shape& shape : s.shapes()) {
        const int shapeId = id++;
        const std::string imageName = "image" + std::to_string(++imageCounter) + ".png";
        const std::string imageRel = "rIdImg" + std::to_string(shapeId);
        // A shape without picture bytes still gets an image, PlaceholderPng's, so every blip has a
        // target.
        d.media.emplace_back("xl/media/" + imageName, shape.picture.isEmpty() ? PlaceholderPng() : shape.picture);
        d.rels += "<Relationship";
        Attr(d.rels, "Id", imageRel);
        Attr(d.rels, "Type", kRelImage);
        Attr(d.rels, "Target", "../media/" + imageName);
        d.rels += "/>";
        if (shape.kind == ShapeKind::EmbeddedDrawing) {
            const std::string cadName = "cadDrawing" + std::to_string(++cadCounter) + ".txt";
            d.media.emplace_back("xl/embeddings/" + cadName, QByteArray::fromStdString(shape.embeddedData));
            d.rels += "<Relationship";
            Attr(d.rels, "Id", kCadRelPrefix + std::to_string(shapeId));
            Attr(d.rels, "Type", kRelCadSource);
            Attr(d.rels, "Target", "../embeddings/" + cadName);
            d.rels += "/>";
        }
        const ShapeAnchor& a = shape.anchor;
        // Converts points to the drawing's integer units, clamping negatives to zero and rounding
        // to the nearest unit.
        const auto emu = [](double pt) { return static_cast<long long>(std::llround(std::max(0.0, pt) * kEmuPerPoint)); };
        std::string& x = d.xml;
        // The anchor cell is 1-based in the model but 0-based in the drawing, hence the minus one
        // on column and row.
        x += "<xdr:oneCellAnchor><xdr:from><xdr:col>" + std::to_string(a.from.col - 1) + "</xdr:col><xdr:colOff>" +
             std::to_string(emu(a.dxPt)) + "</xdr:colOff><xdr:row>" + std::to_string(a.from.row - 1) +
             "</xdr:row><xdr:rowOff>" + std::to_string(emu(a.dyPt)) + "</xdr:rowOff></xdr:from>";
        const std::string ext = "cx=\"" + std::to_string(emu(a.widthPt)) + "\" cy=\"" + std::to_string(emu(a.heightPt)) + "\"";
        x += "<xdr:ext " + ext + "/>";
        x += "<xdr:pic><xdr:nvPicPr><xdr:cNvPr";
        AttrInt(x, "id", shapeId);
        Attr(x, "name", shape.name);
        if (!shape.description.empty())
            Attr(x, "descr", shape.description);
        x += "/><xdr:cNvPicPr><a:picLocks noChangeAspect=\"1\"/></xdr:cNvPicPr></xdr:nvPicPr>";
        x += "<xdr:blipFill><a:blip r:embed=\"" + imageRel + "\"/><a:stretch><a:fillRect/></a:stretch></xdr:blipFill>";
        x += "<xdr:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " + ext +
             "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></xdr:spPr>";
        x += "</xdr:pic><xdr:clientData/></xdr:oneCellAnchor>";
    }
    d.xml += "</xdr:wsDr>";
    d.rels += "</Relationships>";
    return d;
}

}  // namespace

// Assembles the whole package. Sheet XML is produced on worker threads while the styles and shared
// strings are built here, and each sheet's result is awaited only when its part is added.
// Relationship ids rId1..rIdN name the sheets and rIdN+1 and rIdN+2 the styles and strings, so
// they cannot clash.
QByteArray WriteXlsx(const Workbook& book)
{
    // Both checks run before any work starts, so an invalid workbook produces no output.
    if (book.sheetCount() == 0)
        throw WorkbookError("a workbook needs at least one sheet");
    bool anyVisible = false;
    for (int i = 0; i < book.sheetCount(); ++i)
        anyVisible |= book.sheet(i).visibility == Visibility::Visible;
    if (!anyVisible)
        throw WorkbookError("a workbook needs at least one visible sheet");

    const SharedStrings sst = CollectStrings(book);
    std::size_t references = 0;
    for (const auto& ids : sst.perSheet)
        references += ids.size();

    // Sheets are independent: write them side by side.
    std::vector<std::future<std::string>> sheetJobs;
    for (int i = 0; i < book.sheetCount(); ++i) {
        const Sheet& s = book.sheet(i);
        // The lambda captures the sheet, the string table and the book by reference. That holds
        // because a future from std::async blocks in its destructor until the task ends, so no
        // reference outlives its object even if a later step throws. A non-finite cell rethrows
        // from get().
        sheetJobs.push_back(std::async(std::launch::async, [&s, &sst, i, &book] {
            return SheetXml(s, sst.perSheet[static_cast<std::size_t>(i)], i == book.activeSheetIndex(),
                            !s.shapes().empty());
        }));
    }
    std::string styles = StylesXml(book);
    std::string strings = SharedStringsXml(sst, references);

    ZipWriter zip;
    std::string types = kXmlHead;
    types += "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
             "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
             "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
             "<Default Extension=\"png\" ContentType=\"image/png\"/>"
             "<Default Extension=\"txt\" ContentType=\"text/plain\"/>"
             "<Override PartName=\"/xl/workbook.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml\"/>"
             "<Override PartName=\"/xl/styles.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml\"/>"
             "<Override PartName=\"/xl/sharedStrings.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml\"/>"
             "<Override PartName=\"/docProps/app.xml\" "
             "ContentType=\"application/vnd.openxmlformats-officedocument.extended-properties+xml\"/>";
    for (int i = 0; i < book.sheetCount(); ++i) {
        types += "<Override PartName=\"/xl/worksheets/sheet" + std::to_string(i + 1) +
                 ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml\"/>";
        // Drawing content types are declared only for sheets with shapes, matching the drawing
        // parts added further down.
        if (!book.sheet(i).shapes().empty())
            types += "<Override PartName=\"/xl/drawings/drawing" + std::to_string(i + 1) +
                     ".xml\" ContentType=\"application/vnd.openxmlformats-officedocument.drawing+xml\"/>";
    }
    types += "</Types>";
    zip.add("[Content_Types].xml", Bytes(std::move(types)));

    zip.add("_rels/.rels",
            Bytes(std::string(kXmlHead) + "<Relationships xmlns=\"" + kNsPkgRel +
                  "\"><Relationship Id=\"rId1\" Type=\"" + kRelOfficeDocument +
                  "\" Target=\"xl/workbook.xml\"/><Relationship Id=\"rId2\" "
                  "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
                  "Target=\"docProps/app.xml\"/></Relationships>"));
    zip.add("docProps/app.xml",
            Bytes(std::string(kXmlHead) +
                  "<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\">"
                  "<Application>Dorvane</Application></Properties>"));

    std::string wb = kXmlHead;
    wb += "<workbook xmlns=\"";
    wb += kNsMain;
    wb += "\" xmlns:r=\"";
    wb += kNsRel;
    wb += "\"><bookViews><workbookView";
    AttrInt(wb, "activeTab", book.activeSheetIndex());
    wb += "/></bookViews><sheets>";
    std::string wbRels = kXmlHead;
    wbRels += "<Relationships xmlns=\"";
    wbRels += kNsPkgRel;
    wbRels += "\">";
    std::string names;
    for (int i = 0; i < book.sheetCount(); ++i) {
        const Sheet& s = book.sheet(i);
        const std::string rid = "rId" + std::to_string(i + 1);
        wb += "<sheet";
        Attr(wb, "name", s.name());
        // Sheet ids are positions counted from 1, while the print area's localSheetId below counts
        // from 0.
        AttrInt(wb, "sheetId", i + 1);
        if (s.visibility == Visibility::Hidden)
            wb += " state=\"hidden\"";
        else if (s.visibility == Visibility::VeryHidden)
            wb += " state=\"veryHidden\"";
        Attr(wb, "r:id", rid);
        wb += "/>";
        wbRels += "<Relationship";
        Attr(wbRels, "Id", rid);
        Attr(wbRels, "Type", kRelWorksheet);
        Attr(wbRels, "Target", "worksheets/sheet" + std::to_string(i + 1) + ".xml");
        wbRels += "/>";
        if (s.pageSetup.printArea) {
            names += "<definedName name=\"_xlnm.Print_Area\"";
            AttrInt(names, "localSheetId", i);
            names += '>';
            // The reference is built first and then escaped as element text, so an ampersand or
            // angle bracket in a sheet name stays valid XML.
            AppendEscaped(names, QuotedSheetName(s.name()) + "!" + AbsoluteRange(*s.pageSetup.printArea), false);
            names += "</definedName>";
        }
    }
    wb += "</sheets>";
    if (!names.empty())
        wb += "<definedNames>" + names + "</definedNames>";
    wb += "</workbook>";
    const int n = book.sheetCount();
    wbRels += "<Relationship Id=\"rId" + std::to_string(n + 1) + "\" Type=\"" + kRelStyles +
              "\" Target=\"styles.xml\"/>";
    wbRels += "<Relationship Id=\"rId" + std::to_string(n + 2) + "\" Type=\"" + kRelSharedStrings +
              "\" Target=\"sharedStrings.xml\"/>";
    wbRels += "</Relationships>";
    zip.add("xl/workbook.xml", Bytes(std::move(wb)));
    zip.add("xl/_rels/workbook.xml.rels", Bytes(std::move(wbRels)));
    zip.add("xl/styles.xml", Bytes(std::move(styles)));
    zip.add("xl/sharedStrings.xml", Bytes(std::move(strings)));

    int imageCounter = 0, cadCounter = 0;
    // Sheets are added in order and draw from the shared counters, so the first sheet with shapes
    // gets image1.png.
    for (int i = 0; i < n; ++i) {
        const Sheet& s = book.sheet(i);
        const std::string num = std::to_string(i + 1);
        zip.add("xl/worksheets/sheet" + num + ".xml", Bytes(sheetJobs[static_cast<std::size_t>(i)].get()));
        if (s.shapes().empty())
            continue;
        zip.add("xl/worksheets/_rels/sheet" + num + ".xml.rels",
                Bytes(std::string(kXmlHead) + "<Relationships xmlns=\"" + kNsPkgRel +
                      "\"><Relationship Id=\"rIdDrawing\" Type=\"" + kRelDrawing + "\" Target=\"../drawings/drawing" +
                      num + ".xml\"/></Relationships>"));
        DrawingParts d = DrawingXml(s, imageCounter, cadCounter);
        zip.add("xl/drawings/drawing" + num + ".xml", Bytes(std::move(d.xml)));
        zip.add("xl/drawings/_rels/drawing" + num + ".xml.rels", Bytes(std::move(d.rels)));
        for (auto& [name, bytes] : d.media)
            zip.add(name, bytes, !name.ends_with(".png"));
    }
    return zip.finish();
}

void SaveWorkbook(const Workbook& book, const std::string& path)
{
    // Both the empty-path check and the full build finish before WriteFileReplacing is called, so
    // a failure in either leaves the file untouched by this call.
    if (path.empty())
        throw WorkbookError("no file name to save the workbook under");
    WriteFileReplacing(path, WriteXlsx(book));
}

}  // namespace office
