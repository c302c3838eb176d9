/*
 * Fills the first result sheet "計算条件と計算式" from the calculation variables in
 * earth_pressure::EarthPressureVars, then cuts it down to one design standard.
 * WriteEarthPressureConditionsSheet sets CurrentSheetName and activates that sheet. It writes the
 * inputs as texts into column V, writes one table row per soil layer from row 44, and closes the
 * table off under the last layer. TrimEarthPressureReportByStandard reads the same variables for
 * the standard and ends by selecting A1 on CurrentSheetName, so it has to run after the writer has
 * set that name.
 */
#include "earth_pressure/ConditionsSheet.h"

#include "earth_pressure/RunRecords.h"
#include "office/AccessLayer.h"
#include "numeric/NumberRules.h"
#include "shell/core/ProjectState.h"

#include <string>

namespace {

// All the levels (the ground and water levels, the hydrodynamic level, layer bottoms and cohesion
// reference levels) go through this one helper, so they share one signed format.
std::string Level(double value) { return FormatSigned(value, "00"); }

}  // namespace

void WriteEarthPressureConditionsSheet()
{
    const earth_pressure::EarthPressureVariables& v = earth_pressure::EarthPressureVars;

    // The name is stored before the sheet is activated because TrimEarthPressureReportByStandard
    // later selects A1 on CurrentSheetName and counts on this sheet still being the named one.
    CurrentSheetName = "計算条件と計算式";
    ShowAndActivateSheet(CurrentSheetName);
    SetActiveSheetGridLines(false);

    SetCellValue("V8", v.CalcTitle);
    SetCellValue("V10", Level(v.GroundLevel));
    SetCellValue("V11", Level(v.SeabedLevel));
    SetCellValue("V12", Level(v.HighWaterLevel));
    SetCellValue("V13", Level(v.LowWaterLevel));
    SetCellValue("V14", Level(v.ResidualWaterLevel));
    SetCellValue("V15", FormatNumber(v.SeismicCoeff, "0.00"));
    SetCellValue("V16", FormatNumber(v.WaterUnitWeight, "#0.0"));
    SetCellValue("V17", FormatNumber(v.ActiveSurchargeNormal, "#0.0"));
    SetCellValue("V18", FormatNumber(v.ActiveSurchargeSeismic, "#0.0"));
    SetCellValue("V19", FormatNumber(v.PassiveSurchargeNormal, "#0.0"));
    SetCellValue("V20", FormatNumber(v.PassiveSurchargeSeismic, "#0.0"));
    SetCellValue("V21", FormatNumber(v.WallFrictionAngle, "#0.0"));
    SetCellValue("V22", FormatNumber(v.WallInclination, "#0.0"));
    SetCellValue("V23", FormatNumber(v.ActiveSurfaceAngle, "#0.0"));
    SetCellValue("V24", FormatNumber(v.PassiveSurfaceAngle, "#0.0"));
    SetCellValue("V9", earth_pressure::DesignStandardText(v.Standard));
    // Only the port standard has hydrodynamic inputs; under any other standard V25 and V26 show
    // "-" instead of numbers that would not be used.
    if (v.Standard == earth_pressure::DesignStandard::Port) {
        SetCellValue("V25", FormatNumber(v.HydroPitch, "#0.00"));
        SetCellValue("V26", Level(v.HydroWaterLevel));
    } else {
        SetCellValue("V25", "-");
        SetCellValue("V26", "-");
    }

    // Layer d goes to row 44 + d, so the eight table rows 44 to 51 hold layers 1 to 8. Each index
    // is passed through checked::Index against the size of SoilLayers.
    const int n = v.LayerCount;
    for (int d = 0; d < n; ++d) {
        const earth_pressure::SoilLayer& layer =
            v.SoilLayers[checked::Index(d, v.SoilLayers.size())];
        const std::string row = std::to_string(44 + d);
        SetCellValue("C" + row, d + 1);
        SetCellValue("H" + row, Level(layer.BottomLevel));
        SetCellValue("N" + row, earth_pressure::SoilTypeText(layer.Soil));
        SetCellValue("S" + row, FormatNumber(layer.UnitWeightWet, "#0.0"));
        SetCellValue("X" + row, FormatNumber(layer.UnitWeightSubmerged, "#0.0"));
        // Sand shows only its friction angle. Every other soil type shows the three cohesion
        // columns, and each column the soil does not use gets "-".
        if (layer.Soil == earth_pressure::SoilType::Sand) {
            SetCellValue("AC" + row, FormatNumber(layer.FrictionAngle, "#0.0"));
            SetCellValue("AH" + row, "-");
            SetCellValue("AM" + row, "-");
            SetCellValue("AT" + row, "-");
        } else {
            SetCellValue("AC" + row, "-");
            SetCellValue("AH" + row, FormatNumber(layer.Cohesion, "#0.0"));
            SetCellValue("AM" + row, Level(layer.CohesionRefLevel));
            SetCellValue("AT" + row, FormatNumber(layer.CohesionIncreaseRate, "#0.00"));
        }
    }
    // Rows below the last layer are removed so the table ends at its last layer. For example, n =
    // 3 deletes C47:AT51 by moving cells left and puts a medium top border on C47:AX47. With eight
    // layers nothing is deleted.
    if (n < 8) {
        const std::string first = std::to_string(44 + n);
        DeleteRange("C" + first + ":AT51", "L");
        SetTopBorderMedium("C" + first + ":AX" + first);
    }
}

void TrimEarthPressureReportByStandard()
{
    // Deletes the shapes "Object first" to "Object last", both ends included.
    const auto deleteShapes = [](int first, int last) {
        for (int i = first; i <= last; ++i)
            DeleteShape("Object " + std::to_string(i));
    };
    // Under the port standard the fishing-port blocks are removed: first the seismic block (shapes
    // 46–51, rows 319–374), then the ordinary block (shapes 9–14, rows 139–184, moved up). Six
    // rows are then inserted at row 136. The lower block goes first so the upper block's template
    // row numbers still hold.
    if (earth_pressure::EarthPressureVars.Standard == earth_pressure::DesignStandard::Port) {
        deleteShapes(46, 51);
        // Moving left empties the rows without pulling the rows below up.
        DeleteRange("A319:AY374", "L");
        deleteShapes(9, 14);
        DeleteRange("A139:AY184", "U");
        for (int i = 0; i < 6; ++i)
            InsertRowsAt("136:136");
    } else {
        // For the other standard the port blocks go. Rows 199–318 are deleted first. Deleting rows
        // 80–138 then moves every later row up by 59, so the last range A125:AY139 is template
        // rows 184–198.
        deleteShapes(34, 45);
        DeleteRange("A199:AY318", "U");
        deleteShapes(1, 8);
        DeleteRange("A80:AY138", "U");
        DeleteRange("A125:AY139", "U");
    }
    SelectRange(CurrentSheetName, "A1");
}
