#include "earth_pressure/CalculationDriver.h"

#include "earth_pressure/CadLink.h"
#include "earth_pressure/ConditionBlock.h"
#include "earth_pressure/ConditionsSheet.h"
#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/ResultSheets.h"
#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/SoilSectionFigure.h"
#include "office/AccessLayer.h"
#include "numeric/NumberRules.h"
#include "office/ExcelApplication.h"
#include "shell/MDIFrmMain.h"
#include "shell/core/ProjectState.h"

#include <QProgressBar>


namespace {

// Deletes a sheet with the application's alerts off, so that nothing is asked;
// the alerts are on again afterwards, also when the deletion fails.
void DeleteSheetSilently(const char* sheet)
{
    struct AlertsOff {
        AlertsOff() { ExcelApp->DisplayAlerts = false; }
        ~AlertsOff()
        {
            if (ExcelApp)
                ExcelApp->DisplayAlerts = true;
        }
    } quiet;
    DeleteWorksheet(sheet);
}

}  // namespace

namespace earth_pressure {

double CurrentTieRodLevel()
{
    if (!TieRodLevelReader) {
        throw CalcError("タイ材取付点T.R.Lを読めません");
    }
    return checked::Finite(TieRodLevelReader(), "tie-rod level");
}

void BuildEarthPressureSublayerTable()
{
    BuildEarthPressureSublayerTable(EarthPressureVars, CalcKind, CurrentTieRodLevel, EarthPressureRows);
}

void ComputeEarthPressureLayers()
{
    ComputeEarthPressureLayers(EarthPressureVars, EarthPressureRows);
}

}  // namespace earth_pressure

void RunEarthPressureCalculation()
{
    MDIFrmMain& main = MainWindow();
    QProgressBar& bar = *main.ProgressBar1;
    const bool earthPressureProject = CalcKind == 0;

    SetBusyPicture(true);
    ExcelStage = 1;
    // An anchored-wall project shares one bar with the design that follows:
    // this run fills its first half.
    main.SetStatusText(QString::fromUtf8(earthPressureProject ? run_status::Calculating
                                                              : run_status::CalculatingEarthPressure));
    bar.setMinimum(0);
    bar.setMaximum(earthPressureProject ? 100 : 200);
    bar.update();
    bar.setVisible(true);
    bar.setValue(0);

    ReadEarthPressureInputForm();
    earth_pressure::BuildEarthPressureSublayerTable();
    bar.setValue(5);
    earth_pressure::ComputeEarthPressureLayers();

    // From here a result workbook may be open: a failure must close it unsaved.
    ExcelStage = 2;
    bar.setValue(10);
    FillEarthPressureTemplate(bar);
    bar.setValue(70);
    LayoutEarthPressureResultSheets();
    bar.setValue(80);
    WriteEarthPressureConditionSheet();
    bar.setValue(85);
    WriteEarthPressureConditionsSheet();
    DrawSoilSectionFigure();
    UnpinMainWindow();
    TrimEarthPressureReportByStandard();
    DeleteSheetSilently(earth_pressure::kIntroSheet);

    if (earthPressureProject) {
        // The saved project opens on its conditions sheet.
        office::ActiveBook().activate(earth_pressure::kConditionsSheet);
        main.SetStatusText(QString::fromUtf8(run_status::Saving));
        bar.setValue(95);
        SaveWorkbookAs(CurrentFilePath);
    }
    bar.setValue(100);
    if (earthPressureProject)
        bar.setVisible(false);
}
