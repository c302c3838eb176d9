#pragma once
// The earth-pressure distribution figure of each case, drawn into the
// embedded drawing "オブジェクト 1" of the active earth-pressure sheet as CAD
// command text: the wall, the active side with every row's pressure (plus
// hydrodynamic pressure in the seismic case of a port project), the residual
// water band, the passive side, levels, thicknesses, water levels and the
// seabed, from the records of the run.

#include "earth_pressure/RunRecords.h"

#include <cstdint>

class WorkbookSession;

// One CAD pass each on "オブジェクト 1" of the active sheet: open, the figure,
// "zoom e", save and quit. A drawing that cannot be opened is reported by the
// open step and left out.
void DrawEarthPressureFigureNormal(WorkbookSession& session, const earth_pressure::EarthPressureRecords& run);
void DrawEarthPressureFigureSeismic(WorkbookSession& session, const earth_pressure::EarthPressureRecords& run);

// Sends the whole figure of case c (0 ordinary, 1 seismic). A side without
// pressure is drawn on the scale of a largest pressure of 1 kN/m², its lines
// on the wall line. Throws CalcError, in words, when the ground lies at the
// diagram bottom (no vertical scale) and DdeLinkError when the link fails.
void SendEarthPressureDiagramCommands(const earth_pressure::EarthPressureRecords& run, std::int16_t c);

// Largest bottom value over rows 0..RowCount of case c: side 0 active
// PressureBottom + ResidualWaterBottom, side 1 passive PressureBottom. Never
// below 0; 0 for any other side or an empty side.
double FindDiagramPressureMax(const earth_pressure::EarthPressureTable& rows, std::int16_t side, std::int16_t c);

// The residual water band at x from the residual water level yTop, w wide at
// its foot, h high down to the low water level, labelled with the value.
void SendPressureBandCommands(double x, double yTop, double w, double h, double value);
