/*
 * Fills the conditions-and-formulas report sheet and cuts it down to the run's standard.
 * WriteConditionsAndFormulasSheet writes the input values and the soil-layer table.
 * TrimEarthPressureReportByStandard deletes the shapes and rows of the standard not in use, and
 * SetReportPageHeaders gives every sheet the same page header; the run calls the three in that
 * order. The first two collect their edits in one SheetEdits each and pass it to the session's
 * Apply at the end, so a layout row number used after an earlier deletion in the same SheetEdits
 * must allow for the rows that deletion moved.
 */
#include "earth_pressure/ConditionsAndFormulasSheet.h"

#include "earth_pressure/core/ConditionsAndFormulasLayout.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/ReportPageFrame.h"
#include "earth_pressure/core/ReportSheets.h"
#include "numeric/NumberRules.h"
#include "office/Workbook.h"
#include "shell/WorkbookSession.h"
#include "shell/core/SheetEdits.h"

#include <string>

namespace {

namespace layout = earth_pressure::conditions_and_formulas;
using sheet_edits::SheetEdits;
using sheet_edits::ShiftDirection;

std::string Level(double value) { return FormatSigned(value, "00"); }

// Joins a column and a row into an address, e.g. ("B", 12) gives "B12".
std::string Cell(const char* column, int row) { return std::string(column) + std::to_string(row); }

void SetInput(SheetEdits& out, int row, const std::string& text) { out.Set(Cell(layout::kValueColumn, row), text); }

// A block from column A to the layout's edge column, e.g. Rows(5, 7) gives "A5:" followed by the
// edge column and 7.
std::string Rows(int first, int last)
{
    return Cell("A", first) + ":" + Cell(layout::kBlockEdge, last);
}

// Shapes are named "Object i"; both ends are included, and first > last deletes nothing.
void DeleteShapes(SheetEdits& out, int first, int last)
{
    for (int i = first; i <= last; ++i)
        out.DeleteShape("Object " + std::to_string(i));
}

}  // namespace

void WriteConditionsAndFormulasSheet(WorkbookSession& session, const earth_pressure::EarthPressureVariables& v)
{
    SheetEdits out{earth_pressure::kConditionsAndFormulasSheet, {}};
    out.MarkRows(layout::RowMarks());
    out.ShowAndActivate();
    out.GridLines(false);

    // The title is printed as typed, also when it starts with an apostrophe.
    out.SetLiteral(Cell(layout::kValueColumn, layout::kTitleRow), v.CalcTitle);
    SetInput(out, layout::kGroundRow, Level(v.GroundLevel));
    SetInput(out, layout::kSeabedRow, Level(v.SeabedLevel));
    SetInput(out, layout::kHwlRow, Level(v.HighWaterLevel));
    SetInput(out, layout::kLwlRow, Level(v.LowWaterLevel));
    SetInput(out, layout::kRwlRow, Level(v.ResidualWaterLevel));
    SetInput(out, layout::kSeismicCoeffRow, FormatNumber(v.SeismicCoeff, "0.00"));
    SetInput(out, layout::kWaterUnitWeightRow, FormatNumber(v.WaterUnitWeight, "#0.0"));
    SetInput(out, layout::kActiveSurchargeNormalRow, FormatNumber(v.ActiveSurchargeNormal, "#0.0"));
    SetInput(out, layout::kActiveSurchargeSeismicRow, FormatNumber(v.ActiveSurchargeSeismic, "#0.0"));
    SetInput(out, layout::kPassiveSurchargeNormalRow, FormatNumber(v.PassiveSurchargeNormal, "#0.0"));
    SetInput(out, layout::kPassiveSurchargeSeismicRow, FormatNumber(v.PassiveSurchargeSeismic, "#0.0"));
    SetInput(out, layout::kWallFrictionRow, FormatNumber(v.WallFrictionAngle, "#0.0"));
    SetInput(out, layout::kWallInclinationRow, FormatNumber(v.WallInclination, "#0.0"));
    SetInput(out, layout::kActiveSurfaceAngleRow, FormatNumber(v.ActiveSurfaceAngle, "#0.0"));
    SetInput(out, layout::kPassiveSurfaceAngleRow, FormatNumber(v.PassiveSurfaceAngle, "#0.0"));
    SetInput(out, layout::kStandardRow, earth_pressure::DesignStandardText(v.Standard));
    // The hydrodynamic pitch and level are written only under the port standard; the fishing port
    // shows "-" in both rows.
    if (v.Standard == earth_pressure::DesignStandard::Port) {
        SetInput(out, layout::kHydroPitchRow, FormatNumber(v.HydroPitch, "#0.00"));
        SetInput(out, layout::kHydroLevelRow, Level(v.HydroWaterLevel));
    } else {
        SetInput(out, layout::kHydroPitchRow, "-");
        SetInput(out, layout::kHydroLevelRow, "-");
    }

    const int n = v.LayerCount;
    // Layer d goes to row kFirstLayerRow + d with the number d + 1; the index is checked against
    // SoilLayers' size.
    for (int d = 0; d < n; ++d) {
        const earth_pressure::SoilLayer& layer =
            v.SoilLayers[checked::Index(d, v.SoilLayers.size())];
        const int row = layout::kFirstLayerRow + d;
        out.Set(Cell(layout::kNumberColumn.first, row), d + 1);
        out.Set(Cell(layout::kBottomColumn.first, row), Level(layer.BottomLevel));
        out.Set(Cell(layout::kSoilColumn.first, row), earth_pressure::SoilTypeText(layer.Soil));
        out.Set(Cell(layout::kWetWeightColumn.first, row), FormatNumber(layer.UnitWeightWet, "#0.0"));
        out.Set(Cell(layout::kSubmergedWeightColumn.first, row), FormatNumber(layer.UnitWeightSubmerged, "#0.0"));
        // A sand layer shows its friction angle and "-" in the three cohesion columns; any other
        // soil shows the reverse.
        const bool sand = layer.Soil == earth_pressure::SoilType::Sand;
        out.Set(Cell(layout::kFrictionColumn.first, row), sand ? FormatNumber(layer.FrictionAngle, "#0.0") : "-");
        out.Set(Cell(layout::kCohesionColumn.first, row), sand ? "-" : FormatNumber(layer.Cohesion, "#0.0"));
        out.Set(Cell(layout::kCohesionLevelColumn.first, row), sand ? "-" : Level(layer.CohesionRefLevel));
        out.Set(Cell(layout::kCohesionRateColumn.first, row),
                     sand ? "-" : FormatNumber(layer.CohesionIncreaseRate, "#0.00"));
    }
    // With fewer layers than table rows, the unused rows from kFirstLayerRow + n to kLastLayerRow
    // are cut between the number and cohesion-rate columns. Cells shift left, so no row moves, and
    // a medium top border closes the table at the first unused row; e.g. n = 3 keeps three rows.
    if (n < layout::kLayerRows) {
        const int first = layout::kFirstLayerRow + n;
        out.DeleteRange(Cell(layout::kNumberColumn.first, first) + ":" +
                        Cell(layout::kCohesionRateColumn.last, layout::kLastLayerRow),
                    ShiftDirection::Left);
        out.SetTopBorderMedium(Cell(layout::kNumberColumn.first, first) + ":" + Cell(layout::kLayerTableEdge, first));
    }
    session.Apply(out);
}

void TrimEarthPressureReportByStandard(WorkbookSession& session, earth_pressure::DesignStandard standard)
{
    using layout::kFishingOrdinary;
    using layout::kFishingSeismic;
    using layout::kPortOrdinary;
    using layout::kPortSeismic;
    using layout::kPortSeismicText;
    SheetEdits out{earth_pressure::kConditionsAndFormulasSheet, {}};
    if (standard == earth_pressure::DesignStandard::Port) {
        DeleteShapes(out, kFishingSeismic.firstShape, kFishingSeismic.lastShape);
        // Moving left empties the rows without pulling the rows below up.
        out.DeleteRange(Rows(kFishingSeismic.firstRow, kFishingSeismic.lastRow), ShiftDirection::Left);
        DeleteShapes(out, kFishingOrdinary.firstShape, kFishingOrdinary.lastShape);
        // The fishing seismic rows above were only emptied, so these row numbers are still the
        // layout's; this deletion, up to the empty row, does pull the rows below it up.
        out.DeleteRange(Rows(kFishingOrdinary.firstRow, layout::kEmptyRow), ShiftDirection::Up);
        const std::string heading = std::to_string(layout::kPortSeismicHeadingRow);
        for (int i = 0; i < layout::kPortSeismicHeadingRowsInserted; ++i)
            out.InsertRowsAt(heading + ":" + heading);
    } else {
        // The shape range runs from the port seismic text's first shape to the seismic block's
        // last one.
        DeleteShapes(out, kPortSeismicText.firstShape, kPortSeismic.lastShape);
        // Only the ordinary block's height is subtracted below, so deleting these seismic rows
        // must not move the empty row or the seismic text.
        out.DeleteRange(Rows(kPortSeismic.firstRow, kPortSeismic.lastRow), ShiftDirection::Up);
        DeleteShapes(out, kPortOrdinary.firstShape, kPortOrdinary.lastShape);
        out.DeleteRange(Rows(kPortOrdinary.firstRow, kPortOrdinary.lastRow), ShiftDirection::Up);
        // The empty row and the port standard's seismic text, moved up by
        // the ordinary block just deleted.
        const int moved = kPortOrdinary.rows();
        out.DeleteRange(Rows(layout::kEmptyRow - moved, kPortSeismicText.lastRow - moved), ShiftDirection::Up);
    }
    // The layout's pages moved with the whole rows inserted and deleted.
    out.PagesFromBreaks();
    out.Select("A1");
    session.Apply(out);
}

void SetReportPageHeaders(WorkbookSession& session, const std::string& title)
{
    // Writes the page setup straight on the workbook, not through SheetEdits; hidden sheets get
    // the header too, which is built once from the title.
    office::Workbook& book = session.ActiveWorkbook();
    const std::string header = earth_pressure::ReportPageHeader(title);
    for (int i = 0; i < book.sheetCount(); ++i)
        book.sheet(i).pageSetup.header = header;
}
