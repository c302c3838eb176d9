#pragma once
// The tie-reaction step of an anchored-wall run: the wall above the seabed
// as a beam on the tie and the seabed, loaded by the active pressures of
// each case; the reactions, the point of zero shear, the maximum moment,
// the port-standard factors and the stress check of the front wall.
// No Qt, no workbook.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/DesignBasis.h"
#include "materials/SteelGrades.h"
#include "sheet_pile_design/core/SheetEdits.h"

#include <array>
#include <vector>

namespace sheet_pile_design {

// Allowable bending stress of the front wall by steel grade (a sheet-pile or
// pipe-sheet-pile grade of the steel-grade table), N/mm2, ordinary and
// seismic; 0 for a grade not in the table.
using AllowableStress = SteelAllowables;
AllowableStress FrontPileAllowableStress(const std::string& grade);

// What the tie-reaction step found, as its sheet shows it.
struct TieReactionResult {
    // A row of the wall above the seabed in the load table of its case.
    struct Entry {
        int row;          // index of the earth-pressure row
        MomentRow loads;  // its two load triangles
        double force, moment, thickness;
    };
    // The point of zero shear in entry `entry` and the maximum moment there.
    struct ZeroShear {
        int entry = 0;
        double seabedReaction = 0;    // RB
        double sumBelow = 0;          // ΣP of the entries below it
        double sumWithRow = 0;        // ... and of it
        double momentBelow = 0;       // ΣM below it
        double heightBelow = 0;       // Σh below it
        double pressureTop = 0, pressureBottom = 0, thickness = 0;
        double a = 0, c = 0;          // of the quadratic in x
        double x = 0, y0 = 0;         // depth in the row, height above the seabed
        double maxMoment = 0;         // free-earth value
    };
    // A port-standard factor of the wall's flexibility and the value it corrects.
    struct Factor {
        double factor = 0, before = 0, after = 0;
    };
    struct Stress {
        double moment = 0, stress = 0, allow = 0;
        bool over = false;
    };

    double span = 0;  // tie level − seabed
    std::array<std::vector<Entry>, 2> entries;
    std::array<double, 2> sumForce{}, sumMoment{}, seabedReaction{}, tieReaction{};
    std::array<ZeroShear, 2> zeroShear{};
    bool portStandard = false;
    double omegaKh = 0;
    // Moment ordinary, moment seismic, tie reaction ordinary, tie reaction seismic.
    std::array<Factor, 4> factors{};
    AllowableStress allow{};
    std::array<Stress, 2> stress{};
};

// Reads OmegaKh left by the embedment step (port standard). Fills the force
// and moment sums, the load triangles of the rows above the seabed, the tie
// reactions, the maximum moments and the front-wall stress results of
// `records` and returns what the sheet shows. Throws CalcError on a numeric
// fault, on more rows above the seabed than the table holds, or when no row
// carries the point of zero shear.
TieReactionResult ComputeTieReactionAndMaxMoment(AnchoredWallRecords& records, const EarthPressureBasis& basis);

// The edits of "支点反力及び曲げモーメント" showing `result`.
SheetEdits ReactionSheetEdits(const TieReactionResult& result, const AnchoredWallInputs& inputs,
                              const EarthPressureBasis& basis);

// The step as the run calls it: computed into `records`, then written.
SheetEdits CalcTieReactionAndMaxMoment(AnchoredWallRecords& records, const EarthPressureBasis& basis);

}  // namespace sheet_pile_design
