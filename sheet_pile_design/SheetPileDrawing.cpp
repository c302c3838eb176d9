/*
 * Draws the section of an anchored wall onto a canvas in twips from an earth-pressure snapshot and
 * the wall inputs, and shows it in the confirmation window. DrawSheetPileConfirmationFigure sends
 * every level through one vertical scale. It then draws lines, boxes, hatching, leaders, level
 * marks and texts in a fixed order. It changes the canvas's line style, colour and font size as it
 * goes, so each print uses whatever was set last. DrawFigureLineWithArrow is shared by the leaders
 * and the distance line. ShowSheetPileDrawing reads the earth-pressure input when none is given
 * and passes the drawing to ShowConfirmationDrawing as a callback.
 */
#include "sheet_pile_design/SheetPileDrawing.h"

#include "earth_pressure/ConfirmationDrawing.h"
#include "earth_pressure/InputSnapshot.h"
#include "numeric/NumberRules.h"
#include "office/DrawingCanvas.h"

#include <QString>

#include <cmath>
#include <initializer_list>

using earth_pressure::EarthPressureVariables;
using office::DrawingCanvas;

namespace sheet_pile_design {

namespace {

// The window-frame colour that nearly every stroke and box of the figure uses.
constexpr std::uint32_t F = office::kWindowFrameColour;

// Characters of a text as the layout counts them.
double CharacterCount(const std::string& text) { return static_cast<double>(QString::fromStdString(text).size()); }

// Text starts at (x, y) because the current position is set first. Font, size and colour are
// whatever the canvas last had.
void PrintAt(DrawingCanvas& canvas, double x, double y, const std::string& text)
{
    canvas.SetCurrentX(x);
    canvas.SetCurrentY(y);
    canvas.Print(text);
}

// Signed level text with two decimals, appended to the mark prefixes such as "C.H.".
std::string Level(double z) { return office::FormatSignedLevel(z, 2); }

// An arrow of mode 1 with its head on the object, then the horizontal line
// from the arrow's far end that carries the texts.
void Leader(DrawingCanvas& canvas, double x1, double y1, double x2, double y2, double length)
{
    // The head sits at (x1, y1). The text line starts at the far end (x2, y2) and runs `length`
    // twips; a negative length runs leftwards, as in the anchorage leader with -2500.
    DrawFigureLineWithArrow(canvas, x1, y1, x2, y2, 1);
    canvas.LineStep(x2, y2, length, 0, F);
}

}  // namespace

void DrawFigureLineWithArrow(DrawingCanvas& canvas, double x1, double y1, double x2, double y2, int mode)
{
    // The shaft is drawn in every mode; only the heads depend on `mode`.
    canvas.Line(x1, y1, x2, y2, F);
    if (mode == 1) {
        // The four quadrant branches below need both coordinates to differ, so a horizontal or
        // vertical line gets no mode-1 head.
        if (x1 == x2 || y1 == y2)
            return;
        // The head lies on the quadrant's diagonal whatever the line's angle:
        // every leader of the figure runs at 45 degrees. A fan of strokes
        // fills it.
        for (int i = 0; i <= 25; ++i) {
            // On each of the 26 passes, two strokes leave the first point and spread one twip
            // further apart. For the first branch, pass 0 draws (71, -71) twice, while pass 25
            // draws (46, -96) and (96, -46), which fills a wedge about the diagonal.
            double a[4];
            // The second point lies right of and above the first (y grows downwards). The
            // following branches cover right and below, left and above, and left and below.
            if (x1 < x2 && y1 > y2) {
                a[0] = 71 - i; a[1] = -71 - i; a[2] = 71 + i; a[3] = -71 + i;
            } else if (x1 < x2) {
                a[0] = 71 - i; a[1] = 71 + i; a[2] = 71 + i; a[3] = 71 - i;
            } else if (y1 > y2) {
                a[0] = -71 - i; a[1] = -71 + i; a[2] = -71 + i; a[3] = -71 - i;
            } else {
                a[0] = -71 - i; a[1] = 71 - i; a[2] = -71 + i; a[3] = 71 + i;
            }
            canvas.LineStep(x1, y1, a[0], a[1], F);
            canvas.LineStep(x1, y1, a[2], a[3], F);
        }
    } else if (mode == 2) {
        // 81 strokes 100 twips long at each end, spreading from -40 to +40 vertically and pointing
        // inwards. They fit only a horizontal line with x1 < x2.
        for (int k = 0; k <= 80; ++k) {
            canvas.LineStep(x1, y1, 100, k - 40, F);
            canvas.LineStep(x2, y2, -100, k - 40, F);
        }
    }
}

void DrawSheetPileConfirmationFigure(DrawingCanvas& canvas, const AnchoredWallInputs& in, const EarthPressureVariables& v)
{
    const int n = v.LayerCount;
    // Also guards the index n - 1 used for the last layer's bottom.
    if (n < 1 || n > earth_pressure::kMaxLayers)
        return;
    const double G = v.GroundLevel;
    const double Sb = v.SeabedLevel;
    const double Bd = v.SoilLayers[static_cast<std::size_t>(n - 1)].BottomLevel;
    // The drawn depth is crown to seabed plus 80 % of seabed to last bottom. With G 3, Sb -7 and
    // Bd -27: D = 20 × 0.8 + 10 = 26, S ≈ 192.3 twips per unit of level, and level -23 maps to y
    // 7000.
    const double D = (Sb - Bd) * 0.8 + (G - Sb);
    // Written as a negation so that a NaN depth also stops here.
    if (!(D > 0))
        return;
    const double S = 5000 / D;
    const auto Y = [G, S](double z) { return (G - z) * S + 2000; };
    // The anchorage bottom uses 60 % of the seabed-to-bottom depth instead of 80 %, so it ends
    // above the front pile's foot.
    const double Y6 = ((Sb - Bd) * 0.6 + (G - Sb)) * S + 2000;
    const double T = in.TieRodLevel;
    const double FT = in.FrontPileTopLevel;
    const double AT = in.AnchorTopLevel;
    // The tie rod leader's end point; a deeper tie rod moves it, and the tie rod text, to the
    // right.
    const double X6 = (G - T) * S + 4500;
    // Levels a whole world apart give positions without a value: such input
    // has no picture rather than a broken one.
    for (double z : {S, Y6, X6, Y(T), Y(FT), Y(AT), Y(Sb), Y(v.LowWaterLevel), Y(v.ResidualWaterLevel)}) {
        // One test covers the scale and every level the figure places, so nothing below can draw
        // at an infinite or NaN position.
        if (!std::isfinite(z))
            return;
    }

    // Lines and boxes.
    canvas.Line(1550, 2000, 7700, 2000, F);
    canvas.Line(1750, Y(T), 7000, Y(T), F);
    canvas.Line(1750, Y(v.ResidualWaterLevel), 7700, Y(v.ResidualWaterLevel), F);
    // The two red centre lines are dash-dot. The style goes back to solid after each, so later
    // lines stay solid.
    canvas.SetDrawStyle(office::CanvasLineStyle::DashDot);
    canvas.Line(1700, 1900, 1700, 7000, office::kRedColour);
    canvas.SetDrawStyle(office::CanvasLineStyle::Solid);
    canvas.SetDrawStyle(office::CanvasLineStyle::DashDot);
    canvas.Line(6700, 1900, 6700, 7000, office::kRedColour);
    canvas.SetDrawStyle(office::CanvasLineStyle::Solid);
    // The front pile runs from its top to the fixed foot at 7000, the anchorage from its top to
    // Y6, each 100 twips wide about its centre line.
    canvas.Box(1650, Y(FT), 1750, 7000, F);
    canvas.Box(6650, Y(AT), 6750, Y6, F);
    // The coping outline runs from the crown down to 300 twips below the front pile top and back,
    // leaving a gap across the pile box.
    canvas.Line(1550, 2000, 1550, Y(FT) + 300, F);
    canvas.Line(1550, Y(FT) + 300, 1647, Y(FT) + 300, F);
    canvas.Line(1750, Y(FT) + 300, 1850, Y(FT) + 300, F);
    canvas.Line(1850, Y(FT) + 300, 1850, 2070, F);
    canvas.Line(1850, 2070, 1780, 2000, F);
    // Extension lines below both piles carry the distance arrow at y 7500 between the centre
    // lines.
    canvas.Line(1700, 7100, 1700, 7600, F);
    canvas.Line(6700, Y6 + 100, 6700, 7600, F);
    DrawFigureLineWithArrow(canvas, 1700, 7500, 6700, 7500, 2);
    // Short level lines on which the marks below stand.
    canvas.Line(800, Y(FT), 1540, Y(FT), F);
    canvas.Line(300, Y(v.LowWaterLevel), 1540, Y(v.LowWaterLevel), F);
    canvas.Line(300, Y(Sb), 1650, Y(Sb), F);
    canvas.Line(800, 7000, 1640, 7000, F);
    canvas.Line(5600, Y6, 6630, Y6, F);
    canvas.Line(5800, Y(AT), 6630, Y(AT), F);

    // Ground behind the wall and the seabed.
    office::DrawGroundSurfaceHatch(canvas, 2500, 2000, 0);
    office::DrawGroundSurfaceHatch(canvas, 500, Y(Sb), 0);

    // Leaders: front pile, anchorage, the wale at each pile, the tie rod.
    Leader(canvas, 1700, 5800, 2200, 5300, 1200);
    Leader(canvas, 6700, 5500, 6200, 5000, -2500);
    Leader(canvas, 1750, Y(T), 2550, Y(T) + 800, 1500);
    Leader(canvas, 6700, Y(T), 5700, Y(T) + 1000, -1500);
    Leader(canvas, 4000, Y(T), X6, 1500, 2000);

    // Blue stays set for every later text; only the size changes afterwards.
    canvas.SetForeColor(office::kBlueColour);
    canvas.SetFontSize(12);
    // Centres the title on x 4000, counting 240 twips per character.
    PrintAt(canvas, 4000 - CharacterCount(v.CalcTitle) * 240 / 2, 800, v.CalcTitle);
    canvas.SetFontSize(8);

    // Level marks, each followed by its text.
    office::DrawWaterLevelMark(canvas, 3000, 2000, 0);
    // Each mark's text starts 80 twips right of the mark and 150 above its line.
    PrintAt(canvas, 3080, 1850, "C.H." + Level(G));
    office::DrawWaterLevelMark(canvas, 3000, Y(T), 0);
    PrintAt(canvas, 3080, Y(T) - 150, "T.R.L." + Level(T));
    office::DrawWaterLevelMark(canvas, 3000, Y(v.ResidualWaterLevel), -1);
    PrintAt(canvas, 3080, Y(v.ResidualWaterLevel) - 150, "R.W.L." + Level(v.ResidualWaterLevel));
    office::DrawWaterLevelMark(canvas, 860, Y(FT), 0);
    PrintAt(canvas, 940, Y(FT) - 150, Level(FT));
    office::DrawWaterLevelMark(canvas, 400, Y(v.LowWaterLevel), -1);
    PrintAt(canvas, 480, Y(v.LowWaterLevel) - 150, "L.W.L." + Level(v.LowWaterLevel));
    office::DrawWaterLevelMark(canvas, 360, Y(Sb), 0);
    PrintAt(canvas, 440, Y(Sb) - 150, "D.L." + Level(Sb));
    office::DrawWaterLevelMark(canvas, 860, 7000, 0);
    PrintAt(canvas, 940, 6850, "矢板底面");
    office::DrawWaterLevelMark(canvas, 5660, Y6, 0);
    PrintAt(canvas, 5740, Y6 - 150, "控え工底面");

    // The distance and the leader texts, centred over their lines.
    const std::string spacing = FormatNumber(in.TieRodSpacing, "0.00");
    const std::string tie = in.TieRodGrade + " c.t.c" + spacing + "m";
    const std::string anchorSpacing = "c.t.c" + spacing + "m";
    PrintAt(canvas, 4200 - CharacterCount("d") * 80 / 2, 7350, "d");
    // Centres a text over a line: start + (line length − characters × character width) / 2. A
    // 10-character text on the 2000-twip tie line at 110 per character starts 450 twips in.
    PrintAt(canvas, X6 + (2000 - CharacterCount(tie) * 110) / 2, 1350, tie);
    PrintAt(canvas, 2550 + (1500 - CharacterCount(in.WaleMaterial) * 110) / 2, Y(T) + 800 - 150, in.WaleMaterial);
    PrintAt(canvas, 2550 + (1500 - CharacterCount(in.WaleSection) * 110) / 2, Y(T) + 800 + 20, in.WaleSection);
    PrintAt(canvas, 4200 + (1500 - CharacterCount(in.WaleMaterial) * 110) / 2, Y(T) + 1000 - 150, in.WaleMaterial);
    PrintAt(canvas, 4200 + (1500 - CharacterCount(in.WaleSection) * 110) / 2, Y(T) + 1000 + 20, in.WaleSection);
    PrintAt(canvas, 3700 + (2500 - CharacterCount(in.AnchorSection) * 110) / 2, 4850, in.AnchorSection);
    PrintAt(canvas, 3700 + (2500 - CharacterCount(anchorSpacing) * 110) / 2, 5020, anchorSpacing);
    // The pile type is counted at 160 twips per character, wider than the other leader texts.
    PrintAt(canvas, 2250 + (1200 - CharacterCount(in.FrontPileType) * 160) / 2, 5150, in.FrontPileType);
    PrintAt(canvas, 2250 + (1200 - CharacterCount(in.FrontPileGrade) * 110) / 2, 5320, in.FrontPileGrade);

    // The anchorage top, in smaller figures beside its short level line.
    office::DrawWaterLevelMark(canvas, 5860, Y(AT), 0);
    // The anchorage top level is printed at size 6, then the size goes back to 8.
    canvas.SetFontSize(6);
    PrintAt(canvas, 5940, Y(AT) - 110, Level(AT));
    canvas.SetFontSize(8);
}

void ShowSheetPileDrawing(const Project& project, const AnchoredWallInputs& inputs, const EarthPressureVariables& vars)
{
    // The confirmation window is given the drawing as a callback that draws onto its picture.
    ShowConfirmationDrawing(project, QStringLiteral("矢板標準断面図"), [&inputs, &vars](office::DrawingCanvas& picture) {
        DrawSheetPileConfirmationFigure(picture, inputs, vars);
    });
}

void ShowSheetPileDrawing(const Project& project, const AnchoredWallInputs& inputs)
{
    earth_pressure::EarthPressureVariables vars;
    // Reading can throw CalcError, for example when an input has no value.
    try {
        vars = ReadEarthPressureInput(project);
    } catch (const CalcError&) {
        // An earth-pressure input without a value: no layers, no picture.
        vars.LayerCount = 0;
    }
    // A layer count of 0 makes DrawSheetPileConfirmationFigure return at once, which leaves the
    // picture empty.
    ShowSheetPileDrawing(project, inputs, vars);
}

}  // namespace sheet_pile_design
