#pragma once
// The new-project dialog: a large button for each registered kind chooses
// the calculation kind.

#include "shell/controls/ControlArray.h"
#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>

#include <functional>
#include <vector>

class QPainter;

class Frm新規 : public controls::FormWindow {
public:
    Frm新規();

    void Form_Load() override;
    void Form_Unload() override;
    // The button at `index` (0-based) chose its kind.
    void CmdCalKind_Click(int index);

    controls::PictureBox* Picture = nullptr;
    controls::ControlArray<controls::CommandButton> CmdCalKind;

private:
    std::vector<int> kindNumbers_;  // the kind of each button
};

// A kind's picture on its button: the ground behind the wall and the water
// in front of it, then the kind's wall and what acts on it, painted by `wall`.
QPixmap NewProjectKindPicture(const std::function<void(QPainter&)>& wall);
// The sheet-pile wall of the kinds' pictures, in its colour.
inline const QColor kSteelColour(70, 100, 150);
void PaintSteelWall(QPainter& p);

// Width and height of the dialog, in twips.
constexpr int kNewProjectDialogWidth = 8160;
constexpr int kNewProjectDialogHeight = 3390;
// Top-left corner of the dialog in twips on a screen of that many twips:
// centred across, its bottom edge on the screen's middle line.
QPoint NewProjectDialogPosition(QSize screenTwips);
