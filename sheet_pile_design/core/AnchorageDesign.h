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

#include <array>
#include <string>
#include <vector>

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

// What the anchorage step found, as its sheet shows it.
struct AnchorageResult {
    // A line of a position table: a wedge's layer and the width it takes.
    struct PositionLine {
        int row;  // on the sheet
        const char* wedge;
        double thickness, angle, cotangent, width;
    };
    struct PositionTable {
        std::vector<PositionLine> lines;
        int nextRow = 0;  // the first row left unused
        double sum = 0;
    };
    struct PhriCase {
        double force = 0;     // F: per metre for a sheet-pile anchorage, else T
        bool perMetre = false;
        double tieForce = 0;  // T
        double logForce = 0;
        double mExp = 0, maxMoment = 0;
        double lExp = 0, lm = 0;
        double yExp = 0, y = 0, yCm = 0;
        double allowDisp = 0;
        bool dispOk = true;
        double stress = 0, allow = 0;
        bool stressOk = true;
    };
    struct Phri {
        double n = 0, c0 = 0, c1 = 0, c2 = 0;
        int a0 = 0, a1 = 0, a2 = 0, a3 = 0;
        std::array<PhriCase, 2> cases{};
        bool normalGoverns = false;
        double governingLm = 0, required = 0, head = 0, raw = 0, design = 0;
        PositionTable position;
        double positionRounded = 0;
    };
    struct ChangCase {
        double reaction = 0, maxMoment = 0, y = 0, yCm = 0, allowDisp = 0;
        bool dispOk = true;
        double stressRaw = 0, stress = 0, allow = 0;
        bool stressOk = true;
    };
    struct Chang {
        double k = 0, width = 0;
        std::string young, inertia, modulus;  // as powers of ten, "2.0×10⁸"
        double beta = 0, span = 0;
        std::array<ChangCase, 2> cases{};
        double head = 0, raw = 0, design = 0;
        PositionTable normal, seismic;
        bool seismicGoverns = false;
        double positionRounded = 0;
    };

    AnchorAllowables allow{};
    double logStiffness = 0, width = 0, logResistance = 0;
    bool byChang = false;
    Phri phri;
    Chang chang;
};

// The step on the records (see below); returns what the sheet shows.
AnchorageResult ComputeAnchorageWork(AnchoredWallRecords& records, const AnchoredWallFormTexts& window,
                                     const AnchorageGround& ground);

// The edits of "控え工" showing `result`, the tidy-up of the unused method's
// block included.
SheetEdits AnchorageSheetEdits(const AnchorageResult& result, const AnchoredWallInputs& inputs);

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
