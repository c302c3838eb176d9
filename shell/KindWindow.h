#pragma once
// An input window as the kind holds it: the window of the kind's open
// project, the one the main window holds. The kind hands it the main window
// when the shell hands that over; the window is made on first use, bound to
// the main window and its project before it loads, and goes with the
// project. Each kind holds its own, also of a window class another kind
// shows as well.
//
// T is an input window with Bind(MainWindowPort&, Project&). The members
// that reach the window are used where T is complete.

#include "shell/MainWindowPort.h"
#include "shell/controls/Form.h"

#include <stdexcept>

template <class T>
class KindWindow {
public:
    void AttachMainWindow(MainWindowPort& main) { main_ = &main; }

    // The window, made for the main window's project and loaded on first use.
    T& Get() const
    {
        if (!main_)
            throw std::logic_error("an input window asked for before its kind handed it the main window");
        MainWindowPort& main = *main_;
        return window_.Get([&main](T& window) { window.Bind(main, main.CurrentProject()); });
    }
    // The window while it is loaded; nullptr otherwise.
    T* Loaded() const { return window_.Loaded(); }
    // Hides the window if it is loaded.
    void Hide() const
    {
        if (T* window = Loaded())
            window->Hide();
    }
    // Unloads the window if it is loaded and not already closing.
    void Unload() const
    {
        if (T* window = Loaded(); window && !window->IsClosing())
            window_.Unload();
    }

private:
    MainWindowPort* main_ = nullptr;
    // Asked for through the kind's const paths: the window is the project's,
    // the kind only keeps where it is.
    mutable controls::OwnedForm<T> window_;
};
