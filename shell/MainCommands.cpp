// The commands behind the main window's menus and toolbar. Each handler is
// the single place its command starts from; the commands that are not built
// yet do nothing.

#include "shell/MainCommands.h"

#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/LayerRows.h"
#include "earth_pressure/SampleData.h"
#include "shell/AboutBox.h"
#include "shell/CalculateCommand.h"
#include "shell/MDIFrmMain.h"
#include "shell/NewProjectDialog.h"
#include "shell/core/ProjectState.h"

void MDIFrmMain::ShowNewCalculationDialog()
{
    controls::Form<Frm新規>().Show();
    NewProjectFlag = true;
}

void OpenNewProjectInputWindow(int kind)
{
    (void)kind;  // the sample data reads CalcKind, set by the dialog
    FillSampleInputData();
    controls::Form<Frm土圧計算>().ShowMaximized();
}

void MDIFrmMain::MnuNew_Click() {}
void MDIFrmMain::MnuOpen_Click() {}
void MDIFrmMain::MnuSave_Click() {}
void MDIFrmMain::MnuSaveAs_Click() {}
void MDIFrmMain::MnuCalculate_Click()
{
    RunCalculateCommand();
}
void MDIFrmMain::MnuPreview_Click() {}
void MDIFrmMain::MnuRazav_Click() {}
void MDIFrmMain::MnuHYaita_Click() {}
void MDIFrmMain::PreviewItem_Click(int itemIndex)
{
    (void)itemIndex;
}
void MDIFrmMain::ZelmorWeb_Click() {}
void MDIFrmMain::MnuSupportQ_Click() {}

void MDIFrmMain::MnuVersion_Click()
{
    controls::Form<frmAbout>().Show();
}

void MDIFrmMain::MenuSakujo_Click()
{
    DeleteSoilLayerRow();
}

void MDIFrmMain::MenuSonyu_Click()
{
    InsertSoilLayerRow();
}

void MDIFrmMain::Toolbar1_ButtonClick(const QString& key)
{
    if (key == toolbar_key::New)
        MnuNew_Click();
    else if (key == toolbar_key::Open)
        MnuOpen_Click();
    else if (key == toolbar_key::Save)
        MnuSaveAs_Click();  // the toolbar's 保存 is Save As
    else if (key == toolbar_key::Calculate)
        MnuCalculate_Click();
    // 土圧 and 矢板 switch the input windows: not built yet.
}

void MDIFrmMain::Toolbar1_ButtonMenuClick(int index, const QString& text)
{
    if (text == QStringLiteral("バージョン情報"))
        MnuVersion_Click();
    else if (text == QStringLiteral("メールサポート"))
        MnuSupportQ_Click();
    else if (text == QStringLiteral("Zelmor Webページ"))
        ZelmorWeb_Click();
    else
        (void)index;  // a preview item of button 5: not built yet
}
