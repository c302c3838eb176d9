/*
 * Converts the program's BGR colour numbers to and from Qt colours, fills widget backgrounds,
 * builds the two input-window fonts, and maps twips to pixels. ColourFromBgr resolves system
 * colours from the application palette, and ApplyBackColour relies on it. CaptionFont starts from
 * BoxFont, and ApplyWindowType hands each child one of the two. MoveTwips goes through
 * RectFromTwips, which rounds each value separately.
 */
#include "shell/controls/Appearance.h"

#include <QApplication>
#include <QGroupBox>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace controls {

QColor ColourFromBgr(std::uint32_t value)
{
    // The high bit marks a system colour whose low byte picks a palette role; any unlisted index
    // falls back to Window.
    if (value & 0x80000000u) {
        const QPalette palette = QApplication::palette();
        switch (value & 0xFFu) {
        case 5: return palette.color(QPalette::Active, QPalette::Base);
        case 8: return palette.color(QPalette::Active, QPalette::Text);
        case 13: return palette.color(QPalette::Active, QPalette::Highlight);
        case 14: return palette.color(QPalette::Active, QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Active, QPalette::Button);
        case 17: return palette.color(QPalette::Disabled, QPalette::Text);
        case 18: return palette.color(QPalette::Active, QPalette::ButtonText);
        default: return palette.color(QPalette::Active, QPalette::Window);
        }
    }
    // Red sits in the low byte: 0x00FF8040 gives red 64, green 128, blue 255.
    return QColor(static_cast<int>(value & 0xFF), static_cast<int>((value >> 8) & 0xFF),
                  static_cast<int>((value >> 16) & 0xFF));
}

std::uint32_t BgrFromColour(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

void ApplyBackColour(QWidget* widget, std::uint32_t bgr)
{
    const QColor c = ColourFromBgr(bgr);
    QPalette palette = widget->palette();
    // Every colour group gets the colour, so that disabling a box keeps it.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, c);
        palette.setColor(group, QPalette::Window, c);
        palette.setColor(group, QPalette::Button, c);
    }
    widget->setPalette(palette);
    // Without auto-fill, a plain widget would not paint the Window colour set above.
    widget->setAutoFillBackground(true);
}

QFont BoxFont()
{
    QFont font(QString::fromLatin1(kWindowFamily));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kBoxPointSize);
    // Set, not inherited: a control inside a frame would take the caption's weight.
    font.setBold(false);
    return font;
}

QFont CaptionFont()
{
    QFont font = BoxFont();
    font.setPointSizeF(kCaptionPointSize);
    font.setBold(true);
    return font;
}

void ApplyWindowType(QWidget* window)
{
    window->setFont(BoxFont());
    const QFont box = BoxFont();
    const QFont caption = CaptionFont();
    // Frame derives from QGroupBox, so frames get the bold caption font.
    for (QWidget* w : window->findChildren<QWidget*>())
        w->setFont(qobject_cast<QGroupBox*>(w) ? caption : box);
}

int PixelsFromTwips(double twips)
{
    // Division is in double, then rounded: 100 twips is 6.67, giving 7 pixels; 7.5 twips rounds
    // half away from zero to 1.
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

double TwipsFromPixels(int pixels)
{
    // No rounding on the way back: 7 pixels give 105 twips, not the 100 that produced them.
    return static_cast<double>(pixels) * kTwipsPerPixel;
}

QRect RectFromTwips(double left, double top, double width, double height)
{
    return QRect(PixelsFromTwips(left), PixelsFromTwips(top), PixelsFromTwips(width), PixelsFromTwips(height));
}

void MoveTwips(QWidget* widget, double left, double top, double width, double height)
{
    widget->setGeometry(RectFromTwips(left, top, width, height));
}

}  // namespace controls
