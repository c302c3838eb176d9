#pragma once
// Sample set B as an anchored-wall project: the earth-pressure rows of the
// one-sand-layer sample cut at the tie-rod level +2.50, and the texts the
// anchored-wall window holds after its new-project defaults under the port
// standard; and a hand-made ground of a few layers for the anchorage.
// Header-only, shared by the core and the run tests.

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "earth_pressure/core/SampleInput.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"

#include <cstdint>
#include <vector>

namespace anchored_sample {

// The anchored-wall window's sample, as a new project fills it.
inline sheet_pile_design::AnchoredWallFormTexts DefaultWindowTexts()
{
    return anchored_wall_fields::SampleInputTexts();
}

struct EarthPressure {
    earth_pressure::EarthPressureVariables vars;
    earth_pressure::EarthPressureTable table;
};

// The earth-pressure run of sample set B for an anchored wall with the tie
// rod at `tieRodLevel`; `change` may edit the window texts first.
template <typename Change>
EarthPressure SampleB(double tieRodLevel, Change change)
{
    EarthPressure run;
    earth_pressure::EarthPressureFormTexts texts = earth_pressure::SampleInputTexts(1);
    change(texts);
    earth_pressure::ReadEarthPressureInputTexts(texts, run.vars);
    earth_pressure::BuildEarthPressureSublayerTable(run.vars, tieRodLevel, run.table);
    earth_pressure::ComputeEarthPressureLayers(run.vars, run.table);
    return run;
}

inline EarthPressure SampleB(double tieRodLevel = 2.5)
{
    return SampleB(tieRodLevel, [](earth_pressure::EarthPressureFormTexts&) {});
}

struct Layer {
    double top, bottom, activeAngle, passiveAngle;
};

// Active rows of both cases, the same layers in each.
inline earth_pressure::EarthPressureTable Ground(const std::vector<Layer>& layers)
{
    earth_pressure::EarthPressureTable t;
    for (int c = 0; c < 2; ++c) {
        for (std::size_t k = 0; k < layers.size(); ++k) {
            earth_pressure::EarthPressureRow& row = t.Row(c, 0, static_cast<int>(k));
            row.TopLevel = layers[k].top;
            row.BottomLevel = layers[k].bottom;
            row.Thickness = RoundHalfUp(layers[k].top - layers[k].bottom, 2);
            row.ActiveFailureAngle = layers[k].activeAngle;
            row.PassiveFailureAngle = layers[k].passiveAngle;
        }
        t.Row(c, 0, 0).RowCount = static_cast<std::int16_t>(layers.size() - 1);
    }
    return t;
}

// Three layers between the tie level +1.0 and the seabed -10.0, and one below.
inline const std::vector<Layer> kThreeLayers = {
    {3.0, 1.0, 50, 30}, {1.0, -2.0, 55, 30}, {-2.0, -10.0, 50, 25}, {-10.0, -15.0, 45, 35}};

// An H-beam 428×407×20×35 anchorage of SKK400 (1 mm corrosion, top at
// +2.00) held by tie rods 2.0 m apart at +1.00, allowed 5 cm of
// displacement; the ground's lateral resistance that of the method's ground.
inline void HBeamAnchorage(sheet_pile_design::AnchoredWallInputs& in, sheet_pile_design::AnchorMethod method)
{
    in.Method = method;
    in.AnchorTypeText = "H型鋼";
    in.AnchorSection = "428×407×20×35";
    in.AnchorGrade = "SKK400";
    in.AnchorCorrosion = 1;
    in.AnchorYoungModulus = 200;
    in.AnchorInertiaCorroded = 110000;
    in.AnchorModulusCorroded = 5190;
    in.LateralResistanceK = method == sheet_pile_design::AnchorMethod::Chang ? 20000 : 2100;
    in.AnchorTopLevel = 2.0;
    in.TieRodLevel = 1.0;
    in.TieRodSpacing = 2.0;
    in.AnchorAllowDispNormal = 5.0;
    in.AnchorAllowDispSeismic = 5.0;
}

}  // namespace anchored_sample
