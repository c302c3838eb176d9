#pragma once
// A drawing surface measured in twips (x to the right, y downwards) with the
// drawing commands of a picture box: lines given as a start and an offset,
// boxes, a current point, texts printed with their top at the current point,
// a fore colour, a text size and a line style. What is drawn is kept as a
// list of lines and texts: that list is the surface's persistent picture,
// painted on the screen, sent to the printer and read by tests.
//
// Also the small symbols that the confirmation drawings share (load arrow,
// water-level mark, ground hatching) and the text form of a level.

#include <QColor>
#include <QPointF>
#include <QSizeF>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QPainter;

namespace office {

inline constexpr double kTwipsPerInch = 1440.0;

// Colour values as the window system gives them: blue·65536 + green·256 + red,
// or 0x800000nn for the system colour nn.
inline constexpr std::uint32_t kWindowFrameColour = 0x80000006u;
inline constexpr std::uint32_t kRedColour = 0x0000FFu;
inline constexpr std::uint32_t kBlueColour = 0xFF0000u;
QColor ColourFromBgr(std::uint32_t value);

enum class CanvasLineStyle { Solid, DashDot };

struct CanvasLine {
    QPointF from;                // twips
    QPointF to;
    std::uint32_t colour = 0;    // as given, see ColourFromBgr
    CanvasLineStyle style = CanvasLineStyle::Solid;
    bool box = false;            // the outline of the rectangle from..to
};

struct CanvasText {
    QPointF topLeft;             // twips
    QString text;
    std::uint32_t colour = 0;
    double pointSize = 0;
};

class DrawingCanvas {
public:
    DrawingCanvas(double widthTwips = 7995, double heightTwips = 8000);

    // Forgets every line and text; the current point goes back to (0, 0).
    void Clear();

    void SetForeColor(std::uint32_t colour) { foreColour_ = colour; }
    std::uint32_t ForeColor() const { return foreColour_; }
    void SetFontSize(double points) { fontSize_ = points; }
    double FontSize() const { return fontSize_; }
    void SetDrawStyle(CanvasLineStyle style) { style_ = style; }

    double CurrentX() const { return current_.x(); }
    double CurrentY() const { return current_.y(); }
    void SetCurrentX(double x) { current_.setX(x); }
    void SetCurrentY(double y) { current_.setY(y); }

    // (x1, y1)-(x2, y2) in the fore colour or the given one; the end becomes the current point.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, std::uint32_t colour);
    // (x, y)-Step(dx, dy)
    void LineStep(double x, double y, double dx, double dy);
    void LineStep(double x, double y, double dx, double dy, std::uint32_t colour);
    // Step(sx, sy)-Step(dx, dy): the start is an offset from the current point.
    void LineStepStep(double sx, double sy, double dx, double dy);
    void LineStepStep(double sx, double sy, double dx, double dy, std::uint32_t colour);
    // The outline of the rectangle with corners (x1, y1) and (x2, y2).
    void Box(double x1, double y1, double x2, double y2);
    void Box(double x1, double y1, double x2, double y2, std::uint32_t colour);

    // Prints the text with its top-left corner at the current point, then
    // moves the current point to the start of the next line (x 0, one text
    // height lower).
    void Print(const QString& text);
    void Print(const std::string& utf8) { Print(QString::fromStdString(utf8)); }
    void Print(const char* utf8) { Print(QString::fromUtf8(utf8)); }
    // Height of one line of text at the current font size, in twips.
    double TextHeight() const;

    // Called after every change of the picture (a surface on the screen repaints).
    std::function<void()> onChanged;

    const std::vector<CanvasLine>& Lines() const { return lines_; }
    const std::vector<CanvasText>& Texts() const { return texts_; }

    // Paints the persistent picture: white ground, then the lines and texts in
    // the order drawn. `twipsToDevice` converts twips into device units.
    void Paint(QPainter& painter, QPointF originDevice, double twipsToDevice) const;

private:
    void AddLine(QPointF from, QPointF to, std::uint32_t colour, bool box);

    QSizeF size_;
    std::uint32_t foreColour_ = 0;  // black
    double fontSize_ = 8.25;
    QString fontFamily_;
    CanvasLineStyle style_ = CanvasLineStyle::Solid;
    QPointF current_;
    std::vector<CanvasLine> lines_;
    std::vector<CanvasText> texts_;
    // Drawing order across the two lists: true for a line, false for a text.
    std::vector<bool> order_;
};

// A shaft (x, y)-Step(dx, dy) and, from its end, the head strokes
// Step(-50, -87) and Step(50, -87), in the window-frame colour.
void DrawLoadArrow(DrawingCanvas& canvas, double x, double y, double dx, double dy);
// A red inverted triangle with its lower apex at (x, y); with `surfaceLines`
// True (-1) also three blue water-surface lines below it.
void DrawWaterLevelMark(DrawingCanvas& canvas, double x, double y, std::int16_t surfaceLines);
// Nine hatch strokes along a ground surface from (x, y) rising at the angle,
// with a group of three cross strokes at every third stroke.
void DrawGroundSurfaceHatch(DrawingCanvas& canvas, double x, double y, double angleDegrees);

// A level for a drawing: "＋3.50" (full-width plus) above zero, "±0.00" at
// zero, "-12.0" below zero, with 0, 1 or 2 decimals; any other decimals gives
// the empty text.
std::string FormatSignedLevel(double value, std::int16_t decimals);

}  // namespace office
