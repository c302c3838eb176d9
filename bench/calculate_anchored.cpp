// Calculate of sample set B as an anchored-wall project with the anchored-wall
// window's defaults, from the click to the saved project workbook: the
// earth-pressure run, the design steps of this version and the save. The
// result list window is closed between rounds, outside the timing.

#include "KeepWorkbook.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "app/ProjectKinds.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/core/ProjectState.h"
#include "tests/support/DefaultWindowKind.h"
#include "tests/support/NewProject.h"
#include "WindowBenchmarkMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

void BM_CalculateAnchoredSampleSetB(benchmark::State& state)
{
    QTemporaryDir dir;
    AppFolder = DORVANE_BINARY_DIR;
    ScriptedDialogs dialogs;
    MDIFrmMain& main = MainWindow();
    main.show();
    StartNewProject(main, 1, dir.path(), "anchored.xlsx");
    QApplication::processEvents();

    for (auto _ : state) {
        main.MnuCalculate_Click();
        state.PauseTiming();
        if (!dialogs.messages().empty() || !QFile::exists(QString::fromStdString(CurrentFilePath))) {
            state.SkipWithError("Calculate did not save the anchored-wall workbook");
            break;
        }
        CloseAnchoredWallResults();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const QString saved = QString::fromStdString(CurrentFilePath);
    state.counters["workbook_bytes"] = static_cast<double>(QFile(saved).size());
    KeepBenchWorkbook(saved);
}
BENCHMARK(BM_CalculateAnchoredSampleSetB)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

// DORVANE_BENCH_ANCHOR_METHOD (港研C, 港研S or チャン) picks the method
// of the anchorage's design, so that bench/check_print_pages.sh can print
// a workbook of each; the timing is taken with the defaults.
class ChosenMethodKind final : public anchored_sample::DefaultWindowKind {
public:
    bool ReadWindowTexts(sheet_pile_design::AnchoredWallFormTexts& texts) override
    {
        DefaultWindowKind::ReadWindowTexts(texts);
        const QString method = qEnvironmentVariable("DORVANE_BENCH_ANCHOR_METHOD");
        if (method.isEmpty())
            return true;
        texts.Opn港研C = method == QStringLiteral("港研C");
        texts.Opn港研S = method == QStringLiteral("港研S");
        texts.Opnチャン = method == QStringLiteral("チャン");
        if (texts.Opnチャン)
            texts.Txt横抵抗定数k = "20000";  // Chang's constant is of another order
        return true;
    }
};

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv, [] {
        RegisterProjectKinds();
        // The window's sample stands in for the window, so that only the run is timed.
        RegisterProjectKind(std::make_unique<ChosenMethodKind>());
    });
}
