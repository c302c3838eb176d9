// What the judge of an anchored wall refuses before a run: a message names a
// field only where some value of that field alone lets the failing step
// pass; the rows are cut at the tie rod, as the run cuts them, once the
// tie-rod level has been judged; any other failure of the run is no refusal
// but the run's, thrown on with its cause in words.

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureReactions.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/SampleInput.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

namespace {

using anchored_wall_fields::Field;
using earth_pressure::EarthPressureFormTexts;
using earth_pressure::InputFault;
using sheet_pile_design::AnchoredWallFormTexts;

struct Input {
    AnchoredWallFormTexts wall = anchored_wall_fields::SampleInputTexts();
    EarthPressureFormTexts earth = earth_pressure::SampleInputTexts(1);
};

// The boxes in use for this input.
bool CanLeave(Field field, const void* input)
{
    const auto& in = *static_cast<const Input*>(input);
    return anchored_wall_fields::BoxInUse(field, in.wall, in.earth);
}

std::optional<InputFault> Judge(const Input& in)
{
    return anchored_wall_fields::JudgeAnchoredWallInput(in.wall, CanLeave, &in, in.earth);
}

// A deep seabed whose rows in the hydrodynamic zone (L.W.L to the seabed)
// are cut at the pitch.
void DeepSeabed(Input& in, const char* seabed, const char* bottom, const char* pitch)
{
    in.earth.Txt設計水深 = seabed;
    in.earth.Layers[0].Txt下側標高 = bottom;
    in.earth.Cmb動水圧計算ピッチ = pitch;
}

// A pipe anchorage of diameter `phi` and thickness `t` (the sample's 9 when
// none), its section values as the window computes them.
void AnchoragePipe(Input& in, const char* phi, const char* t = nullptr)
{
    in.wall.Cmb控え工形式 = "鋼管杭";
    in.wall = anchored_wall_fields::AfterAnchorTypeChoice(in.wall);
    in.wall.Txt控Fai = phi;
    if (t)
        in.wall.Txt控t = t;
    in.wall = anchored_wall_fields::AfterAnchorPipeEdit(in.wall);
}

// Ground +2.50 over sand to +2.49 and clay of c 40 to −0.50, the seabed and
// the residual water at ±0.00, no seismic surcharge: no active pressure above
// the seabed.
void UnloadedWall(Input& in)
{
    auto& e = in.earth;
    e.Txt地表面高 = "+2.50";
    e.Txt設計水深 = e.TxtRWL = e.TxtLWL = e.Txt動水圧計算水位 = "±0.00";
    e.TxtHWL = "+2.00";
    e.Txt主荷重地 = "0.0";
    e.Cmb土層層数 = "2";
    e.Layers[0].Txt下側標高 = "+2.49";
    e.Layers[1] = {"-0.50", "粘性土", "19.0", "6.0", "0.0", "40.0", "-0.50", "0.00"};
}

// Water from +2.50 down to the seabed, the residual water at +2.30 (the
// hydrodynamic level following it) and the L.W.L at +2.00: under the
// sample's tie rod at +2.50 a seabed at +2.00 leaves a height of 0.50 m,
// whose flexibility number ω (h⁴/EI) rounds to 0.
void ShallowWater(Input& in, const char* ground, const char* seabed)
{
    auto& e = in.earth;
    e.Txt地表面高 = ground;
    e.TxtHWL = "+2.50";
    e.TxtRWL = "+2.30";
    e = earth_pressure::AfterResidualWaterLevelEdit(e);
    e.TxtLWL = "+2.00";
    e.Txt設計水深 = seabed;
}

struct Case {
    const char* name;
    std::function<void(Input&)> edit;
    std::optional<InputFault> expect;
};

TEST(AnchoredWallRefusals, EachNamesTheFieldWhoseValueAloneMendsIt)
{
    const Case cases[] = {
        {"the sample", [](Input&) {}, std::nullopt},
        // A box of numbers holds one number, or is named as the checks before a run name it.
        {"the tie rod at +2.00", [](Input& in) { in.wall.TxtTRL = "+2.00"; }, std::nullopt},
        {"the tie rod at \"2+36\"", [](Input& in) { in.wall.TxtTRL = "2+36"; }, InputFault{"タイ材取付点T.R.L", "TxtTRL"}},
        {"the tie rod at \"+\"", [](Input& in) { in.wall.TxtTRL = "+"; }, InputFault{"タイ材取付点T.R.L", "TxtTRL"}},
        {"a safety factor of 1.20", [](Input& in) { in.wall.Txt前安全率[0] = "1.20"; }, std::nullopt},
        {"an embedment safety factor of \"1.5.0\"", [](Input& in) { in.wall.Txt前安全率[0] = "1.5.0"; },
         InputFault{"ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(常時)", "Txt前安全率(0)"}},
        {"seismic coefficient 1: no seismic coefficient for sand of 30°",
         [](Input& in) { in.earth.Txt設計震度 = "1.00"; }, InputFault{"設計震度", "Txt設計震度"}},
        {"γ' 0 below the water with water of 10 and nothing loading the water's surface",
         [](Input& in) {
             in.earth.Txt水の単位体積重量 = "10.0";
             in.earth.Txt主荷重地 = "0.0";
             in.earth.TxtHWL = in.earth.TxtRWL = in.earth.Txt動水圧計算水位 = "+3.50";
             in.earth.Layers[0].TxtGanmad = "0.0";
         },
         InputFault{"第1層のγ'", "TxtGanmad_0"}},
        {"a front wall of pipes corroded through its wall",
         [](Input& in) {
             in.wall.Opn鋼矢板 = false;
             in.wall.Cmb前矢板種類 = "φ500";
             in.wall.Cmb前t = "9t";
             in.wall.Txt継手I = "100";
             in.wall.Txt前腐食代 = "9.00";
             in.wall.Txt前モーメントI[1] = in.wall.Txt前係数Z[1] = "0";
         },
         InputFault{"前面矢板腐食代", "Txt前腐食代"}},
        {"an anchorage pipe whose wall closes its bore",
         [](Input& in) {
             in.wall.Cmb控え工形式 = "鋼管杭";
             in.wall.Txt控Fai = "500.0";
             in.wall.Txt控t = "250";
             in.wall.Txt控えモーメントI = {"0", "0"};
             in.wall.Txt控え係数Z = {"0", "0"};
         },
         InputFault{"控え工鋼管杭のt", "Txt控t"}},
        {"a custom H-beam whose web is as wide as its flanges",
         [](Input& in) {
             in.wall.Cmb控え使用杭 = "その他";
             in.wall.Txt控え杭 = {"400", "20", "20", "10"};
             in.wall.Txt控えモーメントI = {"0", "0"};
         },
         InputFault{"控え工H形鋼のt1", "Txt控え杭(2)"}},
        // The apparent seismic coefficient of a soil hardly heavier than water
        // grows beyond any φ; a smaller seismic coefficient mends it.
        {"γ' 0 of the sample", [](Input& in) { in.earth.Layers[0].TxtGanmad = "0.0"; },
         InputFault{"設計震度", "Txt設計震度"}},
        {"a water unit weight of 0.1", [](Input& in) { in.earth.Txt水の単位体積重量 = "0.1"; },
         InputFault{"設計震度", "Txt設計震度"}},
        {"the tie rod at the L.W.L is named before the rows cut there are",
         [](Input& in) {
             in.wall.TxtTRL = "±0.00";
             in.earth.Txt設計震度 = "1.00";
         },
         InputFault{"タイ材取付点T.R.L", "TxtTRL"}},
        {"more rows above the seabed than the load table holds, which a pitch of 2.00 cuts few enough",
         [](Input& in) { DeepSeabed(in, "-25.00", "-60.00", "1.00"); }, InputFault{"動水圧計算ピッチ", "Cmb動水圧計算ピッチ"}},
        {"the same at a pitch of 2.00", [](Input& in) { DeepSeabed(in, "-25.00", "-60.00", "2.00"); }, std::nullopt},
        // No seismic coefficient the box takes gives sand of φ 1 a seismic
        // coefficient of pressure; a larger φ does (the sample's 30).
        {"φ 1 under the sample's seismic coefficient", [](Input& in) { in.earth.Layers[0].TxtFai = "1.0"; },
         InputFault{"第1層の内部摩擦角φ", "TxtFai_0"}},
        {"φ 20.1 under a ground slope of 20°",
         [](Input& in) {
             in.earth.Layers[0].TxtFai = "20.1";
             in.earth.Txt主水平角 = "20.0";
         },
         InputFault{"第1層の内部摩擦角φ", "TxtFai_0"}},
        // The thinnest wall the t box takes (0.05, shown as 0.1) closes a
        // bore of 0.1 but not one of 0.15; a wall shown as 0.0 is refused.
        {"an anchorage pipe of φ 0.1", [](Input& in) { AnchoragePipe(in, "0.1"); }, InputFault{"控え工鋼管杭のφ", "Txt控Fai"}},
        {"an anchorage pipe of φ 0.1 and t 0.02", [](Input& in) { AnchoragePipe(in, "0.1", "0.02"); },
         InputFault{"控え工鋼管杭のφ", "Txt控Fai"}},
        {"an anchorage pipe of φ 0.15 and t 0.1", [](Input& in) { AnchoragePipe(in, "0.15", "0.1"); },
         InputFault{"控え工鋼管杭のt", "Txt控t"}},
        {"an anchorage pipe of φ 0.15 and t 0.04", [](Input& in) { AnchoragePipe(in, "0.15", "0.04"); },
         InputFault{"控え工鋼管杭のt", "Txt控t"}},
        {"an anchorage pipe of φ 500 and t 0.04", [](Input& in) { AnchoragePipe(in, "500.0", "0.04"); },
         InputFault{"控え工鋼管杭のt", "Txt控t"}},
        {"an anchorage pipe of φ 500", [](Input& in) { AnchoragePipe(in, "500.0"); }, std::nullopt},
        // A listed H-beam whose I and Z are typed: only the anchorage's
        // stiffness after corrosion goes below zero.
        {"a listed H-beam corroded through",
         [](Input& in) {
             in.wall.Txt控え腐食代 = "203.50";
             in.wall.Txt控えモーメントI = {"100000", "100000"};
             in.wall.Txt控え係数Z = {"5000", "5000"};
         },
         InputFault{"控え工腐食代", "Txt控え腐食代"}},
        {"a listed H-beam of the sample's corrosion with I and Z typed",
         [](Input& in) {
             in.wall.Txt控えモーメントI = {"100000", "100000"};
             in.wall.Txt控え係数Z = {"5000", "5000"};
         },
         std::nullopt},
        // ω rounds to 0 under the tie rod 0.50 m above the seabed; the tie
        // rod at the ground (+3.00) mends it, as a seabed at +1.50 does.
        {"the tie rod 0.50 m above the seabed", [](Input& in) { ShallowWater(in, "+3.00", "+2.00"); },
         InputFault{"タイ材取付点T.R.L", "TxtTRL"}},
        {"the tie rod 1.00 m above the seabed", [](Input& in) { ShallowWater(in, "+3.00", "+1.50"); }, std::nullopt},
        {"the tie rod 1.00 m above the seabed under a ground at +2.60",
         [](Input& in) { ShallowWater(in, "+2.60", "+1.50"); }, std::nullopt},
        // No pressure above the seabed loads the wall: the shear is 0 at the
        // seabed already, the quadratic of the zero-shear point is 0 = 0.
        {"a wall without load above the seabed", [](Input& in) { UnloadedWall(in); }, std::nullopt},
    };
    for (const Case& c : cases) {
        Input in;
        c.edit(in);
        std::optional<InputFault> got;
        try {
            got = Judge(in);
        } catch (const std::exception& e) {
            ADD_FAILURE() << c.name << ": thrown " << e.what();
            continue;
        }
        EXPECT_EQ(got, c.expect) << c.name << ": " << (got ? got->label + " " + got->control : "none");
    }
}

// No one field mends these: the judge lets them through to Calculate, whose
// message 1 gives the cause, in words an engineer knows.
TEST(AnchoredWallRefusals, AFailureNoFieldMendsIsThrownOnWithItsCause)
{
    const struct {
        const char* name;
        std::function<void(Input&)> edit;
        const char* cause;
    } cases[] = {
        {"clay without active pressure and the residual water at the L.W.L",
         [](Input& in) {
             in.earth.TxtRWL = in.earth.Txt動水圧計算水位 = "±0.00";
             in.earth.Layers[0].Cmb土質 = "粘性土";
             in.earth.Layers[0].Txt粘着力 = "100.0";
         },
         "主働"},
        // The ground at +2.60 leaves the tie rod at most 0.60 m above the
        // seabed at +2.00: no tie-rod level gives ω; the seabed does.
        {"the tie rod 0.50 m above the seabed under a ground at +2.60",
         [](Input& in) { ShallowWater(in, "+2.60", "+2.00"); }, "矢板壁のたわみ性の数値ωが0になります"},
        {"more rows above the seabed than the load table holds at any pitch",
         [](Input& in) { DeepSeabed(in, "-45.00", "-90.00", "2.00"); }, "荷重表"},
        // The earth-pressure table takes the rows at a pitch of 2.00, the
        // load table does not: no pitch mends it.
        {"rows the earth-pressure table takes at 2.00 but the load table not, at 1.00",
         [](Input& in) { DeepSeabed(in, "-45.00", "-100.00", "1.00"); }, "動水圧計算ピッチを最大にしても収まりません"},
        {"the same at 2.00", [](Input& in) { DeepSeabed(in, "-45.00", "-100.00", "2.00"); },
         "動水圧計算ピッチを最大にしても収まりません"},
    };
    for (const auto& c : cases) {
        Input in;
        c.edit(in);
        try {
            const auto got = Judge(in);
            ADD_FAILURE() << c.name << ": no failure, " << (got ? got->label : "none");
        } catch (const earth_pressure::InputQuantityError& e) {
            ADD_FAILURE() << c.name << ": named a field: " << e.what();
        } catch (const CalcError& e) {
            EXPECT_NE(std::string(e.what()).find(c.cause), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
