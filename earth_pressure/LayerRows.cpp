/*
 * Both row commands go through one helper. It finds the project's earth-pressure texts, applies an
 * edit at the selected layer row, and warns on a refusal. Otherwise the window shows the edited
 * input again.
 */
#include "earth_pressure/LayerRows.h"

#include "earth_pressure/EarthPressureSteps.h"
#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "earth_pressure/core/LayerRowEdits.h"
#include "shell/MessageCatalogue.h"
#include "shell/core/Project.h"

namespace {

// The edit made to the project's input, which the window then shows; a
// refusal is told and changes nothing.
void EditRows(const Project& project,
              earth_pressure::RowEditRefusal (*edit)(earth_pressure::EarthPressureFormTexts&, int))
{
    earth_pressure::EarthPressureFormTexts* texts = EarthPressureTextsOf(project.Input.get());
    // A project without earth-pressure input has nothing to edit, so the command quietly does
    // nothing.
    if (!texts)
        return;
    switch (edit(*texts, project.SelectedLayerRow)) {
    case earth_pressure::RowEditRefusal::TooManyLayers:
        ShowProgramMessage(msg::TooManyLayers, msg::Warning);
        return;
    case earth_pressure::RowEditRefusal::LayerRequired:
        ShowProgramMessage(msg::LayerRequired, msg::Warning);
        return;
    case earth_pressure::RowEditRefusal::None:
        break;
    }
    // Reached only when the edit was accepted, so a refusal never makes the window show the input
    // again.
    EarthPressureSteps::ShowInput(project);
}

}  // namespace

void InsertSoilLayerRow(const Project& project)
{
    EditRows(project, earth_pressure::InsertLayerRow);
}

void DeleteSoilLayerRow(const Project& project)
{
    EditRows(project, earth_pressure::DeleteLayerRow);
}
