/*
 * Connects a workbook shape to the CAD program. ShapeDrawingHost keeps the application, workbook,
 * sheet name and shape name, and looks the shape up anew on every read and save. Picture sizes
 * come from the shape's anchor in points at kPictureDpi. New drawing shapes start with a
 * serialized empty drawing and its rendered picture.
 */
#include "office/cad/ShapeDrawingHost.h"

#include "office/ExcelApplication.h"
#include "office/Workbook.h"
#include "office/cad/CadRenderer.h"

#include <cmath>
#include <stdexcept>

namespace office::cad {

namespace {

// A drawing shape without a size of its own gets a 4:3 picture.
const QSize kDefaultPicture(1600, 1200);

int PixelsFromPoints(double points)
{
    // There are 72 points to an inch, so a 288 pt side gives 288 / 72 × 250 = 1000 pixels.
    return static_cast<int>(std::lround(points / 72.0 * kPictureDpi));
}

class ShapeDrawingHost final : public EmbeddedDrawingHost {
public:
    ShapeDrawingHost(const std::shared_ptr<ExcelApplication>& app, Workbook* book,
                     std::string sheetName, std::string shapeName)
        : app_(app), book_(book), sheetName_(std::move(sheetName)), shapeName_(std::move(shapeName))
    {
    }

    std::string DrawingData() const override { return Find().embeddedData; }
    QSize PicturePixels() const override { return PicturePixelsOf(Find()); }

    void UpdateDrawing(const std::string& data, const QByteArray& png) override
    {
        Shape& shape = Find();
        shape.embeddedData = data;
        shape.picture = png;
    }

private:
    Shape& Find() const
    {
        const std::shared_ptr<ExcelApplication> app = app_.lock();
        // book_ is followed only after it has been found to be the active workbook, so a closed or
        // switched workbook throws instead.
        if (!app || !app->hasActiveWorkbook() || &app->ActiveWorkbook() != book_)
            throw std::runtime_error("the workbook of the embedded drawing is no longer open");
        Sheet* sheet = book_->findSheet(sheetName_);
        Shape* shape = sheet ? sheet->findShape(shapeName_) : nullptr;
        if (shape == nullptr)
            throw std::runtime_error("the embedded drawing \"" + shapeName_ + "\" is gone");
        return *shape;
    }

    // The application is held weakly, so the host does not keep it alive.
    std::weak_ptr<ExcelApplication> app_;
    Workbook* book_;
    std::string sheetName_;
    std::string shapeName_;
};

}  // namespace

QSize PicturePixelsOf(const Shape& shape)
{
    const int w = PixelsFromPoints(shape.anchor.widthPt);
    const int h = PixelsFromPoints(shape.anchor.heightPt);
    // An anchor that rounds to less than one pixel either way takes the 4:3 default.
    if (w < 1 || h < 1)
        return kDefaultPicture;
    return {w, h};
}

std::unique_ptr<EmbeddedDrawingHost> MakeShapeDrawingHost(
    const std::shared_ptr<ExcelApplication>& app, const std::string& shapeName)
{
    if (!app)
        throw std::runtime_error("no workbook application");
    Workbook& book = app->ActiveWorkbook();
    // The sheet is fixed by name when the host is made, so a later change of the active sheet does
    // not move it.
    return std::make_unique<ShapeDrawingHost>(app, &book, book.activeSheet().name(), shapeName);
}

Shape MakeEmbeddedDrawingShape(std::string name, const ShapeAnchor& anchor)
{
    Shape shape;
    shape.name = std::move(name);
    shape.kind = ShapeKind::EmbeddedDrawing;
    shape.anchor = anchor;
    shape.embeddedData = CadDrawing::WithStandardStyles().Serialize();
    RenderShapePicture(shape);
    return shape;
}

void RenderShapePicture(Shape& shape)
{
    // An unreadable drawing text throws here and leaves the picture as it was.
    CadDrawing drawing = CadDrawing::Deserialize(shape.embeddedData);
    shape.picture = RenderDrawingPng(drawing, PicturePixelsOf(shape));
}

}  // namespace office::cad
