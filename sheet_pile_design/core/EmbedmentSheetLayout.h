#pragma once
// Layout of the sheet "根入長": the cubic of the moment balance and the
// embedment of each case, the governing pile length, the flexibility check
// of the wall (port standard) and the joint length of steel pipe sheet piles
// (port standard). Shared by the embedment step and the template generator.
// No Qt.
//
// Pages are 38 rows long: 1-38 ordinary case, 39-76 seismic case and the
// governing length, 77-114 flexibility, 115-152 joint length.

#include "shell/core/ReportPages.h"

namespace sheet_pile_design::embedment_sheet {

inline constexpr const char* kSheet = "根入長";

// The cells of one case, in the order they are written.
struct CaseCells {
    const char* activeRowNo;                      // number of the active row of the balance
    const char* paBottom, *paTop, *paDelta;       // active pressures, kN/m2
    const char* ppBottom, *ppTop, *ppDelta;       // passive pressures, kN/m2
    const char* tieToSeabed, *rowDepth, *arm;     // T − seabed, seabed − row top, ℓ = T − row top (m)
    const char* rowThickness;                     // hp, m
    const char* a;                                // coefficient of x³
    const char* aDeltaPp, *aDeltaPa, *aFs, *aThickness;
    const char* bSign, *b;                        // "-" beside |b| when b < 0
    const char* bDeltaPp, *bDeltaPa, *bFs, *bThickness, *bArm, *bPpTop, *bPaTop, *bFs2;
    const char* cSign, *c;
    const char* cPpTop, *cPaTop, *cFs, *cArm;
    const char* dSignTerm, *dTerm;                // d beside its definition
    const char* dSign, *d;                        // d in the equation
    const char* x;                                // root, m below the row top
    const char* depth, *depthRowDepth, *depthX;   // D = (seabed − row top) + x
    const char* length, *lengthDepth, *lengthTop, *lengthSeabed;  // L = top + |seabed| + D
};

inline constexpr CaseCells kCase[2] = {
    {"O19", "J20", "P20", "V20", "J21", "P21", "V21", "J22", "P22", "V22", "J23", "E30", "G24", "M24", "S24",
     "M25", "L30", "M30", "G26", "M26", "S26", "M27", "W26", "AB26", "AH26", "AN26", "T30", "U30", "G28",
     "M28", "S28", "Y28", "AF28", "AG28", "AB30", "AC30", "J33", "V35", "L35", "Q35", "AA37", "V37", "L37",
     "Q37"},
    {"O57", "J58", "P58", "V58", "J59", "P59", "V59", "J60", "P60", "V60", "J61", "E68", "F62", "L62", "R62",
     "L63", "L68", "M68", "G64", "M64", "S64", "M65", "W64", "AB64", "AH64", "AN64", "T68", "U68", "G66",
     "M66", "S66", "Y66", "AF66", "AG66", "AB68", "AC68", "L71", "V72", "L72", "Q72", "AA73", "V73", "L73",
     "Q73"},
};

// Governing case and design pile length.
inline constexpr const char* kLengthNormal = "J74";
inline constexpr const char* kLengthSeismic = "J75";
inline constexpr const char* kGoverningCase = "N76";
inline constexpr const char* kDesignLength = "Y76";

// Flexibility check (rows 77-114).
inline constexpr const char* kFlexBlock = "A77:AW114";
inline constexpr const char* kFlexDepth = "N90";
inline constexpr const char* kFlexHeight = "W92";
inline constexpr const char* kFlexYoung = "N94";
inline constexpr const char* kFlexInertiaPower = "X96";  // "6.30×10⁻⁴"
inline constexpr const char* kFlexSubgrade = "P98";
inline constexpr const char* kFlexOmega = "K100";
inline constexpr const char* kFlexOmegaKh = "K102";
inline constexpr const char* kFlexRatio = "K104";
inline constexpr const char* kFlexSign = "P104";
inline constexpr const char* kFlexRequired = "AC104";
inline constexpr const char* kFlexPassDepth = "C107";
inline constexpr const char* kFlexPassLength = "N107";
inline constexpr const char* kFlexPassBlock = "A106:AW107";    // removed (upwards) when the check fails
inline constexpr const char* kFlexFailBlock = "A108:AW114";    // cleared when the check passes
inline constexpr const char* kFlexFailRequired = "C109";
inline constexpr const char* kFlexFailRequired2 = "K110";
inline constexpr const char* kFlexFailHeight = "Q110";
inline constexpr const char* kFlexFailDepth = "V110";
inline constexpr const char* kFlexFailLength = "O112";

// Joint length of steel pipe sheet piles (rows 116-152). After a failed
// flexibility check the block sits two rows higher; its content starts at
// row 118 so that it still begins on its own page.
inline constexpr const char* kJointBlock = "A116:AW152";
inline constexpr int kJointContentFirstRow = 118;
inline constexpr const char* kJointShapes[2] = {"Object 9", "Object 10"};
inline constexpr const char* kJointSubgrade[2] = {"G123", "M132"};
inline constexpr const char* kJointWidth[2] = {"G125", "R132"};
inline constexpr const char* kJointYoungPower[2] = {"G127", "K133"};
inline constexpr const char* kJointInertiaPower[2] = {"G129", "T133"};
inline constexpr const char* kJointBeta = "G134";
inline constexpr const char* kJointInverseBeta = "J137";  // cm
inline constexpr const char* kJointLambda = "R137";       // m
inline constexpr const char* kJointDepth = "E140";
inline constexpr const char* kJointMinusLambda = "L140";
inline constexpr const char* kJointTip = "S140";
inline constexpr const char* kJointTipRounded = "AB140";

inline constexpr int kRowsPerPage = 38;

// What the rows are to the printed pages: the sections of the two cases,
// the flexibility check and the joint length.
inline report_pages::RowMarks RowMarks()
{
    report_pages::RowMarks m;
    for (int row : {17, 55, 78, kJointContentFirstRow})
        report_pages::AddHeading(m, "A", row);
    return m;
}

}  // namespace sheet_pile_design::embedment_sheet
