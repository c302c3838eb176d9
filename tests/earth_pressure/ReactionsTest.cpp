// The recomputing rule of the earth-pressure window on its texts alone, no
// window built.
#include "earth_pressure/core/EarthPressureReactions.h"

#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/SampleInput.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace earth_pressure;

namespace {

// The general boxes whose text differs between two copies of the window.
std::map<std::string, std::string> ChangedBoxes(EarthPressureFormTexts before, EarthPressureFormTexts after)
{
    std::map<std::string, std::string> out;
    for (const InputField& field : GeneralInputFields())
        if (field.text && *field.text(before) != *field.text(after))
            out[field.control] = *field.text(after);
    return out;
}

}  // namespace

TEST(EarthPressureReactions, TheHydrodynamicLevelFollowsTheResidualWaterLevelAsTyped)
{
    // Whatever R.W.L holds is copied as it stands: a sign still being typed,
    // a trailing minus, an empty box, a text that is no number.
    for (const char* rwl : {"+2.35", "-", "12-", "", ".", "+1.50"}) {
        for (int kind : {0, 1}) {
            EarthPressureFormTexts before = SampleInputTexts(kind);
            before.TxtRWL = rwl;
            const EarthPressureFormTexts after = AfterResidualWaterLevelEdit(before);
            std::map<std::string, std::string> expected;
            if (before.Txt動水圧計算水位 != rwl)
                expected["Txt動水圧計算水位"] = rwl;
            EXPECT_EQ(ChangedBoxes(before, after), expected) << rwl << " kind " << kind;
        }
    }
}

// The window's one edit: the field takes the text, and only R.W.L and a
// soil type of sand write another field.
TEST(EarthPressureReactions, AnEditWritesItsFieldAndWhatItRecomputes)
{
    struct Case {
        const char* control;
        const char* text;
        std::map<std::string, std::string> others;  // general boxes changed besides
        const char* ganmad;                           // row 4's γ' after
    } cases[] = {
        {"TxtRWL", "+0.80", {{"Txt動水圧計算水位", "+0.80"}}, "9.5"},
        {"Txt動水圧計算水位", "+0.50", {}, "9.5"},
        {"Cmb土質_3", "砂質土", {}, "10.0"},
        {"Cmb土質_3", "粘性土", {}, "9.5"},
        {"Cmb土質_2", "砂質土", {}, "9.5"},
        {"TxtGanmad_3", "8.0", {}, "8.0"},
        {"Opn港湾基準", "0", {}, "9.5"},
    };
    for (const Case& c : cases) {
        EarthPressureFormTexts before = SampleInputTexts(0);
        before.Layers[3].TxtGanmad = "9.5";
        const EarthPressureFormTexts after = EditField(before, c.control, c.text);
        EXPECT_EQ(FieldTextOf(after, c.control), c.text) << c.control;
        std::map<std::string, std::string> others = ChangedBoxes(before, after);
        others.erase(c.control);
        EXPECT_EQ(others, c.others) << c.control;
        EXPECT_EQ(after.Layers[3].TxtGanmad, c.ganmad) << c.control << " " << c.text;
    }
    EXPECT_THROW(FieldTextOf(SampleInputTexts(0), "TxtFai_8"), std::logic_error);
}
