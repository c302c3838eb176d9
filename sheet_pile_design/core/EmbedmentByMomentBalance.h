#pragma once
// The embedment step of an anchored-wall run: moment tables of both cases
// about the tie level, the row of the moment balance and the cubic that
// gives the depth in it, the pile lengths, the governing case rounded up to
// a half metre, and under the port standard the joint length of steel pipe
// sheet piles and the flexibility check of the wall. No Qt, no workbook.

#include <array>
#include <vector>

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/DesignBasis.h"
#include "sheet_pile_design/core/SheetEdits.h"

namespace sheet_pile_design {

// What the embedment step found, as its sheets show it.
struct EmbedmentResult {
    // A line of a moment table: an earth-pressure row's load triangles and
    // sums, and on the passive side the active row at the same depth.
    struct MomentLine {
        int activeRow = -1;
        MomentRow work;
    };
    // The cubic of a case's balance row, its root, the embedment and the pile length.
    struct Case {
        int activeRow = 0;  // of the balance
        double paBottom = 0, paTop = 0, paDelta = 0;
        double ppBottom = 0, ppTop = 0, ppDelta = 0;
        double tieToSeabed = 0, rowDepth = 0, arm = 0, rowThickness = 0;
        double safetyFactor = 0;
        double a = 0, b = 0, c = 0, d = 0;
        double x = 0, depth = 0, length = 0;
    };
    // Joint length of steel pipe sheet piles (port standard).
    struct Joint {
        double subgrade = 0, width = 0, young = 0, inertia = 0;
        double beta = 0, inverseBeta = 0, lambda = 0;
        double depth = 0, tipRounded = 0;
    };
    // Flexibility check of the wall (port standard).
    struct Flexibility {
        double depth = 0, height = 0, young = 0, inertia = 0, subgrade = 0;
        double omega = 0, omegaKh = 0, ratio = 0, required = 0;
        bool passes = false;
        double designDepth = 0, designLength = 0;  // the pile as it then is designed
    };

    // Indexed by case and side, the lines by earth-pressure row.
    std::array<std::array<std::vector<MomentLine>, 2>, 2> moments;
    std::array<Case, 2> cases{};
    double lengthNormal = 0, lengthSeismic = 0;
    bool seismicGoverns = false;
    double designLength = 0;  // rounded up to a half metre
    bool hasJoint = false;
    Joint joint{};
    bool portStandard = false;
    Flexibility flexibility{};
};

// Fills MomentWork, BalanceRowFound, the embedments and pile lengths,
// OmegaKh (port standard only) and the front-wall and length texts of the
// summary, and returns what the sheets show. Throws as
// CalcEmbedmentByMomentBalance.
EmbedmentResult ComputeEmbedmentByMomentBalance(AnchoredWallRecords& records, const EarthPressureBasis& basis);

// The edits of "モーメント" and "根入長" showing `result`, in that order.
std::vector<SheetEdits> EmbedmentSheetEdits(const EmbedmentResult& result, const AnchoredWallInputs& inputs,
                                            const EarthPressureBasis& basis);

// The step as the run calls it: computed into `records`, then written.
// Fills MomentWork, BalanceRowFound, the embedments and pile lengths,
// OmegaKh (port standard only) and the front-wall and length texts of the
// summary; returns the edits of "モーメント" and "根入長", in that order.
// Throws NoEmbedmentBalance when a case has no balance row, CalcError on a
// numeric fault, a level the rows lack (no row starts at the seabed) or more
// rows than a block of the sheet holds.
std::vector<SheetEdits> CalcEmbedmentByMomentBalance(AnchoredWallRecords& records,
                                                      const EarthPressureBasis& basis);

}  // namespace sheet_pile_design
