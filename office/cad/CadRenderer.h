#pragma once
// Paints a drawing: lines, texts in the drawing's Japanese font and linear
// dimensions, framed at its extents (the view of "zoom e").

#include "office/cad/CadDrawing.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>

class QPainter;

namespace office::cad {

// Resolution of the pictures that stand for a drawing in the workbook: the
// print resolution, so the printed figure stays sharp.
constexpr int kPictureDpi = 300;

// Paints the drawing's extents into `target` (device coordinates), keeping
// its proportions, centred, with a small margin. An empty drawing paints
// nothing.
void PaintDrawing(QPainter& painter, const CadDrawing& drawing, const QRectF& target);

// The drawing as a PNG picture of the given pixel size on a white ground,
// tagged with kPictureDpi.
QByteArray RenderDrawingPng(const CadDrawing& drawing, QSize pixels);

}  // namespace office::cad
