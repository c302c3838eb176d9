// Calculate of sample set B as an anchored-wall project with the anchored-wall
// window's defaults, as a function of its input value, to the saved project
// workbook without a window: the earth-pressure run, the design steps and the
// save.

#include "CalculateBenchmark.h"
#include "KeepWorkbook.h"

#include "app/ProjectKinds.h"
#include "earth_pressure/core/SampleInput.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "tests/support/AnchoredVariants.h"
#include "tests/support/CalculateProject.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// DORVANE_BENCH_STANDARD=漁港 designs under the fishing-port standard, and
// DORVANE_BENCH_SEABED a seabed of that level in a sand layer reaching to
// −40.00 (a deep-water wall, the tables at their longest).
earth_pressure::EarthPressureFormTexts Ground()
{
    earth_pressure::EarthPressureFormTexts texts = earth_pressure::SampleInputTexts(1);
    if (qEnvironmentVariable("DORVANE_BENCH_STANDARD") == QStringLiteral("漁港"))
        texts.Opn港湾基準 = false;
    const QString seabed = qEnvironmentVariable("DORVANE_BENCH_SEABED");
    if (!seabed.isEmpty()) {
        texts.Layers[0].Txt下側標高 = "-40.00";
        texts.Txt設計水深 = seabed.toStdString();
    }
    return texts;
}

// DORVANE_BENCH_ANCHOR_METHOD (港研C, 港研S or チャン) picks the method
// of the anchorage's design, DORVANE_BENCH_ANCHOR_TYPE (鋼矢板, 鋼管杭 or
// H型鋼その他) the anchorage instead of the listed H-beams, and DORVANE_BENCH_FRONT_WALL=鋼管矢板
// a front wall of pipe sheet piles, so that bench/check_print_pages.sh can
// print a workbook of each; the timing is taken with the defaults.
sheet_pile_design::AnchoredWallFormTexts Wall()
{
    return anchored_variants::Varied(anchored_wall_fields::SampleInputTexts(),
                                     qEnvironmentVariable("DORVANE_BENCH_ANCHOR_METHOD"),
                                     qEnvironmentVariable("DORVANE_BENCH_ANCHOR_TYPE"),
                                     qEnvironmentVariable("DORVANE_BENCH_FRONT_WALL") == QStringLiteral("鋼管矢板"));
}

void BM_CalculateAnchoredSampleSetB(benchmark::State& state)
{
    QTemporaryDir dir;
    Project project = calculate_project::NewProject(1, calculate_project::AnchoredWallInput(Ground(), Wall()),
                                                    (dir.path() + QStringLiteral("/anchored.xlsx")).toStdString());
    for (auto _ : state) {
        if (!CalculateRound(state, project))
            break;
    }
    const QString saved = QString::fromStdString(project.CurrentFilePath);
    state.counters["workbook_bytes"] = static_cast<double>(QFile(saved).size());
    KeepBenchWorkbook(saved);
}
BENCHMARK(BM_CalculateAnchoredSampleSetB)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    return RunCalculateBenchmarks(argc, argv, [] { RegisterProjectKinds(); });
}
