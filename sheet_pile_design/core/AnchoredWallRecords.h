#pragma once
// The records an anchored-wall run shares between its steps: the input
// snapshot copied from the anchored-wall window, the intermediate results,
// the moment work table and the result summary block that the summary sheet
// and the result list window show.
//
// One instance of AnchoredWallRecords is owned by the run's driver and passed
// down to each step; a step reads the fields it needs and writes its own.
// Nothing here is cleared between runs: a field keeps its last value until a
// step writes it again (a run that fails half-way leaves the later fields as
// the previous run left them).
//
// No Qt, no workbook.

#include <array>
#include <cstdint>
#include <string>

namespace sheet_pile_design {

// Kind of the front wall.
enum class FrontPileKind { SteelSheetPile, SteelPipeSheetPile };

// Design method of the anchorage. Unset: no method option was on at any run.
enum class AnchorMethod { Unset, Chang, PhriC, PhriS };

// Shape of the anchorage member (the anchorage type list).
enum class AnchorType { Other, HBeam, SteelPipe, SteelSheetPile };

// Texts as reports and the Condition sheet show them.
const char* FrontPileKindText(FrontPileKind kind);    // "鋼矢板" / "鋼管矢板"
const char* AnchorMethodText(AnchorMethod method);    // "チャンの方式" / "C型地盤港研式" / "S型地盤港研式" / ""
// The anchorage type list's entry: "H型鋼", "鋼管杭", "鋼矢板"; Other gives "".
const char* AnchorTypeText(AnchorType type);
// Reverse look-up; a text that is no entry gives Other.
AnchorType AnchorTypeFromText(const std::string& text);

// ---------------------------------------------------------------------------
// Texts of the anchored-wall window's controls, named after the controls, in
// the order the snapshot reads them. The window copies them in as they are
// shown (no trimming); the core turns them into the snapshot.
struct AnchoredWallFormTexts {
    bool Opn鋼矢板 = true;          // front wall of steel sheet piles (else pipe sheet piles)
    std::string Cmb前矢板種類;
    std::string Cmb前t;
    std::string Txt前矢板天端高;
    std::string Cmb前矢板記号;
    std::string Cmb継手種類;
    std::string Txt前腐食代;
    std::array<std::string, 2> Txt前モーメントI;   // (0) as built, (1) after corrosion
    std::array<std::string, 2> Txt前係数Z;
    std::string Txt前地盤反力係数;
    std::string Txt前ヤング係数;
    std::string Txt継手I;
    std::string Txt継手地盤反力係数;
    std::array<std::string, 2> Txt前安全率;        // (0) ordinary, (1) seismic
    std::string Cmbタイ材;
    std::string Txtタイ材腐食代;
    std::string TxtTRL;
    std::string Txtタイ材取付一本;
    std::string Cmbタイ材間隔;
    std::string Txtタイ材取付間隔;
    std::string Txt腹Z;
    std::string Cmb腹起し;
    std::string Txt腹起しの材料;
    bool Opnチャン = false;
    bool Opn港研C = false;
    bool Opn港研S = false;
    std::string Cmb控え工形式;
    std::string Txt控え腐食代;
    std::string Cmb控え工記号;
    std::string Txt控え弾性係数;
    std::string Txt横抵抗定数k;
    std::string Cmb控え使用杭;
    std::array<std::string, 4> Txt控え杭;          // H size: height, width, web, flange
    std::string Txt控Fai;
    std::string Txt控t;
    std::string Txt控え工天端高;
    std::string Txt控え許容変位常;
    std::string Txt控え許容変位地;
    std::array<std::string, 2> Txt控えモーメントI;
    std::array<std::string, 2> Txt控え係数Z;
};

// ---------------------------------------------------------------------------
// The anchored-wall input snapshot. Numbers are the numeric value of the
// control's text (its leading number, 0 when it has none).
struct AnchoredWallInputs {
    FrontPileKind FrontKind = FrontPileKind::SteelSheetPile;
    std::string FrontPileType;           // section text; pipes: diameter & "×" & thickness
    double FrontPileTopLevel = 0;        // m (elevation)
    std::string FrontPileGrade;
    std::string FrontPileJoint;
    double FrontPileCorrosion = 0;       // mm
    double FrontPileInertia = 0;         // cm4/m
    double FrontPileModulus = 0;         // cm3/m
    double FrontPileInertiaCorroded = 0; // cm4/m
    double FrontPileModulusCorroded = 0; // cm3/m
    double FrontSubgradeModulus = 0;     // MN/m3
    double FrontYoungModulus = 0;        // MN/m2
    double JointInertia = 0;             // cm4/m
    double JointSubgradeModulus = 0;     // N/cm3
    double EmbedSafetyFactorNormal = 0;
    double EmbedSafetyFactorSeismic = 0;
    double JointCoefficient = 0;         // cm; every snapshot sets it to 100.0 (unit width B)
    std::string TieRodGrade;
    double TieRodCorrosion = 0;          // mm; doubled in place by the tie-rod step
    double TieRodLevel = 0;              // m (elevation)
    double TiePileWidth = 0;             // m
    double TiePileInterval = 0;          // piles
    double TieRodSpacing = 0;            // m
    double WaleModulus = 0;              // cm3; doubled in place by the wale step
    std::string WaleSection;
    std::string WaleMaterial;
    AnchorMethod Method = AnchorMethod::Unset;  // kept when no option is on
    std::string AnchorTypeText;          // text of the anchorage type list as shown
    double AnchorCorrosion = 0;          // mm
    std::string AnchorGrade;
    double AnchorYoungModulus = 0;       // kN/mm2
    double LateralResistanceK = 0;       // kN/m3, kN/m2.5 or kN/m3.5 by method
    std::string AnchorSection;           // kept when the type is none of the three
    double AnchorTopLevel = 0;           // m (elevation)
    double AnchorAllowDispNormal = 0;    // cm
    double AnchorAllowDispSeismic = 0;   // cm
    double AnchorInertia = 0;            // cm4/m
    double AnchorInertiaCorroded = 0;
    double AnchorModulus = 0;            // cm3/m
    double AnchorModulusCorroded = 0;

    AnchorType Type() const { return AnchorTypeFromText(AnchorTypeText); }
};

// Fills the snapshot from the window's texts, in the snapshot's order.
// Raises nothing: a text that does not begin with a number gives 0. The two
// values the window derives (the tie spacing, the wale modulus) come from
// their sources, not from the boxes that show them.
void ReadAnchoredWallInputTexts(const AnchoredWallFormTexts& texts, AnchoredWallInputs& inputs);

// The boxes of the window that show a value derived from others, as the
// window shows it. The tie spacing: piles per tie × width per pile, "#0.000"
// (empty when the product is not finite).
std::string TieSpacingText(const std::string& pilesPerTie, const std::string& widthPerPile);
// The modulus of one wale channel from the channel table, as its shortest
// text; empty for a channel the table does not hold.
std::string WaleModulusText(const std::string& channel);

// ---------------------------------------------------------------------------
// One entry of the moment work table.
struct MomentRow {
    double P1 = 0;   // force of the top-pressure triangle, kN/m
    double P2 = 0;   // force of the bottom-pressure triangle, kN/m
    double Y1 = 0;   // arm of P1 about the tie level (positive below it), m
    double Y2 = 0;   // arm of P2, m
    double M1 = 0;   // P1·Y1, kN·m/m
    double M2 = 0;   // P2·Y2, kN·m/m
    double SumM = 0; // cumulative moment of the side from row 0 down to this row
    double FsSumActive = 0;        // active side: safety factor × SumM
    double PassiveMinusActive = 0; // passive side: SumM − FsSumActive of the active row at the same depth
};

inline constexpr int kMomentRows = 31;  // rows 0..30, as the earth-pressure rows

// Indexed by case (0 ordinary, 1 seismic), side (0 active, 1 passive), row.
using MomentWorkTable = std::array<std::array<std::array<MomentRow, kMomentRows>, 2>, 2>;

// Intermediate results of the steps.
struct AnchoredWallResults {
    MomentWorkTable MomentWork{};
    double EmbedDepthNormal = 0;     // m below the seabed
    double EmbedDepthSeismic = 0;
    // (case, side): −1 no balance; else (case, 1) the passive row of the
    // balance and (case, 0) the active row at the same depth.
    std::array<std::array<std::int16_t, 2>, 2> BalanceRowFound{};
    double PileLengthNormal = 0;     // m
    double PileLengthSeismic = 0;
    double EmbedDepthDesign = 0;     // m
    double PileLengthDesign = 0;     // m
    std::array<double, 2> SumForceByCase{};   // kN/m
    std::array<double, 2> SumMomentByCase{};  // kN·m/m
    double MaxMomentNormal = 0;      // kN·m/m
    double MaxMomentSeismic = 0;
    double TieReactionNormal = 0;    // Ap, kN/m
    double TieReactionSeismic = 0;
    double TieForceNormal = 0;       // per tie rod, kN
    double TieForceSeismic = 0;
    double OmegaKh = 0;              // ω·lh, port standard only; kept under the fishing-port standard
};

// The result summary block: what the summary sheet and the result list window
// show. Text fields hold display text already formatted by their step.
struct ResultSummary {
    std::string ResFrontPileKind;
    std::string ResFrontPileType;
    std::string ResFrontPileGrade;
    double ResFrontStressNormal = 0;   // N/mm2
    double ResFrontAllowNormal = 0;
    double ResFrontStressSeismic = 0;
    double ResFrontAllowSeismic = 0;
    std::string ResEmbedNormalText;    // "#0.00", m
    std::string ResEmbedSeismicText;
    std::string ResPileLengthText;     // "0.00", m
    std::string ResTieGrade;
    double ResTieDiameter = 0;         // mm
    std::string ResTieSpacingText;     // "#0.000", m
    double ResTieStressNormal = 0;
    double ResTieAllowNormal = 0;
    double ResTieStressSeismic = 0;
    double ResTieAllowSeismic = 0;
    std::string ResWaleGrade;          // the wale's steel (WaleSteelGrade)
    std::string ResWaleSection;
    double ResWaleStressNormal = 0;
    double ResWaleAllowNormal = 0;     // 140
    double ResWaleStressSeismic = 0;
    double ResWaleAllowSeismic = 0;    // 210
    std::string ResAnchorMethod;
    std::string ResAnchorGrade;
    std::string ResAnchorType;
    std::string ResAnchorSection;
    std::string ResAnchorPositionText; // "#0.00", m
    std::string ResAnchorSpanText;     // ℓ, "#0.00", m
    double ResAnchorStressNormal = 0;
    double ResAnchorAllowNormal = 0;
    double ResAnchorStressSeismic = 0;
    double ResAnchorAllowSeismic = 0;
    std::string ResAnchorLengthText;   // "#0.00", m
    std::string ResAnchorDispNormalText;       // "#0.00", cm
    std::string ResAnchorAllowDispNormalText;  // "#0.0", cm
    std::string ResAnchorDispSeismicText;
    std::string ResAnchorAllowDispSeismicText;
};

// Everything a run shares; one instance, owned by the run's driver.
struct AnchoredWallRecords {
    AnchoredWallInputs Inputs;
    AnchoredWallResults Results;
    ResultSummary Summary;
};

// First sheet row of a block of the sheet "モーメント": (0,0) 7, (0,1) 49,
// (1,0) 90, (1,1) 175; any non-zero argument counts as 1.
int GetMomentSheetBlockRow(int caseIndex, int side);
// First sheet row of a case block of "支点反力及び曲げモーメント": 12 for case 0, 82 otherwise.
int GetReactionSheetBlockRow(int caseIndex);

}  // namespace sheet_pile_design
