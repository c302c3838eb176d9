#pragma once
// The sub-layer rows of the earth-pressure computation and the steps that
// fill them: cutting the soil column at the levels where the pressure law
// changes, then stresses, coefficients and pressures row by row.
//
// Results are kept per case (0 ordinary 常時, 1 seismic 地震時) and side
// (0 active, 1 passive), rows 0..30 counted downward. The result sheets, the
// distribution figure and the anchored-wall design read them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "earth_pressure/core/EarthPressureInput.h"
#include "numeric/NumberRules.h"

namespace earth_pressure {

inline constexpr int kMaxRows = 31;  // rows 0..30 per case and side
inline constexpr double kCutSentinel = -99999.0;

struct EarthPressureRow {
    std::int16_t RowCount = 0;  // index of the last row; kept in row 0 only
    double TopLevel = 0;
    double BottomLevel = 0;
    double Thickness = 0;       // rounded to 2
    SoilType Soil = SoilType::None;
    double UnitWeight = 0;      // gamma_t above the residual water level, gamma' below
    double FrictionAngle = 0;
    double WallAngle = 0;       // +delta active, -delta passive
    double CohesionTop = 0;     // first the layer's c, then c at the top
    double CohesionBottom = 0;
    double GammaH = 0;
    double StressTop = 0;
    double StressBottom = 0;
    double SeismicCoeff = 0;    // k' of the row (seismic case)
    double PressureCoeff = 0;   // K of a sand row; 0 for any other row
    double PressureTop = 0;
    double PressureBottom = 0;
    double ResidualWaterTop = 0;
    double ResidualWaterBottom = 0;
    double HydroTop = 0;
    double HydroBottom = 0;
    double TotalTop = 0;
    double TotalBottom = 0;
    double CohesionRefLevel = 0;
    double CohesionIncreaseRate = 0;
    double ClayPressureTop = 0;
    double ClayFloorTop = 0;
    double ClayPressureBottom = 0;
    double ClayFloorBottom = 0;
    double SaturatedUnitWeight = 0;     // passive seismic rows only
    double ClayFailureAngleTop = 0;     // radians, active seismic clay rows
    double ClayFailureAngleBottom = 0;
    double ActiveFailureAngle = 0;      // degrees, active-side rows
    double PassiveFailureAngle = 0;     // degrees, carried on the active-side row
};

// A side that would need more rows than the table holds.
class RowLimitError : public CalcError {
public:
    using CalcError::CalcError;
};

// Fixed table of 2 x 2 x 31 rows. Rows beyond RowCount keep what an earlier,
// longer calculation left; readers loop 0..RowCount(c, s).
class EarthPressureTable {
public:
    // Throws CalcError for a case, side or row out of range.
    EarthPressureRow& Row(int c, int s, int r);
    const EarthPressureRow& Row(int c, int s, int r) const;
    // Index of the last row of (c, s); -1 when the side has no row.
    int RowCount(int c, int s) const { return Row(c, s, 0).RowCount; }

    // True when a row of case c (either side) is clay.
    std::array<bool, 2> ClayPresent{};

private:
    std::array<std::array<std::array<EarthPressureRow, kMaxRows>, 2>, 2> rows_{};
};

// Cuts the soil column into rows for all four (case, side) pairs.
// An anchored wall's tie-rod level, when given, is one more cut. Throws
// CalcError when a side would need a 32nd row (InputQuantityError naming the
// hydrodynamic pitch when the largest pitch cuts few enough) or a cut level
// lies below the deepest layer.
void BuildEarthPressureSublayerTable(const EarthPressureVariables& vars, std::optional<double> tieRodLevel,
                                     EarthPressureTable& table);

// Stresses, coefficients, pressures and failure angles of every row. Must run
// once on freshly built rows: the cohesion at the top replaces the layer's c.
// Throws CalcError on any numeric fault (root of a negative, zero divisor,
// a row whose bottom lies above its top); InputQuantityError where one value
// mends it: a sand row without a coefficient or failure plane names its
// layer's phi in the ordinary case and the seismic coefficient in the seismic
// case, a clay row without cohesion its layer's c, a divisor of 0 in the
// apparent seismic coefficient the layer's gamma'.
void ComputeEarthPressureLayers(const EarthPressureVariables& vars, EarthPressureTable& table);

// True when the point 10 m below the seabed lies strictly inside a clay layer.
bool IsCohesiveAtReferenceDepth(const EarthPressureVariables& vars);

// Removes from list[0..lastIndex] every entry equal to a layer bottom; the
// tail shifts up and the last entry stays duplicated. Returns the count.
int RemoveMatchingElevations(const EarthPressureVariables& vars, std::array<double, 8>& list,
                             int lastIndex);

}  // namespace earth_pressure
