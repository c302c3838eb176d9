#include "office/Pagination.h"

#include "office/SheetPainter.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>
#include <cmath>

namespace office {

namespace {
// A page's rows fill it but for this fraction of its height: the programs
// round row heights and page sizes their own ways (to twips, hundredths of
// a millimetre, pixels), a few tenths of a percent, and LibreOffice's whole
// percent of scale may come out one above the one measured here where the
// columns fit the paper to a hair.
constexpr double kSpareRoom = 0.01;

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

bool RowHoldsValue(const Sheet& s, int row, const CellRange& area)
{
    for (int c = area.left; c <= area.right; ++c)
        if (!s.value(row, c).isEmpty())
            return true;
    return false;
}

// A page may not begin with a row kept with the one above (an entry's
// further line, the sums of a table, a conclusion), nor after one kept with
// the row below (a heading, a head, an entry's first line). Hidden rows are
// passed over, and so is one row that holds nothing below a heading (an
// entry's lines follow each other) and any above the rows kept with what
// is above them.
bool MayBeginPage(const Sheet& s, int row, const CellRange& area, const RowRoles& roles)
{
    if (row <= area.top)
        return true;
    int above = row - 1;
    while (above >= area.top && s.rowHidden(above))
        --above;
    if (above < area.top)
        return true;
    if (RowHoldsValue(s, above, area)) {
        if (roles.keepsWithNext(above))
            return false;
    } else {
        // A heading set off from what it heads by an empty row still heads it.
        int blanks = 0;
        while (above >= area.top && (s.rowHidden(above) || !RowHoldsValue(s, above, area)))
            blanks += !s.rowHidden(above--);
        if (above >= area.top && blanks <= 1 && roles.keepsWithNext(above) && !roles.has(above, RowRole::Entry))
            return false;
    }
    int first = row;
    while (first <= area.bottom && (s.rowHidden(first) || !RowHoldsValue(s, first, area)))
        ++first;
    return !(first <= area.bottom && roles.keepsWithAbove(first));
}

// The most rows a page's break moves up to keep rows together: a table's
// last entry, its sums and the conclusion below them.
constexpr int kMostRowsKept = 8;

// The row to break after instead of `row`: the nearest higher one after
// which the page may begin, but below `floor` and at most kMostRowsKept
// rows up; `row` itself when there is none.
int BreakWherePageMayBegin(const Sheet& s, const CellRange& area, const RowRoles& roles, int row, int floor)
{
    for (int r = row; r > floor && r >= row - kMostRowsKept; --r)
        if (MayBeginPage(s, r + 1, area, roles))
            return r;
    return row;
}

// Moves each break up until the page after it may begin there.
void KeepRowsTogether(const Sheet& s, const CellRange& area, const RowRoles& roles, std::vector<int>& breaks)
{
    for (int& b : breaks)
        b = BreakWherePageMayBegin(s, area, roles, b, area.top);
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
}

// A page of the layout that begins at `row` goes on the page begun when
// both fit on one: the empty rows between the last value of the one and
// the first of the other are hidden but one, which sets the part off, and
// so are those below the part's last value. A short table then shares the
// page of the one above.
bool RunOnFromThePageBegun(Sheet& s, const CellRange& area, const std::vector<int>& pages,
                           const std::vector<int>& breaks, int row, double room, const RowRoles& roles)
{
    const int top = breaks.empty() ? area.top : breaks.back() + 1;
    int last = row - 1;
    while (last >= top && RowEmpty(s, last, area))
        --last;
    if (last < top || last + 1 >= row)
        return false;
    const auto nextPage = std::upper_bound(pages.begin(), pages.end(), row);
    int partLast = (nextPage == pages.end() ? area.bottom + 1 : *nextPage) - 1;
    while (partLast >= row && RowEmpty(s, partLast, area))
        --partLast;
    int partFirst = row;
    while (partFirst <= partLast && RowEmpty(s, partFirst, area))
        ++partFirst;
    // A table going on under its repeated head keeps the page its layout gives it.
    const double runOn = RowsPoints(s, top, last + 1) + RowsPoints(s, partFirst, partLast);
    if (partFirst > partLast || roles.has(partFirst, RowRole::Continuation) || runOn > room)
        return false;
    const int partEnd = nextPage == pages.end() ? area.bottom : *nextPage - 1;
    for (int r = last + 2; r < partFirst; ++r)
        s.setRowHidden(r, true);
    // One empty row sets the part off from what follows, where the page has
    // room for it: at the foot of a full page it would spill onto a page of
    // its own.
    const int firstHidden = runOn + RowPoints(s, partLast + 1) <= room ? partLast + 2 : partLast + 1;
    for (int r = firstHidden; r <= partEnd; ++r)
        if (RowEmpty(s, r, area))
            s.setRowHidden(r, true);
    return true;
}

// A last page of a few rows (less than an eighth) takes more of the page
// before, as long as that page stays a quarter full: its break moves up to
// the lowest row after which a page may begin.
void FillTheLastPage(const Sheet& s, const CellRange& area, const RowRoles& roles, double room, int lastPrinted,
                     std::vector<int>& breaks)
{
    if (breaks.empty())
        return;
    const int before = breaks.size() > 1 ? breaks[breaks.size() - 2] + 1 : area.top;
    int& b = breaks.back();
    if (RowsPoints(s, b + 1, lastPrinted) >= room / 8)
        return;
    for (int r = b - 1; r >= before; --r) {
        if (RowsPoints(s, before, r) < room / 4 || RowsPoints(s, r + 1, lastPrinted) > room)
            return;
        if (MayBeginPage(s, r + 1, area, roles) && RowsPoints(s, r + 1, lastPrinted) >= room / 8) {
            b = r;
            return;
        }
    }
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

void SetPrintScale(Sheet& sheet)
{
    PageSetup& ps = sheet.pageSetup;
    // Fitted to the paper's width, so that each program lays the columns out
    // by its own measure of the fonts; the breaks are placed where every
    // one of them has room (PageRoom). The scale kept is the one
    // LibreOffice prints at.
    ps.fitToPage = true;
    ps.fitToWidth = 1;
    ps.fitToHeight = 0;
    ps.scale = FitToWidthScale(sheet);
    ps.rowBreaks.clear();
}

double PageRoom(const Sheet& sheet) { return PageRoom(sheet, PrinterDigitTwips(sheet.workbook())); }
}  // namespace

QSizeF PrintableSize(const PageSetup& ps)
{
    // From the paper's size in millimetres: in whole points (as Qt keeps
    // them) A4 is 595 × 842, a hair smaller than the programs' 595.28 × 841.89.
    const QPageLayout layout = SheetPainter::PageLayoutOf(ps);
    const QSizeF paper = layout.fullRect(QPageLayout::Millimeter).size() * (72.0 / 25.4);
    return QSizeF(paper.width() - (ps.leftMargin + ps.rightMargin) * 72.0,
                  paper.height() - (ps.topMargin + ps.bottomMargin) * 72.0);
}

int PrinterDigitTwips(const Workbook& book)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return kExcelDigitTwips;  // no fonts to measure without a GUI application
    const double points = SheetPainter::DigitWidthPoints(book.style(0).font);
    return points > 0 ? static_cast<int>(std::lround(20.0 * points)) : kExcelDigitTwips;
}

double PrintedWidthPoints(const Sheet& sheet, int digitTwips)
{
    const CellRange area = SheetPainter(sheet).printedArea();
    long twips = 0;
    for (int c = area.left; c <= area.right; ++c) {
        const double w = sheet.columnWidth(c);
        if (w > 0)
            twips += std::lround(w * digitTwips);
    }
    return static_cast<double>(twips) / 20.0;
}

double ExcelWidthPoints(const Sheet& sheet)
{
    const CellRange area = SheetPainter(sheet).printedArea();
    double width = 0;
    for (int c = area.left; c <= area.right; ++c)
        width += ColumnWidthPoints(sheet.columnWidth(c));
    return width;
}

int FitToWidthScale(const Sheet& sheet, int digitTwips)
{
    const double width = PrintedWidthPoints(sheet, digitTwips);
    if (width <= 0)
        return 100;
    // The largest whole percent at which the columns fit (a hair of
    // rounding let through: the widths are whole twips).
    const int scale = static_cast<int>(std::floor(100.0 * PrintableSize(sheet.pageSetup).width() / width + 1e-6));
    return std::clamp(scale, 10, 100);
}

int FitToWidthScale(const Sheet& sheet) { return FitToWidthScale(sheet, PrinterDigitTwips(sheet.workbook())); }

double ExcelFitToWidthScale(const Sheet& sheet)
{
    const double width = ExcelWidthPoints(sheet);
    return width > 0 ? std::clamp(PrintableSize(sheet.pageSetup).width() / width, 0.1, 1.0) : 1.0;
}

double PageRoom(const Sheet& sheet, int digitTwips)
{
    const double scale = std::max(FitToWidthScale(sheet, digitTwips) / 100.0, ExcelFitToWidthScale(sheet));
    return PrintableSize(sheet.pageSetup).height() * (1.0 - kSpareRoom) / scale;
}

void PaginateSheet(Sheet& sheet, const std::vector<int>& pageStarts, std::vector<int> blockStarts,
                   bool shareShortPages)
{
    PageSetup& ps = sheet.pageSetup;
    SetPrintScale(sheet);
    const CellRange area = SheetPainter(sheet).printedArea();
    const double room = PageRoom(sheet);
    const RowRoles roles(sheet);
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
        if (std::binary_search(pages.begin(), pages.end(), row) && !OnlyEmptyRows(sheet, area, ps.rowBreaks, row) &&
            !(shareShortPages && RunOnFromThePageBegun(sheet, area, pages, ps.rowBreaks, row, room, roles))) {
            ps.rowBreaks.push_back(row - 1);
            used = 0;
        }
        if (!ps.rowBreaks.empty() && ps.rowBreaks.back() == row - 1)
            used = 0;
        else if (std::binary_search(pages.begin(), pages.end(), row))
            used = RowsPoints(sheet, ps.rowBreaks.empty() ? area.top : ps.rowBreaks.back() + 1, row - 1);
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
                    cut = BreakWherePageMayBegin(sheet, area, roles, cut, top);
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
    KeepRowsTogether(sheet, area, roles, ps.rowBreaks);
}

void PaginateSections(Sheet& sheet)
{
    PageSetup& ps = sheet.pageSetup;
    SetPrintScale(sheet);
    const CellRange area = SheetPainter(sheet).printedArea();
    const double room = PageRoom(sheet);
    for (int r = area.top; r <= area.bottom; ++r)
        if (sheet.rowHidden(r))
            sheet.setRowHidden(r, false);
    const RowRoles roles(sheet);
    std::vector<int> sectionStarts = roles.sectionStarts();
    std::erase_if(sectionStarts, [&](int r) { return r <= area.top || r > area.bottom; });
    sectionStarts.push_back(area.bottom + 1);

    // What the run left empty of a layout of fixed pages (a table's unused
    // rows, the room that kept a section on its page) prints nothing: the
    // sections follow each other, and a table's sums follow its last entry.
    auto hideEmpty = [&](int r) {
        if (!roles.has(r, RowRole::Spacer) && RowEmpty(sheet, r, area))
            sheet.setRowHidden(r, true);
    };
    {
        int row = area.top;
        for (const int next : sectionStarts) {
            for (int r = next - 1; r > row && !RowHoldsValue(sheet, r, area); --r)
                hideEmpty(r);
            row = next;
        }
        for (int sum = area.top; sum <= area.bottom; ++sum)
            if (roles.has(sum, RowRole::Sum))
                for (int r = sum - 1; r > area.top && !RowHoldsValue(sheet, r, area); --r)
                    hideEmpty(r);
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
            if (RowEmpty(sheet, e, area) && MayBeginPage(sheet, e + 1, area, roles))
                return e;
        return BreakWherePageMayBegin(sheet, area, roles, over - 1, pageTop);
    };

    int row = area.top;
    for (const int next : sectionStarts) {
        int last = next - 1;  // the section's last row that holds anything
        while (last >= row && RowEmpty(sheet, last, area))
            --last;
        if (used > 0 && roles.has(row, RowRole::Continuation)) {
            int body = row + 1;  // the repeated head ends above the first row that is no head
            while (body <= last && (roles.has(body, RowRole::Head) || !RowHoldsValue(sheet, body, area)))
                ++body;
            if (body <= last && used + RowsPoints(sheet, body, last) <= room)
                for (int r = row; r < body; ++r)
                    sheet.setRowHidden(r, true);
        }
        const double content = RowsPoints(sheet, row, last);
        const bool continuation = roles.has(row, RowRole::Continuation);
        if (used > 0 && used + content > room && !continuation) {
            // The empty rows that set the section off give way where it
            // then fits on the page begun.
            int gap = row - 1;
            while (gap > pageTop && !sheet.rowHidden(gap) && RowEmpty(sheet, gap, area))
                --gap;
            if (gap < row - 1 && used - RowsPoints(sheet, gap + 1, row - 1) + content <= room) {
                used -= RowsPoints(sheet, gap + 1, row - 1);
                for (int r = gap + 1; r < row; ++r)
                    sheet.setRowHidden(r, true);
            }
        }
        if (used > 0 && used + content > room && (continuation || content <= room || used >= 0.75 * room)) {
            // A section that fits on a page starts one; so does one taller
            // than a page when this page is already well filled. A
            // continuation always does, under its heading.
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
    FillTheLastPage(sheet, area, roles, room, lastPrinted, breaks);
}

RowRoles::RowRoles(const Sheet& sheet)
{
    const CellRange area = SheetPainter(sheet).printedArea();
    for (const RowMark& m : sheet.rowMarks()) {
        const int row = m.at.row;
        if (m.role != RowRole::Spacer && !RowHoldsValue(sheet, row, area))
            continue;
        if (bits_.size() < static_cast<std::size_t>(row))
            bits_.resize(static_cast<std::size_t>(row));
        bits_[static_cast<std::size_t>(row - 1)] |= static_cast<std::uint8_t>(1u << static_cast<unsigned>(m.role));
    }
}

bool RowRoles::has(int row, RowRole role) const
{
    return row >= 1 && static_cast<std::size_t>(row) <= bits_.size() &&
           (bits_[static_cast<std::size_t>(row - 1)] & (1u << static_cast<unsigned>(role))) != 0;
}

bool RowRoles::keepsWithNext(int row) const
{
    return has(row, RowRole::Heading) || has(row, RowRole::Continuation) || has(row, RowRole::Head) ||
           has(row, RowRole::Entry);
}

bool RowRoles::keepsWithAbove(int row) const
{
    return has(row, RowRole::EntryLine) || has(row, RowRole::Sum) || has(row, RowRole::Conclusion);
}

std::vector<int> RowRoles::sectionStarts() const
{
    std::vector<int> rows;
    for (int r = 1; r <= static_cast<int>(bits_.size()); ++r)
        if (has(r, RowRole::Heading) || has(r, RowRole::Continuation))
            rows.push_back(r);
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
