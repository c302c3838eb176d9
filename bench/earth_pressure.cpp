// Time of the earth-pressure computation of the sample project of the
// earth-pressure kind: window texts to the filled row table.

#include <benchmark/benchmark.h>

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"

namespace {
using namespace earth_pressure;

EarthPressureFormTexts SampleTexts()
{
    EarthPressureFormTexts t;
    t.Txtタイトル = "サンプルデータ";
    t.Txt地表面高 = "+3.00";
    t.Txt設計水深 = "-12.60";
    t.TxtHWL = "+1.50";
    t.TxtLWL = "±0.00";
    t.TxtRWL = "+1.00";
    t.Txt設計震度 = "0.19";
    t.Txt水の単位体積重量 = "10.1";
    t.Txt主荷重常 = "30.0";
    t.Txt主荷重地 = "15.0";
    t.Txt受荷重常 = "0.0";
    t.Txt受荷重地 = "0.0";
    t.Txt壁面摩擦角 = "15.0";
    t.Txt鉛直角 = "0.0";
    t.Txt主水平角 = "0.0";
    t.Txt受水平角 = "0.0";
    t.Opn港湾基準 = true;
    t.Cmb動水圧計算ピッチ = "1.00";
    t.Txt動水圧計算水位 = "+1.00";
    t.Cmb土層層数 = "5";
    const char* bottoms[] = {"-8.10", "-11.00", "-17.50", "-24.50", "-32.00"};
    const char* phis[] = {"40.0", "34.0", "38.0", "30.0", "30.0"};
    for (int i = 0; i < 5; ++i) {
        auto& l = t.Layers[static_cast<std::size_t>(i)];
        const bool clay = i >= 3;
        l = {bottoms[i], clay ? "粘性土" : "砂質土", "18.0", i == 3 ? "6.3" : i == 4 ? "7.7" : "10.0",
             phis[i], i == 3 ? "60.0" : i == 4 ? "150.0" : "0.0", "0.00", "0.00"};
    }
    return t;
}

void BM_SampleSetA_WholeComputation(benchmark::State& state)
{
    const EarthPressureFormTexts texts = SampleTexts();
    EarthPressureVariables vars;
    EarthPressureTable table;
    const TieRodLevelSource none;
    for (auto _ : state) {
        ReadEarthPressureInputTexts(texts, vars);
        BuildEarthPressureSublayerTable(vars, 0, none, table);
        ComputeEarthPressureLayers(vars, table);
        benchmark::DoNotOptimize(table.Row(1, 0, 17).TotalBottom);
    }
}
BENCHMARK(BM_SampleSetA_WholeComputation);

void BM_SampleSetA_RowsOnly(benchmark::State& state)
{
    EarthPressureVariables vars;
    ReadEarthPressureInputTexts(SampleTexts(), vars);
    EarthPressureTable table;
    const TieRodLevelSource none;
    for (auto _ : state) {
        BuildEarthPressureSublayerTable(vars, 0, none, table);
        ComputeEarthPressureLayers(vars, table);
        benchmark::DoNotOptimize(table.Row(1, 0, 17).TotalBottom);
    }
}
BENCHMARK(BM_SampleSetA_RowsOnly);

}  // namespace

BENCHMARK_MAIN();
