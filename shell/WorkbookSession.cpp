#include "shell/WorkbookSession.h"

#include "office/AccessLayer.h"
#include "shell/SheetEditsApplier.h"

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

namespace {

// The one application of the running program's commands; dropping it
// releases it.
std::shared_ptr<office::ExcelApplication> g_application;

// The access layer over the session; the sheet it acts on is set by each
// SheetEdits applied.
struct SessionAccess {
    std::string sheet;
    office::AccessLayer access{g_application, sheet};
};

}  // namespace

WorkbookSession::WorkbookSession() : own_(&OpenApplication()) {}

WorkbookSession::~WorkbookSession() { Close(); }

void WorkbookSession::Close()
{
    if (own_ && g_application.get() == own_)
        g_application.reset();
    own_ = nullptr;
}

void WorkbookSession::HandOn() { own_ = nullptr; }

office::ExcelApplication& WorkbookSession::OpenApplication()
{
    g_application = std::make_shared<office::ExcelApplication>();
    return *g_application;
}

bool WorkbookSession::IsOpen() { return g_application != nullptr; }

office::ExcelApplication& WorkbookSession::Application()
{
    if (!g_application)
        throw office::WorkbookError("the spreadsheet application has not been started");
    return *g_application;
}

std::shared_ptr<office::ExcelApplication>& WorkbookSession::Holder() { return g_application; }

void WorkbookSession::Release() { g_application.reset(); }

void WorkbookSession::CloseActive()
{
    if (g_application && g_application->hasActiveWorkbook())
        g_application->CloseActiveWorkbook();
    g_application.reset();
}

void WorkbookSession::CloseAll()
{
    if (g_application)
        while (g_application->hasActiveWorkbook())
            g_application->CloseActiveWorkbook();
    g_application.reset();
}

office::Workbook& SessionWorkbook() { return SessionAccess().access.ActiveBook(); }

void ApplyToSession(const sheet_edits::SheetEdits& edits)
{
    SessionAccess session;
    sheet_edits::Apply(edits, session.access);
}

void SaveSessionWorkbookAs(const std::string& path) { SessionAccess().access.SaveWorkbookAs(path); }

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
    if (suffix == 1) {
        office::ExcelApplication& app = WorkbookSession::OpenApplication();
        if (made) {
            try {
                app.Open(WorkingCopyPath);
            } catch (const office::WorkbookError&) {
                made = false;  // the preview then reports that nothing is open
            }
        }
    }
    return made;
}

void CopyBackWorkingCopy()
{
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
    for (QChar& c : name)
        if (c == u'/' || c == u'\\' || c.unicode() < 0x20)
            c = u'_';
    if (CurrentFilePath.empty())
        return QDir::home().filePath(name + QStringLiteral(".pdf"));
    const QFileInfo project(QDir::fromNativeSeparators(QString::fromStdString(CurrentFilePath)));
    return project.absoluteDir().filePath(project.completeBaseName() + u'_' + name + QStringLiteral(".pdf"));
}

void PreviewSheetAndClose(std::string_view sheet)
{
    const QPointer<QWidget> opener = controls::FocusOpener();
    struct FocusBack {
        const QPointer<QWidget>& opener;
        ~FocusBack() { controls::GiveFocusBack(opener); }
    } focusBack{opener};
    const QString name = QString::fromUtf8(sheet.data(), static_cast<qsizetype>(sheet.size()));
    office::PreviewSheetAndClose(g_application, sheet, ProjectPdfPath(name));
}

office::cad::CadOpenOutcome OpenEmbeddedCadShape(const std::string& shapeName)
{
    using office::cad::CadOpenOutcome;
    const CadOpenOutcome outcome = OpenEmbeddedCadShape(g_application, shapeName);
    // Shown directly, not through the message catalogue: OK only, no icon,
    // the program's own title.
    if (outcome == CadOpenOutcome::NoShape)
        Dialogs().MessageBox(QStringLiteral("CADオブジェクトは開けません。"), message_style::Ok);
    else if (outcome == CadOpenOutcome::NoCadProgram)
        Dialogs().MessageBox(QStringLiteral("AutoCADは開けません。"), message_style::Ok);
    return outcome;
}
