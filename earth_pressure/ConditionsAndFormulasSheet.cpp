#include "earth_pressure/ConditionsAndFormulasSheet.h"

#include "earth_pressure/core/ConditionsAndFormulasLayout.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/ReportPageFrame.h"
#include "earth_pressure/core/ReportSheets.h"
#include "shell/ProjectWorkbook.h"
#include "numeric/NumberRules.h"
#include "office/Pagination.h"
#include "shell/core/ReportPages.h"
#include "shell/core/ProjectState.h"

#include <string>

namespace {

namespace layout = earth_pressure::conditions_and_formulas;

std::string Level(double value) { return FormatSigned(value, "00"); }

std::string Cell(const char* column, int row) { return std::string(column) + std::to_string(row); }

void SetInput(int row, const std::string& text) { SetCellValue(Cell(layout::kValueColumn, row), text); }

std::string Rows(int first, int last)
{
    return Cell("A", first) + ":" + Cell(layout::kBlockEdge, last);
}

void DeleteShapes(int first, int last)
{
    for (int i = first; i <= last; ++i)
        DeleteShape("Object " + std::to_string(i));
}

}  // namespace

void WriteConditionsAndFormulasSheet(const earth_pressure::EarthPressureVariables& v)
{
    CurrentSheetName = earth_pressure::kConditionsAndFormulasSheet;
    ShowAndActivateSheet(CurrentSheetName);
    SetActiveSheetGridLines(false);

    SetInput(layout::kTitleRow, v.CalcTitle);
    SetInput(layout::kGroundRow, Level(v.GroundLevel));
    SetInput(layout::kSeabedRow, Level(v.SeabedLevel));
    SetInput(layout::kHwlRow, Level(v.HighWaterLevel));
    SetInput(layout::kLwlRow, Level(v.LowWaterLevel));
    SetInput(layout::kRwlRow, Level(v.ResidualWaterLevel));
    SetInput(layout::kSeismicCoeffRow, FormatNumber(v.SeismicCoeff, "0.00"));
    SetInput(layout::kWaterUnitWeightRow, FormatNumber(v.WaterUnitWeight, "#0.0"));
    SetInput(layout::kActiveSurchargeNormalRow, FormatNumber(v.ActiveSurchargeNormal, "#0.0"));
    SetInput(layout::kActiveSurchargeSeismicRow, FormatNumber(v.ActiveSurchargeSeismic, "#0.0"));
    SetInput(layout::kPassiveSurchargeNormalRow, FormatNumber(v.PassiveSurchargeNormal, "#0.0"));
    SetInput(layout::kPassiveSurchargeSeismicRow, FormatNumber(v.PassiveSurchargeSeismic, "#0.0"));
    SetInput(layout::kWallFrictionRow, FormatNumber(v.WallFrictionAngle, "#0.0"));
    SetInput(layout::kWallInclinationRow, FormatNumber(v.WallInclination, "#0.0"));
    SetInput(layout::kActiveSurfaceAngleRow, FormatNumber(v.ActiveSurfaceAngle, "#0.0"));
    SetInput(layout::kPassiveSurfaceAngleRow, FormatNumber(v.PassiveSurfaceAngle, "#0.0"));
    SetInput(layout::kStandardRow, earth_pressure::DesignStandardText(v.Standard));
    if (v.Standard == earth_pressure::DesignStandard::Port) {
        SetInput(layout::kHydroPitchRow, FormatNumber(v.HydroPitch, "#0.00"));
        SetInput(layout::kHydroLevelRow, Level(v.HydroWaterLevel));
    } else {
        SetInput(layout::kHydroPitchRow, "-");
        SetInput(layout::kHydroLevelRow, "-");
    }

    const int n = v.LayerCount;
    for (int d = 0; d < n; ++d) {
        const earth_pressure::SoilLayer& layer =
            v.SoilLayers[checked::Index(d, v.SoilLayers.size())];
        const int row = layout::kFirstLayerRow + d;
        SetCellValue(Cell(layout::kNumberColumn.first, row), d + 1);
        SetCellValue(Cell(layout::kBottomColumn.first, row), Level(layer.BottomLevel));
        SetCellValue(Cell(layout::kSoilColumn.first, row), earth_pressure::SoilTypeText(layer.Soil));
        SetCellValue(Cell(layout::kWetWeightColumn.first, row), FormatNumber(layer.UnitWeightWet, "#0.0"));
        SetCellValue(Cell(layout::kSubmergedWeightColumn.first, row), FormatNumber(layer.UnitWeightSubmerged, "#0.0"));
        const bool sand = layer.Soil == earth_pressure::SoilType::Sand;
        SetCellValue(Cell(layout::kFrictionColumn.first, row), sand ? FormatNumber(layer.FrictionAngle, "#0.0") : "-");
        SetCellValue(Cell(layout::kCohesionColumn.first, row), sand ? "-" : FormatNumber(layer.Cohesion, "#0.0"));
        SetCellValue(Cell(layout::kCohesionLevelColumn.first, row), sand ? "-" : Level(layer.CohesionRefLevel));
        SetCellValue(Cell(layout::kCohesionRateColumn.first, row),
                     sand ? "-" : FormatNumber(layer.CohesionIncreaseRate, "#0.00"));
    }
    if (n < layout::kLayerRows) {
        const int first = layout::kFirstLayerRow + n;
        DeleteRange(Cell(layout::kNumberColumn.first, first) + ":" +
                        Cell(layout::kCohesionRateColumn.last, layout::kLastLayerRow),
                    office::ShiftDirection::Left);
        SetTopBorderMedium(Cell(layout::kNumberColumn.first, first) + ":" + Cell(layout::kLayerTableEdge, first));
    }
}

void TrimEarthPressureReportByStandard(earth_pressure::DesignStandard standard)
{
    using layout::kFishingOrdinary;
    using layout::kFishingSeismic;
    using layout::kPortOrdinary;
    using layout::kPortSeismic;
    using layout::kPortSeismicText;
    if (standard == earth_pressure::DesignStandard::Port) {
        DeleteShapes(kFishingSeismic.firstShape, kFishingSeismic.lastShape);
        // Moving left empties the rows without pulling the rows below up.
        DeleteRange(Rows(kFishingSeismic.firstRow, kFishingSeismic.lastRow), office::ShiftDirection::Left);
        DeleteShapes(kFishingOrdinary.firstShape, kFishingOrdinary.lastShape);
        DeleteRange(Rows(kFishingOrdinary.firstRow, layout::kEmptyRow), office::ShiftDirection::Up);
        const std::string heading = std::to_string(layout::kPortSeismicHeadingRow);
        for (int i = 0; i < layout::kPortSeismicHeadingRowsInserted; ++i)
            InsertRowsAt(heading + ":" + heading);
    } else {
        DeleteShapes(kPortSeismicText.firstShape, kPortSeismic.lastShape);
        DeleteRange(Rows(kPortSeismic.firstRow, kPortSeismic.lastRow), office::ShiftDirection::Up);
        DeleteShapes(kPortOrdinary.firstShape, kPortOrdinary.lastShape);
        DeleteRange(Rows(kPortOrdinary.firstRow, kPortOrdinary.lastRow), office::ShiftDirection::Up);
        // The empty row and the port standard's seismic text, moved up by
        // the ordinary block just deleted.
        const int moved = kPortOrdinary.rows();
        DeleteRange(Rows(layout::kEmptyRow - moved, kPortSeismicText.lastRow - moved), office::ShiftDirection::Up);
    }
    // The layout's pages moved with the whole rows inserted and deleted.
    office::Sheet& sheet = ActiveBook().sheet(CurrentSheetName);
    office::PaginateSheet(sheet, office::PageStartsOfBreaks(sheet), {},
                          office::RowsOfTextAndNumber(sheet, report_pages::kSumCaption));
    SelectRange(CurrentSheetName, "A1");
}

void SetReportPageHeaders(const std::string& title)
{
    office::Workbook& book = ActiveBook();
    const std::string header = earth_pressure::ReportPageHeader(title);
    for (int i = 0; i < book.sheetCount(); ++i)
        book.sheet(i).pageSetup.header = header;
}
