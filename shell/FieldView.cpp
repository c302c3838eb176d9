/*
 * Reads, writes and watches text boxes, lists and option buttons through one text per control.
 * Writes block the control's Qt signals and also take its callback member aside, so neither the
 * signal connection nor the list's onClick that OnChange sets reports a written value as an edit.
 * Option buttons that share a parent form a group. A control of any other kind throws in
 * ControlText and is ignored by the writer and the watcher.
 */
#include "shell/FieldView.h"

#include "shell/controls/Controls.h"

#include <QSignalBlocker>

#include <memory>

using controls::ComboBox;
using controls::OptionButton;
using controls::TextBox;

namespace field_view {

namespace {

// Runs `write` with the control's reaction (`hook`) held.
template <class Hook, class Write>
void Held(Hook& hook, Write write)
{
    // The hook is emptied while the write runs, so a setter that calls it finds nothing, and it is
    // put back afterwards.
    Hook held = std::exchange(hook, nullptr);
    write();
    hook = std::move(held);
}

}  // namespace

QString ControlText(const QWidget& control)
{
    if (auto* box = qobject_cast<const TextBox*>(&control))
        return box->Text();
    if (auto* list = qobject_cast<const ComboBox*>(&control))
        return list->Text();
    if (auto* option = qobject_cast<const OptionButton*>(&control))
        return option->Value() ? QStringLiteral("1") : QStringLiteral("0");
    throw std::logic_error("no field in " + control.objectName().toStdString());
}

void WriteHeld(QWidget& control, const QString& text)
{
    if (auto* box = qobject_cast<TextBox*>(&control)) {
        const QSignalBlocker block(box);
        Held(box->onChange, [&] { box->SetText(text); });
    } else if (auto* list = qobject_cast<ComboBox*>(&control)) {
        const QSignalBlocker block(list);
        // OnChange stores the view's callback in onClick, so holding it keeps this write from
        // counting as an edit.
        Held(list->onClick, [&] {
            if (text.isEmpty())
                list->SetListIndex(-1);
            else
                list->SetText(text);
        });
    } else if (auto* option = qobject_cast<OptionButton*>(&control)) {
        // The buttons of one parent form a group: "0" turns another one on.
        OptionButton* on = option;
        const auto group = option->parentWidget()->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly);
        // Any text but "1" switches on another button instead; with three or more buttons, it is
        // the last other one in child order.
        if (text != QStringLiteral("1"))
            for (OptionButton* other : group)
                if (other != option)
                    on = other;
        // Every button of the group is blocked, since turning one on can toggle the others.
        std::vector<std::unique_ptr<QSignalBlocker>> blocks;
        for (OptionButton* button : group)
            blocks.push_back(std::make_unique<QSignalBlocker>(button));
        Held(on->onClick, [&] { on->SetValue(true); });
    }
}

void OnChange(QWidget& control, QObject& context, std::function<void()> changed)
{
    if (auto* box = qobject_cast<TextBox*>(&control)) {
        QObject::connect(box, &QLineEdit::textChanged, &context, changed);
    } else if (auto* list = qobject_cast<ComboBox*>(&control)) {
        QObject::connect(list, &ComboBox::ChoiceChanged, &context, changed);
        list->onClick = changed;
    } else if (auto* option = qobject_cast<OptionButton*>(&control)) {
        QObject::connect(option, &QAbstractButton::toggled, &context, changed);
    }
}

// Example: options A and B are fields under one parent. Clicking B toggles A off, and A's check
// returns true here, so only B's edit runs.
bool SwitchedOffByField(const QWidget& control, const std::vector<Field>& fields)
{
    auto* option = qobject_cast<const OptionButton*>(&control);
    if (!option || option->Value())
        return false;
    for (const auto& [name, other] : fields) {
        auto* on = qobject_cast<const OptionButton*>(other);
        if (on && on != option && on->parentWidget() == option->parentWidget() && on->Value())
            return true;
    }
    return false;
}

QWidget& ControlOf(const std::vector<Field>& fields, std::string_view name)
{
    for (const auto& [fieldName, control] : fields)
        if (fieldName == name)
            return *control;
    throw std::logic_error("no control " + std::string(name));
}

}  // namespace field_view
