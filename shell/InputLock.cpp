#include "shell/InputLock.h"

#include "shell/controls/FocusChecks.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <utility>
#include <vector>

namespace {

const char* const kLockName = "dorvaneInputLock";

// What the lock remembers, as a child of the locked window (it goes with it).
class Lock : public QObject {
public:
    explicit Lock(QWidget& window) : QObject(&window) { setObjectName(QString::fromLatin1(kLockName)); }

    std::vector<std::pair<QPointer<QAction>, bool>> states;
    // True while the lock itself switches the window: the menus' own
    // following of that switch is no command's wish.
    bool switching = false;
};

Lock* FindLock(const QWidget& window)
{
    return window.findChild<Lock*>(QString::fromLatin1(kLockName), Qt::FindDirectChildrenOnly);
}

// Every command of the window: the actions it owns and those its menus,
// submenus and toolbars show, each once.
std::vector<QAction*> Commands(QWidget& window)
{
    std::vector<QAction*> found;
    QSet<QAction*> seen;
    auto add = [&](QAction* a) {
        if (a && !seen.contains(a)) {
            seen.insert(a);
            found.push_back(a);
        }
    };
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* w : widgets) {
        for (QAction* a : w->actions())
            add(a);
        if (auto* menu = qobject_cast<QMenu*>(w))
            add(menu->menuAction());
    }
    for (QAction* a : window.findChildren<QAction*>())
        add(a);
    return found;
}

}  // namespace

void TakeInput(QWidget& window)
{
    Lock* lock = FindLock(window);
    // A window someone enabled behind the lock's back is taken afresh.
    if (lock && !window.isEnabled())
        return;
    delete lock;
    lock = new Lock(window);
    for (QAction* a : Commands(window)) {
        lock->states.emplace_back(a, a->isEnabled());
        const std::size_t index = lock->states.size() - 1;
        QObject::connect(a, &QAction::enabledChanged, lock, [lock, index](bool enabled) {
            if (!lock->switching)
                lock->states[index].second = enabled;
        });
    }
    controls::FocusChecks::Pause pause;
    lock->switching = true;
    window.setEnabled(false);
    lock->switching = false;
}

void GiveInputBack(QWidget& window)
{
    Lock* lock = FindLock(window);
    if (!lock) {
        window.setEnabled(true);
        return;
    }
    lock->switching = true;
    window.setEnabled(true);
    for (const auto& [action, enabled] : lock->states)
        if (action)
            action->setEnabled(enabled);
    delete lock;
}

bool InputTaken(const QWidget& window)
{
    return FindLock(window) && !window.isEnabled();
}
