#pragma once
// Paints a drawing: lines, texts in the drawing's Japanese font and linear
// dimensions, framed at its extents (the view of "zoom e").

#include "office/cad/CadDrawing.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>

class QPainter;

namespace office::cad {

// Resolution of the pictures that stand for a drawing in the workbook, in
// dots per inch of the sheet. The report sheets that hold drawings are fitted
// to the paper's width and print at 70 to 85 %, so this gives 300 dpi and more
// on paper: sharp in print, and not a pixel more to draw and store.
constexpr int kPictureDpi = 250;

// Paints the drawing's extents into `target` (device coordinates), keeping
// its proportions, centred, with a small margin. An empty drawing paints
// nothing.
void PaintDrawing(QPainter& painter, const CadDrawing& drawing, const QRectF& target);

// The drawing as a PNG picture of the given pixel size on a white ground,
// tagged with kPictureDpi.
QByteArray RenderDrawingPng(const CadDrawing& drawing, QSize pixels);

}  // namespace office::cad
