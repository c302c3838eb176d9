#pragma once
// A kind of project (earth pressure, a wall designed on them, ...) as the
// shell's commands see it. Each kind's room implements this interface and
// registers one instance under the kind's number, the number stored in cell
// B2 of the sheet "Condition" and held in CalcKind; New, Open, Calculate,
// the toolbar and closing a project then go through it and know nothing of
// the kind's windows or calculation. A kind's room reaches the main window
// only through MainPort() (shell/MainWindowPort.h).
//
//   class MyKind final : public ProjectKind { ... };
//   RegisterProjectKind(std::make_unique<MyKind>());   // at start-up
//
// A kind may build on another: its project shows the other kind's window
// too, reuses its steps (reading, checking, its run) and adds its own window
// and design.
//
// The shell never asks which number a kind has: whatever differs between
// kinds is described here, by the kind, and the shell applies it.

#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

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
    // The toolbar buttons that swap the project's input windows are shown
    // (a kind with a window besides the one it starts in).
    bool windowButtons = false;
    // The one of them pressed after New and after Open; empty for none.
    QString pressedAfterNew;
    QString pressedAfterOpen;
    // The kind's submenu of "EXCEL印刷プレビュー": its caption and object
    // name, enabled after Open and Calculate, and the object names of its
    // items, one for each of PreviewSheets() in that order.
    QString previewMenuCaption;
    QString previewMenu;
    std::vector<const char*> previewItems;
    // What the main window does when the kind's own window has loaded.
    WindowLoadedReaction windowLoaded = WindowLoadedReaction::EnablesProjectCommands;
};

// The toolbar button that brings a kind's own input window up; its key is
// the kind's WindowKey().
struct KindWindowButton {
    QString caption;
    QIcon picture;
};

// How a run that did not fail ended: the project workbook saved (the
// session's application released), or the result workbook left open.
enum class RunOutcome { Saved, LeftOpen };

class ProjectKind {
public:
    virtual ~ProjectKind() = default;

    // The kind's number, the one stored in the project file.
    virtual int Number() const = 0;
    // The kind's name and picture as the new-project dialog shows them.
    virtual QString Caption() const = 0;
    virtual QPixmap NewProjectPicture() const = 0;
    // False for a kind the new-project dialog offers before it calculates:
    // its project opens its window, Calculate leaves it as it is, and no
    // workbook is ever read as one of its projects.
    virtual bool HasCalculation() const { return true; }
    // The toolbar key of the kind's own window.
    virtual QString WindowKey() const = 0;
    // The toolbar button of that window, for the kind that owns the window;
    // a kind that shares another kind's window has none.
    virtual std::optional<KindWindowButton> WindowButton() const { return std::nullopt; }

    // A new project of this kind: its window filled with the sample input
    // of the kind, shown maximised.
    virtual void StartNewProject() = 0;
    // Reads the saved input of the workbook that OpenDataWorkbook opened into
    // the kind's window(s), then closes the workbook unsaved and releases
    // ExcelApp. Throws on any failure (Open then takes its error path).
    virtual void ReadSavedInput() = 0;

    // The kind's own window: shown maximised (loaded first if needed),
    // hidden if loaded, unloaded if loaded and not already closing.
    virtual void ShowWindow() = 0;
    virtual void HideWindow() = 0;
    virtual void UnloadWindow() = 0;

    // Checks the whole input before a run: on the first fault the user is
    // told and the focus goes to the field. True when every check passed.
    virtual bool Validate() = 0;
    // The calculation: builds the result workbook in ExcelApp (which the
    // caller has created) and saves it as the project workbook, or leaves it
    // open for what goes on after it. Throws to Calculate, which reads
    // ExcelStage to know how far the run got.
    virtual RunOutcome Run() = 0;

    // The main window's state for a project of this kind.
    virtual KindUiState UiState() const = 0;
    // The maximum of the progress bar while the project is read and run:
    // 100, or 200 for a kind whose reading and run go on after the part it
    // shares with another kind, on the same bar.
    virtual int ProgressMaximum() const = 0;
    // What the user sees after a run that saved the project workbook: the
    // closing message "計算と保存が終わりました。", or a window of results.
    virtual void ShowRunEnd() = 0;
    // The result sheets its preview menus offer, in their order.
    virtual QStringList PreviewSheets() const = 0;
    // Closes a window of results that ShowRunEnd left open, giving the main
    // window its input back; nothing when none is open.
    virtual void CloseRunEnd() {}
};

// Registers a kind; a later registration of the same number replaces the
// earlier one.
void RegisterProjectKind(std::unique_ptr<ProjectKind> kind);
// Takes the kind of that number out of the register and hands it back
// (nullptr when none is registered).
std::unique_ptr<ProjectKind> UnregisterProjectKind(int number);
// The kind of that number; nullptr when none is registered.
ProjectKind* FindProjectKind(int number);
// The kind of that number when it has a calculation; nullptr otherwise.
ProjectKind* FindCalculatingKind(int number);
// The first registered kind whose own window has that toolbar key; nullptr
// when none has.
ProjectKind* FindProjectKindOfWindow(const QString& windowKey);
// The registered kinds in the order of their numbers.
std::vector<ProjectKind*> ProjectKinds();

// Closes every kind's window of results (CloseRunEnd): a Calculate or Open
// that starts must not leave an earlier run's results up over the main window.
void CloseRunEndWindows();

// Ends the open project: every input window of every kind unloads, and the
// project has no file any more. The one way a command closes a project.
void CloseProject();
// Run by an input window that is closing (from its Form_QueryUnload), with
// its toolbar key: the project ends with it. The project state returns to
// "no project", the main window to its state without a project, and the
// other windows of the project close as well.
void ProjectWindowClosing(const QString& windowKey);
