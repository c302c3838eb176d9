#pragma once
// The main window: menus, toolbar, status bar with the progress area, and the
// document area that holds the input windows. One for the whole run, reached
// through MainWindow() (created and loaded on first use).

#include "shell/MainWindowPort.h"
#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"
#include "shell/core/CommandStates.h"
#include "shell/core/Project.h"

#include <QMainWindow>

#include <functional>
#include <vector>

class QMdiArea;
class QMenu;
class QProgressBar;
class QToolBar;
class QToolButton;
class QLabel;

class MDIFrmMain : public QMainWindow {
    Q_OBJECT
public:
    MDIFrmMain();
    ~MDIFrmMain() override;

    // Load step (run by Form<MDIFrmMain>() on first use): initial UI state,
    // the help dropdown's items, the progress area docked into panel 2.
    void Form_Load() { MDIForm_Load(); }
    void MDIForm_Load();
    void MDIForm_Unload();
    bool Unload();
    bool IsUnloaded() const { return unloaded_; }

    // ---- command states: the project's state after an event, and the
    // enabled, shown and pressed state of every command that follows from it
    // (command_states::CommandStatesOf, the one place that says which is on).
    void ApplyUiState(UiEvent event, const QString& windowKey = {});
    const command_states::ProjectUi& ProjectUi() const { return ui_; }
    // ---- the project the commands act on: the window's own, handed to
    // each command and to the project's kind.
    ::Project& CurrentProject() { return project_; }
    void ApplyCommandStates();
    // Shows the input window whose button is pressed when the project has
    // none in sight (a run read a window that was never shown).
    void KeepFrontWindowInSight();

    // ---- document area
    QMdiArea* MdiArea() const { return mdiArea_; }

    // ---- menus (control names; separators MnuOther1..4)
    QMenu* File = nullptr;
    QMenu* Appearance = nullptr;
    QMenu* CalAndPri = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* MnuNew = nullptr;
    QAction* MnuOpen = nullptr;
    QAction* MnuClose = nullptr;
    QAction* CloseShortcut = nullptr;  // Ctrl+F4, triggers MnuClose
    QAction* MnuOther1 = nullptr;
    QAction* MnuSave = nullptr;
    QAction* MnuSaveAs = nullptr;
    QAction* MnuOther2 = nullptr;
    QAction* MnuFinish = nullptr;
    QAction* MnuToolbar = nullptr;
    QAction* MnuCalculate = nullptr;
    QAction* MnuOther3 = nullptr;
    QMenu* MnuPreviewMenu = nullptr;   // "EXCEL印刷プレビュー"
    QAction* MnuPreview = nullptr;     // its item in CalAndPri (enabled state)
    // Each registered kind's submenu of "EXCEL印刷プレビュー" (in the order
    // of the kinds), by its object name; null for an unknown one.
    QMenu* PreviewSubmenu(const QString& objectName) const;
    QAction* PreviewSubmenuAction(const QString& objectName) const;
    std::vector<QAction*> PreviewSubmenuItems(const QString& objectName) const;
    QAction* ZelmorWeb = nullptr;
    QAction* MnuSupportQ = nullptr;
    QAction* MnuOther4 = nullptr;
    QAction* MnuVersion = nullptr;
    // Hidden popup menu 編集 of the soil-layer rows.
    QMenu* Menu編集 = nullptr;
    QAction* MenuSakujo = nullptr;  // "削除"
    QAction* MenuSonyu = nullptr;   // "挿入"
    // Pops 編集 up at the mouse pointer and returns when it closes.
    void PopupEditMenu();
    // What 削除 and 挿入 do: the commands of the window whose rows they edit.
    std::function<void(const ::Project&)> RowDeleteCommand;
    std::function<void(const ::Project&)> RowInsertCommand;

    // ---- toolbar
    QToolBar* Toolbar1 = nullptr;
    // Buttons by index (1 to 6 the commands, 7 a separator, then the kinds'
    // window buttons) or by key; null for an unknown one. Enabled and
    // visible through the action; pressed through SetButtonPressed. Their
    // states follow the project (ApplyCommandStates): read them, never set them.
    QAction* ToolbarButton(int index) const;
    QAction* ToolbarButton(const QString& key) const;
    QToolButton* ToolbarToolButton(const QString& key) const;
    // Dropdown of a button ("印刷" or "ヘルプ").
    QMenu* ButtonMenu(const QString& key) const;
    void SetButtonPressed(const QString& key, bool pressed);
    bool ButtonPressed(const QString& key) const;
    // Clears the dropdown of button 5 and fills it with these sheets' items.
    void FillPreviewDropdown(const QStringList& sheets);

    // ---- status bar
    QStatusBar* StatusBar1 = nullptr;
    QString StatusText() const;          // panel 1
    void SetStatusText(const QString& text);
    QWidget* Picture1 = nullptr;         // progress area in panel 2, shown while busy
    QProgressBar* ProgressBar1 = nullptr;
    void SetBusyPicture(bool show);

    // Carries the link to the drawing program; never shown.
    controls::TextBox* acadtext = nullptr;

    // ---- handlers of this window
    void MnuFinish_Click();
    void MnuToolbar_Click();
    void ShowNewCalculationDialog();
    // ---- handlers whose commands live elsewhere (MainCommands.cpp)
    void MnuNew_Click();
    void MnuOpen_Click();
    void MnuClose_Click();
    void MnuSave_Click();
    void MnuSaveAs_Click();
    void MnuCalculate_Click();
    void MnuPreview_Click();      // "EXCEL印刷プレビュー" opened
    void PreviewSubmenu_Click();  // a kind's submenu opened
    void PreviewItem_Click(int itemIndex);  // a sheet item 1 to 10 of the submenus
    void ZelmorWeb_Click();
    void MnuSupportQ_Click();
    void MnuVersion_Click();
    void MenuSakujo_Click();
    void MenuSonyu_Click();
    void Toolbar1_ButtonClick(const QString& key);
    // A dropdown item chosen: its index (1-based) in its dropdown and its text.
    void Toolbar1_ButtonMenuClick(int index, const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void DockProgressBarInStatusBar();

    QMdiArea* mdiArea_ = nullptr;
    QLabel* panel1_ = nullptr;
    QWidget* panel2_ = nullptr;
    std::vector<QAction*> buttons_;  // index 1.. at 0..
    // The kinds' window buttons: pressing one releases the others.
    std::vector<QAction*> windowButtons_;
    struct KindSubmenu {
        QMenu* menu = nullptr;
        std::vector<QAction*> items;
    };
    std::vector<KindSubmenu> kindSubmenus_;
    const KindSubmenu* FindKindSubmenu(const QString& objectName) const;
    command_states::KindCommands OpenKindCommands() const;
    command_states::ProjectUi ui_;
    ::Project project_;
    bool unloaded_ = false;
};

// The main window, created and loaded on its first use.
inline MDIFrmMain& MainWindow()
{
    return controls::Form<MDIFrmMain>();
}

// Shows or hides the progress area of the main window's status bar.
void SetBusyPicture(bool show);
