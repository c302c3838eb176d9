/*
 * Tests FirstInputFault and TieRodLevelFault, which check the earth-pressure input texts before a
 * run. Each table case edits its own fresh copy of one valid input and states the single fault it
 * expects (label, field to focus and layer index) or none. Cases come in pairs around each limit,
 * so an equal value is shown to pass where one a hundredth beyond fails. The checks run in a fixed
 * order and report only the first fault, so the cases with several edits pin that order: the
 * ground and water levels first, then the order of the layer bottoms, then every field of one
 * layer before the next layer.
 */
#include "earth_pressure/Validation.h"

#include <gtest/gtest.h>

#include <functional>

using namespace ep_validation;

namespace {

// A valid input: two sand layers over a clay layer, port standard.
InputTexts Valid()
{
    // Levels descend from ground +3.00 through HWL +1.50, RWL +1.00 and LWL ±0.00 to the seabed at
    // -12.60, and the hydrodynamic level equals the RWL, so each level check passes with room or
    // exactly at its limit.
    InputTexts in;
    in.ground = "+3.00";
    in.seabed = "-12.60";
    in.hwl = "+1.50";
    in.lwl = "±0.00";
    in.rwl = "+1.00";
    in.hydroLevel = "+1.00";
    in.portStandard = true;
    in.wallFriction = "15.0";
    in.wallInclination = "0.0";
    in.activeAngle = "0.0";
    in.passiveAngle = "0.0";
    // Only the first three rows are checked, which is why an edit to layers[3] changes nothing.
    in.layerCount = "3";
    // Bottoms fall strictly from -8.10 to -11.00 to -24.50; making two of them equal is a fault
    // reported on the upper layer.
    in.layers[0] = {"-8.10", kSand, "18.0", "10.0", "40.0", true, "0.0", "0.00", "0.00"};
    in.layers[1] = {"-11.00", kSand, "18.0", "10.0", "34.0", true, "0.0", "0.00", "0.00"};
    // The clay row fills cohesion, Z0 and rate, which are only checked for clay; the sand rows'
    // copies of them are never read.
    in.layers[2] = {"-24.50", kClay, "18.0", "6.3", "30.0", false, "60.0", "0.00", "0.00"};
    return in;
}

// A Case with no expected fault means the edited input must pass every check.
struct Case {
    const char* name;
    std::function<void(InputTexts&)> edit;
    std::optional<Fault> expect;
};

}  // namespace

TEST(EarthPressureValidation, EachCheckWithItsLabelAndFocus)
{
    using F = Field;
    // A fault is named by the upper field of a pair: an HWL above the ground reports the ground,
    // and an RWL above the HWL reports the HWL. An empty φ on a clay layer focuses that layer's
    // soil list instead of its φ box.
    const Case cases[] = {
        {"valid", [](InputTexts&) {}, std::nullopt},
        {"1 HWL above ground", [](InputTexts& i) { i.hwl = "+3.01"; }, Fault{"地表面高", F::Ground}},
        {"1 HWL equal to ground", [](InputTexts& i) { i.hwl = "+3.00"; i.rwl = "+1.00"; }, std::nullopt},
        {"2 RWL above HWL", [](InputTexts& i) { i.rwl = "+1.60"; i.hydroLevel = "+2.00"; }, Fault{"HWL", F::Hwl}},
        {"2 RWL equal to HWL", [](InputTexts& i) { i.rwl = "+1.50"; i.hydroLevel = "+1.50"; }, std::nullopt},
        {"3 LWL above RWL", [](InputTexts& i) { i.lwl = "+1.10"; }, Fault{"RWL", F::Rwl}},
        {"3 LWL equal to RWL", [](InputTexts& i) { i.lwl = "+1.00"; }, std::nullopt},
        {"4 seabed above LWL", [](InputTexts& i) { i.seabed = "+0.01"; }, Fault{"LWL", F::Lwl}},
        {"4 seabed equal to LWL", [](InputTexts& i) { i.seabed = "±0.00"; }, std::nullopt},
        {"5 hydro level below RWL", [](InputTexts& i) { i.hydroLevel = "+0.99"; },
         Fault{"動水圧計算水位", F::HydroLevel}},
        {"5 not tested under fishing ports", [](InputTexts& i) { i.hydroLevel = "junk"; i.portStandard = false; },
         std::nullopt},
        {"6 δ 30 passes", [](InputTexts& i) { i.wallFriction = "30.0"; }, std::nullopt},
        {"6 δ 30.1 fails", [](InputTexts& i) { i.wallFriction = "30.1"; }, Fault{"壁面摩擦角δ", F::WallFriction}},
        {"6 δ 0 fails", [](InputTexts& i) { i.wallFriction = "0.0"; }, Fault{"壁面摩擦角δ", F::WallFriction}},
        {"6 δ empty fails", [](InputTexts& i) { i.wallFriction = ""; }, Fault{"壁面摩擦角δ", F::WallFriction}},
        {"7 ψ empty", [](InputTexts& i) { i.wallInclination = ""; }, Fault{"鉛直角ψ", F::WallInclination}},
        {"7 ψ 30.5", [](InputTexts& i) { i.wallInclination = "30.5"; }, Fault{"鉛直角ψ", F::WallInclination}},
        {"8 β active", [](InputTexts& i) { i.activeAngle = "31"; },
         Fault{"主働側地表面が水平と成す角度β", F::ActiveAngle}},
        {"9 β passive empty", [](InputTexts& i) { i.passiveAngle = ""; },
         Fault{"受働側地表面が水平と成す角度β", F::PassiveAngle}},
        {"10 equal bottoms fail with the upper layer", [](InputTexts& i) { i.layers[2].bottom = "-11.00"; },
         Fault{"第2層の下側標高", F::LayerBottom, 1}},
        {"10 rows beyond the count are not looked at", [](InputTexts& i) { i.layers[3].bottom = "+9.00"; },
         std::nullopt},
        {"11a soil type empty", [](InputTexts& i) { i.layers[1].soil = ""; }, Fault{"第2層の土質", F::LayerSoil, 1}},
        {"11b γt empty", [](InputTexts& i) { i.layers[0].gammaT = ""; }, Fault{"第1層のγt", F::LayerGammaT, 0}},
        {"11c γ' empty", [](InputTexts& i) { i.layers[0].gammaD = ""; }, Fault{"第1層のγ'", F::LayerGammaD, 0}},
        {"11d φ empty, clay: focus on its soil list", [](InputTexts& i) { i.layers[2].phi = ""; },
         Fault{"第3層の内部摩擦角φ", F::LayerSoil, 2}},
        {"11d φ empty, sand", [](InputTexts& i) { i.layers[1].phi = ""; },
         Fault{"第2層の内部摩擦角φ", F::LayerPhi, 1}},
        {"11e sand φ 0", [](InputTexts& i) { i.layers[0].phi = "0.0"; }, Fault{"第1層の内部摩擦角φ", F::LayerPhi, 0}},
        {"11e clay φ 0 passes", [](InputTexts& i) { i.layers[2].phi = "0.0"; }, std::nullopt},
        {"11f clay c empty", [](InputTexts& i) { i.layers[2].cohesion = ""; },
         Fault{"第3層の粘着力c", F::LayerCohesion, 2}},
        {"11f clay c 0 passes", [](InputTexts& i) { i.layers[2].cohesion = "0.0"; }, std::nullopt},
        {"11g clay Z0 empty", [](InputTexts& i) { i.layers[2].z0 = ""; }, Fault{"第3層のZ=0時標高", F::LayerZ0, 2}},
        {"11h clay rate empty", [](InputTexts& i) { i.layers[2].rate = ""; }, Fault{"第3層の増加割合", F::LayerRate, 2}},
        {"11h first layer", [](InputTexts& i) { i.layers[0].soil = kClay; i.layers[0].rate = ""; },
         Fault{"第1層の増加割合", F::LayerRate, 0}},
        {"11 sand clay fields not looked at", [](InputTexts& i) { i.layers[0].cohesion = ""; i.layers[0].z0 = ""; },
         std::nullopt},
        {"11 other soil text passes e-h", [](InputTexts& i) { i.layers[0].soil = "礫"; i.layers[0].phi = "0"; },
         std::nullopt},
        {"empty layer count: no layer check", [](InputTexts& i) { i.layerCount = ""; i.layers[0].soil = ""; },
         std::nullopt},
        // Only the first fault is reported.
        {"first fault only", [](InputTexts& i) { i.wallFriction = ""; i.layers[0].soil = ""; i.hwl = "+9.00"; },
         Fault{"地表面高", F::Ground}},
        {"layer order before layer fields",
         [](InputTexts& i) { i.layers[0].soil = ""; i.layers[2].bottom = "+1.00"; },
         Fault{"第2層の下側標高", F::LayerBottom, 1}},
        {"all layer checks of a layer before the next",
         [](InputTexts& i) { i.layers[0].rate = ""; i.layers[0].soil = kClay; i.layers[1].soil = ""; },
         Fault{"第1層の増加割合", F::LayerRate, 0}},
    };
    // A new Valid() for each case keeps one case's edits out of the next.
    for (const Case& c : cases) {
        InputTexts in = Valid();
        c.edit(in);
        const auto got = FirstInputFault(in);
        // Presence is compared first; the fields are compared only when both sides hold a fault,
        // so a missing or extra fault fails once and not three times.
        EXPECT_EQ(got.has_value(), c.expect.has_value()) << c.name;
        if (got && c.expect) {
            EXPECT_EQ(got->label, c.expect->label) << c.name;
            EXPECT_EQ(got->field, c.expect->field) << c.name;
            EXPECT_EQ(got->layer, c.expect->layer) << c.name;
        }
    }
}

TEST(EarthPressureValidation, TieRodLevelMustLieAboveLwl)
{
    // An equal T.R.L. and LWL is refused, so the tie-rod point must lie strictly above the LWL;
    // "+0.01" is the smallest step that passes.
    EXPECT_TRUE(TieRodLevelFault("±0.00", "±0.00").has_value());
    EXPECT_EQ(TieRodLevelFault("", "±0.00")->label, QStringLiteral("タイ材取付点T.R.L"));
    EXPECT_FALSE(TieRodLevelFault("+0.01", "±0.00").has_value());
}
