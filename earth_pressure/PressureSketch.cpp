/*
 * A fixed explanatory sketch, painted entirely in paintEvent from hard-coded pixel coordinates on
 * a 358 by 199 surface. It draws shaded soil and water areas first, then the ground and seabed
 * outlines, the leaning wall, water levels with red triangle marks, surcharge arrows and the
 * numbered labels. Nothing painted depends on any state, so only the order matters: later fills
 * and lines cover earlier ones.
 */
#include "earth_pressure/PressureSketch.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

PressureSketch::PressureSketch(QWidget* parent) : QWidget(parent)
{
    // The size is fixed and sizeHint returns the same, so layouts never stretch the hard-coded
    // coordinates.
    setFixedSize(358, 199);
    setObjectName(QStringLiteral("Picture1"));
}

namespace {

void WaterMark(QPainter& p, QPointF at)
{
    // The triangle has its apex on `at` and its base 8 px above, 10 px wide. The pen is saved and
    // restored so the caller's pen stays.
    QPainterPath tri;
    tri.moveTo(at);
    tri.lineTo(at + QPointF(-5, -8));
    tri.lineTo(at + QPointF(5, -8));
    tri.closeSubpath();
    p.save();
    p.setPen(QPen(Qt::red, 1));
    p.drawPath(tri);
    p.restore();
}

void Arrow(QPainter& p, QPointF from, QPointF to)
{
    p.drawLine(from, to);
    const QPointF d = to - from;
    const double len = std::hypot(d.x(), d.y());
    // A zero-length arrow would divide by zero for its unit vector, so only the shaft is drawn.
    if (len == 0)
        return;
    const QPointF u = d / len;
    const QPointF n(-u.y(), u.x());
    // The head is two strokes from the tip, each 4 px back along the shaft and 2.5 px to either
    // side of it.
    p.drawLine(to, to - u * 4 + n * 2.5);
    p.drawLine(to, to - u * 4 - n * 2.5);
}

}  // namespace

void PressureSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), Qt::white);
    p.setPen(QPen(Qt::gray, 1));
    // The border is shrunk by one pixel so its right and bottom edges fall inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));

    QFont f = font();
    f.setPixelSize(11);
    p.setFont(f);

    // Levels (pixels from the top).
    const double groundY = 48, hwlY = 72, rwlY = 84, lwlY = 98, seabedY = 158;
    const double wallTopX = 176, wallFootX = 168, wallTopY = 40, wallFootY = 190;

    // Retained ground (right) and the seabed (left), lightly shaded.
    QPainterPath soilRight;
    soilRight.moveTo(wallTopX, groundY);
    soilRight.lineTo(300, groundY - 12);     // surface at an angle β (⑫)
    soilRight.lineTo(357, groundY - 12);
    soilRight.lineTo(357, 198);
    soilRight.lineTo(wallFootX, 198);
    soilRight.closeSubpath();
    p.fillPath(soilRight, QColor(236, 222, 196));
    QPainterPath soilLeft;
    soilLeft.moveTo(wallFootX + 2, seabedY);
    soilLeft.lineTo(60, seabedY + 10);       // passive surface at an angle β (⑬)
    soilLeft.lineTo(1, seabedY + 10);
    soilLeft.lineTo(1, 198);
    soilLeft.lineTo(wallFootX + 2, 198);
    soilLeft.closeSubpath();
    p.fillPath(soilLeft, QColor(236, 222, 196));
    // The water area's lower edges follow the seabed outline of soilLeft, so the two fills meet
    // without overlapping.
    QPainterPath water;
    water.moveTo(1, hwlY);
    water.lineTo(wallFootX + 4, hwlY);
    water.lineTo(wallFootX + 2, seabedY);
    water.lineTo(60, seabedY + 10);
    water.lineTo(1, seabedY + 10);
    water.closeSubpath();
    p.fillPath(water, QColor(214, 232, 250));

    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(wallTopX, groundY), QPointF(300, groundY - 12));
    p.drawLine(QPointF(300, groundY - 12), QPointF(357, groundY - 12));
    p.drawLine(QPointF(wallFootX + 2, seabedY), QPointF(60, seabedY + 10));
    p.drawLine(QPointF(60, seabedY + 10), QPointF(1, seabedY + 10));

    // The wall, leaning by ψ (⑪) from the vertical.
    p.setPen(QPen(Qt::black, 4));
    p.drawLine(QPointF(wallTopX, wallTopY), QPointF(wallFootX, wallFootY));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    // The dashed vertical from the wall's foot shows how far the wall leans from the vertical.
    p.drawLine(QPointF(wallFootX, wallFootY), QPointF(wallFootX, wallTopY + 10));
    p.setPen(QPen(Qt::black, 1));

    // Water levels on the left, the residual water level behind the wall.
    p.setPen(QPen(Qt::blue, 1));
    p.drawLine(QPointF(20, hwlY), QPointF(wallFootX + 4, hwlY));
    p.drawLine(QPointF(20, lwlY), QPointF(wallFootX + 3, lwlY));
    p.drawLine(QPointF(wallTopX + 2, rwlY), QPointF(330, rwlY));
    WaterMark(p, {110, hwlY});
    WaterMark(p, {110, lwlY});
    WaterMark(p, {260, rwlY});

    // Surcharges: on the retained ground (⑧) and on the seabed (⑨).
    p.setPen(QPen(Qt::darkRed, 1));
    for (double x = 196; x <= 286; x += 18) {
        // The arrow feet follow the sloped surface, which rises 12 px over the 124 px from
        // wallTopX to 300. At x 196, y = 48 − 20·12/124 ≈ 46.06.
        const double y = groundY - (x - wallTopX) * 12 / (300 - wallTopX);
        Arrow(p, {x, y - 14}, {x, y - 1});
    }
    for (double x = 84; x <= 150; x += 16) {
        // The seabed falls 10 px over the 110 px going left from 170 to 60. At x 84, y = 158 +
        // 86·10/110 ≈ 165.82.
        const double y = seabedY + (wallFootX + 2 - x) * 10 / (wallFootX + 2 - 60);
        Arrow(p, {x, y - 12}, {x, y - 1});
    }

    // Numbers of the inputs.
    p.setPen(Qt::black);
    auto label = [&](double x, double y, const QString& t) { p.drawText(QPointF(x, y), t); };
    label(182, groundY + 14, QStringLiteral("① 地表面"));
    label(4, seabedY + 24, QStringLiteral("② 設計水深"));
    label(4, hwlY - 3, QStringLiteral("③ H.W.L"));
    label(4, lwlY + 12, QStringLiteral("④ L.W.L"));
    label(272, rwlY + 13, QStringLiteral("⑤ R.W.L"));
    label(226, groundY - 30, QStringLiteral("⑧ 上載荷重"));
    label(84, seabedY - 16, QStringLiteral("⑨ 上載荷重"));
    label(148, wallTopY - 4, QStringLiteral("⑪ ψ"));
    label(306, groundY - 16, QStringLiteral("⑫ β"));
    label(118, seabedY + 26, QStringLiteral("⑬ β"));
}
