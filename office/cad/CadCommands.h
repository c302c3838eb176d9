#pragma once
// The command lines the figures type into the CAD program, one builder per
// kind of mark. Every builder assembles its text and sends it through
// SendCadCommand over the DDE link of the main window's `acadtext`
// (opened by the CAD pass that opens the drawing). Numbers are written in
// their shortest general form ("." point, no "-0"); a failure of the link
// throws office::cad::DdeLinkError to the figure.

#include <cstdint>
#include <string>

// Appends CR to the line and executes it on the link of `acadtext`.
void SendCadCommand(const std::string& line);

// "line x,y @dx,dy ": the text SendCadLine sends.
std::string CadLineCommand(double x, double y, double dx, double dy);
void SendCadLine(double x, double y, double dx, double dy);
// A text of height 125 with its bottom-left corner at (x, y): the label
// followed by the level as "+1.50", "±0.00" or "-0.50".
void SendCadLevelText(const std::string& label, double level, double x, double y);
// A text of height 125 with its bottom-left corner at (x, y): the prefix
// followed by the value with 0 to 3 decimals ("##0", "##0.0", ...). Any other
// decimals sends an empty text.
void SendCadValueText(const std::string& prefix, double value, double x, double y,
                      std::int16_t decimals);
// A text centred at (x, y); size 0, 1, 2 give the heights 12.5, 125, 250, any
// other size leaves the height out.
void SendCadCentredText(const std::string& text, double x, double y, std::int16_t size);
// A vertical linear dimension from (x, y) to (x + dx, y + dy) showing the value
// as "#0.00", its line placed at @ox,oy from the second point.
void SendCadVerticalDimension(double value, double x, double y, double dx, double dy, double ox,
                              double oy);
// Three horizontal lines under a water-level mark at (x, y).
void SendCadWaterSurfaceLines(double x, double y);
// An inverted triangle of side a with its lower apex at (x, y).
void SendCadWaterLevelTriangle(double x, double y, double a);
// Two strokes from the tip (x, y) to (x ± w/3, y + h).
void SendCadArrowHead(double x, double y, double w, double h);
// n groups of ground hatching along a line from (x, y) rising at `angle`
// degrees, strokes s apart; nothing for n <= 0.
void SendCadGroundHatch(double x, double y, double s, std::int16_t n, double angle);
