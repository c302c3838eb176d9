/*
 * Builds the text of CAD prompt commands for lines, texts and dimensions, and sends each one
 * through SendCadCommand, which adds a carriage return and executes it on the acadtext DDE link.
 * The water-surface lines, level triangle, arrow head and ground hatch are built only from
 * relative line commands sent by SendCadLine.
 */
#include "office/cad/CadCommands.h"

#include "office/cad/DdeLink.h"
#include "numeric/NumberRules.h"

#include <cmath>

namespace {

const char kCr = '\r';

std::string CadNumber(double v) { return ShortestNumberText(v); }

// Writes "x,y" with no spaces, because a space at the CAD prompt ends the input, so (1.5, 2)
// becomes "1.5,2".
std::string Point(double x, double y) { return CadNumber(x) + "," + CadNumber(y); }

}  // namespace

void SendCadCommand(const std::string& line)
{
    office::cad::AcadTextLink().LinkExecute(line + kCr);
}

std::string CadLineCommand(double x, double y, double dx, double dy)
{
    return "line " + Point(x, y) + " @" + Point(dx, dy) + " ";
}

void SendCadLine(double x, double y, double dx, double dy)
{
    SendCadCommand(CadLineCommand(x, y, dx, dy));
}

void SendCadLevelText(const std::string& label, double level, double x, double y)
{
    SendCadCommand("text j bl " + Point(x, y) + " 125 0 " + label + FormatSigned(level, "00") + kCr);
}

void SendCadValueText(const std::string& prefix, double value, double x, double y,
                      std::int16_t decimals)
{
    std::string text;
    // A decimals value outside 0 to 3 leaves text empty, but the text command is still sent.
    switch (decimals) {
    case 0: text = prefix + FormatNumber(value, "##0"); break;
    case 1: text = prefix + FormatNumber(value, "##0.0"); break;
    case 2: text = prefix + FormatNumber(value, "##0.00"); break;
    case 3: text = prefix + FormatNumber(value, "##0.000"); break;
    default: break;
    }
    SendCadCommand("text j bl " + Point(x, y) + " 125 0 " + text + kCr);
}

void SendCadCentredText(const std::string& text, double x, double y, std::int16_t size)
{
    std::string height;
    switch (size) {
    case 0: height = "12.5 "; break;
    case 1: height = "125 "; break;
    case 2: height = "250 "; break;
    default: break;
    }
    // Each height string ends with a space, which keeps the point, height, rotation 0 and text
    // separated.
    SendCadCommand("text j m " + Point(x, y) + " " + height + "0 " + text + kCr);
}

void SendCadVerticalDimension(double value, double x, double y, double dx, double dy, double ox,
                              double oy)
{
    // The CR after the value ends the text option. Then "v" picks a vertical dimension, and the
    // line is placed at @ox,oy; the CR that SendCadCommand appends ends this last input.
    SendCadCommand("_dimlinear " + Point(x, y) + " @" + Point(dx, dy) + " t " + FormatNumber(value, "#0.00") + kCr +
                   "v @" + Point(ox, oy));
}

void SendCadWaterSurfaceLines(double x, double y)
{
    // The lines are centred on x and stepped 30 downward, with widths 300, 180 and 60.
    SendCadLine(x - 150, y - 30, 300, 0);
    SendCadLine(x - 90, y - 60, 180, 0);
    SendCadLine(x - 30, y - 90, 60, 0);
}

void SendCadWaterLevelTriangle(double x, double y, double a)
{
    // 0.866 approximates √3/2, the height of an equilateral triangle of side a. Both sides rise
    // from the apex at (x, y), and the third line closes the top.
    const double h = 0.866 * a;
    SendCadLine(x, y, a / 2, h);
    SendCadLine(x, y, -a / 2, h);
    SendCadLine(x - a / 2, y + h, a, 0);
}

void SendCadArrowHead(double x, double y, double w, double h)
{
    SendCadLine(x, y, w / 3, h);
    SendCadLine(x, y, -w / 3, h);
}

void SendCadGroundHatch(double x, double y, double s, std::int16_t n, double angle)
{
    // t is the slope of the base line. Each group covers 3·s along x, and its y follows that
    // slope.
    const double t = std::tan(angle * 3.1415926 / 180);
    for (int g = 0; g <= n - 1; ++g) {
        const int c = 3 * g;
        // Three strokes of (-s,-s) hang from the base points at steps c+1 to c+3.
        for (int k = 1; k <= 3; ++k)
            SendCadLine(x + (c + k) * s, y + (c + k) * s * t, -s, -s);
        // Three short strokes start at the group's last base point, each stepping back by s/3.
        for (int j = 0; j <= 2; ++j)
            SendCadLine(x + (c + 3) * s - j * s / 3, y + (c + 3) * s * t - j * s / 3, s / 2,
                        -s / 3);
    }
}
