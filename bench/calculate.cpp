// Calculate of sample set A, from the click to the saved project workbook:
// a new earth-pressure project filled with its sample data, the closing
// message answered at once by script so that only the program's own work is
// timed (computation, template, sheets, figures, saved input, save).

#include "KeepWorkbook.h"

#include "app/ProjectKinds.h"
#include "earth_pressure/Frm土圧計算.h"
#include "shell/controls/Form.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "tests/support/ProjectReset.h"
#include "tests/support/NewProject.h"
#include "WindowBenchmarkMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// `vary`: each Calculate with another unit weight of the top layer, so that
// every figure is drawn anew; otherwise the same input again and again, as a
// user who recalculates without changing what the figures show.
void CalculateSampleSetA(benchmark::State& state, bool vary)
{
    QTemporaryDir dir;
    MainProject().AppFolder = DORVANE_BINARY_DIR;
    ScriptedDialogs dialogs;
    MDIFrmMain& main = MainWindow();
    main.show();
    StartNewProject(main, 0, dir.path(), "quay.xlsx");
    QApplication::processEvents();

    auto& form = controls::Form<Frm土圧計算>();
    // DORVANE_BENCH_STANDARD=漁港: the same project under the fishing-port standard.
    if (qEnvironmentVariable("DORVANE_BENCH_STANDARD") == QStringLiteral("漁港")) {
        form.Opn漁港基準->SetValue(true);
        form.Opn漁港基準_Click();
        QApplication::processEvents();
    }
    int round = 0;
    for (auto _ : state) {
        if (vary) {
            state.PauseTiming();
            form.TxtGanmat[0].SetText(QString::number(17.0 + 0.1 * (round++ % 30), 'f', 1));
            state.ResumeTiming();
        }
        main.MnuCalculate_Click();
        state.PauseTiming();
        const auto messages = dialogs.messages();
        if (messages.size() != 1 || messages.front().text != QStringLiteral("計算と保存が終わりました。")) {
            state.SkipWithError("Calculate did not end with its closing message");
            break;
        }
        dialogs.clear();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const QString saved = QString::fromStdString(MainProject().CurrentFilePath);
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
    return RunWindowBenchmarks(argc, argv, [] {
        RegisterProjectKinds();
    });
}
