// New, Open, Save and Save As. The project workbook is written only by
// Calculate: New names it, Open reads it back into the input windows, Save
// only reminds the user of that, and Save As copies it to a new name.

#include "shell/FileCommands.h"

#include "office/ExcelApplication.h"
#include "office/FileSafety.h"
#include "office/WorkingCopies.h"
#include "shell/DialogService.h"
#include "shell/FileMessages.h"
#include "shell/GeneralProcedures.h"
#include "shell/MDIFrmMain.h"
#include "shell/MessageCatalogue.h"
#include "shell/ProjectKind.h"
#include "shell/ProjectReader.h"
#include "shell/WorkbookSession.h"
#include "shell/core/Project.h"

#include <QProgressBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <exception>
#include <string>

QString WithProjectExtension(const QString& path)
{
    if (path.isEmpty())
        return path;
    if (QFileInfo(path).fileName().endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive))
        return path;
    return path + QStringLiteral(".xlsx");
}

bool SameFile(const std::string& a, const std::string& b)
{
    const QFileInfo fa(QString::fromStdString(a));
    const QFileInfo fb(QString::fromStdString(b));
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return QDir::cleanPath(fa.absoluteFilePath()) == QDir::cleanPath(fb.absoluteFilePath());
}

QString& FileDialogFileName()
{
    static QString name;
    return name;
}

namespace {

FileDialogRequest DialogRequest(const QString& title, const QString& initialName, int flags)
{
    FileDialogRequest request;
    request.title = title;
    request.filter = kProjectFileFilter;
    request.initialName = initialName;
    request.flags = flags;
    request.placement = FileDialogPlacement();
    return request;
}

// The dialog's full path and its file name, with the workbook extension.
void TakePath(Project& project, const FileDialogResult& result, bool keepExistingName)
{
    QString path = result.path;
    // Open takes a name where something lies as it is, so that what is no
    // workbook is refused rather than a new project started beside it.
    if (!(keepExistingName && office::KindOfPath(path.toStdString()) != office::PathKind::Nothing))
        path = WithProjectExtension(path);
    FileDialogFileName() = path;
    project.CurrentFilePath = path.toStdString();
    project.CurrentFileTitle = path.isEmpty() ? std::string() : QFileInfo(path).fileName().toStdString();
}

// The kind stored in the workbook; only the kinds registered with this
// program are accepted, so a foreign or damaged workbook never opens half-read.
std::int16_t SavedKind(const office::CellValue& value)
{
    return static_cast<std::int16_t>(project_reader::SavedKindNumber(value));
}

// A name longer than the folder's file system takes is refused where the
// dialog hands it over, before anything is written under it.
bool NameFitsItsFolder(const QString& path)
{
    if (QFile::encodeName(QFileInfo(path).fileName()).size() <= office::LongestFileName(path.toStdString()))
        return true;
    Dialogs().MessageBox(FileNameTooLongText(path), message_style::Exclamation);
    return false;
}

// A new project is refused where its folder takes no file, so the user
// learns it when choosing the name rather than at the first Calculate.
bool FolderTakesNewProject(const QString& path)
{
    try {
        office::ProbeFolderOf(path.toStdString());
        return true;
    } catch (const office::FileWriteError& e) {
        Dialogs().MessageBox(FolderRefusesNewProjectText(e), message_style::Exclamation);
        return false;
    }
}

void OpenErrorPath(Project& project)
{
    // Closing the input windows returns the main window to the state
    // without a project.
    CloseProject(project);
    MDIFrmMain& main = MainWindow();
    main.SetStatusText(QString());
    SetBusyPicture(false);
    ShowProgramMessage(msg::CannotOpenFile, msg::Warning);
    WorkbookSession::CloseAll();
}

}  // namespace

void MDIFrmMain::MnuNew_Click()
{
    if (project_.InputWindowOpen) {
        ShowProgramMessage(msg::CloseWindowFirst, msg::Information);
        return;
    }
    project_.NewProjectFlag = true;
    project_.CurrentFilePath.clear();
    project_.CurrentFileTitle.clear();
    project_.WorkingCopyPath.clear();
    const FileDialogResult result =
        Dialogs().SaveFile(DialogRequest(QStringLiteral("保存先を指定する"), FileDialogFileName(), kSaveDialogFlags));
    if (!result.accepted || !NameFitsItsFolder(WithProjectExtension(result.path)) ||
        !FolderTakesNewProject(WithProjectExtension(result.path)))
        return;
    TakePath(project_, result, false);
    if (!project_.CurrentFilePath.empty())
        ShowNewCalculationDialog();
}

void MDIFrmMain::MnuOpen_Click()
{
    CloseRunEndWindows();
    if (project_.InputWindowOpen) {
        ShowProgramMessage(msg::CloseWindowFirst, msg::Information);
        return;
    }
    project_.NewProjectFlag = false;
    // Its readers release the application once they have read the project.
    WorkbookSession session;
    FileDialogFileName().clear();
    const FileDialogResult result =
        Dialogs().OpenFile(DialogRequest(QStringLiteral("既存ファイルを開く"), QString(), kOpenDialogFlags));
    if (!result.accepted)
        return;
    TakePath(project_, result, true);
    if (!NameFitsItsFolder(FileDialogFileName())) {
        session.Close();
        project_.CurrentFilePath.clear();
        project_.CurrentFileTitle.clear();
        return;
    }
    const office::PathKind found = office::KindOfPath(project_.CurrentFilePath);
    if (found == office::PathKind::Nothing) {
        // A new name typed into the dialog starts a new project under it.
        session.Close();
        if (!project_.CurrentFilePath.empty() && !FolderTakesNewProject(FileDialogFileName())) {
            project_.CurrentFilePath.clear();
            project_.CurrentFileTitle.clear();
            return;
        }
        if (!project_.CurrentFilePath.empty())
            ShowNewCalculationDialog();
        return;
    }
    if (found != office::PathKind::RegularFile) {
        // A folder, a pipe, a device or a link to none of them is no
        // project, and no new one may take its name.
        OpenErrorPath(project_);
        return;
    }

    BusyPointer busy;
    try {
        const std::int16_t kind = SavedKind(OpenDataWorkbook(session, project_.CurrentFilePath));
        project_.CalcKind = kind;
        project_.FileOnDisk = true;
        const CalculatingKind* const projectKind = FindCalculatingKind(kind);
        // The kind's first window is the project's from the start of the
        // reading, so that a refused file closes it with the project.
        projectKind->Windows().front().load();
        project_.Input = projectKind->ReadSavedInput(session, {[this](int value) { ProgressBar1->setValue(value); },
                                                               [this] { ProgressBar1->setVisible(false); }});
        projectKind->ShowInput(project_);
        SetStatusText(QString());
        SetBusyPicture(false);
        ApplyUiState(UiEvent::Opened);
        // The window the project opens in comes up, alone.
        ShowProjectWindow(project_, QString::fromStdString(ui_.frontWindow));
        session.HandOn();
    } catch (const std::exception&) {
        OpenErrorPath(project_);
    }
}

void MDIFrmMain::MnuSave_Click()
{
    ShowProgramMessage(msg::CalculateToSave, msg::Information);
}

void MDIFrmMain::MnuSaveAs_Click()
{
    const std::string oldPath = project_.CurrentFilePath;
    const QString shown = FileDialogFileName().isEmpty() ? QString::fromStdString(project_.CurrentFilePath) : FileDialogFileName();
    const FileDialogResult result =
        Dialogs().SaveFile(DialogRequest(QStringLiteral("新しい保存先を指定する"), shown, kSaveDialogFlags));
    if (!result.accepted)
        return;
    const QString chosen = WithProjectExtension(result.path);
    FileDialogFileName() = chosen;
    if (chosen.isEmpty() || !NameFitsItsFolder(chosen) || SameFile(chosen.toStdString(), oldPath))
        return;
    // A project never calculated, or one closed, has no workbook to copy:
    // nothing happens, and a file at the chosen name stays as it is.
    if (!FileExists(oldPath))
        return;
    // The copy goes through a temporary file beside the target, so a file
    // already at the chosen name is replaced only by a complete copy. A
    // folder that refuses the copy is named with its reason.
    try {
        office::CopyFileVerified(oldPath, chosen.toStdString());
    } catch (const office::FileHeldError& e) {
        // The file at the chosen name is open in another program.
        ShowFileHeldMessage(e.holder());
        return;
    } catch (const office::FileWriteError& e) {
        Dialogs().MessageBox(FileWriteFailedText(e), message_style::Exclamation);
        return;
    } catch (const office::WorkbookError&) {
        ShowProgramMessage(msg::CannotOpenFile, msg::Warning);
        return;
    }
    project_.CurrentFilePath = chosen.toStdString();
    project_.CurrentFileTitle = QFileInfo(chosen).fileName().toStdString();
    if (project_.PreviewOpenCount != 0) {
        // A preview copy the preview menus left open goes with the old name.
        project_.PreviewOpenCount = 0;
        WorkbookSession::CloseActive();
    }
    ApplyUiState(UiEvent::SavedAs);
    project_.FileOnDisk = false;
}
