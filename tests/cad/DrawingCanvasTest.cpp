// The twip canvas of the confirmation drawings and the symbols drawn on it.

#include "office/DrawingCanvas.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <vector>

using namespace office;

namespace {

// One drawn segment flattened to plain numbers so that the expected tables can be written inline.
struct Seg {
    double x1, y1, x2, y2;
    std::uint32_t colour;
};

std::vector<Seg> Segments(const DrawingCanvas& c)
{
    std::vector<Seg> out;
    for (const auto& l : c.Lines())
        out.push_back({l.from.x(), l.from.y(), l.to.x(), l.to.y(), l.colour});
    return out;
}

// The size is asserted first so the loop never indexes past either list. Each failure names the
// case and the line index.
void ExpectSegments(const DrawingCanvas& c, const std::vector<Seg>& expected, const char* what)
{
    const auto got = Segments(c);
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_DOUBLE_EQ(got[i].x1, expected[i].x1) << what << " line " << i;
        EXPECT_DOUBLE_EQ(got[i].y1, expected[i].y1) << what << " line " << i;
        EXPECT_DOUBLE_EQ(got[i].x2, expected[i].x2) << what << " line " << i;
        EXPECT_DOUBLE_EQ(got[i].y2, expected[i].y2) << what << " line " << i;
        EXPECT_EQ(got[i].colour, expected[i].colour) << what << " line " << i;
    }
}

// Short names for the three colours the symbol helpers draw with, to keep the expected tables
// readable.
constexpr std::uint32_t F = kWindowFrameColour;
constexpr std::uint32_t R = kRedColour;
constexpr std::uint32_t B = kBlueColour;

}  // namespace

// LineStep draws from (100,200) by the offset (50,-20) to (150,180) and moves the current point
// there. LineStepStep starts from the current point plus (0,0) and goes a further (10,10). Lines
// given no colour take the fore colour, and a box is kept as one entry flagged as a box that
// leaves the current x at its far corner.
TEST(DrawingCanvasTest, LinesBoxesAndTheCurrentPoint)
{
    DrawingCanvas c;
    c.SetForeColor(0x00FF00);
    c.LineStep(100, 200, 50, -20);
    EXPECT_EQ(c.CurrentX(), 150);
    EXPECT_EQ(c.CurrentY(), 180);
    c.LineStepStep(0, 0, 10, 10);         // from the current point
    c.Line(1, 2, 3, 4, R);
    c.Box(10, 10, 20, 30);
    ExpectSegments(c, {{100, 200, 150, 180, 0x00FF00}, {150, 180, 160, 190, 0x00FF00},
                       {1, 2, 3, 4, R}, {10, 10, 20, 30, 0x00FF00}},
                   "lines");
    EXPECT_TRUE(c.Lines()[3].box);
    EXPECT_EQ(c.CurrentX(), 20);

    c.SetCurrentX(3000);
    c.SetCurrentY(300);
    c.SetFontSize(12);
    c.Print(QStringLiteral("土質データ"));
    ASSERT_EQ(c.Texts().size(), 1u);
    EXPECT_EQ(c.Texts()[0].topLeft, QPointF(3000, 300));
    EXPECT_EQ(c.Texts()[0].pointSize, 12);
    // Print leaves its text at the current point and moves to the start of the next line. x goes
    // back to 0, and y grows by more than 0.9 of a 12-point line: 12 × 20 twips × 0.9 = 216, so y
    // ends past 516.
    EXPECT_EQ(c.CurrentX(), 0);
    EXPECT_GT(c.CurrentY(), 300 + 12 * 20 * 0.9);

    c.Clear();
    EXPECT_TRUE(c.Lines().empty());
    EXPECT_TRUE(c.Texts().empty());
}

// The low byte is red and the high byte is blue, so 0x336699 gives red 0x99, green 0x66 and blue
// 0x33.
TEST(DrawingCanvasTest, ColoursComeFromTheirBgrValues)
{
    EXPECT_EQ(ColourFromBgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColourFromBgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(ColourFromBgr(0x336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(ColourFromBgr(kWindowFrameColour), QColor(0, 0, 0));
}

// The shaft runs 300 from (3750,1200) to (3750,1500). Both head strokes start at that end and go
// back 87 in y and 50 to either side in x.
TEST(DrawingCanvasTest, LoadArrowHeadsHangFromTheShaftEnd)
{
    DrawingCanvas c;
    DrawLoadArrow(c, 3750, 1200, 0, 300);
    ExpectSegments(c, {{3750, 1200, 3750, 1500, F}, {3750, 1500, 3700, 1413, F},
                       {3750, 1500, 3800, 1413, F}},
                   "arrow");
}

TEST(DrawingCanvasTest, WaterLevelMarkAddsSurfaceLinesOnlyForTrue)
{
    // The triangle has its apex on the given point (850,2000) and its base at y 1896, from 790 to
    // 910. Of the flags tried, 0 and 1 draw the triangle alone and -1 adds three blue lines. Those
    // lines sit 30, 60 and 90 from the point in y, each 25 further in on both ends.
    const std::vector<Seg> triangle = {
        {850, 2000, 790, 1896, R}, {790, 1896, 910, 1896, R}, {910, 1896, 850, 2000, R}};
    for (std::int16_t flag : {0, 1}) {
        DrawingCanvas c;
        DrawWaterLevelMark(c, 850, 2000, flag);
        ExpectSegments(c, triangle, "triangle only");
    }
    DrawingCanvas c;
    DrawWaterLevelMark(c, 850, 2000, -1);
    auto withLines = triangle;
    withLines.push_back({780, 2030, 931, 2030, B});
    withLines.push_back({805, 2060, 906, 2060, B});
    withLines.push_back({830, 2090, 881, 2090, B});
    ExpectSegments(c, withLines, "with surface lines");
}

// Nine strokes 50 apart each run from their base point to 50 back in x and 87 along y. After the
// third, sixth and ninth stroke, three short cross strokes are added, giving 9 + 3 × 3 = 18 lines.
TEST(DrawingCanvasTest, GroundHatchHasCrossGroupsAtTheThirdSixthAndNinthStroke)
{
    DrawingCanvas c;
    DrawGroundSurfaceHatch(c, 2150, 5000, 0);
    std::vector<Seg> expected;
    for (int k = 0; k <= 8; ++k) {
        const double x = 2150 + 50 * k;
        expected.push_back({x, 5000, x - 50, 5087, F});
        if (k == 2 || k == 5 || k == 8) {
            expected.push_back({x, 5000, x + 44, 5022, F});
            expected.push_back({x - 19, 5033, x + 25, 5055, F});
            expected.push_back({x - 38, 5065, x + 6, 5087, F});
        }
    }
    ExpectSegments(c, expected, "hatch");

    // A rising surface: every stroke starts higher by tan(angle)·50 per step.
    DrawingCanvas rising;
    DrawGroundSurfaceHatch(rising, 0, 1000, 45);
    // At 45° the step s is 50, so the ninth stroke's base is at 1000 − 8 × 50 = 600. The last
    // cross stroke starts 65 from that base, at 665, the same offset as 5065 in the flat case.
    const double s = std::tan(45 * 3.1415926 / 180) * 50;
    EXPECT_DOUBLE_EQ(rising.Lines().back().from.y(), 1000 - 8 * s + 65);
    EXPECT_EQ(rising.Lines().size(), 18u);
}

TEST(DrawingCanvasTest, FormatSignedLevel)
{
    struct Case {
        double value;
        std::int16_t decimals;
        const char* expected;
    };
    const Case cases[] = {
        {3.5, 2, "＋3.50"},  {-12, 1, "-12.0"}, {0, 0, "±0"},       {2.5, 3, ""},
        {0, 1, "±0.0"},      {0, 2, "±0.00"},   {-10, 2, "-10.00"},  {1234.5, 0, "＋1235"},
        {0.004, 2, "＋0.00"}, {-0.5, 0, "-1"},   {3, -1, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatSignedLevel(c.value, c.decimals), c.expected)
            << c.value << " with " << c.decimals;
}

// At a scale of 1/15 the 7995-twip line spans the 533-pixel image, and its y of 4000 twips falls
// on pixel row 266. The text printed at 1000 twips starts near pixel 67, inside the block that is
// searched. The image is filled black first, so the white pixel shows that Paint lays its own
// ground.
TEST(DrawingCanvasTest, ThePersistentPicturePaintsAtAnyScale)
{
    DrawingCanvas c;
    c.Line(0, 4000, 7995, 4000, R);
    c.SetCurrentX(1000);
    c.SetCurrentY(1000);
    c.SetForeColor(B);
    c.Print("設計水深 -10.00");
    QImage image(533, 533, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        QPainter p(&image);
        c.Paint(p, QPointF(0, 0), 1.0 / 15.0);
    }
    // White ground, the red line across the middle and blue letters.
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(266, 266), qRgb(255, 0, 0));
    int blue = 0;
    for (int y = 60; y < 90; ++y)
        for (int x = 60; x < 200; ++x)
            if (qBlue(image.pixel(x, y)) > 150 && qRed(image.pixel(x, y)) < 100)
                ++blue;
    EXPECT_GT(blue, 30);
}
