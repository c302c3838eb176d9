/*
 * Paints the toolbar button pictures at run time on a transparent, antialiased 32x32 pixmap. Each
 * picture function draws with the painter it is given, in pixel coordinates of that square. Page
 * draws a sheet outline that the new and preview pictures draw over. ToolbarPicture picks the
 * function by the button's key text, and its overload takes any painting function instead.
 */
#include "shell/ToolbarPictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int kSize = 32;

// A page outline with its top-right corner cut from (20,3) to (26,9), and the fold drawn as two
// lines meeting at (20,9).
void Page(QPainter& p, QColor fill)
{
    QPainterPath path;
    path.moveTo(7, 3);
    path.lineTo(20, 3);
    path.lineTo(26, 9);
    path.lineTo(26, 29);
    path.lineTo(7, 29);
    path.closeSubpath();
    p.setPen(QPen(QColor(60, 60, 60), 1.2));
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(QPointF(20, 3), QPointF(20, 9));
    p.drawLine(QPointF(20, 9), QPointF(26, 9));
}

void NewPicture(QPainter& p)
{
    Page(p, Qt::white);
    // A green plus over the page's lower right, centred at (22,24) with arms 5 pixels long each
    // way.
    p.setPen(QPen(QColor(0, 120, 60), 2.5));
    p.drawLine(QPointF(22, 19), QPointF(22, 29));
    p.drawLine(QPointF(17, 24), QPointF(27, 24));
}

void OpenPicture(QPainter& p)
{
    p.setPen(QPen(QColor(120, 80, 10), 1.2));
    p.setBrush(QColor(230, 180, 60));
    p.drawRect(QRectF(3, 9, 22, 18));
    p.drawRect(QRectF(3, 6, 9, 4));
    QPolygonF flap;
    // The lighter flap is drawn after the body so it covers it; its top edge runs from x 8 to 30,
    // shifted right of the bottom's 3 to 25.
    flap << QPointF(8, 14) << QPointF(30, 14) << QPointF(25, 27) << QPointF(3, 27);
    p.setBrush(QColor(250, 210, 100));
    p.drawPolygon(flap);
}

void SavePicture(QPainter& p)
{
    p.setPen(QPen(QColor(30, 40, 90), 1.2));
    p.setBrush(QColor(60, 90, 170));
    p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(9, 4, 14, 9));
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(18, 6, 3, 5));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 17, 16, 11));
}

void CalculatePicture(QPainter& p)
{
    p.setPen(QPen(QColor(50, 50, 50), 1.2));
    p.setBrush(QColor(200, 205, 215));
    p.drawRoundedRect(QRectF(6, 2, 20, 28), 2, 2);
    p.setBrush(QColor(170, 220, 170));
    p.drawRect(QRectF(9, 5, 14, 6));
    p.setBrush(QColor(90, 90, 100));
    // Twelve keys in 4 rows of 3, 5 pixels apart across and 4 down: the last spans x 19 to 22.5
    // and y 26 to 28.5, inside the body that ends at y 30.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 3; ++c)
            p.drawRect(QRectF(9 + c * 5, 14 + r * 4, 3.5, 2.5));
}

void PreviewPicture(QPainter& p)
{
    Page(p, Qt::white);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int y = 12; y <= 24; y += 4)
        p.drawLine(10, y, 22, y);
    p.setPen(QPen(QColor(40, 40, 40), 2));
    p.setBrush(QColor(200, 230, 255, 180));
    p.drawEllipse(QPointF(15, 17), 6, 6);
    p.setPen(QPen(QColor(40, 40, 40), 3.5));
    p.drawLine(QPointF(19.5, 21.5), QPointF(27, 29));
}

void HelpPicture(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 140), 1.2));
    p.setBrush(QColor(60, 120, 210));
    p.drawEllipse(QRectF(3, 3, 26, 26));
    QFont font = p.font();
    font.setBold(true);
    font.setPixelSize(20);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 26, 26), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

QIcon ToolbarPicture(const QString& key)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    // An unknown key paints nothing, so the transparent fill is returned as a blank picture.
    if (key == QStringLiteral("新規作成")) NewPicture(p);
    else if (key == QStringLiteral("開く")) OpenPicture(p);
    else if (key == QStringLiteral("保存")) SavePicture(p);
    else if (key == QStringLiteral("計算")) CalculatePicture(p);
    else if (key == QStringLiteral("印刷")) PreviewPicture(p);
    else if (key == QStringLiteral("ヘルプ")) HelpPicture(p);
    // The painter is ended before the pixmap goes into the icon.
    p.end();
    return QIcon(pixmap);
}

QIcon ToolbarPicture(const std::function<void(QPainter&)>& paint)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return QIcon(pixmap);
}
