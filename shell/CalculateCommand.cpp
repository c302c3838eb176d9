#include "shell/CalculateCommand.h"

#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "shell/DialogService.h"
#include "shell/GeneralProcedures.h"
#include "shell/MDIFrmMain.h"
#include "shell/MessageCatalogue.h"
#include "shell/ProjectKind.h"
#include "shell/ProjectWorkbook.h"
#include "shell/core/ProjectState.h"

#include <QFile>
#include <QFileInfo>
#include <QProgressBar>

#include <exception>
#include <memory>

namespace {

bool ProjectFileExists()
{
    const QFileInfo info(QString::fromStdString(CurrentFilePath));
    return info.exists() || info.isSymLink();
}

// Puts the backup copy back over the project file. When that fails the user
// is told where the copy lies, so that nothing is lost.
void RestoreProjectFile()
{
    try {
        CopyBackWorkingCopy();
    } catch (const std::exception&) {
        QString backup;
        try {
            backup = QString::fromStdString(ProjectWorkingCopyName(2));
        } catch (const std::exception&) {
            backup = QString::fromStdString(WorkingCopyPath);
        }
        Dialogs().MessageBox(BackupRestoreFailedText(backup), message_style::Exclamation);
    }
}

}  // namespace

QString BackupRestoreFailedText(const QString& backupPath)
{
    return QStringLiteral("元のファイルを戻せませんでした。元のファイルのコピーは次の場所にあります。") + QChar(13) +
           backupPath;
}

void RunCalculateCommand()
{
    MDIFrmMain& main = MainWindow();
    // A stage left over from an earlier command must not steer this one's error path.
    ExcelStage = 0;

    // Overwrite question: only a workbook read from disk is asked about.
    if (!CurrentFilePath.empty() && !NewProjectFlag) {
        int answer = message_answer::Yes;
        if (FileOnDisk) {
            answer = ShowProgramMessage(msg::ConfirmOverwrite, msg::YesNoQuestion);
        }
        if (answer == message_answer::No)
            return;
    }

    // Backup and deletion. The old project file is deleted only once a
    // complete copy of it lies in the working folder; a project whose file
    // has gone meanwhile simply calculates anew.
    bool oldFileDeleted = false;
    if (!NewProjectFlag && ProjectFileExists()) {
        bool backedUp = false;
        try {
            backedUp = OpenWorkingCopy(2) && ProjectBackupCopyVerified();
        } catch (const std::exception&) {
            backedUp = false;
        }
        if (!backedUp || !QFile::remove(QString::fromStdString(CurrentFilePath))) {
            PreviewOpenCount = 0;
            ExcelStage = 0;
            ShowProgramMessage(msg::FileAlreadyOpen, msg::Exclamation);
            return;
        }
        oldFileDeleted = true;
    }

    BusyPointer pointer;
    ProjectKind* const kind = FindProjectKind(CalcKind);
    bool workbookAppCreated = false;
    try {
        if (kind) {
            LastAnswer = "0";
            // The checks' own result decides, not the answer to their message
            // box: a dialog that answers 0 must not let faulty input run.
            if (!kind->Validate()) {
                pointer.Restore();
                if (oldFileDeleted)
                    RestoreProjectFile();
                return;
            }

            ExcelApp = std::make_shared<office::ExcelApplication>();
            workbookAppCreated = true;
            kind->Run();

            main.SetStatusText(QString());
            SetBusyPicture(false);
            main.ApplyUiState(kind->CalculatedEvent());
        } else if (oldFileDeleted) {
            // A kind without calculation (2, the cantilever sheet pile):
            // nothing replaces the project file, so it must come back.
            RestoreProjectFile();
        }

        PreviewOpenCount = 0;
        if (kind)
            kind->ShowRunEnd();
        pointer.Restore();
    } catch (...) {
        pointer.Restore();
        PreviewOpenCount = 0;
        // The figures pin the main window above others; it must not stay so.
        UnpinMainWindow();
        // Also a failure before the workbook application existed is reported:
        // the user must learn that nothing was calculated.
        if (ExcelStage != 3)
            ShowProgramMessage(msg::ErrorDuring, msg::Exclamation, QStringLiteral("計算"));
        // Only a completed save releases the application: the project file
        // then holds the new result, which a later failure must not undo.
        const bool newWorkbookSaved = workbookAppCreated && !ExcelApp;
        if (ExcelApp) {
            // A half-written result workbook is dropped unsaved.
            if (ExcelStage > 1 && ExcelApp->hasActiveWorkbook())
                ExcelApp->CloseActiveWorkbook();
            ExcelApp.reset();
        }
        if (kind) {
            SetBusyPicture(false);
            main.ProgressBar1->setVisible(false);
            main.SetStatusText(QString());
        }
        if (oldFileDeleted && !newWorkbookSaved)
            RestoreProjectFile();
        ExcelStage = 0;
    }
}
