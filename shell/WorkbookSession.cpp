/*
 * Holds the program's one spreadsheet application in a file-wide shared pointer, together with a
 * count of how often one was opened. Command-scoped sessions and the static calls share that
 * holder. A session remembers which opening it made, so closing it releases the application only
 * when no later opening has replaced it. Workbook calls build a short-lived access layer over the
 * holder. The working-copy, PDF-path and preview helpers hand office/ the project's paths.
 */
#include "shell/WorkbookSession.h"

#include "office/AccessLayer.h"
#include "shell/SheetEditsApplier.h"

#include "office/ExcelApplication.h"
#include "office/PrintPreview.h"
#include "office/WorkingCopies.h"
#include "shell/DialogService.h"
#include "shell/controls/Form.h"
#include "shell/core/Project.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>

namespace {

// The one application of the running program's commands (dropping it
// releases it), and how many times one was opened, so that a session never
// releases an application opened after its own was released.
struct Current {
    std::shared_ptr<office::ExcelApplication> application;
    // This rises with each OpenApplication and is never lowered, so an opening number names one
    // application for the program's run.
    std::uint64_t openings = 0;
} g_current;

// The access layer over the session; the sheet it acts on is set by each
// SheetEdits applied.
struct SessionAccess {
    std::string sheet;
    // sheet is declared before access, so it is built first; each SessionAccess is made for one
    // call and is gone when that call returns.
    office::AccessLayer access{g_current.application, sheet};
};

}  // namespace

WorkbookSession::WorkbookSession()
{
    OpenApplication();
    // This is read after OpenApplication has counted this opening, so the session holds its own
    // number.
    opening_ = g_current.openings;
}

WorkbookSession::~WorkbookSession() { Close(); }

void WorkbookSession::Close()
{
    // Only the application this session opened is released. If a preview opened another since
    // (openings 3 at construction, 4 now), that one stays; 0 marks a session already closed or
    // handed on.
    if (opening_ != 0 && opening_ == g_current.openings)
        g_current.application.reset();
    opening_ = 0;
}

void WorkbookSession::HandOn() { opening_ = 0; }

office::ExcelApplication& WorkbookSession::OpenApplication()
{
    g_current.application = std::make_shared<office::ExcelApplication>();
    ++g_current.openings;
    return *g_current.application;
}

bool WorkbookSession::IsOpen() { return g_current.application != nullptr; }

office::ExcelApplication& WorkbookSession::Application()
{
    if (!g_current.application)
        throw office::WorkbookError("the spreadsheet application has not been started");
    return *g_current.application;
}


void WorkbookSession::Release() { g_current.application.reset(); }

void WorkbookSession::CloseActive()
{
    if (g_current.application && g_current.application->hasActiveWorkbook())
        g_current.application->CloseActiveWorkbook();
    g_current.application.reset();
}

void WorkbookSession::CloseAll()
{
    if (g_current.application)
        while (g_current.application->hasActiveWorkbook())
            g_current.application->CloseActiveWorkbook();
    g_current.application.reset();
}

office::Workbook& WorkbookSession::OpenWorkbook(const std::string& path) { return Application().Open(path); }

office::Workbook& WorkbookSession::ActiveWorkbook() { return SessionAccess().access.ActiveBook(); }

void WorkbookSession::Apply(const sheet_edits::SheetEdits& edits)
{
    SessionAccess session;
    sheet_edits::Apply(edits, session.access);
}

void WorkbookSession::SaveActiveAs(const std::string& path) { SessionAccess().access.SaveWorkbookAs(path); }

void WorkbookSession::EndUnsaved()
{
    if (g_current.application)
        g_current.application->CloseActiveWorkbook();
    Release();
}

void WorkbookSession::SetAlerts(bool on) { Application().DisplayAlerts = on; }

std::shared_ptr<office::ExcelApplication>& WorkbookSession::Holder() { return g_current.application; }

std::string ProjectWorkingCopyName(const Project& project, int suffix)
{
    return office::WorkingCopyName(project.CurrentFileTitle, suffix);
}

bool ProjectBackupCopyVerified(const Project& project)
{
    return office::BackupCopyVerified(project.CurrentFilePath, project.CurrentFileTitle);
}

bool OpenWorkingCopy(Project& project, int suffix)
{
    office::WorkingCopyFolder();
    project.WorkingCopyPath = ProjectWorkingCopyName(project, suffix);
    bool made = office::ReplaceWithFreshCopy(project.CurrentFilePath, project.WorkingCopyPath);
    // Only suffix 1 opens an application, and it opens a fresh one even when the copy failed;
    // other suffixes only copy.
    if (suffix == 1) {
        office::ExcelApplication& app = WorkbookSession::OpenApplication();
        if (made) {
            try {
                app.Open(project.WorkingCopyPath);
            } catch (const office::WorkbookError&) {
                made = false;  // the preview then reports that nothing is open
            }
        }
    }
    return made;
}

void CopyBackWorkingCopy(Project& project)
{
    project.WorkingCopyPath = office::WorkingCopyFolder();
    // The backup is the copy with suffix 2, and its existence is checked before any copy is tried.
    const std::string backup = ProjectWorkingCopyName(project, 2);
    if (!QFileInfo::exists(QString::fromStdString(backup)))
        throw office::WorkbookError("there is no backup copy of the project workbook");
    if (!office::CopyFileSafely(backup, project.CurrentFilePath))
        throw office::WorkbookError("cannot copy the backup copy back to " + project.CurrentFilePath);
}

QString ProjectPdfPath(const Project& project, const QString& part)
{
    // A part name may hold what no file name can.
    QString name = part;
    // Slashes, backslashes and control characters below 0x20 become '_': the part "A/B" beside the
    // workbook Wall.xlsx gives Wall_A_B.pdf in the workbook's folder.
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    if (project.CurrentFilePath.empty())
        return QDir::home().filePath(name + QStringLiteral(".pdf"));
    const QFileInfo workbook(QDir::fromNativeSeparators(QString::fromStdString(project.CurrentFilePath)));
    // completeBaseName drops only the last suffix, so Wall.v2.xlsx yields Wall.v2_<part>.pdf.
    return workbook.absoluteDir().filePath(workbook.completeBaseName() + u'_' + name + QStringLiteral(".pdf"));
}

void PreviewSheetAndClose(const Project& project, std::string_view sheet)
{
    const QPointer<QWidget> opener = controls::FocusOpener();
    // Gives focus back when the function leaves, whether the preview returns or throws; the
    // QPointer reads null if the opener widget was destroyed meanwhile.
    struct FocusBack {
        const QPointer<QWidget>& opener;
        ~FocusBack() { controls::GiveFocusBack(opener); }
    } focusBack{opener};
    // The view's length is passed explicitly, since a string_view need not end in a null
    // character.
    const QString name = QString::fromUtf8(sheet.data(), static_cast<qsizetype>(sheet.size()));
    office::PreviewSheetAndClose(g_current.application, sheet, ProjectPdfPath(project, name));
}

office::cad::CadOpenOutcome WorkbookSession::OpenCadShape(const std::string& shapeName)
{
    using office::cad::CadOpenOutcome;
    // Only NoShape and NoCadProgram produce a message; every other outcome goes back to the caller
    // without one.
    const CadOpenOutcome outcome = OpenEmbeddedCadShape(g_current.application, shapeName);
    // Shown directly, not through the message catalogue: OK only, no icon,
    // the program's own title.
    if (outcome == CadOpenOutcome::NoShape)
        Dialogs().MessageBox(QStringLiteral("CADオブジェクトは開けません。"), message_style::Ok);
    else if (outcome == CadOpenOutcome::NoCadProgram)
        Dialogs().MessageBox(QStringLiteral("AutoCADは開けません。"), message_style::Ok);
    return outcome;
}
