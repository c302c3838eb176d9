/*
 * Records drawing commands in twips as lists of lines and texts, then replays them through Qt onto
 * any painter. Every drawing call ends in AddLine or Print. Each one appends to lines_ or texts_,
 * pushes a matching flag onto order_, moves the current point and calls onChanged. Paint walks
 * order_ to put the two lists back in the order they were drawn. Colour, text size and line style
 * are stored with each item, so changing them affects only later drawing.
 */
#include "office/DrawingCanvas.h"

#include "numeric/NumberRules.h"

#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QPen>

#include <cmath>

namespace office {

namespace {

// The drawing font of the confirmation drawings; the Japanese sans face that
// every installation of the program has.
const char* const kDefaultFontFamily = "Noto Sans CJK JP";
// Sizes become twips at 20 per point, so 8.25 points gives 165.
constexpr double kTwipsPerPoint = 20.0;
// Where the baseline sits below the top of a printed text, in ems: that of the
// Japanese proportional gothic the drawings were laid out for, so texts keep
// their places next to the lines whatever the face's own ascent.
constexpr double kBaselineBelowTop = 0.86;
// Lines are one screen pixel wide (15 twips at 96 dpi), also when printed.
constexpr double kLineWidthTwips = 15.0;

// The pixel size is set in twips because Paint scales the painter to one unit per twip. An empty
// family falls back to the default face, and the size is kept at least 1.
QFont CanvasFont(const QString& family, double points)
{
    QFont font(family.isEmpty() ? QString::fromLatin1(kDefaultFontFamily) : family);
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(points * kTwipsPerPoint))));
    return font;
}

// QFontMetricsF needs a QGuiApplication; with only a core application or none, TextHeight
// estimates instead.
bool HaveGui() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

QColor ColourFromBgr(std::uint32_t value)
{
    // A set top bit marks a system colour by its index in the low byte. Otherwise the bytes are
    // red, green, blue from the lowest up, so 0x0000FF gives (255, 0, 0) and 0xFF0000 gives (0, 0,
    // 255).
    if (value & 0x80000000u) {
        // System colours by index, as the window system's classic scheme has them.
        switch (value & 0xFFu) {
        case 5: return QColor(255, 255, 255);   // window
        case 6: return QColor(0, 0, 0);         // window frame
        case 8: return QColor(0, 0, 0);         // window text
        case 15: return QColor(192, 192, 192);  // button face
        case 16: return QColor(128, 128, 128);  // button shadow
        case 18: return QColor(0, 0, 0);        // button text
        default: return QColor(0, 0, 0);
        }
    }
    return QColor(static_cast<int>(value & 0xFFu), static_cast<int>((value >> 8) & 0xFFu),
                  static_cast<int>((value >> 16) & 0xFFu));
}

DrawingCanvas::DrawingCanvas(double widthTwips, double heightTwips)
    : size_(widthTwips, heightTwips), fontFamily_(QString::fromLatin1(kDefaultFontFamily))
{
}

void DrawingCanvas::Clear()
{
    lines_.clear();
    texts_.clear();
    order_.clear();
    current_ = QPointF(0, 0);
    if (onChanged)
        onChanged();
}

void DrawingCanvas::AddLine(QPointF from, QPointF to, std::uint32_t colour, bool box)
{
    lines_.push_back(CanvasLine{from, to, colour, style_, box});
    order_.push_back(true);
    current_ = to;
    if (onChanged)
        onChanged();
}

void DrawingCanvas::Line(double x1, double y1, double x2, double y2)
{
    Line(x1, y1, x2, y2, foreColour_);
}

void DrawingCanvas::Line(double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    AddLine(QPointF(x1, y1), QPointF(x2, y2), colour, false);
}

void DrawingCanvas::LineStep(double x, double y, double dx, double dy)
{
    LineStep(x, y, dx, dy, foreColour_);
}

void DrawingCanvas::LineStep(double x, double y, double dx, double dy, std::uint32_t colour)
{
    AddLine(QPointF(x, y), QPointF(x + dx, y + dy), colour, false);
}

void DrawingCanvas::LineStepStep(double sx, double sy, double dx, double dy)
{
    LineStepStep(sx, sy, dx, dy, foreColour_);
}

void DrawingCanvas::LineStepStep(double sx, double sy, double dx, double dy, std::uint32_t colour)
{
    // The offsets are taken from the current point before this line, so passing (0, 0) continues
    // from the previous end.
    const QPointF start = current_ + QPointF(sx, sy);
    AddLine(start, start + QPointF(dx, dy), colour, false);
}

void DrawingCanvas::Box(double x1, double y1, double x2, double y2) { Box(x1, y1, x2, y2, foreColour_); }

void DrawingCanvas::Box(double x1, double y1, double x2, double y2, std::uint32_t colour)
{
    AddLine(QPointF(x1, y1), QPointF(x2, y2), colour, true);
}

double DrawingCanvas::TextHeight() const
{
    // The estimate is 1.2 em: 8.25 points gives 8.25 × 20 × 1.2 = 198 twips.
    if (!HaveGui())
        return fontSize_ * kTwipsPerPoint * 1.2;
    return QFontMetricsF(CanvasFont(fontFamily_, fontSize_)).height();
}

void DrawingCanvas::Print(const QString& text)
{
    // The font family is not stored with the text; Paint reads it from fontFamily_.
    texts_.push_back(CanvasText{current_, text, foreColour_, fontSize_});
    order_.push_back(false);
    current_ = QPointF(0, current_.y() + TextHeight());
    if (onChanged)
        onChanged();
}

void DrawingCanvas::Paint(QPainter& painter, QPointF originDevice, double twipsToDevice) const
{
    // From here on every coordinate is in twips, and clipping keeps drawing inside size_. save and
    // restore keep this transform out of the caller's later painting.
    painter.save();
    painter.translate(originDevice);
    painter.scale(twipsToDevice, twipsToDevice);
    painter.setClipRect(QRectF(QPointF(0, 0), size_));
    painter.fillRect(QRectF(QPointF(0, 0), size_), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.setBrush(Qt::NoBrush);

    // li and ti advance only through their own list, so order_ must hold one flag per stored line
    // or text; AddLine and Print each push exactly one.
    std::size_t li = 0, ti = 0;
    for (const bool isLine : order_) {
        if (isLine) {
            const CanvasLine& l = lines_[li++];
            // The 15 is in twips before scaling, so the stroke grows with twipsToDevice. SquareCap
            // extends each end by half the width, so joined strokes meet at the corners.
            QPen pen(ColourFromBgr(l.colour), kLineWidthTwips);
            pen.setStyle(l.style == CanvasLineStyle::DashDot ? Qt::DashDotLine : Qt::SolidLine);
            pen.setCapStyle(Qt::SquareCap);
            painter.setPen(pen);
            if (l.box)
                painter.drawRect(QRectF(l.from, l.to).normalized());
            else
                painter.drawLine(l.from, l.to);
        } else {
            const CanvasText& t = texts_[ti++];
            const QFont font = CanvasFont(fontFamily_, t.pointSize);
            painter.setFont(font);
            painter.setPen(ColourFromBgr(t.colour));
            const double em = font.pixelSize();
            // drawText puts the baseline at the given point, so the top is moved down by 0.86 em:
            // an em of 165 twips puts the baseline about 142 twips lower.
            painter.drawText(QPointF(t.topLeft.x(), t.topLeft.y() + kBaselineBelowTop * em), t.text);
        }
    }
    painter.restore();
}

void DrawLoadArrow(DrawingCanvas& canvas, double x, double y, double dx, double dy)
{
    canvas.LineStep(x, y, dx, dy, kWindowFrameColour);
    // Both head strokes hang from wherever the shaft ended.
    const double endX = canvas.CurrentX();
    const double endY = canvas.CurrentY();
    // Each head stroke rises 87 and spreads 50 to one side, about 30 degrees off the vertical.
    canvas.LineStep(endX, endY, -50, -87, kWindowFrameColour);
    canvas.LineStep(endX, endY, 50, -87, kWindowFrameColour);
}

void DrawWaterLevelMark(DrawingCanvas& canvas, double x, double y, std::int16_t surfaceLines)
{
    // The sides chain through the current point: up-left to one top corner, 120 across, then back
    // down to (x, y).
    canvas.LineStep(x, y, -60, -104, kRedColour);
    canvas.LineStepStep(0, 0, 120, 0, kRedColour);
    canvas.LineStepStep(0, 0, -60, 104, kRedColour);
    // Only exactly -1 adds the blue lines; each is 30 twips lower and 50 shorter than the one
    // above.
    if (surfaceLines == -1) {
        canvas.LineStep(x - 70, y + 30, 151, 0, kBlueColour);
        canvas.LineStep(x - 45, y + 60, 101, 0, kBlueColour);
        canvas.LineStep(x - 20, y + 90, 51, 0, kBlueColour);
    }
}

void DrawGroundSurfaceHatch(DrawingCanvas& canvas, double x, double y, double angleDegrees)
{
    // s is the rise over one 50-twip step: 50 at 45 degrees, 0 at 0 degrees.
    const double s = std::tan(angleDegrees * 3.1415926 / 180) * 50;
    for (int c = 0; c <= 8; ++c) {
        const double px = x + 50 * c;
        const double py = y - c * s;
        canvas.LineStep(px, py, -50, 87, kWindowFrameColour);
        // The three cross strokes start at points down the main stroke, for example (-19, 33)
        // along its direction (-50, 87).
        if (c == 2 || c == 5 || c == 8) {
            canvas.LineStep(px, py, 44, 22, kWindowFrameColour);
            canvas.LineStep(px - 19, py + 33, 44, 22, kWindowFrameColour);
            canvas.LineStep(px - 38, py + 65, 44, 22, kWindowFrameColour);
        }
    }
}

std::string FormatSignedLevel(double value, std::int16_t decimals)
{
    const char* positive = nullptr;
    const char* zero = nullptr;
    const char* negative = nullptr;
    // Decimals other than 0, 1 or 2 return the empty text before the value is looked at.
    switch (decimals) {
    case 0: positive = "＋####"; zero = "±0"; negative = "####"; break;
    case 1: positive = "＋###0.0"; zero = "±0.0"; negative = "###0.0"; break;
    case 2: positive = "＋###0.00"; zero = "±0.00"; negative = "###0.00"; break;
    default: return {};
    }
    if (value > 0)
        return FormatNumber(value, positive);
    if (value < 0)
        return FormatNumber(value, negative);
    if (value == 0)
        return zero;
    // Only NaN gets here, because it fails all three comparisons.
    throw CalcError("数でない標高は描けません");
}

}  // namespace office
