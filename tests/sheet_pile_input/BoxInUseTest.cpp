// Which boxes of the anchored-wall window are in use, as a function of the
// input: the judge and the reader ask it instead of the window.

#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "earth_pressure/core/SampleInput.h"

#include <gtest/gtest.h>

namespace {

using anchored_wall_fields::BoxInUse;
using anchored_wall_fields::Field;

TEST(AnchoredWallBoxInUse, FollowsTheFrontWallTheStandardAndTheAnchorage)
{
    // Every case starts from the anchored-wall sample and kind 1's earth-pressure sample. Each
    // case changes at most one thing and asks about one field.
    sheet_pile_design::AnchoredWallFormTexts t = anchored_wall_fields::SampleInputTexts();
    earth_pressure::EarthPressureFormTexts ep = earth_pressure::SampleInputTexts(1);
    struct Case {
        const char* what;
        void (*change)(sheet_pile_design::AnchoredWallFormTexts&, earth_pressure::EarthPressureFormTexts&);
        Field field;
        bool inUse;
    };
    // The front corrosion box is in use for a pipe wall and not for a sheet-pile wall. An H
    // anchorage's custom size box is in use only when その他 is chosen. The last two cases show that
    // a list and an option both answer false.
    const Case cases[] = {
        {"corrosion of a sheet-pile wall", [](auto& a, auto&) { a.Opn鋼矢板 = true; }, Field::Txt前腐食代, false},
        {"corrosion of a pipe wall", [](auto& a, auto&) { a.Opn鋼矢板 = false; }, Field::Txt前腐食代, true},
        {"joint I of a sheet-pile wall", [](auto& a, auto&) { a.Opn鋼矢板 = true; }, Field::Txt継手I, false},
        {"joint subgrade of a pipe wall", [](auto& a, auto&) { a.Opn鋼矢板 = false; }, Field::Txt継手地盤反力係数, true},
        {"subgrade under the port standard", [](auto&, auto& e) { e.Opn港湾基準 = true; }, Field::Txt前地盤反力係数, true},
        {"Young's modulus under the fishing-port standard", [](auto&, auto& e) { e.Opn港湾基準 = false; },
         Field::Txt前ヤング係数, false},
        {"the wale material", [](auto&, auto&) {}, Field::Txt腹起しの材料, false},
        {"a pipe anchorage's diameter", [](auto& a, auto&) { a.Cmb控え工形式 = "鋼管杭"; }, Field::Txt控Fai, true},
        {"an H anchorage's pipe thickness", [](auto& a, auto&) { a.Cmb控え工形式 = "H型鋼"; }, Field::Txt控t, false},
        {"a listed H size", [](auto& a, auto&) { a.Cmb控え工形式 = "H型鋼"; a.Cmb控え使用杭 = "H-300×300"; },
         Field::Txt控え杭0, false},
        {"a custom H size", [](auto& a, auto&) { a.Cmb控え工形式 = "H型鋼"; a.Cmb控え使用杭 = "その他"; },
         Field::Txt控え杭3, true},
        {"a sheet-pile anchorage's custom size", [](auto& a, auto&) { a.Cmb控え工形式 = "鋼矢板"; a.Cmb控え使用杭 = "その他"; },
         Field::Txt控え杭0, false},
        {"the tie-rod level", [](auto&, auto&) {}, Field::TxtTRL, true},
        {"a list", [](auto&, auto&) {}, Field::Cmbタイ材, false},
        {"an option", [](auto&, auto&) {}, Field::Opn鋼矢板, false},
    };
    for (const Case& c : cases) {
        // Each case works on its own copies, so one case's change never carries into the next.
        sheet_pile_design::AnchoredWallFormTexts a = t;
        earth_pressure::EarthPressureFormTexts e = ep;
        c.change(a, e);
        EXPECT_EQ(BoxInUse(c.field, a, e), c.inUse) << c.what;
    }
}

}  // namespace
