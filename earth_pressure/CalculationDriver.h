#pragma once
// The earth-pressure run of one Calculate: snapshot of the input window,
// sub-layer table, pressures, then the result workbook built from the
// template (result sheets, saved input, figures), trimmed to the design
// standard and, for an earth-pressure project, saved as the project workbook.
//
// The run handles no error itself: every failure is thrown to Calculate,
// whose error path reads ExcelStage to know how far the run got (1 while
// computing, 2 from the moment a result workbook may be open).

// Needs ExcelApp (a fresh application) and the earth-pressure window holding
// the project's input. Kind 0 returns with the workbook saved at
// CurrentFilePath, ExcelApp released and the progress bar hidden; kind 1
// returns with the workbook still open and the bar at 100 of 200, for the
// anchored sheet-pile design to go on.
void RunEarthPressureCalculation();

namespace earth_pressure {
// The calculation steps of a run on the program's records (RunRecords.h):
// the sub-layer table for the open project's kind, with the tie-rod level
// through TieRodLevelReader, and the computation.
void BuildEarthPressureSublayerTable();
void ComputeEarthPressureLayers();
}  // namespace earth_pressure

// Status texts of the run in the first panel of the status bar.
namespace run_status {
inline constexpr const char* Calculating = "計算中:";
inline constexpr const char* CalculatingEarthPressure = "土圧計算中:";
inline constexpr const char* Saving = "保存中:";
}  // namespace run_status
