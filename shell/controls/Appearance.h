#pragma once
// Colours and sizes as the windows of the program state them: colours as
// 0x00BBGGRR numbers (blue in the high byte) or system colours 0x800000nn,
// positions and sizes in twips (15 twips to a pixel on a 96-dpi screen).

#include <QColor>
#include <QFont>
#include <QRect>

#include <cstdint>

class QWidget;

namespace controls {

namespace colour {
constexpr std::uint32_t WindowBackground = 0x80000005;  // enabled boxes and lists
constexpr std::uint32_t WindowText = 0x80000008;
constexpr std::uint32_t Highlight = 0x8000000D;         // selected soil-layer row
constexpr std::uint32_t ButtonFace = 0x8000000F;        // disabled boxes and lists
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Black = 0x000000;
}  // namespace colour

// The colour of a BGR number; system colours come from the application palette.
QColor ColourFromBgr(std::uint32_t value);
// The BGR number of a colour (never a system colour).
std::uint32_t BgrFromColour(const QColor& colour);

// Paints the widget's background in the colour, whether it is enabled or not.
void ApplyBackColour(QWidget* widget, std::uint32_t bgr);

// The type of the input windows, the same under every locale: one Japanese
// family whose Latin glyphs keep a point, a comma and a unit apart at the
// boxes' size (the desktop's own choice for Japanese may draw "3.00" as
// "3,00"). The family is installed with the program (scripts/setup.sh).
inline constexpr const char* kWindowFamily = "Noto Sans CJK JP";
constexpr double kBoxPointSize = 9.75;      // boxes, lists, labels, buttons
constexpr double kCaptionPointSize = 11.25;  // frame captions, bold
QFont BoxFont();
QFont CaptionFont();
// Gives every control of an input window its type: frame captions the
// caption font, every other control the box font.
void ApplyWindowType(QWidget* window);

constexpr int kTwipsPerPixel = 15;
int PixelsFromTwips(double twips);
double TwipsFromPixels(int pixels);
// Places a widget by twips (left, top, width, height).
void MoveTwips(QWidget* widget, double left, double top, double width, double height);
QRect RectFromTwips(double left, double top, double width, double height);

}  // namespace controls
