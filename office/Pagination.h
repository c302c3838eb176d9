#pragma once
// The pages a sheet prints on, written into the sheet itself: fitted to the
// paper's width, and a manual row break wherever the next block of rows
// would no longer fit on the page at the scale the columns give. Without
// breaks of its own a sheet breaks wherever each program's page is full;
// with them it prints the pages the print preview shows.

#include "office/Workbook.h"

#include <QSizeF>

#include <functional>
#include <string_view>
#include <vector>

namespace office {

// The printable area inside the margins of the sheet's paper, in points.
QSizeF PrintableSize(const PageSetup& ps);

// The largest whole percentage, at most 100, at which the printed columns
// fit the paper's width.
int FitToWidthScale(const Sheet& sheet);

// Fits the sheet to the paper's width (scale kept as FitToWidthScale, which
// is the scale it prints at) and sets its row breaks: a new
// page at each of `pageStarts` (the pages of the sheet's layout), and within
// a page so that no block is cut: `blockStarts` are the first rows of the
// blocks (a formula with its values, a table with its header, a heading
// with what follows it), and a page ends before the block that would
// overflow it. A block taller than a page is cut where the page is full,
// after the last empty row on the page if it has one.
// Starts beyond the last printed row are dropped, so a sheet that was
// trimmed prints no empty pages. No page begins with a row of
// `keepWithAbove` (a table's closing rows, that go with the rows above), nor
// with the second line of a numbered entry: the break moves up to three
// rows higher.
void PaginateSheet(Sheet& sheet, const std::vector<int>& pageStarts, std::vector<int> blockStarts = {},
                   const std::vector<int>& keepWithAbove = {});

// Fits the sheet to the paper's width as PaginateSheet does and sets its
// row breaks for a report of sections: a page breaks only between sections
// (`sectionStarts`, their first rows), as many whole sections on a page as
// fit; a section taller than a page begins on the page begun so far unless
// that page is three quarters full, and is cut where a page is full, after
// an empty row where one leaves the page three quarters full. No page
// begins with a row of `keepWithAbove` or with the second line of a
// numbered entry (the rule PaginateSheet keeps too). Blank rows that a
// layout of fixed pages left between sections are hidden but for one.
// `continuations` are sections that go on with the table above them under
// its header repeated: where the rest of the table fits on the page begun,
// the repeated header (the rows down to the first that holds a number) is
// hidden and the table runs on; elsewhere the section begins a page.
void PaginateSections(Sheet& sheet, std::vector<int> sectionStarts, const std::vector<int>& continuations = {},
                      const std::vector<int>& keepWithAbove = {});

// The rows whose first value is a text that `heading` accepts (the
// headings of a report's sections).
std::vector<int> RowsOfHeadings(const Sheet& sheet, const std::function<bool(std::string_view)>& heading);

// The rows of the printed area with a cell that holds exactly `text` and a
// cell that holds a number.
std::vector<int> RowsOfTextAndNumber(const Sheet& sheet, std::string_view text);

// The page starts a sheet's own row breaks give: the row after each break.
// The template keeps the layout's pages as breaks, and the engine moves
// them with the whole rows the writers insert and delete.
std::vector<int> PageStartsOfBreaks(const Sheet& sheet);

}  // namespace office
