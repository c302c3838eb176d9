/*
 * Ties office/'s access layer, working copies, print preview and CAD link to the project state's
 * ExcelApp, CurrentSheetName, CurrentFilePath and CurrentFileTitle. Each access procedure builds a
 * fresh AccessLayer through ProjectAccess, so it acts on whatever application and sheet those
 * globals hold at the moment of the call. OpenWorkingCopy and CopyBackWorkingCopy set
 * WorkingCopyPath, and suffix 1 replaces ExcelApp, which the preview and CAD link then use.
 */
#include "shell/ProjectWorkbook.h"

#include "office/ExcelApplication.h"
#include "office/PrintPreview.h"
#include "office/WorkingCopies.h"
#include "shell/DialogService.h"
#include "shell/controls/Form.h"
#include "shell/core/ProjectState.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

office::AccessLayer ProjectAccess()
{
    // Built anew on every call: setting CurrentSheetName before a call redirects it.
    return office::AccessLayer(ExcelApp, CurrentSheetName);
}

void ShowAndActivateSheet(std::string_view sheet) { ProjectAccess().ShowAndActivateSheet(sheet); }
void HideSheet(std::string_view sheet) { ProjectAccess().HideSheet(sheet); }
office::CellValue GetCellValue(std::string_view cell) { return ProjectAccess().GetCellValue(cell); }
void SetCellValue(std::string_view cell, const office::CellValue& value) { ProjectAccess().SetCellValue(cell, value); }

void SetSavedValue(std::string_view cell, const field_table::SavedValue& value)
{
    // The variant's alternative decides the cell's type. A double is written as a number;
    // otherwise the value must hold the string alternative.
    if (const double* number = std::get_if<double>(&value))
        SetCellValue(cell, *number);
    else
        SetCellValue(cell, std::get<std::string>(value));
}

void SaveWorkbookAs(const std::string& path) { ProjectAccess().SaveWorkbookAs(path); }
void DeleteRange(std::string_view range, office::ShiftDirection direction) { ProjectAccess().DeleteRange(range, direction); }
void InsertRowsAt(std::string_view rows) { ProjectAccess().InsertRowsAt(rows); }
void ProtectSheet(std::string_view sheet) { ProjectAccess().ProtectSheet(sheet); }
void UnprotectSheet(std::string_view sheet) { ProjectAccess().UnprotectSheet(sheet); }
void DeleteShape(std::string_view shape) { ProjectAccess().DeleteShape(shape); }
void DeleteWorksheet(std::string_view sheet) { ProjectAccess().DeleteWorksheet(sheet); }
void SetTopBorderMedium(std::string_view range) { ProjectAccess().SetTopBorderMedium(range); }
void SetTopBorderDouble(std::string_view range) { ProjectAccess().SetTopBorderDouble(range); }
void ClearRangeBorders(std::string_view range) { ProjectAccess().ClearRangeBorders(range); }
void CutAndPasteRange(std::string_view source, std::string_view target)
{
    ProjectAccess().CutAndPasteRange(source, target);
}
void InsertCellsShiftDown(std::string_view range) { ProjectAccess().InsertCellsShiftDown(range); }
void SelectRange(std::string_view sheet, std::string_view range) { ProjectAccess().SelectRange(sheet, range); }
void SetActiveSheetGridLines(bool on) { ProjectAccess().SetActiveSheetGridLines(on); }
office::Sheet& CurrentSheet() { return ProjectAccess().CurrentSheet(); }
office::Workbook& ActiveBook() { return ProjectAccess().ActiveBook(); }

std::string ProjectWorkingCopyName(int suffix)
{
    return office::WorkingCopyName(CurrentFileTitle, suffix);
}

bool ProjectBackupCopyVerified()
{
    return office::BackupCopyVerified(CurrentFilePath, CurrentFileTitle);
}

bool OpenWorkingCopy(int suffix)
{
    office::WorkingCopyFolder();
    WorkingCopyPath = ProjectWorkingCopyName(suffix);
    bool made = office::ReplaceWithFreshCopy(CurrentFilePath, WorkingCopyPath);
    // With suffix 1, ExcelApp is replaced whether or not the copy was made. A WorkbookError from
    // opening turns the result false, and any other exception passes to the caller.
    if (suffix == 1) {
        ExcelApp = std::make_shared<office::ExcelApplication>();
        if (made) {
            try {
                ExcelApp->Open(WorkingCopyPath);
            } catch (const office::WorkbookError&) {
                made = false;  // the preview then reports that nothing is open
            }
        }
    }
    return made;
}

void CopyBackWorkingCopy()
{
    // WorkingCopyPath ends holding the folder alone. The copy of suffix 2 is the one put back; a
    // missing copy and a failed copy each throw.
    WorkingCopyPath = office::WorkingCopyFolder();
    const std::string backup = ProjectWorkingCopyName(2);
    if (!QFileInfo::exists(QString::fromStdString(backup)))
        throw office::WorkbookError("there is no backup copy of the project workbook");
    if (!office::CopyFileSafely(backup, CurrentFilePath))
        throw office::WorkbookError("cannot copy the backup copy back to " + CurrentFilePath);
}

QString ProjectPdfPath(const QString& part)
{
    // A part name may hold what no file name can.
    QString name = part;
    // Slashes, backslashes and control characters become '_', so a part can add no folder level or
    // unprintable character to the name.
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    if (CurrentFilePath.empty())
        return QDir::home().filePath(name + QStringLiteral(".pdf"));
    const QFileInfo project(QDir::fromNativeSeparators(QString::fromStdString(CurrentFilePath)));
    // Example: CurrentFilePath "C:/work/wall.xlsx" and part "A/B" give "C:/work/wall_A_B.pdf".
    // With no project file, the same part gives "A_B.pdf" in the home folder.
    return project.absoluteDir().filePath(project.completeBaseName() + u'_' + name + QStringLiteral(".pdf"));
}

void PreviewSheetAndClose(std::string_view sheet)
{
    const QPointer<QWidget> opener = controls::FocusOpener();
    // The destructor gives the focus back also when the preview throws. It holds opener by
    // reference, which stays valid because opener is declared first and so is destroyed after it.
    struct FocusBack {
        const QPointer<QWidget>& opener;
        ~FocusBack() { controls::GiveFocusBack(opener); }
    } focusBack{opener};
    const QString name = QString::fromUtf8(sheet.data(), static_cast<qsizetype>(sheet.size()));
    office::PreviewSheetAndClose(ExcelApp, sheet, ProjectPdfPath(name));
}

office::cad::CadOpenOutcome OpenEmbeddedCadShape(const std::string& shapeName)
{
    using office::cad::CadOpenOutcome;
    const CadOpenOutcome outcome = OpenEmbeddedCadShape(ExcelApp, shapeName);
    // Shown directly, not through the message catalogue: OK only, no icon,
    // the program's own title.
    if (outcome == CadOpenOutcome::NoShape)
        Dialogs().MessageBox(QStringLiteral("CADオブジェクトは開けません。"), message_style::Ok);
    else if (outcome == CadOpenOutcome::NoCadProgram)
        Dialogs().MessageBox(QStringLiteral("AutoCADは開けません。"), message_style::Ok);
    return outcome;
}
