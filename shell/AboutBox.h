/*
 * Declares the dialog whose constructor builds these controls and whose Form_Load fills the title
 * and version; cmdOK_Click unloads it.
 */
#pragma once
// The about box: the program's title and version.

#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"

class frmAbout : public controls::FormWindow {
public:
    frmAbout();

    void Form_Load() override;
    void cmdOK_Click();

    controls::PictureBox* picIcon = nullptr;
    controls::Label* lblTitle = nullptr;
    controls::Label* lblVersion = nullptr;
    controls::Label* lblDescription = nullptr;
    controls::CommandButton* cmdOK = nullptr;
};
