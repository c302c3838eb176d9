/*
 * Lays out a sheet's printed cells into pages and paints them with QPainter. The constructor runs
 * layOut, which fixes the printed range, the running column and row offsets in points, the scale
 * and the page ranges. Every later call reads these, so a painter shows the sheet as it was when
 * the painter was built. paintPage draws the header and footer, then paintRange draws one page's
 * fills, texts, borders and pictures in that order, each layer over the one before. print sends
 * every page to a QPrinter, and renderPage draws one page into an image.
 */
#include "office/SheetPainter.h"

#include "office/NumberFormats.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

namespace office {

namespace {

constexpr double kCellPadding = 2.0;  // points of space inside a cell

// Any code not listed here gives A4.
QPageSize PaperOf(int code)
{
    switch (code) {
    case 1: return QPageSize(QPageSize::Letter);
    case 5: return QPageSize(QPageSize::Legal);
    case 8: return QPageSize(QPageSize::A3);
    case 11: return QPageSize(QPageSize::A5);
    case 12: return QPageSize(QPageSize::B4);
    case 13: return QPageSize(QPageSize::B5);
    default: return QPageSize(QPageSize::A4);
    }
}

QColor ColorOf(Color c, QColor automatic = Qt::black)
{
    if (c == kAutomatic)
        return automatic;
    // The sheet's colours carry no alpha, so the top byte is forced to opaque. kAutomatic takes
    // the caller's default, which is black unless another is given.
    return QColor::fromRgba(c | 0xFF000000u);
}

// The face to print with: the named one when it is installed, otherwise a
// Japanese Gothic that is (the templates name Windows faces).
QString FontFamily(const std::string& name)
{
    // The fallback is looked up once and kept for the rest of the process. The first installed
    // face in the list wins; if none is installed, the generic "Sans Serif" family is used.
    static QString fallback;
    if (fallback.isNull()) {
        const QStringList families = QFontDatabase::families();
        for (const char* f : {"Noto Sans CJK JP", "Noto Sans JP", "IPAPGothic", "IPAexGothic", "VL PGothic",
                              "TakaoPGothic", "Droid Sans Fallback"})
            if (families.contains(QString::fromLatin1(f))) {
                fallback = QString::fromLatin1(f);
                break;
            }
        if (fallback.isNull())
            fallback = QStringLiteral("Sans Serif");
    }
    const QString q = QString::fromStdString(name);
    // An empty name, or a face that is not installed, prints in the fallback face.
    if (!q.isEmpty() && QFontDatabase::families().contains(q))
        return q;
    return fallback;
}

QFont FontFor(const Font& f, const QPaintDevice* device)
{
    QFont font(FontFamily(f.name));
    // The painter works in points; a point size is turned into pixels with
    // the device's resolution, so divide it out again.
    const double dpi = device ? device->logicalDpiY() : 72.0;
    // Example at 600 dpi: 10 pt becomes 1.2, which the device renders 10 pixels tall, and the
    // painter's scale of 600/72 per point then makes it a true 10 points. Sizes under 1 point
    // count as 1, and a missing device counts as 72 dpi.
    font.setPointSizeF(std::max(1.0, f.size) * 72.0 / (dpi > 0 ? dpi : 72.0));
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    font.setStrikeOut(f.strike);
    return font;
}

// A raised or lowered piece of text is set this much smaller than the line
// and its baseline moved by these fractions of the line's ascent, close to
// what spreadsheet programs print.
constexpr double kScriptScale = 0.65;
constexpr double kSuperscriptRise = 0.42;
constexpr double kSubscriptDrop = 0.18;

// A piece of a cell's text in one script.
struct ScriptPiece {
    QString text;
    Script script = Script::Baseline;
};

// The pieces of a text set in scripts, or nothing when it is all on the
// baseline (then it is drawn as one string).
std::vector<ScriptPiece> ScriptPieces(const CellValue& value, const QString& shown, Script cellScript)
{
    std::vector<ScriptPiece> pieces;
    // A run on the baseline takes the cell's own script, so a superscript cell raises all of its
    // unmarked runs. A plain text in a cell with a raised or lowered script becomes a single
    // piece.
    if (const auto* runs = value.runs()) {
        for (const TextRun& r : *runs)
            pieces.push_back({QString::fromStdString(r.text), r.script == Script::Baseline ? cellScript : r.script});
    } else if (cellScript != Script::Baseline) {
        pieces.push_back({shown, cellScript});
    }
    // An empty result tells the caller to draw the text as one string.
    return pieces;
}

QFont ScriptFont(const QFont& base, Script script)
{
    if (script == Script::Baseline)
        return base;
    QFont f = base;
    // For example, 11 pt becomes 7.15 pt.
    f.setPointSizeF(base.pointSizeF() * kScriptScale);
    return f;
}

double PiecesWidth(const std::vector<ScriptPiece>& pieces, const QFont& base, const QPaintDevice* device)
{
    double w = 0;
    for (const ScriptPiece& piece : pieces)
        w += QFontMetricsF(ScriptFont(base, piece.script), device).horizontalAdvance(piece.text);
    return w;
}

// Draws the pieces on one line inside `inner`, aligned by `flags`.
void DrawPieces(QPainter& p, const std::vector<ScriptPiece>& pieces, const QRectF& inner, int flags)
{
    const QFont base = p.font();
    const QFontMetricsF fm(base, p.device());
    const double width = PiecesWidth(pieces, base, p.device());
    double x = inner.left();
    if (flags & Qt::AlignRight)
        x = inner.right() - width;
    else if (flags & Qt::AlignHCenter)
        x = inner.center().x() - width / 2;
    // Every piece is placed from the base font's metrics, so the smaller pieces sit relative to
    // the full-size line. With no top or centre flag, the text is bottom-aligned, with the descent
    // above the rect's bottom edge.
    double baseline = inner.bottom() - fm.descent();
    if (flags & Qt::AlignTop)
        baseline = inner.top() + fm.ascent();
    else if (flags & Qt::AlignVCenter)
        baseline = inner.center().y() + (fm.ascent() - fm.descent()) / 2;
    for (const ScriptPiece& piece : pieces) {
        const QFont font = ScriptFont(base, piece.script);
        double y = baseline;
        // The rise and the drop are fractions of the base font's ascent, not of the smaller
        // piece's.
        if (piece.script == Script::Superscript)
            y -= fm.ascent() * kSuperscriptRise;
        else if (piece.script == Script::Subscript)
            y += fm.ascent() * kSubscriptDrop;
        p.setFont(font);
        p.drawText(QPointF(x, y), piece.text);
        x += QFontMetricsF(font, p.device()).horizontalAdvance(piece.text);
    }
    // Restores the base font so the caller's painter state is unchanged.
    p.setFont(base);
}

double LineWidth(LineStyle s)
{
    switch (s) {
    // Widths are in points. A Double line is two strokes of 0.5, which DrawEdge offsets from each
    // other.
    case LineStyle::Hair: return 0.25;
    case LineStyle::Thin:
    case LineStyle::Dotted:
    case LineStyle::Dashed:
    case LineStyle::DashDot:
    case LineStyle::DashDotDot: return 0.6;
    case LineStyle::Medium:
    case LineStyle::MediumDashed:
    case LineStyle::MediumDashDot:
    case LineStyle::MediumDashDotDot:
    case LineStyle::SlantDashDot: return 1.4;
    case LineStyle::Thick: return 2.2;
    case LineStyle::Double: return 0.5;
    case LineStyle::None: return 0;
    }
    return 0.6;
}

// This ranking decides which of two adjoining cells' edges gets drawn.
int Weight(LineStyle s)
{
    switch (s) {
    case LineStyle::None: return 0;
    case LineStyle::Hair: return 1;
    case LineStyle::Dotted:
    case LineStyle::Dashed:
    case LineStyle::DashDot:
    case LineStyle::DashDotDot: return 2;
    case LineStyle::Thin: return 3;
    case LineStyle::MediumDashed:
    case LineStyle::MediumDashDot:
    case LineStyle::MediumDashDotDot:
    case LineStyle::SlantDashDot: return 4;
    case LineStyle::Medium: return 5;
    case LineStyle::Double: return 6;
    case LineStyle::Thick: return 7;
    }
    return 0;
}

Border Heavier(const Border& a, const Border& b)
{
    // On equal weight the first argument wins; in paintBorders that is the edge of the cell above
    // or to the left.
    return Weight(b.style) > Weight(a.style) ? b : a;
}

void DrawEdge(QPainter& p, const Border& b, QPointF from, QPointF to)
{
    if (!b.present())
        return;
    QPen pen(ColorOf(b.color));
    pen.setWidthF(LineWidth(b.style));
    pen.setCapStyle(Qt::SquareCap);
    switch (b.style) {
    case LineStyle::Dotted:
    case LineStyle::Hair: pen.setStyle(b.style == LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine); break;
    case LineStyle::Dashed:
    case LineStyle::MediumDashed: pen.setStyle(Qt::DashLine); break;
    case LineStyle::DashDot:
    case LineStyle::MediumDashDot:
    case LineStyle::SlantDashDot: pen.setStyle(Qt::DashDotLine); break;
    case LineStyle::DashDotDot:
    case LineStyle::MediumDashDotDot: pen.setStyle(Qt::DashDotDotLine); break;
    default: break;
    }
    p.setPen(pen);
    if (b.style == LineStyle::Double) {
        // The two strokes lie 0.9 pt either side of the boundary, across it: above and below a
        // horizontal edge, left and right of a vertical one.
        const bool horizontal = std::abs(from.y() - to.y()) < 1e-9;
        const QPointF off = horizontal ? QPointF(0, 0.9) : QPointF(0.9, 0);
        p.drawLine(from - off, to - off);
        p.drawLine(from + off, to + off);
    } else {
        p.drawLine(from, to);
    }
}

}  // namespace

double SheetPainter::DigitWidthPoints(const Font& f)
{
    // The cache is shared by every painter and thread, hence the mutex. Its key holds only the
    // name, size, bold and italic, which are the properties the measurement below uses.
    static std::mutex mutex;
    static std::map<std::tuple<std::string, double, bool, bool>, double> known;
    const auto key = std::make_tuple(f.name, f.size, f.bold, f.italic);
    const std::lock_guard<std::mutex> lock(mutex);
    if (const auto it = known.find(key); it != known.end())
        return it->second;
    // At a large size, so that no hinting to a screen's pixels enters.
    constexpr int kPixels = 1000;
    QFont font(FontFamily(f.name));
    font.setPixelSize(kPixels);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    const QFontMetricsF metrics(font);
    double widest = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(d)));
    // Example: a widest digit of 550 pixels at 1000 gives 0.55 of the font size, that is 6.05
    // points at 11 pt.
    const double points = widest / kPixels * f.size;
    known.emplace(key, points);
    return points;
}

QString SheetPainter::DisplayText(const Sheet& sheet, int row, int col)
{
    const Cell& c = sheet.cell(row, col);
    // Text goes through the cell's number format unless it is rich text. Numbers are formatted,
    // and any other value shows nothing.
    if (c.value.isText()) {
        const QString text = QString::fromStdString(c.value.text());
        // A rich text shows its runs as they are.
        return c.value.runs() ? text : FormatCellText(text, sheet.workbook().style(c.style).numberFormat);
    }
    if (c.value.isNumber())
        return FormatCellNumber(c.value.number(), sheet.workbook().style(c.style).numberFormat);
    return {};
}

SheetPainter::SheetPainter(const Sheet& sheet) : sheet_(sheet)
{
    layOut();
}

QPageLayout SheetPainter::PageLayoutOf(const PageSetup& ps)
{
    // The page setup keeps margins in inches, at 72 points to the inch.
    const QMarginsF margins(ps.leftMargin * 72.0, ps.topMargin * 72.0, ps.rightMargin * 72.0, ps.bottomMargin * 72.0);
    return QPageLayout(PaperOf(ps.paperSize),
                       ps.orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       margins, QPageLayout::Point);
}

double SheetPainter::colX(int col) const
{
    // Inside the laid-out area the offset comes from the table. Left of the area it is a negative
    // sum of column widths, and right of it a sum counted from area_.left. col == area_.right+1
    // still hits the table, and gives the area's full width.
    const int i = col - area_.left;
    if (i >= 0 && static_cast<std::size_t>(i) < colLeft_.size())
        return colLeft_[static_cast<std::size_t>(i)];
    double x = 0;
    if (i < 0)
        for (int c = col; c < area_.left; ++c)
            x -= ColumnWidthPoints(sheet_.columnWidth(c));
    else
        for (int c = area_.left; c < col; ++c)
            x += ColumnWidthPoints(sheet_.columnWidth(c));
    return x;
}

double SheetPainter::rowY(int row) const
{
    // Works like colX, except that hidden rows add no height, so a hidden row shares its top edge
    // with the next row.
    const int i = row - area_.top;
    if (i >= 0 && static_cast<std::size_t>(i) < rowTop_.size())
        return rowTop_[static_cast<std::size_t>(i)];
    double y = 0;
    if (i < 0)
        for (int r = row; r < area_.top; ++r)
            y -= sheet_.rowHidden(r) ? 0 : sheet_.rowHeight(r);
    else
        for (int r = area_.top; r < row; ++r)
            y += sheet_.rowHidden(r) ? 0 : sheet_.rowHeight(r);
    return y;
}

CellRange SheetPainter::PrintedCells(const Sheet& sheet)
{
    int bottom = 0, right = 0;
    const auto& styles = sheet.workbook().styles();
    const auto& rows = sheet.rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& cells = rows[i].cells;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            const Cell& cell = cells[c];
            // A cell with no value and style 0 is skipped without looking up its style.
            if (cell.value.isEmpty() && cell.style == 0)
                continue;
            // A style index beyond the style table falls back to the first style.
            const CellFormat& f = cell.style < styles.size() ? styles[cell.style] : styles.front();
            if (cell.value.isEmpty() && f.fill == kAutomatic && !f.left.present() && !f.right.present() &&
                !f.top.present() && !f.bottom.present() && !f.diagonalDown.present() && !f.diagonalUp.present())
                continue;  // a look that prints nothing
            bottom = std::max(bottom, static_cast<int>(i) + 1);
            right = std::max(right, static_cast<int>(c) + 1);
        }
    }
    for (const Shape& s : sheet.shapes()) {
        const CellRef& f = s.anchor.from;
        double x = 0;
        int col = f.col;
        // Example: a shape at column 3 with dx 10 and width 100, over columns of 48 pt. x reaches
        // 48, 96 and 144 after columns 3, 4 and 5, so col ends at 6 and the shape reaches column
        // 5. Each column counts as at least 1 pt, so zero widths still advance the walk.
        for (; col < kMaxColumns && x < s.anchor.dxPt + s.anchor.widthPt; ++col)
            x += std::max(1.0, ColumnWidthPoints(sheet.columnWidth(col)));
        double y = 0;
        int row = f.row;
        for (; row < kMaxRows && y < s.anchor.dyPt + s.anchor.heightPt; ++row)
            y += std::max(1.0, sheet.rowHeight(row));
        right = std::max(right, col - 1);
        bottom = std::max(bottom, row - 1);
    }
    // A merged area that begins inside prints whole.
    for (bool grown = true; grown;) {
        // Repeats until no merge grows the range, since a merge that grows it can bring another
        // merge's first cell inside.
        grown = false;
        for (const CellRange& m : sheet.merges())
            if (m.top <= bottom && m.left <= right && (m.bottom > bottom || m.right > right)) {
                bottom = std::max(bottom, m.bottom);
                right = std::max(right, m.right);
                grown = true;
            }
    }
    // An empty sheet still prints the single cell (1,1).
    return CellRange(1, 1, std::max(bottom, 1), std::max(right, 1));
}

void SheetPainter::layOut()
{
    const PageSetup& ps = sheet_.pageSetup;
    if (ps.printArea) {
        // The print area as it is named; one of whole rows or columns ends
        // where the printed cells end.
        area_ = *ps.printArea;
        const CellRange printed = PrintedCells(sheet_);
        // A print area of whole rows ends at the last printed row, but never above its own top
        // row. For example, rows 3 to kMaxRows with content down to row 40 become rows 3 to 40.
        if (area_.bottom == kMaxRows)
            area_.bottom = std::max(area_.top, std::min(area_.bottom, printed.bottom));
        if (area_.right == kMaxColumns)
            area_.right = std::max(area_.left, std::min(area_.right, printed.right));
    } else {
        area_ = PrintedCells(sheet_);
    }
    // colLeft_ holds count+1 running left edges starting at 0, so its last entry is the total
    // width; rowTop_ does the same for rows.
    colLeft_.assign(static_cast<std::size_t>(area_.columnCount()) + 1, 0.0);
    for (int c = area_.left; c <= area_.right; ++c)
        colLeft_[static_cast<std::size_t>(c - area_.left + 1)] =
            colLeft_[static_cast<std::size_t>(c - area_.left)] + ColumnWidthPoints(sheet_.columnWidth(c));
    rowTop_.assign(static_cast<std::size_t>(area_.rowCount()) + 1, 0.0);
    for (int r = area_.top; r <= area_.bottom; ++r)
        rowTop_[static_cast<std::size_t>(r - area_.top + 1)] =
            rowTop_[static_cast<std::size_t>(r - area_.top)] + (sheet_.rowHidden(r) ? 0.0 : sheet_.rowHeight(r));

    // The printable area in points, which is the room that fitting and cutting measure against.
    const QRectF printable = pageLayout().paintRect(QPageLayout::Point);
    const double totalW = colLeft_.back(), totalH = rowTop_.back();
    if (ps.fitToPage) {
        double s = 1.0;
        // fitToWidth pages allow that many printable widths. The smaller of the width and height
        // ratios wins, and fitting never enlarges. Example: 900 pt of columns on one page 450 pt
        // wide give 0.5.
        if (ps.fitToWidth > 0 && totalW > 0)
            s = std::min(s, printable.width() * ps.fitToWidth / totalW);
        if (ps.fitToHeight > 0 && totalH > 0)
            s = std::min(s, printable.height() * ps.fitToHeight / totalH);
        scale_ = std::clamp(s, 0.1, 1.0);
    } else {
        // Without fitting, the page setup's percentage applies, kept between 10% and 400%.
        scale_ = std::clamp(ps.scale / 100.0, 0.1, 4.0);
    }

    // Cut into pages: manual breaks first, then wherever the paper is full.
    auto cut = [&](const std::vector<double>& edges, int first, const std::vector<int>& manual, double room) {
        std::vector<std::pair<int, int>> spans;
        int start = first;
        // The index of the final row or column, since `edges` has one more entry than there are
        // rows or columns.
        const int last = first + static_cast<int>(edges.size()) - 2;
        while (start <= last) {
            int end = start;
            while (end < last) {
                const double next = (edges[static_cast<std::size_t>(end + 1 - first + 1)] -
                                     edges[static_cast<std::size_t>(start - first)]) * scale_;
                // A span ends at a manual break, where `manual` lists the row or column after
                // which a page ends and must be sorted for binary_search. It also ends before the
                // next row would overflow `room` at the scale. A row taller than the page still
                // forms a page of its own, because end starts at start. Example: heights of 300,
                // 300 and 300 with room 700 give rows 1–2 (600 pt), then row 3.
                if (std::binary_search(manual.begin(), manual.end(), end) || next > room + 1e-6)
                    break;
                ++end;
            }
            spans.emplace_back(start, end);
            start = end + 1;
        }
        return spans;
    };
    const auto colSpans = cut(colLeft_, area_.left, ps.columnBreaks, printable.width());
    const auto rowSpans = cut(rowTop_, area_.top, ps.rowBreaks, printable.height());
    pages_.clear();
    // For example, 101 column strips by 100 row strips would exceed the limit and throw before any
    // page is stored.
    if (colSpans.size() * rowSpans.size() > 10000)
        throw WorkbookError("sheet \"" + sheet_.name() + "\" would print on more than 10000 pages");
    // Pages run down each column strip before moving across: first all row spans of the first
    // column span, then those of the next.
    for (const auto& cs : colSpans)
        for (const auto& rs : rowSpans)
            pages_.emplace_back(rs.first, cs.first, rs.second, cs.second);
}

// The range being painted: its cells, where it starts and how large it is
// in points, and the merged areas that touch it.
struct SheetPainter::PageArea {
    CellRange range;
    double x0 = 0, y0 = 0, width = 0, height = 0;
    // Pointers into the sheet's merge list, valid only while the sheet's merges stay unchanged
    // during the paint.
    std::vector<const CellRange*> merges;

    const CellRange* mergeOf(int r, int c) const
    {
        for (const CellRange* m : merges)
            if (m->contains(r, c))
                return m;
        return nullptr;
    }
};

QRectF SheetPainter::cellRect(const PageArea& page, int r1, int c1, int r2, int c2) const
{
    // In unscaled points, relative to the page's top-left corner; the painter's scale turns them
    // into device units.
    return QRectF(colX(c1) - page.x0, rowY(r1) - page.y0, colX(c2 + 1) - colX(c1), rowY(r2 + 1) - rowY(r1));
}

void SheetPainter::paintRange(QPainter& p, const CellRange& range, const QPointF& origin, double pointsToDevice) const
{
    p.save();
    p.translate(origin);
    p.scale(pointsToDevice, pointsToDevice);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    PageArea page;
    page.range = range;
    page.x0 = colX(range.left);
    page.y0 = rowY(range.top);
    page.width = colX(range.right + 1) - page.x0;
    page.height = rowY(range.bottom + 1) - page.y0;
    // The clip reaches 1 point beyond the range so that lines on its outer edges are not cut in
    // half.
    p.setClipRect(QRectF(-1, -1, page.width + 2, page.height + 2));
    for (const CellRange& m : sheet_.merges())
        if (m.intersects(range))
            page.merges.push_back(&m);

    // The call order sets the layering: text over fills, borders over text, and pictures over
    // everything.
    paintFills(p, page);
    paintTexts(p, page);
    paintBorders(p, page);
    paintPictures(p, page);
    p.restore();
}

void SheetPainter::paintFills(QPainter& p, const PageArea& page) const
{
    const CellRange& range = page.range;
    for (int r = range.top; r <= range.bottom; ++r)
        for (int c = range.left; c <= range.right; ++c) {
            const CellRange* m = page.mergeOf(r, c);
            // A merged cell takes the fill of its top-left cell, painted cell by cell.
            const CellFormat& f = m ? sheet_.format(m->top, m->left) : sheet_.format(r, c);
            if (f.fill != kAutomatic)
                p.fillRect(cellRect(page, r, c, r, c), ColorOf(f.fill));
        }
}

void SheetPainter::paintTexts(QPainter& p, const PageArea& page) const
{
    const CellRange& range = page.range;
    for (int r = range.top; r <= range.bottom; ++r) {
        // Hidden rows have no height, so their text is not drawn.
        if (sheet_.rowHidden(r))
            continue;
        for (int c = range.left; c <= range.right; ++c) {
            const CellRange* m = page.mergeOf(r, c);
            if (!m) {
                paintCellText(p, page, CellRange{r, c, r, c}, false);
            } else if (r == std::max(m->top, range.top) && c == std::max(m->left, range.left)) {
                // A merge is drawn once, at its first cell on this page.
                paintCellText(p, page, *m, true);
            }
        }
    }
}

namespace {

// The alignment flags of a cell's text.
int TextFlags(HAlign h, VAlign v, bool wrap)
{
    int flags = 0;
    switch (h) {
    case HAlign::Right: flags |= Qt::AlignRight; break;
    case HAlign::Center:
    case HAlign::CenterContinuous: flags |= Qt::AlignHCenter; break;
    case HAlign::Justify:
    case HAlign::Distributed: flags |= Qt::AlignJustify; break;
    // Left, General and Fill all align left; the caller resolves General before calling.
    default: flags |= Qt::AlignLeft; break;
    }
    switch (v) {
    case VAlign::Top: flags |= Qt::AlignTop; break;
    case VAlign::Center:
    case VAlign::Justify:
    case VAlign::Distributed: flags |= Qt::AlignVCenter; break;
    // Any other vertical alignment, Bottom included, sets AlignBottom.
    default: flags |= Qt::AlignBottom; break;
    }
    // Wrapping may break inside a word, so text without spaces still wraps.
    if (wrap)
        flags |= Qt::TextWrapAnywhere;
    return flags;
}

// Characters spread evenly over the cell, first and last at its edges, as
// Japanese forms lay out their labels.
void DrawDistributed(QPainter& p, const QString& text, const QRectF& inner, int flags)
{
    const QFontMetricsF m(p.font(), p.device());
    std::vector<double> widths;
    double total = 0;
    for (QChar ch : text) {
        widths.push_back(m.horizontalAdvance(ch));
        total += widths.back();
    }
    // There are text.size()-1 gaps; the caller passes at least two characters. Example: 3
    // characters of 10 pt in 60 pt give gaps of 15, so the characters start at 0, 25 and 50 and
    // the last ends at the right edge. When the text is too wide, the gap is 0.
    const double gap = std::max(0.0, (inner.width() - total) / static_cast<double>(text.size() - 1));
    double x = inner.left();
    for (qsizetype k = 0; k < text.size(); ++k) {
        // Each character gets its own rect, 1 pt wider than its advance to leave room for
        // rounding.
        p.drawText(QRectF(x, inner.top(), widths[static_cast<std::size_t>(k)] + 1, inner.height()),
                   (flags & Qt::AlignVertical_Mask) | Qt::AlignLeft, QString(text[k]));
        x += widths[static_cast<std::size_t>(k)] + gap;
    }
}

// A general number that does not fit gives up digits before it gives up; a
// fixed format that does not fit shows "###".
QString NumberThatFits(const Cell& cell, const CellFormat& f, const QFontMetricsF& fm, double width)
{
    // Only General, or no format at all, gives up digits. It tries 9 significant digits down to 1,
    // with the exponent in capitals, and the first that fits with padding wins. Example:
    // 1234567.891 shows 1234567.89 at 9 digits and 1234568 at 7.
    if (f.numberFormat == "General" || f.numberFormat.empty())
        for (int digits = 9; digits >= 1; --digits) {
            QString shorter = QString::number(cell.value.number(), 'g', digits);
            shorter.replace(QStringLiteral("e+"), QStringLiteral("E+")).replace(QStringLiteral("e-"), QStringLiteral("E-"));
            if (fm.horizontalAdvance(shorter) + 2 * kCellPadding <= width)
                return shorter;
        }
    // Otherwise as many '#' as fit between the paddings, and always at least one.
    const int n = std::max(1, static_cast<int>((width - 2 * kCellPadding) / fm.horizontalAdvance(u'#')));
    return QString(n, u'#');
}

}  // namespace

QRectF SheetPainter::overflowRect(const PageArea& page, int row, int col, HAlign h, double textWidth) const
{
    const CellRange& range = page.range;
    // Text runs on over empty neighbours, as on screen.
    auto empty = [&](int c) {
        // A neighbour counts as empty when it is a column of the sheet, holds no value and is not
        // part of a merge.
        return c >= 1 && c <= kMaxColumns && sheet_.cell(row, c).value.isEmpty() && !page.mergeOf(row, c);
    };
    const QRectF own = cellRect(page, row, col, row, col);
    int left = col, right = col;
    // `need` is how far the text reaches beyond its own cell; each neighbour taken subtracts its
    // width.
    double need = textWidth - own.width();
    if (h == HAlign::Left || h == HAlign::Fill || h == HAlign::Justify || h == HAlign::Distributed) {
        while (need > 0 && right < range.right && empty(right + 1))
            need -= ColumnWidthPoints(sheet_.columnWidth(++right));
    } else if (h == HAlign::Right) {
        while (need > 0 && left > range.left && empty(left - 1))
            need -= ColumnWidthPoints(sheet_.columnWidth(--left));
    } else {
        // Centred text takes empty neighbours on the right and the left in turn, as long as either
        // side still has one.
        while (need > 0 && ((right < range.right && empty(right + 1)) || (left > range.left && empty(left - 1)))) {
            if (right < range.right && empty(right + 1))
                need -= ColumnWidthPoints(sheet_.columnWidth(++right));
            if (need > 0 && left > range.left && empty(left - 1))
                need -= ColumnWidthPoints(sheet_.columnWidth(--left));
        }
    }
    const double cx = own.center().x();
    QRectF rect = cellRect(page, row, left, row, right);
    if (h == HAlign::Center || h == HAlign::CenterContinuous) {
        // The spill rect is then made symmetric about the cell's own centre, with half-width set
        // by the farther side, so the text stays centred on its cell.
        const double half = std::max(rect.right() - cx, cx - rect.left());
        rect = QRectF(cx - half, rect.top(), 2 * half, rect.height());
    }
    return rect;
}

void SheetPainter::paintCellText(QPainter& p, const PageArea& page, const CellRange& cells, bool merged) const
{
    const int r1 = cells.top, c1 = cells.left;
    const Cell& cell = sheet_.cell(r1, c1);
    if (cell.value.isEmpty())
        return;
    const CellFormat& f = sheet_.workbook().style(cell.style);
    QString text = DisplayText(sheet_, r1, c1);
    if (text.isEmpty())
        return;
    QFont font = FontFor(f.font, p.device());
    p.setFont(font);
    QFontMetricsF fm(font, p.device());
    HAlign h = f.horizontal;
    // With General alignment, numbers go right and anything else goes left.
    if (h == HAlign::General)
        h = cell.value.isNumber() ? HAlign::Right : HAlign::Left;
    QRectF rect = cellRect(page, r1, c1, cells.bottom, cells.right);
    std::vector<ScriptPiece> pieces;
    // Wrapped text never uses script pieces; it is drawn as one plain string.
    if (!f.wrapText)
        pieces = ScriptPieces(cell.value, text, f.font.script);
    const double textW =
        (pieces.empty() ? fm.horizontalAdvance(text) : PiecesWidth(pieces, font, p.device())) + 2 * kCellPadding;
    // Overflow is handled only for a single unmerged cell without wrap or shrink: a number gives
    // up digits or turns into '#', and text spills over empty neighbours. textW includes the
    // padding on both sides, so it is compared with the full cell width.
    if (!merged && !f.wrapText && !f.shrinkToFit && textW > rect.width()) {
        if (cell.value.isNumber()) {
            text = NumberThatFits(cell, f, fm, rect.width());
            // The pieces are rebuilt from the shortened text; a number has no runs, so this gives
            // one piece in the cell's script.
            if (!pieces.empty())
                pieces = ScriptPieces(cell.value, text, f.font.script);
        } else {
            rect = overflowRect(page, r1, c1, h, textW);
        }
    }
    const int flags = TextFlags(h, f.vertical, f.wrapText);
    p.setPen(ColorOf(f.font.color));
    // Indent is 9 points per level, added to the 2-point padding on the left.
    const QRectF inner = rect.adjusted(kCellPadding + f.indent * 9.0, 0.5, -kCellPadding, -0.5);
    p.save();
    // Clips to the cell or its spill, never past the page, intersected with the painter's existing
    // clip.
    p.setClipRect(rect.intersected(QRectF(0, 0, page.width, page.height)), Qt::IntersectClip);
    if (f.shrinkToFit && !f.wrapText && inner.width() > 0) {
        const double w = QFontMetricsF(p.font(), p.device()).horizontalAdvance(text);
        if (w > inner.width()) {
            QFont smaller = p.font();
            // Example: text 50 pt wide in a 40 pt inner width gets 0.95 × 40/50 = 0.76 of its
            // size. The 5% leaves a margin, and the size never goes below half a point.
            smaller.setPointSizeF(std::max(0.5, smaller.pointSizeF() * 0.95 * inner.width() / w));
            p.setFont(smaller);
        }
    }
    // Distributed spreading applies only to one unwrapped line of at least two characters;
    // anything else goes to drawText with the flags.
    if (!pieces.empty())
        DrawPieces(p, pieces, inner, flags);
    else if (h == HAlign::Distributed && !f.wrapText && text.size() > 1 && !text.contains(u'\n'))
        DrawDistributed(p, text, inner, flags);
    else
        p.drawText(inner, flags, text);
    p.restore();
}

void SheetPainter::paintBorders(QPainter& p, const PageArea& page) const
{
    const CellRange& range = page.range;
    const double x0 = page.x0, y0 = page.y0;
    // Each boundary once, the heavier of the two cells' edges; a faint grid
    // line where there is none and the sheet shows grid lines.
    const Border grid = sheet_.showGridLines ? Border{LineStyle::Hair, 0xFFD0D0D0} : Border{};
    // Horizontal boundaries: r runs to bottom+1 so the range's lower edge is included, and a
    // boundary lying inside one merge is skipped.
    for (int r = range.top; r <= range.bottom + 1; ++r)
        for (int c = range.left; c <= range.right; ++c) {
            const CellRange* above = r > range.top ? page.mergeOf(r - 1, c) : nullptr;
            const CellRange* below = r <= range.bottom ? page.mergeOf(r, c) : nullptr;
            if (above && above == below)
                continue;
            // Row 1 has no row above it, so only its own top edge counts.
            const Border b = Heavier(r > 1 ? sheet_.format(r - 1, c).bottom : Border{}, sheet_.format(r, c).top);
            const double y = rowY(r) - y0;
            // With no border the grid line is used instead; when grid lines are off that border is
            // empty and DrawEdge draws nothing.
            DrawEdge(p, b.present() ? b : grid, QPointF(colX(c) - x0, y), QPointF(colX(c + 1) - x0, y));
        }
    // Vertical boundaries are handled the same way, with c running to right+1.
    for (int r = range.top; r <= range.bottom; ++r)
        for (int c = range.left; c <= range.right + 1; ++c) {
            const CellRange* leftM = c > range.left ? page.mergeOf(r, c - 1) : nullptr;
            const CellRange* rightM = c <= range.right ? page.mergeOf(r, c) : nullptr;
            if (leftM && leftM == rightM)
                continue;
            const Border b = Heavier(c > 1 ? sheet_.format(r, c - 1).right : Border{}, sheet_.format(r, c).left);
            const double x = colX(c) - x0;
            DrawEdge(p, b.present() ? b : grid, QPointF(x, rowY(r) - y0), QPointF(x, rowY(r + 1) - y0));
        }
    // Diagonals come from each cell's own format and are drawn after all the boundaries.
    for (int r = range.top; r <= range.bottom; ++r)
        for (int c = range.left; c <= range.right; ++c) {
            const CellFormat& f = sheet_.format(r, c);
            const QRectF rc = cellRect(page, r, c, r, c);
            DrawEdge(p, f.diagonalDown, rc.topLeft(), rc.bottomRight());
            DrawEdge(p, f.diagonalUp, rc.bottomLeft(), rc.topRight());
        }
}

void SheetPainter::paintPictures(QPainter& p, const PageArea& page) const
{
    // Over the cells.
    for (const Shape& s : sheet_.shapes()) {
        if (s.picture.isEmpty())
            continue;
        // The anchor cell's position on this page plus the anchor's offsets, in points.
        const QRectF rect(colX(s.anchor.from.col) - page.x0 + s.anchor.dxPt,
                          rowY(s.anchor.from.row) - page.y0 + s.anchor.dyPt, s.anchor.widthPt, s.anchor.heightPt);
        if (!rect.intersects(QRectF(0, 0, page.width, page.height)))
            continue;
        QImage image;
        // The image is decoded anew at each paint, and data that does not decode is skipped.
        if (image.loadFromData(s.picture))
            p.drawImage(rect, image);
    }
}

SheetPainter::FrameText SheetPainter::ExpandFrameText(const std::string& code, int page, int pages)
{
    FrameText out;
    const QString s = QString::fromStdString(code);
    // Text before any &L, &C or &R goes to the centre section.
    int section = 1;
    for (qsizetype i = 0; i < s.size(); ++i) {
        // A lone & at the very end is kept as text.
        if (s[i] != u'&' || i + 1 == s.size()) {
            out.sections[section] += s[i];
            continue;
        }
        const QChar c = s[++i];
        // &L, &C and &R switch section; &P gives the page number, &N the page count and && a
        // literal &. &"…" is skipped up to its closing quote, and &K is skipped with the six
        // characters after it. Digits set the size, and any other code letter is dropped.
        if (c == u'L' || c == u'C' || c == u'R')
            section = c == u'L' ? 0 : c == u'C' ? 1 : 2;
        else if (c == u'P')
            out.sections[section] += QString::number(page);
        else if (c == u'N')
            out.sections[section] += QString::number(pages);
        else if (c == u'&')
            out.sections[section] += u'&';
        else if (c == u'"') {
            while (i + 1 < s.size() && s[i + 1] != u'"')
                ++i;
            // Without a closing quote, i moves past the end and the loop stops.
            ++i;  // the closing quote
        } else if (c == u'K' || c == u'k')
            i = std::min(i + 6, s.size() - 1);
        else if (c >= u'0' && c <= u'9') {  // ASCII digits only, as the programs read them
            QString digits(c);
            while (i + 1 < s.size() && s[i + 1] >= u'0' && s[i + 1] <= u'9')
                digits += s[++i];
            // Example: "&14" sets 14 pt; sizes are kept between 1 and 400.
            out.size = std::clamp(digits.toDouble(), 1.0, 400.0);
        }
    }
    return out;
}

void SheetPainter::paintPage(QPainter& p, int index, const QRectF& target) const
{
    paintFrame(p, index, target);
    const CellRange range = pageRange(index);
    const QRectF printable = pageLayout().paintRect(QPageLayout::Point);
    // Device units per point: the target's width over the printable width.
    const double devPerPt = target.width() / printable.width();
    QPointF origin = target.topLeft();
    const PageSetup& ps = sheet_.pageSetup;
    const double w = (colX(range.right + 1) - colX(range.left)) * scale_ * devPerPt;
    const double h = (rowY(range.bottom + 1) - rowY(range.top)) * scale_ * devPerPt;
    // Centring uses the page's scaled size; a range wider than the target stays at the left edge.
    if (ps.centerHorizontally)
        origin.rx() += std::max(0.0, (target.width() - w) / 2);
    if (ps.centerVertically)
        origin.ry() += std::max(0.0, (target.height() - h) / 2);
    paintRange(p, range, origin, devPerPt * scale_);
}

void SheetPainter::paintFrame(QPainter& p, int index, const QRectF& target) const
{
    const PageSetup& ps = sheet_.pageSetup;
    // With neither a header nor a footer there is nothing to draw, and the painter is left
    // untouched.
    if (ps.header.empty() && ps.footer.empty())
        return;
    const QRectF printable = pageLayout().paintRect(QPageLayout::Point);
    const double devPerPt = target.width() / printable.width();
    // The page in points, the painter's origin at its top left corner.
    const QSizeF page(printable.width() + (ps.leftMargin + ps.rightMargin) * 72.0,
                      printable.height() + (ps.topMargin + ps.bottomMargin) * 72.0);
    p.save();
    // `target` is the printable area, so the origin moves back by the left and top margins to the
    // paper's corner; the bands below are in paper points.
    p.translate(target.left() - ps.leftMargin * 72.0 * devPerPt, target.top() - ps.topMargin * 72.0 * devPerPt);
    p.scale(devPerPt, devPerPt);
    p.setPen(Qt::black);
    const auto draw = [&](const std::string& code, bool head) {
        if (code.empty())
            return;
        // Page numbers start at 1, and &N gives this layout's page count.
        const FrameText text = ExpandFrameText(code, index + 1, pageCount());
        Font f;
        f.size = text.size;
        p.setFont(FontFor(f, p.device()));
        const double height = QFontMetricsF(p.font(), p.device()).height();
        // The header band's top sits at the header margin, and the footer band's bottom sits at
        // the footer margin above the paper's bottom. Both run between the left and right margins
        // and are one line high.
        const QRectF band(ps.leftMargin * 72.0, head ? ps.headerMargin * 72.0 : page.height() - ps.footerMargin * 72.0 - height,
                          page.width() - (ps.leftMargin + ps.rightMargin) * 72.0, height);
        const Qt::Alignment align[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        for (int i = 0; i < 3; ++i)
            if (!text.sections[i].isEmpty())
                p.drawText(band, align[i] | Qt::AlignVCenter | Qt::TextSingleLine, text.sections[i]);
    };
    draw(ps.header, true);
    draw(ps.footer, false);
    p.restore();
}

void SheetPainter::print(QPrinter& printer) const
{
    // The printer takes this sheet's paper and margins before the painter starts; if the painter
    // fails to start, nothing is printed.
    printer.setPageLayout(pageLayout());
    QPainter p(&printer);
    if (!p.isActive())
        return;
    // A painter on a QPrinter starts at the printable area's corner, so the paint rect in device
    // pixels is moved to the origin.
    const QRectF target = printer.pageLayout().paintRectPixels(printer.resolution()).translated(
        -printer.pageLayout().paintRectPixels(printer.resolution()).topLeft());
    for (int i = 0; i < pageCount(); ++i) {
        // newPage is called only between pages, so no blank page is added at the end.
        if (i > 0)
            printer.newPage();
        paintPage(p, i, target);
    }
}

QImage SheetPainter::renderPage(int index, double dpi) const
{
    const QPageLayout layout = pageLayout();
    const QRectF full = layout.fullRect(QPageLayout::Point);
    const QRectF paint = layout.paintRect(QPageLayout::Point);
    const double k = dpi / 72.0;
    // Example at 144 dpi: A4's 595.28 by 841.89 points give a 1191 by 1684 pixel image. The whole
    // paper is drawn on white, with the content placed at the paint rect's offset.
    QImage image(QSize(static_cast<int>(std::ceil(full.width() * k)), static_cast<int>(std::ceil(full.height() * k))),
                 QImage::Format_ARGB32_Premultiplied);
    // The resolution is recorded in dots per metre; for example, 144 dpi gives 5669.
    image.setDotsPerMeterX(static_cast<int>(dpi / 0.0254));
    image.setDotsPerMeterY(static_cast<int>(dpi / 0.0254));
    image.fill(Qt::white);
    QPainter p(&image);
    paintPage(p, index, QRectF(paint.left() * k, paint.top() * k, paint.width() * k, paint.height() * k));
    return image;
}

}  // namespace office
