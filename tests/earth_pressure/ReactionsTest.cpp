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
