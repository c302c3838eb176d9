// Calculate of sample set A as a function of its input value, to the saved
// project workbook, without a window: the computation, template, sheets,
// figures, saved input and save that a Calculate of a new earth-pressure
// project with its sample data runs.

#include "CalculateBenchmark.h"
#include "KeepWorkbook.h"

#include "app/ProjectKinds.h"
#include "earth_pressure/core/SampleInput.h"
#include "tests/support/CalculateProject.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// `vary`: each Calculate with another unit weight of the top layer, so that
// every figure is drawn anew; otherwise the same input again and again, as a
// user who recalculates without changing what the figures show.
void CalculateSampleSetA(benchmark::State& state, bool vary)
{
    QTemporaryDir dir;
    auto input = calculate_project::EarthPressureInput(earth_pressure::SampleInputTexts(0));
    // DORVANE_BENCH_STANDARD=漁港: the same project under the fishing-port standard.
    if (qEnvironmentVariable("DORVANE_BENCH_STANDARD") == QStringLiteral("漁港"))
        input->earthPressure.Opn港湾基準 = false;
    Project project = calculate_project::NewProject(0, input, (dir.path() + QStringLiteral("/quay.xlsx")).toStdString());
    int round = 0;
    for (auto _ : state) {
        if (vary) {
            state.PauseTiming();
            input->earthPressure.Layers[0].TxtGanmat =
                QString::number(17.0 + 0.1 * (round++ % 30), 'f', 1).toStdString();
            state.ResumeTiming();
        }
        if (!CalculateRound(state, project))
            break;
    }
    const QString saved = QString::fromStdString(project.CurrentFilePath);
    state.counters["workbook_bytes"] = static_cast<double>(QFile(saved).size());
    KeepBenchWorkbook(saved);
}

void BM_CalculateSampleSetA(benchmark::State& state)
{
    CalculateSampleSetA(state, false);
}
BENCHMARK(BM_CalculateSampleSetA)->Unit(benchmark::kMillisecond)->MinTime(3.0);

void BM_CalculateSampleSetAChangedInput(benchmark::State& state)
{
    CalculateSampleSetA(state, true);
}
BENCHMARK(BM_CalculateSampleSetAChangedInput)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    return RunCalculateBenchmarks(argc, argv, [] { RegisterProjectKinds(); });
}
