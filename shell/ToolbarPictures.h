#pragma once
// The 32x32 pictures of the toolbar buttons, painted at run time.

#include <QIcon>
#include <QString>

#include <functional>

class QPainter;

// The picture of the command button with this key; a blank picture for an
// unknown key.
QIcon ToolbarPicture(const QString& key);
// A button picture of the toolbar's size painted by `paint`.
QIcon ToolbarPicture(const std::function<void(QPainter&)>& paint);
