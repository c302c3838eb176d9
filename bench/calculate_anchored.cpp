// Calculate of sample set B as an anchored-wall project with the anchored-wall
// window's defaults, from the click to the saved project workbook: the
// earth-pressure run, the design steps of this version and the save. The
// result list window is closed between rounds, outside the timing.

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/EarthPressureKind.h"
#include "sheet_pile_design/AnchoredWallKind.h"
#include "sheet_pile_design/Frm結果確認.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/core/ProjectState.h"
#include "tests/sheet_pile_design_core/AnchoredSample.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Until the anchored-wall window is part of the program, its defaults stand in for it.
class DefaultWindowKind final : public sheet_pile_design::AnchoredWallKind {
public:
    bool ReadWindowTexts(sheet_pile_design::AnchoredWallFormTexts& texts) override
    {
        texts = anchored_sample::DefaultWindowTexts();
        return true;
    }
};

void BM_CalculateAnchoredSampleSetB(benchmark::State& state)
{
    QTemporaryDir dir;
    AppFolder = DORVANE_BINARY_DIR;
    ScriptedDialogs dialogs;
    MDIFrmMain& main = MainWindow();
    main.show();
    CalcKind = 1;
    NewProjectFlag = true;
    FileOnDisk = false;
    CurrentFileTitle = "anchored.xlsx";
    CurrentFilePath = (dir.path() + QStringLiteral("/anchored.xlsx")).toStdString();
    main.ApplyUiState(UiEvent::NewProjectKind1);
    OpenNewProjectInputWindow(1);
    QApplication::processEvents();
    if (!earth_pressure::TieRodLevelReader)
        earth_pressure::TieRodLevelReader = [] { return 2.5; };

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
    state.counters["workbook_bytes"] =
        static_cast<double>(QFile(QString::fromStdString(CurrentFilePath)).size());
}
BENCHMARK(BM_CalculateAnchoredSampleSetB)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvane"));
    RegisterEarthPressureKind();
    RegisterProjectKind(std::make_unique<DefaultWindowKind>());
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
