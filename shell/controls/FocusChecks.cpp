#include "shell/controls/FocusChecks.h"

#include "shell/DialogService.h"
#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"

#include <QApplication>
#include <QTimer>

namespace controls {

namespace {
int pauseDepth = 0;
int runningReactions = 0;
bool programEnding = false;
// Counts the reactions that moved the focus: a reaction posted before such a
// move no longer answers to where the user went, and is dropped.
unsigned refocusCount = 0;

bool WindowClosing(QWidget* w);

// Runs a lost-focus reaction: focus losses it causes (the reaction putting
// the focus back into its box) post nothing, and a reaction that moved the
// focus makes those posted before it stale.
void RunReaction(const std::function<void()>& reaction)
{
    QWidget* before = QApplication::focusWidget();
    ++runningReactions;
    struct Done {
        ~Done() { --runningReactions; }
    } done;
    reaction();
    if (QApplication::focusWidget() != before)
        ++refocusCount;
}
}  // namespace

bool FocusChecks::Paused()
{
    return pauseDepth > 0 || programEnding || DialogService::DialogShowing() ||
           QCoreApplication::closingDown();
}

namespace {
int leavingForCommand = 0;
}  // namespace

bool FocusChecks::LeavingForCommand()
{
    return leavingForCommand > 0;
}

FocusChecks::Pause::Pause() { ++pauseDepth; }
FocusChecks::Pause::~Pause() { --pauseDepth; }
void FocusChecks::ProgramEnding() { programEnding = true; }
void FocusChecks::Reset()
{
    programEnding = false;
    refocusCount = 0;
}

namespace {
bool WindowClosing(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->property("dorvaneClosing").toBool())
            return true;
    return false;
}
}  // namespace

void PostLostFocus(QWidget* control, Qt::FocusReason reason, const std::function<void()>& reaction)
{
    if (!reaction || reason == Qt::PopupFocusReason || runningReactions > 0 || FocusChecks::Paused() ||
        WindowClosing(control))
        return;
    QPointer<QWidget> target(control);
    const unsigned postedAt = refocusCount;
    QTimer::singleShot(0, control, [target, postedAt, reaction] {
        if (!target || FocusChecks::Paused() || WindowClosing(target) || postedAt != refocusCount)
            return;
        // The focus is back in the control (a window shown again passed it
        // on and a command put it back): the user has not left it.
        if (QApplication::focusWidget() == target)
            return;
        // Focus gone to another program: the user has not left the box.
        if (!QApplication::activeWindow() && !QApplication::activePopupWidget() &&
            QGuiApplication::platformName() != QLatin1String("offscreen"))
            return;
        RunReaction(reaction);
    });
}

bool LeaveFocusedBox()
{
    auto* box = qobject_cast<TextBox*>(FocusOpener());
    if (!box || !box->onLostFocus || !box->ChangedSinceFocus() || FocusChecks::Paused() || WindowClosing(box))
        return true;
    const unsigned messagesBefore = DialogService::MessagesShown();
    ++leavingForCommand;
    RunReaction([box] { box->LeaveNow(); });
    --leavingForCommand;
    return DialogService::MessagesShown() == messagesBefore;
}

}  // namespace controls
