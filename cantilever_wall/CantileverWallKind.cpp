#include "cantilever_wall/CantileverWallKind.h"

#include <memory>

QString CantileverWallKind::Caption() const
{
    return QStringLiteral("自立式矢板計算");
}

KindUiState CantileverWallKind::UiState() const
{
    KindUiState ui;
    ui.previewMenu = QStringLiteral("MnuJYaita");
    return ui;
}

void RegisterCantileverWallKind()
{
    RegisterProjectKind(std::make_unique<CantileverWallKind>());
}
