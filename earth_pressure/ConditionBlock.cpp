#include "earth_pressure/ConditionBlock.h"

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/ReportSheets.h"
#include "shell/ProjectWorkbook.h"
#include "numeric/NumberRules.h"
#include "shell/core/ProjectState.h"

#include <string>

void WriteEarthPressureConditionSheet(const earth_pressure::EarthPressureVariables& v)
{
    CurrentSheetName = earth_pressure::kConditionSheet;
    ShowAndActivateSheet(CurrentSheetName);
    // The one sheet a user may look at as a table of raw values.
    SetActiveSheetGridLines(true);
    UnprotectSheet(earth_pressure::kConditionSheet);

    SetCellValue(earth_pressure::kConditionKindCell, static_cast<int>(CalcKind));
    // The earth-pressure cells keep the run's values alone, not the window's texts.
    const earth_pressure::EarthPressureFormTexts none;
    for (const earth_pressure::InputField& f : earth_pressure::GeneralInputFields())
        SetSavedValue(f.cell, f.saved(v, none));

    for (int i = 0; i < v.LayerCount; ++i) {
        const earth_pressure::SoilLayer& layer =
            v.SoilLayers[checked::Index(i, v.SoilLayers.size())];
        for (const earth_pressure::LayerField& f : earth_pressure::LayerInputFields())
            SetSavedValue(earth_pressure::ConditionLayerCell(f, i), f.saved(layer, none.Layers[0]));
    }

    SelectRange(CurrentSheetName, "A1");
    ProtectSheet(earth_pressure::kConditionSheet);
    HideSheet(earth_pressure::kConditionSheet);
}
