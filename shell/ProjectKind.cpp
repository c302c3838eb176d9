#include "shell/ProjectKind.h"

#include "shell/MainWindowPort.h"
#include "shell/core/Project.h"

#include <algorithm>
#include <map>

namespace {

std::map<int, std::unique_ptr<ProjectKind>>& Registry()
{
    static std::map<int, std::unique_ptr<ProjectKind>> kinds;
    return kinds;
}

// True while a project is being closed: the windows that close with it must
// not start closing it again.
bool g_closing = false;

// The main window the registered kinds' windows are shown in: the one place
// outside start-up where the shell takes the program's main window.
MainWindowPort& KindsMainWindow()
{
    return MainPort();
}

}  // namespace

void RegisterProjectKind(std::unique_ptr<ProjectKind> kind)
{
    if (!kind)
        return;
    kind->AttachMainWindow(KindsMainWindow());
    const int number = kind->Number();
    Registry()[number] = std::move(kind);
}

std::unique_ptr<ProjectKind> UnregisterProjectKind(int number)
{
    const auto it = Registry().find(number);
    if (it == Registry().end())
        return nullptr;
    std::unique_ptr<ProjectKind> kind = std::move(it->second);
    Registry().erase(it);
    return kind;
}

ProjectKind* FindProjectKind(int number)
{
    const auto it = Registry().find(number);
    return it == Registry().end() ? nullptr : it->second.get();
}

CalculatingKind* FindCalculatingKind(int number)
{
    return dynamic_cast<CalculatingKind*>(FindProjectKind(number));
}

std::vector<ProjectKind*> ProjectKinds()
{
    std::vector<ProjectKind*> kinds;
    for (const auto& [number, kind] : Registry())
        kinds.push_back(kind.get());
    return kinds;
}

QStringList ProjectKind::PreviewSheets() const
{
    QStringList sheets;
    for (const ReportSheet& sheet : ReportSheets())
        sheets << sheet.sheet;
    return sheets;
}

void CloseRunEndWindows()
{
    for (ProjectKind* kind : ProjectKinds())
        kind->CloseRunEnd();
}

std::vector<InputWindow> AllInputWindows()
{
    std::vector<InputWindow> windows;
    for (const ProjectKind* kind : ProjectKinds())
        for (InputWindow& window : kind->Windows()) {
            const bool listed = std::any_of(windows.begin(), windows.end(),
                                            [&window](const InputWindow& w) { return w.key == window.key; });
            if (!listed)
                windows.push_back(std::move(window));
        }
    return windows;
}

std::vector<InputWindow> ProjectWindows(const Project& project)
{
    const ProjectKind* kind = FindProjectKind(project.CalcKind);
    return kind ? kind->Windows() : std::vector<InputWindow>();
}

bool SwapsInputWindows(const Project& project)
{
    return ProjectWindows(project).size() > 1;
}

std::optional<InputWindow> FindInputWindow(const Project& project, const QString& key)
{
    for (InputWindow& window : ProjectWindows(project))
        if (window.key == key)
            return std::move(window);
    for (InputWindow& window : AllInputWindows())
        if (window.key == key)
            return std::move(window);
    return std::nullopt;
}

int LongestProgressTotal()
{
    int longest = 0;
    for (const ProjectKind* kind : ProjectKinds())
        if (const auto* calculating = dynamic_cast<const CalculatingKind*>(kind))
            longest = std::max(longest, run_progress::Total(calculating->ProgressStages()));
    return longest;
}

namespace {

void ShowProjectWindow(const Project& project, const QString& key, bool pressItsButton)
{
    const std::vector<InputWindow> windows = ProjectWindows(project);
    const auto it = std::find_if(windows.begin(), windows.end(), [&key](const InputWindow& w) { return w.key == key; });
    if (it != windows.end() && pressItsButton)
        KindsMainWindow().SetButtonPressed(key, true);
    for (const InputWindow& window : windows)
        if (window.key != key)
            window.hide();
    if (it != windows.end())
        it->show();
}

}  // namespace

void ShowProjectWindow(const Project& project, const QString& key)
{
    ShowProjectWindow(project, key, false);
}

void BringProjectWindowToFront(const Project& project, const QString& key)
{
    ShowProjectWindow(project, key, true);
}

void HideOtherProjectWindows(const Project& project, const QString& key)
{
    for (const InputWindow& window : ProjectWindows(project))
        if (window.key != key)
            window.hide();
}

namespace {

// Every kind's windows: each kind holds the windows of its own project,
// also those whose key it shares with another kind.
void UnloadWindowsExcept(const QString& windowKey)
{
    for (const ProjectKind* kind : ProjectKinds())
        for (const InputWindow& window : kind->Windows())
            if (window.key != windowKey)
                window.unload();
}

}  // namespace

void CloseProject(Project& project)
{
    UnloadWindowsExcept(QString());
    // Also when no window had been loaded to do it on closing.
    project.CurrentFilePath.clear();
    project.CurrentFileTitle.clear();
    project.Input.reset();
}

void ProjectWindowClosing(const QString& windowKey)
{
    // The project of the main window; none left once the main window has
    // gone (the program is ending).
    if (MainPortLoaded()) {
        MainWindowPort& main = KindsMainWindow();
        Project& project = main.CurrentProject();
        project.InputWindowOpen = false;
        project.CurrentFilePath.clear();
        project.CurrentFileTitle.clear();
        project.WorkingCopyPath.clear();
        // The input is gone with the window that showed it.
        project.Input.reset();
        main.ApplyUiState(UiEvent::InputWindowClosed, windowKey);
        project.PreviewOpenCount = 0;
    }
    if (g_closing)
        return;
    // The windows of one project make one project: closing one closes the others.
    g_closing = true;
    struct Done {
        ~Done() { g_closing = false; }
    } done;
    UnloadWindowsExcept(windowKey);
}
