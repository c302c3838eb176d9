/*
 * Draws the soil-condition picture onto a canvas in twips with y downward, and shows it in the
 * confirmation window. DrawSoilConditionPicture scales every level so the ground sits at y 1500
 * and the last layer bottom at y 7500. It draws the lines, surcharge arrows and hatches first in
 * the frame colour, then all texts and level marks in blue. ShowSoilConditionDrawing reads the
 * earth-pressure input only when the callback runs.
 */
#include "earth_pressure/SoilConditionDrawing.h"

#include "earth_pressure/ConfirmationDrawing.h"
#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/core/EarthPressureCoefficients.h"
#include "earth_pressure/core/SoilLayerLabel.h"
#include "office/DrawingCanvas.h"
#include "numeric/NumberRules.h"

#include <cmath>

using earth_pressure::EarthPressureVariables;
using office::DrawingCanvas;

namespace {

// Caps the passive surcharge arrow intervals. At 200 twips apiece, this allows a slope 200000
// twips wide, far beyond the picture.
constexpr long long kMaxSeaSideArrows = 1000;

double TanDegrees(double degrees)
{
    return checked::Tan(earth_pressure::Radians(degrees));
}

void PrintAt(DrawingCanvas& canvas, double x, double y, const std::string& text)
{
    canvas.SetCurrentX(x);
    canvas.SetCurrentY(y);
    canvas.Print(text);
}

std::string Fmt(double value, const char* pattern)
{
    return FormatNumber(value, pattern);
}

}  // namespace

void DrawSoilConditionPicture(const EarthPressureVariables& v, DrawingCanvas& canvas)
{
    const int n = v.LayerCount;
    if (n < 1 || n > earth_pressure::kMaxLayers)
        return;
    const auto bottom = [&v](int i) { return v.SoilLayers[static_cast<std::size_t>(i)].BottomLevel; };
    const double G = v.GroundLevel;
    const double Sb = v.SeabedLevel;
    if (G == bottom(n - 1))
        return;

    // Twips per metre: with a ground of 3.00 and a last bottom of -27.00, S is 200, so a seabed at
    // -10.00 lands at y 1500 + 13 × 200 = 4100.
    const double S = checked::Div(6000.0, G - bottom(n - 1));
    const auto y = [G, S](double z) { return 1500.0 + (G - z) * S; };
    const double tpsi = TanDegrees(v.WallInclination);
    const double ta = TanDegrees(v.ActiveSurfaceAngle);
    const double tp = TanDegrees(v.PassiveSurfaceAngle);
    const double depth = (G - Sb) * S;  // wall height down to the seabed, twips

    canvas.SetForeColor(office::kWindowFrameColour);
    canvas.LineStep(3750, 1500, 3500, -3500 * ta);
    canvas.LineStep(3750, 1500, -depth * tpsi, depth);
    const double xToe = canvas.CurrentX();
    // Draws the seabed surface seaward from the wall toe. The toe's lean cancels in the x step, so
    // the slope always ends at x 2150, 1600 × tp below the toe. yEnd keeps that end's height for
    // the layer lines, the arrows and the hatch.
    canvas.LineStepStep(0, 0, depth * tpsi - 1600, 1600 * tp);
    const double yEnd = canvas.CurrentY();
    canvas.LineStep(750, y(Sb), 1000, 0);
    canvas.LineStep(3750, y(v.ResidualWaterLevel), 3500, 0);
    canvas.LineStep(750, y(v.HighWaterLevel), 2700, 0);
    canvas.LineStep(750, y(v.LowWaterLevel), 2700, 0);
    canvas.LineStep(2750, 1500, 700, 0);

    // Each boundary ends at x 7250, because its start moves right by the same amount its length
    // shrinks.
    for (int i = 0; i < n; ++i) {
        const double b = bottom(i);
        const double ys = y(b);
        // A boundary below the seabed can only lie above yEnd when tp is positive, because a flat
        // or rising seabed puts yEnd at or above the toe. So the division by tp never sees zero.
        if (b >= Sb) {
            // From the wall face.
            const double face = (G - b) * S * tpsi;
            canvas.LineStep(3750 - face, ys, face + 3500, 0);
        } else if (ys < yEnd) {
            // Above the far end of a sloping seabed: from the slope.
            const double fromSlope = checked::Div(yEnd - ys, tp);
            canvas.LineStep(750 + fromSlope, ys, 6500 - fromSlope, 0);
        } else {
            canvas.LineStep(750, ys, 6500, 0);
        }
    }

    // The land-side surcharge is drawn whatever its value.
    canvas.LineStep(3750, 1200, 3500, -3500 * ta);
    for (int j = 0; j <= 20; ++j)
        office::DrawLoadArrow(canvas, 3750 + 175.0 * j, 1200 - 175.0 * j * ta, 0, 300);

    if (v.PassiveSurchargeNormal > 0) {
        canvas.Line(2150, yEnd - 300, xToe, y(Sb) - 300);
        // Counts the arrow intervals along the passive slope, truncated. A vertical wall puts the
        // toe at x 3750, giving 1600 / 200 = 8 intervals and nine arrows.
        const long long m = static_cast<long long>(std::nearbyint(xToe - 2150)) / 200;
        // Some forty arrows span the picture. Input far out of the ordinary (a
        // wall leaning back over a deep seabed) would ask for millions and
        // hang the window: such input has no drawing.
        if (m > kMaxSeaSideArrows)
            throw CalcError("受働側の上載荷重が図の範囲を大きく超えます");
        for (long long j = 0; j <= m; ++j)
            office::DrawLoadArrow(canvas, 2150 + 200.0 * j, yEnd - 300 - 200.0 * j * tp, 0, 300);
    }

    office::DrawGroundSurfaceHatch(canvas, 2150, yEnd, v.PassiveSurfaceAngle);
    // The hatch starts 100 twips right of the wall top, on the sloping land surface.
    office::DrawGroundSurfaceHatch(canvas, 3850, 1500 - 100 * ta, v.ActiveSurfaceAngle);

    canvas.SetForeColor(office::kBlueColour);
    canvas.SetFontSize(12);
    PrintAt(canvas, 3000, 300, v.CalcTitle);
    canvas.SetFontSize(8);

    PrintAt(canvas, 1000, y(Sb) - 310, "設計水深 ");
    PrintAt(canvas, 1200, y(Sb) - 160, Fmt(Sb, "###0.00"));
    PrintAt(canvas, 1000, y(v.HighWaterLevel) - 160, "H.W.L." + office::FormatSignedLevel(v.HighWaterLevel, 2));
    PrintAt(canvas, 1000, y(v.LowWaterLevel) - 160, "L.W.L." + office::FormatSignedLevel(v.LowWaterLevel, 2));
    PrintAt(canvas, 6250, y(v.ResidualWaterLevel) - 160,
            "R.W.L." + office::FormatSignedLevel(v.ResidualWaterLevel, 2));

    office::DrawWaterLevelMark(canvas, 2800, 1500, 0);
    PrintAt(canvas, 2950, 1340, office::FormatSignedLevel(G, 2));

    PrintAt(canvas, 3850, 1040 - 2250 * ta,
            "W=" + Fmt(v.ActiveSurchargeNormal, "####") + "kN/㎡" + "  (W '=" + Fmt(v.ActiveSurchargeSeismic, "####") +
                "kN/㎡)");

    if (v.PassiveSurchargeNormal > 0) {
        PrintAt(canvas, 2150, yEnd - 700 - 1600 * tp, "W=" + Fmt(v.PassiveSurchargeNormal, "####") + "kN/㎡");
        // The format "####" prints nothing for zero, so a zero seismic surcharge is spelt out.
        PrintAt(canvas, 2150, yEnd - 500 - 1600 * tp,
                v.PassiveSurchargeSeismic == 0 ? std::string("(W '= 0kN/㎡)")
                                               : "(W '=" + Fmt(v.PassiveSurchargeSeismic, "####") + "kN/㎡)");
    }

    office::DrawWaterLevelMark(canvas, 850, y(v.HighWaterLevel), -1);
    office::DrawWaterLevelMark(canvas, 850, y(v.LowWaterLevel), -1);
    office::DrawWaterLevelMark(canvas, 6100, y(v.ResidualWaterLevel), -1);
    office::DrawWaterLevelMark(canvas, 1000, y(Sb), 0);

    for (int i = 0; i < n; ++i) {
        const double b = bottom(i);
        // The label sits midway between the layer's top (the ground for the first layer, otherwise
        // the previous bottom) and its bottom, raised 100 twips. With G 3, S 200 and a first
        // bottom of -2, ym is 1400 + 5 × 200 / 2 = 1900.
        const double ym = i == 0 ? 1400 + (G - b) * S / 2 : 1400 + ((G - bottom(i - 1)) + (G - b)) * S / 2;
        PrintAt(canvas, 3850, ym, earth_pressure::SoilLayerLabel(v, i));
        office::DrawWaterLevelMark(canvas, 6650, y(b), 0);
        PrintAt(canvas, 6800, y(b) - 160, Fmt(b, "###0.00"));
    }
}

void ShowSoilConditionDrawing(const Project& project)
{
    ShowConfirmationDrawing(project, QStringLiteral("土質データ確認図"), [&project](office::DrawingCanvas& picture) {
        DrawSoilConditionPicture(ReadEarthPressureInput(project), picture);
    });
}
