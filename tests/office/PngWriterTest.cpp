/*
 * Checks that EncodePng chooses the PNG colour type and bit depth from the colours an image holds,
 * and that decoding the result gives back the picture. Helpers read the bit depth and colour type
 * straight from the encoded header, decode with QImage, and measure the largest per-channel
 * difference between two images. Figure draws antialiased lines and text so the tests get the
 * in-between shades real drawings produce. The three tests cover few-colour images that must come
 * back exact in the smallest palette, many shades of several hues that may be rounded within a
 * bound, and random noise that must fall back to full colour.
 */
#include "office/PngWriter.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <set>

using office::EncodePng;
using office::PngPacking;

namespace {

// Byte 25 of a PNG is its colour type (2 RGB, 3 palette, 6 RGBA), byte 24 its bit depth.
int ColourType(const QByteArray& png)
{
    // The cast through unsigned char keeps header bytes above 127 from coming out negative.
    return static_cast<unsigned char>(png.at(25));
}
int BitDepth(const QByteArray& png)
{
    return static_cast<unsigned char>(png.at(24));
}

QImage Decode(const QByteArray& png)
{
    QImage image;
    // A failed load is recorded as a test failure and a null image is returned, so the caller's
    // later size or pixel checks fail as well.
    EXPECT_TRUE(image.loadFromData(png, "PNG"));
    return image;
}

// Both images are converted to ARGB32 so that RGB32, palette and alpha images compare channel by
// channel. The loops run over the first image's size.
int LargestChannelError(const QImage& first, const QImage& second)
{
    const QImage a = first.convertToFormat(QImage::Format_ARGB32);
    const QImage b = second.convertToFormat(QImage::Format_ARGB32);
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            if (qAlpha(p) == 0 && qAlpha(q) == 0)
                continue;  // every fully transparent pixel is the same
            // The result is the worst absolute difference in any channel. For example, red 200
            // against red 191 gives 9, whatever the other channels are.
            for (int d : {qRed(p) - qRed(q), qGreen(p) - qGreen(q), qBlue(p) - qBlue(q), qAlpha(p) - qAlpha(q)})
                worst = std::max(worst, std::abs(d));
        }
    return worst;
}

// Line work as the program draws it: antialiased lines and text in a few hues.
QImage Figure(QImage::Format format, QColor ground, std::initializer_list<QColor> inks)
{
    QImage image(611, 257, format);  // odd sizes: rows that end inside a byte
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    int i = 0;
    for (const QColor& ink : inks) {
        // A 1.7-pixel antialiased pen covers pixels only partly, so each ink leaves a spread of
        // shades between itself and the ground.
        p.setPen(QPen(ink, 1.7));
        for (int k = 0; k < 12; ++k)
            p.drawLine(QPointF(3 + 50 * k + 7 * i, 5), QPointF(40 * k + 11 * i, 250));
        p.drawText(QPointF(20 + 90 * i, 120), QStringLiteral("土圧 Ka=0.333"));
        ++i;
    }
    return image;
}

}  // namespace

// The expected depth follows the colour count: 2 colours give 1 bit, 4 give 2, 16 give 4, and an
// antialiased single ink needs 8. Every case must come back with zero error.
TEST(PngWriterTest, PicturesOfFewColoursAreStoredExactlyWithTheSmallestPalette)
{
    struct Case {
        const char* what;
        QImage image;
        int bitDepth;
    };
    QImage two(37, 9, QImage::Format_RGB32);
    two.fill(Qt::white);
    for (int x = 0; x < 37; x += 3)
        two.setPixel(x, x % 9, qRgb(0, 0, 0));
    QImage four = two.copy();
    // Blue and red pixels added to the black-and-white copy make four colours.
    four.setPixel(1, 1, qRgb(0, 0, 255));
    four.setPixel(2, 2, qRgb(255, 0, 0));
    QImage sixteen(33, 5, QImage::Format_RGB32);
    for (int x = 0; x < 33; ++x)
        for (int y = 0; y < 5; ++y)
            sixteen.setPixel(x, y, qRgb(17 * ((x + y) % 16), 0, 0));
    const Case cases[] = {
        {"black on white", two, 1},
        {"four colours", four, 2},
        {"sixteen colours", sixteen, 4},
        {"antialiased black on white", Figure(QImage::Format_RGB32, Qt::white, {Qt::black}), 8},
        {"antialiased black on transparent", Figure(QImage::Format_ARGB32, Qt::transparent, {Qt::black}), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both packing modes are held to the same colour type, depth, exactness and resolution.
        for (PngPacking packing : {PngPacking::Fast, PngPacking::Smallest}) {
            // The third argument comes back as the decoded image's dotsPerMeterX, which is checked
            // below.
            const QByteArray png = EncodePng(c.image, packing, 9843);
            ASSERT_FALSE(png.isEmpty());
            EXPECT_EQ(ColourType(png), 3);
            EXPECT_EQ(BitDepth(png), c.bitDepth);
            const QImage back = Decode(png);
            ASSERT_EQ(back.size(), c.image.size());
            // The transparent case must keep its alpha channel in palette form, and the opaque
            // cases must not gain one.
            EXPECT_EQ(back.hasAlphaChannel(), c.image.hasAlphaChannel());
            EXPECT_EQ(LargestChannelError(back, c.image), 0);
            EXPECT_EQ(back.dotsPerMeterX(), 9843);
        }
    }
}

TEST(PngWriterTest, ShadesOfSeveralHuesAreRoundedFinelyAndTheInksStayExact)
{
    // Black, blue and red antialiased on white: more than 256 colours.
    const QImage image = Figure(QImage::Format_RGB32, Qt::white, {Qt::black, Qt::blue, Qt::red, Qt::darkGreen});
    // Distinct QRgb values are counted, to prove that no exact 256-entry palette could hold the
    // figure.
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    ASSERT_GT(colours.size(), 256u);
    const QByteArray png = EncodePng(image, PngPacking::Fast);
    EXPECT_EQ(ColourType(png), 3);
    // Converting to RGB32 lets pixel() below compare directly with the opaque source values.
    const QImage back = Decode(png).convertToFormat(QImage::Format_RGB32);
    EXPECT_LE(LargestChannelError(back, image), 9);  // half a step of 1/15
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            // Only the white ground and the pure black, blue and red inks are required to be
            // exact. Other shades only need to fall within the bound above.
            if (p == qRgb(255, 255, 255) || p == qRgb(0, 0, 0) || p == qRgb(0, 0, 255) || p == qRgb(255, 0, 0)) {
                ASSERT_EQ(back.pixel(x, y), p) << x << "," << y;
            }
        }
}

TEST(PngWriterTest, APictureOfManyColoursIsStoredInFullColour)
{
    // The fixed seed makes the noise the same on every run.
    std::mt19937 random(7);
    for (bool alpha : {false, true}) {
        QImage image(64, 48, alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                image.setPixel(x, y, alpha ? random() | 0x01000000u : random() | 0xFF000000u);
        const QByteArray png = EncodePng(image, PngPacking::Fast);
        // Type 6 is RGBA and type 2 is RGB.
        EXPECT_EQ(ColourType(png), alpha ? 6 : 2);
        EXPECT_EQ(LargestChannelError(Decode(png), image), 0);
    }
}
