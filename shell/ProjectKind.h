#pragma once
// A kind of project (earth pressure, a wall designed on them, ...) as the
// shell's commands see it. Each kind's room implements this interface and
// registers one instance under the kind's number, the number stored in cell
// B2 of the sheet "Condition" and held in the project's CalcKind; New, Open,
// Calculate, the toolbar and closing a project then go through it, handing
// it the main window's project (shell/core/Project.h), and know nothing of
// the kind's windows or calculation. A kind's room reaches the main window
// only through the port (shell/MainWindowPort.h) the shell hands it when it
// registers the kind; the kind hands it on to its windows with their project.
//
//   class MyKind final : public ProjectKind { ... };
//   RegisterProjectKind(std::make_unique<MyKind>());   // at start-up
//
// Kinds share their steps by holding them: an anchored-wall kind holds the
// earth-pressure steps (its window, reading, checks and run) and goes on
// where they end.
//
// The shell never asks which number a kind has: whatever differs between
// kinds is described here, by the kind, and the shell applies it.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include "shell/core/Project.h"
#include "shell/core/RunProgress.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class RunDisplay;
class MainWindowPort;
class WorkbookSession;
struct ReadProgress;

// What the main window does when a kind's input window has loaded.
enum class WindowLoadedReaction {
    // The project's commands come on (Save, Save As, Close, Calculate and
    // their buttons): the window every project opens with.
    EnablesProjectCommands,
    // The window's own toolbar button is pressed.
    PressesItsButton,
};

// What a kind changes in the main window after New, Open and Calculate;
// MDIFrmMain::ApplyUiState applies it for the open project's kind.
struct KindUiState {
    // The one of the kind's windows pressed after New and after Open; empty
    // for none (the first of its windows is then in front).
    QString pressedAfterNew;
    QString pressedAfterOpen;
    // The kind's submenu of "EXCEL印刷プレビュー": its caption and object
    // name, enabled after Open and Calculate; its items are the kind's
    // ReportSheets().
    QString previewMenuCaption;
    QString previewMenu;
};

// The toolbar button that brings an input window up; its key is the
// window's key.
struct KindWindowButton {
    QString caption;
    QIcon picture;
};

// One input window of a project, as the shell drives it. A project shows
// one of its windows at a time; when it has more than one, the toolbar's
// window buttons swap them. Kinds that share a window list the same key
// (the earth-pressure window belongs to every kind built on it).
struct InputWindow {
    // The toolbar key of its button.
    QString key;
    // Its toolbar button, painted when the main window builds its toolbar.
    std::function<KindWindowButton()> button;
    // What the main window does when the window has loaded.
    WindowLoadedReaction loaded = WindowLoadedReaction::EnablesProjectCommands;
    // Shown maximised (loaded first if needed); hidden if loaded; unloaded
    // if loaded and not already closing; loaded if not yet, not shown.
    std::function<void()> show;
    std::function<void()> hide;
    std::function<void()> unload;
    std::function<void()> load;
    // The focus goes to the control of a field the window's field table
    // names ("TxtHWL", "Txt前モーメントI(0)"); the window is loaded first if needed.
    std::function<void(const std::string& control)> focusField;
};

// One report sheet a kind's preview menus offer: the sheet's name and the
// object name of its item in the kind's submenu.
struct ReportSheet {
    QString sheet;
    QString menuItem;
};

// How a run that did not fail ended: the project workbook saved (the
// session's application released), or the result workbook left open.
enum class RunOutcome { Saved, LeftOpen };

// What a run that did not fail hands back: how it ended, and what the user
// sees once Calculate has settled (the closing message
// "計算と保存が終わりました。", or a window of the run's results).
struct RunResult {
    RunOutcome outcome = RunOutcome::Saved;
    std::function<void()> showEnd;
};

// A field of a project's input at fault: message 0 names its label, and the
// focus goes to its control (as its window's field table names it) in the
// input window of that key.
struct FieldFault {
    QString window;
    std::string control;
    std::string label;
};

// What the check of a project's input found before a run.
struct InputVerdict {
    // The input windows whose input the check judged, in that order: one not
    // loaded yet is loaded before the fault is shown or the run starts.
    std::vector<QString> windowsJudged;
    // The first field at fault; none when the run can take the input.
    std::optional<FieldFault> fault;
};

class ProjectKind {
public:
    virtual ~ProjectKind() = default;

    // The kind's number, the one stored in the project file.
    virtual int Number() const = 0;
    // The kind's name and picture as the new-project dialog shows them.
    virtual QString Caption() const = 0;
    virtual QPixmap NewProjectPicture() const = 0;
    // False for a kind the new-project dialog offers before it calculates
    // (no CalculatingKind): its project opens its window, Calculate leaves
    // it as it is, and no workbook is ever read as one of its projects.
    virtual bool HasCalculation() const { return false; }
    // The kind's input windows, the one its new projects start in first.
    virtual std::vector<InputWindow> Windows() const = 0;

    // A new project of this kind: its input (project.Input) the sample input
    // of the kind, shown maximised in its window.
    virtual void StartNewProject(Project& project) = 0;

    // The main window's state for a project of this kind.
    virtual KindUiState UiState() const = 0;
    // The result sheets its preview menus offer, in their order, each with
    // its menu item.
    virtual std::vector<ReportSheet> ReportSheets() const = 0;
    // The names of those sheets, in that order.
    QStringList PreviewSheets() const;
    // Closes a window of results a run's end left open, giving the main
    // window its input back; nothing when none is open.
    virtual void CloseRunEnd() {}

    // The main window the kind's windows are shown in, handed over by
    // RegisterProjectKind: the kind hands it on to its windows before any
    // of them is loaded.
    virtual void AttachMainWindow(MainWindowPort& main) { (void)main; }
};

// A kind with a calculation: its projects are read from their workbooks,
// checked and calculated.
class CalculatingKind : public ProjectKind {
public:
    bool HasCalculation() const final { return true; }

    // The saved input of the workbook that OpenDataWorkbook opened in the
    // session, moving the bar through `progress`; the workbook is then
    // closed unsaved and the session's application released. Throws on any
    // failure (Open then takes its error path).
    virtual std::shared_ptr<ProjectInput> ReadSavedInput(WorkbookSession& session,
                                                         const ReadProgress& progress) const = 0;
    // The kind's windows show the project's input (an opened project's).
    virtual void ShowInput(const Project& project) const = 0;

    // The check of the project's whole input before a run: the first field
    // at fault, a function of the input alone.
    virtual InputVerdict Check(const Project& project) const = 0;
    // The calculation, a function of the project's Input and the template:
    // builds the result workbook in the workbook session the caller has
    // opened and saves it as the project workbook, or leaves it open for
    // what goes on after it. It shows its progress, status and its own
    // messages on `display` and touches no window. Throws to Calculate,
    // which reads the project's ExcelStage to know how far the run got.
    virtual RunResult Run(Project& project, WorkbookSession& session, RunDisplay& display) = 0;

    // The stages of the progress bar while a project of the kind is read
    // and run, in their order: the earth pressures, then whatever follows
    // them on the same bar.
    virtual run_progress::Stages ProgressStages() const = 0;
};

// Registers a kind, handing it the main window's port; a later registration
// of the same number replaces the earlier one.
void RegisterProjectKind(std::unique_ptr<ProjectKind> kind);
// Takes the kind of that number out of the register and hands it back
// (nullptr when none is registered).
std::unique_ptr<ProjectKind> UnregisterProjectKind(int number);
// The kind of that number; nullptr when none is registered.
ProjectKind* FindProjectKind(int number);
// The kind of that number when it has a calculation; nullptr otherwise.
CalculatingKind* FindCalculatingKind(int number);
// The registered kinds in the order of their numbers.
std::vector<ProjectKind*> ProjectKinds();

// Closes every kind's window of results (CloseRunEnd): a Calculate or Open
// that starts must not leave an earlier run's results up over the main window.
void CloseRunEndWindows();

// The input windows of every registered kind, each key once, in the order
// of the kinds and of their lists: the main window's window buttons.
std::vector<InputWindow> AllInputWindows();
// The input windows of the project's kind (its CalcKind); none when no
// kind of that number is registered.
std::vector<InputWindow> ProjectWindows(const Project& project);
// True when the project has more than one input window: only then does a
// refused box bring its own window to the front.
bool SwapsInputWindows(const Project& project);
// The window of that key: the project's, else the first registered kind's;
// nullopt when no kind has it.
std::optional<InputWindow> FindInputWindow(const Project& project, const QString& key);
// The longest progress bar of any registered kind.
int LongestProgressTotal();

// The project's window of that key comes up: its button is pressed
// (BringProjectWindowToFront only), the project's other windows are hidden,
// and it is shown. A key the project has no window of only hides the
// project's windows.
void ShowProjectWindow(const Project& project, const QString& key);
void BringProjectWindowToFront(const Project& project, const QString& key);
// Hides every window of the project but the one of that key: a project
// shows one input window at a time, also when another was only loaded
// because a control of it was read.
void HideOtherProjectWindows(const Project& project, const QString& key);

// Ends the project: every input window of every kind unloads, and the
// project has no file and no input any more. The one way a command closes a project.
void CloseProject(Project& project);
// Run by an input window that is closing (from its Form_QueryUnload), with
// its toolbar key: the project ends with it. The main window's project
// returns to "no project", the main window to its state without a project,
// and the other windows of the project close as well.
void ProjectWindowClosing(const QString& windowKey);
