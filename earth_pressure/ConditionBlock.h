#pragma once
// The saved input of a project in the hidden, protected sheet "Condition":
// cell B2 holds the calculation kind, B3 to B29 the earth-pressure
// conditions and rows 32 to 39 one soil layer each (columns C to J). The
// project reader finds the input again at exactly these cells; values are
// stored raw (full doubles, texts, integers), never formatted.

class WorkbookSession;

namespace earth_pressure {
struct EarthPressureVariables;
}

// Writes the project's kind and the run's calculation variables into "Condition" of
// the active workbook of the session and leaves the sheet protected and hidden.
// Every failure throws to the Calculate
// command.
void WriteEarthPressureConditionSheet(WorkbookSession& session, int calcKind,
                                      const earth_pressure::EarthPressureVariables& v);
