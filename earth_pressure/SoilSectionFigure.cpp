/*
 * Builds the soil cross-section as CAD commands, with y upward: the ground at y 6500, the last
 * layer bottom at y -3500 and the wall top at x 7500. SendSoilSectionCommands sends the lines,
 * surcharge arrows and hatches, then the texts and level triangles. DrawSoilSectionFigure places
 * these commands between opening the figure's CAD shape in the workbook session and a zoom, save
 * and quit.
 */
#include "earth_pressure/SoilSectionFigure.h"

#include "shell/WorkbookSession.h"
#include "earth_pressure/core/EarthPressureCoefficients.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/SoilLayerLabel.h"
#include "office/cad/CadCommands.h"
#include "numeric/NumberRules.h"

#include <cmath>
#include <string>

namespace {

using earth_pressure::Radians;

// Format(x, "####"): whole number, nothing at all for zero.
std::string Whole(double x) { return FormatNumber(x, "####"); }

}  // namespace

void SendSoilSectionCommands(const earth_pressure::EarthPressureVariables& v)
{
    const int n = v.LayerCount;
    if (n < 1 || n > earth_pressure::kMaxLayers)
        throw CalcError("土層断面図: 層数が範囲外です");
    const auto layer = [&](int i) -> const earth_pressure::SoilLayer& {
        return v.SoilLayers[checked::Index(i, v.SoilLayers.size())];
    };
    const double G = v.GroundLevel;
    const double Sb = v.SeabedLevel;
    // Units per metre: a ground of 3.00 and a last bottom of -17.00 give S = 500, so a level of
    // -5.00 maps to 6500 - 8 × 500 = 2500.
    const double S = checked::Div(10000, G - layer(n - 1).BottomLevel);
    const auto y = [&](double z) { return 6500 - (G - z) * S; };
    const double tpsi = checked::Tan(Radians(v.WallInclination));
    const double ta = checked::Tan(Radians(v.ActiveSurfaceAngle));
    const double tp = checked::Tan(Radians(v.PassiveSurfaceAngle));
    // Xt is the wall toe at the seabed. The seabed slope ends at x 4300 whatever the lean, at
    // height yE, which is below the toe for a positive angle.
    const double Xt = 7500 - (G - Sb) * S * tpsi;
    const double yE = y(Sb) - 3200 * tp;

    SendCadLine(7500, 6500, 7000, 7000 * ta);
    SendCadLine(7500, 6500, -(G - Sb) * S * tpsi, -(G - Sb) * S);
    SendCadLine(Xt, y(Sb), (G - Sb) * S * tpsi - 3200, -3200 * tp);
    SendCadLine(1500, y(Sb), 2000, 0);
    SendCadLine(7500, y(v.ResidualWaterLevel), 7000, 0);
    SendCadLine(1500, y(v.HighWaterLevel), 5400, 0);
    SendCadLine(1500, y(v.LowWaterLevel), 5400, 0);
    SendCadLine(5500, 6500, 1400, 0);

    // Each boundary ends at x 14500. Above the seabed it starts at the wall face; below the
    // slope's end it starts at x 1500.
    for (int i = 0; i < n; ++i) {
        const double b = layer(i).BottomLevel;
        const double yb = y(b);
        if (b >= Sb) {
            SendCadLine(7500 - (G - b) * S * tpsi, yb, (G - b) * S * tpsi + 7000, 0);
        } else if (yb > yE) {
            // Only reachable with a sloping seabed, so tp is not zero here.
            const double run = checked::Div(yE - yb, tp);
            SendCadLine(1500 + run, yb, 13000 - run, 0);
        } else {
            SendCadLine(1500, yb, 13000, 0);
        }
    }

    SendCadLine(7500, 6800, 7000, 7000 * ta);
    // Twenty-one arrows, 350 units apart, span the 7000-unit land surface, each a 300-unit shaft
    // from the ground up to the surcharge line.
    for (int j = 0; j <= 20; ++j) {
        const double x = 7500 + 350.0 * j;
        const double yy = 6500 + 350.0 * j * ta;
        SendCadLine(x, yy, 0, 300);
        SendCadArrowHead(x, yy, 350, 87);
    }

    if (v.PassiveSurchargeNormal > 0) {
        SendCadLine(4300, yE + 300, Xt - 4300, y(Sb) - yE);
        // Counts the arrow intervals along the passive slope, truncated. A vertical wall gives Xt
        // 7500 and 3200 / 400 = 8 intervals.
        const long long m = static_cast<long long>(std::nearbyint(Xt - 4300)) / 400;
        for (long long j = 0; j <= m; ++j) {
            const double x = 4300 + 400.0 * static_cast<double>(j);
            const double yy = yE + 400.0 * static_cast<double>(j) * tp;
            SendCadLine(x, yy, 0, 300);
            SendCadArrowHead(x, yy, 400, 87);
        }
    }

    SendCadGroundHatch(4300, yE, 90, 3, v.PassiveSurfaceAngle);
    SendCadGroundHatch(7700, 6500 + 100 * ta, 90, 3, v.ActiveSurfaceAngle);

    SendCadCentredText(v.CalcTitle, 8000, 7700, 2);
    SendCadValueText("設計水深 ", Sb, 2000, y(Sb), 2);
    SendCadLevelText("H.W.L.", v.HighWaterLevel, 2000, y(v.HighWaterLevel));
    SendCadLevelText("L.W.L.", v.LowWaterLevel, 2000, y(v.LowWaterLevel));
    SendCadLevelText("R.W.L", v.ResidualWaterLevel, 13600, y(v.ResidualWaterLevel));
    SendCadValueText("", G, 5900, 6500, 2);

    SendCadCentredText("W=" + Whole(v.ActiveSurchargeNormal) + "kN/m2" + "  (W '=" +
                           Whole(v.ActiveSurchargeSeismic) + "kN/m2)",
                       11000, 6960 + 4500 * ta, 1);
    if (v.PassiveSurchargeNormal > 0) {
        std::string text = "W=" + Whole(v.PassiveSurchargeNormal) + "kN/m2";
        // The format "####" prints nothing for zero, so a zero seismic surcharge is written out.
        if (v.PassiveSurchargeSeismic == 0)
            text += " (W '= 0kN/㎡)";
        else
            text += " (W '=" + Whole(v.PassiveSurchargeSeismic) + "kN/m2)";
        SendCadCentredText(text, 5600, yE + 460 + 3200 * tp, 1);
    }

    SendCadWaterLevelTriangle(1700, y(v.HighWaterLevel), 90);
    SendCadWaterSurfaceLines(1700, y(v.HighWaterLevel));
    SendCadWaterLevelTriangle(1700, y(v.LowWaterLevel), 90);
    SendCadWaterSurfaceLines(1700, y(v.LowWaterLevel));
    SendCadWaterLevelTriangle(13300, y(v.ResidualWaterLevel), 90);
    SendCadWaterSurfaceLines(13300, y(v.ResidualWaterLevel));
    SendCadWaterLevelTriangle(1700, y(Sb), 90);

    for (int i = 0; i < n; ++i) {
        const double b = layer(i).BottomLevel;
        // Layer labels sit midway between the layer's top and bottom. With S 500, G 3 and a first
        // bottom of -2, ym is 6500 - 5 × 500 / 2 = 5250.
        const double ym = i == 0 ? 6500 - (G - b) * S / 2
                                 : 6500 - ((G - layer(i - 1).BottomLevel) + (G - b)) * S / 2;
        SendCadCentredText(earth_pressure::SoilLayerLabel(v, i), 11000, ym, 1);
        SendCadWaterLevelTriangle(13300, y(b), 90);
        SendCadValueText("", b, 13600, y(b), 2);
    }
}

void DrawSoilSectionFigure(WorkbookSession& session, const earth_pressure::EarthPressureVariables& v)
{
    // Any outcome other than Opened leaves the figure alone and sends no commands.
    if (session.OpenCadShape("オブジェクト 33") != office::cad::CadOpenOutcome::Opened)
        return;
    SendSoilSectionCommands(v);
    // Zooming to extents after all entities are sent frames the whole section before it is saved.
    SendCadCommand("zoom e");
    SendCadSaveAndQuit();
}
