/*
 * Supplies the cantilever kind's caption, new-project picture and preview-menu state, and
 * registers one instance with the project kinds.
 */
#include "cantilever_wall/CantileverWallKind.h"

#include "shell/NewProjectDialog.h"

#include <QPainter>

#include <memory>

QString CantileverWallKind::Caption() const
{
    return QStringLiteral("自立式矢板計算");
}

QPixmap CantileverWallKind::NewProjectPicture() const
{
    // The sheet-pile wall standing alone.
    return NewProjectKindPicture(PaintSteelWall);
}

// Only the preview menu's caption and name are set; every other member keeps its default.
KindUiState CantileverWallKind::UiState() const
{
    KindUiState ui;
    ui.previewMenuCaption = QStringLiteral("自立式矢板");
    ui.previewMenu = QStringLiteral("MnuJYaita");
    return ui;
}

void RegisterCantileverWallKind()
{
    RegisterProjectKind(std::make_unique<CantileverWallKind>());
}
