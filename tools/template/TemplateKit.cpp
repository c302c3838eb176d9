#include "TemplateKit.h"

#include "earth_pressure/core/ReportPageFrame.h"

#include <cmath>
#include <stdexcept>

namespace tmpl {

using office::BorderIndex;
using office::CellFormat;
using office::LineStyle;
using office::ParseCellRef;
using office::ParseRange;

Sheet& NewSheet(office::Workbook& book, const std::string& name)
{
    Sheet& s = book.addSheet(name);
    s.showGridLines = false;
    s.pageSetup.paperSize = 9;
    s.pageSetup.orientation = office::Orientation::Portrait;
    // Fitted to the paper's width with the breaks of its pages when the
    // sheet is complete (office::PaginateSheet).
    s.pageSetup.leftMargin = s.pageSetup.rightMargin = 0.4;
    // Room for the layout's pages of rows at a readable scale, with some to
    // spare for programs that measure rows a little differently.
    s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0.5;
    s.pageSetup.centerHorizontally = true;
    // Page numbers at the foot; the run puts the project's title at the head.
    s.pageSetup.headerMargin = s.pageSetup.footerMargin = 0.2;
    s.pageSetup.footer = earth_pressure::kReportPageFooter;
    return s;
}

void Columns(Sheet& s, std::string_view first, std::string_view last, double width)
{
    // `width` counts the characters a column shows; the file stores them
    // with the cell's 5-pixel padding added, in 1/256 of a character, or
    // spreadsheet programs draw the narrow grid columns too narrow for
    // their numbers (####).
    constexpr double kDigitPixels = 8.0;
    const double stored = std::round((width * kDigitPixels + 5.0) / kDigitPixels * 256.0) / 256.0;
    s.setColumnWidths(office::ColumnNumber(first), office::ColumnNumber(last), width > 0 ? stored : width);
}

void Rows(Sheet& s, int first, int last, double height)
{
    for (int r = first; r <= last; ++r)
        s.setRowHeight(r, height);
}

void Text(Sheet& s, std::string_view cell, std::string_view text, double size, bool bold)
{
    const office::CellRef r = ParseCellRef(cell);
    s.setValue(r.row, r.col, office::CellValue::Scripted(text));
    if (size != 11.0 || bold)
        s.updateFormat(office::CellRange(r), [&](CellFormat& f) {
            f.font.size = size;
            f.font.bold = bold;
        });
}

void Title(Sheet& s, std::string_view range, std::string_view text)
{
    const office::CellRange r = ParseRange(range);
    s.merge(r);
    s.setValue(r.top, r.left, office::CellValue::Scripted(text));
    s.updateFormat(r, [](CellFormat& f) {
        f.font.size = 16;
        f.font.bold = true;
        f.horizontal = office::HAlign::Center;
        f.vertical = office::VAlign::Center;
    });
}

void NumberFormat(Sheet& s, std::string_view range, std::string_view format)
{
    // A number a little wider than its cell shrinks to it rather than show
    // "###": a program without the workbook's Gothic draws the digits in a
    // wider face.
    const bool number = format.find_first_of("0#") != std::string_view::npos;
    s.updateFormat(range, [&](CellFormat& f) {
        f.numberFormat = std::string(format);
        f.shrinkToFit = f.shrinkToFit || number;
    });
}

std::string Span(std::string_view cell, int columns)
{
    if (columns <= 1)
        return std::string(cell);
    office::CellRef last = ParseCellRef(cell);
    last.col += columns - 1;
    return std::string(cell) + ":" + office::ToA1(last);
}

void CellStyle(Sheet& s, std::string_view range, office::HAlign h, double size, bool bold)
{
    s.updateFormat(range, [&](CellFormat& f) {
        f.font.size = size;
        f.font.bold = bold;
        f.horizontal = h;
        f.vertical = office::VAlign::Center;
    });
}

void ValueField(Sheet& s, std::string_view cell, int columns, const char* format, office::HAlign h, double size)
{
    const std::string range = Span(cell, columns);
    if (columns > 1)
        s.merge(range);
    CellStyle(s, range, h, size, false);
    if (format)
        NumberFormat(s, range, format);
}

void Align(Sheet& s, std::string_view range, office::HAlign h)
{
    s.updateFormat(range, [&](CellFormat& f) { f.horizontal = h; });
}

void Grid(Sheet& s, std::string_view range)
{
    const office::Border thin{LineStyle::Thin, office::kAutomatic};
    const office::CellRange r = ParseRange(range);
    s.setOutline(r, thin);
    s.setBorder(r, BorderIndex::InsideVertical, thin);
    s.setBorder(r, BorderIndex::InsideHorizontal, thin);
}

void Line(Sheet& s, std::string_view range, BorderIndex side, LineStyle style)
{
    s.setBorder(range, side, office::Border{style, office::kAutomatic});
}

void PageBreakAfter(Sheet& s, int row)
{
    s.pageSetup.rowBreaks.push_back(row);
}

void PrintArea(Sheet& s, std::string_view range)
{
    s.pageSetup.printArea = ParseRange(range);
}

void AddPicture(Sheet& s, const std::string& name, std::string_view cell, const FormulaPicture& pic, double dxPt,
                double dyPt)
{
    office::Shape shape;
    shape.name = name;
    shape.kind = office::ShapeKind::Picture;
    shape.anchor.from = ParseCellRef(cell);
    shape.anchor.dxPt = dxPt;
    shape.anchor.dyPt = dyPt;
    shape.anchor.widthPt = pic.sizePt.width();
    shape.anchor.heightPt = pic.sizePt.height();
    shape.picture = pic.png;
    shape.description = pic.notation;
    s.addShape(std::move(shape));
}

void RequireSheetsOfList(const office::Workbook& book, int first, const std::vector<std::string_view>& list)
{
    if (book.sheetCount() - first != static_cast<int>(list.size()))
        throw std::logic_error("the report's sheets differ from its list");
    for (std::size_t i = 0; i < list.size(); ++i)
        if (book.sheet(first + static_cast<int>(i)).name() != list[i])
            throw std::logic_error("sheet " + book.sheet(first + static_cast<int>(i)).name() +
                                   " out of its report's order");
}

}  // namespace tmpl
