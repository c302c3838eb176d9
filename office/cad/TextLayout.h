#pragma once
// Where the letters of a drawing text go: one measuring rule shared by the
// extents and the renderer, so that zoom-extents frames what is painted.

#include "office/cad/CadDrawing.h"

#include <QFont>

namespace office::cad {

struct TextLayout {
    // Font sized so that one drawing unit is one font pixel scaled by `scale`:
    // paint with the font at pixel size `fontPixelSize` and scale by `scale`.
    QFont font;
    double scale = 1;            // drawing units per font pixel
    double width = 0;            // drawing units, width factor included
    double ascent = 0;           // drawing units above the baseline
    double descent = 0;          // drawing units below the baseline
    // Baseline start in the text's own frame (x along the text, y up),
    // relative to the justification point.
    double baselineX = 0;
    double baselineY = 0;
};

TextLayout LayOutText(const CadText& text, const CadTextStyle& style);

}  // namespace office::cad
