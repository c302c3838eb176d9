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

// How wide the printed columns (SheetPainter::printedArea) are to the
// programs that print them, and the scale that fits them to the paper.
//
// Excel counts a column in whole pixels of its default font's digit (8 at
// 96 dpi for the 11 pt Gothic: ColumnWidthPoints); so does the print
// preview. LibreOffice counts it in the widest digit of the default font it
// finds on the machine, in whole twips, without rounding to pixels, and
// prints at the largest whole percent at which the columns fit.

// Excel's digit: 8 pixels at 96 dpi, in twips.
inline constexpr int kExcelDigitTwips = 120;
// The widest digit of the workbook's default font as the machine's fonts
// give it, in whole twips (LibreOffice's unit of a column's width);
// Excel's where no GUI application is there to measure fonts.
int PrinterDigitTwips(const Workbook& book);
// The printed columns' width in points: with a digit of `digitTwips` as
// LibreOffice counts it, and as Excel counts it.
double PrintedWidthPoints(const Sheet& sheet, int digitTwips);
double ExcelWidthPoints(const Sheet& sheet);

// The largest whole percentage, at most 100, at which the printed columns
// fit the paper's width in LibreOffice, whose digit is `digitTwips` (by
// default the one the machine's fonts give): the scale it prints at.
int FitToWidthScale(const Sheet& sheet, int digitTwips);
int FitToWidthScale(const Sheet& sheet);
// The scale, at most 1, at which the printed columns fit by Excel's
// measure: the print preview's; Excel prints at this or a hair less.
double ExcelFitToWidthScale(const Sheet& sheet);

// The height of rows, in the sheet's points, a page holds in every
// program: the printable height at the larger of LibreOffice's and Excel's
// scale, less one percent for the programs' rounding. Where both measures
// agree the spare room is that one percent; where Excel's gives the larger
// scale (narrow columns, which it rounds to whole pixels of a smaller digit
// than LibreOffice's fonts give) the spare room to LibreOffice's page grows
// by the difference.
double PageRoom(const Sheet& sheet, int digitTwips);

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
// is the scale LibreOffice prints at) and sets its row breaks: a new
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
