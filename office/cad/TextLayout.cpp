#include "office/cad/TextLayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

namespace office::cad {

namespace {

// Measured at a large size so that rounding of the metrics does not show.
constexpr double kReferencePixels = 1000.0;

// Proportions of the CJK sans face, for measuring without a GUI application.
constexpr double kCapPerEm = 0.733;
constexpr double kAscentPerEm = 1.16;
constexpr double kDescentPerEm = 0.288;

double EstimatedAdvance(const QString& s)
{
    double em = 0;
    for (QChar c : s)
        em += c.unicode() < 0x80 ? 0.55 : 1.0;
    return em * kReferencePixels;
}

}  // namespace

TextLayout LayOutText(const CadText& text, const CadTextStyle& style)
{
    TextLayout out;
    out.font = QFont(QString::fromStdString(style.fontFamily));
    out.font.setPixelSize(static_cast<int>(kReferencePixels));
    out.font.setStyleStrategy(QFont::PreferAntialias);
    const QString content = QString::fromStdString(text.content);

    double cap = kCapPerEm * kReferencePixels;
    double ascent = kAscentPerEm * kReferencePixels;
    double descent = kDescentPerEm * kReferencePixels;
    double advance = EstimatedAdvance(content);
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const QFontMetricsF fm(out.font);
        if (fm.capHeight() > 0)
            cap = fm.capHeight();
        ascent = fm.ascent();
        descent = fm.descent();
        advance = fm.horizontalAdvance(content);
    }
    const double height = text.height > 0 ? text.height : 1.0;
    out.scale = height / cap;
    const double widthFactor = style.widthFactor > 0 ? style.widthFactor : 1.0;
    out.width = advance * out.scale * widthFactor;
    out.ascent = ascent * out.scale;
    out.descent = descent * out.scale;

    const double w = out.width;
    const double h = height;
    const double d = out.descent;
    switch (text.justify) {
    case TextJustify::Left: out.baselineX = 0; out.baselineY = 0; break;
    case TextJustify::Center: out.baselineX = -w / 2; out.baselineY = 0; break;
    case TextJustify::Right: out.baselineX = -w; out.baselineY = 0; break;
    case TextJustify::Middle: out.baselineX = -w / 2; out.baselineY = -h / 2; break;
    case TextJustify::TopLeft: out.baselineX = 0; out.baselineY = -h; break;
    case TextJustify::TopCenter: out.baselineX = -w / 2; out.baselineY = -h; break;
    case TextJustify::TopRight: out.baselineX = -w; out.baselineY = -h; break;
    case TextJustify::MiddleLeft: out.baselineX = 0; out.baselineY = -h / 2; break;
    case TextJustify::MiddleCenter: out.baselineX = -w / 2; out.baselineY = -h / 2; break;
    case TextJustify::MiddleRight: out.baselineX = -w; out.baselineY = -h / 2; break;
    case TextJustify::BottomLeft: out.baselineX = 0; out.baselineY = d; break;
    case TextJustify::BottomCenter: out.baselineX = -w / 2; out.baselineY = d; break;
    case TextJustify::BottomRight: out.baselineX = -w; out.baselineY = d; break;
    }
    return out;
}

}  // namespace office::cad
