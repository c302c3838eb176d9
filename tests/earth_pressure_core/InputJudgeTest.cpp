// The one judge of the earth-pressure window, over the boundary cases of its
// fields: each either computes (the rows of the run can be built and
// filled) or names the one field that keeps the run from working.

#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "earth_pressure/core/EarthPressureRows.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/SampleInput.h"
#include "ValidInputTexts.h"

namespace earth_pressure {
namespace {

using valid_input::kClay;
using valid_input::kSand;
using valid_input::Layer;

EarthPressureFormTexts Valid()
{
    EarthPressureFormTexts t;
    t.Txtタイトル = "岸壁";
    valid_input::FillLevelsAnglesAndLayers(t);
    t.Txt設計震度 = "0.19";
    t.Txt水の単位体積重量 = "10.1";
    t.Txt主荷重常 = "30.0";
    t.Txt主荷重地 = "15.0";
    t.Txt受荷重常 = "0.0";
    t.Txt受荷重地 = "0.0";
    return t;
}

// One layer under a deep seabed: the rows in the hydrodynamic zone (L.W.L
// to the seabed) are cut at the pitch.
void DeepSeabed(EarthPressureFormTexts& t, const char* seabed, const char* bottom, const char* pitch)
{
    t.Txt設計水深 = seabed;
    t.Cmb土層層数 = "1";
    t.Layers[0].Txt下側標高 = bottom;
    t.Cmb動水圧計算ピッチ = pitch;
}

constexpr std::array<bool, kMaxLayers> kPhiEnabled = {true, true, false, true, true, true, true, true};

// Sample set A down to three layers, the second of clay whose cohesion grows
// by 5 a metre from −5.50, from `c` there: a row of the seismic case from
// −4.50 to −5.50 then has a mean cohesion of 0 where c is 2.5.
void ClayGrowingThroughZero(EarthPressureFormTexts& t, const char* c)
{
    t = earth_pressure::SampleInputTexts(0);
    t.TxtLWL = "-0.50";
    t.TxtRWL = t.Txt動水圧計算水位 = "-0.01";
    t.Cmb土層層数 = "3";
    t.Layers[0].Txt下側標高 = "±0.00";
    t.Layers[1].Cmb土質 = "粘性土";
    t.Layers[1].Txt粘着力 = c;
    t.Layers[1].TxtZ標高 = "-5.50";
    t.Layers[1].Txt増加割合 = "5.00";
}

struct Case {
    const char* name;
    std::function<void(EarthPressureFormTexts&)> edit;
    std::optional<InputFault> expect;
};

TEST(EarthPressureJudge, BoundaryCasesComputeOrNameOneField)
{
    const Case cases[] = {
        {"the sample", [](EarthPressureFormTexts&) {}, std::nullopt},
        // A numeric box holds one number, or is named: a run would take the
        // number at the start of its text and drop the rest.
        {"a seismic coefficient of 0.15", [](EarthPressureFormTexts& t) { t.Txt設計震度 = "0.15"; }, std::nullopt},
        {"a seismic coefficient of \".\"", [](EarthPressureFormTexts& t) { t.Txt設計震度 = "."; },
         InputFault{"設計震度", "Txt設計震度"}},
        {"the ground at +3.00", [](EarthPressureFormTexts& t) { t.Txt地表面高 = "+3.00"; }, std::nullopt},
        {"the ground at \"+\"", [](EarthPressureFormTexts& t) { t.Txt地表面高 = "+"; },
         InputFault{"地表面高", "Txt地表面高"}},
        {"L.W.L at ±0.00", [](EarthPressureFormTexts& t) { t.TxtLWL = "±0.00"; }, std::nullopt},
        {"L.W.L at \"-\"", [](EarthPressureFormTexts& t) { t.TxtLWL = "-"; }, InputFault{"LWL", "TxtLWL"}},
        {"L.W.L at \"±5.00\"", [](EarthPressureFormTexts& t) { t.TxtLWL = "±5.00"; }, InputFault{"LWL", "TxtLWL"}},
        {"H.W.L at +2.00", [](EarthPressureFormTexts& t) { t.TxtHWL = "+2.00"; }, std::nullopt},
        {"H.W.L at \"9+5.00\"", [](EarthPressureFormTexts& t) { t.TxtHWL = "9+5.00"; }, InputFault{"HWL", "TxtHWL"}},
        {"a first layer ending at -8.10", [](EarthPressureFormTexts& t) { t.Layers[0].Txt下側標高 = "-8.10"; }, std::nullopt},
        {"a first layer ending at \"-8-10\"", [](EarthPressureFormTexts& t) { t.Layers[0].Txt下側標高 = "-8-10"; },
         InputFault{"第1層の下側標高", "Txt下側標高_0"}},
        {"a second layer of γt \"1.8.0\"", [](EarthPressureFormTexts& t) { t.Layers[1].TxtGanmat = "1.8.0"; },
         InputFault{"第2層のγt", "TxtGanmat_1"}},
        {"the clay boxes of a sand layer are not read", [](EarthPressureFormTexts& t) { t.Layers[0].Txt粘着力 = "."; },
         std::nullopt},
        {"the hydrodynamic level is not read under the fishing-port standard",
         [](EarthPressureFormTexts& t) {
             t.Opn港湾基準 = false;
             t.Txt動水圧計算水位 = "+";
         },
         std::nullopt},
        {"a layer beyond the count is not read", [](EarthPressureFormTexts& t) { t.Layers[7].TxtGanmat = "."; },
         std::nullopt},
        {"R.W.L and the hydrodynamic level at the datum",
         [](EarthPressureFormTexts& t) { t.TxtRWL = "±0.00"; t.Txt動水圧計算水位 = "±0.00"; }, std::nullopt},
        {"H.W.L, R.W.L, L.W.L and the hydrodynamic level equal",
         [](EarthPressureFormTexts& t) { t.TxtHWL = t.TxtRWL = t.TxtLWL = t.Txt動水圧計算水位 = "+2.50"; }, std::nullopt},
        {"H.W.L at the ground", [](EarthPressureFormTexts& t) { t.TxtHWL = "+3.00"; }, std::nullopt},
        {"the seabed at L.W.L", [](EarthPressureFormTexts& t) { t.Txt設計水深 = "±0.00"; }, std::nullopt},
        {"the seabed at L.W.L, both -7.50",
         [](EarthPressureFormTexts& t) {
             t.Txt設計水深 = t.TxtLWL = "-7.50";
         },
         std::nullopt},
        {"the last layer ends at the seabed",
         [](EarthPressureFormTexts& t) {
             t.Cmb土層層数 = "2";
             t.Layers[1].Txt下側標高 = "-12.60";
         },
         InputFault{"第2層の下側標高", "Txt下側標高_1"}},
        {"one layer", [](EarthPressureFormTexts& t) { t.Cmb土層層数 = "1"; t.Layers[0].Txt下側標高 = "-30.00"; }, std::nullopt},
        {"eight layers",
         [](EarthPressureFormTexts& t) {
             t.Cmb土層層数 = "8";
             const char* bottoms[] = {"-2.00", "-4.00", "-6.00", "-8.00", "-10.00", "-12.00", "-14.00", "-30.00"};
             for (int i = 0; i < 8; ++i)
                 t.Layers[std::size_t(i)] = Layer(bottoms[i], kSand, "35.0", "0.0");
         },
         std::nullopt},
        {"a layer bottom of -99999",
         [](EarthPressureFormTexts& t) { t.Layers[2].Txt下側標高 = "-99999"; },
         InputFault{"第3層の下側標高", "Txt下側標高_2"}},
        {"sand φ equal to the active slope",
         [](EarthPressureFormTexts& t) { t.Txt主水平角 = "30.0"; t.Layers[1].TxtFai = "30.0"; },
         InputFault{"第2層の内部摩擦角φ", "TxtFai_1"}},
        // A smaller seismic coefficient takes the seismic case toward the
        // ordinary one, which computes; a larger φ need not mend it.
        {"seismic coefficient 1: no seismic coefficient for sand of 40°",
         [](EarthPressureFormTexts& t) { t.Txt設計震度 = "1.00"; },
         InputFault{"設計震度", "Txt設計震度"}},
        {"seismic coefficient 5 on a wall inclined 20°",
         [](EarthPressureFormTexts& t) { t.Txt設計震度 = "5.00"; t.Txt鉛直角 = "20.0"; },
         InputFault{"設計震度", "Txt設計震度"}},
        {"γ' 0 under the fishing-port standard with water of 10: the layer's γ', wherever its bottom",
         [](EarthPressureFormTexts& t) {
             t.Opn港湾基準 = false;
             t.Txt水の単位体積重量 = "10.0";
             t.Layers[1].TxtGanmad = "0.0";
             t.Layers[2].Txt下側標高 = "-34.50";
         },
         InputFault{"第2層のγ'", "TxtGanmad_1"}},
        {"γ' 0 below the water of the port standard with water of 10 and no load above it",
         [](EarthPressureFormTexts& t) {
             t.Txt水の単位体積重量 = "10.0";
             t.TxtHWL = t.TxtRWL = t.Txt動水圧計算水位 = "+3.00";
             t.Txt主荷重地 = "0.0";
             t.Layers[0].TxtGanmad = "0.0";
         },
         InputFault{"第1層のγ'", "TxtGanmad_0"}},
        {"rows in the hydrodynamic zone beyond the table at a pitch of 1.00 that 2.00 cuts few enough",
         [](EarthPressureFormTexts& t) { DeepSeabed(t, "-30.00", "-40.00", "1.00"); },
         InputFault{"動水圧計算ピッチ", "Cmb動水圧計算ピッチ"}},
        {"the same at a pitch of 2.00, which fits",
         [](EarthPressureFormTexts& t) { DeepSeabed(t, "-30.00", "-40.00", "2.00"); }, std::nullopt},
        {"clay without cohesion at its top",
         [](EarthPressureFormTexts& t) {
             t.Layers[2].Txt粘着力 = "0.0";
             t.Layers[2].TxtZ標高 = "-11.00";
             t.Layers[2].Txt増加割合 = "2.00";
         },
         InputFault{"第3層の粘着力c", "Txt粘着力_2"}},
        {"the hydrodynamic level at the datum with R.W.L above it",
         [](EarthPressureFormTexts& t) { t.Txt動水圧計算水位 = "±0.00"; },
         InputFault{"動水圧計算水位", "Txt動水圧計算水位"}},
        {"an empty hydrodynamic level", [](EarthPressureFormTexts& t) { t.Txt動水圧計算水位 = ""; },
         InputFault{"動水圧計算水位", "Txt動水圧計算水位"}},
        {"the hydrodynamic level is not judged under the fishing-port standard",
         [](EarthPressureFormTexts& t) { t.Txt動水圧計算水位 = ""; t.Opn港湾基準 = false; }, std::nullopt},
        {"γt = γ' = 0",
         [](EarthPressureFormTexts& t) { t.Layers[0].TxtGanmat = "0.0"; t.Layers[0].TxtGanmad = "0.0"; },
         InputFault{"第1層のγt", "TxtGanmat_0"}},
        {"γt = 0 alone", [](EarthPressureFormTexts& t) { t.Layers[0].TxtGanmat = "0.0"; }, std::nullopt},
        {"γ' = 0 alone", [](EarthPressureFormTexts& t) { t.Layers[1].TxtGanmad = "0.0"; }, std::nullopt},
        {"a clay layer with c growing from 0 above its top",
         [](EarthPressureFormTexts& t) {
             t.Layers[2].Txt粘着力 = "0.0";
             t.Layers[2].TxtZ標高 = "-5.00";
             t.Layers[2].Txt増加割合 = "2.00";
         },
         std::nullopt},
        {"clay whose mean cohesion in a seismic row is 0", [](EarthPressureFormTexts& t) { ClayGrowingThroughZero(t, "2.5"); },
         InputFault{"第2層の粘着力c", "Txt粘着力_1"}},
        {"the same clay from c 30", [](EarthPressureFormTexts& t) { ClayGrowingThroughZero(t, "30.0"); }, std::nullopt},
    };
    for (const Case& c : cases) {
        EarthPressureFormTexts t = Valid();
        c.edit(t);
        const auto got = JudgeEarthPressureInput(t, kPhiEnabled);
        EXPECT_EQ(got, c.expect) << c.name << ": " << (got ? got->label + " " + got->control : "none");
    }
}

// A run that fails where no one field mends it is no refusal: the failure
// goes on to Calculate, which tells its cause.
TEST(EarthPressureJudge, AFailureNoFieldMendsIsThrownOnWithItsCause)
{
    EarthPressureFormTexts t = Valid();
    DeepSeabed(t, "-70.00", "-80.00", "2.00");
    try {
        JudgeEarthPressureInput(t, kPhiEnabled);
        ADD_FAILURE() << "no failure";
    } catch (const InputQuantityError& e) {
        ADD_FAILURE() << "named a field: " << e.what();
    } catch (const CalcError& e) {
        EXPECT_NE(std::string(e.what()).find("行数が31を超えます"), std::string::npos) << e.what();
    }
    // An anchored wall's rows are cut at its tie rod: they are judged with
    // its design, not here.
    EXPECT_FALSE(JudgeEarthPressureInput(t, kPhiEnabled, Rows::JudgedWithTheDesign));
}

// The anchored-wall sample (one sand layer) with its water levels raised to
// one level: equal levels are only asked to be in order.
TEST(EarthPressureJudge, OneLayerWithEqualWaterLevelsComputes)
{
    EarthPressureFormTexts t = SampleInputTexts(1);
    t.TxtHWL = t.TxtRWL = t.TxtLWL = t.Txt動水圧計算水位 = "+2.50";
    const auto got = JudgeEarthPressureInput(t, kPhiEnabled);
    EXPECT_FALSE(got) << got->label;
    t.TxtHWL = t.TxtRWL = t.TxtLWL = t.Txt動水圧計算水位 = "±0.00";
    EXPECT_FALSE(JudgeEarthPressureInput(t, kPhiEnabled));
}

}  // namespace
}  // namespace earth_pressure
