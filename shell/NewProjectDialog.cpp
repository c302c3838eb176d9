#include "shell/NewProjectDialog.h"

#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/ProjectKind.h"
#include "shell/core/ProjectState.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>

namespace {

// Pictures of the three kinds: the wall and what acts on it.
QPixmap KindPicture(int index)
{
    QPixmap pixmap(96, 84);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor soil(200, 160, 105);
    const QColor water(120, 170, 230);
    const QColor steel(70, 100, 150);
    // Ground behind the wall, water in front.
    p.setPen(Qt::NoPen);
    p.setBrush(soil);
    p.drawRect(QRectF(48, 14, 44, 66));
    p.drawRect(QRectF(4, 56, 44, 24));
    p.setBrush(water);
    p.drawRect(QRectF(4, 30, 40, 26));
    if (index == 0) {
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(42, 8, 7, 72));
        QPolygonF pressure;
        pressure << QPointF(49, 14) << QPointF(49, 76) << QPointF(80, 76);
        p.setBrush(QColor(220, 60, 50, 200));
        p.drawPolygon(pressure);
    } else {
        p.setBrush(steel);
        p.drawRect(QRectF(42, 8, 6, 74));
        if (index == 1) {
            p.setPen(QPen(QColor(40, 40, 40), 2));
            p.drawLine(QPointF(48, 22), QPointF(80, 22));
            p.setPen(Qt::NoPen);
            p.setBrush(steel);
            p.drawRect(QRectF(80, 16, 5, 50));
        }
    }
    p.end();
    return pixmap;
}

}  // namespace

QPoint NewProjectDialogPosition(QSize screenTwips)
{
    return QPoint(screenTwips.width() / 2 - kNewProjectDialogWidth / 2,
                  screenTwips.height() / 2 - kNewProjectDialogHeight);
}

Frm新規::Frm新規()
{
    // A window of the program: stays above the main window and goes with it.
    setParent(&MainWindow());
    setWindowTitle(QStringLiteral("新しいプロジェクト"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    Picture = new controls::PictureBox(this);
    Picture->SetBackColor(controls::colour::White);
    controls::MoveTwips(Picture, 250, 240, 7500, 2535);
    // Button i starts a project of kind i; the cantilever wall is offered
    // before it calculates, so no kind of it is registered yet.
    const int lefts[] = {300, 2700, 5100};
    for (int i = 0; i < 3; ++i) {
        const ProjectKind* kind = FindProjectKind(i);
        const QString caption = kind ? kind->Caption() : QStringLiteral("自立式矢板計算");
        auto* button = new controls::CommandButton(caption, Picture);
        button->setObjectName(QStringLiteral("CmdCalKind%1").arg(i));
        button->SetPicture(KindPicture(i));
        controls::MoveTwips(button, lefts[i], 240, 2100, 2050);
        CmdCalKind.Add(button);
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
    const QSize screenPixels = screen ? screen->geometry().size() : QSize(1024, 768);
    const QPoint twips = NewProjectDialogPosition(
        QSize(static_cast<int>(controls::TwipsFromPixels(screenPixels.width())),
              static_cast<int>(controls::TwipsFromPixels(screenPixels.height()))));
    move(controls::PixelsFromTwips(twips.x()), controls::PixelsFromTwips(twips.y()));
    InputWindowOpen = true;
}

void Frm新規::Form_Unload()
{
    InputWindowOpen = false;
}

void Frm新規::CmdCalKind_Click(int index)
{
    Hide();
    CalcKind = static_cast<std::int16_t>(index);
    if (FindProjectKind(index))
        MainWindow().ApplyUiState(UiEvent::NewProject);
    OpenNewProjectInputWindow(index);
}
