#include "earth_pressure/ConditionBlock.h"

#include "earth_pressure/RunRecords.h"
#include "office/AccessLayer.h"
#include "numeric/NumberRules.h"
#include "shell/core/ProjectState.h"

#include <string>

void WriteEarthPressureConditionSheet()
{
    const earth_pressure::EarthPressureVariables& v = earth_pressure::EarthPressureVars;

    CurrentSheetName = "Condition";
    ShowAndActivateSheet(CurrentSheetName);
    // The one sheet a user may look at as a table of raw values.
    SetActiveSheetGridLines(true);
    UnprotectSheet("Condition");

    SetCellValue("B2", static_cast<int>(CalcKind));
    SetCellValue("B3", v.CalcTitle);
    SetCellValue("B4", v.GroundLevel);
    SetCellValue("B5", v.SeabedLevel);
    SetCellValue("B6", v.HighWaterLevel);
    SetCellValue("B7", v.LowWaterLevel);
    SetCellValue("B8", v.ResidualWaterLevel);
    SetCellValue("B9", v.SeismicCoeff);
    SetCellValue("B10", v.WaterUnitWeight);
    SetCellValue("B12", v.ActiveSurchargeNormal);
    SetCellValue("B13", v.ActiveSurchargeSeismic);
    SetCellValue("B15", v.PassiveSurchargeNormal);
    SetCellValue("B16", v.PassiveSurchargeSeismic);
    SetCellValue("B17", v.WallFrictionAngle);
    SetCellValue("B18", v.WallInclination);
    SetCellValue("B19", v.ActiveSurfaceAngle);
    SetCellValue("B20", v.PassiveSurfaceAngle);
    SetCellValue("B22", earth_pressure::DesignStandardText(v.Standard));
    SetCellValue("B25", v.HydroPitch);
    SetCellValue("B26", v.HydroWaterLevel);
    SetCellValue("B29", static_cast<int>(v.LayerCount));

    for (int i = 0; i < v.LayerCount; ++i) {
        const earth_pressure::SoilLayer& layer =
            v.SoilLayers[checked::Index(i, v.SoilLayers.size())];
        const std::string row = std::to_string(32 + i);
        SetCellValue("C" + row, layer.BottomLevel);
        SetCellValue("D" + row, earth_pressure::SoilTypeText(layer.Soil));
        SetCellValue("E" + row, layer.UnitWeightWet);
        SetCellValue("F" + row, layer.UnitWeightSubmerged);
        SetCellValue("G" + row, layer.FrictionAngle);
        SetCellValue("H" + row, layer.Cohesion);
        SetCellValue("I" + row, layer.CohesionRefLevel);
        SetCellValue("J" + row, layer.CohesionIncreaseRate);
    }

    SelectRange(CurrentSheetName, "A1");
    ProtectSheet("Condition");
    HideSheet("Condition");
}
