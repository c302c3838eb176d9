#include "cantilever_wall/CantileverWallKind.h"

#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/core/EarthPressureProjectInput.h"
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

KindUiState CantileverWallKind::UiState() const
{
    KindUiState ui;
    ui.previewMenuCaption = QStringLiteral("自立式矢板");
    ui.previewMenu = QStringLiteral("MnuJYaita");
    return ui;
}

void CantileverWallKind::ShowRunEnd()
{
    ShowCalculatedAndSaved();
}

void RegisterCantileverWallKind()
{
    RegisterProjectKind(std::make_unique<CantileverWallKind>());
}

void CantileverWallKind::ReadSavedInput(Project& project, WorkbookSession& session, const ReadProgress& progress)
{
    auto input = std::make_shared<EarthPressureProjectInput>();
    steps_.ReadSavedInput(session, progress, input->earthPressure);
    project.Input = std::move(input);
    EarthPressureSteps::ShowInput(project);
}
