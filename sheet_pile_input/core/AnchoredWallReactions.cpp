#include "sheet_pile_input/core/AnchoredWallReactions.h"

#include "materials/Corrosion.h"
#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "numeric/TypedInput.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace anchored_wall_fields {

namespace {

using Texts = AnchoredWallFormTexts;

constexpr std::string_view kHBeam = "H型鋼";
constexpr std::string_view kSteelPipe = "鋼管杭";
constexpr std::string_view kSheetPile = "鋼矢板";
constexpr std::string_view kOtherSize = "その他";

// A section value in the box: its shortest text in plain decimals, never an
// exponent (the run reads the box's text as a user would). A value that is
// not finite never reaches a box.
void WriteNumber(std::string& box, double value)
{
    if (std::isfinite(value))
        box = typed_input::PlainDecimalText(value + 0.0);
}

// Both values of a pair, or neither: a recomputation that divides by zero or
// overflows leaves its boxes as they were.
void WritePair(std::string& inertia, std::string& modulus, std::optional<double> i, std::optional<double> z)
{
    if (!i || !z)
        return;
    WriteNumber(inertia, *i);
    WriteNumber(modulus, *z);
}

// I and Z before corrosion into (0), after it into (1), all four or none.
void WriteSections(std::array<std::string, 2>& inertia, std::array<std::string, 2>& modulus,
                   std::optional<double> i0, std::optional<double> z0, std::optional<double> i1,
                   std::optional<double> z1)
{
    if (!i0 || !z0 || !i1 || !z1)
        return;
    WritePair(inertia[0], modulus[0], i0, z0);
    WritePair(inertia[1], modulus[1], i1, z1);
}

// A new width per pile recomputes the tie spacing at once, as typing it does.
void WriteWidth(Texts& t, double width)
{
    if (!std::isfinite(width))
        return;
    std::string text = FormatNumber(width, "#0.000");
    if (text == t.Txtタイ材取付一本)
        return;
    t.Txtタイ材取付一本 = std::move(text);
    t = AfterTieSpacingEdit(std::move(t));
}

double Number(std::string_view text)
{
    return RunValueOfText(text);
}

// ---- front wall

void FrontSheetPileSection(Texts& t)
{
    const auto s = FindSteelSheetPileSection(t.Cmb前矢板種類);
    if (!s)
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        WriteNumber(t.Txt前モーメントI[i], s->inertia);
        WriteNumber(t.Txt前係数Z[i], s->modulus);
    }
    WriteWidth(t, s->width);
}

// The pipe of the lists' texts; no joint chosen counts as the L65 joint.
PipeSheetPileSection FrontPipe(const Texts& t)
{
    const PipeJoint joint = PipeJointOfText(t.Cmb継手種類).value_or(PipeJoint::LT65);
    return LookupPipeSheetPile(joint, PipeKey(t.Cmb前矢板種類, t.Cmb前t), Number(PipeDiameterPart(t.Cmb前矢板種類)));
}

void CorrodedFrontPipe(Texts& t, double width)
{
    const double D = Number(PipeDiameterPart(t.Cmb前矢板種類));
    const double thickness = Number(PipeThicknessPart(t.Cmb前t));
    const double c = Number(t.Txt前腐食代);
    WritePair(t.Txt前モーメントI[1], t.Txt前係数Z[1], CalcPipeInertiaPerWidth(D, thickness, c, width),
              CalcPipeModulusPerWidth(D, thickness, c, width));
}

// ---- anchorage

void AnchorPipe(Texts& t)
{
    const double D = Number(t.Txt控Fai);
    if (D == 0)
        return;
    const double thickness = Number(t.Txt控t);
    const double c = Number(t.Txt控え腐食代);
    WriteSections(t.Txt控えモーメントI, t.Txt控え係数Z, CalcPipeInertiaPerWidth(D, thickness, 0, 1),
                  CalcPipeModulusPerWidth(D, thickness, 0, 1), CalcPipeInertiaPerWidth(D, thickness, c, 1),
                  CalcPipeModulusPerWidth(D, thickness, c, 1));
}

void HSections(Texts& t, const std::array<double, 4>& size)
{
    const auto& [H, B, t1, t2] = size;
    const double c = Number(t.Txt控え腐食代);
    WriteSections(t.Txt控えモーメントI, t.Txt控え係数Z, CalcHSectionInertia(H, B, t1, t2, 0),
                  CalcHSectionModulus(H, B, t1, t2, 0), CalcHSectionInertia(H, B, t1, t2, c),
                  CalcHSectionModulus(H, B, t1, t2, c));
}

void CustomHSize(Texts& t)
{
    std::array<double, 4> size{};
    for (std::size_t i = 0; i < 4; ++i)
        size[i] = Number(t.Txt控え杭[i]);
    HSections(t, size);
}

// A listed H-beam: I and Z before corrosion from the table, after it from
// the size its entry names; nothing for an entry that names no size.
void ListedHBeam(Texts& t)
{
    const auto parts = SplitHSize(t.Cmb控え使用杭);
    if (!parts)
        return;
    std::array<double, 4> size{};
    for (std::size_t i = 0; i < 4; ++i)
        size[i] = Number((*parts)[i]);
    const HBeamSection listed = LookupHBeamPileSection(t.Cmb控え使用杭);
    WriteNumber(t.Txt控えモーメントI[0], listed.inertia);
    WriteNumber(t.Txt控え係数Z[0], listed.modulus);
    const auto& [H, B, t1, t2] = size;
    const double c = Number(t.Txt控え腐食代);
    WritePair(t.Txt控えモーメントI[1], t.Txt控え係数Z[1], CalcHSectionInertia(H, B, t1, t2, c),
              CalcHSectionModulus(H, B, t1, t2, c));
}

void SheetPileAnchor(Texts& t)
{
    const auto s = FindSteelSheetPileSection(t.Cmb控え使用杭);
    if (!s)
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        WriteNumber(t.Txt控えモーメントI[i], s->inertia);
        WriteNumber(t.Txt控え係数Z[i], s->modulus);
    }
}

// A box of the anchorage written with its own rule: the rule runs when the
// text changes, as for a box the window writes.
void WriteAnchorBox(Texts& t, std::string& box, std::string_view text, void (*rule)(Texts&))
{
    if (box == text)
        return;
    box = std::string(text);
    rule(t);
}

}  // namespace

AnchoredWallFormTexts AfterTieSpacingEdit(AnchoredWallFormTexts t)
{
    std::string spacing = sheet_pile_design::TieSpacingText(t.Cmbタイ材間隔, t.Txtタイ材取付一本);
    if (!spacing.empty())
        t.Txtタイ材取付間隔 = std::move(spacing);
    return t;
}

AnchoredWallFormTexts AfterFrontSheetPileChoice(AnchoredWallFormTexts t)
{
    FrontSheetPileSection(t);
    return AfterTieSpacingEdit(std::move(t));
}

AnchoredWallFormTexts AfterFrontPipeChoice(AnchoredWallFormTexts t)
{
    const PipeSheetPileSection pipe = FrontPipe(t);
    WriteNumber(t.Txt前モーメントI[0], pipe.inertia);
    WriteNumber(t.Txt前係数Z[0], pipe.modulus);
    CorrodedFrontPipe(t, pipe.width);
    WriteNumber(t.Txt継手I, pipe.inertia);
    WriteWidth(t, pipe.width);
    return AfterTieSpacingEdit(std::move(t));
}

AnchoredWallFormTexts AfterFrontCorrosionEdit(AnchoredWallFormTexts t)
{
    CorrodedFrontPipe(t, FrontPipe(t).width);
    return t;
}

AnchoredWallFormTexts AfterWaleChoice(AnchoredWallFormTexts t)
{
    if (const auto z = FindWaleChannelModulus(t.Cmb腹起し))
        WriteNumber(t.Txt腹Z, *z);
    return t;
}

AnchoredWallFormTexts AfterAnchorTypeChoice(AnchoredWallFormTexts t)
{
    if (t.Cmb控え工形式 == kHBeam) {
        ListedHBeam(t);
    } else if (t.Cmb控え工形式 == kSteelPipe) {
        WriteAnchorBox(t, t.Txt控Fai, "500", AnchorPipe);
        WriteAnchorBox(t, t.Txt控t, "9", AnchorPipe);
        AnchorPipe(t);
    } else if (t.Cmb控え工形式 == kSheetPile) {
        SheetPileAnchor(t);
    }
    return t;
}

AnchoredWallFormTexts AfterAnchorSectionChoice(AnchoredWallFormTexts t)
{
    if (t.Cmb控え工形式 == kHBeam && t.Cmb控え使用杭 == kOtherSize) {
        constexpr std::string_view kStart[] = {"458", "417", "30", "50"};
        for (std::size_t i = 0; i < 4; ++i)
            WriteAnchorBox(t, t.Txt控え杭[i], kStart[i], CustomHSize);
        CustomHSize(t);
    } else if (t.Cmb控え工形式 == kHBeam) {
        ListedHBeam(t);
    } else if (t.Cmb控え工形式 == kSheetPile) {
        SheetPileAnchor(t);
    }
    return t;
}

AnchoredWallFormTexts AfterAnchorPipeEdit(AnchoredWallFormTexts t)
{
    AnchorPipe(t);
    return t;
}

AnchoredWallFormTexts AfterHSizeEdit(AnchoredWallFormTexts t)
{
    CustomHSize(t);
    return t;
}

AnchoredWallFormTexts AfterAnchorCorrosionEdit(AnchoredWallFormTexts t)
{
    if (t.Cmb控え工形式 == kHBeam) {
        if (t.Cmb控え使用杭 == kOtherSize)
            CustomHSize(t);
        else
            ListedHBeam(t);
    } else if (t.Cmb控え工形式 == kSteelPipe) {
        AnchorPipe(t);
    }
    return t;
}

AnchoredWallFormTexts WithDerivedBoxes(AnchoredWallFormTexts t)
{
    return AfterWaleChoice(AfterTieSpacingEdit(std::move(t)));
}

}  // namespace anchored_wall_fields
