#pragma once
// The 32x32 pictures of the toolbar buttons, painted at run time.

#include <QIcon>
#include <QString>

// The picture of the button with this key; a blank picture for an unknown key.
QIcon ToolbarPicture(const QString& key);
