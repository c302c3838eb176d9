#pragma once
// Small vocabulary for writing the template workbook as readable code:
// each sheet group lives in a file of its own and describes its captions,
// formats, borders, merges, sizes and named shapes with these helpers.

#include "FormulaPicture.h"

#include "office/Workbook.h"

#include <string>
#include <string_view>
#include <vector>

namespace tmpl {

using office::Sheet;

// A new sheet with the house page set-up (A4 portrait, narrow margins) and
// grid lines off; the generator fixes its scale and breaks at the end.
Sheet& NewSheet(office::Workbook& book, const std::string& name);

// Uniform column width (characters) for columns first..last ("A", "BZ").
void Columns(Sheet& s, std::string_view first, std::string_view last, double width);
// Uniform row height (points) for rows first..last.
void Rows(Sheet& s, int first, int last, double height);

// A text at a cell; optional size (points) and bold.
void Text(Sheet& s, std::string_view cell, std::string_view text, double size = 11.0, bool bold = false);
// The sheet's title caption: big, bold, across the range, centred.
void Title(Sheet& s, std::string_view range, std::string_view text);
// Number format for a range ("0.00", "#0.0", "+0.00;-0.00;±0.00").
void NumberFormat(Sheet& s, std::string_view range, std::string_view format);
// Horizontal alignment for a range.
void Align(Sheet& s, std::string_view range, office::HAlign h);
// A thin box around the range and thin lines inside it.
void Grid(Sheet& s, std::string_view range);
// A line along one side of a range (Excel border index).
void Line(Sheet& s, std::string_view range, office::BorderIndex side,
          office::LineStyle style = office::LineStyle::Thin);
// A manual page break after the row.
void PageBreakAfter(Sheet& s, int row);

// The sheets from index `first` on are exactly those of a report's list, in
// its order (the program previews and lays them out by that list); throws
// otherwise.
void RequireSheetsOfList(const office::Workbook& book, int first, const std::vector<std::string_view>& list);
// Print area of the sheet.
void PrintArea(Sheet& s, std::string_view range);
// The range of `columns` cells from `cell` in its row (the cell alone when
// it is one column wide).
std::string Span(std::string_view cell, int columns);
// Font size and weight and horizontal alignment for a range, centred
// vertically.
void CellStyle(Sheet& s, std::string_view range, office::HAlign h, double size, bool bold);
// A field the program writes: `columns` cells merged from the written cell,
// styled, with its number format (nullptr: a text).
void ValueField(Sheet& s, std::string_view cell, int columns, const char* format, office::HAlign h,
                double size);
// A picture of a formula with its top left corner (dxPt, dyPt) points into
// the cell; `name` is the shape's name, by which the writers find it.
void AddPicture(Sheet& s, const std::string& name, std::string_view cell, const FormulaPicture& pic,
                double dxPt = 0, double dyPt = 0);

}  // namespace tmpl
