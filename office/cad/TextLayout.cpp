/*
 * Lays out one CAD text. The content is measured in the style's font at a reference pixel size and
 * scaled so that the cap height equals the text height. The justification then becomes a baseline
 * offset from the insertion point. Without a GUI application, fixed CJK proportions and a
 * per-character advance estimate stand in for the font's metrics. Measurements are cached by mode,
 * font family and content.
 */
#include "office/cad/TextLayout.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QString>

#include <mutex>
#include <string>
#include <unordered_map>

namespace office::cad {

namespace {

// Measured at a large size so that rounding of the metrics does not show.
constexpr double kReferencePixels = 1000.0;

// Proportions of the CJK sans face, for measuring without a GUI application.
constexpr double kCapPerEm = 0.733;
constexpr double kAscentPerEm = 1.16;
constexpr double kDescentPerEm = 0.288;

// ASCII characters count as 0.55 em and all others as one em. For example, two ASCII letters and
// one other character give 2.1 em, or 2100 reference pixels.
double EstimatedAdvance(const QString& s)
{
    double em = 0;
    for (QChar c : s)
        em += c.unicode() < 0x80 ? 0.55 : 1.0;
    return em * kReferencePixels;
}

struct Metrics {
    double cap, ascent, descent, advance;
};

// A figure measures the same few texts again and again (for its extents,
// for zoom and for painting): a text's metrics at the reference size depend
// only on its font and content, so each is measured once per run.
Metrics Measure(const QFont& font, const std::string& family, const std::string& content)
{
    const bool gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    static std::mutex mutex;
    static std::unordered_map<std::string, Metrics> known;
    std::string key;
    key.reserve(family.size() + content.size() + 2);
    // The prefix keeps estimated and measured metrics apart, and the NUL keeps the family and
    // content from running into each other.
    key += gui ? 'G' : 'E';
    key += family;
    key += '\0';
    key += content;
    {
        std::lock_guard lock(mutex);
        if (auto it = known.find(key); it != known.end())
            return it->second;
    }
    // The lock is not held while measuring, so two threads may measure the same text; emplace then
    // keeps the first result.
    const QString text = QString::fromStdString(content);
    Metrics m{kCapPerEm * kReferencePixels, kAscentPerEm * kReferencePixels, kDescentPerEm * kReferencePixels,
              EstimatedAdvance(text)};
    if (gui) {
        const QFontMetricsF fm(font);
        // A font that reports no cap height keeps the estimated one.
        if (fm.capHeight() > 0)
            m.cap = fm.capHeight();
        m.ascent = fm.ascent();
        m.descent = fm.descent();
        m.advance = fm.horizontalAdvance(text);
    }
    std::lock_guard lock(mutex);
    // At 20000 entries the whole cache is emptied, not trimmed.
    if (known.size() >= 20000)
        known.clear();
    known.emplace(std::move(key), m);
    return m;
}

}  // namespace

TextLayout LayOutText(const CadText& text, const CadTextStyle& style)
{
    TextLayout out;
    out.font = QFont(QString::fromStdString(style.fontFamily));
    out.font.setPixelSize(static_cast<int>(kReferencePixels));
    out.font.setStyleStrategy(QFont::PreferAntialias);
    const auto [cap, ascent, descent, advance] = Measure(out.font, style.fontFamily, text.content);
    const double height = text.height > 0 ? text.height : 1.0;
    // For example, a height of 2.5 with the estimated cap of 733 gives about 0.00341 drawing units
    // per reference pixel.
    out.scale = height / cap;
    const double widthFactor = style.widthFactor > 0 ? style.widthFactor : 1.0;
    out.width = advance * out.scale * widthFactor;
    out.ascent = ascent * out.scale;
    out.descent = descent * out.scale;

    const double w = out.width;
    const double h = height;
    const double d = out.descent;
    // baselineX moves the text left of the insertion point by none, half or all of its width.
    // baselineY raises the baseline: top and middle justifications lower it by the height or half
    // of it, and bottom ones raise it by the descent so that descenders end at the point.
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
