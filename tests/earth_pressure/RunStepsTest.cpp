// The sub-layer table of a run and the tie-rod level the run is given.

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/core/SampleInput.h"
#include "numeric/NumberRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace earth_pressure;

TEST(RunSteps, TheSublayerTableIsCutAtTheGivenTieRodLevel)
{
    EarthPressureVariables vars;
    ReadEarthPressureInputTexts(SampleInputTexts(1), vars);
    // A level that cannot be read, or is no number, fails the run.
    EXPECT_THROW(BuildEarthPressureSublayerTable(vars, []() -> double { throw CalcError("unreadable"); }), CalcError);
    EXPECT_THROW(BuildEarthPressureSublayerTable(vars, [] { return std::nan(""); }), CalcError);
    int reads = 0;
    EarthPressureTable rows = BuildEarthPressureSublayerTable(vars, [&reads] {
        ++reads;
        return 2.5;
    });
    EXPECT_EQ(reads, 1);
    ComputeEarthPressureLayers(vars, rows);
    EXPECT_EQ(rows.RowCount(0, 0), 4);
    EXPECT_DOUBLE_EQ(rows.Row(1, 1, 0).PressureBottom, 458.7);

    // Without a level: no tie-rod cut.
    EXPECT_EQ(BuildEarthPressureSublayerTable(vars, nullptr).RowCount(0, 0), 3);
}

}  // namespace
