#pragma once
// Where the tie-rod, wale and anchorage steps write on their report sheets,
// and which blocks, rows and shapes the anchorage step moves or deletes.
// The template generator builds the sheets around these positions and the
// steps write into them; both read them here and nowhere else.
//
// No Qt, no workbook.

#include <string>

#include "shell/core/ReportPages.h"

namespace sheet_pile_design::layout {

using report_pages::RowOfCell;

// "G" + 4 -> "G4".
inline std::string At(const char* column, int row) { return std::string(column) + std::to_string(row); }

// ---------------------------------------------------------------- タイ材
namespace tie {
inline constexpr const char* kSheet = "タイ材";

inline constexpr const char* PileWidth = "G4";       // m
inline constexpr const char* PilesPerTie = "M4";
inline constexpr const char* Spacing = "P4";         // m
inline constexpr const char* Grade = "G11";
inline constexpr const char* AllowNormal = "Y12";    // N/mm2
inline constexpr const char* AllowSeismic = "Y13";
inline constexpr const char* CorrosionOneSide = "U14";  // mm
inline constexpr const char* CorrosionBoth = "AA14";    // mm

// One case of the tension and the required diameter.
struct CaseCells {
    const char* reaction;      // Ap, kN/m (caption line)
    const char* reaction2;     // Ap in the formula
    const char* spacing;       // ℓ, m
    const char* force;         // T = ℓ·Ap, kN
    const char* force2;        // T in the diameter formula
    const char* allow;         // σa
    const char* corrosion;     // 2c, mm
    const char* diameter;      // required d, mm
};
inline constexpr CaseCells kNormal{"Q18", "R19", "X19", "AD19", "M22", "O23", "W22", "AC22"};
inline constexpr CaseCells kSeismic{"Q26", "R27", "X27", "AD27", "M30", "O31", "W30", "AC30"};
inline constexpr int kNormalFirstRow = 16;    // caption row of the ordinary sizing
inline constexpr int kSeismicFirstRow = 24;

inline constexpr const char* Chosen = "S33";           // D, mm
inline constexpr const char* ChosenInArea = "M36";     // D in the area formula
inline constexpr const char* CorrosionInArea = "R36";  // 2c
inline constexpr const char* Area = "H37";             // mm2

struct CheckCells {
    const char* force;    // T, kN
    const char* area;     // A, mm2
    const char* stress;   // σ, N/mm2
    const char* sign;
    const char* allow;
    const char* verdict;
};
inline constexpr CheckCells kCheckNormal{"H41", "R41", "Y41", "G42", "K42", "T42"};
inline constexpr CheckCells kCheckSeismic{"H46", "R46", "Y46", "G47", "K47", "T47"};
inline constexpr int kLastRow = 48;

// Numbered sections, their sub-headings.
inline report_pages::RowMarks RowMarks()
{
    report_pages::RowMarks m;
    for (int row : {3, 6, kNormalFirstRow, kSeismicFirstRow, 32, 35, 39})
        report_pages::AddHeading(m, "A", row);
    report_pages::AddRows(m, "C", {17, 21, 25, 29, 40, 45}, report_pages::RowRole::Entry);
    return m;
}
}  // namespace tie

// ---------------------------------------------------------------- 腹起し
namespace wale {
inline constexpr const char* kSheet = "腹起し";

inline constexpr const char* Section = "N3";

struct MomentCells {
    const char* reaction;   // Ap, kN/m (caption line)
    const char* reaction2;  // Ap in the formula
    const char* span;       // ℓ, m
    const char* moment;     // M, kN·m
};
inline constexpr MomentCells kMomentNormal{"L9", "K11", "Q11", "X11"};
inline constexpr MomentCells kMomentSeismic{"L14", "K16", "Q16", "X16"};

struct RequiredCells {
    const char* moment;
    const char* modulus;    // required Z, cm3
};
inline constexpr RequiredCells kRequiredNormal{"H22", "O22"};
inline constexpr RequiredCells kRequiredSeismic{"H25", "O25"};

inline constexpr const char* SectionAgain = "F28";
inline constexpr const char* ModulusOne = "F29";    // one channel, cm3
inline constexpr const char* ModulusPair = "N29";   // both channels, cm3

struct CheckCells {
    const char* moment;
    const char* modulus;
    const char* stress;
    const char* sign;
    const char* verdict;
};
inline constexpr CheckCells kCheckNormal{"G34", "Q34", "G35", "P35", "AE35"};
inline constexpr CheckCells kCheckSeismic{"G38", "Q38", "G39", "P39", "AE39"};
inline constexpr int kLastRow = 40;

// Numbered sections, their sub-headings.
inline report_pages::RowMarks RowMarks()
{
    report_pages::RowMarks m;
    for (int row : {5, 18, 27, 31})
        report_pages::AddHeading(m, "A", row);
    report_pages::AddRows(m, "C", {8, 13, 21, 24, 33, 37}, report_pages::RowRole::Entry);
    return m;
}
}  // namespace wale

// ---------------------------------------------------------------- 控え工
namespace anchorage {
inline constexpr const char* kSheet = "控え工";

// Header, common to both layouts (rows 3 to 17).
inline constexpr const char* Type = "C4";
inline constexpr const char* Section = "V4";
inline constexpr const char* Grade = "V5";
inline constexpr const char* Method = "V6";
inline constexpr const char* AllowNormal = "V7";
inline constexpr const char* AllowSeismic = "V8";
inline constexpr const char* AllowDispNormal = "V9";
inline constexpr const char* AllowDispSeismic = "V10";
inline constexpr const char* Corrosion = "V11";
inline constexpr const char* Modulus = "V12";
inline constexpr const char* Inertia = "V13";
inline constexpr const char* Young = "V14";
inline constexpr const char* LateralK = "V15";
inline constexpr const char* LogStiffness = "V16";   // L1
inline constexpr const char* LogResistance = "V17";  // L2
inline constexpr int kHeaderFirstRow = 3;
inline constexpr int kHeaderLastRow = 17;

// Row 15 holds the caption of k for the PHRI layout in C15:P15 and that of
// Chang's layout in AK15 (text) and AX15; Chang's layout cuts AK15:AX15 to
// C15:P15 and drops the log rows 16-17, the PHRI layout deletes AK15 and
// AX15.
inline constexpr const char* ChangKCaptionSource = "AK15:AX15";
inline constexpr const char* ChangKCaptionTarget = "C15:P15";
inline constexpr const char* PhriKCaption = "C15:P15";
inline constexpr const char* ChangKCaptionFirst = "AK15";
inline constexpr const char* ChangKCaptionLast = "AX15";
inline constexpr const char* LogRows = "C16:V17";
inline constexpr const char* ChangHeaderClose = "C16:AI16";

// Blocks of the two layouts. Rows 1-39 of A:AT are common.
inline constexpr const char* PhriBlock = "A40:AT192";    // deleted leftwards by Chang's layout
inline constexpr const char* ChangBlock = "AU39:CN192";  // deleted upwards by the PHRI layout
inline constexpr int kBlockFirstRow = 39;
inline constexpr int kBlockLastRow = 192;
inline constexpr int kPageBreakAfter = 120;  // both layouts start a page at row 121

// Shapes: the PHRI layout's figure and Chang's three figures.
inline constexpr const char* PhriFigure = "Object 1";
inline constexpr const char* ChangFigures[3] = {"Object 3", "Object 4", "Object 5"};

// ---- PHRI (港研式): the ordinary case; the seismic case 15 rows lower.
inline constexpr int kPhriCaseOffset = 15;
inline constexpr int kPhriFirstRow = 44;
// The pile width B of L2 (mm), as the step takes it.
inline constexpr const char* PhriWidth = "D41";
struct PhriCells {
    // row 44: F and its log
    const char* force = "K44";
    const char* logForce = "S44";  // clear of the unit "kN/m" before it
    // A sheet-pile anchorage takes the tension per metre of wall: its unit
    // and the division by the tie-rod spacing.
    const char* forceUnit = "O44";
    const char* forceDivision = "AD44";
    // rows 45-47: maximum moment
    const char* mC0 = "I45";
    const char* mL1 = "R45";
    const char* mL2 = "AC45";
    const char* mA3 = "AK45";
    const char* mLT = "AN45";
    const char* mN[3] = {"O46", "Z46", "AK46"};
    const char* mExp = "I47";
    const char* mMax = "W47";
    // rows 48-50: characteristic depth
    const char* lC1 = "I48";
    const char* lL1 = "R48";
    const char* lL2 = "AC48";
    const char* lLT = "AN48";
    const char* lN[3] = {"O49", "Z49", "AK49"};
    const char* lExp = "I50";
    const char* lm = "W50";
    // rows 51-54: head displacement
    const char* yC2 = "I51";
    const char* yA0 = "O51";
    const char* yL1 = "R51";
    const char* yA1 = "Z51";
    const char* yL2 = "AC51";
    const char* yA2 = "AK51";
    const char* yLT = "AN51";
    const char* yN[3] = {"O52", "Z52", "AK52"};
    const char* yExp = "I53";
    const char* y = "W53";
    const char* yCm = "AE53";
    const char* dispSign = "I54";
    const char* dispAllow = "K54";
    const char* dispVerdict = "U54";
    // rows 55-57: stress
    const char* sMoment = "O55";
    const char* sModulus = "O56";
    const char* stress = "Z55";
    const char* stressSign = "I57";
    const char* stressAllow = "N57";
    const char* stressVerdict = "Z57";
};
// The cell of the PHRI block for a case: same column, 15 rows lower for the
// seismic case.
inline std::string PhriCell(const char* ordinaryCell, int caseIndex)
{
    std::string column;
    const char* p = ordinaryCell;
    while (*p >= 'A' && *p <= 'Z')
        column += *p++;
    return At(column.c_str(), std::stoi(p) + (caseIndex == 0 ? 0 : kPhriCaseOffset));
}

// Rows 74-79: embedded length and pile length.
inline constexpr const char* PhriGoverningCase = "M74";
inline constexpr const char* PhriGoverningLm = "V75";
inline constexpr const char* PhriRequiredLength = "AC75";
inline constexpr const char* PhriTopLevel = "Q77";
inline constexpr const char* PhriHeadDepth = "G78";
inline constexpr const char* PhriHeadDepth2 = "Q78";
inline constexpr const char* PhriRequiredLength2 = "V78";
inline constexpr const char* PhriRawLength = "AC78";
inline constexpr const char* PhriDesignLength = "AM78";
inline constexpr const char* PhriDesignLength2 = "AB79";
inline constexpr const char* PhriMember = "L79";

// ---- Chang (チャンの方式), written in its own block from column AU.
inline constexpr const char* ChangK = "BE46";
inline constexpr const char* ChangWidth = "BL46";
// E and I as powers of ten ("2.0×10⁸"), in the header and in each case's y.
inline constexpr const char* ChangYoungPower[3] = {"BE47", "BK56", "BK70"};
inline constexpr const char* ChangInertiaPower[3] = {"BN47", "BT56", "BT70"};
inline constexpr const char* ChangBeta = "BA48";
inline constexpr const char* ChangBeta2 = "BG52";
inline constexpr const char* ChangSpan = "BN51";
inline constexpr const char* ChangSpanSeismic = "BC65";

struct ChangCaseCells {
    const char* reaction;     // Ap in the moment formula
    const char* beta;         // β in the moment formula
    const char* moment;       // Mmax
    const char* reaction2;    // Ap in the displacement formula
    const char* beta2;        // β in the displacement formula
    const char* y;            // m
    const char* yCm;          // cm
    const char* dispSign;
    const char* dispAllow;
    const char* dispVerdict;
    const char* modulusPower; // Z×10⁻⁸ as a power of ten
    const char* moment2;      // Mmax in the stress formula
    const char* stressRaw;    // σ'
    const char* stress;       // σ, N/mm2
    const char* stressSign;
    const char* stressAllow;
    const char* stressVerdict;
};
inline constexpr ChangCaseCells kChangNormal{"BN53", "BN54", "BU53", "BR55", "CC56", "BC57", "BK57", "BR57",
                                             "BT57", "CD57", "BI60", "BI59", "BU59", "CF59", "BC61",
                                             "BH61", "BT61"};
inline constexpr ChangCaseCells kChangSeismic{"BN67", "BN68", "BU67", "BR69", "CC70", "BC71", "BK71", "BR71",
                                              "BT71", "CD71", "BI74", "BI73", "BU73", "CF73", "BC75",
                                              "BH75", "BT75"};
inline constexpr const char* ChangTopLevel = "BL78";
inline constexpr const char* ChangHeadDepth = "BB79";
inline constexpr const char* ChangHeadDepth2 = "BL79";
inline constexpr const char* ChangSpanInLength = "BQ79";
inline constexpr const char* ChangRawLength = "BX79";
inline constexpr const char* ChangDesignLength = "CH79";
inline constexpr const char* ChangMember = "BG80";
inline constexpr const char* ChangDesignLength2 = "BW80";

// ---- Anchorage position tables.
struct PositionColumns {
    const char* thickness;
    const char* angle;
    const char* cotangent;
    const char* width;
    const char* wedge;  // which wedge the row belongs to, the wall's active or the anchorage's passive
};
inline constexpr PositionColumns kPhriPosition{"G", "K", "Q", "W", "C"};
inline constexpr PositionColumns kChangPosition{"BB", "BF", "BL", "BR", "AX"};
inline constexpr const char* kActiveWedge = "主働";
inline constexpr const char* kPassiveWedge = "受働";

// PHRI: the seismic table, rows 98-120, a repeated caption on the next page
// (rows 121-123) and rows 124-127.
inline constexpr int kPhriTableFirst = 98;
inline constexpr int kPhriTablePageEnd = 120;     // last row on the first page
inline constexpr int kPhriTableGapFirst = 121;    // the caption rows of the next page
inline constexpr int kPhriTableGapLast = 123;
inline constexpr int kPhriTableLast = 127;
inline constexpr int kPhriCloseUpLimit = 115;     // from row 116 on, part of the first page keeps its place
inline constexpr const char* PhriPositionSum = "W128";
inline constexpr const char* PhriPosition = "R132";
inline constexpr const char* PhriTableColumnsFirst = "C";
inline constexpr const char* PhriTableColumnsLast = "W";

// Chang: the ordinary table rows 103-117 (sum 118), a new page at row 121,
// the seismic table rows 126-152 (sum 153).
inline constexpr int kChangNormalFirst = 103;
inline constexpr int kChangNormalLast = 117;
inline constexpr int kChangSeismicFirst = 126;
inline constexpr int kChangSeismicLast = 152;
inline constexpr const char* ChangNormalSum = "BR118";
inline constexpr const char* ChangSeismicSum = "BR153";
inline constexpr const char* ChangGoverningCase = "BG156";
inline constexpr const char* ChangPosition = "BL157";
// The row of cells inserted per unused ordinary row, so that the seismic
// part keeps its page while the ordinary table closes up; and the columns
// of the tables that close up. AU:AW and BS:CU hold nothing in rows 118-192.
inline constexpr const char* ChangInsertRow = "AU121:CU121";
inline constexpr const char* ChangTableColumnsFirst = "AX";
inline constexpr const char* ChangTableColumnsLast = "BR";

// What the rows of both layouts are to the printed pages: the numbered
// sections, each case's section, the position tables with their heads and
// sums (Chang's a section for each case), and the conclusions drawn from
// the sums. Chang's marks stand in his
// block and move with it.
inline report_pages::RowMarks RowMarks()
{
    using report_pages::RowRole;
    report_pages::RowMarks m;
    report_pages::AddHeading(m, "A", 3);
    report_pages::AddHeading(m, "A", kBlockFirstRow);
    for (int row : {43, 58, 73, 81})
        report_pages::AddHeading(m, "C", row);
    report_pages::AddRows(m, "C", {kPhriTableGapFirst}, RowRole::Continuation);
    report_pages::AddRows(m, "C", {96, 97, kPhriTableGapFirst + 1, kPhriTableGapLast}, RowRole::Head);
    report_pages::AddRows(m, "C", {RowOfCell(PhriPositionSum)}, RowRole::Sum);
    report_pages::AddRows(m, "C", {RowOfCell(PhriPositionSum) + 2}, RowRole::Conclusion);
    report_pages::AddRows(m, "D", {RowOfCell(PhriPosition)}, RowRole::Conclusion);

    for (int row : {50, 64, 77, 81})
        report_pages::AddHeading(m, "AU", row);
    // Each case's table a section of its own: the room the ordinary table
    // left unused goes with the end of its section.
    report_pages::AddHeading(m, "AX", kChangNormalFirst - 4);
    report_pages::AddHeading(m, "AX", kChangSeismicFirst - 4);
    report_pages::AddRows(m, "AX", {kChangNormalFirst - 2, kChangNormalFirst - 1, kChangSeismicFirst - 2,
                                    kChangSeismicFirst - 1},
                          RowRole::Head);
    report_pages::AddRows(m, "AX", {RowOfCell(ChangNormalSum), RowOfCell(ChangSeismicSum)}, RowRole::Sum);
    report_pages::AddRows(m, "AX", {RowOfCell(ChangGoverningCase) - 1}, RowRole::Conclusion);
    report_pages::AddRows(m, "AY", {RowOfCell(ChangGoverningCase), RowOfCell(ChangPosition)}, RowRole::Conclusion);
    return m;
}
}  // namespace anchorage

}  // namespace sheet_pile_design::layout
