#pragma once
// Windows that come into being on their first use. Form<T>() creates the
// window when it is not loaded and runs its Form_Load() inside that first
// access; a nested access from inside the load step gets the same window.
// Unload<T>() closes it (Form_QueryUnload may refuse, Form_Unload runs) and
// the next Form<T>() loads a new one. OwnedForm<T> does the same for a
// window that belongs to an owner (a project's input window to its kind)
// instead of to the program.

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <type_traits>
#include <utility>

class QMdiArea;
class QMdiSubWindow;

namespace controls {

// Puts the keyboard focus back on `opener`, the control that had it before a
// window or dialog came up, and brings its window to the front; `closing` is
// the window going away. Nothing happens when the opener is gone, hidden or
// disabled, or when the focus has meanwhile found a control of a window that
// stays up (a command that moves the focus on purpose keeps its choice).
void GiveFocusBack(QWidget* opener, const QWidget* closing = nullptr);
// When the keyboard focus is nowhere or in a control out of sight, puts it
// into `window` (a window in sight): into the first control of its document
// window in front, else on the window itself.
void KeepFocusInSight(QWidget* window);
// The control to give the focus back to later: the focus widget, or while a
// menu has the keyboard (a command chosen with Alt and the keys), the control
// that had it before the menu.
QWidget* FocusOpener();

// Moves a window of its own, frame included, into the screen's available
// area (as far as it fits there).
void KeepOnScreen(QWidget& window);

// Base of the program's windows other than the main window.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(QWidget* parent = nullptr);

    // Load step, run by Form<T>() right after construction.
    virtual void Form_Load() {}
    // Asked before the window unloads (close box, Unload); set cancel to refuse.
    virtual void Form_QueryUnload(bool& cancel) { (void)cancel; }
    // Runs when the window unloads; lost-focus checks are paused meanwhile.
    virtual void Form_Unload() {}

    // Makes the window a child of the main window's document area. The area
    // shows scroll bars whenever a window's controls need more room than it
    // has, so that every control stays reachable on a small screen.
    void AttachToMdiArea(QMdiArea* area);
    QMdiSubWindow* SubWindow() const;
    // Scrolls the document area until control (one of this window's) is in view.
    // Runs by itself whenever the focus enters a control of the window.
    void ScrollIntoView(QWidget* control);

    // Room the window's controls need: its layout's, or for controls placed by
    // hand in the document area, down to the lowest and rightmost of them.
    QSize minimumSizeHint() const override;

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void Show();            // shows (and raises) the window, modeless
    void ShowMaximized();
    void Hide();
    bool Shown() const;     // the window's own visibility
    // Geometry of the window's frame, in twips.
    void MoveTwips(double left, double top, double width, double height);

    // Unloads: Form_QueryUnload, then Form_Unload; false when refused.
    bool Unload();
    bool IsUnloaded() const { return unloaded_; }
    bool IsClosing() const { return closing_; }

    // What Escape does in a window of its own (its 閉じる or キャンセル);
    // without one, Escape does nothing.
    void SetEscapeCommand(std::function<void()> command) { escapeCommand_ = std::move(command); }
    // The control that had the focus when the window was asked for; a window
    // of its own gives the focus back to it when it hides or closes.
    void RememberOpener(QWidget* control);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool event(QEvent* event) override;
    void childEvent(QChildEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* Frame();
    void FitMaximizedFrame();
    bool closing_ = false;
    bool unloaded_ = false;
    std::function<void()> escapeCommand_;
    QPointer<QWidget> opener_;
};

// Creates a window in `slot` and runs its load step; `prepare` gets the
// window first, before anything of the load step runs.
template <class T, class Prepare>
T& LoadForm(QPointer<T>& slot, Prepare&& prepare)
{
    // The focus as the user left it: a load step may take the main window's
    // input away, and the focus with it.
    QWidget* opener = FocusOpener();
    T* form = new T();
    slot = form;
    if constexpr (std::is_base_of_v<FormWindow, T>)
        form->RememberOpener(opener);
    prepare(*form);
    form->Form_Load();
    return *form;
}

// The program's own windows: one of each class at a time, for the whole
// program (the main window, the new-project dialog, About, the results).
template <class T>
QPointer<T>& FormSlot()
{
    static QPointer<T> slot;
    return slot;
}

template <class T>
bool IsLoaded()
{
    const QPointer<T>& slot = FormSlot<T>();
    return slot && !slot->IsUnloaded();
}

template <class T>
T& Form()
{
    QPointer<T>& slot = FormSlot<T>();
    if (slot && !slot->IsUnloaded())
        return *slot;
    return LoadForm(slot, [](T&) {});
}

// Unloads the window if it is loaded; false when it refused.
template <class T>
bool Unload()
{
    if (!IsLoaded<T>())
        return true;
    return FormSlot<T>()->Unload();
}

// A window its owner holds rather than the program: a project's input
// window, which the project's kind keeps while the project is open. It comes
// into being on first use as Form<T>() does, handed to the owner's
// preparation before its load step.
template <class T>
class OwnedForm {
public:
    bool IsLoaded() const { return slot_ && !slot_->IsUnloaded(); }
    // The window while it is loaded; nullptr otherwise.
    T* Loaded() const { return IsLoaded() ? slot_.data() : nullptr; }
    template <class Prepare>
    T& Get(Prepare&& prepare)
    {
        if (IsLoaded())
            return *slot_;
        return LoadForm(slot_, std::forward<Prepare>(prepare));
    }
    // Unloads the window if it is loaded; false when it refused.
    bool Unload() { return !IsLoaded() || slot_->Unload(); }

private:
    QPointer<T> slot_;
};

}  // namespace controls
