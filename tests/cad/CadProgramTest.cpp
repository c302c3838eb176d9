// A whole CAD pass without a workbook: open an embedded drawing, clear it,
// draw with the builders over the acadtext link, zoom, save and quit.

#include "office/cad/CadCommands.h"
#include "office/cad/CadProgram.h"
#include "office/cad/CadRenderer.h"
#include "office/cad/DdeLink.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <memory>

using namespace office::cad;

namespace {

// Shared through a shared_ptr between the test and the host. The test can therefore still read
// what the host stored after ActivateEmbeddedDrawing has taken ownership of the host and the
// drawing has closed.
struct Stored {
    std::string data;
    QByteArray png;
    int updates = 0;
};

// Acts as the container of an embedded drawing. It hands out the stored data as the drawing to
// open, asks for a 1600 by 1200 picture, and records each saved drawing and picture while counting
// the saves.
class FakeHost : public EmbeddedDrawingHost {
public:
    explicit FakeHost(std::shared_ptr<Stored> stored) : stored_(std::move(stored)) {}
    std::string DrawingData() const override { return stored_->data; }
    QSize PicturePixels() const override { return {1600, 1200}; }
    void UpdateDrawing(const std::string& data, const QByteArray& png) override
    {
        stored_->data = data;
        stored_->png = png;
        ++stored_->updates;
    }

private:
    std::shared_ptr<Stored> stored_;
};

// Clearing the mode, setting the topic to the CAD server and then switching to manual mode opens
// the conversation. The last step is where a missing server throws DdeLinkError.
void OpenLink()
{
    AcadTextLink().SetLinkMode(kLinkNone);
    AcadTextLink().SetLinkTopic(CadDdeServerName());
    AcadTextLink().SetLinkMode(kLinkManual);
}

// Counts pixels that are not white.
int InkedPixels(const QImage& image)
{
    // Any pixel that is not exactly white counts, including the grey edge pixels of lines and
    // letters.
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                ++n;
    return n;
}

// A figure like the earth-pressure distribution: title, wall, rows with
// pressures, levels and thicknesses, a water level and the ground hatching.
void SendSampleFigure()
{
    SendCadCentredText("常時", 2500, 13000, 2);
    SendCadLine(0, 12000, 0, -12000);
    const double tops[] = {12000, 9000, 5000};
    const double bottoms[] = {9000, 5000, 0};
    const double pt[] = {0, 1200, 2500};
    const double pb[] = {1200, 2500, 4500};
    for (int i = 0; i < 3; ++i) {
        SendCadLine(0, tops[i], 9000, 0);
        // The line helper takes a start and an offset, so each row's pressure line runs from (pt,
        // top) to (pb, bottom); for the first row that is from (0,12000) to (1200,9000).
        SendCadLine(pt[i], tops[i], pb[i] - pt[i], bottoms[i] - tops[i]);
        // Pressures are shown divided by 100, so 1200 reads 12.
        SendCadValueText("", pt[i] / 100, pt[i] + 100, tops[i] - 160, 1);
        SendCadValueText("", pb[i] / 100, pb[i] + 100, bottoms[i], 1);
        // The level is 3.0 minus the depth in metres, so tops of 12000, 9000 and 5000 give 3, 0
        // and -4.
        SendCadLevelText("", 3.0 - (12000 - tops[i]) / 1000, 6750, tops[i]);
        // Each dimension measures its row's thickness in metres (3, 4 and 5) and stands at x 8960.
        SendCadVerticalDimension((tops[i] - bottoms[i]) / 1000, 8960, tops[i], 0,
                                 bottoms[i] - tops[i], 0, 0);
    }
    SendCadCommand("clayer BLIN_MARK_H");
    SendCadLine(0, 9000, 1500, -9000);
    SendCadCommand("clayer BLIN");
    SendCadLine(0, 0, 9000, 0);
    SendCadLevelText("", -9.0, 6750, 0);
    SendCadWaterLevelTriangle(4500, 9000, 90);
    SendCadLevelText("R.W.L.", 0, 4600, 9000);
    SendCadWaterSurfaceLines(4500, 9000);
    SendCadCentredText("受働土圧", -3000, -400, 2);
    SendCadCentredText("主働土圧", 4500, -400, 2);
    SendCadLine(-6000, 5000, 6000, 0);
    SendCadLevelText("海底面", -5.0, 210 - 6000, 5000);
    SendCadGroundHatch(210 - 6000, 5000, 60, 9, 0);
    SendCadGroundHatch(3600, 12000, 60, 9, 0);
    SendCadLine(0, 5000, -3000, 0);
    SendCadLine(-3000, 5000, -3000, -5000);
    SendCadLine(-6000, 0, 6000, 0);
    SendCadValueText("", 45.3, -3000, 0, 1);
}

}  // namespace

TEST(CadProgramTest, APassRendersTheDrawingIntoItsContainerAndEndsTheConversation)
{
    // The container starts with a leftover drawing holding one long line. The erase sent right
    // after the link opens clears it before anything is drawn.
    auto stored = std::make_shared<Stored>();
    // A drawing left over from the template: it is erased first.
    {
        CadDrawing old = CadDrawing::WithStandardStyles();
        old.entities.emplace_back(CadLine{{-99999, -99999}, {99999, 99999}, "BLIN"});
        stored->data = old.Serialize();
    }
    ActivateEmbeddedDrawing(std::make_unique<FakeHost>(stored));
    OpenLink();
    // The erase goes through the link itself, so it also shows that the conversation reaches the
    // open drawing.
    AcadTextLink().LinkExecute("_AI_SELALL _erase\r");
    ASSERT_TRUE(OpenCadDrawing() != nullptr);
    EXPECT_TRUE(OpenCadDrawing()->entities.empty());

    SendSampleFigure();
    SendCadCommand("zoom e");
    AcadTextLink().LinkExecute("_save quit \r");

    // Only the save stores the drawing and its picture; quitting afterwards adds no second update.
    EXPECT_EQ(stored->updates, 1);
    EXPECT_FALSE(CadDrawingOpen());
    // The conversation ended with the drawing.
    EXPECT_THROW(SendCadCommand("zoom e"), DdeLinkError);

    // The stored data is read back as a drawing, so the save must have written a complete
    // serialisation of the figure.
    const CadDrawing saved = CadDrawing::Deserialize(stored->data);
    EXPECT_GT(saved.entities.size(), 100u);
    const CadExtents e = saved.Extents();
    EXPECT_LT(e.minX, -5900);
    EXPECT_GT(e.maxX, 9000);
    EXPECT_GT(e.maxY, 13000);

    QImage image;
    ASSERT_TRUE(image.loadFromData(stored->png, "PNG"));
    EXPECT_EQ(image.size(), QSize(1600, 1200));
    // Dots per metre times 0.0254 gives dots per inch. The tolerance of one allows for the image
    // keeping its dots per metre as an integer.
    EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, kPictureDpi, 1);
    const int inked = InkedPixels(image);
    EXPECT_GT(inked, 5000);
    EXPECT_LT(inked, 1600 * 1200 / 4);  // lines and letters, not a filled block

    // Kept beside the build for a look by eye.
    QFile out(QStringLiteral(DORVANE_BINARY_DIR "/cad_sample_figure.png"));
    if (out.open(QIODevice::WriteOnly))
        out.write(stored->png);
}

// The interpreter's refusal reaches the sender as DdeLinkError, but the drawing and the
// conversation stay usable, so the next line is still drawn.
TEST(CadProgramTest, ARefusedCommandFailsTheExecuteAndTheDrawingStaysOpen)
{
    auto stored = std::make_shared<Stored>();
    ActivateEmbeddedDrawing(std::make_unique<FakeHost>(stored));
    OpenLink();
    EXPECT_THROW(SendCadCommand("circle 0,0 5"), DdeLinkError);
    SendCadLine(0, 0, 10, 10);
    EXPECT_EQ(OpenCadDrawing()->entities.size(), 1u);
    // Quitting without saving leaves the container as it was.
    SendCadCommand("quit");
    EXPECT_EQ(stored->updates, 0);
    EXPECT_FALSE(CadDrawingOpen());
}

TEST(CadProgramTest, ActivationFailsWithoutTheProgramOrWithUnreadableData)
{
    auto stored = std::make_shared<Stored>();
    // With the program off, activation throws CadActivationError and no server is registered for
    // the link. Availability is restored before the second case, so that failure comes from the
    // data alone, which is not a serialised drawing. Because no server came up, switching the link
    // to manual mode then throws.
    SetCadProgramAvailable(false);
    EXPECT_THROW(ActivateEmbeddedDrawing(std::make_unique<FakeHost>(stored)), CadActivationError);
    SetCadProgramAvailable(true);
    EXPECT_FALSE(DdeServerRegistered(CadDdeServerName()));

    stored->data = "\x89PNG not a drawing";
    EXPECT_THROW(ActivateEmbeddedDrawing(std::make_unique<FakeHost>(stored)), CadActivationError);
    AcadTextLink().SetLinkMode(kLinkNone);
    AcadTextLink().SetLinkTopic(CadDdeServerName());
    EXPECT_THROW(AcadTextLink().SetLinkMode(kLinkManual), DdeLinkError);
}

// With nothing drawn every pixel is white, so the renderer lays a white ground before it draws.
TEST(CadRendererTest, AnEmptyDrawingRendersAWhitePicture)
{
    const QByteArray png = RenderDrawingPng(CadDrawing::WithStandardStyles(), QSize(200, 100));
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(InkedPixels(image), 0);
}

// Lines on BLIN come out black and lines on BLIN_MARK_H blue, while the corners stay white. The
// picture has no alpha channel, and its dots per metre equal kPictureDpi divided by 0.0254,
// rounded.
TEST(CadRendererTest, APictureKeepsItsColoursSizeAndResolution)
{
    CadDrawing d = CadDrawing::WithStandardStyles();
    d.entities.push_back(CadLine{{0, 0}, {1000, 0}, "BLIN"});
    d.entities.push_back(CadLine{{0, 0}, {0, 500}, "BLIN_MARK_H"});  // a blue layer
    // A figure's size at print resolution, wider than one deflate window.
    const QByteArray png = RenderDrawingPng(d, QSize(2400, 1500));
    QImage image;
    ASSERT_TRUE(image.loadFromData(png, "PNG"));
    EXPECT_EQ(image.size(), QSize(2400, 1500));
    EXPECT_FALSE(image.hasAlphaChannel());
    EXPECT_EQ(image.dotsPerMeterX(), static_cast<int>(std::lround(kPictureDpi / 0.0254)));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(2399, 0), qRgb(255, 255, 255));
    bool blue = false;
    bool black = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            blue = blue || (qBlue(p) > 200 && qRed(p) < 60 && qGreen(p) < 60);
            black = black || (qBlue(p) < 60 && qRed(p) < 60 && qGreen(p) < 60);
        }
    EXPECT_TRUE(blue);
    EXPECT_TRUE(black);
    // Line work on white packs small.
    EXPECT_LT(png.size(), 100 * 1024);
}
