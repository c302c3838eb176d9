#include "shell/ProjectKind.h"

#include "shell/MainWindowPort.h"
#include "shell/core/ProjectState.h"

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

}  // namespace

void RegisterProjectKind(std::unique_ptr<ProjectKind> kind)
{
    if (!kind)
        return;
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

ProjectKind* FindCalculatingKind(int number)
{
    ProjectKind* kind = FindProjectKind(number);
    return kind && kind->HasCalculation() ? kind : nullptr;
}

ProjectKind* FindProjectKindOfWindow(const QString& windowKey)
{
    for (const auto& [number, kind] : Registry())
        if (kind->WindowKey() == windowKey)
            return kind.get();
    return nullptr;
}

std::vector<ProjectKind*> ProjectKinds()
{
    std::vector<ProjectKind*> kinds;
    for (const auto& [number, kind] : Registry())
        kinds.push_back(kind.get());
    return kinds;
}

void CloseRunEndWindows()
{
    for (ProjectKind* kind : ProjectKinds())
        kind->CloseRunEnd();
}

namespace {

void UnloadWindowsExcept(const QString& windowKey)
{
    for (ProjectKind* kind : ProjectKinds())
        if (kind->WindowKey() != windowKey)
            kind->UnloadWindow();
}

}  // namespace

void CloseProject()
{
    UnloadWindowsExcept(QString());
    // Also when no window had been loaded to do it on closing.
    CurrentFilePath.clear();
    CurrentFileTitle.clear();
}

void ProjectWindowClosing(const QString& windowKey)
{
    InputWindowOpen = false;
    CurrentFilePath.clear();
    CurrentFileTitle.clear();
    WorkingCopyPath.clear();
    if (MainPortLoaded())
        MainPort().ApplyUiState(UiEvent::InputWindowClosed, windowKey);
    PreviewOpenCount = 0;
    if (g_closing)
        return;
    // The windows of one project make one project: closing one closes the others.
    g_closing = true;
    struct Done {
        ~Done() { g_closing = false; }
    } done;
    UnloadWindowsExcept(windowKey);
}
