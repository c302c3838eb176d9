#include "shell/CalculateCommand.h"

#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "shell/CalculateStages.h"
#include "shell/DialogService.h"
#include "shell/FileMessages.h"
#include "shell/GeneralProcedures.h"
#include "shell/MDIFrmMain.h"
#include "shell/MessageCatalogue.h"
#include "shell/ProjectFileGuard.h"
#include "shell/ProjectKind.h"
#include "shell/RunDisplay.h"
#include "shell/WorkbookSession.h"
#include "shell/controls/FocusChecks.h"
#include "shell/core/Project.h"

#include <QProgressBar>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace {

// The run shown in the main window: its status bar, its progress bar, its
// busy picture and the program's message boxes.
class MainWindowRunDisplay final : public RunDisplay {
public:
    explicit MainWindowRunDisplay(MDIFrmMain& main) : main_(main) {}

    void SetStatusText(const std::string& text) override { main_.SetStatusText(QString::fromStdString(text)); }
    void SetProgressRange(int minimum, int maximum) override
    {
        main_.ProgressBar1->setMinimum(minimum);
        main_.ProgressBar1->setMaximum(maximum);
    }
    void SetProgress(int value) override { main_.ProgressBar1->setValue(value); }
    void SetProgressVisible(bool visible) override { main_.ProgressBar1->setVisible(visible); }
    void SetBusyPicture(bool show) override { main_.SetBusyPicture(show); }
    void ShowMessage(msg::Code code, msg::Style style) override { ShowProgramMessage(code, style); }

private:
    MDIFrmMain& main_;
};

// After a failed run: the backup copy goes back when something touched the
// project file. When that fails the user is told where the copy lies, so
// that nothing is lost.
void RestoreProjectFile(ProjectFileGuard& guard)
{
    if (!guard.RestoreIfTouched())
        Dialogs().MessageBox(BackupRestoreFailedText(QString::fromStdString(guard.backupPath())),
                             message_style::Exclamation);
    else
        guard.Discard();
}

// Message 0 naming the field at fault; the field's window comes to the front
// among the windows of a project that has more than one, and the focus goes
// to the field.
void RefuseField(const Project& project, const FieldFault& fault)
{
    ShowProgramMessage(msg::InvalidValue, msg::Warning, QString::fromStdString(fault.label));
    // The box the user was in has been judged with the rest: moving the
    // focus to the field named must not judge it again.
    const controls::FocusChecks::Pause noSecondJudgement;
    if (SwapsInputWindows(project))
        BringProjectWindowToFront(project, fault.window);
    if (const std::optional<InputWindow> window = FindInputWindow(project, fault.window))
        window->focusField(fault.control);
}

}  // namespace

bool PassesInputCheck(const Project& project)
{
    const CalculatingKind* kind = FindCalculatingKind(project.CalcKind);
    if (!kind)
        return true;
    const InputVerdict verdict = kind->Check(project);
    // A window whose input was judged comes up as it loads, as a window the
    // user never opened does when the run reads it.
    for (const QString& key : verdict.windowsJudged)
        if (const std::optional<InputWindow> window = FindInputWindow(project, key); window && window->load)
            window->load();
    if (!verdict.fault)
        return true;
    RefuseField(project, *verdict.fault);
    return false;
}

QString BackupRestoreFailedText(const QString& backupPath)
{
    return QStringLiteral("元のファイルを戻せませんでした。元のファイルのコピーは次の場所にあります。") + QChar(13) +
           backupPath;
}

void RunCalculateCommand(Project& project, CalculateStageObserver* stages)
{
    auto reached = [stages](std::string_view stage) {
        if (stages)
            stages->Reached(stage);
    };
    // The run designs with what the windows show: the box being edited is
    // left first, as the user leaving it would leave it, and one that
    // refuses its text ends the command. Every other box stands as it is.
    if (!controls::LeaveFocusedBox())
        return;
    MDIFrmMain& main = MainWindow();
    // A stage left over from an earlier command must not steer this one's error path.
    project.ExcelStage = WorkbookStage::Idle;

    // Overwrite question: only a workbook read from disk is asked about.
    if (!project.CurrentFilePath.empty() && !project.NewProjectFlag) {
        int answer = message_answer::Yes;
        if (project.FileOnDisk) {
            answer = ShowProgramMessage(msg::ConfirmOverwrite, msg::YesNoQuestion);
        }
        if (answer == message_answer::No)
            return;
    }

    // The project file is never deleted: the new workbook replaces it in one
    // step once complete. Before the run a verified backup copy of a saved
    // project is made, and the project folder must take a new file, so that
    // a run which could not save does not start.
    ProjectFileGuard guard;
    switch (guard.Prepare(project.CurrentFilePath, project.CurrentFileTitle, !project.NewProjectFlag)) {
    case ProjectFileGuard::Outcome::Ready:
        break;
    case ProjectFileGuard::Outcome::FileInUse:
        project.PreviewOpenCount = 0;
        if (guard.holder())
            ShowFileHeldMessage(*guard.holder());
        else
            ShowProgramMessage(msg::FileAlreadyOpen, msg::Exclamation);
        return;
    case ProjectFileGuard::Outcome::WriteRefused:
        project.PreviewOpenCount = 0;
        Dialogs().MessageBox(guard.refusal(), message_style::Exclamation);
        return;
    }
    reached(calculate_stage::BackupMade);
    reached(calculate_stage::FolderProbed);

    BusyPointer pointer;
    CalculatingKind* const kind = FindCalculatingKind(project.CalcKind);
    // Only a completed save gives the project file the new result, which a
    // later failure must not undo.
    bool saved = false;
    // What the user sees after the run.
    std::function<void()> showEnd;
    // The run's application; what the run leaves of it outlives the command.
    std::optional<WorkbookSession> session;
    try {
        if (kind) {
            project.LastAnswer = std::to_string(0);
            // The checks' own result decides, not the answer to their message
            // box: a dialog that answers 0 must not let faulty input run.
            if (!PassesInputCheck(project)) {
                pointer.Restore();
                RestoreProjectFile(guard);
                return;
            }
            reached(calculate_stage::Validated);

            // The run designs with the project's input, as the windows show it now.
            session.emplace();
            MainWindowRunDisplay display(main);
            RunResult result = kind->Run(project, *session, display);
            saved = result.outcome == RunOutcome::Saved;
            showEnd = std::move(result.showEnd);
            session->HandOn();
            reached(calculate_stage::Saved);

            main.SetStatusText(QString());
            SetBusyPicture(false);
            main.ApplyUiState(UiEvent::Calculated);
        }
        // Saved, or (a kind without calculation) nothing replaced: the backup copy has done its work.
        guard.Discard();
        reached(calculate_stage::Finished);

        project.PreviewOpenCount = 0;
        if (showEnd)
            showEnd();
        pointer.Restore();
    } catch (...) {
        pointer.Restore();
        project.PreviewOpenCount = 0;
        // The figures pin the main window above others; it must not stay so.
        UnpinMainWindow();
        // Also a failure before the workbook application existed is reported
        // (the user must learn that nothing was calculated), once.
        ShowCalculateFailure(std::current_exception());
        // A half-written result workbook is dropped unsaved.
        if (project.ExcelStage >= WorkbookStage::WorkbookOpen)
            WorkbookSession::CloseActive();
        else
            WorkbookSession::Release();
        if (kind) {
            SetBusyPicture(false);
            main.ProgressBar1->setVisible(false);
            main.SetStatusText(QString());
        }
        if (saved)
            guard.Discard();
        else
            RestoreProjectFile(guard);
        project.ExcelStage = WorkbookStage::Idle;
    }
}
