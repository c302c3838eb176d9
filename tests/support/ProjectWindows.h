#pragma once
// The input windows as the tests reach them: each kind holds the windows of
// its own open project, so a test asks for the window of the main window's
// project, which its kind (the project's CalcKind) makes on first use.

#include "earth_pressure/EarthPressureSteps.h"
#include "earth_pressure/Frm土圧計算.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "shell/ProjectKind.h"
#include "support/ProjectReset.h"

namespace project_windows {

// The loaded window of that class of every registered kind that has one.
template <class Window>
std::vector<Window*> LoadedWindows()
{
    std::vector<Window*> loaded;
    for (const ProjectKind* kind : ProjectKinds()) {
        Window* window = nullptr;
        if constexpr (std::is_same_v<Window, Frm土圧計算>) {
            if (const auto* k = dynamic_cast<const KindOnEarthPressures*>(kind))
                window = k->EarthPressures().LoadedWindow();
        } else if (const auto* k = dynamic_cast<const AnchoredWallKind*>(kind)) {
            window = k->LoadedWindow();
        }
        if (window)
            loaded.push_back(window);
    }
    return loaded;
}

template <class Window>
bool Unload()
{
    bool unloaded = true;
    for (Window* window : LoadedWindows<Window>())
        unloaded = window->Unload() && unloaded;
    return unloaded;
}

}  // namespace project_windows

// The earth-pressure and the anchored-wall window of the main window's
// project, made and loaded on first use.
inline Frm土圧計算& EarthPressureWindow()
{
    return EarthPressureStepsOf(MainProject()).ProjectWindow();
}
inline Frm控え矢板& AnchoredWallWindow()
{
    return AnchoredWallWindowOf(MainProject());
}

// True while a kind holds a loaded window of the kind.
inline bool EarthPressureWindowLoaded()
{
    return !project_windows::LoadedWindows<Frm土圧計算>().empty();
}
inline bool AnchoredWallWindowLoaded()
{
    return !project_windows::LoadedWindows<Frm控え矢板>().empty();
}

// Unloads the window of every kind that holds one loaded; false when one
// refused.
inline bool UnloadEarthPressureWindow()
{
    return project_windows::Unload<Frm土圧計算>();
}
inline bool UnloadAnchoredWallWindow()
{
    return project_windows::Unload<Frm控え矢板>();
}
