#include "earth_pressure/ConditionBlock.h"

#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/ReportSheets.h"
#include "shell/ProjectWorkbook.h"
#include "numeric/NumberRules.h"
#include "shell/core/ProjectState.h"

#include <string>

void WriteEarthPressureConditionSheet()
{
    const earth_pressure::EarthPressureVariables& v = earth_pressure::EarthPressureVars;

    CurrentSheetName = earth_pressure::kConditionSheet;
    ShowAndActivateSheet(CurrentSheetName);
    // The one sheet a user may look at as a table of raw values.
    SetActiveSheetGridLines(true);
    UnprotectSheet(earth_pressure::kConditionSheet);

    SetCellValue(earth_pressure::kConditionKindCell, static_cast<int>(CalcKind));
    for (const earth_pressure::InputField& f : earth_pressure::GeneralInputFields()) {
        switch (f.kind) {
        case earth_pressure::ValueKind::Number: SetCellValue(f.conditionCell, v.*f.number); break;
        case earth_pressure::ValueKind::Title: SetCellValue(f.conditionCell, v.CalcTitle); break;
        case earth_pressure::ValueKind::Standard:
            SetCellValue(f.conditionCell, earth_pressure::DesignStandardText(v.Standard));
            break;
        case earth_pressure::ValueKind::LayerCount:
            SetCellValue(f.conditionCell, static_cast<int>(v.LayerCount));
            break;
        }
    }

    for (int i = 0; i < v.LayerCount; ++i) {
        const earth_pressure::SoilLayer& layer =
            v.SoilLayers[checked::Index(i, v.SoilLayers.size())];
        for (const earth_pressure::LayerField& f : earth_pressure::LayerInputFields()) {
            const std::string cell = earth_pressure::ConditionLayerCell(f, i);
            if (f.kind == earth_pressure::LayerValueKind::Soil)
                SetCellValue(cell, earth_pressure::SoilTypeText(layer.Soil));
            else
                SetCellValue(cell, layer.*f.number);
        }
    }

    SelectRange(CurrentSheetName, "A1");
    ProtectSheet(earth_pressure::kConditionSheet);
    HideSheet(earth_pressure::kConditionSheet);
}
