/*
 * Provides project kind number 0, in which the earth pressures are the whole project. It holds one
 * EarthPressureSteps built with endProject set to true and hands the window, new projects, reading
 * a saved workbook and the run on to it. It supplies its own caption, new-project picture, preview
 * menu and the three report sheets, and it registers itself once.
 */
#include "earth_pressure/EarthPressureKind.h"

#include "shell/MessageCatalogue.h"
#include "shell/NewProjectDialog.h"
#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "earth_pressure/core/ReportSheets.h"

#include <QPainter>
#include <QPolygonF>

#include <memory>

QString EarthPressureKind::Caption() const
{
    return QStringLiteral("土圧計算");
}

QPixmap EarthPressureKind::NewProjectPicture() const
{
    // A concrete wall with the triangle of pressure behind it.
    return NewProjectKindPicture([](QPainter& p) {
        p.setBrush(QColor(150, 150, 150));
        p.drawRect(QRectF(42, 8, 7, 72));
        QPolygonF pressure;
        pressure << QPointF(49, 14) << QPointF(49, 76) << QPointF(80, 76);
        p.setBrush(QColor(220, 60, 50, 200));
        p.drawPolygon(pressure);
    });
}

void EarthPressureKind::StartNewProject(Project& project)
{
    // Any earlier input is replaced with an empty earth-pressure input before the steps show the
    // window with sample set 0.
    project.Input = std::make_shared<EarthPressureProjectInput>();
    steps_.StartNewProject(project, 0);
}

std::shared_ptr<ProjectInput> EarthPressureKind::ReadSavedInput(WorkbookSession& session,
                                                                const ReadProgress& progress) const
{
    auto input = std::make_shared<EarthPressureProjectInput>();
    input->earthPressure = steps_.ReadSavedInput(session, progress);
    return input;
}

RunResult EarthPressureKind::Run(Project& project, WorkbookSession& session, RunDisplay& display)
{
    // No tie-rod level is given. Because the steps were built with endProject set, the run saves
    // the workbook, so the result is always Saved with the closing message.
    steps_.Run(project, EarthPressureSteps::InputOf(project).earthPressure, session, display, nullptr,
               ProgressStages());
    return {RunOutcome::Saved, ShowCalculatedAndSaved};
}

KindUiState EarthPressureKind::UiState() const
{
    KindUiState ui;
    ui.previewMenuCaption = QStringLiteral("土圧");
    ui.previewMenu = QStringLiteral("MnuRazav");
    return ui;
}

std::vector<ReportSheet> EarthPressureKind::ReportSheets() const
{
    // The three result sheets in workbook order, each paired with the name of its preview menu
    // entry.
    return {{QString::fromUtf8(earth_pressure::kConditionsAndFormulasSheet), QStringLiteral("MnuRazavCalCod")},
            {QString::fromUtf8(earth_pressure::kNormalSheet), QStringLiteral("MnuRazavCalRes")},
            {QString::fromUtf8(earth_pressure::kSeismicSheet), QStringLiteral("MnuRazavCalResJ")}};
}

void ShowCalculatedAndSaved()
{
    ShowProgramMessage(msg::CalculatedAndSaved, msg::Information);
}

void RegisterEarthPressureKind()
{
    auto kind = std::make_unique<EarthPressureKind>();
    // A second call finds number 0 already registered and leaves the first kind in place.
    if (!FindProjectKind(kind->Number()))
        RegisterProjectKind(std::move(kind));
}
