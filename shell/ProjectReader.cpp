/*
 * Opens a saved project workbook and supplies the cell conversions each calculating kind reads its
 * block of "Condition" with. OpenDataWorkbook drives the main window's progress bar, takes the
 * kind cell, re-protects the sheet and sizes the bar from the kind's stages. The kind then reads
 * between OpenConditionSheetForReading and CloseConditionSheetAfterReading, using SavedCell,
 * PlainText and NumberOf.
 */
#include "shell/ProjectReader.h"

#include "numeric/NumberRules.h"
#include "numeric/BoxRule.h"
#include "office/AccessLayer.h"
#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "shell/MDIFrmMain.h"
#include "shell/ProjectKind.h"
#include "shell/WorkbookSession.h"
#include "shell/core/SheetEdits.h"
#include "shell/core/ProjectFile.h"

#include <QProgressBar>

#include <cmath>
#include <optional>

namespace project_reader {

QString PlainText(const office::CellValue& value)
{
    return QString::fromStdString(value.toText());
}

double NumberOf(const office::CellValue& value)
{
    if (value.isNumber())
        return value.number();
    // An empty cell reads as 0. A text counts only when SavedValueOfText parses it; otherwise the
    // whole read throws.
    if (value.isEmpty())
        return 0.0;
    const std::optional<double> v = SavedValueOfText(value.text());
    if (!v)
        throw office::WorkbookError("the cell holds the text \"" + value.text() + "\" where a number belongs");
    return *v;
}

office::CellValue SavedCell(const office::Sheet& condition, std::string_view address)
{
    // A cell flagged foreign throws rather than handing on a value the writer never produced.
    const office::CellRef r = office::ParseCellRef(address);
    const office::Cell& c = condition.cell(r.row, r.col);
    if (c.foreign)
        throw office::WorkbookError("the cell " + std::string(address) + " holds a value this program does not write");
    return c.value;
}

const office::Sheet& SavedConditionSheet(WorkbookSession& session)
{
    return session.ActiveWorkbook().sheet(project_file::kConditionSheet);
}

void OpenConditionSheetForReading(WorkbookSession& session)
{
    // Showing, activating and unprotecting go in one edit applied together.
    // CloseConditionSheetAfterReading undoes them in reverse order, protecting before hiding.
    sheet_edits::SheetEdits open{project_file::kConditionSheet, {}};
    open.ShowAndActivate();
    open.Unprotect();
    session.Apply(open);
}

void CloseConditionSheetAfterReading(WorkbookSession& session)
{
    sheet_edits::SheetEdits close{project_file::kConditionSheet, {}};
    close.Protect();
    close.Hide();
    session.Apply(close);
}

int SavedKindNumber(const office::CellValue& value)
{
    // Example: 3.0 passes only if kind 3 is registered as calculating. 3.5 fails the floor test,
    // -0.0 fails signbit, 40000 is above 32767, and a text "3" is no number, so each of these
    // throws.
    if (value.isNumber()) {
        const double number = value.number();
        if (!std::signbit(number) && number <= 32767.0 && number == std::floor(number)
            && FindCalculatingKind(static_cast<int>(number)))
            return static_cast<int>(number);
    }
    throw office::WorkbookError("the workbook holds no calculation kind of this program");
}

}  // namespace project_reader

namespace {

using namespace project_reader;

using project_file::kConditionSheet;

void Progress(int value)
{
    MainWindow().ProgressBar1->setValue(value);
}

}  // namespace

office::CellValue OpenDataWorkbook(WorkbookSession& session, const std::string& path)
{
    MDIFrmMain& main = MainWindow();
    SetBusyPicture(true);
    main.ProgressBar1->setVisible(true);
    main.ProgressBar1->setValue(0);
    main.SetStatusText(QStringLiteral("読込中:"));
    Progress(5);
    session.OpenWorkbook(path);
    Progress(10);
    OpenConditionSheetForReading(session);
    Progress(20);
    const office::CellValue kind = SavedCell(SavedConditionSheet(session), project_file::kKindCell);
    // Only protection is restored here; the sheet stays shown and active.
    sheet_edits::SheetEdits protect{kConditionSheet, {}};
    protect.Protect();
    session.Apply(protect);
    // The bar holds the stages of the kind's reading: a kind whose reading
    // goes on after the earth-pressure block carries it on after their
    // share; a workbook of no known kind gets the longest bar until Open
    // turns it down.
    const CalculatingKind* projectKind = nullptr;
    // An unknown kind only decides the bar's length here. Its WorkbookError is swallowed and the
    // raw cell is still returned for the caller to judge, while a foreign cell or a failed open
    // has already thrown above.
    try {
        projectKind = FindCalculatingKind(SavedKindNumber(kind));
    } catch (const office::WorkbookError&) {
        projectKind = nullptr;
    }
    main.ProgressBar1->setMaximum(projectKind ? run_progress::Total(projectKind->ProgressStages())
                                              : LongestProgressTotal());
    return kind;
}
