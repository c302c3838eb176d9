// The calculation steps of a run on the program's records: the records the
// sheets read afterwards and the tie-rod level the run is given.

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/SampleInput.h"
#include "numeric/NumberRules.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace earth_pressure;

TEST(RunSteps, ProgramWideStepsUseTheSharedTableAndTheGivenTieRodLevel)
{
    ReadEarthPressureInputTexts(SampleInputTexts(1), EarthPressureVars);
    // A level that cannot be read, or is no number, fails the run.
    EXPECT_THROW(BuildEarthPressureSublayerTable([]() -> double { throw CalcError("unreadable"); }), CalcError);
    EXPECT_THROW(BuildEarthPressureSublayerTable([] { return std::nan(""); }), CalcError);
    int reads = 0;
    BuildEarthPressureSublayerTable([&reads] {
        ++reads;
        return 2.5;
    });
    EXPECT_EQ(reads, 1);
    ComputeEarthPressureLayers();
    EXPECT_EQ(EarthPressureRows.RowCount(0, 0), 4);
    EXPECT_DOUBLE_EQ(EarthPressureRows.Row(1, 1, 0).PressureBottom, 458.7);

    // Without a level: no tie-rod cut.
    BuildEarthPressureSublayerTable(nullptr);
    EXPECT_EQ(EarthPressureRows.RowCount(0, 0), 3);
}

}  // namespace
