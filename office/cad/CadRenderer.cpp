/*
 * Renders a drawing by mapping its extents onto a target rectangle, with y turned upward. Each
 * line, text and dimension whose layer is visible is then painted in that layer's colour. Texts
 * get their font, scale and baseline offset from LayOutText, and dimensions are built from lines,
 * filled arrow heads and a label. RenderDrawingPng paints into a white image at kPictureDpi,
 * encodes it, and keeps the last eight pictures keyed by the drawing's saved form and pixel size.
 */
#include "office/cad/CadRenderer.h"

#include "office/PngWriter.h"
#include "office/cad/TextLayout.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <list>
#include <mutex>
#include <optional>
#include <string>
#include <cmath>
#include <vector>

namespace office::cad {

namespace {

// The margin on each side as a share of the target, so 94 % of each dimension is usable.
constexpr double kMarginFraction = 0.03;

struct View {
    double scale = 1;  // device units per drawing unit
    double originX = 0, originY = 0;
    CadExtents extents;

    // The y axis is flipped. For example, with minX 0, maxY 10, scale 2 and origin (5, 5), the
    // point (3, 10) maps to (11, 5).
    QPointF Map(CadPoint p) const
    {
        return {originX + (p.x - extents.minX) * scale, originY + (extents.maxY - p.y) * scale};
    }
};

QColor LayerColour(const CadDrawing& drawing, const std::string& layer)
{
    const CadLayer* l = drawing.FindLayer(layer);
    // A layer that is not in the drawing paints black. The colour is packed as 0xRRGGBB.
    const std::uint32_t rgb = l ? l->rgb : 0;
    return QColor::fromRgb((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

bool LayerVisible(const CadDrawing& drawing, const std::string& layer)
{
    const CadLayer* l = drawing.FindLayer(layer);
    return l == nullptr || l->visible;
}

void PaintText(QPainter& painter, const View& view, const CadText& text,
               const CadTextStyle& style, const QColor& colour)
{
    const TextLayout lay = LayOutText(text, style);
    const double widthFactor = style.widthFactor > 0 ? style.widthFactor : 1.0;
    painter.save();
    painter.translate(view.Map(text.at));
    // The angle is negated because device y points down, so a positive drawing angle still turns
    // counterclockwise on the page.
    painter.rotate(-text.angle);
    const double k = view.scale * lay.scale;
    // After this, one font pixel spans lay.scale drawing units, and the x scale also carries the
    // width factor.
    painter.scale(k * widthFactor, k);
    painter.setFont(lay.font);
    painter.setPen(colour);
    // The baseline offset is in drawing units, so it is divided back by lay.scale, and also by the
    // width factor for x. The y offset is negated because a positive baselineY raises the text.
    painter.drawText(QPointF(lay.baselineX / (lay.scale * widthFactor), -lay.baselineY / lay.scale),
                     QString::fromStdString(text.content));
    painter.restore();
}

// A filled arrow head with its tip at `tip`, pointing along `direction`.
void PaintArrow(QPainter& painter, QPointF tip, QPointF direction, double size)
{
    const double len = std::hypot(direction.x(), direction.y());
    if (len <= 0 || size <= 0)
        return;
    const QPointF u(direction.x() / len, direction.y() / len);
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - u * size;
    // The head is size long and size / 3 wide at its base.
    const QPolygonF head{tip, base + n * (size / 6), base - n * (size / 6)};
    painter.drawPolygon(head);
}

void PaintDimension(QPainter& painter, const View& view, const CadDrawing& drawing,
                    const CadDimension& dim, const QColor& colour, double penWidth)
{
    const CadDimStyle& ds = drawing.dimStyle;
    const bool vertical = dim.orientation == DimOrientation::Vertical;
    // Ends of the dimension line, in drawing units.
    CadPoint a, b;
    if (vertical) {
        a = {dim.location.x, dim.first.y};
        b = {dim.location.x, dim.second.y};
    } else {
        a = {dim.first.x, dim.location.y};
        b = {dim.second.x, dim.location.y};
    }
    QPen pen(colour, penWidth);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(colour);

    // Extension lines from the measured points to a little beyond the dimension line.
    auto extension = [&](CadPoint from, CadPoint to) {
        const double dx = to.x - from.x, dy = to.y - from.y;
        const double len = std::hypot(dx, dy);
        // A measured point that lies within the offset of the dimension line gets no extension
        // line.
        if (len <= ds.extensionOffset)
            return;
        const CadPoint start{from.x + dx / len * ds.extensionOffset,
                             from.y + dy / len * ds.extensionOffset};
        const CadPoint end{to.x + dx / len * ds.extensionBeyond, to.y + dy / len * ds.extensionBeyond};
        painter.drawLine(view.Map(start), view.Map(end));
    };
    extension(dim.first, a);
    extension(dim.second, b);

    const QPointF pa = view.Map(a), pb = view.Map(b);
    painter.drawLine(pa, pb);
    const double arrow = ds.arrowSize * view.scale;
    // Each arrow points outward, away from the other end, and a line of zero length gets no
    // arrows.
    if (QLineF(pa, pb).length() > 0) {
        PaintArrow(painter, pa, pa - pb, arrow);
        PaintArrow(painter, pb, pb - pa, arrow);
    }

    CadText label;
    label.content = dim.DisplayText(ds.decimals);
    if (label.content.empty())
        return;
    label.height = ds.textHeight;
    label.justify = TextJustify::BottomCenter;
    const CadPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // A vertical label reads along its line, rotated 90 degrees and set textGap to the left, while
    // a horizontal one sits textGap above. BottomCenter puts the middle of the text's lower edge
    // at that point.
    if (vertical) {
        label.angle = 90;
        label.at = {mid.x - ds.textGap, mid.y};
    } else {
        label.angle = 0;
        label.at = {mid.x, mid.y + ds.textGap};
    }
    PaintText(painter, view, label, drawing.textStyle, colour);
}

}  // namespace

void PaintDrawing(QPainter& painter, const CadDrawing& drawing, const QRectF& target)
{
    const CadExtents e = drawing.Extents();
    if (e.empty || target.isEmpty())
        return;
    const double usableW = target.width() * (1 - 2 * kMarginFraction);
    const double usableH = target.height() * (1 - 2 * kMarginFraction);
    View view;
    view.extents = e;
    // The floor keeps the division defined for extents of zero width or height, such as a single
    // vertical line.
    const double w = std::max(e.Width(), 1e-9);
    const double h = std::max(e.Height(), 1e-9);
    // For example, a target of 1000 × 600 and extents of 100 × 50 give a usable area of 940 × 564
    // and a scale of min(9.4, 11.28) = 9.4. The scaled extents, 940 × 470, are then centred at
    // origin (30, 65).
    view.scale = std::min(usableW / w, usableH / h);
    view.originX = target.left() + (target.width() - e.Width() * view.scale) / 2;
    view.originY = target.top() + (target.height() - e.Height() * view.scale) / 2;

    // A hair line as thin as the device allows but still visible in print.
    const double penWidth = std::max(1.0, painter.device() ? painter.device()->logicalDpiX() / 150.0
                                                          : 1.0);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const auto& entity : drawing.entities) {
        if (const auto* l = std::get_if<CadLine>(&entity)) {
            if (!LayerVisible(drawing, l->layer))
                continue;
            QPen pen(LayerColour(drawing, l->layer), penWidth);
            pen.setCapStyle(Qt::RoundCap);
            painter.setPen(pen);
            painter.drawLine(view.Map(l->from), view.Map(l->to));
        } else if (const auto* t = std::get_if<CadText>(&entity)) {
            if (LayerVisible(drawing, t->layer))
                PaintText(painter, view, *t, drawing.textStyle, LayerColour(drawing, t->layer));
        } else if (const auto* d = std::get_if<CadDimension>(&entity)) {
            if (LayerVisible(drawing, d->layer))
                PaintDimension(painter, view, drawing, *d, LayerColour(drawing, d->layer), penWidth);
        }
    }
    painter.restore();
}

namespace {

// The pictures rendered last, by the drawing's saved form and the size. A
// drawing is painted from nothing but what its saved form holds (a shape's
// picture is redrawn from it), so an equal text and size make an equal
// picture: a figure that a Calculate draws again unchanged is painted once
// per run.
class RecentPictures {
public:
    std::optional<QByteArray> find(const std::string& key)
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->first == key) {
                // A hit moves its entry to the front, so the least recently used entry is last and
                // is dropped first when the list grows past kEntries.
                entries_.splice(entries_.begin(), entries_, it);
                return entries_.front().second;
            }
        return std::nullopt;
    }
    void keep(std::string key, const QByteArray& png)
    {
        std::lock_guard lock(mutex_);
        entries_.emplace_front(std::move(key), png);
        if (entries_.size() > kEntries)
            entries_.pop_back();
    }

private:
    static constexpr std::size_t kEntries = 8;
    std::mutex mutex_;
    std::list<std::pair<std::string, QByteArray>> entries_;
};

RecentPictures& Recent()
{
    static RecentPictures recent;
    return recent;
}

}  // namespace

QByteArray RenderDrawingPng(const CadDrawing& drawing, QSize pixels)
{
    // A width or height below one pixel gives a 1 × 1 picture.
    if (pixels.width() < 1 || pixels.height() < 1)
        pixels = QSize(1, 1);
    std::string key = drawing.Serialize();
    // The size is part of the key, so one drawing rendered at two sizes keeps two entries.
    key += '\n' + std::to_string(pixels.width()) + 'x' + std::to_string(pixels.height());
    if (auto known = Recent().find(key))
        return *known;

    QImage image(pixels, QImage::Format_RGB32);
    // 250 / 0.0254 = 9842.5, which rounds to 9843 dots per metre. The painter reads about 250 dpi
    // from the image, so the hair line comes out about 1.67 pixels wide.
    const int dotsPerMetre = static_cast<int>(std::lround(kPictureDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        // The painter ends with this block, before the image is encoded.
        QPainter painter(&image);
        PaintDrawing(painter, drawing, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    const QByteArray png = EncodePng(image, PngPacking::Fast, dotsPerMetre);
    // An empty result from a failed encoding is returned but not kept.
    if (!png.isEmpty())
        Recent().keep(std::move(key), png);
    return png;
}

}  // namespace office::cad
