#pragma once
// The standard section of an anchored sheet-pile wall, drawn for the user to
// check the input before calculating: crown, tie rod and water levels, the
// front pile and the anchorage with their centre lines and levels, the
// coping, the distance between the piles, hatched ground, leader lines with
// the member texts, and level marks with signed level texts.
//
// A sketch: one vertical scale puts the crown at y 2000 and the point 80 %
// of the way from the seabed down to the last layer's bottom at y 7000; the
// front pile always reaches y 7000 and the anchorage 60 % of that way;
// every horizontal position is fixed.

#include "earth_pressure/core/EarthPressureInput.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"

namespace office {
class DrawingCanvas;
}
struct Project;

namespace sheet_pile_design {

// Draws the section onto the canvas (twips, y downwards). Input that gives
// no picture (a layer count outside 1 to 8, a drawn depth of zero or less,
// or levels so far apart that a position has no finite value) draws nothing.
void DrawSheetPileConfirmationFigure(office::DrawingCanvas& canvas, const AnchoredWallInputs& inputs,
                          const earth_pressure::EarthPressureVariables& vars);

// A line in the window-frame colour from (x1, y1) to (x2, y2) with arrow
// heads: mode 1 a head at the first point on the 45-degree diagonal of the
// line's quadrant (none for a horizontal or vertical line), mode 2 heads at
// both ends of a horizontal line drawn left to right; other modes none.
void DrawFigureLineWithArrow(office::DrawingCanvas& canvas, double x1, double y1, double x2, double y2, int mode);

// The button 確認図 of the anchored-wall window: shows the confirmation
// window with the caption "矢板標準断面図", clears its picture and draws the
// section of the given snapshot. The first form reads the earth-pressure
// window itself; input that cannot be drawn leaves the picture empty,
// without a message. Printing it proposes a PDF file beside the workbook of
// `project`, the window's.
void ShowSheetPileDrawing(const Project& project, const AnchoredWallInputs& inputs);
void ShowSheetPileDrawing(const Project& project, const AnchoredWallInputs& inputs,
                          const earth_pressure::EarthPressureVariables& vars);

}  // namespace sheet_pile_design
