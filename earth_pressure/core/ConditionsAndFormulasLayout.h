#pragma once
// Where things stand on "計算条件と計算式", the first sheet of the report,
// as the template lays it out: the input as display texts in column V, the
// soil-layer table, and the formula blocks of both design standards, of
// which the run keeps only the chosen standard's. The template generator
// builds the sheet on these positions and the run writes and trims it on
// them.

#include "earth_pressure/core/ColumnSpan.h"

#include "shell/core/ReportPages.h"

namespace earth_pressure::conditions_and_formulas {

// ---- the input, one row each, value in column V (merged V:AB, the title V:AY)
inline constexpr const char* kValueColumn = "V";
inline constexpr int kTitleRow = 8;
inline constexpr int kStandardRow = 9;
inline constexpr int kGroundRow = 10;
inline constexpr int kSeabedRow = 11;
inline constexpr int kHwlRow = 12;
inline constexpr int kLwlRow = 13;
inline constexpr int kRwlRow = 14;
inline constexpr int kSeismicCoeffRow = 15;
inline constexpr int kWaterUnitWeightRow = 16;
inline constexpr int kActiveSurchargeNormalRow = 17;
inline constexpr int kActiveSurchargeSeismicRow = 18;
inline constexpr int kPassiveSurchargeNormalRow = 19;
inline constexpr int kPassiveSurchargeSeismicRow = 20;
inline constexpr int kWallFrictionRow = 21;
inline constexpr int kWallInclinationRow = 22;
inline constexpr int kActiveSurfaceAngleRow = 23;
inline constexpr int kPassiveSurfaceAngleRow = 24;
inline constexpr int kHydroPitchRow = 25;
inline constexpr int kHydroLevelRow = 26;

// ---- the soil-layer table: captions in rows 42-43, one layer a row from 44
inline constexpr int kLayerCaptionRow = 42;
inline constexpr int kLayerUnitRow = 43;
inline constexpr int kFirstLayerRow = 44;
inline constexpr int kLayerRows = 8;
inline constexpr int kLastLayerRow = kFirstLayerRow + kLayerRows - 1;

// A column of the layer table, merged from `first` to `last` in each row.
using LayerColumn = ColumnSpan;
inline constexpr LayerColumn kNumberColumn{"C", "G"};
inline constexpr LayerColumn kBottomColumn{"H", "M"};
inline constexpr LayerColumn kSoilColumn{"N", "R"};
inline constexpr LayerColumn kWetWeightColumn{"S", "W"};
inline constexpr LayerColumn kSubmergedWeightColumn{"X", "AB"};
inline constexpr LayerColumn kFrictionColumn{"AC", "AG"};
inline constexpr LayerColumn kCohesionColumn{"AH", "AL"};
inline constexpr LayerColumn kCohesionLevelColumn{"AM", "AS"};
inline constexpr LayerColumn kCohesionRateColumn{"AT", "AT"};
// The columns after the rate that absent layer rows move left through; the
// line under the last layer runs to here.
inline constexpr const char* kLayerTableEdge = "AX";

// ---- the formula blocks: template rows and the shapes "Object n" on them
struct FormulaBlock {
    int firstRow;
    int lastRow;
    int firstShape;
    int lastShape;
    constexpr int rows() const { return lastRow - firstRow + 1; }
};
// Rows 1-79 stay under both standards ("Object 15" - "Object 33" are the
// symbols and notes of the input there).
inline constexpr int kCommonLastRow = 79;
inline constexpr int kFirstCommonShape = 15;
inline constexpr int kLastCommonShape = 33;
inline constexpr FormulaBlock kPortOrdinary{80, 138, 1, 8};
inline constexpr FormulaBlock kFishingOrdinary{139, 183, 9, 14};
// Empty; deleted under both standards.
inline constexpr int kEmptyRow = 184;
inline constexpr FormulaBlock kPortSeismicText{185, 198, 34, 34};
inline constexpr FormulaBlock kPortSeismic{199, 318, 35, 45};
inline constexpr FormulaBlock kFishingSeismic{319, 374, 46, 51};
// The last column of every block.
inline constexpr const char* kBlockEdge = "AY";
// Under the port standard the seismic part opens on a page of its own:
// rows 136-138 of the ordinary block carry its heading, and rows inserted
// above them push it there.
inline constexpr int kPortSeismicHeadingRow = 136;
inline constexpr int kPortSeismicHeadingRowsInserted = 6;

// What the rows are to the printed pages: the numbered headings, the
// headings of the cases and of each formula, each kept with what follows.
inline report_pages::RowMarks RowMarks()
{
    using report_pages::RowRole;
    report_pages::RowMarks m;
    report_pages::AddRows(m, "B", {5, 40, 54, 80, 139}, RowRole::Heading);
    report_pages::AddRows(m, "C", {81, 137, 140, 319}, RowRole::Entry);
    report_pages::AddRows(m, "D", {82, 97, 120, 127, 141, 160, 175, 181, 203, 214, 229, 244, 252, 256, 260, 325,
                                   339, 346},
                          RowRole::Entry);
    return m;
}

}  // namespace earth_pressure::conditions_and_formulas
