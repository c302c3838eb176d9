/*
 * Composes a soil layer's label from its soil type, its cohesion and its unit weights, with the
 * weights chosen by where the layer lies against the residual water level.
 */
#include "earth_pressure/core/SoilLayerLabel.h"

#include "numeric/NumberRules.h"

namespace earth_pressure {

std::string SoilLayerLabel(const EarthPressureVariables& vars, int i)
{
    const SoilLayer& layer = vars.SoilLayers.at(checked::Index(i, kMaxLayers));
    std::string label = SoilTypeText(layer.Soil);
    if (layer.Soil == SoilType::Clay) {
        label += "c=" + ShortestNumberText(layer.Cohesion);
        if (layer.CohesionRefLevel == 0)
            label += "kN/m2";
        else
            label += "+" + ShortestNumberText(layer.CohesionIncreaseRate) + "Z" + "(Z=0 at " +
                     ShortestNumberText(layer.CohesionRefLevel) + ")";
    }
    const double rwl = vars.ResidualWaterLevel;
    const std::string wet = "γt=" + FormatNumber(layer.UnitWeightWet, "###") + "kN/m3";
    const std::string submerged = "γ'=" + FormatNumber(layer.UnitWeightSubmerged, "###") + "kN/m3";
    // A layer's top is the bottom of the layer above it, and the top layer counts as starting
    // above the water. With RWL +1.00, a top layer down to -8.10 shows both weights, and the next
    // layer, down to -11.00, shows only γ'.
    const bool topAbove = i == 0 || vars.SoilLayers[static_cast<std::size_t>(i - 1)].BottomLevel > rwl;
    if (layer.BottomLevel > rwl)
        label += wet;
    else if (topAbove)
        label += wet + " " + submerged;
    else
        label += submerged;
    return label;
}

}  // namespace earth_pressure
