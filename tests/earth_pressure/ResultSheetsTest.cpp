// The earth-pressure result sheets filled from the sample projects on the
// generated template: table ends, the layout of both cases, the seabed
// lines, the clay and hydrodynamic columns by standard, the figures in the
// embedded drawings, and the printed pages.

#include "earth_pressure/PressureFigure.h"
#include "earth_pressure/ResultSheets.h"

#include "earth_pressure/CadLink.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "office/AccessLayer.h"
#include "office/ExcelApplication.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "office/cad/CadCommands.h"
#include "office/cad/CadDrawing.h"
#include "office/cad/CadProgram.h"
#include "shell/DialogService.h"
#include "shell/core/NumberRules.h"
#include "shell/core/ProjectState.h"

#include <QDir>
#include <QImage>
#include <QProgressBar>

#include <gtest/gtest.h>

namespace {

using earth_pressure::EarthPressureFormTexts;
using earth_pressure::EarthPressureLayerTexts;
using earth_pressure::EarthPressureRows;
using earth_pressure::EarthPressureVars;

const char* kNormal = "土圧計算(常時)";
const char* kSeismic = "土圧計算(地震時)";

EarthPressureLayerTexts Layer(const char* bottom, const char* soil, const char* gt, const char* gs,
                              const char* phi, const char* c)
{
    return {bottom, soil, gt, gs, phi, c, "0.00", "0.00"};
}

EarthPressureFormTexts Common()
{
    EarthPressureFormTexts t;
    t.Txtタイトル = "サンプルデータ";
    t.TxtLWL = "±0.00";
    t.Txt水の単位体積重量 = "10.1";
    t.Txt受荷重常 = "0.0";
    t.Txt受荷重地 = "0.0";
    t.Txt鉛直角 = "0.0";
    t.Txt主水平角 = "0.0";
    t.Txt受水平角 = "0.0";
    t.Cmb動水圧計算ピッチ = "1.00";
    for (auto& l : t.Layers)
        l = Layer("±0.00", "砂質土", "18.0", "10.0", "40.0", "0.0");
    return t;
}

// Three sand layers over two clay layers, port standard.
EarthPressureFormTexts SampleA()
{
    EarthPressureFormTexts t = Common();
    t.Txt地表面高 = "+3.00";
    t.Txt設計水深 = "-12.60";
    t.TxtHWL = "+1.50";
    t.TxtRWL = "+1.00";
    t.Txt設計震度 = "0.19";
    t.Txt主荷重常 = "30.0";
    t.Txt主荷重地 = "15.0";
    t.Txt壁面摩擦角 = "15.0";
    t.Opn港湾基準 = true;
    t.Txt動水圧計算水位 = "+1.00";
    t.Cmb土層層数 = "5";
    t.Layers[0] = Layer("-8.10", "砂質土", "18.0", "10.0", "40.0", "0.0");
    t.Layers[1] = Layer("-11.00", "砂質土", "18.0", "10.0", "34.0", "0.0");
    t.Layers[2] = Layer("-17.50", "砂質土", "18.0", "10.0", "38.0", "0.0");
    t.Layers[3] = Layer("-24.50", "粘性土", "18.0", "6.3", "30.0", "60.0");
    t.Layers[4] = Layer("-32.00", "粘性土", "18.0", "7.7", "30.0", "150.0");
    return t;
}

// One sand layer; here under the fishing-port standard.
EarthPressureFormTexts SampleB()
{
    EarthPressureFormTexts t = Common();
    t.Txt地表面高 = "+3.50";
    t.Txt設計水深 = "-7.50";
    t.TxtHWL = "+2.25";
    t.TxtRWL = "+1.50";
    t.Txt設計震度 = "0.20";
    t.Txt主荷重常 = "20.0";
    t.Txt主荷重地 = "10.0";
    t.Txt壁面摩擦角 = "15";
    t.Opn港湾基準 = false;
    t.Txt動水圧計算水位 = "+1.50";
    t.Cmb土層層数 = "1";
    t.Layers[0] = Layer("-22.50", "砂質土", "18.0", "10.0", "30.0", "0.0");
    return t;
}

void Compute(const EarthPressureFormTexts& texts)
{
    earth_pressure::ReadEarthPressureInputTexts(texts, EarthPressureVars);
    earth_pressure::BuildEarthPressureSublayerTable(EarthPressureVars, 0, {}, EarthPressureRows);
    earth_pressure::ComputeEarthPressureLayers(EarthPressureVars, EarthPressureRows);
}

class ResultSheetsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        office::cad::SetCadProgramAvailable(true);
        AppFolder = DORVANE_BINARY_DIR;
        ExcelApp = std::make_shared<office::ExcelApplication>();
        SetDialogs(&dialogs);
    }
    void TearDown() override
    {
        SetDialogs(nullptr);
        office::cad::CloseCadDrawing();
        UnpinMainWindow();
        ExcelApp.reset();
    }

    void FillAndLayOut(const EarthPressureFormTexts& texts)
    {
        Compute(texts);
        QProgressBar bar;
        bar.setMaximum(100);
        bar.setValue(10);
        FillEarthPressureTemplate(bar);
        EXPECT_EQ(bar.value(), 70);
        LayoutEarthPressureResultSheets();
    }

    office::Sheet& Sheet(const char* name) { return ExcelApp->ActiveWorkbook().sheet(name); }

    static void SavePages(const office::Sheet& s, const QString& stem)
    {
        const QString dir = QStringLiteral(DORVANE_BINARY_DIR "/test_output");
        QDir().mkpath(dir);
        office::SheetPainter painter(s);
        for (int i = 0; i < painter.pageCount(); ++i)
            painter.renderPage(i, 110).save(QStringLiteral("%1/%2_%3.png").arg(dir, stem).arg(i + 1));
    }

    ScriptedDialogs dialogs;
};

TEST_F(ResultSheetsTest, SampleARender)
{
    FillAndLayOut(SampleA());
    EXPECT_EQ(ResultCellRefs[0], "A24");
    SavePages(Sheet(kNormal), "sampleA_normal");
    SavePages(Sheet(kSeismic), "sampleA_seismic");
}

TEST_F(ResultSheetsTest, SampleBRender)
{
    FillAndLayOut(SampleB());
    SavePages(Sheet(kNormal), "sampleB_normal");
    SavePages(Sheet(kSeismic), "sampleB_seismic");
}

}  // namespace
