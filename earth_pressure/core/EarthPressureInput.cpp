#include "earth_pressure/core/EarthPressureInput.h"

#include <cmath>

#include "earth_pressure/core/EarthPressureCoefficients.h"
#include "earth_pressure/core/InputFields.h"
#include "numeric/NumberRules.h"

namespace earth_pressure {

void ReadEarthPressureInputTexts(const EarthPressureFormTexts& t, EarthPressureVariables& v)
{
    for (const InputField& f : GeneralInputFields())
        f.store(t, v);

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
        for (const LayerField& f : LayerInputFields())
            f.store(lt, layer);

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
        layer.ApparentSeismicCoeff = CalcLayerApparentSeismicCoefficient(
            i, v.SeismicCoeff, overburden, sumSat, sumSub, h, gammaSat, 0, v.Standard);
        sumSat = sumSat + h * gammaSat;
        sumSub = sumSub + (gammaSat - 10) * h;
    }
}

}  // namespace earth_pressure
