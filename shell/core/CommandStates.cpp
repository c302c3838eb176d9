#include "shell/core/CommandStates.h"

#include <algorithm>

namespace command_states {

States CommandStatesOf(const ProjectUi& project, const KindCommands& kind, const CommandSet& commands)
{
    const bool open = project.phase == Phase::Open;
    // Save, Save As and Close stay on once a project has been open: closing
    // its window switches only what needs the project.
    const bool hadProject = project.phase != Phase::NoProject;
    const bool preview = open && project.previewReady;
    auto on = [](bool enabled) { return CommandState{enabled, true, false}; };

    States s;
    s.menu["MnuSave"] = on(hadProject);
    s.menu["MnuSaveAs"] = on(hadProject);
    s.menu["MnuClose"] = on(hadProject);
    s.menu["MnuCalculate"] = on(open);
    s.menu["MnuPreview"] = on(preview);
    // Only the project's own kind has sheets to preview.
    for (const std::string& submenu : commands.previewMenus)
        s.menu[submenu] = on(preview && submenu == kind.previewMenu);
    s.menu["MnuToolbar"] = CommandState{true, true, project.toolbarShown};

    s.toolbar["保存"] = on(open && project.workbookWritten);
    s.toolbar["計算"] = on(open);
    s.toolbar["印刷"] = on(preview);
    // The buttons that swap the project's windows: the one in front is pressed.
    const bool swapping = open && kind.windows.size() > 1;
    for (const std::string& button : commands.windowButtons) {
        const bool ofTheProject = std::find(kind.windows.begin(), kind.windows.end(), button) != kind.windows.end();
        s.toolbar[button] = CommandState{true, swapping && ofTheProject, open && button == project.frontWindow};
    }
    return s;
}

}  // namespace command_states
