#pragma once
// Lost-focus reactions (format and check of a box) run from the event loop,
// after the focus has settled, never inside the focus change itself. Guards:
// - while a message box or file dialog is up, no reaction is posted or run;
// - while a window closes or the program ends, none either;
// - while a reaction runs, focus losses caused by it (the reaction putting the
//   focus back into its box) post nothing, so two failing boxes cannot bounce
//   the focus between them: each attempt to leave a box is reported once.

#include <QPointer>
#include <QWidget>

#include <functional>

namespace controls {

class FocusChecks {
public:
    // True while no lost-focus reaction may run.
    static bool Paused();
    // True while LeaveFocusedBox runs a box's reaction for a command: a box
    // refused then is named as the checks before a run name it.
    static bool LeavingForCommand();
    // Pauses the reactions for its lifetime (windows closing, programs ending).
    class Pause {
    public:
        Pause();
        ~Pause();
        Pause(const Pause&) = delete;
        Pause& operator=(const Pause&) = delete;
    };
    // From now on no reaction runs: the program is ending.
    static void ProgramEnding();
    // For tests: forget the ending.
    static void Reset();
};

// Called by the controls' focus-out: posts `reaction` to the event loop unless
// a guard holds. A focus loss to a popup menu or to another program is none.
void PostLostFocus(QWidget* control, Qt::FocusReason reason, const std::function<void()>& reaction);

// Before a command reads the input windows: the text box that holds the
// focus (or held it when a menu took the keyboard) is left as the user
// leaving it would leave it, when the user has changed its text since it
// took the focus; no other box is touched. Its lost-focus reaction runs now,
// under the guards a posted one runs with. False when that reaction ended in
// a message (it refused the text and put the focus back): the command ends.
bool LeaveFocusedBox();

}  // namespace controls
