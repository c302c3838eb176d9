#include "sheet_pile_input/core/AnchoredWallFields.h"

#include "earth_pressure/core/EarthPressureRows.h"
#include "materials/PipeSheetPiles.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/AnchorageDesign.h"
#include "sheet_pile_design/core/DesignBasis.h"
#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"
#include "sheet_pile_design/core/TieReactionAndMaxMoment.h"
#include "sheet_pile_design/core/TieRodDesign.h"
#include "sheet_pile_design/core/WaleCheck.h"
#include "numeric/TypedInput.h"
#include "shell/core/BoxJudge.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace anchored_wall_fields {

namespace {

using sheet_pile_design::AnchoredWallFormTexts;
using sheet_pile_design::AnchoredWallInputs;
using C = CharSet;
using D = BoxFormat;
using K = Check;
// Short names for the row table's restore kinds and control types, so that each row of kRows fits
// on two lines; Restore::Derived is spelled out where a row uses it.
constexpr Restore R = Restore::ByReader;
constexpr Restore W = Restore::Write;
constexpr field_table::ControlType Box = field_table::ControlType::TextBox;
constexpr field_table::ControlType Lst = field_table::ControlType::List;
constexpr field_table::ControlType Opt = field_table::ControlType::Option;

// Each row reaches its text or flag in AnchoredWallFormTexts through a capture-less lambda, which
// turns into a plain function pointer, so the table can stay constexpr.
#define TEXT(m) [](AnchoredWallFormTexts& t) -> std::string* { return &t.m; }
#define TEXTI(m, i) [](AnchoredWallFormTexts& t) -> std::string* { return &t.m[i]; }
#define FLAG(m) [](AnchoredWallFormTexts& t) -> bool* { return &t.m; }
// SAVED builds the value a row writes into its condition-sheet cell from the read inputs or the
// texts; each row uses only one of the two, and the casts to void keep the unused parameter quiet.
#define SAVED(expr) [](const AnchoredWallInputs& in, const AnchoredWallFormTexts& tx) -> SavedValue { \
    (void)in; (void)tx; return expr; }

// clang-format off
constexpr FieldRow kRows[] = {
    // front wall
    {"Opn鋼矢板", Opt, nullptr, FLAG(Opn鋼矢板), "B44", "前面矢板の種類 (鋼矢板/鋼管矢板)", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(std::string(sheet_pile_design::FrontPileKindText(in.FrontKind)))},
    {"Opn鋼管矢板", Opt, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, nullptr},
    {"Cmb前矢板種類", Lst, TEXT(Cmb前矢板種類), nullptr, "B45", "前面矢板の型式 (鋼管矢板: 径、C列に板厚)", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.FrontKind == sheet_pile_design::FrontPileKind::SteelSheetPile ? in.FrontPileType : tx.Cmb前矢板種類)},
    {"Cmb前t", Lst, TEXT(Cmb前t), nullptr, "C45", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(tx.Cmb前t)},
    {"Txt前矢板天端高", Box, TEXT(Txt前矢板天端高), nullptr, "B46", "前面矢板天端高 (m)", "前面矢板天端高", nullptr, C::Signed, D::Signed, K::NotEmpty, W, D::Signed, 6,
     nullptr, SAVED(in.FrontPileTopLevel)},
    {"Cmb前矢板記号", Lst, TEXT(Cmb前矢板記号), nullptr, "B47", "前面矢板の記号", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.FrontPileGrade)},
    {"Cmb継手種類", Lst, TEXT(Cmb継手種類), nullptr, "B48", "継手の種類", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.FrontPileJoint)},
    {"Txt前腐食代", Box, TEXT(Txt前腐食代), nullptr, "B49", "前面矢板腐食代 (mm)", "前面矢板腐食代", nullptr, C::Decimal, D::TwoDecimals, K::NotEmpty, W, D::TwoDecimals, 5,
     nullptr, SAVED(in.FrontPileCorrosion)},
    {"Txt前モーメントI(0)", Box, TEXTI(Txt前モーメントI, 0), nullptr, "B50", "前面矢板 I 腐食前 (cm4/m)", "前面矢板断面二次モーメントI(腐食前)", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.FrontPileInertia), true},
    {"Txt前係数Z(0)", Box, TEXTI(Txt前係数Z, 0), nullptr, "B51", "前面矢板 Z 腐食前 (cm3/m)", "前面矢板断面係数Z(腐食前)", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.FrontPileModulus), true},
    {"Txt前モーメントI(1)", Box, TEXTI(Txt前モーメントI, 1), nullptr, "B52", "前面矢板 I 腐食後 (cm4/m)", "前面矢板断面二次モーメントI(腐食後)", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.FrontPileInertiaCorroded), true},
    {"Txt前係数Z(1)", Box, TEXTI(Txt前係数Z, 1), nullptr, "B53", "前面矢板 Z 腐食後 (cm3/m)", "前面矢板断面係数Z(腐食後)", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.FrontPileModulusCorroded), true},
    {"Txt前地盤反力係数", Box, TEXT(Txt前地盤反力係数), nullptr, "B54", "矢板壁の地盤反力係数 lh (MN/m3)", "前面矢板地盤反力係数", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 5,
     nullptr, SAVED(in.FrontSubgradeModulus)},
    {"Txt前ヤング係数", Box, TEXT(Txt前ヤング係数), nullptr, "B55", "鋼材のヤング係数 E (MN/m2)", "前面矢板鋼材のヤング係数E", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 6,
     nullptr, SAVED(in.FrontYoungModulus)},
    {"Txt継手I", Box, TEXT(Txt継手I), nullptr, "B56", "継手の断面二次モーメント I (cm4/m)", "前面矢板継手断面二次モーメントI", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.JointInertia)},
    {"Txt継手地盤反力係数", Box, TEXT(Txt継手地盤反力係数), nullptr, "B57", "継手の地盤反力係数 kh (N/cm3)", "前面矢板継手地盤反力係数kh", nullptr, C::Digits, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 5,
     nullptr, SAVED(in.JointSubgradeModulus)},
    {"Txt前安全率(0)", Box, TEXTI(Txt前安全率, 0), nullptr, "B58", "モーメントバランス安全率 常時", "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(常時)", nullptr, C::Decimal, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 5,
     nullptr, SAVED(in.EmbedSafetyFactorNormal)},
    {"Txt前安全率(1)", Box, TEXTI(Txt前安全率, 1), nullptr, "B59", "モーメントバランス安全率 地震時", "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(地震時)", nullptr, C::Decimal, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 5,
     nullptr, SAVED(in.EmbedSafetyFactorSeismic)},
    // tie rod
    {"Cmbタイ材", Lst, TEXT(Cmbタイ材), nullptr, "B61", "使用タイ材", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.TieRodGrade)},
    {"Txtタイ材腐食代", Box, TEXT(Txtタイ材腐食代), nullptr, "B62", "タイ材腐食代 Δd 片面 (mm)", "タイ材腐食代", nullptr, C::Decimal, D::TwoDecimals, K::NotEmpty, W, D::TwoDecimals, 5,
     nullptr, SAVED(in.TieRodCorrosion / 2)},
    {"TxtTRL", Box, TEXT(TxtTRL), nullptr, "B63", "タイ材取付点 T.R.L (m)", "T.R.L", "タイ材取付点T.R.L", C::Signed, D::Signed, K::NotEmpty, W, D::Signed, 6,
     nullptr, SAVED(in.TieRodLevel)},
    {"Txtタイ材取付一本", Box, TEXT(Txtタイ材取付一本), nullptr, "B64", "1本当りの有効幅 (m)、C列 間隔(本)、D列 取付間隔 (m)", "タイ材一本当りの有効幅", nullptr, C::Decimal, D::ThreeDecimals, K::NotEmptyNorZero, W, D::ThreeDecimals, 5,
     nullptr, SAVED(in.TiePileWidth)},
    {"Cmbタイ材間隔", Lst, TEXT(Cmbタイ材間隔), nullptr, "C64", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.TiePileInterval)},
    {"Txtタイ材取付間隔", Box, TEXT(Txtタイ材取付間隔), nullptr, "D64", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, Restore::Derived, D::ThreeDecimals, 6,
     nullptr, SAVED(in.TieRodSpacing)},
    // wale
    {"Cmb腹起し", Lst, TEXT(Cmb腹起し), nullptr, "B66", "使用腹起し", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.WaleSection)},
    {"Txt腹Z", Box, TEXT(Txt腹Z), nullptr, "B67", "腹起し 1本の断面係数 Z (cm3)", "腹起し断面係数Z", nullptr, C::Decimal, D::Keep, K::NotEmptyNorZero, Restore::Derived, D::Plain, 5,
     nullptr, SAVED(in.WaleModulus / 2)},
    {"Txt腹起しの材料", Box, TEXT(Txt腹起しの材料), nullptr, nullptr, nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, nullptr},
    // anchorage
    {"Opnチャン", Opt, nullptr, FLAG(Opnチャン), "B69", "控え工の計算方式", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(std::string(sheet_pile_design::AnchorMethodText(in.Method)))},
    {"Opn港研C", Opt, nullptr, FLAG(Opn港研C), nullptr, nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, nullptr},
    {"Opn港研S", Opt, nullptr, FLAG(Opn港研S), nullptr, nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, nullptr},
    {"Cmb控え工形式", Lst, TEXT(Cmb控え工形式), nullptr, "B70", "控え工の形式", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.AnchorTypeText)},
    {"Txt控え腐食代", Box, TEXT(Txt控え腐食代), nullptr, "B71", "控え工腐食代 (mm)", "控え工腐食代", nullptr, C::Decimal, D::TwoDecimals, K::NotEmpty, W, D::TwoDecimals, 5,
     nullptr, SAVED(in.AnchorCorrosion)},
    {"Cmb控え工記号", Lst, TEXT(Cmb控え工記号), nullptr, "B72", "控え工の使用材質", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.AnchorGrade)},
    {"Txt控え弾性係数", Box, TEXT(Txt控え弾性係数), nullptr, "B73", "控え工鋼材の弾性係数 E (kN/mm2)", "控え工鋼材弾性係数E", nullptr, C::Digits, D::TwoDecimals, K::NotEmpty, W, D::Plain, 5,
     nullptr, SAVED(in.AnchorYoungModulus)},
    {"Txt横抵抗定数k", Box, TEXT(Txt横抵抗定数k), nullptr, "B74", "横抵抗定数 k", "横抵抗定数", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 6,
     nullptr, SAVED(in.LateralResistanceK)},
    {"Cmb控え使用杭", Lst, TEXT(Cmb控え使用杭), nullptr, "B75", "控え工の使用杭 (鋼管杭: φ径×厚t)", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     nullptr, SAVED(in.AnchorSection)},
    {"Txt控Fai", Box, TEXT(Txt控Fai), nullptr, nullptr, nullptr, "控え工鋼管杭のφ", nullptr, C::Decimal, D::OneDecimal, K::NotEmptyNorZero, R, D::Keep, 6,
     nullptr, nullptr},
    {"Txt控t", Box, TEXT(Txt控t), nullptr, nullptr, nullptr, "控え工鋼管杭のt", nullptr, C::Decimal, D::OneDecimal, K::NotEmptyNorZero, R, D::Keep, 4,
     nullptr, nullptr},
    {"Txt控え杭(0)", Box, TEXTI(Txt控え杭, 0), nullptr, nullptr, nullptr, "控え工H形鋼のH", nullptr, C::Decimal, D::Keep, K::NotEmptyNorZero, R, D::Keep, 5,
     nullptr, nullptr},
    {"Txt控え杭(1)", Box, TEXTI(Txt控え杭, 1), nullptr, nullptr, nullptr, "控え工H形鋼のB", nullptr, C::Decimal, D::Keep, K::NotEmptyNorZero, R, D::Keep, 5,
     nullptr, nullptr},
    {"Txt控え杭(2)", Box, TEXTI(Txt控え杭, 2), nullptr, nullptr, nullptr, "控え工H形鋼のt1", nullptr, C::Decimal, D::Keep, K::NotEmptyNorZero, R, D::Keep, 4,
     nullptr, nullptr},
    {"Txt控え杭(3)", Box, TEXTI(Txt控え杭, 3), nullptr, nullptr, nullptr, "控え工H形鋼のt2", nullptr, C::Decimal, D::Keep, K::NotEmptyNorZero, R, D::Keep, 4,
     nullptr, nullptr},
    {"Txt控え工天端高", Box, TEXT(Txt控え工天端高), nullptr, "B76", "控え工天端高 (m)", "控え工天端高", nullptr, C::Signed, D::TwoDecimals, K::NotEmpty, W, D::Signed, 6,
     nullptr, SAVED(in.AnchorTopLevel)},
    {"Txt控え許容変位常", Box, TEXT(Txt控え許容変位常), nullptr, "B77", "控え工の許容変位量 常時 (cm)", "控え工頭部許容変位量常時", nullptr, C::Decimal, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 4,
     nullptr, SAVED(in.AnchorAllowDispNormal)},
    {"Txt控え許容変位地", Box, TEXT(Txt控え許容変位地), nullptr, "B78", "控え工の許容変位量 地震時 (cm)", "控え工頭部許容変位量地震時", nullptr, C::Decimal, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 4,
     nullptr, SAVED(in.AnchorAllowDispSeismic)},
    {"Txt控えモーメントI(0)", Box, TEXTI(Txt控えモーメントI, 0), nullptr, "B79", "控え工 I 腐食前", "控え矢板断面二次モーメントI(腐食前)", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.AnchorInertia), true},
    {"Txt控え係数Z(0)", Box, TEXTI(Txt控え係数Z, 0), nullptr, "B80", "控え工 Z 腐食前", "控え矢板断面係数Z(腐食前)", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.AnchorModulus), true},
    {"Txt控えモーメントI(1)", Box, TEXTI(Txt控えモーメントI, 1), nullptr, "B81", "控え工 I 腐食後", "控え矢板断面二次モーメントI(腐食後)", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.AnchorInertiaCorroded), true},
    {"Txt控え係数Z(1)", Box, TEXTI(Txt控え係数Z, 1), nullptr, "B82", "控え工 Z 腐食後", "控え矢板断面係数Z(腐食後)", nullptr, C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     nullptr, SAVED(in.AnchorModulusCorroded), true},
};
// clang-format on
#undef SAVED
#undef TEXT
#undef TEXTI
#undef FLAG

// RowOf and FieldOf use a Field as an index into kRows, so a row added, removed or moved without
// the same change to Field breaks every lookup; this checks only the count, not the order.
static_assert(std::size(kRows) == static_cast<std::size_t>(Field::Txt控え係数Z1) + 1, "one row per field, in the order of Field");

// A number as the user or the program would write it: digits with at most
// one point, nothing else.
bool IsPlainNumber(std::string_view text)
{
    // An empty text is no number.
    if (text.empty())
        return false;
    // Set by the first digit, so that "." alone is refused.
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            // Only the first point is taken; a second one falls to the else, so "1.2.3" is
            // refused.
            point = true;
        } else {
            // Signs, spaces and commas are refused, so "-1" is no plain number, and neither is a
            // size with a sign.
            return false;
        }
    }
    // "1." and ".5" pass, as each holds a digit.
    return digit;
}

// Cuts at each occurrence of the separator: "a×b×" gives "a", "b" and an empty last part, and a
// text without it gives the whole text as one part.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        // Steps over the separator's full length in bytes, which for "×" is more than one byte.
        start = at + separator.size();
    }
}

// Matched as byte sequences, so a size written with an ASCII x or without φ does not split.
constexpr std::string_view kTimes = "×";
constexpr std::string_view kPhi = "φ";

}  // namespace

std::span<const FieldRow> AnchoredWallFieldRows()
{
    return kRows;
}

const FieldRow& RowOf(Field field)
{
    // The enumerator's value is the row's index, which the static_assert above ties to the table's
    // length.
    return kRows[static_cast<std::size_t>(field)];
}

Field FieldOf(const FieldRow& row)
{
    // The row must be an element of kRows; the pointer difference from the table's start is its
    // index and so its Field.
    return static_cast<Field>(&row - kRows);
}

std::vector<ConditionCell> AnchoredWallConditionCells(const sheet_pile_design::AnchoredWallInputs& inputs,
                                                      const sheet_pile_design::AnchoredWallFormTexts& texts)
{
    std::vector<ConditionCell> cells;
    // Any front wall kind other than steel sheet piles counts as pipes here.
    const bool pipe = inputs.FrontKind != sheet_pile_design::FrontPileKind::SteelSheetPile;
    for (const FieldRow& row : kRows) {
        // Rows without a cell or without a saved value (Opn鋼管矢板, the wale material, the pipe and H
        // boxes of the anchorage) write nothing to the sheet.
        if (!row.cell || !row.saved)
            continue;
        // The template's C45 stays for a wall of sheet piles, which has no thickness.
        if (&row == &RowOf(Field::Cmb前t) && !pipe)
            continue;
        // Each cell gets whatever the row's SAVED expression gives, for example half of the read
        // tie-rod corrosion for B62.
        cells.push_back({row.cell, row.saved(inputs, texts)});
    }
    return cells;
}

std::vector<RowCaption> AnchoredWallConditionCaptions()
{
    // The group headings sit one row above the first cell of their group: 43 before B44, 60 before
    // B61, 65 before B66, 68 before B69.
    std::vector<RowCaption> captions = {
        {43, "控え式矢板　前面矢板"}, {60, "タイ材"}, {65, "腹起し"}, {68, "控え工"}};
    for (const FieldRow& row : kRows) {
        // Only cells of column B carry a caption row; C45, C64 and D64 share the row of their B
        // cell.
        if (!row.cell || !row.caption || row.cell[0] != 'B')
            continue;
        // The row number is read from the cell's digits: "B64" gives 64.
        captions.push_back({std::atoi(row.cell + 1), row.caption});
    }
    return captions;
}

bool TakesWholeNumbersOnly(Field field)
{
    return field == Field::Txt前モーメントI0 || field == Field::Txt前係数Z0 || field == Field::Txt前モーメントI1 ||
           field == Field::Txt前係数Z1;
}

std::optional<std::string> SavedNumberText(const FieldRow& row, double value)
{
    // A fractional value such as 1234.5 gives no text for these four fields, so the caller has
    // nothing to restore; 1234.0 passes on.
    if (TakesWholeNumbersOnly(FieldOf(row)) && value != std::trunc(value))
        return std::nullopt;
    return field_table::SavedNumberText(field_table::SavedBoxOf(row), value);
}

bool SavedTextFits(const FieldRow& row, std::string_view text)
{
    return field_table::SavedTextFits(field_table::SavedBoxOf(row), text);
}

// Splits a custom H size into H, B, t1 and t2: "300×300×10×15" gives four texts, while
// "300×300×10" or a part such as "10a" gives nothing.
std::optional<std::array<std::string, 4>> SplitHSize(std::string_view size)
{
    const std::vector<std::string_view> parts = SplitAt(size, kTimes);
    if (parts.size() != 4)
        return std::nullopt;
    std::array<std::string, 4> out;
    for (std::size_t i = 0; i < 4; ++i) {
        // Each part must be a plain number; an empty part from a doubled or trailing "×" is
        // refused here.
        if (!IsPlainNumber(parts[i]))
            return std::nullopt;
        out[i] = std::string(parts[i]);
    }
    return out;
}

// Splits a pipe size of the form "φ508.0×9.0t" into the diameter "508.0" and the thickness "9.0".
std::optional<PipeSize> SplitPipeSize(std::string_view size)
{
    // A size without the leading φ gives nothing.
    if (!size.starts_with(kPhi))
        return std::nullopt;
    size.remove_prefix(kPhi.size());
    // The first "×" divides the diameter from the thickness; a second one remains in the thickness
    // and makes it refused below.
    const std::size_t at = size.find(kTimes);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view diameter = size.substr(0, at);
    std::string_view thickness = size.substr(at + kTimes.size());
    // The thickness must end in t, which is dropped before the number is checked.
    if (!thickness.ends_with('t'))
        return std::nullopt;
    thickness.remove_suffix(1);
    // "φ×9t" is refused because its diameter part is empty.
    if (!IsPlainNumber(diameter) || !IsPlainNumber(thickness))
        return std::nullopt;
    return PipeSize{std::string(diameter), std::string(thickness)};
}

namespace {

// A field as the checks before a run name it.
earth_pressure::InputFault RunFaultOf(const FieldRow& row)
{
    // Names the field by the row's own name for the checks where it has one, else by its label,
    // together with its control.
    return {row.checkLabel ? row.checkLabel : row.label, row.control};
}

}  // namespace

std::optional<earth_pressure::InputFault> TieRodLevelFault(const std::string& tieRodLevel, const std::string& lwl)
{
    // The tie rod must lie strictly above LWL: a TRL of 1.0 with an LWL of 1.0 is already a fault.
    if (RunValueOfText(tieRodLevel) <= RunValueOfText(lwl))
        return RunFaultOf(RowOf(Field::TxtTRL));
    return std::nullopt;
}

std::optional<earth_pressure::InputFault> TieRodAboveGroundFault(const std::string& tieRodLevel,
                                                                 const std::string& groundLevel)
{
    // A tie rod at exactly ground level passes; only one above it faults.
    if (RunValueOfText(tieRodLevel) > RunValueOfText(groundLevel))
        return RunFaultOf(RowOf(Field::TxtTRL));
    return std::nullopt;
}

std::optional<earth_pressure::InputFault> BoxFault(const FieldRow& row, const std::string& text)
{
    // Rows without a label or without a check are never judged here.
    if (!row.label || row.check == Check::None)
        return std::nullopt;
    // The text is judged as the box would show it once left, so "0.04" in a one-decimal box shows
    // as 0.0, and a check that refuses zero refuses it.
    if (field_table::CheckRefuses(field_table::ShapedAsLeft(text, row.leave), row.check))
        return RunFaultOf(row);
    return std::nullopt;
}

namespace {

earth_pressure::InputFault FaultOf(Field field)
{
    const FieldRow& row = RowOf(field);
    // Unlike RunFaultOf, this names the field by its label even where the row has a separate check
    // name.
    return {row.label, row.control};
}

}  // namespace

bool BoxInUse(Field field, const sheet_pile_design::AnchoredWallFormTexts& t,
              const earth_pressure::EarthPressureFormTexts& earthPressure)
{
    // Lists and options never count as boxes in use.
    if (RowOf(field).type != field_table::ControlType::TextBox)
        return false;
    switch (field) {
    case Field::Txt前腐食代:
    case Field::Txt継手I:
    // The corrosion and joint boxes count only while the front wall is not of steel sheet piles.
    case Field::Txt継手地盤反力係数: return !t.Opn鋼矢板;
    case Field::Txt前地盤反力係数:
    // Only under the port standard chosen in the earth-pressure window.
    case Field::Txt前ヤング係数: return earthPressure.Opn港湾基準;
    // The wale material box is never judged.
    case Field::Txt腹起しの材料: return false;
    case Field::Txt控Fai:
    // The φ and t boxes count only for an anchorage of 鋼管杭.
    case Field::Txt控t: return t.Cmb控え工形式 == "鋼管杭";
    case Field::Txt控え杭0:
    case Field::Txt控え杭1:
    case Field::Txt控え杭2:
    // The four H boxes count only for an H anchorage whose chosen pile is その他.
    case Field::Txt控え杭3: return t.Cmb控え工形式 == "H型鋼" && t.Cmb控え使用杭 == "その他";
    default: return true;
    }
}

// The thinnest wall the t box takes: its check refuses a text that shows as
// 0.0 once left, and the run reads the text as typed ("0.05", shown 0.1).
constexpr double kThinnestPipeWall = 0.05;

// A bore that even the thinnest wall the t box takes closes: no thickness
// gives the pipe a section, the diameter is the field to mend.
bool PipeBoreTooNarrow(const sheet_pile_design::AnchoredWallFormTexts& t)
{
    // With Txt控Fai "0.1", 2 × 0.05 = 0.1 ≥ 0.1, so even the thinnest wall closes the bore; with
    // "0.2" some wall still fits.
    return 2 * kThinnestPipeWall >= RunValueOfText(t.Txt控Fai);
}

std::optional<earth_pressure::InputFault> FirstDesignFault(const sheet_pile_design::AnchoredWallFormTexts& t,
                                                           bool (*canLeave)(Field, const void*), const void* window)
{
    // A front wall of pipes (the only one whose corrosion the user types)
    // must keep steel on its outer face once corroded.
    if (canLeave(Field::Txt前腐食代, window) &&
        RunValueOfText(t.Txt前腐食代) >= RunValueOfText(PipeThicknessPart(t.Cmb前t)))
        return FaultOf(Field::Txt前腐食代);
    // Read once, for both the pipe and the H checks below.
    const double corrosion = RunValueOfText(t.Txt控え腐食代);
    // Judged only while both pipe boxes can be left, so that a diameter and a thickness are read
    // together.
    if (canLeave(Field::Txt控Fai, window) && canLeave(Field::Txt控t, window)) {
        // The bore must stay open, and the outer face must keep steel once
        // corroded: the section's formulas would give a negative or no area.
        const double D = RunValueOfText(t.Txt控Fai);
        const double wall = RunValueOfText(t.Txt控t);
        // A diameter of 10 with a wall of 5 closes the bore; the diameter is named only where no
        // wall the t box takes would fit, else the thickness is.
        if (2 * wall >= D)
            return FaultOf(PipeBoreTooNarrow(t) ? Field::Txt控Fai : Field::Txt控t);
        // A corrosion of 9 on a wall of 9 leaves no steel on the outer face.
        if (corrosion >= wall)
            return FaultOf(Field::Txt控え腐食代);
    }
    // One box stands for the four H boxes, which are in use together.
    if (canLeave(Field::Txt控え杭0, window)) {
        const double H = RunValueOfText(t.Txt控え杭[0]);
        const double B = RunValueOfText(t.Txt控え杭[1]);
        const double web = RunValueOfText(t.Txt控え杭[2]);
        const double flange = RunValueOfText(t.Txt控え杭[3]);
        // A web t1 as wide as B or wider leaves no flange outside it.
        if (web >= B)
            return FaultOf(Field::Txt控え杭2);
        // Two flanges t2 that fill H leave no web between them.
        if (2 * flange >= H)
            return FaultOf(Field::Txt控え杭3);
        // Corrosion eats both faces: a corrosion of 5 on a web of 10 leaves nothing.
        if (2 * corrosion >= web || 2 * corrosion >= flange)
            return FaultOf(Field::Txt控え腐食代);
    }
    // The anchorage's flexibility divides by its modulus.
    if (canLeave(Field::Txt控え弾性係数, window) && RunValueOfText(t.Txt控え弾性係数) == 0)
        return FaultOf(Field::Txt控え弾性係数);
    return std::nullopt;
}

std::optional<earth_pressure::InputFault> JudgeAnchoredWallInput(const sheet_pile_design::AnchoredWallFormTexts& texts,
                                                                 bool (*canLeave)(Field, const void*),
                                                                 const void* window,
                                                                 const earth_pressure::EarthPressureFormTexts& earthPressure)
{
    // A box the user types numbers into that holds no number or more than
    // one, before anything reads it.
    for (const FieldRow& row : kRows) {
        // Skipped are lists, options, boxes the window fills, boxes with no character set and
        // boxes canLeave refuses.
        if (row.type != field_table::ControlType::TextBox || !row.text || row.filledByWindow ||
            row.chars == field_table::CharSet::None || !canLeave(FieldOf(row), window))
            continue;
        // "1.2.3", an empty text or two numbers stop the judging here, before anything reads the
        // box as a number.
        if (!field_table::HoldsOneNumber(field_table::TextOf(row, texts)))
            return RunFaultOf(row);
    }
    // Judged before the box checks, as the first of the level rules.
    if (auto fault = TieRodLevelFault(texts.TxtTRL, earthPressure.TxtLWL))
        return fault;
    // The boxes the window computes are judged once their sources are: a
    // size or a corrosion that leaves no steel is what the user changes.
    auto firstBoxFault = [&](bool computed) -> std::optional<earth_pressure::InputFault> {
        // Run twice: first over the boxes the user types, later over those the window computes, so
        // that a source's fault is named before the box computed from it.
        for (const FieldRow& row : kRows) {
            if (row.type != field_table::ControlType::TextBox || !row.label || !row.text ||
                row.filledByWindow != computed || !canLeave(FieldOf(row), window))
                continue;
            if (auto fault = BoxFault(row, field_table::TextOf(row, texts))) {
                // A wall that shows as 0 is the thickness's to mend only
                // where some wall leaves the bore open.
                if (FieldOf(row) == Field::Txt控t && PipeBoreTooNarrow(texts))
                    return FaultOf(Field::Txt控Fai);
                return fault;
            }
        }
        return std::nullopt;
    };
    if (auto fault = firstBoxFault(false))
        return fault;
    // Judged only once the boxes are, so that the ground level's text has been judged as a number.
    if (auto fault = TieRodAboveGroundFault(texts.TxtTRL, earthPressure.Txt地表面高))
        return fault;
    // The size and corrosion rules run between the two passes, so that a computed box that fails
    // because of its sources names the source.
    if (auto fault = FirstDesignFault(texts, canLeave, window))
        return fault;
    if (auto fault = firstBoxFault(true))
        return fault;
    // Last pass over the boxes the window fills that have a length limit.
    for (const FieldRow& row : kRows) {
        if (!row.filledByWindow || row.maxLength <= 0 || !row.label || !row.text || !canLeave(FieldOf(row), window))
            continue;
        // A value the window wrote that its box cannot show (a section far
        // too large, a sign in a box of digits) is none the user could check.
        const std::string& text = field_table::TextOf(row, texts);
        // Only a text that fits neither as shown once left nor as written is a fault.
        if (!field_table::BoxCouldHold(field_table::ShapedAsLeft(text, row.leave), row.chars, row.maxLength) &&
            !field_table::BoxCouldHold(text, row.chars, row.maxLength))
            return earth_pressure::InputFault{row.label, row.control};
    }
    // Everything readable has passed, so the design itself is tried.
    return FirstDesignRunFault(texts, earthPressure);
}

namespace {

// The judge's run of the design: the rows as the run cuts them (at the
// tie-rod level, judged before) and every design step; throws as the run.
void RunDesign(const AnchoredWallFormTexts& texts, const earth_pressure::EarthPressureFormTexts& earthPressure)
{
    using namespace sheet_pile_design;
    earth_pressure::EarthPressureVariables vars;
    // The earth-pressure input must be read first: the sublayer rows are cut at the tie-rod level
    // and then given their pressures.
    earth_pressure::ReadEarthPressureInputTexts(earthPressure, vars);
    earth_pressure::EarthPressureTable rows;
    earth_pressure::BuildEarthPressureSublayerTable(vars, RunValueOfText(texts.TxtTRL), rows);
    earth_pressure::ComputeEarthPressureLayers(vars, rows);
    AnchoredWallRecords records;
    // The basis carries the table, the seabed level, whether the port standard applies, and the
    // read variables.
    const EarthPressureBasis basis{rows, vars.SeabedLevel, vars.Standard == earth_pressure::DesignStandard::Port,
                                   &vars};
    ReadAnchoredWallInputTexts(texts, records.Inputs);
    // The steps run in this order, each reading what the earlier ones wrote into records.
    CalcEmbedmentByMomentBalance(records, basis);
    CalcTieReactionAndMaxMoment(records, basis);
    DesignTieRod(records);
    CheckWaleBending(records);
    // The anchorage step reads the texts as well as the records.
    DesignAnchorageWork(records, texts, {rows, vars.SeabedLevel});
}

// Whether the design runs through with these texts (a wall without
// embedment balance is one the run reports itself).
bool DesignRuns(const AnchoredWallFormTexts& texts, const earth_pressure::EarthPressureFormTexts& earthPressure)
{
    try {
        RunDesign(texts, earthPressure);
    } catch (const sheet_pile_design::NoEmbedmentBalance&) {
        // A wall with no embedment balance counts as running, since the run reports that itself.
        return true;
    } catch (const CalcError&) {
        // Any other design failure means these texts do not run.
        return false;
    }
    return true;
}

// The pitch is named only when the largest one cuts the rows few enough for
// the earth-pressure table and the load table both; else the failure at the
// largest pitch is the run's, said in words.
earth_pressure::InputFault PitchFaultOfDesign(const AnchoredWallFormTexts& texts,
                                              earth_pressure::EarthPressureFormTexts earthPressure)
{
    // The earth-pressure texts are a copy, so the largest pitch of kHydroPitches, written as
    // "#0.00", changes no caller's value.
    earthPressure.Cmb動水圧計算ピッチ = FormatNumber(earth_pressure::kHydroPitches.back(), "#0.00");
    try {
        RunDesign(texts, earthPressure);
    } catch (const earth_pressure::RowLimitError& e) {
        // Too many rows even at the largest pitch: the run's own message goes on as a CalcError
        // instead of naming the pitch.
        throw CalcError(e.what());
    } catch (const CalcError&) {
    }
    // Any other failure at the largest pitch still names the pitch.
    return earth_pressure::PitchFault();
}

// A failing design step is tried without corrosion of the anchorage.
constexpr const char* kNoCorrosion = "0.00";

}  // namespace

std::optional<earth_pressure::InputFault> FirstDesignRunFault(const sheet_pile_design::AnchoredWallFormTexts& texts,
                                                              const earth_pressure::EarthPressureFormTexts& earthPressure)
{
    try {
        RunDesign(texts, earthPressure);
    } catch (const sheet_pile_design::NoEmbedmentBalance&) {
        // The run says so itself, with its own message.
        return std::nullopt;
    } catch (const earth_pressure::InputQuantityError& e) {
        // A hydro pitch that makes too many rows is judged at the largest pitch.
        if (e.quantity == earth_pressure::InputQuantity::HydroPitch)
            return PitchFaultOfDesign(texts, earthPressure);
        // Other quantities are mapped to an earth-pressure field, given the tie-rod level that cut
        // the rows.
        if (auto fault = earth_pressure::FaultOfQuantity(e, earthPressure, RunValueOfText(texts.TxtTRL)))
            return fault;
        // A quantity no field answers for goes on as a CalcError with the run's message.
        throw CalcError(e.what());
    } catch (const earth_pressure::RowLimitError&) {
        // Passed on unchanged, without the retries below.
        throw;
    } catch (const sheet_pile_design::TieRodTooCloseToSeabed& e) {
        // The tie rod is named where the highest level it takes, the
        // ground's, lets the design run through.
        AnchoredWallFormTexts atGround = texts;
        // Trial with the tie rod at ground level, the highest level the checks above let it take.
        atGround.TxtTRL = earthPressure.Txt地表面高;
        // Only if the design then runs is the tie rod named; otherwise the run's message goes on.
        if (DesignRuns(atGround, earthPressure))
            return RunFaultOf(RowOf(Field::TxtTRL));
        throw CalcError(e.what());
    } catch (const CalcError&) {
        // A failure of the design steps themselves names the field whose
        // value alone lets the design run through.
        AnchoredWallFormTexts uncorroded = texts;
        // Trial with no anchorage corrosion first, so that a corrosion that leaves too little
        // steel is named before the seismic coefficient.
        uncorroded.Txt控え腐食代 = kNoCorrosion;
        if (DesignRuns(uncorroded, earthPressure))
            return FaultOf(Field::Txt控え腐食代);
        earth_pressure::EarthPressureFormTexts milder = earthPressure;
        // Trial with the smallest seismic coefficient, the corrosion as typed.
        milder.Txt設計震度 = earth_pressure::kSmallestSeismicCoeff;
        if (DesignRuns(texts, milder))
            return earth_pressure::FaultOf("Txt設計震度");
        // Neither trial runs through: the original failure goes on unchanged.
        throw;
    }
    // The whole design ran through; nothing to name.
    return std::nullopt;
}

}  // namespace anchored_wall_fields
