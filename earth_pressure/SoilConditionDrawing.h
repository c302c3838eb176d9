#pragma once
// The soil-condition confirmation drawing: the wall, the ground on the land
// side and the seabed on the sea side, the water levels with their marks,
// the layer boundaries with their levels and labels, the surcharges and the
// title, drawn into the confirmation window's picture from the calculation
// variables of the project's earth-pressure input.

#include "earth_pressure/core/EarthPressureInput.h"

namespace office {
class DrawingCanvas;
}
struct Project;

// Draws the soil conditions of `vars` onto the canvas (twips, y downward):
// the ground at y 1500, the bottom of the last layer at y 7500, the wall top
// at x 3750. Input that gives no scale (no layer, or a ground level equal to
// the last bottom) draws nothing. Throws CalcError where a value has none
// (an angle whose tangent does not exist).
void DrawSoilConditionPicture(const earth_pressure::EarthPressureVariables& vars, office::DrawingCanvas& canvas);


// The button 確認図 of the earth-pressure window: shows the confirmation
// window with the caption "土質データ確認図", clears its picture and draws
// the input now in the earth-pressure window. Input that cannot be drawn
// leaves the picture empty, without a message. Printing it proposes a PDF
// file beside the workbook of `project`, the window's.
void ShowSoilConditionDrawing(const Project& project);
