// The toolbar's buttons and dropdowns, and the print-preview menus. Every
// preview works on a copy of the project workbook in the temp folder,
// opened afresh, so that printing never touches the user's file.

#include "office/ExcelApplication.h"
#include "shell/GeneralProcedures.h"
#include "shell/MDIFrmMain.h"
#include "shell/MessageCatalogue.h"
#include "shell/ProjectKind.h"
#include "shell/WorkbookSession.h"
#include "shell/core/Project.h"

#include <algorithm>
#include <exception>
#include <string>

namespace {

const QString kHelpWebPage = QStringLiteral("Zelmor Webページ");
const QString kHelpMail = QStringLiteral("メールサポート");
const QString kHelpVersion = QStringLiteral("バージョン情報");

// A preview that could not be made: the counter starts again, the
// application goes, and the user learns why nothing is shown.
void PreviewFailed(Project& project)
{
    project.PreviewOpenCount = 0;
    WorkbookSession::Release();
    ShowProgramMessage(msg::PreviewUnavailable, msg::Warning);
}

// The one error path of the preview commands: whatever stops a preview ends
// in PreviewFailed.
template <class Preview>
void Previewing(Project& project, Preview&& preview)
{
    try {
        preview();
    } catch (const std::exception&) {
        PreviewFailed(project);
    }
}

void OpenPreviewCopy(Project& project)
{
    {
        BusyPointer busy;
        OpenWorkingCopy(project, 1);
    }
    ++project.PreviewOpenCount;
}

void PreviewSheet(const Project& project, int itemIndex)
{
    const ProjectKind* kind = FindProjectKind(project.CalcKind);
    const QStringList sheets = kind ? kind->PreviewSheets() : QStringList();
    if (itemIndex < 1 || itemIndex > sheets.size())
        return;
    PreviewSheetAndClose(project, sheets[itemIndex - 1].toStdString());
}

}  // namespace

void MDIFrmMain::MnuPreview_Click()
{
    Previewing(project_, [this] {
        if (project_.PreviewOpenCount == 0)
            OpenWorkingCopy(project_, 1);
        ++project_.PreviewOpenCount;
    });
}

void MDIFrmMain::PreviewSubmenu_Click()
{
    Previewing(project_, [this] { OpenPreviewCopy(project_); });
}

void MDIFrmMain::PreviewItem_Click(int itemIndex)
{
    Previewing(project_, [this, itemIndex] { PreviewSheet(project_, itemIndex); });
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
    } else if (std::find(windowButtons_.begin(), windowButtons_.end(), ToolbarButton(key)) != windowButtons_.end()) {
        // The input windows of a project with more than one: the one of the
        // pressed button comes up, the others go.
        ShowProjectWindow(project_, key);
        controls::KeepFocusInSight(this);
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
        Previewing(project_, [this, index] {
            OpenPreviewCopy(project_);
            PreviewSheet(project_, index);
        });
    }
}
