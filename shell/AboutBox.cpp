/*
 * Builds a window-modal dialog owned by the main window: an icon, a title, a version and a fixed
 * description above an OK button. The constructor lays out the controls with empty title and
 * version captions, and Form_Load fills them in. OK and Escape both unload the box.
 */
#include "shell/AboutBox.h"

#include "shell/MDIFrmMain.h"
#include "shell/ProgramInfo.h"
#include "shell/ProjectKind.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

frmAbout::frmAbout()
{
    // A window of the program: stays above the main window and goes with it,
    // and the main window takes no input while it is up.
    setParent(&MainWindow());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);
    picIcon = new controls::PictureBox(this);
    picIcon->setFixedSize(48, 48);
    auto* iconLabel = new QLabel(picIcon);
    // The first window button of the kinds.
    for (const InputWindow& window : AllInputWindows())
        if (window.button) {
            iconLabel->setPixmap(window.button().picture.pixmap(32, 32));
            break;
        }
    // A 32-pixel label at 8,8 inside the 48-pixel box leaves 8 pixels on every side.
    iconLabel->setGeometry(8, 8, 32, 32);
    lblTitle = new controls::Label({}, this);
    QFont titleFont = lblTitle->font();
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    lblVersion = new controls::Label({}, this);
    lblDescription = new controls::Label(
        QStringLiteral("港湾構造物の設計計算: 岸壁に作用する土圧と控え式矢板(直杭)の設計"), this);
    lblDescription->setWordWrap(true);
    cmdOK = new controls::CommandButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdOK->onClick = [this] { cmdOK_Click(); };
    SetEscapeCommand([this] { cmdOK_Click(); });

    auto* text = new QVBoxLayout;
    text->addWidget(lblTitle);
    text->addWidget(lblVersion);
    text->addSpacing(8);
    text->addWidget(lblDescription);
    text->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(picIcon, 0, Qt::AlignTop);
    top->addLayout(text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    resize(420, 200);
}

void frmAbout::Form_Load()
{
    setWindowTitle(kProgramTitle + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    // With major 1, minor 2 and revision 3, the caption reads ﾊﾞｰｼﾞｮﾝ 1.2.3.
    lblVersion->SetCaption(QStringLiteral("ﾊﾞｰｼﾞｮﾝ ") + QString::number(kVersionMajor) + QStringLiteral(".") +
                           QString::number(kVersionMinor) + QStringLiteral(".") +
                           QString::number(kVersionRevision));
    lblTitle->SetCaption(kProgramTitle);
}

void frmAbout::cmdOK_Click()
{
    Unload();
}
