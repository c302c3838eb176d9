// The checks of the whole earth-pressure input before a run, over the texts
// of the input window: the first fault, its label and the control that gets
// the focus.

#include "earth_pressure/core/InputFields.h"
#include "ValidInputTexts.h"

#include <gtest/gtest.h>

#include <functional>

using namespace earth_pressure;

namespace {

using valid_input::kClay;
using valid_input::kSand;

// The texts of the checks; φ boxes of clay rows are disabled.
struct InputTexts {
    // The window's texts as typed; each case edits its own copy before the checks read it.
    EarthPressureFormTexts texts;
    // One flag per layer row, passed to the checks next to the texts. Value-initialisation leaves
    // every flag false, so Valid must set them.
    std::array<bool, kMaxLayers> phiEnabled{};
};

using valid_input::Layer;

// A valid input: two sand layers over a clay layer, port standard.
InputTexts Valid()
{
    // Built fresh for each case, so one case's edits never reach the next.
    InputTexts in;
    EarthPressureFormTexts& t = in.texts;
    valid_input::FillLevelsAnglesAndLayers(t);
    // Only row 2, the clay layer, is false, matching the case where an empty φ there puts the
    // focus on Cmb土質_2 rather than TxtFai_2.
    in.phiEnabled = {true, true, false, true, true, true, true, true};
    return in;
}

using Fault = InputFault;

// One check case: name is printed with every failed expectation, edit changes a valid input, and
// an empty expect means no fault.
struct Case {
    const char* name;
    std::function<void(InputTexts&)> edit;
    std::optional<Fault> expect;
};

}  // namespace

// Cases follow the order of the checks, numbered in their names, with the boundary beside each
// fault. An order fault names the field above the one edited: HWL above the ground gives 地表面高, RWL
// above HWL gives HWL, LWL above RWL gives RWL. Layer labels count from 1 and control names from
// 0, so an edit to Layers[2] that clashes with the layer above gives 第2層 and _1.
TEST(EarthPressureValidation, EachCheckWithItsLabelAndFocus)
{
    const Case cases[] = {
        {"valid", [](InputTexts&) {}, std::nullopt},
        {"1 HWL above ground", [](InputTexts& i) { i.texts.TxtHWL = "+3.01"; }, Fault{"地表面高", "Txt地表面高"}},
        {"1 HWL equal to ground", [](InputTexts& i) { i.texts.TxtHWL = "+3.00"; i.texts.TxtRWL = "+1.00"; }, std::nullopt},
        {"2 RWL above HWL", [](InputTexts& i) { i.texts.TxtRWL = "+1.60"; i.texts.Txt動水圧計算水位 = "+2.00"; }, Fault{"HWL", "TxtHWL"}},
        {"2 RWL equal to HWL", [](InputTexts& i) { i.texts.TxtRWL = "+1.50"; i.texts.Txt動水圧計算水位 = "+1.50"; }, std::nullopt},
        {"3 LWL above RWL", [](InputTexts& i) { i.texts.TxtLWL = "+1.10"; }, Fault{"RWL", "TxtRWL"}},
        {"3 LWL equal to RWL", [](InputTexts& i) { i.texts.TxtLWL = "+1.00"; }, std::nullopt},
        {"4 seabed above LWL", [](InputTexts& i) { i.texts.Txt設計水深 = "+0.01"; }, Fault{"LWL", "TxtLWL"}},
        {"4 seabed equal to LWL", [](InputTexts& i) { i.texts.Txt設計水深 = "±0.00"; }, std::nullopt},
        {"5 hydro level below RWL", [](InputTexts& i) { i.texts.Txt動水圧計算水位 = "+0.99"; },
         Fault{"動水圧計算水位", "Txt動水圧計算水位"}},
        {"5 not tested under fishing ports", [](InputTexts& i) { i.texts.Txt動水圧計算水位 = "junk"; i.texts.Opn港湾基準 = false; },
         std::nullopt},
        {"6 δ 30 passes", [](InputTexts& i) { i.texts.Txt壁面摩擦角 = "30.0"; }, std::nullopt},
        {"6 δ 30.1 fails", [](InputTexts& i) { i.texts.Txt壁面摩擦角 = "30.1"; }, Fault{"壁面摩擦角δ", "Txt壁面摩擦角"}},
        {"6 δ 0 fails", [](InputTexts& i) { i.texts.Txt壁面摩擦角 = "0.0"; }, Fault{"壁面摩擦角δ", "Txt壁面摩擦角"}},
        {"6 δ empty fails", [](InputTexts& i) { i.texts.Txt壁面摩擦角 = ""; }, Fault{"壁面摩擦角δ", "Txt壁面摩擦角"}},
        {"7 ψ empty", [](InputTexts& i) { i.texts.Txt鉛直角 = ""; }, Fault{"鉛直角ψ", "Txt鉛直角"}},
        {"7 ψ 30.5", [](InputTexts& i) { i.texts.Txt鉛直角 = "30.5"; }, Fault{"鉛直角ψ", "Txt鉛直角"}},
        {"8 β active", [](InputTexts& i) { i.texts.Txt主水平角 = "31"; },
         Fault{"主働側地表面が水平と成す角度β", "Txt主水平角"}},
        {"9 β passive empty", [](InputTexts& i) { i.texts.Txt受水平角 = ""; },
         Fault{"受働側地表面が水平と成す角度β", "Txt受水平角"}},
        {"10 equal bottoms fail with the upper layer", [](InputTexts& i) { i.texts.Layers[2].Txt下側標高 = "-11.00"; },
         Fault{"第2層の下側標高", "Txt下側標高_1"}},
        {"10 rows beyond the count are not looked at", [](InputTexts& i) { i.texts.Layers[3].Txt下側標高 = "+9.00"; },
         std::nullopt},
        {"11a soil type empty", [](InputTexts& i) { i.texts.Layers[1].Cmb土質 = ""; }, Fault{"第2層の土質", "Cmb土質_1"}},
        {"11b γt empty", [](InputTexts& i) { i.texts.Layers[0].TxtGanmat = ""; }, Fault{"第1層のγt", "TxtGanmat_0"}},
        {"11c γ' empty", [](InputTexts& i) { i.texts.Layers[0].TxtGanmad = ""; }, Fault{"第1層のγ'", "TxtGanmad_0"}},
        {"11d φ empty, clay: focus on its soil list", [](InputTexts& i) { i.texts.Layers[2].TxtFai = ""; },
         Fault{"第3層の内部摩擦角φ", "Cmb土質_2"}},
        {"11d φ empty, sand", [](InputTexts& i) { i.texts.Layers[1].TxtFai = ""; },
         Fault{"第2層の内部摩擦角φ", "TxtFai_1"}},
        {"11e sand φ 0", [](InputTexts& i) { i.texts.Layers[0].TxtFai = "0.0"; }, Fault{"第1層の内部摩擦角φ", "TxtFai_0"}},
        {"11e clay φ 0 passes", [](InputTexts& i) { i.texts.Layers[2].TxtFai = "0.0"; }, std::nullopt},
        {"11f clay c empty", [](InputTexts& i) { i.texts.Layers[2].Txt粘着力 = ""; },
         Fault{"第3層の粘着力c", "Txt粘着力_2"}},
        {"11f clay c 0 passes", [](InputTexts& i) { i.texts.Layers[2].Txt粘着力 = "0.0"; }, std::nullopt},
        {"11g clay Z0 empty", [](InputTexts& i) { i.texts.Layers[2].TxtZ標高 = ""; }, Fault{"第3層のZ=0時標高", "TxtZ標高_2"}},
        {"11h clay rate empty", [](InputTexts& i) { i.texts.Layers[2].Txt増加割合 = ""; }, Fault{"第3層の増加割合", "Txt増加割合_2"}},
        {"11h first layer", [](InputTexts& i) { i.texts.Layers[0].Cmb土質 = kClay; i.texts.Layers[0].Txt増加割合 = ""; },
         Fault{"第1層の増加割合", "Txt増加割合_0"}},
        {"11 sand clay fields not looked at", [](InputTexts& i) { i.texts.Layers[0].Txt粘着力 = ""; i.texts.Layers[0].TxtZ標高 = ""; },
         std::nullopt},
        {"11 other soil text passes e-h", [](InputTexts& i) { i.texts.Layers[0].Cmb土質 = "礫"; i.texts.Layers[0].TxtFai = "0"; },
         std::nullopt},
        {"empty layer count: no layer check", [](InputTexts& i) { i.texts.Cmb土層層数 = ""; i.texts.Layers[0].Cmb土質 = ""; },
         std::nullopt},
        // Only the first fault is reported.
        {"first fault only", [](InputTexts& i) { i.texts.Txt壁面摩擦角 = ""; i.texts.Layers[0].Cmb土質 = ""; i.texts.TxtHWL = "+9.00"; },
         Fault{"地表面高", "Txt地表面高"}},
        {"layer order before layer fields",
         [](InputTexts& i) { i.texts.Layers[0].Cmb土質 = ""; i.texts.Layers[2].Txt下側標高 = "+1.00"; },
         Fault{"第2層の下側標高", "Txt下側標高_1"}},
        {"all layer checks of a layer before the next",
         [](InputTexts& i) { i.texts.Layers[0].Txt増加割合 = ""; i.texts.Layers[0].Cmb土質 = kClay; i.texts.Layers[1].Cmb土質 = ""; },
         Fault{"第1層の増加割合", "Txt増加割合_0"}},
    };
    // Each case starts from a new Valid input and applies only its own edit.
    for (const Case& c : cases) {
        InputTexts in = Valid();
        c.edit(in);
        // Only the first fault is returned, as the "first fault only" case shows with three faults
        // at once.
        const auto got = FirstInputFault(in.texts, in.phiEnabled);
        // Presence is compared first, so a missing or unexpected fault is reported by name without
        // reading an empty optional.
        EXPECT_EQ(got.has_value(), c.expect.has_value()) << c.name;
        // Label and control are compared only when both sides hold a fault.
        if (got && c.expect) {
            EXPECT_EQ(got->label, c.expect->label) << c.name;
            EXPECT_EQ(got->control, c.expect->control) << c.name;
        }
    }
}

// Geometry the run cannot work with, refused after the checks above: each
// fault names the field to change.
TEST(EarthPressureValidation, GeometryTheRunCannotWorkWith)
{
    // Geometry cases. Each edited input must first pass FirstInputFault, so every fault here comes
    // from FirstGeometryFault. Worked bounds: a first-layer bottom of +3.00 or +4.00 fails and
    // +2.99 passes, and a seabed of -24.50 fails while -24.49 passes, so a bottom level equal to
    // the limit counts as a fault.
    const Case cases[] = {
        {"valid", [](InputTexts&) {}, std::nullopt},
        {"first layer ends at the ground", [](InputTexts& i) { i.texts.Layers[0].Txt下側標高 = "+3.00"; },
         Fault{"第1層の下側標高", "Txt下側標高_0"}},
        {"first layer ends above the ground", [](InputTexts& i) { i.texts.Layers[0].Txt下側標高 = "+4.00"; },
         Fault{"第1層の下側標高", "Txt下側標高_0"}},
        {"first layer ends just below the ground", [](InputTexts& i) { i.texts.Layers[0].Txt下側標高 = "+2.99"; },
         std::nullopt},
        {"layers end above the seabed", [](InputTexts& i) { i.texts.Txt設計水深 = "-30.00"; },
         Fault{"第3層の下側標高", "Txt下側標高_2"}},
        // No soil below the seabed leaves the passive side without a row.
        {"layers end at the seabed", [](InputTexts& i) { i.texts.Txt設計水深 = "-24.50"; },
         Fault{"第3層の下側標高", "Txt下側標高_2"}},
        {"layers end just below the seabed", [](InputTexts& i) { i.texts.Txt設計水深 = "-24.49"; }, std::nullopt},
        {"one layer, above the seabed",
         [](InputTexts& i) {
             // With one layer, Layers[0]'s bottom is the last bottom, so the seabed test falls on
             // it.
             i.texts.Cmb土層層数 = "1";
             i.texts.Txt設計水深 = "-9.00";
         },
         Fault{"第1層の下側標高", "Txt下側標高_0"}},
        {"hydrodynamic level above the ground", [](InputTexts& i) { i.texts.Txt動水圧計算水位 = "+3.10"; },
         Fault{"動水圧計算水位", "Txt動水圧計算水位"}},
        {"hydrodynamic level above the ground, fishing port",
         [](InputTexts& i) {
             // Under the fishing-port standard, a hydrodynamic level above the ground is not
             // refused.
             i.texts.Opn港湾基準 = false;
             i.texts.Txt動水圧計算水位 = "+3.10";
         },
         std::nullopt},
        {"clay without cohesion", [](InputTexts& i) { i.texts.Layers[2].Txt粘着力 = "0.0"; },
         Fault{"第3層の粘着力c", "Txt粘着力_2"}},
        {"clay with c 0 growing with depth",
         [](InputTexts& i) {
             // Zero cohesion passes once a positive increase rate is given.
             i.texts.Layers[2].Txt粘着力 = "0.0";
             i.texts.Layers[2].Txt増加割合 = "1.50";
         },
         std::nullopt},
        {"sand φ below the active ground slope", [](InputTexts& i) { i.texts.Txt主水平角 = "25.0"; i.texts.Layers[1].TxtFai = "24.9"; },
         Fault{"第2層の内部摩擦角φ", "TxtFai_1"}},
        // sin(φ - β) = 0: the failure angle divides by it.
        {"sand φ equal to the slope", [](InputTexts& i) { i.texts.Txt主水平角 = "30.0"; i.texts.Layers[1].TxtFai = "30.0"; },
         Fault{"第2層の内部摩擦角φ", "TxtFai_1"}},
    };
    for (const Case& c : cases) {
        // An immediately invoked lambda builds the edited input, so `in` can stay const.
        const InputTexts in = [&] {
            InputTexts i = Valid();
            c.edit(i);
            return i;
        }();
        // ASSERT stops the test at a case the earlier checks would catch, since those checks hold
        // for every case here.
        ASSERT_FALSE(FirstInputFault(in.texts, in.phiEnabled).has_value()) << c.name;
        // Takes only the texts, with no φ flags.
        const auto got = FirstGeometryFault(in.texts);
        // The whole optional is compared, so absence and both fields are checked at once.
        EXPECT_EQ(got, c.expect) << c.name;
    }
}
