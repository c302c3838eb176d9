#pragma once
// The soil-section figure of "計算条件と計算式": the wall, the land-side
// ground and the seabed, the water levels, the layer boundaries with their
// levels and labels, the surcharges and the title, typed as command text into
// the embedded drawing "オブジェクト 33" of the active sheet.

class WorkbookSession;

namespace earth_pressure {
struct EarthPressureVariables;
}

// One CAD pass on "オブジェクト 33": when the drawing opens, the figure of
// the run's input, "zoom e", save and quit. A drawing that does not open is
// reported by the CAD link and left as it is; a failure while sending throws
// to the Calculate command.
void DrawSoilSectionFigure(WorkbookSession& session, const earth_pressure::EarthPressureVariables& v);

// The drawing commands of the figure, in order, for the given input. Throws
// CalcError when the ground lies at the bottom of the last layer (no scale).
void SendSoilSectionCommands(const earth_pressure::EarthPressureVariables& v);
