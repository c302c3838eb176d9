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

namespace {

std::string NumberText(std::optional<double> v) { return QString::number(v.value_or(0.0), 'g', 10).toStdString(); }
std::string Fixed3(double v) { return QString::number(v, 'f', 3).toStdString(); }

// A front wall of pipe sheet piles φ500×9t, about as stiff as the sample's
// sheet piles, with I, Z and the pile width as the window fills them.
void PipeSheetPileFrontWall(sheet_pile_design::AnchoredWallFormTexts& t)
{
    t.Opn鋼矢板 = false;
    t.Cmb前矢板種類 = "φ500";
    t.Cmb前t = "9t";
    t.Cmb前矢板記号 = std::string(SteelGradeTexts(SteelMember::PipeSheetPile).front());
    const double D = ValueOfText(PipeDiameterPart(t.Cmb前矢板種類));
    const double thickness = ValueOfText(PipeThicknessPart(t.Cmb前t));
    const auto section = FindPipeSheetPileSection(*PipeJointOfText(t.Cmb継手種類), PipeKey(t.Cmb前矢板種類, t.Cmb前t), D);
    const double c = ValueOfText(t.Txt前腐食代);
    t.Txt前モーメントI = {NumberText(section->inertia), NumberText(CalcPipeInertiaPerWidth(D, thickness, c, section->width))};
    t.Txt前係数Z = {NumberText(section->modulus), NumberText(CalcPipeModulusPerWidth(D, thickness, c, section->width))};
    t.Txt継手I = t.Txt前モーメントI[0];
    t.Txtタイ材取付一本 = Fixed3(section->width);
    t.Txtタイ材取付間隔 = Fixed3(ValueOfText(t.Cmbタイ材間隔) * section->width);
}

// An anchorage of sheet piles ＳＰ－Ⅲ型, of pipe piles φ600×9t, or of
// H-beams of a size the list does not hold ("H型鋼その他": 430×410×20×35).
void Anchorage(sheet_pile_design::AnchoredWallFormTexts& t, const QString& type)
{
    if (type.isEmpty())
        return;  // the sample's H-beams
    if (type == QStringLiteral("H型鋼その他")) {
        t.Cmb控え使用杭 = "その他";
        t.Txt控え杭 = {"430", "410", "20", "35"};
        t.Txt控えモーメントI = {"121000", "112000"};
        t.Txt控え係数Z = {"5630", "5240"};
        return;
    }
    t.Cmb控え工形式 = type.toStdString();
    if (type == QStringLiteral("鋼矢板")) {
        t.Cmb控え工記号 = std::string(SteelGradeTexts(SteelMember::SheetPile).front());
        t.Cmb控え使用杭 = "ＳＰ－Ⅲ型";
        const auto section = FindSteelSheetPileSection(t.Cmb控え使用杭);
        t.Txt控えモーメントI = {NumberText(section->inertia), NumberText(section->inertia)};
        t.Txt控え係数Z = {NumberText(section->modulus), NumberText(section->modulus)};
    } else if (type == QStringLiteral("鋼管杭")) {
        t.Cmb控え工記号 = std::string(SteelGradeTexts(SteelMember::PipePile).front());
        t.Cmb控え使用杭.clear();
        t.Txt控Fai = "600.0";
        t.Txt控t = "9";
        const double c = ValueOfText(t.Txt控え腐食代);
        t.Txt控えモーメントI = {NumberText(CalcPipeInertiaPerWidth(600, 9, 0, 1)),
                               NumberText(CalcPipeInertiaPerWidth(600, 9, c, 1))};
        t.Txt控え係数Z = {NumberText(CalcPipeModulusPerWidth(600, 9, 0, 1)),
                            NumberText(CalcPipeModulusPerWidth(600, 9, c, 1))};
    }
}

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
        sheet_pile_design::AnchoredWallFormTexts texts = DefaultWindowKind::WindowTexts();
        if (qEnvironmentVariable("DORVANE_BENCH_FRONT_WALL") == QStringLiteral("鋼管矢板"))
            PipeSheetPileFrontWall(texts);
        Anchorage(texts, qEnvironmentVariable("DORVANE_BENCH_ANCHOR_TYPE"));
        const QString method = qEnvironmentVariable("DORVANE_BENCH_ANCHOR_METHOD");
        if (method.isEmpty())
            return texts;
        texts.Opn港研C = method == QStringLiteral("港研C");
        texts.Opn港研S = method == QStringLiteral("港研S");
        texts.Opnチャン = method == QStringLiteral("チャン");
        if (texts.Opnチャン)
            texts.Txt横抵抗定数k = "20000";  // Chang's constant is of another order
        return texts;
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
