#include "earth_pressure/CalculationDriver.h"

#include "earth_pressure/ConditionBlock.h"
#include "earth_pressure/ConditionsAndFormulasSheet.h"
#include "earth_pressure/ResultSheets.h"
#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/SoilSectionFigure.h"
#include "numeric/NumberRules.h"
#include "office/ExcelApplication.h"
#include "office/Workbook.h"
#include "shell/WorkbookSession.h"
#include "shell/core/SheetEdits.h"
#include "shell/RunDisplay.h"
#include "shell/core/Project.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// Deletes a sheet with the application's alerts off, so that nothing is asked;
// the alerts are on again afterwards, also when the deletion fails.
void DeleteSheetSilently(WorkbookSession& session, const char* sheet)
{
    struct AlertsOff {
        WorkbookSession& session;
        explicit AlertsOff(WorkbookSession& s) : session(s) { session.SetAlerts(false); }
        ~AlertsOff()
        {
            if (session.Holder())
                session.SetAlerts(true);
        }
    } quiet{session};
    sheet_edits::SheetEdits deletion{sheet, {}};
    deletion.DeleteSheet();
    session.Apply(deletion);
}

// The anchored-wall sheets stay in an earth-pressure project's workbook
// unfilled; hidden, they neither print nor show, and the workbook keeps every
// sheet a project file has.
void HideUnfilledSheets(WorkbookSession& session)
{
    office::Workbook& book = session.ActiveWorkbook();
    std::vector<std::string> unfilled;
    for (int i = 0; i < book.sheetCount(); ++i) {
        const office::Sheet& sheet = book.sheet(i);
        if (sheet.visibility != office::Visibility::Visible)
            continue;
        bool report = false;
        for (const char* name : earth_pressure::kReportSheets)
            report = report || sheet.name() == name;
        if (!report)
            unfilled.push_back(sheet.name());
    }
    // LibreOffice prints a hidden sheet that has a print area of its own.
    for (const std::string& name : unfilled) {
        sheet_edits::SheetEdits hidden{name, {}};
        hidden.Hide();
        session.Apply(hidden);
        book.sheet(name).pageSetup.printArea.reset();
    }
}

}  // namespace

namespace earth_pressure {

EarthPressureTable BuildEarthPressureSublayerTable(const EarthPressureVariables& vars,
                                                   const std::function<double()>& tieRodLevel)
{
    std::optional<double> level;
    if (tieRodLevel)
        level = checked::Finite(tieRodLevel(), "tie-rod level");
    EarthPressureTable rows;
    BuildEarthPressureSublayerTable(vars, level, rows);
    return rows;
}

}  // namespace earth_pressure

earth_pressure::EarthPressureRecords RunEarthPressureCalculation(Project& project,
                                                                 const earth_pressure::EarthPressureFormTexts& input,
                                                                 WorkbookSession& session, RunDisplay& display,
                                                                 const EarthPressureRunPlan& plan)
{
    const bool earthPressureProject = plan.savesWorkbook;

    display.SetBusyPicture(true);
    project.ExcelStage = WorkbookStage::Calculating;
    // A project whose design follows shares one bar with it: this run fills
    // its first stage.
    display.SetStatusText(earthPressureProject ? run_status::Calculating : run_status::CalculatingEarthPressure);
    display.SetProgressRange(0, plan.progressTotal);
    display.SetProgressVisible(true);
    int progress = 0;
    auto setProgress = [&display, &progress](int value) {
        progress = value;
        display.SetProgress(value);
    };
    setProgress(0);

    earth_pressure::EarthPressureRecords run;
    earth_pressure::ReadEarthPressureInputTexts(input, run.Vars);
    run.Rows = earth_pressure::BuildEarthPressureSublayerTable(run.Vars, plan.tieRodLevel);
    setProgress(5);
    earth_pressure::ComputeEarthPressureLayers(run.Vars, run.Rows);

    // From here a result workbook may be open: a failure must close it unsaved.
    project.ExcelStage = WorkbookStage::WorkbookOpen;
    setProgress(10);
    const ResultTableEnds ends =
        FillEarthPressureTemplate(session, TemplatePath(project.AppFolder), run,
                                  [&setProgress, &progress] { setProgress(progress + 10); });
    setProgress(70);
    LayoutEarthPressureResultSheets(session, run, ends);
    setProgress(80);
    WriteEarthPressureConditionSheet(session, project.CalcKind, run.Vars);
    setProgress(85);
    WriteConditionsAndFormulasSheet(session, run.Vars);
    DrawSoilSectionFigure(session, run.Vars);
    // The figures are drawn: the main window need not stay above the CAD program.
    UnpinMainWindow();
    TrimEarthPressureReportByStandard(session, run.Vars.Standard);
    DeleteSheetSilently(session, earth_pressure::kIntroSheet);

    SetReportPageHeaders(session, run.Vars.CalcTitle);
    if (earthPressureProject) {
        HideUnfilledSheets(session);
        // The saved project opens on its conditions sheet.
        session.ActiveWorkbook().activate(earth_pressure::kConditionsAndFormulasSheet);
        display.SetStatusText(run_status::Saving);
        setProgress(95);
        session.SaveActiveAs(project.CurrentFilePath);
    }
    setProgress(100);
    if (earthPressureProject)
        display.SetProgressVisible(false);
    return run;
}
