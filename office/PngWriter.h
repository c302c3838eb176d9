#pragma once
// PNG pictures for the workbook. Our pictures are line work and text:
// figures on white and formulas on a transparent ground, a few colours and
// their antialiasing shades. Stored with a palette they take one byte a
// pixel or less instead of three or four, which makes both the file and
// the time to pack it a third or less.

#include <QByteArray>

class QImage;

namespace office {

enum class PngPacking {
    Fast,      // pictures drawn at every save: quick deflate, run-length matching only
    Smallest,  // pictures drawn once (at build time): thorough deflate
};

// The image as PNG. A picture of at most 256 colours is stored exactly, with
// a palette of 1, 2, 4 or 8 bits a pixel and its transparency in the
// palette. One of more colours has its shades rounded, in steps no coarser
// than 1/15 of the full range, until it fits in 256 (the antialiasing of a
// few hues has no more to tell at print resolution); pure black, white and
// full colours stay exact. Only a picture that still does not fit is stored
// in full colour. dotsPerMetre > 0 tags the picture with its resolution.
QByteArray EncodePng(const QImage& image, PngPacking packing, int dotsPerMetre = 0);

}  // namespace office
