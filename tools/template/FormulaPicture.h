#pragma once
// Pictures of formulas for the template's formula blocks, drawn at build
// time. A formula is written in a small TeX-like notation:
//   p_{ai} = K_{ai} \left[ Σγ_i h_i + \frac{w \cos ψ}{\cos(ψ - β)} \right] \cos ψ
// _x/_{..} and ^x/^{..} for indices, \frac{}{}, \sqrt{}, \left( \right)
// (also [ ] and \{ \}), \cos \sin \tan \cot \sec (upright), \, for a thin
// space. Latin letters are set in italic, digits, Greek letters, operators
// and Japanese text upright; "-" becomes a minus sign.

#include <QByteArray>
#include <QSizeF>

#include <string>
#include <vector>

namespace tmpl {

struct FormulaPicture {
    QByteArray png;
    QSizeF sizePt;  // the picture's size on the sheet, points
    // The lines as written, one under the other: the picture's alternative
    // text, what a reader without the picture, or a check of the page, reads.
    std::string notation;
};

// The lines one under the other, left-aligned, at a body size of `sizePt`,
// with a margin of `marginEm` times the size all round; the background is
// transparent, so cell lines under a picture stay visible.
FormulaPicture RenderFormula(const std::vector<std::string>& lines, double sizePt = 10.5,
                             double marginEm = 0.3);

}  // namespace tmpl
