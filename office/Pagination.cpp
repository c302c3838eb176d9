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

void PaginateSheet(Sheet& sheet, const std::vector<int>& pageStarts, std::vector<int> blockStarts)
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

    const CellRange area = SheetPainter(sheet).printedArea();
    const double room = PrintableSize(ps).height() * kHeightSlack * 100.0 / scale;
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
        if (std::binary_search(pages.begin(), pages.end(), row)) {
            ps.rowBreaks.push_back(row - 1);
            used = 0;
        }
        double block = 0;
        for (int r = row; r < next; ++r)
            block += RowPoints(sheet, r);
        if (used > 0 && used + block > room) {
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
                    used = 0;
                    for (int k = top; k < r; ++k)
                        used += RowPoints(sheet, k);
                }
                used += h;
            }
        }
        row = next;
    }
    ps.rowBreaks.erase(std::unique(ps.rowBreaks.begin(), ps.rowBreaks.end()), ps.rowBreaks.end());
}

std::vector<int> PageStartsOfBreaks(const Sheet& sheet)
{
    std::vector<int> starts;
    for (int b : sheet.pageSetup.rowBreaks)
        starts.push_back(b + 1);
    return starts;
}

}  // namespace office
