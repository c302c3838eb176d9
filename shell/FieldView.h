#pragma once
// The one view of an input window: the window's value shown in the controls
// its field table names. Every change of a field's control (typed, pasted,
// chosen, or written by code through the control's own setters) is an edit:
// the view hands the control's text to the kind's edit of its value
// (value, field, text -> value, what the edit recomputes included), and the
// same edit goes into the value the project holds. Then it writes back,
// with the controls' reactions held, every other field whose control shows
// another text than the value, and sets the controls' enabled and visible
// states from the value. A window whose lists offer entries that depend on
// the value refills them before the write-back. Showing a value is the same
// write-back of every field, so what it shows does not depend on the order
// of the fields. An option switched off by another of its group that is a
// field is no edit of its own: the one switched on makes it.
//
// The box's own filter while typing and format on leaving stay with the box
// (its onChange and onLostFocus); the view knows fields, not kinds.
//
//   FieldView<Texts> view(window, {{"TxtHWL", box}, ...}, {TextOf, Put, Edit}, stored, states);
//   view.Show(texts);

#include <QObject>
#include <QString>
#include <QWidget>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace field_view {

// A field's name in the field table and the control that holds it.
using Field = std::pair<std::string, QWidget*>;

// The text a control shows: a box's text, a list's chosen entry ("" for
// none), "1" or "0" for an option button.
QString ControlText(const QWidget& control);
// Writes a text into a control with its signals blocked and its reactions
// held: a list is left as it is for a text none of its entries has (but ""
// chooses none); "0" into an option turns another button of its group on.
void WriteHeld(QWidget& control, const QString& text);
// Runs `changed` on every change of the control (a list's choice also when
// the entry chosen is the same).
void OnChange(QWidget& control, QObject& context, std::function<void()> changed);
// True for an option switched off while another option of its group that is
// one of `fields` is on.
bool SwitchedOffByField(const QWidget& control, const std::vector<Field>& fields);
// The control of a field by its name; throws std::logic_error for a name
// none of them has.
QWidget& ControlOf(const std::vector<Field>& fields, std::string_view name);

}  // namespace field_view

template <class Value>
class FieldView {
public:
    // The kind's side: a field's text in a value, a text put into a field
    // alone, and the edit of a field with what it recomputes.
    struct Kind {
        std::string (*text)(const Value&, std::string_view field);
        void (*put)(Value&, std::string_view field, const std::string& text);
        Value (*edit)(Value, std::string_view field, const std::string& text);
    };

    // `stored`: the value an edit also goes into (the project's), nullptr
    // for none; `states`: sets the enabled and visible states from a value;
    // `lists`, if any: refills, with their reactions held, the lists whose
    // entries depend on the value. The view starts with the value the
    // controls show, their states and entries as they are.
    FieldView(QObject& owner, std::vector<field_view::Field> fields, Kind kind, std::function<Value*()> stored,
              std::function<void(const Value&)> states, std::function<void(const Value&)> lists = {})
        : fields_(std::move(fields)),
          kind_(kind),
          stored_(std::move(stored)),
          states_(std::move(states)),
          lists_(std::move(lists))
    {
        for (const auto& [name, control] : fields_) {
            kind_.put(value_, name, field_view::ControlText(*control).toStdString());
            field_view::OnChange(*control, owner, [this, name, control] {
                if (!field_view::SwitchedOffByField(*control, fields_))
                    Edited(name, *control);
            });
        }
    }

    void Show(const Value& value)
    {
        value_ = value;
        WriteBack(nullptr);
    }
    const Value& Shown() const { return value_; }
    QWidget& Control(std::string_view name) const { return field_view::ControlOf(fields_, name); }
    const std::vector<field_view::Field>& Fields() const { return fields_; }

private:
    void Edited(const std::string& name, const QWidget& control)
    {
        const std::string text = field_view::ControlText(control).toStdString();
        value_ = kind_.edit(std::move(value_), name, text);
        if (Value* stored = stored_())
            *stored = kind_.edit(std::move(*stored), name, text);
        WriteBack(&control);
    }

    // The control typed in keeps its text: only what the edit recomputes
    // is written.
    void WriteBack(const QWidget* typed)
    {
        if (lists_)
            lists_(value_);
        for (const auto& [name, control] : fields_) {
            const QString text = QString::fromStdString(kind_.text(value_, name));
            if (control != typed && field_view::ControlText(*control) != text)
                field_view::WriteHeld(*control, text);
        }
        states_(value_);
    }

    std::vector<field_view::Field> fields_;
    Kind kind_;
    std::function<Value*()> stored_;
    std::function<void(const Value&)> states_;
    std::function<void(const Value&)> lists_;
    Value value_{};
};
