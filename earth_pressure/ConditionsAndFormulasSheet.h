#pragma once
// The first sheet of a result workbook, "計算条件と計算式": the input as
// display texts in column V, the soil-layer table in rows 44 to 51, the
// soil-section figure "オブジェクト 33" and the formula blocks of both design
// standards, of which only the chosen standard's stay.
//
// The positions are those of earth_pressure/core/ConditionsAndFormulasLayout.h.

#include "earth_pressure/core/DomainValues.h"

#include <string>

class WorkbookSession;

namespace earth_pressure {
struct EarthPressureVariables;
}

// Writes the input and the layer table from the run's calculation
// variables; leaves "計算条件と計算式" active for the soil-section figure.
void WriteConditionsAndFormulasSheet(WorkbookSession& session, const earth_pressure::EarthPressureVariables& v);

// Removes the formula blocks and their shapes that belong to the design
// standard not chosen, then selects A1 of "計算条件と計算式".
void TrimEarthPressureReportByStandard(WorkbookSession& session, earth_pressure::DesignStandard standard);

// Puts the project's title at the head of every page of every sheet.
void SetReportPageHeaders(WorkbookSession& session, const std::string& title);
