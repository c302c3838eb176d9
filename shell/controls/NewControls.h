#pragma once
// The controls every input window lays out the same way, made in one place:
// a named label, a right-aligned value box of fixed width, and the switch
// that enables a control together with its back colour.

#include "shell/controls/Controls.h"

#include <QString>

namespace controls {

// A label; `name`, when given, is its object name.
Label* NewLabel(QWidget* parent, const QString& caption, const char* name = nullptr);

// A value box: named, its layout text, `width` pixels wide, text to the
// right; `maxLength` limits typing only (0: no limit).
TextBox* NewValueBox(QWidget* parent, const char* name, const QString& text, int width = 64, int maxLength = 0);

// Enables or disables a box or list and paints it as such: window
// background when it takes input, button face when it does not.
template <class Control>
void Enable(Control* control, bool on)
{
    control->SetEnabled(on);
    control->SetBackColor(on ? colour::WindowBackground : colour::ButtonFace);
}

}  // namespace controls
