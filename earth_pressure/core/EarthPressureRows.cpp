#include "earth_pressure/core/EarthPressureRows.h"

#include <algorithm>
#include <cmath>

#include "earth_pressure/core/EarthPressureCoefficients.h"
#include "numeric/NumberRules.h"

namespace earth_pressure {
namespace {

using CutList = std::array<double, 8>;

const SoilLayer& LayerAt(const EarthPressureVariables& v, int index)
{
    // A row that no layer can supply: a cut level lies below the deepest layer.
    if (index >= v.LayerCount) {
        throw CalcError("土層の下側標高より下に区切り標高があります");
    }
    return v.SoilLayers[checked::Index(index, kMaxLayers)];
}

// The layer a row lies in: the first whose bottom is at or below the row's.
int LayerOfRow(const EarthPressureVariables& v, const EarthPressureRow& row)
{
    for (int i = 0; i < v.LayerCount; ++i)
        if (v.SoilLayers[checked::Index(i, kMaxLayers)].BottomLevel <= row.BottomLevel + 1e-9)
            return i;
    return std::max(v.LayerCount - 1, 0);
}

// "標高 +1.00～-5.00" of a row, for a message that names where a run stopped.
std::string RowLevelsText(const EarthPressureRow& row)
{
    return "標高 " + FormatSigned(row.TopLevel, "00") + "～" + FormatSigned(row.BottomLevel, "00") + " ";
}

void CopyLayerFields(const EarthPressureVariables& v, const SoilLayer& layer, EarthPressureRow& row)
{
    row.Soil = layer.Soil;
    row.FrictionAngle = layer.FrictionAngle;
    row.CohesionTop = layer.Cohesion;
    row.CohesionRefLevel = layer.CohesionRefLevel;
    row.CohesionIncreaseRate = layer.CohesionIncreaseRate;
    row.SeismicCoeff = layer.ApparentSeismicCoeff;
    row.WallAngle = v.WallFrictionAngle;
}

// The soil fields a split or a move carries from one row to another.
void CopySoilFields(const EarthPressureRow& from, EarthPressureRow& to)
{
    to.Soil = from.Soil;
    to.UnitWeight = from.UnitWeight;
    to.FrictionAngle = from.FrictionAngle;
    to.WallAngle = from.WallAngle;
    to.CohesionTop = from.CohesionTop;
    to.CohesionRefLevel = from.CohesionRefLevel;
    to.CohesionIncreaseRate = from.CohesionIncreaseRate;
    to.SeismicCoeff = from.SeismicCoeff;
}

void SetRowCount(EarthPressureTable& t, int c, int s, int rows)
{
    t.Row(c, s, 0).RowCount = static_cast<std::int16_t>(rows - 1);
}

// One row of an active walk: top chained from the row above, bottom at the
// layer's bottom or at the cut, whichever is higher.
struct WalkStep {
    bool layerEnded;
    bool cutTaken;
};

WalkStep WriteWalkRow(const EarthPressureVariables& v, EarthPressureTable& t, int c, int r,
                      int layerIndex, double cut)
{
    EarthPressureRow& row = t.Row(c, 0, r);
    const SoilLayer& layer = LayerAt(v, layerIndex);
    row.TopLevel = r == 0 ? v.GroundLevel : t.Row(c, 0, r - 1).BottomLevel;
    CopyLayerFields(v, layer, row);
    WalkStep step{};
    if (layer.BottomLevel > cut) {
        row.BottomLevel = layer.BottomLevel;
        step.layerEnded = true;
    } else {
        row.BottomLevel = cut;
        step.cutTaken = true;
    }
    row.UnitWeight = row.BottomLevel >= v.ResidualWaterLevel ? layer.UnitWeightWet
                                                             : layer.UnitWeightSubmerged;
    return step;
}

// Passive rows mirror the active rows below the seabed with the wall friction
// angle of the other sign.
void CopyPassiveRow(const EarthPressureRow& active, EarthPressureRow& passive)
{
    passive.BottomLevel = active.BottomLevel;
    passive.Soil = active.Soil;
    passive.UnitWeight = active.UnitWeight;
    passive.FrictionAngle = active.FrictionAngle;
    passive.CohesionTop = active.CohesionTop;
    passive.CohesionRefLevel = active.CohesionRefLevel;
    passive.CohesionIncreaseRate = active.CohesionIncreaseRate;
    passive.WallAngle = -active.WallAngle;
}

void BuildOrdinary(const EarthPressureVariables& v, std::optional<double> tieRodLevel, EarthPressureTable& t)
{
    const double rwl = v.ResidualWaterLevel;
    CutList cuts{};
    int lastIndex;
    const bool tieRodCut = tieRodLevel && *tieRodLevel != rwl;
    if (tieRodCut) {
        cuts = {std::max(*tieRodLevel, rwl), std::min(*tieRodLevel, rwl), v.LowWaterLevel,
                v.SeabedLevel, kCutSentinel, kCutSentinel, kCutSentinel, kCutSentinel};
        lastIndex = 4;
    } else {
        cuts = {rwl, v.LowWaterLevel, v.SeabedLevel, kCutSentinel,
                kCutSentinel, kCutSentinel, kCutSentinel, kCutSentinel};
        lastIndex = 3;
    }
    const int removed = RemoveMatchingElevations(v, cuts, lastIndex);

    const int rows = v.LayerCount + lastIndex - removed;
    int layer = 0;
    int cut = 0;
    for (int r = 0; r < rows; ++r) {
        const WalkStep step = WriteWalkRow(v, t, 0, r, layer, cuts[static_cast<std::size_t>(cut)]);
        if (step.layerEnded) {
            ++layer;
        } else {
            ++cut;
        }
        if (cut >= lastIndex) {
            cut = lastIndex;
        }
    }
    SetRowCount(t, 0, 0, rows);

    int p = 0;
    for (int k = 0; k <= t.RowCount(0, 0); ++k) {
        const EarthPressureRow& active = t.Row(0, 0, k);
        if (!(active.BottomLevel < v.SeabedLevel)) {
            continue;
        }
        EarthPressureRow& passive = t.Row(0, 1, p);
        passive.TopLevel = p == 0 ? v.SeabedLevel : t.Row(0, 1, p - 1).BottomLevel;
        CopyPassiveRow(active, passive);
        ++p;
    }
    SetRowCount(t, 0, 1, p);
}

// Tenths of a metre as a 32-bit integer, nearest with halves to even; a value
// beyond that range is an overflow, not a wrapped count.
std::int32_t ToInt32(double x)
{
    const double r = std::nearbyint(checked::Finite(x, "level"));
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) {
        throw CalcError("動水圧計算ピッチの区切りで桁あふれが起きました");
    }
    return static_cast<std::int32_t>(r);
}

// Splits the seismic active rows between the hydrodynamic water level and the
// seabed into pieces of the hydrodynamic pitch. `rows` is the current count.
int SplitAtHydroPitch(const EarthPressureVariables& v, EarthPressureTable& t, int rows)
{
    const double pitch = v.HydroPitch;
    int i = 0;
    while (i < rows) {
        EarthPressureRow& row = t.Row(1, 0, i);
        if (row.BottomLevel < v.SeabedLevel) {
            break;
        }
        if (row.BottomLevel >= v.HydroWaterLevel) {
            ++i;
            continue;
        }
        // Thickness as the sheet shows it: the level difference of two-decimal
        // inputs must not be cut as 3.9999999999999996 m.
        const double thickness = RoundHalfUp(row.TopLevel - row.BottomLevel, 2);
        if (thickness / 2 <= pitch) {
            ++i;
            continue;
        }
        if (!(pitch > 0)) {
            throw CalcError("動水圧計算ピッチが正ではありません");
        }
        // More pieces than the table has rows can never fit: stop before the
        // count is taken as an integer, which a huge thickness would overflow.
        const double pieces = std::floor(checked::Div(thickness, pitch));
        if (pieces > kMaxRows) {
            throw RowLimitError("地震時の土圧計算の行数が31を超えます");
        }
        int n = static_cast<int>(pieces);
        const std::int32_t m = ToInt32(pitch * 10);
        const std::int32_t s = ToInt32(thickness * 10);
        if (m == 0) {
            throw CalcError("動水圧計算ピッチが小さすぎます");
        }
        if (5 * pitch > static_cast<double>(s % m)) {
            --n;
        }
        if (n <= 0) {
            ++i;
            continue;
        }
        if (rows + n > kMaxRows) {
            // Checked before anything moves, so the table keeps its rows.
            throw RowLimitError("地震時の土圧計算の行数が31を超えます");
        }

        const double top = row.TopLevel;
        const double bottom = row.BottomLevel;
        // Cuts on whole metres below the top where every piece keeps a positive
        // thickness; otherwise at exact pitch steps from the top.
        std::array<double, kMaxRows> cutLevels{};
        auto cutFrom = [&](double firstCut) {
            for (int l = 0; l < n; ++l) {
                cutLevels[static_cast<std::size_t>(l)] = RoundHalfUp(firstCut - l * pitch, 2);
            }
        };
        cutFrom(std::trunc(top - pitch));
        if (!(cutLevels[0] < top && cutLevels[static_cast<std::size_t>(n - 1)] > bottom)) {
            cutFrom(top - pitch);
        }
        if (!(cutLevels[static_cast<std::size_t>(n - 1)] > bottom)) {
            throw CalcError("動水圧計算ピッチで区切った層の厚さが負になります");
        }

        for (int j = rows - 1; j > i; --j) {
            EarthPressureRow& to = t.Row(1, 0, j + n);
            const EarthPressureRow& from = t.Row(1, 0, j);
            to.TopLevel = from.TopLevel;
            to.BottomLevel = from.BottomLevel;
            CopySoilFields(from, to);
        }
        t.Row(1, 0, i).BottomLevel = cutLevels[0];
        for (int l = 1; l <= n; ++l) {
            EarthPressureRow& piece = t.Row(1, 0, i + l);
            const EarthPressureRow& above = t.Row(1, 0, i + l - 1);
            piece.TopLevel = above.BottomLevel;
            piece.BottomLevel = l == n ? bottom : cutLevels[static_cast<std::size_t>(l)];
            CopySoilFields(above, piece);
        }
        rows += n;
        i += n + 1;
    }
    return rows;
}

void BuildSeismic(const EarthPressureVariables& v, std::optional<double> tieRodLevel, EarthPressureTable& t)
{
    if (v.Standard != DesignStandard::Port) {
        const int count = t.RowCount(0, 0);
        for (int r = 0; r <= count; ++r) {
            const EarthPressureRow& from = t.Row(0, 0, r);
            EarthPressureRow& to = t.Row(1, 0, r);
            to.TopLevel = from.TopLevel;
            to.BottomLevel = from.BottomLevel;
            CopySoilFields(from, to);
            to.RowCount = from.RowCount;
        }
        SetRowCount(t, 1, 0, count + 1);
    } else {
        const double rwl = v.ResidualWaterLevel;
        const double hwl = v.HydroWaterLevel;
        const bool clayAtDepth = IsCohesiveAtReferenceDepth(v);
        CutList cuts{};
        cuts.fill(kCutSentinel);
        int n = 0;
        auto push = [&](double level) { cuts[checked::Index(n++, cuts.size())] = level; };
        const bool withHydro = hwl != rwl;
        const bool withTieRod = tieRodLevel && *tieRodLevel != rwl && *tieRodLevel != hwl;
        const double trl = tieRodLevel.value_or(0.0);
        if (withTieRod && withHydro && trl > hwl) {
            push(trl);
        }
        if (withHydro) {
            push(hwl);
        }
        if (withTieRod && trl > rwl && !(withHydro && trl > hwl)) {
            push(trl);
        }
        push(rwl);
        if (withTieRod && trl < rwl) {
            push(trl);
        }
        push(v.LowWaterLevel);
        push(v.SeabedLevel);
        if (clayAtDepth) {
            push(v.SeabedLevel - 10.0);
        }
        const int firstSentinel = n;
        const int lastIndex = static_cast<int>(cuts.size()) - 1;
        const int removed = RemoveMatchingElevations(v, cuts, lastIndex);
        const int sentinelIndex = firstSentinel - removed;

        int rows = 0;
        int layer = 0;
        int cut = 0;
        while (layer < v.LayerCount) {
            const double level = cuts[static_cast<std::size_t>(cut)];
            const WalkStep step = WriteWalkRow(v, t, 1, rows, layer, level);
            ++rows;
            if (step.layerEnded) {
                ++layer;
            } else {
                if (cut >= sentinelIndex) {
                    throw CalcError("土層の下側標高が範囲外です");
                }
                if (LayerAt(v, layer).BottomLevel == level) {
                    ++layer;
                }
                ++cut;
            }
        }
        SetRowCount(t, 1, 0, SplitAtHydroPitch(v, t, rows));
    }

    int p = 0;
    for (int l = 0; l <= t.RowCount(1, 0); ++l) {
        const EarthPressureRow& active = t.Row(1, 0, l);
        if (!(active.TopLevel <= v.SeabedLevel)) {
            continue;
        }
        EarthPressureRow& passive = t.Row(1, 1, p);
        passive.TopLevel = active.TopLevel;
        CopyPassiveRow(active, passive);
        ++p;
    }
    SetRowCount(t, 1, 1, p);
}

// Water pressure of the residual water at a level on the active side.
double ResidualWaterAt(const EarthPressureVariables& v, double level)
{
    const double rwl = v.ResidualWaterLevel;
    const double lwl = v.LowWaterLevel;
    return RoundHalfUp(level >= lwl ? (rwl - level) * v.WaterUnitWeight
                                    : (rwl - lwl) * v.WaterUnitWeight,
                       1);
}

double HydroAt(const EarthPressureVariables& v, double level)
{
    const double lwl = v.LowWaterLevel;
    return RoundHalfUp(0.875 * v.SeismicCoeff * v.WaterUnitWeight *
                           checked::Sqrt((lwl - v.SeabedLevel) * (lwl - level)),
                       1);
}

double NotNegative(double pressure)
{
    checked::Finite(pressure, "earth pressure");
    return pressure >= 0 ? pressure : 0.0;
}

// What every row of one side of one case is computed with, and the sums of
// the saturated and submerged weights above the row, which the passive
// seismic coefficients run on.
struct Side {
    const EarthPressureVariables& v;
    int c = 0;
    int s = 0;
    bool seismic = false;
    bool active = false;
    bool port = false;
    double psi = 0;
    double w = 0;
    double beta = 0;
    double k = 0;
    double rwl = 0;
    double deepClayLevel = 0;
    double sumSat = 0;
    double sumSub = 0;

    Side(const EarthPressureVariables& vars, int c_, int s_)
        : v(vars), c(c_), s(s_), seismic(c_ == 1), active(s_ == 0), port(vars.Standard == DesignStandard::Port)
    {
        psi = v.WallInclination;
        w = seismic ? (active ? v.ActiveSurchargeSeismic : v.PassiveSurchargeSeismic)
                    : (active ? v.ActiveSurchargeNormal : v.PassiveSurchargeNormal);
        beta = active ? v.ActiveSurfaceAngle : v.PassiveSurfaceAngle;
        k = v.SeismicCoeff;
        rwl = v.ResidualWaterLevel;
        deepClayLevel = v.SeabedLevel - 10;
    }

    // The row's saturated weight, added to the sums.
    void AddRowWeights(EarthPressureRow& row)
    {
        row.SaturatedUnitWeight = v.WaterUnitWeight + row.UnitWeight;
        sumSat = sumSat + row.SaturatedUnitWeight * row.Thickness;
        sumSub = sumSub + (row.SaturatedUnitWeight - 10) * row.Thickness;
    }

    // The apparent seismic coefficient of a passive row below the seabed,
    // on the weights above it; the row's weights then added to the sums.
    double PassiveSeismicCoefficient(EarthPressureRow& row, bool zeroBelowDeepClay)
    {
        const double coefficient =
            zeroBelowDeepClay ? 0.0
                              : CalcLayerApparentSeismicCoefficient(LayerOfRow(v, row), RoundHalfUp(k, 2), 0, sumSat,
                                                                    sumSub, row.Thickness,
                                                                    v.WaterUnitWeight + row.UnitWeight,
                                                                    static_cast<std::int16_t>(s), v.Standard);
        AddRowWeights(row);
        return coefficient;
    }
};

// Thickness, the cohesion at top and bottom, and the vertical stresses.
void ComputeThicknessAndStresses(const Side& side, EarthPressureTable& t, EarthPressureRow& row, int r)
{
    row.Thickness = RoundHalfUp(row.TopLevel - row.BottomLevel, 2);
    if (row.Thickness < 0) {
        throw CalcError("層の厚さが負です");
    }

    if (!(row.CohesionIncreaseRate == 0 && row.CohesionRefLevel == 0)) {
        const double c0 = row.CohesionTop;
        row.CohesionBottom = RoundHalfUp(
            (row.CohesionRefLevel - row.BottomLevel) * row.CohesionIncreaseRate + c0, 1);
        row.CohesionTop = RoundHalfUp(
            (row.CohesionRefLevel - row.TopLevel) * row.CohesionIncreaseRate + c0, 1);
    } else {
        row.CohesionBottom = row.CohesionTop;
    }

    row.GammaH = RoundHalfUp(row.UnitWeight * row.Thickness, 2);
    row.StressTop = r > 0 ? t.Row(side.c, side.s, r - 1).StressBottom
                          : RoundHalfUp(checked::Div(std::cos(Radians(side.psi)) * side.w,
                                                     std::cos(Radians(side.psi - side.beta))),
                                        2);
    row.StressBottom = row.StressTop + row.GammaH;
}

// The earth-pressure coefficient of a sand row (and its seismic coefficient
// in the seismic case); returns the seismic coefficient the coefficient was
// taken at (0 in the ordinary case).
double ComputeSandCoefficient(Side& side, EarthPressureRow& row)
{
    const EarthPressureVariables& v = side.v;
    double kr = 0;
    if (!side.seismic) {
        row.PressureCoeff = CalcCoulombCoefficient(row.FrictionAngle, row.WallAngle, side.beta, side.psi,
                                                   static_cast<std::int16_t>(side.s));
    } else {
        if (!side.active) {
            if (row.TopLevel != v.SeabedLevel) {
                row.SeismicCoeff = side.PassiveSeismicCoefficient(row, false);
            } else {
                row.SeismicCoeff = 2 * side.k;
                side.AddRowWeights(row);
            }
        } else if (row.BottomLevel >= side.rwl) {
            row.SeismicCoeff = side.k;
        }
        kr = RoundHalfUp(row.SeismicCoeff, 2);
        row.PressureCoeff = CalcSeismicEarthPressureCoefficient(kr, row.FrictionAngle, row.WallAngle, side.beta,
                                                                side.psi, static_cast<std::int16_t>(side.s),
                                                                v.Standard);
    }
    return kr;
}

// The coefficient and the pressures of a sand row; returns the seismic
// coefficient the coefficient was taken at.
double ComputeSandPressures(Side& side, EarthPressureRow& row)
{
    const double kr = ComputeSandCoefficient(side, row);
    row.PressureTop = RoundHalfUp(row.PressureCoeff * row.StressTop, 1);
    row.PressureBottom = RoundHalfUp(row.PressureCoeff * row.StressBottom, 1);
    return kr;
}

// A sand row whose coefficient or failure plane has no value. In the ordinary
// case the layer's φ is too small for the angles of the wall and the ground,
// and a larger one gives both. In the seismic case the seismic coefficient
// is too large: a smaller one takes the formulas toward the ordinary case's,
// which computed.
[[noreturn]] void ThrowSandRowFault(const Side& side, const EarthPressureRow& row, const CalcError& e)
{
    const std::string where = RowLevelsText(row) + "の砂質土で土圧係数が求められません";
    if (side.seismic)
        throw InputQuantityError(where + "（内部摩擦角φに対して震度が大きすぎます）: " + e.what(),
                                 InputQuantity::SeismicCoeff, LayerOfRow(side.v, row));
    throw InputQuantityError(where + "（壁面摩擦角・地表面の傾斜角に対して内部摩擦角φが小さすぎます）: " + e.what(),
                             InputQuantity::LayerFrictionAngle, LayerOfRow(side.v, row));
}

// The active seismic pressure of a clay row: the larger of the cohesive
// pressure and the floor of half the stress.
void ComputeSeismicActiveClay(const Side& side, EarthPressureRow& row)
{
    const EarthPressureVariables& v = side.v;
    if (row.BottomLevel >= side.rwl) {
        row.SeismicCoeff = side.k;
    } else if (row.BottomLevel < side.deepClayLevel) {
        row.SeismicCoeff = 0;
    } else {
        row.SeismicCoeff = RoundHalfUp(row.SeismicCoeff, 2);
    }
    const double kd = row.SeismicCoeff;
    const double ws = v.ActiveSurchargeSeismic;
    if (row.CohesionTop == 0 || row.CohesionBottom == 0)
        throw InputQuantityError(RowLevelsText(row) + "の粘性土で粘着力cが0になります",
                                 InputQuantity::LayerCohesion, LayerOfRow(v, row));
    const double s0 = checked::Div(std::cos(Radians(side.psi)) * ws, std::cos(Radians(side.psi - v.ActiveSurfaceAngle)));
    row.ClayFailureAngleTop = CalcCohesiveFailureAngle(ws, row.StressTop - s0, row.CohesionTop, kd);
    row.ClayPressureTop =
        CalcCohesiveSeismicPressure(row.ClayFailureAngleTop, kd, row.CohesionTop, ws, row.StressTop - s0);
    row.ClayFailureAngleBottom = CalcCohesiveFailureAngle(ws, row.StressBottom - s0, row.CohesionBottom, kd);
    row.ClayPressureBottom =
        CalcCohesiveSeismicPressure(row.ClayFailureAngleBottom, kd, row.CohesionBottom, ws, row.StressBottom - s0);
    row.ClayFloorTop = RoundHalfUp(0.5 * row.StressTop, 2);
    row.ClayFloorBottom = RoundHalfUp(0.5 * row.StressBottom, 2);
    row.PressureBottom = std::max(row.ClayPressureBottom, row.ClayFloorBottom);
    row.PressureTop = std::max(row.ClayPressureTop, row.ClayFloorTop);
}

// The pressures of a clay row on its side and case.
void ComputeClayPressures(Side& side, EarthPressureTable& t, EarthPressureRow& row)
{
    const EarthPressureVariables& v = side.v;
    t.ClayPresent[static_cast<std::size_t>(side.c)] = true;
    if (!side.active) {
        if (side.seismic) {
            if (row.TopLevel != v.SeabedLevel) {
                row.SeismicCoeff =
                    side.PassiveSeismicCoefficient(row, side.port && row.BottomLevel < side.deepClayLevel);
            } else {
                row.SeismicCoeff = 2 * side.k;
            }
        }
        row.PressureTop = RoundHalfUp(row.StressTop + 2 * row.CohesionTop, 1);
        row.PressureBottom = RoundHalfUp(row.StressBottom + 2 * row.CohesionBottom, 1);
    } else if (side.seismic) {
        ComputeSeismicActiveClay(side, row);
    } else {
        const bool fishing = v.Standard == DesignStandard::FishingPort;
        row.ClayPressureTop = RoundHalfUp(row.StressTop - 2 * row.CohesionTop, 1);
        row.ClayFloorTop = fishing ? RoundHalfUp(0.5 * row.StressTop, 1) : 0.0;
        row.PressureTop = std::max(row.ClayPressureTop, row.ClayFloorTop);
        row.ClayPressureBottom = RoundHalfUp(row.StressBottom - 2 * row.CohesionBottom, 1);
        row.ClayFloorBottom = fishing ? RoundHalfUp(0.5 * row.StressBottom, 1) : 0.0;
        row.PressureBottom = std::max(row.ClayPressureBottom, row.ClayFloorBottom);
    }
}

// The failure angles of an active row (both sides' angles, drawn from it).
void ComputeFailureAngles(const Side& side, EarthPressureRow& row, double kr)
{
    const EarthPressureVariables& v = side.v;
    const bool sand = row.Soil == SoilType::Sand;
    const double delta = v.WallFrictionAngle;
    const double phi = row.FrictionAngle;
    if (!side.seismic) {
        if (sand) {
            row.ActiveFailureAngle = CalcActiveFailureAngle(delta, phi, v.ActiveSurfaceAngle, side.psi);
            row.PassiveFailureAngle = CalcPassiveFailureAngle(-delta, phi, v.PassiveSurfaceAngle, side.psi);
        } else {
            row.ActiveFailureAngle = 45;
            row.PassiveFailureAngle = 45;
        }
    } else if (sand) {
        const double thetaDeg = Degrees(std::atan(kr));
        row.ActiveFailureAngle = CalcSeismicActiveFailureAngle(delta, phi, v.ActiveSurfaceAngle, side.psi, thetaDeg);
        row.PassiveFailureAngle =
            CalcSeismicPassiveFailureAngle(-delta, phi, v.PassiveSurfaceAngle, side.psi, thetaDeg);
    } else {
        // The formula divides by the row's mean cohesion: a cohesion that
        // grows through zero inside the row leaves it none.
        if (row.CohesionTop + row.CohesionBottom == 0)
            throw InputQuantityError(RowLevelsText(row) + "の粘性土で平均の粘着力cが0になり、地震時の崩壊角が求められません",
                                     InputQuantity::LayerCohesion, LayerOfRow(v, row));
        row.ActiveFailureAngle = CalcCohesiveSeismicFailureAngle((row.CohesionTop + row.CohesionBottom) / 2,
                                                                 v.ActiveSurchargeSeismic, row.StressTop,
                                                                 row.SeismicCoeff);
        row.PassiveFailureAngle = 45;
    }
}

// Residual water pressure and hydrodynamic pressure of an active row, and
// the totals.
void ComputeWaterPressuresAndTotals(const Side& side, EarthPressureTable& t, EarthPressureRow& row, int r)
{
    const EarthPressureVariables& v = side.v;
    if (!side.active || row.BottomLevel >= side.rwl) {
        row.ResidualWaterTop = 0;
        row.ResidualWaterBottom = 0;
    } else {
        // A first row already below the water takes the water pressure at
        // its own top (0 when the ground lies at the residual water level).
        row.ResidualWaterTop =
            r > 0 ? t.Row(side.c, side.s, r - 1).ResidualWaterBottom : ResidualWaterAt(v, row.TopLevel);
        row.ResidualWaterBottom = ResidualWaterAt(v, row.BottomLevel);
    }

    if (side.port && side.seismic && side.active && v.SeabedLevel <= row.BottomLevel &&
        row.BottomLevel < v.LowWaterLevel) {
        row.HydroTop = r > 0 ? t.Row(side.c, side.s, r - 1).HydroBottom : HydroAt(v, row.TopLevel);
        row.HydroBottom = HydroAt(v, row.BottomLevel);
    } else {
        row.HydroTop = 0;
        row.HydroBottom = 0;
    }

    row.TotalTop = row.PressureTop + row.ResidualWaterTop + row.HydroTop;
    row.TotalBottom = row.PressureBottom + row.ResidualWaterBottom + row.HydroBottom;
}

// Every row of side s (0 active, 1 passive) of case c (0 ordinary, 1 seismic).
void ComputeSide(const EarthPressureVariables& v, EarthPressureTable& t, int c, int s)
{
    Side side(v, c, s);
    const int count = t.RowCount(c, s);
    for (int r = 0; r <= count; ++r) {
        EarthPressureRow& row = t.Row(c, s, r);
        ComputeThicknessAndStresses(side, t, row, r);
        // Only a sand row has a coefficient; nothing of an earlier run survives.
        row.PressureCoeff = 0;
        const bool sand = row.Soil == SoilType::Sand;
        try {
            double kr = 0;
            if (sand)
                kr = ComputeSandPressures(side, row);
            else if (row.Soil == SoilType::Clay)
                ComputeClayPressures(side, t, row);
            else {
                row.PressureTop = RoundHalfUp(row.PressureCoeff * row.StressTop, 1);
                row.PressureBottom = RoundHalfUp(row.PressureCoeff * row.StressBottom, 1);
            }
            row.PressureBottom = NotNegative(row.PressureBottom);
            row.PressureTop = NotNegative(row.PressureTop);
            if (side.active)
                ComputeFailureAngles(side, row, kr);
        } catch (const InputQuantityError&) {
            throw;
        } catch (const CalcError& e) {
            if (!sand)
                throw;
            ThrowSandRowFault(side, row, e);
        }
        ComputeWaterPressuresAndTotals(side, t, row, r);
    }
}

}  // namespace

EarthPressureRow& EarthPressureTable::Row(int c, int s, int r)
{
    return rows_[checked::Index(c, 2)][checked::Index(s, 2)][checked::Index(r, kMaxRows)];
}

const EarthPressureRow& EarthPressureTable::Row(int c, int s, int r) const
{
    return rows_[checked::Index(c, 2)][checked::Index(s, 2)][checked::Index(r, kMaxRows)];
}

int RemoveMatchingElevations(const EarthPressureVariables& v, CutList& list, int lastIndex)
{
    int removed = 0;
    for (int b = 0; b < v.LayerCount; ++b) {
        const double bottom = v.SoilLayers[checked::Index(b, kMaxLayers)].BottomLevel;
        for (int i = 0; i <= lastIndex; ++i) {
            if (list[checked::Index(i, list.size())] == bottom) {
                for (int j = i; j < lastIndex; ++j) {
                    list[static_cast<std::size_t>(j)] = list[static_cast<std::size_t>(j + 1)];
                }
                ++removed;
            }
        }
    }
    return removed;
}

bool IsCohesiveAtReferenceDepth(const EarthPressureVariables& v)
{
    const double a = v.SeabedLevel - 10.0;
    for (int i = 0; i < v.LayerCount; ++i) {
        const SoilLayer& layer = v.SoilLayers[checked::Index(i, kMaxLayers)];
        const bool inside =
            a > layer.BottomLevel &&
            (i == 0 || a < v.SoilLayers[static_cast<std::size_t>(i - 1)].BottomLevel);
        if (inside) {
            return layer.Soil == SoilType::Clay;
        }
    }
    return false;
}

void BuildEarthPressureSublayerTable(const EarthPressureVariables& vars, std::optional<double> tieRodLevel,
                                     EarthPressureTable& table)
{
    BuildOrdinary(vars, tieRodLevel, table);
    try {
        BuildSeismic(vars, tieRodLevel, table);
    } catch (const RowLimitError& e) {
        // Only the hydrodynamic pitch adds rows beyond the table; the
        // pitch is the user's to change when the largest one cuts few enough.
        EarthPressureVariables coarsest = vars;
        coarsest.HydroPitch = kHydroPitches.back();
        EarthPressureTable scratch = table;
        try {
            BuildSeismic(coarsest, tieRodLevel, scratch);
        } catch (const RowLimitError&) {
            throw RowLimitError(std::string(e.what()) + "（動水圧計算ピッチを最大にしても収まりません）");
        }
        throw InputQuantityError(e.what(), InputQuantity::HydroPitch);
    }
}

void ComputeEarthPressureLayers(const EarthPressureVariables& vars, EarthPressureTable& table)
{
    for (int c = 0; c < 2; ++c) {
        table.ClayPresent[static_cast<std::size_t>(c)] = false;
        for (int s = 0; s < 2; ++s) {
            ComputeSide(vars, table, c, s);
        }
    }
}

}  // namespace earth_pressure
