#pragma once
// The first sheet of a result workbook, "計算条件と計算式": the input as
// display texts in column V, the soil-layer table in rows 44 to 51, the
// soil-section figure "オブジェクト 33" and the formula blocks of both design
// standards, of which only the chosen standard's stay.
//
// Formula blocks of the template (rows as in the template, before trimming):
//   rows  80-138  port standard, ordinary case          shapes "Object 1"  - "Object 8"
//   rows 139-184  fishing-port standard, ordinary case  shapes "Object 9"  - "Object 14"
//   rows 185-318  port standard, seismic case           shapes "Object 34" - "Object 45"
//   rows 319-374  fishing-port standard, seismic case   shapes "Object 46" - "Object 51"
// Rows 1-79 are common to both ("Object 15" - "Object 33" are the symbols
// of the input captions there).

// Writes the input and the layer table from the calculation variables
// (earth_pressure::EarthPressureVars); leaves CurrentSheetName =
// "計算条件と計算式" and that sheet active for the soil-section figure.
void WriteEarthPressureConditionsSheet();

// Removes the formula blocks and their shapes that belong to the design
// standard not chosen, then selects A1. Needs the sheet active and named by
// CurrentSheetName.
void TrimEarthPressureReportByStandard();
