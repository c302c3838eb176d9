/*
 * Turns the anchored-wall window's control texts into the input snapshot, and gives the display
 * texts of the front-wall kind, anchorage method and anchorage type, plus the first sheet rows of
 * the moment and reaction blocks. ReadAnchoredWallInputTexts calls TieSpacingText, WaleModulusText
 * and AnchorTypeFromText, so the snapshot holds the same derived values the window shows. Every
 * numeric field goes through RunValueOfText.
 */
#include "sheet_pile_design/core/AnchoredWallRecords.h"

#include "materials/SectionTables.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"

#include <cmath>

namespace sheet_pile_design {

const char* FrontPileKindText(FrontPileKind kind) {
    return kind == FrontPileKind::SteelSheetPile ? "鋼矢板" : "鋼管矢板";
}

const char* AnchorMethodText(AnchorMethod method) {
    switch (method) {
    case AnchorMethod::Chang: return "チャンの方式";
    case AnchorMethod::PhriC: return "C型地盤港研式";
    case AnchorMethod::PhriS: return "S型地盤港研式";
    case AnchorMethod::Unset: break;
    }
    // Unset, and any value outside the named cases, falls through to an empty text.
    return "";
}

const char* AnchorTypeText(AnchorType type) {
    switch (type) {
    case AnchorType::HBeam: return "H型鋼";
    case AnchorType::SteelPipe: return "鋼管杭";
    case AnchorType::SteelSheetPile: return "鋼矢板";
    case AnchorType::Other: break;
    }
    return "";
}

AnchorType AnchorTypeFromText(const std::string& text) {
    // Matching is exact and untrimmed, so a list text with extra spaces maps to Other.
    for (AnchorType t : {AnchorType::HBeam, AnchorType::SteelPipe, AnchorType::SteelSheetPile}) {
        if (text == AnchorTypeText(t)) return t;
    }
    return AnchorType::Other;
}

void ReadAnchoredWallInputTexts(const AnchoredWallFormTexts& t, AnchoredWallInputs& in) {
    // For pipe sheet piles the thickness is joined to the type text with "×"; steel sheet piles
    // use the list text alone.
    in.FrontKind = t.Opn鋼矢板 ? FrontPileKind::SteelSheetPile : FrontPileKind::SteelPipeSheetPile;
    in.FrontPileType = t.Opn鋼矢板 ? t.Cmb前矢板種類 : t.Cmb前矢板種類 + "×" + t.Cmb前t;
    in.FrontPileTopLevel = RunValueOfText(t.Txt前矢板天端高);
    in.FrontPileGrade = t.Cmb前矢板記号;
    in.FrontPileJoint = t.Cmb継手種類;
    in.FrontPileCorrosion = RunValueOfText(t.Txt前腐食代);
    in.FrontPileInertia = RunValueOfText(t.Txt前モーメントI[0]);
    in.FrontPileModulus = RunValueOfText(t.Txt前係数Z[0]);
    in.FrontPileInertiaCorroded = RunValueOfText(t.Txt前モーメントI[1]);
    in.FrontPileModulusCorroded = RunValueOfText(t.Txt前係数Z[1]);
    in.FrontSubgradeModulus = RunValueOfText(t.Txt前地盤反力係数);
    in.FrontYoungModulus = RunValueOfText(t.Txt前ヤング係数);
    in.JointInertia = RunValueOfText(t.Txt継手I);
    in.JointSubgradeModulus = RunValueOfText(t.Txt継手地盤反力係数);
    in.EmbedSafetyFactorNormal = RunValueOfText(t.Txt前安全率[0]);
    in.EmbedSafetyFactorSeismic = RunValueOfText(t.Txt前安全率[1]);
    in.JointCoefficient = 100.0;
    in.TieRodGrade = t.Cmbタイ材;
    in.TieRodCorrosion = RunValueOfText(t.Txtタイ材腐食代);
    in.TieRodLevel = RunValueOfText(t.TxtTRL);
    in.TiePileWidth = RunValueOfText(t.Txtタイ材取付一本);
    in.TiePileInterval = RunValueOfText(t.Cmbタイ材間隔);
    // The spacing comes from its two source texts, not from the spacing box. For example, "2"
    // piles × "0.4" m gives "0.800", read back as 0.8. A non-finite product gives an empty text,
    // which reads as 0.
    in.TieRodSpacing = RunValueOfText(TieSpacingText(t.Cmbタイ材間隔, t.Txtタイ材取付一本));
    // A channel outside the table has nothing else to go by than its box.
    const std::string wale = WaleModulusText(t.Cmb腹起し);
    in.WaleModulus = RunValueOfText(wale.empty() ? t.Txt腹Z : wale);
    in.WaleSection = t.Cmb腹起し;
    in.WaleMaterial = t.Txt腹起しの材料;
    // The options are tried in order (Chang, then PHRI C, then PHRI S), and the first one that is
    // on wins. With none on, Method keeps the previous run's value.
    if (t.Opnチャン) {
        in.Method = AnchorMethod::Chang;
    } else if (t.Opn港研C) {
        in.Method = AnchorMethod::PhriC;
    } else if (t.Opn港研S) {
        in.Method = AnchorMethod::PhriS;
    }
    in.AnchorTypeText = t.Cmb控え工形式;
    in.AnchorCorrosion = RunValueOfText(t.Txt控え腐食代);
    in.AnchorGrade = t.Cmb控え工記号;
    in.AnchorYoungModulus = RunValueOfText(t.Txt控え弾性係数);
    in.LateralResistanceK = RunValueOfText(t.Txt横抵抗定数k);
    // Each known type builds its own section text. Other leaves AnchorSection as the previous run
    // left it.
    switch (AnchorTypeFromText(t.Cmb控え工形式)) {
    case AnchorType::HBeam:
        if (t.Cmb控え使用杭 == "その他") {
            // A custom H size joins the four boxes in the order height, width, web, flange.
            in.AnchorSection = t.Txt控え杭[0] + "×" + t.Txt控え杭[1] + "×" + t.Txt控え杭[2] + "×" +
                               t.Txt控え杭[3];
        } else {
            in.AnchorSection = t.Cmb控え使用杭;
        }
        break;
    case AnchorType::SteelPipe:
        in.AnchorSection = "φ" + t.Txt控Fai + "×" + t.Txt控t + "t";
        break;
    case AnchorType::SteelSheetPile:
        in.AnchorSection = t.Cmb控え使用杭;
        break;
    case AnchorType::Other:
        break;
    }
    in.AnchorTopLevel = RunValueOfText(t.Txt控え工天端高);
    in.AnchorAllowDispNormal = RunValueOfText(t.Txt控え許容変位常);
    in.AnchorAllowDispSeismic = RunValueOfText(t.Txt控え許容変位地);
    in.AnchorInertia = RunValueOfText(t.Txt控えモーメントI[0]);
    in.AnchorInertiaCorroded = RunValueOfText(t.Txt控えモーメントI[1]);
    in.AnchorModulus = RunValueOfText(t.Txt控え係数Z[0]);
    in.AnchorModulusCorroded = RunValueOfText(t.Txt控え係数Z[1]);
}

std::string TieSpacingText(const std::string& pilesPerTie, const std::string& widthPerPile) {
    const double spacing = RunValueOfText(pilesPerTie) * RunValueOfText(widthPerPile);
    // The isfinite check keeps an infinite or NaN product out of the formatted text; "#0.000"
    // always gives three decimals.
    return std::isfinite(spacing) ? FormatNumber(spacing, "#0.000") : std::string();
}

std::string WaleModulusText(const std::string& channel) {
    const std::optional<double> z = FindWaleChannelModulus(channel);
    // A channel the table does not hold gives an empty text, so the caller falls back to the
    // modulus box.
    return z ? ShortestNumberText(*z) : std::string();
}

int GetMomentSheetBlockRow(int caseIndex, int side) {
    const bool seismic = caseIndex != 0;
    const bool passive = side != 0;
    if (!seismic) return passive ? 49 : 7;
    return passive ? 175 : 90;
}

int GetReactionSheetBlockRow(int caseIndex) { return caseIndex == 0 ? 12 : 82; }

}  // namespace sheet_pile_design
