#pragma once
// The two earth-pressure result sheets of the result workbook,
// "土圧計算(常時)" and "土圧計算(地震時)": the template is opened, each case's
// active and passive tables are written from the run's sub-layer table (and each
// case's distribution figure is drawn), then the sheets are laid out: unused
// rows, clay and hydrodynamic columns removed, the passive table moved up
// under the active one when it fits.
//
// The template places every table at the rows and columns of
// earth_pressure/core/ResultSheetsLayout.h; the writer and the layout find
// them there.

#include "earth_pressure/RunRecords.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class WorkbookSession;

// End of each table as written: "A" and the sheet row where the next record
// would have started (the first row for an empty table). Element c + 2*s for
// case c (0 ordinary, 1 seismic) and side s (0 active, 1 passive). Returned
// by FillEarthPressureTemplate, read by LayoutEarthPressureResultSheets.
using ResultTableEnds = std::array<std::string, 4>;

// First sheet row of table (c, s) as text: "8", "51", "7", "88".
// c is tested for 0 (anything else is seismic), then s (anything else is
// passive).
std::string SelectResultRowText(std::int16_t c, std::int16_t s);
// Last usable cell of table (c, s): "BJ35", " AR68" (kept with its leading
// blank), "BW80", "AV105".
std::string SelectResultAnchorCell(std::int16_t c, std::int16_t s);

// The template workbook beside the program in that folder.
std::string TemplatePath(const std::string& appFolder);

// Opens the template workbook at that path in the session and
// writes both cases' tables of the run, drawing each case's figure after pinning the
// main window on top. The bar gains 10 before each table and before each
// figure (60 in all). On return the result workbook is active, both sheets
// are visible, "土圧計算(地震時)" is active with A1 selected; the
// four table ends are returned. Any failure throws to the caller (a figure
// that cannot be opened only reports and is skipped).
ResultTableEnds FillEarthPressureTemplate(WorkbookSession& session, const std::string& templatePath,
                                          const earth_pressure::EarthPressureRecords& run,
                                          const std::function<void()>& advanceProgress);

// Lays out both sheets from the table ends, the run's ClayPresent and its
// design standard. Leaves the seismic sheet active with A1 selected.
void LayoutEarthPressureResultSheets(WorkbookSession& session, const earth_pressure::EarthPressureRecords& run,
                                     const ResultTableEnds& ends);
