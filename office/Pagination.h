#pragma once
// The pages a sheet prints on, written into the sheet itself: fitted to the
// paper's width, and a manual row break wherever the next block of rows
// would no longer fit on the page at the scale the columns give. Without
// breaks of its own a sheet breaks wherever each program's page is full;
// with them it prints the pages the print preview shows.

#include "office/Workbook.h"

#include <QSizeF>

#include <cstdint>
#include <vector>

namespace office {

// The printable area inside the margins of the sheet's paper, in points.
QSizeF PrintableSize(const PageSetup& ps);

// The largest whole percentage, at most 100, at which the printed columns
// fit the paper's width.
int FitToWidthScale(const Sheet& sheet);

// The roles in force on a sheet's rows (Sheet::rowMarks): a role counts
// where its row holds a value, a spacing row's always.
class RowRoles {
public:
    explicit RowRoles(const Sheet& sheet);
    bool has(int row, RowRole role) const;
    // A heading, a continuation's heading, a head row or the first line of
    // an entry: the row below goes on the same page.
    bool keepsWithNext(int row) const;
    // A further line of an entry, a row of sums or a conclusion: it goes on
    // the page of the row above.
    bool keepsWithAbove(int row) const;
    // The first rows of the sections, ascending.
    std::vector<int> sectionStarts() const;

private:
    std::vector<std::uint8_t> bits_;  // index row-1: one bit per role
};

// Fits the sheet to the paper's width (scale kept as FitToWidthScale, which
// is the scale it prints at) and sets its row breaks: a new
// page at each of `pageStarts` (the pages of the sheet's layout), and within
// a page so that no block is cut: `blockStarts` are the first rows of the
// blocks (a formula with its values, a table with its header, a heading
// with what follows it), and a page ends before the block that would
// overflow it. A block taller than a page is cut where the page is full,
// after the last empty row on the page if it has one.
// Starts beyond the last printed row are dropped, so a sheet that was
// trimmed prints no empty pages. No page begins with a row kept with the
// row above, nor after one kept with the row below (the rows' roles): the
// break moves up to where a page may begin.
// With `shareShortPages`, a page of the layout goes on the page begun where
// both fit on one (the rows left empty between them hidden but one); a
// template, whose tables are empty, keeps its pages.
void PaginateSheet(Sheet& sheet, const std::vector<int>& pageStarts, std::vector<int> blockStarts = {},
                   bool shareShortPages = true);

// Fits the sheet to the paper's width as PaginateSheet does and sets its
// row breaks for a report of sections (rows of the Heading and Continuation
// roles begin them): a page breaks only between sections, as many whole
// sections on a page as fit; a section taller than a page begins on the
// page begun so far unless that page is three quarters full, and is cut
// where a page is full, after an empty row where one leaves the page three
// quarters full. The roles keep rows together as PaginateSheet does. Rows
// that hold nothing between a section's last value and the next section,
// and between a table and its sums, are hidden, but for spacing rows and
// rows under a picture. A continuation goes on with the table above it
// under its head repeated: where the rest of the table fits on the page
// begun, its heading and head rows are hidden and the table runs on;
// elsewhere the section begins a page.
void PaginateSections(Sheet& sheet);

// The page starts a sheet's own row breaks give: the row after each break.
// The template keeps the layout's pages as breaks, and the engine moves
// them with the whole rows the writers insert and delete.
std::vector<int> PageStartsOfBreaks(const Sheet& sheet);

}  // namespace office
