#include "office/cad/CadRenderer.h"

#include "office/cad/TextLayout.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace office::cad {

namespace {

constexpr double kMarginFraction = 0.03;

struct View {
    double scale = 1;  // device units per drawing unit
    double originX = 0, originY = 0;
    CadExtents extents;

    QPointF Map(CadPoint p) const
    {
        return {originX + (p.x - extents.minX) * scale, originY + (extents.maxY - p.y) * scale};
    }
};

QColor LayerColour(const CadDrawing& drawing, const std::string& layer)
{
    const CadLayer* l = drawing.FindLayer(layer);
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
    painter.rotate(-text.angle);
    const double k = view.scale * lay.scale;
    painter.scale(k * widthFactor, k);
    painter.setFont(lay.font);
    painter.setPen(colour);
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
    const double w = std::max(e.Width(), 1e-9);
    const double h = std::max(e.Height(), 1e-9);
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

void AppendBigEndian(QByteArray& out, quint32 v)
{
    out.append(static_cast<char>(v >> 24));
    out.append(static_cast<char>(v >> 16));
    out.append(static_cast<char>(v >> 8));
    out.append(static_cast<char>(v));
}

void AppendChunk(QByteArray& out, const char type[4], const QByteArray& data)
{
    AppendBigEndian(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.constData() + start);
    AppendBigEndian(out, static_cast<quint32>(::crc32(0L, bytes, static_cast<uInt>(out.size() - start))));
}

// An opaque RGB picture as PNG, rows unfiltered and deflated with run-length
// matching only. A figure is a few lines and texts on white at print
// resolution: nearly every byte repeats its neighbour, so this packs about
// as small as a general encoder's adaptive filters at a fraction of the
// time, and a picture is encoded at every save of a drawing.
QByteArray EncodeOpaquePng(const QImage& image, int dotsPerMetre)
{
    const int width = image.width();
    const int height = image.height();

    QByteArray header;
    AppendBigEndian(header, static_cast<quint32>(width));
    AppendBigEndian(header, static_cast<quint32>(height));
    header.append(char(8));  // bits per sample
    header.append(char(2));  // colour type: RGB
    header.append(char(0));  // deflate
    header.append(char(0));  // adaptive filtering (each row says which; ours: none)
    header.append(char(0));  // not interlaced

    QByteArray physical;
    AppendBigEndian(physical, static_cast<quint32>(dotsPerMetre));
    AppendBigEndian(physical, static_cast<quint32>(dotsPerMetre));
    physical.append(char(1));  // unit: metre

    z_stream zs{};
    if (deflateInit2(&zs, Z_BEST_SPEED, Z_DEFLATED, 15, 8, Z_RLE) != Z_OK)
        return {};
    QByteArray compressed;
    compressed.resize(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(height) * (1 + 3 * static_cast<uLong>(width)))));
    zs.next_out = reinterpret_cast<Bytef*>(compressed.data());
    zs.avail_out = static_cast<uInt>(compressed.size());

    std::vector<unsigned char> row(1 + 3 * static_cast<std::size_t>(width));
    row[0] = 0;  // filter type none
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        unsigned char* out = row.data() + 1;
        for (int x = 0; x < width; ++x) {
            *out++ = static_cast<unsigned char>(qRed(pixels[x]));
            *out++ = static_cast<unsigned char>(qGreen(pixels[x]));
            *out++ = static_cast<unsigned char>(qBlue(pixels[x]));
        }
        zs.next_in = row.data();
        zs.avail_in = static_cast<uInt>(row.size());
        if (deflate(&zs, y + 1 == height ? Z_FINISH : Z_NO_FLUSH) == Z_STREAM_ERROR) {
            deflateEnd(&zs);
            return {};
        }
    }
    compressed.resize(static_cast<qsizetype>(zs.total_out));
    deflateEnd(&zs);

    static const char kSignature[] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};
    QByteArray png(kSignature, sizeof kSignature);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "pHYs", physical);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", {});
    return png;
}

}  // namespace

QByteArray RenderDrawingPng(const CadDrawing& drawing, QSize pixels)
{
    if (pixels.width() < 1 || pixels.height() < 1)
        pixels = QSize(1, 1);
    QImage image(pixels, QImage::Format_RGB32);
    const int dotsPerMetre = static_cast<int>(std::lround(kPictureDpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        PaintDrawing(painter, drawing, QRectF(QPointF(0, 0), QSizeF(pixels)));
    }
    return EncodeOpaquePng(image, dotsPerMetre);
}

}  // namespace office::cad
