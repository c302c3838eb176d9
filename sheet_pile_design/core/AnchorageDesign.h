#pragma once
// The anchorage: allowable stress and width of the anchorage section, the
// design by the PHRI method for C-type or S-type ground or by Chang's method
// (maximum moment, head displacement, stress, required length), then the
// anchorage's distance from the wall from the failure-plane angles, and the
// layout of the sheet "控え工" reduced to the chosen method.
//
// No Qt, no workbook.

#include "earth_pressure/core/EarthPressureRows.h"
#include "materials/SteelGrades.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

using AnchorAllowables = SteelAllowables;

// Allowable bending stress of the anchorage steel; a grade outside the table
// gives 0/0 (and so "N.G" for any positive stress).
AnchorAllowables AnchorAllowableStress(const std::string& grade);

// Width B of the anchorage section, mm: 1000 for a sheet-pile wall; the
// flange width or pipe diameter less twice the corrosion allowance for an
// H-beam or a pipe; 0 for any other type. Reads three of the window's
// controls as the section list and size boxes show them.
double AnchorSectionWidth(const AnchoredWallInputs& inputs, const AnchoredWallFormTexts& window);

// Cotangent of a failure-plane angle in degrees, to two decimals; 0 for 0.
double FailureCotangent(double degrees);

// What the anchorage step reads of the earth-pressure run.
struct AnchorageGround {
    const earth_pressure::EarthPressureTable& rows;  // active rows of both cases
    double seabedLevel = 0;                           // m (elevation)
};

// Runs the anchorage step on the records and returns the edits of "控え工",
// the tidy-up of the unused method's block included. Writes the anchorage
// fields of the summary (position, length, stresses, displacements).
// Throws CalcError on a logarithm of a non-positive value (a zero tie force,
// width, modulus or lateral constant), a zero section modulus or a zero
// tie spacing for a sheet-pile anchorage, and when a position table would
// run past its room on the sheet.
SheetEdits DesignAnchorageWork(AnchoredWallRecords& records, const AnchoredWallFormTexts& window,
                               const AnchorageGround& ground);

}  // namespace sheet_pile_design
