#pragma once
// The new-project dialog: three large buttons choose the calculation kind.

#include "shell/controls/ControlArray.h"
#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"

#include <QPoint>
#include <QSize>

class Frm新規 : public controls::FormWindow {
public:
    Frm新規();

    void Form_Load() override;
    void Form_Unload() override;
    void CmdCalKind_Click(int index);

    controls::PictureBox* Picture = nullptr;
    controls::ControlArray<controls::CommandButton> CmdCalKind;
};

// Width and height of the dialog, in twips.
constexpr int kNewProjectDialogWidth = 8160;
constexpr int kNewProjectDialogHeight = 3390;
// Top-left corner of the dialog in twips on a screen of that many twips:
// centred across, its bottom edge on the screen's middle line.
QPoint NewProjectDialogPosition(QSize screenTwips);
