#pragma once
// Which of the main window's commands is on, shown and pressed: one function
// of where the project stands, whatever happened before. The main window
// applies it after each command; nothing else switches a command, so a child
// window, a message or a failed command can never leave a state behind.
//
// Commands are named by their keys: menu items by their control names
// ("MnuCalculate"), toolbar buttons by their keys ("計算"). What differs
// between kinds comes from the kind (its preview submenu, its window
// buttons); the function knows no kind.

#include <map>
#include <string>
#include <vector>

namespace command_states {

// Where the project stands, as far as the commands follow it.
enum class Phase {
    NoProject,  // since start-up no project has been open
    Open,       // a project's input window is open
    Closed,     // the project's input window was closed
};

struct ProjectUi {
    Phase phase = Phase::NoProject;
    // Read from disk or calculated: the workbook exists (Save As on the toolbar).
    bool workbookWritten = false;
    // Read from disk or calculated since the last Save As: preview offered.
    bool previewReady = false;
    // Key of the window button of the input window in front; empty for none.
    std::string frontWindow;
    // View > Toolbar.
    bool toolbarShown = true;
};

// What the open project's kind brings to the main window.
struct KindCommands {
    // Object name of its preview submenu; empty for none.
    std::string previewMenu;
    // The keys of its input windows: their buttons swap them when there is
    // more than one.
    std::vector<std::string> windows;
};

// What the main window holds besides the fixed commands.
struct CommandSet {
    std::vector<std::string> previewMenus;   // every kind's preview submenu
    std::vector<std::string> windowButtons;  // every kind's window button
};

struct CommandState {
    bool enabled = true;
    bool visible = true;
    bool pressed = false;  // pressed button, or checked menu item
    bool operator==(const CommandState&) const = default;
};

struct States {
    std::map<std::string, CommandState> menu;     // by control name
    std::map<std::string, CommandState> toolbar;  // by button key
};

// The states of every switched command. Commands not listed (New, Open,
// Exit, the help items, the preview sheets) are always on.
States CommandStatesOf(const ProjectUi& project, const KindCommands& kind, const CommandSet& commands);

}  // namespace command_states
