/*
 * The program's main window: it builds the menus, the toolbar and the status bar, sends each
 * command to its handler, and decides which commands are enabled, visible and pressed. Project
 * events enter through ApplyUiState, which updates the shared ui_ state. ApplyCommandStates then
 * asks command_states::CommandStatesOf for every command's state and sets it on the actions,
 * finding them by object name or toolbar key. The kind submenus and window buttons come from
 * ProjectKinds and AllInputWindows when the window is built. MDIForm_Load must run after
 * construction, because it expects the Print and Help toolbar buttons to exist.
 */
#include "shell/MDIFrmMain.h"

#include "shell/ProjectKind.h"
#include "shell/ToolbarPictures.h"
#include "shell/controls/FocusChecks.h"
#include "shell/core/CommandStates.h"

#include <QApplication>
#include <QIcon>
#include <QCloseEvent>
#include <QCursor>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

MDIFrmMain::MDIFrmMain()
{
    setWindowTitle(QStringLiteral("Marivelt"));
    // Qt does not delete the window on close; closeEvent calls deleteLater itself, so the object
    // still exists when close() returns to Unload.
    setAttribute(Qt::WA_DeleteOnClose, false);
    mdiArea_ = new QMdiArea(this);
    mdiArea_->setBackground(QColor(128, 128, 128));
    setCentralWidget(mdiArea_);
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    // The menus and toolbar are built before this point because the object names set there are
    // what ApplyCommandStates searches for later.
    acadtext = new controls::TextBox(this);
    acadtext->setObjectName(QStringLiteral("acadtext"));
    acadtext->hide();
    resize(1000, 720);
    // The filter watches every widget of the application, so eventFilter sees Ctrl+C inside text
    // boxes too; the destructor removes it again.
    qApp->installEventFilter(this);
}

MDIFrmMain::~MDIFrmMain()
{
    qApp->removeEventFilter(this);
}

void MDIFrmMain::BuildMenus()
{
    // Each action gets its object name here so that the names used by command_states find it
    // through findChild; a shortcut is set only when one is given.
    auto item = [this](QMenu* menu, const char* name, const QString& caption, const QKeySequence& keys = {}) {
        QAction* a = menu->addAction(caption);
        a->setObjectName(QString::fromUtf8(name));
        if (!keys.isEmpty())
            a->setShortcut(keys);
        return a;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* a = menu->addSeparator();
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };

    File = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
    File->setObjectName(QStringLiteral("File"));
    MnuNew = item(File, "MnuNew", QStringLiteral("新規作成"), QKeySequence(Qt::CTRL | Qt::Key_N));
    MnuOpen = item(File, "MnuOpen", QStringLiteral("開く"), QKeySequence(Qt::CTRL | Qt::Key_O));
    MnuClose = item(File, "MnuClose", QStringLiteral("閉じる"));
    MnuOther1 = separator(File, "MnuOther1");
    MnuSave = item(File, "MnuSave", QStringLiteral("上書き保存"), QKeySequence(Qt::CTRL | Qt::Key_S));
    MnuSaveAs = item(File, "MnuSaveAs", QStringLiteral("名前の付けて保存"));
    MnuOther2 = separator(File, "MnuOther2");
    MnuFinish = item(File, "MnuFinish", QStringLiteral("終了"));

    Appearance = menuBar()->addMenu(QStringLiteral("表示(&V)"));
    Appearance->setObjectName(QStringLiteral("Appearance"));
    MnuToolbar = item(Appearance, "MnuToolbar", QStringLiteral("ツールバー(&T)"));
    MnuToolbar->setCheckable(true);

    CalAndPri = menuBar()->addMenu(QStringLiteral("計算と印刷プレビュー(&C)"));
    CalAndPri->setObjectName(QStringLiteral("CalAndPri"));
    // Ctrl+C is taken from text boxes by eventFilter while this action is enabled.
    MnuCalculate = item(CalAndPri, "MnuCalculate", QStringLiteral("計算"), QKeySequence(Qt::CTRL | Qt::Key_C));
    MnuOther3 = separator(CalAndPri, "MnuOther3");
    MnuPreviewMenu = CalAndPri->addMenu(QStringLiteral("EXCEL印刷プレビュー"));
    // The submenu's own action carries the name MnuPreview; ApplyCommandStates maps that name
    // straight to this pointer.
    MnuPreview = MnuPreviewMenu->menuAction();
    MnuPreview->setObjectName(QStringLiteral("MnuPreview"));
    // Each kind's submenu offers its report sheets; opening it makes the
    // preview copy, and an item previews the sheet of its place in the open
    // project's list.
    for (const ProjectKind* kind : ProjectKinds()) {
        const KindUiState ui = kind->UiState();
        // A kind with no preview menu name gets no submenu at all.
        if (ui.previewMenu.isEmpty())
            continue;
        KindSubmenu submenu;
        submenu.menu = MnuPreviewMenu->addMenu(ui.previewMenuCaption);
        submenu.menu->menuAction()->setObjectName(ui.previewMenu);
        const std::vector<ReportSheet> sheets = kind->ReportSheets();
        // The handler gets a 1-based place in the list: the third sheet calls
        // PreviewItem_Click(3).
        for (int i = 0; i < static_cast<int>(sheets.size()); ++i) {
            const ReportSheet& sheet = sheets[std::size_t(i)];
            QAction* a = item(submenu.menu, sheet.menuItem.toUtf8().constData(), sheet.sheet);
            connect(a, &QAction::triggered, this, [this, i] { PreviewItem_Click(i + 1); });
            submenu.items.push_back(a);
        }
        // Opening the kind's submenu, not choosing an item, runs PreviewSubmenu_Click, so the
        // preview copy is made before any item can be chosen.
        connect(submenu.menu, &QMenu::aboutToShow, this, [this] { PreviewSubmenu_Click(); });
        kindSubmenus_.push_back(std::move(submenu));
    }

    MnuHelp = menuBar()->addMenu(QStringLiteral("ヘルプ(&H)"));
    MnuHelp->setObjectName(QStringLiteral("MnuHelp"));
    ZelmorWeb = item(MnuHelp, "ZelmorWeb", QStringLiteral("Zelmor Webページ"), QKeySequence(Qt::CTRL | Qt::Key_W));
    MnuSupportQ = item(MnuHelp, "MnuSupportQ", QStringLiteral("メールサポート"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    MnuOther4 = separator(MnuHelp, "MnuOther4");
    MnuVersion = item(MnuHelp, "MnuVersion", QStringLiteral("バージョン情報(&A)"));

    // The popup menu of the soil-layer rows is not on the menu bar.
    Menu編集 = new QMenu(QStringLiteral("編集"), this);
    Menu編集->setObjectName(QStringLiteral("編集"));
    MenuSakujo = item(Menu編集, "MenuSakujo", QStringLiteral("削除"));
    MenuSonyu = item(Menu編集, "MenuSonyu", QStringLiteral("挿入"));

    connect(MnuNew, &QAction::triggered, this, [this] { MnuNew_Click(); });
    connect(MnuOpen, &QAction::triggered, this, [this] { MnuOpen_Click(); });
    connect(MnuClose, &QAction::triggered, this, [this] { MnuClose_Click(); });
    // Ctrl+F4 closes the document window, as on every multiple-document
    // desktop program; it goes through 閉じる, and so does nothing while
    // 閉じる is disabled.
    CloseShortcut = new QAction(this);
    CloseShortcut->setObjectName(QStringLiteral("CloseShortcut"));
    CloseShortcut->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    CloseShortcut->setShortcutContext(Qt::WindowShortcut);
    addAction(CloseShortcut);
    connect(CloseShortcut, &QAction::triggered, MnuClose, &QAction::trigger);
    connect(MnuSave, &QAction::triggered, this, [this] { MnuSave_Click(); });
    connect(MnuSaveAs, &QAction::triggered, this, [this] { MnuSaveAs_Click(); });
    connect(MnuFinish, &QAction::triggered, this, [this] { MnuFinish_Click(); });
    // Qt has already moved the mark; the handler sets it from the toolbar's state.
    connect(MnuToolbar, &QAction::triggered, this, [this] { MnuToolbar_Click(); });
    connect(MnuCalculate, &QAction::triggered, this, [this] { MnuCalculate_Click(); });
    // A submenu's action has no trigger of its own, so the preview command runs when its list is
    // about to open.
    connect(MnuPreviewMenu, &QMenu::aboutToShow, this, [this] { MnuPreview_Click(); });
    connect(ZelmorWeb, &QAction::triggered, this, [this] { ZelmorWeb_Click(); });
    connect(MnuSupportQ, &QAction::triggered, this, [this] { MnuSupportQ_Click(); });
    connect(MnuVersion, &QAction::triggered, this, [this] { MnuVersion_Click(); });
    connect(MenuSakujo, &QAction::triggered, this, [this] { MenuSakujo_Click(); });
    connect(MenuSonyu, &QAction::triggered, this, [this] { MenuSonyu_Click(); });
}

void MDIFrmMain::BuildToolbar()
{
    Toolbar1 = new QToolBar(QStringLiteral("Toolbar1"), this);
    Toolbar1->setObjectName(QStringLiteral("Toolbar1"));
    Toolbar1->setMovable(false);
    Toolbar1->setFloatable(false);
    Toolbar1->setIconSize(QSize(32, 32));
    Toolbar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The user cannot hide the toolbar through Qt's own toggle or context menu; only MnuToolbar
    // changes ui_.toolbarShown, which ApplyCommandStates turns into visibility.
    Toolbar1->toggleViewAction()->setEnabled(false);
    Toolbar1->setContextMenuPolicy(Qt::PreventContextMenu);
    addToolBar(Qt::TopToolBarArea, Toolbar1);

    struct Button {
        QString key;
        QString caption;
        QIcon picture;
    };
    std::vector<Button> table = {
        {toolbar_key::New, QStringLiteral("新規作成"), ToolbarPicture(toolbar_key::New)},
        {toolbar_key::Open, QStringLiteral("開く"), ToolbarPicture(toolbar_key::Open)},
        {toolbar_key::Save, QStringLiteral("保存先"), ToolbarPicture(toolbar_key::Save)},
        {toolbar_key::Calculate, QStringLiteral("計算"), ToolbarPicture(toolbar_key::Calculate)},
        {toolbar_key::Print, QStringLiteral("プレビュー"), ToolbarPicture(toolbar_key::Print)},
        {toolbar_key::Help, QStringLiteral("ヘルプ"), ToolbarPicture(toolbar_key::Help)},
        {QString(), QString(), QIcon()},
    };
    // Then the button of every kind's input windows.
    const std::size_t firstWindowButton = table.size();
    for (const InputWindow& window : AllInputWindows()) {
        // A window whose key is already in the table gets no button, and this includes a key added
        // by an earlier window, so each key appears once. Windows without a button function are
        // skipped too.
        const bool known =
            std::any_of(table.begin(), table.end(), [&window](const Button& t) { return t.key == window.key; });
        if (window.button && !known) {
            const KindWindowButton b = window.button();
            table.push_back({window.key, b.caption, b.picture});
        }
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Button& b = table[i];
        if (b.key.isEmpty()) {
            // Separators are kept in buttons_ so that ToolbarButton(int) counts them: button 7 is
            // this separator.
            buttons_.push_back(Toolbar1->addSeparator());
            continue;
        }
        QAction* a = Toolbar1->addAction(b.picture, b.caption);
        a->setObjectName(b.key);
        // The key in data is what ToolbarButton(key) and ApplyCommandStates match on; the object
        // name alone is not searched.
        a->setData(b.key);
        a->setToolTip(b.caption);
        const QString key = b.key;
        const bool windowButton = i >= firstWindowButton;
        // For a window button, SetButtonPressed runs first, so ui_.frontWindow already names it
        // when Toolbar1_ButtonClick runs. Qt's own toggle of the check mark is overwritten by
        // ApplyCommandStates.
        connect(a, &QAction::triggered, this, [this, key, windowButton] {
            // The window buttons form a group: pressing one releases the others.
            if (windowButton)
                SetButtonPressed(key, true);
            Toolbar1_ButtonClick(key);
        });
        buttons_.push_back(a);
        if (windowButton) {
            a->setCheckable(true);
            windowButtons_.push_back(a);
        }
    }
}

void MDIFrmMain::BuildStatusBar()
{
    StatusBar1 = statusBar();
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    panel1_ = new QLabel(StatusBar1);
    panel1_->setObjectName(QStringLiteral("Panel1"));
    panel1_->setMinimumWidth(200);
    // Panel 1 takes the free width with stretch 1; panel 2 keeps a fixed 320 pixels at the right
    // end.
    StatusBar1->addWidget(panel1_, 1);
    panel2_ = new QWidget(StatusBar1);
    panel2_->setObjectName(QStringLiteral("Panel2"));
    panel2_->setFixedWidth(320);
    StatusBar1->addPermanentWidget(panel2_);

    // The progress area starts as a hidden child of the main window and is moved into panel 2 only
    // when DockProgressBarInStatusBar runs.
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    ProgressBar1 = new QProgressBar(Picture1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    auto* pictureLayout = new QHBoxLayout(Picture1);
    pictureLayout->setContentsMargins(0, 0, 0, 0);
    pictureLayout->addWidget(ProgressBar1);
    Picture1->hide();
}

void MDIFrmMain::DockProgressBarInStatusBar()
{
    // The progress area takes the whole of panel 2 and follows its size.
    Picture1->setParent(panel2_);
    auto* layout = new QHBoxLayout(panel2_);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(Picture1);
    Picture1->setVisible(false);
}

void MDIFrmMain::MDIForm_Load()
{
    // The drop-down menus and the reset of ui_ come first; docking the progress area follows. This
    // is the only caller shown for that docking.
    ApplyUiState(UiEvent::MainWindowLoaded);
    DockProgressBarInStatusBar();
}

void MDIFrmMain::MDIForm_Unload()
{
    // The web page and mail commands open outside programs that stay open by
    // themselves: nothing to release here.
}

bool MDIFrmMain::Unload()
{
    // A second call after the window has closed does nothing more and reports success.
    if (unloaded_)
        return true;
    close();
    // close() runs closeEvent before it returns, so this reports what closeEvent left in
    // unloaded_.
    return unloaded_;
}

void MDIFrmMain::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program without further question; its
    // input windows go with it, and no box checks its value on the way out.
    controls::FocusChecks::Pause pause;
    setProperty("dorvaneClosing", true);
    // Every other visible top-level window is closed before the document windows; hidden ones are
    // left alone.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != this && !w->isHidden())
            w->close();
    mdiArea_->closeAllSubWindows();
    MDIForm_Unload();
    unloaded_ = true;
    event->accept();
    // Deletion waits for the event loop, so Unload can still read unloaded_ after close() returns.
    deleteLater();
}

void MDIFrmMain::MnuFinish_Click()
{
    // The focus checks are told the program is ending before the window closes and the application
    // loop stops.
    controls::FocusChecks::ProgramEnding();
    Unload();
    QApplication::quit();
}

void MDIFrmMain::MnuToolbar_Click()
{
    // Only the remembered state flips; ApplyCommandStates then sets both the toolbar's visibility
    // and the check mark from it.
    ui_.toolbarShown = !ui_.toolbarShown;
    ApplyCommandStates();
}

void MDIFrmMain::PopupEditMenu()
{
    // Runs as a modal popup at the mouse pointer and returns once an item is chosen or the menu is
    // dismissed.
    Menu編集->exec(QCursor::pos());
}

QAction* MDIFrmMain::ToolbarButton(int index) const
{
    // Indexes are 1-based and count separators: 0 or a number past the end gives nullptr, and 1
    // gives the New button.
    if (index < 1 || index > static_cast<int>(buttons_.size()))
        return nullptr;
    return buttons_[static_cast<std::size_t>(index - 1)];
}

QAction* MDIFrmMain::ToolbarButton(const QString& key) const
{
    // An empty key never matches, so a separator, whose data is empty, is never returned.
    for (QAction* a : buttons_)
        if (!key.isEmpty() && a->data().toString() == key)
            return a;
    return nullptr;
}

QToolButton* MDIFrmMain::ToolbarToolButton(const QString& key) const
{
    QAction* a = ToolbarButton(key);
    // This is the button Qt made for the action; it is nullptr when the toolbar shows the action
    // some other way.
    return a ? qobject_cast<QToolButton*>(Toolbar1->widgetForAction(a)) : nullptr;
}

QMenu* MDIFrmMain::ButtonMenu(const QString& key) const
{
    QAction* a = ToolbarButton(key);
    return a ? a->menu() : nullptr;
}

void MDIFrmMain::SetButtonPressed(const QString& key, bool pressed)
{
    // The window buttons say which input window is in front: pressing one
    // releases the others.
    if (!ToolbarButton(key))
        return;
    if (pressed)
        ui_.frontWindow = key.toStdString();
    else if (ui_.frontWindow == key.toStdString())
        ui_.frontWindow.clear();
    ApplyCommandStates();
}

const MDIFrmMain::KindSubmenu* MDIFrmMain::FindKindSubmenu(const QString& objectName) const
{
    for (const KindSubmenu& submenu : kindSubmenus_)
        if (submenu.menu->menuAction()->objectName() == objectName)
            return &submenu;
    return nullptr;
}

QMenu* MDIFrmMain::PreviewSubmenu(const QString& objectName) const
{
    const KindSubmenu* submenu = FindKindSubmenu(objectName);
    return submenu ? submenu->menu : nullptr;
}

QAction* MDIFrmMain::PreviewSubmenuAction(const QString& objectName) const
{
    const KindSubmenu* submenu = FindKindSubmenu(objectName);
    return submenu ? submenu->menu->menuAction() : nullptr;
}

std::vector<QAction*> MDIFrmMain::PreviewSubmenuItems(const QString& objectName) const
{
    const KindSubmenu* submenu = FindKindSubmenu(objectName);
    return submenu ? submenu->items : std::vector<QAction*>();
}

bool MDIFrmMain::ButtonPressed(const QString& key) const
{
    QAction* a = ToolbarButton(key);
    return a && a->isChecked();
}

void MDIFrmMain::FillPreviewDropdown(const QStringList& sheets)
{
    QMenu* menu = ButtonMenu(toolbar_key::Print);
    if (!menu)
        return;
    // The list is rebuilt from scratch. Item i reports i + 1 with its text, so the first sheet
    // reports 1.
    menu->clear();
    for (int i = 0; i < sheets.size(); ++i) {
        QAction* a = menu->addAction(sheets[i]);
        connect(a, &QAction::triggered, this, [this, i, text = sheets[i]] { Toolbar1_ButtonMenuClick(i + 1, text); });
    }
}

QString MDIFrmMain::StatusText() const
{
    return panel1_->text();
}

void MDIFrmMain::SetStatusText(const QString& text)
{
    panel1_->setText(text);
}

void MDIFrmMain::SetBusyPicture(bool show)
{
    Picture1->setVisible(show);
}

void SetBusyPicture(bool show)
{
    MainWindow().SetBusyPicture(show);
}

bool MDIFrmMain::eventFilter(QObject* watched, QEvent* event)
{
    // Ctrl+C is Calculate, also inside a text box: the menu's shortcut goes
    // before the box's copy, as long as Calculate is enabled.
    if (event->type() == QEvent::ShortcutOverride && MnuCalculate && MnuCalculate->isEnabled()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_C && (key->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier) {
            auto* widget = qobject_cast<QWidget*>(watched);
            // Only widgets inside this window are affected; other top-level windows keep Ctrl+C as
            // copy.
            if (widget && widget->window() == this) {
                event->ignore();
                return true;
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void MDIFrmMain::ApplyUiState(UiEvent event, const QString& windowKey)
{
    using command_states::Phase;
    const ProjectKind* kind = FindProjectKind(project_.CalcKind);
    // If no kind matches project_.CalcKind, the default UI state and an empty window list are
    // used.
    const KindUiState ui = kind ? kind->UiState() : KindUiState();
    auto captionIsPath = [this] { setWindowTitle(QString::fromStdString(project_.CurrentFilePath)); };
    auto front = [&](const QString& pressed) {
        const std::vector<InputWindow> windows = kind ? kind->Windows() : std::vector<InputWindow>();
        // An empty pressed key falls back to the kind's first window. With windows A and B and no
        // key, A comes to the front; with no windows, none is in front.
        ui_.frontWindow = (pressed.isEmpty() && !windows.empty() ? windows.front().key : pressed).toStdString();
    };

    // What the event tells of the project; the commands then follow from it.
    switch (event) {
    case UiEvent::MainWindowLoaded: {
        // Buttons 5 and 6 drop down; button 6 offers the three help items.
        for (const QString& key : {toolbar_key::Print, toolbar_key::Help}) {
            QAction* a = ToolbarButton(key);
            // The menu is made once, so a second load reuses it. These buttons must exist, because
            // a->menu() is called without a check.
            if (!a->menu()) {
                auto* menu = new QMenu(this);
                a->setMenu(menu);
            }
            // A click anywhere on the button drops its list down, not only
            // on the small arrow: the button itself has no command.
            if (QToolButton* tb = ToolbarToolButton(key))
                tb->setPopupMode(QToolButton::InstantPopup);
        }
        QMenu* help = ButtonMenu(toolbar_key::Help);
        help->clear();
        const QString helpItems[] = {QStringLiteral("Zelmor Webページ"), QStringLiteral("メールサポート"),
                                     QStringLiteral("バージョン情報")};
        // The help items report 1, 2 and 3: web page, mail support and version.
        for (int i = 0; i < 3; ++i) {
            QAction* a = help->addAction(helpItems[i]);
            connect(a, &QAction::triggered, this, [this, i, text = helpItems[i]] { Toolbar1_ButtonMenuClick(i + 1, text); });
        }
        // The ui_ state starts afresh only after the drop-down menus exist.
        ui_ = command_states::ProjectUi();
        break;
    }
    case UiEvent::NewProject:
        // The kind's window comes first; a kind with a calculation names the
        // project in the caption.
        ui_.phase = Phase::Open;
        ui_.workbookWritten = false;
        ui_.previewReady = false;
        front(ui.pressedAfterNew);
        if (kind && kind->HasCalculation())
            captionIsPath();
        break;
    case UiEvent::InputWindowLoaded: {
        ui_.phase = Phase::Open;
        // A project read from a file has its workbook.
        if (!project_.NewProjectFlag)
            ui_.workbookWritten = true;
        const std::optional<InputWindow> window = FindInputWindow(project_, windowKey);
        // Only a window whose reaction is PressesItsButton becomes the front one; other windows
        // leave the pressed button alone.
        if (window && window->loaded == WindowLoadedReaction::PressesItsButton)
            ui_.frontWindow = windowKey.toStdString();
        break;
    }
    case UiEvent::Opened:
        ui_.phase = Phase::Open;
        ui_.workbookWritten = true;
        ui_.previewReady = true;
        front(ui.pressedAfterOpen);
        captionIsPath();
        break;
    // The phase is left as it is; only the workbook and preview flags change.
    case UiEvent::Calculated:
        ui_.workbookWritten = true;
        ui_.previewReady = true;
        break;
    case UiEvent::SavedAs:
        // After a save under a new name, a preview must be made again before it counts as ready.
        ui_.previewReady = false;
        captionIsPath();
        break;
    case UiEvent::InputWindowClosed:
        // Closing the input window clears everything the project had set, including the front
        // window.
        ui_.phase = Phase::Closed;
        ui_.workbookWritten = false;
        ui_.previewReady = false;
        ui_.frontWindow.clear();
        break;
    }
    ApplyCommandStates();
}

command_states::KindCommands MDIFrmMain::OpenKindCommands() const
{
    command_states::KindCommands commands;
    // Without a matching kind, no preview menu and no window keys are named.
    if (const ProjectKind* kind = FindProjectKind(project_.CalcKind)) {
        const KindUiState ui = kind->UiState();
        commands.previewMenu = ui.previewMenu.toStdString();
        for (const InputWindow& window : kind->Windows())
            commands.windows.push_back(window.key.toStdString());
    }
    return commands;
}

void MDIFrmMain::ApplyCommandStates()
{
    command_states::CommandSet set;
    // All kinds' submenus and window buttons are passed in, beside the open kind's commands, so
    // CommandStatesOf can give a state to each of them.
    for (const KindSubmenu& submenu : kindSubmenus_)
        set.previewMenus.push_back(submenu.menu->menuAction()->objectName().toStdString());
    for (const QAction* a : windowButtons_)
        set.windowButtons.push_back(a->data().toString().toStdString());
    const command_states::States states = command_states::CommandStatesOf(ui_, OpenKindCommands(), set);

    auto apply = [](QAction* a, const command_states::CommandState& state) {
        if (!a)
            return;
        a->setEnabled(state.enabled);
        a->setVisible(state.visible);
        // Only checkable actions take the pressed state; in the code shown these are MnuToolbar
        // and the window buttons.
        if (a->isCheckable())
            a->setChecked(state.pressed);
    };
    for (const auto& [name, state] : states.menu) {
        QAction* a = findChild<QAction*>(QString::fromStdString(name));
        // The preview menu and the kind submenus resolve to the actions held here rather than to
        // the search result. A name that finds nothing gives nullptr, and apply skips it.
        if (name == "MnuPreview")
            a = MnuPreview;
        else if (const KindSubmenu* submenu = FindKindSubmenu(QString::fromStdString(name)))
            a = submenu->menu->menuAction();
        apply(a, state);
    }
    for (const auto& [key, state] : states.toolbar)
        apply(ToolbarButton(QString::fromStdString(key)), state);
    Toolbar1->setVisible(ui_.toolbarShown);

    // The preview dropdown lists the open project's sheets.
    const ProjectKind* kind = FindProjectKind(project_.CalcKind);
    const QStringList sheets =
        ui_.phase == command_states::Phase::Open && kind ? kind->PreviewSheets() : QStringList();
    QStringList listed;
    if (QMenu* menu = ButtonMenu(toolbar_key::Print))
        for (const QAction* a : menu->actions())
            listed << a->text();
    // The dropdown is rebuilt only when its text changes, so an unchanged list keeps its actions
    // on every other state change.
    if (listed != sheets)
        FillPreviewDropdown(sheets);
}
