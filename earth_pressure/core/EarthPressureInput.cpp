#include "earth_pressure/core/EarthPressureInput.h"

#include <cmath>

#include "earth_pressure/core/EarthPressureCoefficients.h"
#include "numeric/NumberRules.h"

namespace earth_pressure {
namespace {

// The layer-count box reads like an integer variable: nearest integer, halves
// to even, 16 bits.
std::int16_t LayerCountOfText(const std::string& text)
{
    const double v = std::nearbyint(ValueOfText(text));
    if (!(v >= -32768.0 && v <= 32767.0)) {
        throw CalcError("層数が整数の範囲を超えています");
    }
    return static_cast<std::int16_t>(v);
}

}  // namespace

void ReadEarthPressureInputTexts(const EarthPressureFormTexts& t, EarthPressureVariables& v)
{
    v.CalcTitle = t.Txtタイトル;
    v.GroundLevel = ValueOfText(t.Txt地表面高);
    v.SeabedLevel = ValueOfText(t.Txt設計水深);
    v.HighWaterLevel = ValueOfText(t.TxtHWL);
    v.LowWaterLevel = ValueOfText(t.TxtLWL);
    v.ResidualWaterLevel = ValueOfText(t.TxtRWL);
    v.SeismicCoeff = ValueOfText(t.Txt設計震度);
    v.WaterUnitWeight = ValueOfText(t.Txt水の単位体積重量);
    v.ActiveSurchargeNormal = ValueOfText(t.Txt主荷重常);
    v.ActiveSurchargeSeismic = ValueOfText(t.Txt主荷重地);
    v.PassiveSurchargeNormal = ValueOfText(t.Txt受荷重常);
    v.PassiveSurchargeSeismic = ValueOfText(t.Txt受荷重地);
    v.WallFrictionAngle = ValueOfText(t.Txt壁面摩擦角);
    v.WallInclination = ValueOfText(t.Txt鉛直角);
    v.ActiveSurfaceAngle = ValueOfText(t.Txt主水平角);
    v.PassiveSurfaceAngle = ValueOfText(t.Txt受水平角);
    v.Standard = t.Opn港湾基準 ? DesignStandard::Port : DesignStandard::FishingPort;
    v.HydroPitch = ValueOfText(t.Cmb動水圧計算ピッチ);
    v.HydroWaterLevel = ValueOfText(t.Txt動水圧計算水位);
    v.LayerCount = LayerCountOfText(t.Cmb土層層数);

    // Apparent seismic coefficient of the active side, layer by layer from the
    // top. The load on the residual water level is the surcharge (once: it is
    // one load on the surface) plus the weight of the soil above that level,
    // each layer's share rounded as the sheet shows it.
    const double rwl = v.ResidualWaterLevel;
    double overburden = 0;
    double sumSat = 0;
    double sumSub = 0;
    enum class Phase { AboveWater, CrossingWater, BelowWater } phase = Phase::AboveWater;

    for (int i = 0; i < v.LayerCount; ++i) {
        SoilLayer& layer = v.SoilLayers[checked::Index(i, kMaxLayers)];
        const EarthPressureLayerTexts& lt = t.Layers[static_cast<std::size_t>(i)];
        layer.BottomLevel = ValueOfText(lt.Txt下側標高);
        layer.Soil = SoilTypeOfText(lt.Cmb土質);
        layer.UnitWeightWet = ValueOfText(lt.TxtGanmat);
        layer.UnitWeightSubmerged = ValueOfText(lt.TxtGanmad);
        layer.FrictionAngle = ValueOfText(lt.TxtFai);
        layer.Cohesion = ValueOfText(lt.Txt粘着力);
        layer.CohesionRefLevel = ValueOfText(lt.TxtZ標高);
        layer.CohesionIncreaseRate = ValueOfText(lt.Txt増加割合);

        const double top = i == 0 ? v.GroundLevel : v.SoilLayers[static_cast<std::size_t>(i - 1)].BottomLevel;
        if (phase == Phase::AboveWater) {
            const bool first = i == 0;
            const double surcharge = first ? v.ActiveSurchargeSeismic : 0.0;
            if (layer.BottomLevel >= rwl) {
                overburden = overburden + RoundHalfUp((top - layer.BottomLevel) * layer.UnitWeightWet, 2) + surcharge;
                continue;
            }
            overburden = overburden + RoundHalfUp((top - rwl) * layer.UnitWeightWet, 2) + surcharge;
            phase = Phase::CrossingWater;
        }
        const double gammaSat = v.WaterUnitWeight + layer.UnitWeightSubmerged;
        double h;
        if (phase == Phase::CrossingWater) {
            h = rwl - layer.BottomLevel;
            phase = Phase::BelowWater;
        } else {
            h = top - layer.BottomLevel;
        }
        layer.ApparentSeismicCoeff = CalcApparentSeismicCoefficient(
            v.SeismicCoeff, overburden, sumSat, sumSub, h, gammaSat, 0, v.Standard);
        sumSat = sumSat + h * gammaSat;
        sumSub = sumSub + (gammaSat - 10) * h;
    }
}

}  // namespace earth_pressure
