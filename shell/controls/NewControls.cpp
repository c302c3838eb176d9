/*
 * Makes the labels and right-aligned, fixed-width value boxes that input windows share, naming
 * each box always and each label only when a name is given.
 */
#include "shell/controls/NewControls.h"

namespace controls {

Label* NewLabel(QWidget* parent, const QString& caption, const char* name)
{
    auto* l = new Label(caption, parent);
    if (name)
        l->setObjectName(QString::fromUtf8(name));
    return l;
}

TextBox* NewValueBox(QWidget* parent, const char* name, const QString& text, int width, int maxLength)
{
    auto* box = new TextBox(parent);
    box->setObjectName(QString::fromUtf8(name));
    box->SetMaxLength(maxLength);
    box->SetText(text);
    // Fixed, so the box keeps this pixel width whatever text it holds.
    box->setFixedWidth(width);
    box->setAlignment(Qt::AlignRight);
    return box;
}

}  // namespace controls
