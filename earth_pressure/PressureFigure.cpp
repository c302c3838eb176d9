/*
 * Draws the earth-pressure figure of one case as a stream of CAD commands. DrawFigure opens the
 * embedded shape; SendEarthPressureDiagramCommands sends the whole drawing; then the view is
 * zoomed and the shape saved and quit. The diagram takes each side's scale from
 * FindDiagramPressureMax and maps levels to vertical units through the lambda y. It draws the
 * active rows right of the wall line at x 0, the residual water band beyond them, the passive rows
 * to the left, then water levels, captions and the seabed.
 */
#include "earth_pressure/PressureFigure.h"

#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "shell/WorkbookSession.h"
#include "office/cad/CadCommands.h"
#include "numeric/NumberRules.h"

#include <algorithm>

namespace {

using earth_pressure::EarthPressureRecords;
using earth_pressure::EarthPressureRow;
using earth_pressure::EarthPressureTable;

// The largest pressure a side's scale is taken from.
double ScaledPressureMax(double largest)
{
    // A largest value of 0 or below becomes 1, so the scale divisions never divide by zero.
    return largest > 0 ? largest : 1.0;
}

void DrawFigure(WorkbookSession& session, const EarthPressureRecords& run, std::int16_t c)
{
    // When the shape does not open, the whole pass is skipped, so no figure, zoom, save or quit is
    // sent.
    if (session.OpenCadShape("オブジェクト 1") != office::cad::CadOpenOutcome::Opened)
        return;
    SendEarthPressureDiagramCommands(run, c);
    SendCadCommand("zoom e");
    SendCadSaveAndQuit();
}

}  // namespace

void DrawEarthPressureFigureNormal(WorkbookSession& session, const EarthPressureRecords& run)
{
    DrawFigure(session, run, 0);
}

void DrawEarthPressureFigureSeismic(WorkbookSession& session, const EarthPressureRecords& run)
{
    DrawFigure(session, run, 1);
}

double FindDiagramPressureMax(const EarthPressureTable& rows, std::int16_t side, std::int16_t c)
{
    if (side != 0 && side != 1)
        return 0.0;
    double largest = 0.0;
    const int n = rows.RowCount(c, side);
    // Rows run from 0 through RowCount inclusive, as every loop over the table in this file does.
    for (int i = 0; i <= n; ++i) {
        const EarthPressureRow& row = rows.Row(c, side, i);
        // The active side adds the residual water at the bottom, so its scale covers the combined
        // width. Starting from 0 keeps the result from going negative.
        const double v = side == 0 ? row.PressureBottom + row.ResidualWaterBottom : row.PressureBottom;
        largest = std::max(largest, v);
    }
    return largest;
}

void SendPressureBandCommands(double x, double yTop, double w, double h, double value)
{
    // Line calls take a start point and then offsets. The band is a vertical at x up to yTop, a
    // slant out by w and down by h, a vertical at x + w up to the foot, and horizontals at the
    // foot and at 0. The value is written 30 units right of the band at both heights.
    const double yL = yTop - h;
    SendCadLine(x, 0, 0, yTop);
    SendCadLine(x, yTop, w, -h);
    SendCadLine(x + w, 0, 0, yL);
    SendCadLine(x, yL, w, 0);
    SendCadLine(x, 0, w, 0);
    SendCadValueText("", value, x + w + 30, yL, 1);
    SendCadValueText("", value, x + w + 30, 0, 1);
}

void SendEarthPressureDiagramCommands(const EarthPressureRecords& run, std::int16_t c)
{
    const earth_pressure::EarthPressureVariables& v = run.Vars;
    const EarthPressureTable& rows = run.Rows;
    const int na = rows.RowCount(c, 0);
    const int np = rows.RowCount(c, 1);
    // A side without rows has no row to scale on: the lookup refuses it.
    const EarthPressureRow& activeLast = rows.Row(c, 0, na);
    const EarthPressureRow& passiveLast = rows.Row(c, 1, np);
    const double ground = rows.Row(c, 0, 0).TopLevel;

    // Scales: the largest active pressure (with residual water) spans 4500,
    // the largest passive 6000, the ground column 12000 units. A side whose
    // pressures are all 0 takes the scale of a largest pressure of 1 kN/m²:
    // its lines lie on the wall line, its values read 0.0 and the widths
    // the figure is laid out by stay those of any other side.
    const double pa = ScaledPressureMax(FindDiagramPressureMax(rows, 0, c));
    const double pp = ScaledPressureMax(FindDiagramPressureMax(rows, 1, c));
    // The figure's bottom yb is the lower of the two sides' last bottom levels.
    const double yb = activeLast.BottomLevel > passiveLast.BottomLevel ? passiveLast.BottomLevel
                                                                      : activeLast.BottomLevel;
    // sa = 9000 / (2·pa) makes the active width w = 9000 and a = 4500; pa 50 gives sa 90. sp =
    // 6000 / pp, so pp 30 gives sp 200 and p = 6000.
    const double sa = checked::Div(9000.0, 2.0 * pa);
    const double sp = checked::Div(6000.0, pp);
    // Equal levels would make ground − yb zero, so a worded CalcError comes before the division.
    if (ground == yb)
        throw CalcError("土圧分布図の縦の縮尺が求められません（地表面高が図の下端の標高と同じです）");
    // sv maps the ground level to 12000 and yb to 0. With ground +3.0 and yb −17.0, sv is 600 and
    // y(−7.0) is 6000.
    const double sv = checked::Div(12000.0, ground - yb);
    auto y = [&](double z) { return (z - yb) * sv; };
    const double a = sa * pa;
    const double w = 2.0 * sa * pa;
    const double p = sp * pp;
    const double rwl = v.ResidualWaterLevel;
    const double lwl = v.LowWaterLevel;
    // In the seismic case, outside the fishing-port standard, the active line includes the
    // hydrodynamic pressure.
    const bool hydroForm = c != 0 && v.Standard != earth_pressure::DesignStandard::FishingPort;

    SendCadCentredText(c == 0 ? "常時" : "地震時", 8500.0 - p, 13000.0, 2);
    SendCadLine(0, y(ground), 0, -y(ground));

    for (int i = 0; i <= na; ++i) {
        const EarthPressureRow& row = rows.Row(c, 0, i);
        const double t = row.TopLevel;
        const double b = row.BottomLevel;
        const double pt = row.PressureTop;
        const double pb = row.PressureBottom;
        SendCadLine(0, y(t), w, 0);
        // Only the last active row also gets its bottom line and bottom level text; every other
        // row gets a line at its top alone.
        if (i == na) {
            SendCadLine(0, y(b), w, 0);
            SendCadLevelText("", b, 1.5 * a, y(b));
        }
        if (!hydroForm) {
            SendCadLine(sa * pt, y(t), (pb - pt) * sa, (b - t) * sv);
            SendCadValueText("", pt, sa * pt + 100.0, y(t) - 160.0, 1);
            SendCadValueText("", pb, sa * pb + 100.0, y(b), 1);
        } else {
            const double top = row.HydroTop + pt;
            const double bottom = row.HydroBottom + pb;
            SendCadLine(top * sa, y(t), (bottom - top) * sa, (b - t) * sv);
            // When HydroBottom is positive, the earth pressure alone is also drawn in layer
            // BLIN_MARK_H. The layer is then set back to BLIN for the following lines.
            if (row.HydroBottom > 0) {
                // The earth pressure alone, in the marking layer, under the
                // combined line.
                SendCadCommand("clayer BLIN_MARK_H");
                SendCadLine(sa * pt, y(t), (pb - pt) * sa, (b - t) * sv);
                SendCadCommand("clayer BLIN");
            }
            SendCadValueText("", top, top * sa + 100.0, y(t) - 160.0, 1);
            SendCadValueText("", bottom, bottom * sa + 100.0, y(b), 1);
        }
        // Tops at the residual or low water level get no level text here, because those levels are
        // labelled R.W.L. and L.W.L. further down.
        if (t != rwl && t != lwl)
            SendCadLevelText("", t, 1.5 * a, y(t));
        // Each row's thickness dimension stands 40 units inside the right edge of the active width
        // and spans the row downward.
        SendCadVerticalDimension(row.Thickness, w - 40.0, y(t), 0, -row.Thickness * sv, 0, 0);
    }

    // The residual water pressure at the top of the last active row sets the band's width and
    // label. The band stands 1000 units right of the active width.
    const double r = activeLast.ResidualWaterTop;
    SendPressureBandCommands(w + 1000.0, y(rwl), sa * r, (rwl - lwl) * sv, r);

    for (int i = 0; i <= np; ++i) {
        const EarthPressureRow& row = rows.Row(c, 1, i);
        const double t = row.TopLevel;
        const double b = row.BottomLevel;
        const double pt = row.PressureTop;
        const double pb = row.PressureBottom;
        // The passive side mirrors the active one with negative x, so its pressure grows to the
        // left of the wall line.
        SendCadLine(0, y(t), -sp * pt, 0);
        SendCadLine(-sp * pt, y(t), (pt - pb) * sp, (b - t) * sv);
        SendCadLine(-sp * pb, y(b), sp * pb, 0);
        // A passive top pressure of 0 gets no value text; the bottom value is always written.
        if (pt != 0)
            SendCadValueText("", pt, -sp * pt / 2.0, y(t) - 160.0, 1);
        SendCadValueText("", pb, -sp * pb / 2.0, y(b), 1);
    }

    SendCadWaterLevelTriangle(a, y(rwl), 90);
    SendCadLevelText("R.W.L.", rwl, a + 100.0, y(rwl));
    SendCadWaterSurfaceLines(a, y(rwl));

    SendCadLine(-p, y(lwl), p, 0);
    SendCadWaterLevelTriangle(150.0 - p, y(lwl), 90);
    SendCadLevelText("L.W.L.", lwl, 250.0 - p, y(lwl));
    SendCadWaterSurfaceLines(150.0 - p, y(lwl));

    SendCadCentredText("受働土圧", -p / 2.0, -400.0, 2);
    SendCadCentredText(hydroForm ? "主働土圧＋動水圧" : "主働土圧", a, -400.0, 2);
    SendCadCentredText("残留水圧", w + 1200.0, -400.0, 2);

    // The seabed line spans the passive width, and ground hatching is placed at the seabed and at
    // the ground surface.
    SendCadLine(-p, y(v.SeabedLevel), p, 0);
    SendCadLevelText("海底面", v.SeabedLevel, 210.0 - p, y(v.SeabedLevel));
    SendCadGroundHatch(210.0 - p, y(v.SeabedLevel), 60, 9, 0);

    SendCadGroundHatch(0.8 * a, y(ground), 60, 9, 0);
}
