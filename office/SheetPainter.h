#pragma once
// Paints a sheet the way a spreadsheet program prints it: pages laid out
// from the page set-up (paper, orientation, margins, scale or fit, print
// area, manual and automatic page breaks), column widths and row heights,
// merged cells, borders, number formats, alignment, fonts and pictures; no
// grid lines when the sheet has them off. Serves the print preview and
// pictures of sheets.

#include "office/Workbook.h"

#include <QImage>
#include <QPageLayout>
#include <QRectF>

#include <vector>

class QPainter;
class QPrinter;

namespace office {

class SheetPainter {
public:
    // Throws WorkbookError when the sheet would need an absurd number of
    // pages (a damaged or hostile workbook).
    explicit SheetPainter(const Sheet& sheet);

    // The paper, orientation and margins of the sheet's page set-up.
    QPageLayout pageLayout() const { return PageLayoutOf(sheet_.pageSetup); }
    static QPageLayout PageLayoutOf(const PageSetup& ps);
    // The cells that print: the print area as named (one of whole rows or
    // columns ending with the printed cells), else the printed cells.
    CellRange printedArea() const { return area_; }
    // What a spreadsheet program prints of a sheet that names no print
    // area: from A1 to the last row and column that hold a value, a border,
    // a fill or a picture, with every merged area that begins there whole.
    // A cell whose look prints nothing (a font, a number format) is left
    // out, however far it lies.
    static CellRange PrintedCells(const Sheet& sheet);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The cells on page `index` (0-based), in print order (down, then over).
    CellRange pageRange(int index) const { return pages_.at(index); }
    double scale() const { return scale_; }

    // Paints a page into `target` (device units of the painter), which is
    // the printable area inside the margins.
    void paintPage(QPainter& p, int index, const QRectF& target) const;
    // Paints every page on a printer, one sheet of paper each.
    void print(QPrinter& printer) const;
    // One page as an image of the whole paper at `dpi`.
    QImage renderPage(int index, double dpi = 96.0) const;
    // The cells of a range at 100 % (points as pixels at 72 dpi * zoom),
    // for pictures of a part of a sheet.
    void paintRange(QPainter& p, const CellRange& range, const QPointF& origin, double pointsToDevice) const;

    // The widest digit of a font as the machine's fonts give it (the face
    // the painter prints the font with), unrounded, in points: what
    // LibreOffice counts a column's width in.
    static double DigitWidthPoints(const Font& font);

    // Text of a cell as printed (number format applied).
    static QString DisplayText(const Sheet& sheet, int row, int col);

    // The three sections of a header or footer as page `page` of `pages`
    // prints them, with their type size: "&L", "&C", "&R" choose the
    // section, "&P" the page, "&N" the pages, "&&" an ampersand, "&" and
    // digits the size in points; a font code (&"name,style") and a colour (&K
    // and six characters) are read over, and other codes are left out.
    struct FrameText {
        QString sections[3];  // left, centre, right
        double size = 10.0;
    };
    static FrameText ExpandFrameText(const std::string& code, int page, int pages);

private:
    void layOut();
    double colX(int col) const;  // points from the first column of the area
    double rowY(int row) const;

    // The steps of paintRange, in their order.
    struct PageArea;
    QRectF cellRect(const PageArea& page, int r1, int c1, int r2, int c2) const;
    void paintFills(QPainter& p, const PageArea& page) const;
    void paintTexts(QPainter& p, const PageArea& page) const;
    // The text of one cell, or of a merged area (`merged`) at its top left.
    void paintCellText(QPainter& p, const PageArea& page, const CellRange& cells, bool merged) const;
    // The cells a text too wide for its own cell runs on over.
    QRectF overflowRect(const PageArea& page, int row, int col, HAlign h, double textWidth) const;
    void paintBorders(QPainter& p, const PageArea& page) const;
    void paintPictures(QPainter& p, const PageArea& page) const;
    // The header and footer of page `index` in the page's margins.
    void paintFrame(QPainter& p, int index, const QRectF& target) const;

    const Sheet& sheet_;
    CellRange area_;
    std::vector<double> colLeft_;  // points, area-relative, size columnCount+1
    std::vector<double> rowTop_;
    std::vector<CellRange> pages_;
    double scale_ = 1.0;
};

}  // namespace office
