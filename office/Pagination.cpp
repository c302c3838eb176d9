#include "office/Pagination.h"

#include "office/SheetPainter.h"

#include <algorithm>
#include <cmath>

namespace office {

namespace {
// Other programs measure columns and rows a little differently (their own
// rounding of widths to pixels, of heights to hundredths of a millimetre);
// a page filled to the last point by our measure could spill a row onto a
// page of its own there.
constexpr double kWidthSlack = 0.99;
constexpr double kHeightSlack = 0.97;

double RowPoints(const Sheet& s, int row) { return s.rowHidden(row) ? 0.0 : s.rowHeight(row); }

// No value on the row and no picture running on below it: a page may end
// there without cutting anything.
bool RowEmpty(const Sheet& s, int row, const CellRange& area)
{
    for (int c = area.left; c <= area.right; ++c)
        if (!s.value(row, c).isEmpty())
            return false;
    for (const Shape& shape : s.shapes()) {
        if (shape.anchor.from.row > row)
            continue;
        double y = 0;
        for (int r = shape.anchor.from.row; r <= row; ++r)
            y += RowPoints(s, r);
        if (y < shape.anchor.dyPt + shape.anchor.heightPt)
            return false;
    }
    return true;
}
// The rows of the page begun so far, up to `row`, hold nothing.
bool OnlyEmptyRows(const Sheet& s, const CellRange& area, const std::vector<int>& breaks, int row)
{
    const int first = breaks.empty() ? area.top : breaks.back() + 1;
    if (first >= row)
        return false;
    for (int r = first; r < row; ++r)
        if (!RowEmpty(s, r, area))
            return false;
    return true;
}

double RowsPoints(const Sheet& s, int first, int last)
{
    double h = 0;
    for (int r = first; r <= last; ++r)
        h += RowPoints(s, r);
    return h;
}

// The rows the caller keeps with the row above them, and where no page may
// begin either.
struct Kept {
    std::vector<int> rows;  // sorted
    bool contains(int row) const { return std::binary_search(rows.begin(), rows.end(), row); }
};

Kept Sorted(std::vector<int> rows)
{
    std::sort(rows.begin(), rows.end());
    return {std::move(rows)};
}

// A page may not begin with a row kept with the one above (the table's last
// rows go with it), nor with the second line of a numbered entry (a number
// in the first column above, none beside it).
bool MayBeginPage(const Sheet& s, int row, const CellRange& area, const Kept& kept)
{
    if (row <= area.top)
        return true;
    if (kept.contains(row))
        return false;
    return !(s.value(row, area.left).isEmpty() && s.value(row - 1, area.left).isNumber() && !RowEmpty(s, row, area));
}

// The row to break after instead of `row`: up to three rows higher, until
// the page after it may begin there, but below `floor`.
int BreakWherePageMayBegin(const Sheet& s, const CellRange& area, const Kept& kept, int row, int floor)
{
    for (int tries = 0; tries < 3 && row > floor && !MayBeginPage(s, row + 1, area, kept); ++tries)
        --row;
    return row;
}

// Moves each break up until the page after it may begin there.
void KeepRowsWithTheRowsAbove(const Sheet& s, const CellRange& area, const Kept& kept, std::vector<int>& breaks)
{
    for (int& b : breaks)
        b = BreakWherePageMayBegin(s, area, kept, b, area.top);
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
}

// Nothing on the row at all: no value, no line, no picture over it.
bool RowBlank(const Sheet& s, int row, const CellRange& area)
{
    if (!RowEmpty(s, row, area))
        return false;
    for (int c = area.left; c <= area.right; ++c) {
        const CellFormat& f = s.format(row, c);
        if (f.top.present() || f.bottom.present() || f.left.present() || f.right.present())
            return false;
    }
    return true;
}

bool RowHoldsNumber(const Sheet& s, int row, const CellRange& area)
{
    for (int c = area.left; c <= area.right; ++c)
        if (s.value(row, c).isNumber())
            return true;
    return false;
}

void SetPrintScale(Sheet& sheet)
{
    PageSetup& ps = sheet.pageSetup;
    const int scale = FitToWidthScale(sheet);
    // Fitted to the paper's width, so that each program lays the columns out
    // by its own measure of the fonts; the breaks are placed at our measure,
    // which the workbook's font gives on the platform it was made for.
    ps.fitToPage = true;
    ps.fitToWidth = 1;
    ps.fitToHeight = 0;
    ps.scale = scale;
    ps.rowBreaks.clear();
}

double PageRoom(const Sheet& sheet)
{
    return PrintableSize(sheet.pageSetup).height() * kHeightSlack * 100.0 / sheet.pageSetup.scale;
}
}  // namespace

QSizeF PrintableSize(const PageSetup& ps)
{
    return SheetPainter::PageLayoutOf(ps).paintRect(QPageLayout::Point).size();
}

int FitToWidthScale(const Sheet& sheet)
{
    const CellRange area = SheetPainter(sheet).printedArea();
    double width = 0;
    for (int c = area.left; c <= area.right; ++c)
        width += ColumnWidthPoints(sheet.columnWidth(c));
    if (width <= 0)
        return 100;
    const int scale = static_cast<int>(std::floor(100.0 * kWidthSlack * PrintableSize(sheet.pageSetup).width() / width));
    return std::clamp(scale, 10, 100);
}

void PaginateSheet(Sheet& sheet, const std::vector<int>& pageStarts, std::vector<int> blockStarts,
                   const std::vector<int>& keepWithAbove)
{
    PageSetup& ps = sheet.pageSetup;
    SetPrintScale(sheet);
    const CellRange area = SheetPainter(sheet).printedArea();
    const double room = PageRoom(sheet);
    auto inside = [&](std::vector<int> rows) {
        std::erase_if(rows, [&](int r) { return r <= area.top || r > area.bottom; });
        std::sort(rows.begin(), rows.end());
        rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
        return rows;
    };
    const std::vector<int> pages = inside(pageStarts);
    blockStarts.insert(blockStarts.end(), pages.begin(), pages.end());
    blockStarts = inside(std::move(blockStarts));
    blockStarts.push_back(area.bottom + 1);

    double used = 0;  // height of the page begun so far
    int row = area.top;
    for (const int next : blockStarts) {
        // A page of the layout begins here, unless the page begun so far
        // holds only empty rows (the end of a block cut where its page was
        // full): no program prints a page of nothing, so that page begins here
        // already.
        if (std::binary_search(pages.begin(), pages.end(), row) && !OnlyEmptyRows(sheet, area, ps.rowBreaks, row)) {
            ps.rowBreaks.push_back(row - 1);
            used = 0;
        }
        const double block = RowsPoints(sheet, row, next - 1);
        // A block taller than a page is cut below anyway: empty rows before
        // it need no page of their own.
        if (used > 0 && used + block > room &&
            !(block > room && OnlyEmptyRows(sheet, area, ps.rowBreaks, row))) {
            ps.rowBreaks.push_back(row - 1);
            used = 0;
        }
        if (block <= room) {
            used += block;
        } else {
            // Taller than a page: cut where the page is full, after the last
            // empty row on it when there is one, for that is where one part
            // of the block ends and the next begins.
            int top = row;
            for (int r = row; r < next; ++r) {
                const double h = RowPoints(sheet, r);
                if (used > 0 && used + h > room) {
                    int cut = r - 1;
                    for (int e = r - 1; e > top; --e)
                        if (RowEmpty(sheet, e, area)) {
                            cut = e;
                            break;
                        }
                    ps.rowBreaks.push_back(cut);
                    top = cut + 1;
                    used = RowsPoints(sheet, top, r - 1);
                }
                used += h;
            }
        }
        row = next;
    }
    ps.rowBreaks.erase(std::unique(ps.rowBreaks.begin(), ps.rowBreaks.end()), ps.rowBreaks.end());
    KeepRowsWithTheRowsAbove(sheet, area, Sorted(keepWithAbove), ps.rowBreaks);
}

void PaginateSections(Sheet& sheet, std::vector<int> sectionStarts, const std::vector<int>& continuations,
                      const std::vector<int>& keepWithAbove)
{
    PageSetup& ps = sheet.pageSetup;
    const Kept kept = Sorted(keepWithAbove);
    SetPrintScale(sheet);
    const CellRange area = SheetPainter(sheet).printedArea();
    const double room = PageRoom(sheet);
    std::erase_if(sectionStarts, [&](int r) { return r <= area.top || r > area.bottom; });
    std::sort(sectionStarts.begin(), sectionStarts.end());
    sectionStarts.erase(std::unique(sectionStarts.begin(), sectionStarts.end()), sectionStarts.end());
    sectionStarts.push_back(area.bottom + 1);

    // The blank rows that kept each section on its page in a layout of
    // fixed pages are hidden, but for one that sets the next heading off:
    // sections follow each other, and each page is filled with them.
    for (int r = area.top; r <= area.bottom; ++r)
        if (sheet.rowHidden(r))
            sheet.setRowHidden(r, false);
    {
        int row = area.top;
        for (const int next : sectionStarts) {
            int blank = next - 1;
            while (blank >= row && RowBlank(sheet, blank, area))
                --blank;
            for (int r = blank + 2; r < next; ++r)
                sheet.setRowHidden(r, true);
            row = next;
        }
    }

    std::vector<int>& breaks = ps.rowBreaks;
    int pageTop = area.top;
    double used = 0;
    auto breakAfter = [&](int row) {
        breaks.push_back(row);
        pageTop = row + 1;
        used = 0;
    };
    // Where a section taller than a page is cut when row `over` no longer
    // fits: after the last empty row that leaves the page three quarters
    // full, else as low as a page may begin.
    auto cutBefore = [&](int over) {
        const double enough = 0.75 * room;
        for (int e = over - 1; e > pageTop && RowsPoints(sheet, pageTop, e) >= enough; --e)
            if (RowEmpty(sheet, e, area) && MayBeginPage(sheet, e + 1, area, kept))
                return e;
        return BreakWherePageMayBegin(sheet, area, kept, over - 1, pageTop);
    };

    int row = area.top;
    for (const int next : sectionStarts) {
        int last = next - 1;  // the section's last row that holds anything
        while (last >= row && RowEmpty(sheet, last, area))
            --last;
        if (used > 0 && std::binary_search(continuations.begin(), continuations.end(), row)) {
            int body = row + 1;  // the repeated header ends above the first row with a number
            while (body <= last && !RowHoldsNumber(sheet, body, area))
                ++body;
            if (body <= last && used + RowsPoints(sheet, body, last) <= room)
                for (int r = row; r < body; ++r)
                    sheet.setRowHidden(r, true);
        }
        const double content = RowsPoints(sheet, row, last);
        if (used > 0 && used + content > room && (content <= room || used >= 0.75 * room)) {
            // A section that fits on a page starts one; so does one taller
            // than a page when this page is already well filled.
            breakAfter(row - 1);
        }
        for (int r = row; r < next; ++r) {
            const double h = RowPoints(sheet, r);
            if (used > 0 && used + h > room) {
                if (r > last) {
                    // The spacer below the section is not needed at the foot
                    // of a page.
                    sheet.setRowHidden(r, true);
                    continue;
                } else {
                    const int cut = cutBefore(r);
                    breakAfter(cut);
                    used = RowsPoints(sheet, cut + 1, r - 1);
                }
            }
            used += h;
        }
        row = next;
    }
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    // Nothing prints below the last row that shows anything: a break there,
    // or a print area reaching past it, would give an empty page (with its
    // header and footer) in programs that print the whole print area.
    int lastPrinted = area.bottom;
    while (lastPrinted > area.top && RowBlank(sheet, lastPrinted, area))
        --lastPrinted;
    std::erase_if(breaks, [&](int b) { return b >= lastPrinted; });
    if (ps.printArea && ps.printArea->bottom > lastPrinted)
        ps.printArea->bottom = lastPrinted;
}

std::vector<int> RowsOfHeadings(const Sheet& sheet, const std::function<bool(std::string_view)>& heading)
{
    std::vector<int> rows;
    const int last = sheet.lastRow();
    for (int r = 1; r <= last; ++r) {
        const auto& cells = sheet.rows()[static_cast<std::size_t>(r - 1)].cells;
        for (const Cell& c : cells) {
            if (c.value.isEmpty())
                continue;
            if (c.value.isText() && heading(c.value.text()))
                rows.push_back(r);
            break;
        }
    }
    return rows;
}

std::vector<int> RowsOfTextAndNumber(const Sheet& sheet, std::string_view text)
{
    const CellRange area = SheetPainter(sheet).printedArea();
    std::vector<int> rows;
    for (int r = area.top; r <= area.bottom; ++r) {
        bool found = false, number = false;
        for (int c = area.left; c <= area.right; ++c) {
            const CellValue& v = sheet.value(r, c);
            found = found || (v.isText() && v.text() == text);
            number = number || v.isNumber();
        }
        if (found && number)
            rows.push_back(r);
    }
    return rows;
}

std::vector<int> PageStartsOfBreaks(const Sheet& sheet)
{
    std::vector<int> starts;
    for (int b : sheet.pageSetup.rowBreaks)
        starts.push_back(b + 1);
    return starts;
}

}  // namespace office
