#pragma once
// The drawing held by an embedded-drawing shape of a workbook: its entities,
// layers, text style and dimension style. The interpreter is the only thing
// that adds or removes entities; the renderer only reads them.
//
// The drawing travels inside the workbook as a UTF-8 JSON text (Serialize /
// Deserialize); the workbook engine stores that text unchanged.

#include <cstdint>
#include <optional>
#include "numeric/ProgramError.h"

#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace office::cad {

struct CadPoint {
    double x = 0;
    double y = 0;
    friend bool operator==(const CadPoint&, const CadPoint&) = default;
};

// The nine position justifications a text can take (the two that need two
// points, align and fit, are not offered). Left = the start point.
enum class TextJustify { Left, Center, Right, Middle, TopLeft, TopCenter, TopRight,
                         MiddleLeft, MiddleCenter, MiddleRight, BottomLeft, BottomCenter,
                         BottomRight };

struct CadLine {
    CadPoint from;
    CadPoint to;
    std::string layer;
};

struct CadText {
    CadPoint at;                 // the justification point
    TextJustify justify = TextJustify::Left;
    double height = 0;           // cap height in drawing units
    double angle = 0;            // degrees, counter-clockwise
    std::string content;         // never empty: an empty line draws nothing
    std::string layer;
    std::string style;
};

enum class DimOrientation { Horizontal, Vertical };

struct CadDimension {
    CadPoint first;              // origin of the first extension line
    CadPoint second;             // origin of the second extension line
    CadPoint location;           // a point on the dimension line
    DimOrientation orientation = DimOrientation::Vertical;
    std::optional<std::string> textOverride;  // "<>" in it stands for the measurement
    std::string layer;
    std::string style;

    double Measurement() const;
    // The text shown: the override with "<>" replaced, or the measurement.
    std::string DisplayText(int decimals) const;
};

using CadEntity = std::variant<CadLine, CadText, CadDimension>;

struct CadLayer {
    std::string name;
    std::uint32_t rgb = 0;       // 0xRRGGBB
    bool visible = true;
};

struct CadTextStyle {
    std::string name = "Standard";
    std::string fontFamily = "Noto Sans CJK JP";
    double fixedHeight = 0;      // 0: the text command asks for a height
    double widthFactor = 1;
};

struct CadDimStyle {
    std::string name = "Standard";
    double textHeight = 125;
    double arrowSize = 100;
    double extensionOffset = 0;  // gap between the measured point and the extension line
    double extensionBeyond = 50; // how far the extension line passes the dimension line
    double textGap = 40;         // between the dimension line and its text
    int decimals = 2;
};

struct CadExtents {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    bool empty = true;
    void Add(CadPoint p);
    void Add(const CadExtents& other);
    double Width() const { return empty ? 0 : maxX - minX; }
    double Height() const { return empty ? 0 : maxY - minY; }
};

// The stored data of an embedded drawing could not be read.
class CadDataError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

class CadDrawing {
public:
    // A drawing with the layers "0", "BLIN" and "BLIN_MARK_H", the text style
    // and the dimension style the figures rely on; the current layer is "BLIN".
    static CadDrawing WithStandardStyles();

    std::vector<CadEntity> entities;
    std::vector<CadLayer> layers;
    std::string currentLayer = "0";
    CadTextStyle textStyle;
    CadDimStyle dimStyle;
    // The window last zoomed to; empty until the first zoom.
    CadExtents view;

    const CadLayer* FindLayer(const std::string& name) const;

    // Bounding box of every entity on a visible layer. Texts are measured with
    // the style's font when a GUI application runs, by estimate otherwise.
    CadExtents Extents() const;

    std::string Serialize() const;
    // Throws CadDataError on text that is not a drawing. An empty text gives
    // WithStandardStyles(), so a freshly made shape can be drawn into.
    static CadDrawing Deserialize(const std::string& data);
};

// Extents of one text entity (its four corners, rotation included).
CadExtents TextExtents(const CadText& text, const CadTextStyle& style);

// Name of a justification as typed at the prompt ("BL", "M", ...) and back.
std::string JustifyName(TextJustify j);
std::optional<TextJustify> JustifyFromName(const std::string& upperName);

}  // namespace office::cad
