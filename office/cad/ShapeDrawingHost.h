#pragma once
// An embedded-drawing shape of a workbook as the container of a drawing open
// in the CAD program: the drawing is read from the shape's embedded data, and
// a save writes the data and the picture back into the same shape.

#include "office/cad/CadProgram.h"

#include <memory>
#include <string>

#include "office/Workbook.h"

namespace office {
class ExcelApplication;
}

namespace office::cad {

// The pixel size of the picture of a shape: its size at the print resolution.
QSize PicturePixelsOf(const Shape& shape);

// The shape `shapeName` on the active sheet of the active workbook of `app`.
// The container looks the shape up again when it saves, and refuses (throws)
// when the application is gone or another workbook has become active.
std::unique_ptr<EmbeddedDrawingHost> MakeShapeDrawingHost(
    const std::shared_ptr<ExcelApplication>& app, const std::string& shapeName);

// A new embedded-drawing shape holding an empty drawing with the layers and
// styles the figures rely on, and its (blank) picture: what a template puts
// where a figure will be drawn.
Shape MakeEmbeddedDrawingShape(std::string name, const ShapeAnchor& anchor);

// Renders a drawing text into the picture of its shape at once (used where a
// workbook is built with its drawings already in place).
void RenderShapePicture(Shape& shape);

}  // namespace office::cad
