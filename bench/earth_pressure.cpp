// Time of the earth-pressure computation of the sample project of the
// earth-pressure kind: window texts to the filled row table.

#include <benchmark/benchmark.h>

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "earth_pressure/core/SampleInput.h"

namespace {
using namespace earth_pressure;

// Times the whole path from the texts of sample set A: reading them into variables, cutting the
// sublayer table, then computing the layers' pressures into it.
void BM_SampleSetA_WholeComputation(benchmark::State& state)
{
    const EarthPressureFormTexts texts = SampleInputTexts(0);
    // The variables and table are made once and refilled in every round.
    EarthPressureVariables vars;
    EarthPressureTable table;
    for (auto _ : state) {
        ReadEarthPressureInputTexts(texts, vars);
        // No tie-rod level is given, as for the earth-pressure kind.
        BuildEarthPressureSublayerTable(vars, std::nullopt, table);
        ComputeEarthPressureLayers(vars, table);
        // Reading row 17 of the seismic active table keeps the work from being optimised away.
        benchmark::DoNotOptimize(table.Row(1, 0, 17).TotalBottom);
    }
}
BENCHMARK(BM_SampleSetA_WholeComputation);

void BM_SampleSetA_RowsOnly(benchmark::State& state)
{
    EarthPressureVariables vars;
    // The texts are read once, outside the loop, so the gap to the whole computation is the
    // reading's cost.
    ReadEarthPressureInputTexts(SampleInputTexts(0), vars);
    EarthPressureTable table;
    for (auto _ : state) {
        BuildEarthPressureSublayerTable(vars, std::nullopt, table);
        ComputeEarthPressureLayers(vars, table);
        benchmark::DoNotOptimize(table.Row(1, 0, 17).TotalBottom);
    }
}
BENCHMARK(BM_SampleSetA_RowsOnly);

}  // namespace

BENCHMARK_MAIN();
