#pragma once
// A row of like controls addressed by index (one per soil-layer field, for
// instance). The controls belong to their parent widget; the array only
// points at them.
//
//   ControlArray<TextBox> TxtFai;
//   for (int i = 0; i < 8; ++i) TxtFai.Add(new TextBox(rows));
//   TxtFai.Bind(&TextBox::onLostFocus, [this](int i) { TxtFai_LostFocus(i); });
//   TxtFai[3].SetText("30.0");

#include <stdexcept>
#include <string>
#include <vector>

namespace controls {

template <class Control>
class ControlArray {
public:
    Control& Add(Control* control)
    {
        items_.push_back(control);
        return *control;
    }
    // Throws std::out_of_range for an index the array does not have.
    Control& operator[](int index) const
    {
        if (index < 0 || index >= Count())
            throw std::out_of_range("control index " + std::to_string(index) + " out of range");
        return *items_[static_cast<std::size_t>(index)];
    }
    int Count() const { return static_cast<int>(items_.size()); }

    // Gives each control's reaction member a call of `handler(index)`.
    template <class Member, class Handler>
    void Bind(Member member, Handler handler)
    {
        for (int i = 0; i < Count(); ++i)
            (items_[static_cast<std::size_t>(i)]->*member) = [handler, i] { handler(i); };
    }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<Control*> items_;
};

}  // namespace controls
