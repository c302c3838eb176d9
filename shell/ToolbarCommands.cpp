// The toolbar's buttons and dropdowns, and the print-preview menus. Every
// preview works on a copy of the project workbook in the temp folder,
// opened afresh, so that printing never touches the user's file.

#include "earth_pressure/Frm土圧計算.h"
#include "office/ExcelApplication.h"
#include "office/PrintPreview.h"
#include "office/WorkingCopies.h"
#include "shell/AnchoredWallLink.h"
#include "shell/GeneralProcedures.h"
#include "shell/MDIFrmMain.h"
#include "shell/MessageCatalogue.h"
#include "shell/core/ProjectState.h"

#include <exception>
#include <string>

namespace {

const QString kHelpWebPage = QStringLiteral("Zelmor Webページ");
const QString kHelpMail = QStringLiteral("メールサポート");
const QString kHelpVersion = QStringLiteral("バージョン情報");

// A preview that could not be made: the counter starts again, the
// application goes, and the user learns why nothing is shown.
void PreviewFailed()
{
    PreviewOpenCount = 0;
    ExcelApp.reset();
    LastAnswer = std::to_string(ShowProgramMessage(9, 0));
}

void OpenPreviewCopy()
{
    {
        BusyPointer busy;
        OpenWorkingCopy(1);
    }
    ++PreviewOpenCount;
}

void PreviewSheet(int itemIndex)
{
    const QStringList& sheets = PreviewSheetNames();
    if (itemIndex < 1 || itemIndex > sheets.size())
        return;
    PreviewSheetAndClose(sheets[itemIndex - 1].toStdString());
}

}  // namespace

void MDIFrmMain::MnuPreview_Click()
{
    try {
        if (PreviewOpenCount == 0)
            OpenWorkingCopy(1);
        ++PreviewOpenCount;
    } catch (const std::exception&) {
        PreviewFailed();
    }
}

void MDIFrmMain::MnuRazav_Click()
{
    try {
        OpenPreviewCopy();
    } catch (const std::exception&) {
        PreviewFailed();
    }
}

void MDIFrmMain::MnuHYaita_Click()
{
    try {
        OpenPreviewCopy();
    } catch (const std::exception&) {
        PreviewFailed();
    }
}

void MDIFrmMain::PreviewItem_Click(int itemIndex)
{
    try {
        PreviewSheet(itemIndex);
    } catch (const std::exception&) {
        PreviewFailed();
    }
}

void MDIFrmMain::Toolbar1_ButtonClick(const QString& key)
{
    if (key == toolbar_key::New) {
        MnuNew_Click();
    } else if (key == toolbar_key::Open) {
        MnuOpen_Click();
    } else if (key == toolbar_key::Save) {
        MnuSaveAs_Click();  // the toolbar's 保存 is Save As
    } else if (key == toolbar_key::Calculate) {
        MnuCalculate_Click();
    } else if (key == toolbar_key::EarthPressure) {
        controls::Form<Frm土圧計算>().ShowMaximized();
        if (CalcKind == 1 && anchored_wall::Hide)
            anchored_wall::Hide();
    } else if (key == toolbar_key::SheetPile) {
        if (controls::IsLoaded<Frm土圧計算>())
            controls::Form<Frm土圧計算>().Hide();
        if (CalcKind == 1 && anchored_wall::ShowMaximized)
            anchored_wall::ShowMaximized();
    }
    // 印刷 and ヘルプ have no command of their own: a click drops their
    // lists down, and the chosen item acts.
}

void MDIFrmMain::Toolbar1_ButtonMenuClick(int index, const QString& text)
{
    if (text == kHelpVersion) {
        MnuVersion_Click();
    } else if (text == kHelpMail) {
        MnuSupportQ_Click();
    } else if (text == kHelpWebPage) {
        ZelmorWeb_Click();
    } else {
        try {
            OpenPreviewCopy();
            PreviewSheet(index);
        } catch (const std::exception&) {
            PreviewFailed();
        }
    }
}
