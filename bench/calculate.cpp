// Calculate of sample set A, from the click to the saved project workbook:
// a new earth-pressure project filled with its sample data, the closing
// message answered at once by script so that only the program's own work is
// timed (computation, template, sheets, figures, saved input, save).

#include "earth_pressure/EarthPressureKind.h"
#include "sheet_pile_design/AnchoredWallKind.h"
#include "earth_pressure/Frm土圧計算.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/core/ProjectState.h"
#include "tests/support/NewProject.h"
#include "WindowBenchmarkMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

void BM_CalculateSampleSetA(benchmark::State& state)
{
    QTemporaryDir dir;
    AppFolder = DORVANE_BINARY_DIR;
    ScriptedDialogs dialogs;
    MDIFrmMain& main = MainWindow();
    main.show();
    StartNewProject(main, 0, dir.path(), "quay.xlsx");
    QApplication::processEvents();

    for (auto _ : state) {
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
    state.counters["workbook_bytes"] =
        static_cast<double>(QFile(QString::fromStdString(CurrentFilePath)).size());
}
BENCHMARK(BM_CalculateSampleSetA)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        RegisterEarthPressureKind();
        sheet_pile_design::RegisterAnchoredWallKind();
    });
}
