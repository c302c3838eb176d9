// Calculate of sample set B as an anchored-wall project with the anchored-wall
// window's defaults, from the click to the saved project workbook: the
// earth-pressure run, the design steps of this version and the save. The
// result list window is closed between rounds, outside the timing.

#include "KeepWorkbook.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "materials/Corrosion.h"
#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "materials/SteelGrades.h"
#include "numeric/NumberRules.h"
#include "app/ProjectKinds.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "tests/support/ProjectReset.h"
#include "tests/support/DefaultWindowKind.h"
#include "tests/support/NewProject.h"
#include "tests/support/AnchoredVariants.h"
#include "WindowBenchmarkMain.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>
#include <string>

#include <benchmark/benchmark.h>

namespace {

// DORVANE_BENCH_STANDARD=漁港 designs under the fishing-port standard, and
// DORVANE_BENCH_SEABED a seabed of that level in a sand layer reaching to
// −40.00 (a deep-water wall, the tables at their longest), typed into the
// earth-pressure window as a user would.
void ChangeGround()
{
    Frm土圧計算& f = controls::Form<Frm土圧計算>();
    if (qEnvironmentVariable("DORVANE_BENCH_STANDARD") == QStringLiteral("漁港")) {
        f.Opn漁港基準->SetValue(true);
        f.Opn漁港基準_Click();
    }
    const QString seabed = qEnvironmentVariable("DORVANE_BENCH_SEABED");
    if (!seabed.isEmpty()) {
        f.Txt下側標高[0].SetText(QStringLiteral("-40.00"));
        f.Txt設計水深->SetText(seabed);
    }
    QApplication::processEvents();
}

void BM_CalculateAnchoredSampleSetB(benchmark::State& state)
{
    QTemporaryDir dir;
    MainProject().AppFolder = DORVANE_BINARY_DIR;
    ScriptedDialogs dialogs;
    MDIFrmMain& main = MainWindow();
    main.show();
    StartNewProject(main, 1, dir.path(), "anchored.xlsx");
    QApplication::processEvents();
    ChangeGround();

    for (auto _ : state) {
        main.MnuCalculate_Click();
        state.PauseTiming();
        if (!dialogs.messages().empty() || !QFile::exists(QString::fromStdString(MainProject().CurrentFilePath))) {
            state.SkipWithError("Calculate did not save the anchored-wall workbook");
            break;
        }
        CloseAnchoredWallResults();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    const QString saved = QString::fromStdString(MainProject().CurrentFilePath);
    state.counters["workbook_bytes"] = static_cast<double>(QFile(saved).size());
    KeepBenchWorkbook(saved);
}
BENCHMARK(BM_CalculateAnchoredSampleSetB)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

// DORVANE_BENCH_ANCHOR_METHOD (港研C, 港研S or チャン) picks the method
// of the anchorage's design, DORVANE_BENCH_ANCHOR_TYPE (鋼矢板, 鋼管杭 or
// H型鋼その他) the anchorage instead of the listed H-beams, and DORVANE_BENCH_FRONT_WALL=鋼管矢板
// a front wall of pipe sheet piles, so that bench/check_print_pages.sh can
// print a workbook of each; the timing is taken with the defaults.
class ChosenMethodKind final : public anchored_sample::DefaultWindowKind {
protected:
    sheet_pile_design::AnchoredWallFormTexts WindowTexts() override
    {
        return anchored_variants::Varied(DefaultWindowKind::WindowTexts(),
                                         qEnvironmentVariable("DORVANE_BENCH_ANCHOR_METHOD"),
                                         qEnvironmentVariable("DORVANE_BENCH_ANCHOR_TYPE"),
                                         qEnvironmentVariable("DORVANE_BENCH_FRONT_WALL") == QStringLiteral("鋼管矢板"));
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
