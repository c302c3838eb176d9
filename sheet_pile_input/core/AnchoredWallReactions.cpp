#include "sheet_pile_input/core/AnchoredWallReactions.h"

#include "materials/Corrosion.h"
#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "materials/SteelGrades.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "numeric/TypedInput.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace anchored_wall_fields {

namespace {

using Texts = AnchoredWallFormTexts;

// ListEntries builds the anchorage type list and appends the custom size from these same
// constants, so the comparisons below match the entries the lists offer.
constexpr std::string_view kHBeam = "H型鋼";
constexpr std::string_view kSteelPipe = "鋼管杭";
constexpr std::string_view kSheetPile = "鋼矢板";
constexpr std::string_view kOtherSize = "その他";

// A section value in the box: its shortest text in plain decimals, never an
// exponent (the run reads the box's text as a user would). A value that is
// not finite never reaches a box.
void WriteNumber(std::string& box, double value)
{
    // Adding 0.0 turns a negative zero into a positive zero before formatting.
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
    // All four are checked first; otherwise WritePair could write one pair and leave the other
    // stale.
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
    // An unchanged width text returns before the tie spacing is recomputed.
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
    // A type missing from the table leaves the four boxes and the width as they were. (0) and (1)
    // get the same table values, so no corrosion reduction applies here.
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
    // A joint text not recognised is looked up as LT65.
    const PipeJoint joint = PipeJointOfText(t.Cmb継手種類).value_or(PipeJoint::LT65);
    return LookupPipeSheetPile(joint, PipeKey(t.Cmb前矢板種類, t.Cmb前t), Number(PipeDiameterPart(t.Cmb前矢板種類)));
}

void CorrodedFrontPipe(Texts& t, double width)
{
    // Only the corroded pair (1) is computed here, per the pipe's width. The uncorroded pair comes
    // from the table in AfterFrontPipeChoice.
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
    // A diameter read as 0 leaves all four boxes unchanged.
    if (D == 0)
        return;
    const double thickness = Number(t.Txt控t);
    const double c = Number(t.Txt控え腐食代);
    // The anchorage pipe is computed per unit width: (0) with corrosion 0, (1) with the corrosion
    // text.
    WriteSections(t.Txt控えモーメントI, t.Txt控え係数Z, CalcPipeInertiaPerWidth(D, thickness, 0, 1),
                  CalcPipeModulusPerWidth(D, thickness, 0, 1), CalcPipeInertiaPerWidth(D, thickness, c, 1),
                  CalcPipeModulusPerWidth(D, thickness, c, 1));
}

void HSections(Texts& t, const std::array<double, 4>& size)
{
    // The order H, B, t1, t2 is that of Txt控え杭[0..3] and of SplitHSize's parts ("458×417×9×12").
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
    // An entry that does not split into four numbers, such as "その他", writes nothing.
    if (!parts)
        return;
    std::array<double, 4> size{};
    for (std::size_t i = 0; i < 4; ++i)
        size[i] = Number((*parts)[i]);
    const HBeamSection listed = LookupHBeamPileSection(t.Cmb控え使用杭);
    // (0) is written from the table on its own, so it is set even when the corroded pair cannot be
    // computed. It can differ from a computation at corrosion 0.
    WriteNumber(t.Txt控えモーメントI[0], listed.inertia);
    WriteNumber(t.Txt控え係数Z[0], listed.modulus);
    const auto& [H, B, t1, t2] = size;
    const double c = Number(t.Txt控え腐食代);
    WritePair(t.Txt控えモーメントI[1], t.Txt控え係数Z[1], CalcHSectionInertia(H, B, t1, t2, c),
              CalcHSectionModulus(H, B, t1, t2, c));
}

void SheetPileAnchor(Texts& t)
{
    // A sheet-pile anchorage gets the same table values in (0) and (1); its corrosion is not
    // applied.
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
    // An unchanged text runs no rule, so each rule runs once per box that actually changes.
    if (box == text)
        return;
    box = std::string(text);
    rule(t);
}

}  // namespace

AnchoredWallFormTexts AfterTieSpacingEdit(AnchoredWallFormTexts t)
{
    std::string spacing = sheet_pile_design::TieSpacingText(t.Cmbタイ材間隔, t.Txtタイ材取付一本);
    // An empty spacing text keeps the previous spacing.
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
    // The order matters: the uncorroded pair from the table, the corroded pair, the joint I, then
    // the width, which recomputes the spacing only if its text changed. The final spacing step
    // covers an unchanged width.
    WriteNumber(t.Txt前モーメントI[0], pipe.inertia);
    WriteNumber(t.Txt前係数Z[0], pipe.modulus);
    CorrodedFrontPipe(t, pipe.width);
    WriteNumber(t.Txt継手I, pipe.inertia);
    WriteWidth(t, pipe.width);
    return AfterTieSpacingEdit(std::move(t));
}

AnchoredWallFormTexts AfterFrontCorrosionEdit(AnchoredWallFormTexts t)
{
    // Only the corroded pair changes; the width is looked up again from the current lists.
    CorrodedFrontPipe(t, FrontPipe(t).width);
    return t;
}

AnchoredWallFormTexts AfterWaleChoice(AnchoredWallFormTexts t)
{
    // A wale entry with no modulus leaves Txt腹Z as it was.
    if (const auto z = FindWaleChannelModulus(t.Cmb腹起し))
        WriteNumber(t.Txt腹Z, *z);
    return t;
}

AnchoredWallFormTexts AfterAnchorTypeChoice(AnchoredWallFormTexts t)
{
    if (t.Cmb控え工形式 == kHBeam) {
        ListedHBeam(t);
    } else if (t.Cmb控え工形式 == kSteelPipe) {
        // A pipe anchorage starts from a diameter of 500 and a t of 9. AnchorPipe then runs even
        // if both boxes already held these texts.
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
        // A custom size starts at 458×417×30×50. The final CustomHSize covers boxes that already
        // held these texts.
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
    // A sheet-pile anchorage ignores its corrosion, so its boxes stay.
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
    // The tie spacing is computed before the wale Z.
    return AfterWaleChoice(AfterTieSpacingEdit(std::move(t)));
}

namespace {

using Entries = std::vector<std::string>;
using Reaction = AnchoredWallFormTexts (*)(AnchoredWallFormTexts);

template <class Range>
Entries EntriesOf(const Range& range)
{
    return Entries(range.begin(), range.end());
}

Field FieldNamed(std::string_view control)
{
    for (const FieldRow& row : AnchoredWallFieldRows())
        if (row.control == control)
            return FieldOf(row);
    // A control name missing from the table is a program error, not an input fault.
    throw std::logic_error("no anchored-wall field " + std::string(control));
}

// The entry at `index` of the list `field` offers, "" beyond it.
std::string EntryAt(const Texts& t, Field field, std::size_t index)
{
    // A field with no list in this state yields "" for every index.
    const Entries entries = ListEntries(t, field).value_or(Entries{});
    return index < entries.size() ? entries[index] : std::string();
}

void React(Texts& t, Reaction reaction, std::optional<Field> typed = std::nullopt)
{
    // Text boxes other than `typed` take the reaction's results; lists and options keep what `t`
    // held.
    t = ReactedBoxes(std::move(t), reaction, typed);
}

// A thickness list refilled picks its first entry, which recomputes.
void FirstPipeThickness(Texts& t)
{
    // The first thickness offered for the current diameter. An empty list leaves the box empty and
    // computes nothing.
    t.Cmb前t = EntryAt(t, Field::Cmb前t, 0);
    if (!t.Cmb前t.empty())
        React(t, AfterFrontPipeChoice);
}

void FrontSheetPileChosen(Texts& t)
{
    // PutFieldText has already set Opn鋼矢板, so the sheet-pile lists apply. Index 7 of the types,
    // then the first grade, then spacing index 1: "4" from {"2","4","6","8"}. The repeated
    // reactions run the same rule on the same texts again.
    t.Cmb前矢板種類 = EntryAt(t, Field::Cmb前矢板種類, 7);
    React(t, AfterFrontSheetPileChoice);
    t.Cmb前矢板記号 = EntryAt(t, Field::Cmb前矢板記号, 0);
    React(t, AfterFrontSheetPileChoice);
    t.Cmbタイ材間隔 = EntryAt(t, Field::Cmbタイ材間隔, 1);
    React(t, AfterTieSpacingEdit);
    React(t, AfterTieSpacingEdit);
}

void FrontPipeChosen(Texts& t)
{
    // The pipe lists apply: the first diameter, its first thickness, then the first grade and
    // joint. Spacing index 1 gives "2" from {"1".."5"}.
    t.Cmb前矢板種類 = EntryAt(t, Field::Cmb前矢板種類, 0);
    FirstPipeThickness(t);
    React(t, AfterFrontPipeChoice);
    t.Cmb前t = EntryAt(t, Field::Cmb前t, 0);
    React(t, AfterFrontPipeChoice);
    t.Cmb前矢板記号 = EntryAt(t, Field::Cmb前矢板記号, 0);
    t.Cmb継手種類 = EntryAt(t, Field::Cmb継手種類, 0);  // the L65 joint
    React(t, AfterFrontPipeChoice);
    React(t, AfterFrontPipeChoice);
    t.Cmbタイ材間隔 = EntryAt(t, Field::Cmbタイ材間隔, 1);
    React(t, AfterTieSpacingEdit);
    React(t, AfterTieSpacingEdit);
}

void AnchorTypeChosen(Texts& t)
{
    const bool pipe = t.Cmb控え工形式 == kSteelPipe;
    // Any other anchorage type changes nothing.
    if (!pipe && t.Cmb控え工形式 != kHBeam && t.Cmb控え工形式 != kSheetPile)
        return;
    t.Cmb控え工記号 = EntryAt(t, Field::Cmb控え工記号, 0);
    // A pipe anchorage has no section list; H-beams and sheet piles take their first section,
    // whose rule runs before the type's rule.
    if (!pipe) {
        t.Cmb控え使用杭 = EntryAt(t, Field::Cmb控え使用杭, 0);
        React(t, AfterAnchorSectionChoice);
    }
    React(t, AfterAnchorTypeChoice);
}

}  // namespace

std::string FieldTextOf(const AnchoredWallFormTexts& texts, std::string_view control)
{
    // The accessors only point into the copy; none of them writes.
    auto& copy = const_cast<AnchoredWallFormTexts&>(texts);
    const Field field = FieldNamed(control);
    const FieldRow& row = RowOf(field);
    if (row.text)
        return *row.text(copy);
    // The pipe-wall option has no flag of its own: it reads as the opposite of Opn鋼矢板.
    const bool on = row.flag ? *row.flag(copy) : !copy.Opn鋼矢板;
    return on ? "1" : "0";
}

void PutFieldText(AnchoredWallFormTexts& texts, std::string_view control, const std::string& text)
{
    const Field field = FieldNamed(control);
    const FieldRow& row = RowOf(field);
    if (row.text) {
        *row.text(texts) = text;
        return;
    }
    // Only "1" turns an option on. The pipe option sets the sheet-pile flag to its opposite. The
    // three anchorage options form a group: turning one on clears all three first, while turning
    // one off clears only that one.
    const bool on = text == "1";
    switch (field) {
    case Field::Opn鋼矢板: texts.Opn鋼矢板 = on; return;
    case Field::Opn鋼管矢板: texts.Opn鋼矢板 = !on; return;
    default:
        if (on)
            texts.Opnチャン = texts.Opn港研C = texts.Opn港研S = false;
        *row.flag(texts) = on;
        return;
    }
}

std::optional<std::vector<std::string>> ListEntries(const AnchoredWallFormTexts& t, Field field)
{
    const bool sheetPile = t.Opn鋼矢板;
    // nullopt means the field offers no list in this state: the thickness for a sheet-pile wall,
    // the anchorage grade or section for an unknown type, the section for a pipe anchorage.
    switch (field) {
    case Field::Cmb前矢板種類: return sheetPile ? EntriesOf(SteelSheetPileTypes()) : PipeDiameterEntries();
    case Field::Cmb前t:
        if (sheetPile)
            return std::nullopt;
        return PipeThicknessEntries(RunValueOfText(PipeDiameterPart(t.Cmb前矢板種類)));
    case Field::Cmb前矢板記号:
        return EntriesOf(SteelGradeTexts(sheetPile ? SteelMember::SheetPile : SteelMember::PipeSheetPile));
    case Field::Cmb継手種類: return EntriesOf(PipeJointTexts());
    case Field::Cmbタイ材: return EntriesOf(SteelGradeTexts(SteelMember::TieRod));
    case Field::Cmbタイ材間隔: return sheetPile ? Entries{"2", "4", "6", "8"} : Entries{"1", "2", "3", "4", "5"};
    case Field::Cmb腹起し: return EntriesOf(WaleChannelSections());
    case Field::Cmb控え工形式: return Entries{std::string(kSteelPipe), std::string(kHBeam), std::string(kSheetPile)};
    case Field::Cmb控え工記号:
        if (t.Cmb控え工形式 == kHBeam)
            return EntriesOf(SteelGradeTexts(SteelMember::HBeam));
        if (t.Cmb控え工形式 == kSteelPipe)
            return EntriesOf(SteelGradeTexts(SteelMember::PipePile));
        if (t.Cmb控え工形式 == kSheetPile)
            return EntriesOf(SteelGradeTexts(SteelMember::SheetPile));
        return std::nullopt;
    case Field::Cmb控え使用杭:
        if (t.Cmb控え工形式 == kHBeam) {
            Entries sizes = EntriesOf(HBeamPileSizes());
            // "その他" is appended last, so the listed sizes keep their indexes.
            sizes.emplace_back(kOtherSize);
            return sizes;
        }
        if (t.Cmb控え工形式 == kSheetPile)
            return EntriesOf(SteelSheetPileTypes());
        return std::nullopt;
    default: return std::nullopt;
    }
}

AnchoredWallFormTexts ReactedBoxes(AnchoredWallFormTexts texts, Reaction reaction, std::optional<Field> typed)
{
    // The rule runs on its own copy; `texts` is overwritten only where the loop below copies.
    const AnchoredWallFormTexts after = reaction(texts);
    for (const FieldRow& row : AnchoredWallFieldRows())
        if (row.type == field_table::ControlType::TextBox && row.text && FieldOf(row) != typed)
            *row.text(texts) = *row.text(const_cast<AnchoredWallFormTexts&>(after));
    return texts;
}

AnchoredWallFormTexts EditField(AnchoredWallFormTexts t, std::string_view control, const std::string& text)
{
    // The new text is stored first, so every rule below sees it.
    PutFieldText(t, control, text);
    const Field field = FieldNamed(control);
    const bool on = text == "1";
    switch (field) {
    // Turning an option off triggers nothing further.
    case Field::Opn鋼矢板: if (on) FrontSheetPileChosen(t); break;
    case Field::Opn鋼管矢板: if (on) FrontPipeChosen(t); break;
    case Field::Cmb前矢板種類:
        // A new diameter refills the thickness list and takes its first entry before the sections
        // are recomputed.
        if (!t.Opn鋼矢板)
            FirstPipeThickness(t);
        React(t, t.Opn鋼矢板 ? AfterFrontSheetPileChoice : AfterFrontPipeChoice);
        break;
    case Field::Cmb前t: React(t, AfterFrontPipeChoice); break;
    case Field::Cmb継手種類: if (!t.Opn鋼矢板) React(t, AfterFrontPipeChoice); break;
    case Field::Cmbタイ材間隔: React(t, AfterTieSpacingEdit); break;
    case Field::Cmb腹起し: React(t, AfterWaleChoice); break;
    case Field::Cmb控え工形式: AnchorTypeChosen(t); break;
    case Field::Cmb控え使用杭: React(t, AfterAnchorSectionChoice); break;
    // The typed box is excluded so that a rule's reformatting does not replace what the user is
    // typing.
    case Field::Txtタイ材取付一本: React(t, AfterTieSpacingEdit, field); break;
    case Field::Txt控Fai:
    case Field::Txt控t: React(t, AfterAnchorPipeEdit, field); break;
    case Field::Txt控え杭0:
    case Field::Txt控え杭1:
    case Field::Txt控え杭2:
    case Field::Txt控え杭3: React(t, AfterHSizeEdit, field); break;
    case Field::Txt控え腐食代: React(t, AfterAnchorCorrosionEdit, field); break;
    // The front wall's corrosion changes sections only for a wall of pipes.
    case Field::Txt前腐食代: if (!t.Opn鋼矢板) React(t, AfterFrontCorrosionEdit, field); break;
    default: break;
    }
    return t;
}

}  // namespace anchored_wall_fields
