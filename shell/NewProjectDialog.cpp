/*
 * Builds the new-project dialog from the registered project kinds and paints the pictures their
 * buttons show. The constructor makes one button per kind and records that kind's number under the
 * button's index. Form_Load sizes and places the dialog and marks an input window open in the main
 * window's project; Form_Unload clears the mark. A click hides the dialog, stores the chosen kind
 * in the project, moves the UI state on with NewProject, then lets the kind start its project.
 */
#include "shell/NewProjectDialog.h"

#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/ProjectKind.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

QPixmap NewProjectKindPicture(const std::function<void(QPainter&)>& wall)
{
    // A fixed 96 by 84 canvas cleared to transparent, so only the ground, water and wall show on
    // the button.
    QPixmap pixmap(96, 84);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor soil(200, 160, 105);
    const QColor water(120, 170, 230);
    // Ground behind the wall, water in front.
    p.setPen(Qt::NoPen);
    p.setBrush(soil);
    p.drawRect(QRectF(48, 14, 44, 66));
    p.drawRect(QRectF(4, 56, 44, 24));
    p.setBrush(water);
    p.drawRect(QRectF(4, 30, 40, 26));
    // The kind's painter draws last, on top of the ground and water. It starts with no pen and the
    // water brush unless it sets its own.
    wall(p);
    p.end();
    return pixmap;
}

void PaintSteelWall(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kSteelColour);
    p.drawRect(QRectF(42, 8, 6, 74));
}

QPoint NewProjectDialogPosition(QSize screenTwips)
{
    // Integer halves. On a 15360 by 11520 twip screen: x = 7680 - 4080 = 3600 and y = 5760 - 3390
    // = 2370.
    return QPoint(screenTwips.width() / 2 - kNewProjectDialogWidth / 2,
                  screenTwips.height() / 2 - kNewProjectDialogHeight);
}

Frm新規::Frm新規()
{
    // A window of the program: stays above the main window and goes with it,
    // and the main window takes no input while it is up.
    setParent(&MainWindow());
    setWindowTitle(QStringLiteral("新しいプロジェクト"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    Picture = new controls::PictureBox(this);
    Picture->SetBackColor(controls::colour::White);
    controls::MoveTwips(Picture, 250, 240, 7500, 2535);
    // A button for each registered kind, in the order of their numbers.
    int left = 300;
    for (const ProjectKind* kind : ProjectKinds()) {
        auto* button = new controls::CommandButton(kind->Caption(), Picture);
        button->setObjectName(QStringLiteral("CmdCalKind%1").arg(kind->Number()));
        button->SetPicture(kind->NewProjectPicture());
        controls::MoveTwips(button, left, 240, 2100, 2050);
        // Each button is 2100 twips wide and the next starts 2400 further on, leaving a 300-twip
        // gap. Three buttons end at 7200, inside the 7500-twip picture.
        left += 2400;
        CmdCalKind.Add(button);
        kindNumbers_.push_back(kind->Number());
    }
    CmdCalKind.Bind(&controls::CommandButton::onClick, [this](int i) { CmdCalKind_Click(i); });
    // Escape gives up the choice as the close box does.
    SetEscapeCommand([this] { Unload(); });
}

void Frm新規::Form_Load()
{
    const QSize size(controls::PixelsFromTwips(kNewProjectDialogWidth),
                     controls::PixelsFromTwips(kNewProjectDialogHeight));
    setFixedSize(size);
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, a 1024 by 768 pixel screen is assumed.
    const QSize screenPixels = screen ? screen->geometry().size() : QSize(1024, 768);
    // The position is worked out in twips, from the screen size turned into twips, then turned
    // back into pixels for move().
    const QPoint twips = NewProjectDialogPosition(
        QSize(static_cast<int>(controls::TwipsFromPixels(screenPixels.width())),
              static_cast<int>(controls::TwipsFromPixels(screenPixels.height()))));
    move(controls::PixelsFromTwips(twips.x()), controls::PixelsFromTwips(twips.y()));
    MainWindow().CurrentProject().InputWindowOpen = true;
}

void Frm新規::Form_Unload()
{
    // The dialog may unload after the main window has gone. Checking first keeps MainWindow() from
    // creating the main window anew just to clear the flag.
    if (controls::IsLoaded<MDIFrmMain>())
        MainWindow().CurrentProject().InputWindowOpen = false;
}

void Frm新規::CmdCalKind_Click(int index)
{
    // An index outside the recorded buttons is ignored, leaving the dialog up and the project
    // untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= kindNumbers_.size())
        return;
    const int number = kindNumbers_[static_cast<std::size_t>(index)];
    Hide();
    MDIFrmMain& main = MainWindow();
    // CalcKind is set before ApplyUiState, so the NewProject event is worked out with the chosen
    // kind's own part of the UI state.
    main.CurrentProject().CalcKind = static_cast<std::int16_t>(number);
    main.ApplyUiState(UiEvent::NewProject);
    OpenNewProjectInputWindow(main.CurrentProject(), number);
}
