#pragma once
// What a project kind's rooms may do with the main window: the progress bar
// and the text of the status bar, the busy picture, the UI state of menus
// and toolbar, the pressed one of the kinds' window buttons, and the
// document area that holds the input windows. The rooms reach the main window only
// through this port, so they never depend on the main window class.

#include <QString>
#include <QStringList>

#include <functional>
#include <stdexcept>

class QMdiArea;
struct Project;
class QWidget;

// The events that move the project on as the menus and toolbar follow it
// (MDIFrmMain::ApplyUiState). Each event changes the project's state only;
// the enabled, shown and pressed state of every command is then worked out
// from that state afresh (command_states::CommandStatesOf), with the open
// project's kind (the project's CalcKind) adding its own part (ProjectKind::UiState).
enum class UiEvent {
    MainWindowLoaded,
    NewProject,         // new-project dialog: a kind with a calculation chosen
    InputWindowLoaded,  // pass the toolbar key of the loaded window: its kind says what follows
    Opened,
    Calculated,
    SavedAs,
    InputWindowClosed,  // pass the toolbar key of the closing window
};

// Toolbar keys of the command buttons; each input window's button has the
// window's key (InputWindow::key).
namespace toolbar_key {
inline const QString New = QStringLiteral("新規作成");
inline const QString Open = QStringLiteral("開く");
inline const QString Save = QStringLiteral("保存");
inline const QString Calculate = QStringLiteral("計算");
inline const QString Print = QStringLiteral("印刷");
inline const QString Help = QStringLiteral("ヘルプ");
}  // namespace toolbar_key

class MainWindowPort {
public:
    virtual ~MainWindowPort() = default;

    // ---- the progress bar in the status bar
    virtual void SetProgressRange(int minimum, int maximum) = 0;
    virtual int ProgressValue() const = 0;
    virtual void SetProgress(int value) = 0;
    virtual void SetProgressVisible(bool visible) = 0;
    // ---- status bar: the first panel, and the progress area of the second
    virtual QString StatusText() const = 0;
    virtual void SetStatusText(const QString& text) = 0;
    virtual void SetBusyPicture(bool show) = 0;

    // ---- menus and toolbar
    virtual void ApplyUiState(UiEvent event, const QString& windowKey = {}) = 0;
    // The input window of that key has come in front: its button is pressed
    // (the others are released); or, with false, it has gone.
    virtual void SetButtonPressed(const QString& key, bool pressed) = 0;
    // Pops the menu 編集 of the soil-layer rows up at the mouse pointer; its
    // items 削除 and 挿入 run the commands the rows' window hands over.
    virtual void PopupEditMenu() = 0;
    // Each is handed the main window's project.
    virtual void SetRowEditCommands(std::function<void(const Project&)> deleteRow,
                                    std::function<void(const Project&)> insertRow) = 0;

    // ---- the project the main window holds
    virtual Project& CurrentProject() = 0;

    // ---- the window itself
    // The document area the input windows are shown in.
    virtual QMdiArea* DocumentArea() = 0;
};

// What an input window works for: the main window it is shown in and the
// project whose input it is. The shell hands each kind the main window when
// it registers the kind; the kind holds the input windows of its open
// project, and makes each for that project, bound to the main window and
// the project before it loads.
struct WindowContext {
    MainWindowPort* main = nullptr;
    Project* project = nullptr;

    MainWindowPort& Main() const
    {
        if (!main)
            throw std::logic_error("an input window used before its kind handed it the main window");
        return *main;
    }
    Project& OwnProject() const
    {
        if (!project)
            throw std::logic_error("an input window used before it was bound to a project");
        return *project;
    }
};

// The port of the program's main window (created and loaded on first use):
// for the shell's start-up, which hands it to the kinds.
MainWindowPort& MainPort();
// True while the main window is loaded; asking does not create it.
bool MainPortLoaded();
