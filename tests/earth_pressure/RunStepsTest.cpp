// The calculation steps of a run on the program's records: the records the
// sheets read afterwards, the project's kind and the tie-rod level read
// through the installed reader at the moment of use.

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/SampleInput.h"
#include "numeric/NumberRules.h"
#include "shell/core/ProjectState.h"

#include <gtest/gtest.h>

namespace {

using namespace earth_pressure;

TEST(RunSteps, TieRodLevelComesOnlyFromTheInstalledReader)
{
    const TieRodLevelSource saved = TieRodLevelReader;
    TieRodLevelReader = nullptr;
    EXPECT_THROW(CurrentTieRodLevel(), CalcError);
    double level = 2.5;
    TieRodLevelReader = [&level] { return level; };
    EXPECT_EQ(CurrentTieRodLevel(), 2.5);
    level = 3.0;  // read at the moment of use
    EXPECT_EQ(CurrentTieRodLevel(), 3.0);
    TieRodLevelReader = saved;
}

TEST(RunSteps, ProgramWideStepsUseTheSharedTableAndTheTieRodReader)
{
    const TieRodLevelSource savedReader = TieRodLevelReader;
    const auto savedKind = CalcKind;
    ReadEarthPressureInputTexts(SampleInputTexts(1), EarthPressureVars);
    CalcKind = 1;
    TieRodLevelReader = nullptr;
    EXPECT_THROW(BuildEarthPressureSublayerTable(), CalcError);
    TieRodLevelReader = [] { return 2.5; };
    BuildEarthPressureSublayerTable();
    ComputeEarthPressureLayers();
    EXPECT_EQ(EarthPressureRows.RowCount(0, 0), 4);
    EXPECT_DOUBLE_EQ(EarthPressureRows.Row(1, 1, 0).PressureBottom, 458.7);
    CalcKind = savedKind;
    TieRodLevelReader = savedReader;
}

}  // namespace
