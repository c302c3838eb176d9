#include "sheet_pile_input/core/AnchoredWallFields.h"

#include "numeric/NumberRules.h"
#include "numeric/TypedInput.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

namespace anchored_wall_fields {

namespace {

using sheet_pile_design::AnchoredWallFormTexts;
using sheet_pile_design::AnchoredWallInputs;
using F = Field;
using C = CharSet;
using D = Display;
using K = Check;
constexpr Restore R = Restore::ByReader;
constexpr Restore W = Restore::Write;

#define TEXT(m) [](AnchoredWallFormTexts& t) -> std::string* { return &t.m; }
#define TEXTI(m, i) [](AnchoredWallFormTexts& t) -> std::string* { return &t.m[i]; }
#define FLAG(m) [](AnchoredWallFormTexts& t) -> bool* { return &t.m; }
#define SAVED(expr) [](const AnchoredWallInputs& in, const AnchoredWallFormTexts& tx) -> SavedValue { \
    (void)in; (void)tx; return expr; }

// clang-format off
constexpr FieldRow kRows[] = {
    // front wall
    {F::Opn鋼矢板, nullptr, FLAG(Opn鋼矢板), "Opn鋼矢板", "B44", "前面矢板の種類 (鋼矢板/鋼管矢板)", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     SAVED(std::string(sheet_pile_design::FrontPileKindText(in.FrontKind)))},
    {F::Opn鋼管矢板, nullptr, nullptr, "Opn鋼管矢板", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, nullptr},
    {F::Cmb前矢板種類, TEXT(Cmb前矢板種類), nullptr, "Cmb前矢板種類", "B45", "前面矢板の型式 (鋼管矢板: 径、C列に板厚)", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     SAVED(in.FrontKind == sheet_pile_design::FrontPileKind::SteelSheetPile ? in.FrontPileType : tx.Cmb前矢板種類)},
    {F::Cmb前t, TEXT(Cmb前t), nullptr, "Cmb前t", "C45", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, SAVED(tx.Cmb前t)},
    {F::Txt前矢板天端高, TEXT(Txt前矢板天端高), nullptr, "Txt前矢板天端高", "B46", "前面矢板天端高 (m)", "前面矢板天端高", C::Signed, D::Signed, K::NotEmpty, W, D::Signed, 6,
     SAVED(in.FrontPileTopLevel)},
    {F::Cmb前矢板記号, TEXT(Cmb前矢板記号), nullptr, "Cmb前矢板記号", "B47", "前面矢板の記号", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, SAVED(in.FrontPileGrade)},
    {F::Cmb継手種類, TEXT(Cmb継手種類), nullptr, "Cmb継手種類", "B48", "継手の種類", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, SAVED(in.FrontPileJoint)},
    {F::Txt前腐食代, TEXT(Txt前腐食代), nullptr, "Txt前腐食代", "B49", "前面矢板腐食代 (mm)", "前面矢板腐食代", C::Decimal, D::TwoDecimals, K::NotEmpty, W, D::TwoDecimals, 5,
     SAVED(in.FrontPileCorrosion)},
    {F::Txt前モーメントI0, TEXTI(Txt前モーメントI, 0), nullptr, "Txt前モーメントI(0)", "B50", "前面矢板 I 腐食前 (cm4/m)", "前面矢板断面二次モーメントI(腐食前)", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.FrontPileInertia)},
    {F::Txt前係数Z0, TEXTI(Txt前係数Z, 0), nullptr, "Txt前係数Z(0)", "B51", "前面矢板 Z 腐食前 (cm3/m)", "前面矢板断面係数Z(腐食前)", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.FrontPileModulus)},
    {F::Txt前モーメントI1, TEXTI(Txt前モーメントI, 1), nullptr, "Txt前モーメントI(1)", "B52", "前面矢板 I 腐食後 (cm4/m)", "前面矢板断面二次モーメントI(腐食後)", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.FrontPileInertiaCorroded)},
    {F::Txt前係数Z1, TEXTI(Txt前係数Z, 1), nullptr, "Txt前係数Z(1)", "B53", "前面矢板 Z 腐食後 (cm3/m)", "前面矢板断面係数Z(腐食後)", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.FrontPileModulusCorroded)},
    {F::Txt前地盤反力係数, TEXT(Txt前地盤反力係数), nullptr, "Txt前地盤反力係数", "B54", "矢板壁の地盤反力係数 lh (MN/m3)", "前面矢板地盤反力係数", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 5,
     SAVED(in.FrontSubgradeModulus)},
    {F::Txt前ヤング係数, TEXT(Txt前ヤング係数), nullptr, "Txt前ヤング係数", "B55", "鋼材のヤング係数 E (MN/m2)", "前面矢板鋼材のヤング係数E", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 6,
     SAVED(in.FrontYoungModulus)},
    {F::Txt継手I, TEXT(Txt継手I), nullptr, "Txt継手I", "B56", "継手の断面二次モーメント I (cm4/m)", "前面矢板継手断面二次モーメントI", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.JointInertia)},
    {F::Txt継手地盤反力係数, TEXT(Txt継手地盤反力係数), nullptr, "Txt継手地盤反力係数", "B57", "継手の地盤反力係数 kh (N/cm3)", "前面矢板継手地盤反力係数kh", C::Digits, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 5,
     SAVED(in.JointSubgradeModulus)},
    {F::Txt前安全率0, TEXTI(Txt前安全率, 0), nullptr, "Txt前安全率(0)", "B58", "モーメントバランス安全率 常時", "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(常時)", C::Decimal, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 5,
     SAVED(in.EmbedSafetyFactorNormal)},
    {F::Txt前安全率1, TEXTI(Txt前安全率, 1), nullptr, "Txt前安全率(1)", "B59", "モーメントバランス安全率 地震時", "ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(地震時)", C::Decimal, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 5,
     SAVED(in.EmbedSafetyFactorSeismic)},
    // tie rod
    {F::Cmbタイ材, TEXT(Cmbタイ材), nullptr, "Cmbタイ材", "B61", "使用タイ材", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, SAVED(in.TieRodGrade)},
    {F::Txtタイ材腐食代, TEXT(Txtタイ材腐食代), nullptr, "Txtタイ材腐食代", "B62", "タイ材腐食代 Δd 片面 (mm)", "タイ材腐食代", C::Decimal, D::TwoDecimals, K::NotEmpty, W, D::TwoDecimals, 5,
     SAVED(in.TieRodCorrosion / 2)},
    {F::TxtTRL, TEXT(TxtTRL), nullptr, "TxtTRL", "B63", "タイ材取付点 T.R.L (m)", "T.R.L", C::Signed, D::Signed, K::NotEmpty, W, D::Signed, 6,
     SAVED(in.TieRodLevel)},
    {F::Txtタイ材取付一本, TEXT(Txtタイ材取付一本), nullptr, "Txtタイ材取付一本", "B64", "1本当りの有効幅 (m)、C列 間隔(本)、D列 取付間隔 (m)", "タイ材一本当りの有効幅", C::Decimal, D::ThreeDecimals, K::NotEmptyNorZero, W, D::ThreeDecimals, 5,
     SAVED(in.TiePileWidth)},
    {F::Cmbタイ材間隔, TEXT(Cmbタイ材間隔), nullptr, "Cmbタイ材間隔", "C64", nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, SAVED(in.TiePileInterval)},
    {F::Txtタイ材取付間隔, TEXT(Txtタイ材取付間隔), nullptr, "Txtタイ材取付間隔", "D64", nullptr, nullptr, C::None, D::Keep, K::None, W, D::ThreeDecimals, 6,
     SAVED(in.TieRodSpacing)},
    // wale
    {F::Cmb腹起し, TEXT(Cmb腹起し), nullptr, "Cmb腹起し", "B66", "使用腹起し", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, SAVED(in.WaleSection)},
    {F::Txt腹Z, TEXT(Txt腹Z), nullptr, "Txt腹Z", "B67", "腹起し 1本の断面係数 Z (cm3)", "腹起し断面係数Z", C::Decimal, D::Keep, K::NotEmptyNorZero, W, D::Plain, 5,
     SAVED(in.WaleModulus / 2)},
    {F::Txt腹起しの材料, TEXT(Txt腹起しの材料), nullptr, "Txt腹起しの材料", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, nullptr},
    // anchorage
    {F::Opnチャン, nullptr, FLAG(Opnチャン), "Opnチャン", "B69", "控え工の計算方式", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     SAVED(std::string(sheet_pile_design::AnchorMethodText(in.Method)))},
    {F::Opn港研C, nullptr, FLAG(Opn港研C), "Opn港研C", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, nullptr},
    {F::Opn港研S, nullptr, FLAG(Opn港研S), "Opn港研S", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, nullptr},
    {F::Cmb控え工形式, TEXT(Cmb控え工形式), nullptr, "Cmb控え工形式", "B70", "控え工の形式", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, SAVED(in.AnchorTypeText)},
    {F::Txt控え腐食代, TEXT(Txt控え腐食代), nullptr, "Txt控え腐食代", "B71", "控え工腐食代 (mm)", "控え工腐食代", C::Decimal, D::TwoDecimals, K::NotEmpty, W, D::TwoDecimals, 5,
     SAVED(in.AnchorCorrosion)},
    {F::Cmb控え工記号, TEXT(Cmb控え工記号), nullptr, "Cmb控え工記号", "B72", "控え工の使用材質", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0, SAVED(in.AnchorGrade)},
    {F::Txt控え弾性係数, TEXT(Txt控え弾性係数), nullptr, "Txt控え弾性係数", "B73", "控え工鋼材の弾性係数 E (kN/mm2)", "控え工鋼材弾性係数E", C::Digits, D::TwoDecimals, K::NotEmpty, W, D::Plain, 5,
     SAVED(in.AnchorYoungModulus)},
    {F::Txt横抵抗定数k, TEXT(Txt横抵抗定数k), nullptr, "Txt横抵抗定数k", "B74", "横抵抗定数 k", "横抵抗定数", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 6,
     SAVED(in.LateralResistanceK)},
    {F::Cmb控え使用杭, TEXT(Cmb控え使用杭), nullptr, "Cmb控え使用杭", "B75", "控え工の使用杭 (鋼管杭: φ径×厚t)", nullptr, C::None, D::Keep, K::None, R, D::Keep, 0,
     SAVED(in.AnchorSection)},
    {F::Txt控Fai, TEXT(Txt控Fai), nullptr, "Txt控Fai", nullptr, nullptr, "控え工鋼管杭のφ", C::Decimal, D::OneDecimal, K::NotEmptyNorZero, R, D::OneDecimal, 6, nullptr},
    {F::Txt控t, TEXT(Txt控t), nullptr, "Txt控t", nullptr, nullptr, "控え工鋼管杭のt", C::Decimal, D::OneDecimal, K::NotEmptyNorZero, R, D::Keep, 4, nullptr},
    {F::Txt控え杭0, TEXTI(Txt控え杭, 0), nullptr, "Txt控え杭(0)", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 3, nullptr},
    {F::Txt控え杭1, TEXTI(Txt控え杭, 1), nullptr, "Txt控え杭(1)", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 3, nullptr},
    {F::Txt控え杭2, TEXTI(Txt控え杭, 2), nullptr, "Txt控え杭(2)", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 2, nullptr},
    {F::Txt控え杭3, TEXTI(Txt控え杭, 3), nullptr, "Txt控え杭(3)", nullptr, nullptr, nullptr, C::None, D::Keep, K::None, R, D::Keep, 2, nullptr},
    {F::Txt控え工天端高, TEXT(Txt控え工天端高), nullptr, "Txt控え工天端高", "B76", "控え工天端高 (m)", "控え工天端高", C::Signed, D::TwoDecimals, K::NotEmpty, W, D::Signed, 6,
     SAVED(in.AnchorTopLevel)},
    {F::Txt控え許容変位常, TEXT(Txt控え許容変位常), nullptr, "Txt控え許容変位常", "B77", "控え工の許容変位量 常時 (cm)", "控え工頭部許容変位量常時", C::Decimal, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 4,
     SAVED(in.AnchorAllowDispNormal)},
    {F::Txt控え許容変位地, TEXT(Txt控え許容変位地), nullptr, "Txt控え許容変位地", "B78", "控え工の許容変位量 地震時 (cm)", "控え工頭部許容変位量地震時", C::Decimal, D::OneDecimal, K::NotEmptyNorZero, W, D::OneDecimal, 4,
     SAVED(in.AnchorAllowDispSeismic)},
    {F::Txt控えモーメントI0, TEXTI(Txt控えモーメントI, 0), nullptr, "Txt控えモーメントI(0)", "B79", "控え工 I 腐食前", "控え矢板断面二次モーメントI(腐食前)", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.AnchorInertia)},
    {F::Txt控え係数Z0, TEXTI(Txt控え係数Z, 0), nullptr, "Txt控え係数Z(0)", "B80", "控え工 Z 腐食前", "控え矢板断面係数Z(腐食前)", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.AnchorModulus)},
    {F::Txt控えモーメントI1, TEXTI(Txt控えモーメントI, 1), nullptr, "Txt控えモーメントI(1)", "B81", "控え工 I 腐食後", "控え矢板断面二次モーメントI(腐食後)", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.AnchorInertiaCorroded)},
    {F::Txt控え係数Z1, TEXTI(Txt控え係数Z, 1), nullptr, "Txt控え係数Z(1)", "B82", "控え工 Z 腐食後", "控え矢板断面係数Z(腐食後)", C::Digits, D::Whole, K::NotEmptyNorZero, W, D::Plain, 8,
     SAVED(in.AnchorModulusCorroded)},
};
// clang-format on
#undef SAVED
#undef TEXT
#undef TEXTI
#undef FLAG

constexpr bool RowsFollowTheFields()
{
    for (std::size_t i = 0; i < std::size(kRows); ++i)
        if (static_cast<std::size_t>(kRows[i].field) != i)
            return false;
    return true;
}
static_assert(RowsFollowTheFields(), "one row per field, in the order of Field");

// A number as the user or the program would write it: digits with at most
// one point, nothing else.
bool IsPlainNumber(std::string_view text)
{
    if (text.empty())
        return false;
    bool digit = false;
    bool point = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            digit = true;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return false;
        }
    }
    return digit;
}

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
        start = at + separator.size();
    }
}

constexpr std::string_view kTimes = "×";
constexpr std::string_view kPhi = "φ";

}  // namespace

std::span<const FieldRow> AnchoredWallFieldRows()
{
    return kRows;
}

const FieldRow& RowOf(Field field)
{
    return kRows[static_cast<std::size_t>(field)];
}

std::vector<ConditionCell> AnchoredWallConditionCells(const sheet_pile_design::AnchoredWallInputs& inputs,
                                                      const sheet_pile_design::AnchoredWallFormTexts& texts)
{
    std::vector<ConditionCell> cells;
    const bool pipe = inputs.FrontKind != sheet_pile_design::FrontPileKind::SteelSheetPile;
    for (const FieldRow& row : kRows) {
        if (!row.cell || !row.saved)
            continue;
        // The template's C45 stays for a wall of sheet piles, which has no thickness.
        if (row.field == Field::Cmb前t && !pipe)
            continue;
        cells.push_back({row.cell, row.saved(inputs, texts)});
    }
    return cells;
}

std::vector<RowCaption> AnchoredWallConditionCaptions()
{
    std::vector<RowCaption> captions = {
        {43, "控え式矢板　前面矢板"}, {60, "タイ材"}, {65, "腹起し"}, {68, "控え工"}};
    for (const FieldRow& row : kRows) {
        if (!row.cell || !row.caption || row.cell[0] != 'B')
            continue;
        captions.push_back({std::atoi(row.cell + 1), row.caption});
    }
    return captions;
}

namespace {

constexpr std::string_view kSignedChars = "0123456789.+-";
// A box that takes only digits from the keyboard may still hold a point: the
// window writes "27.0" and "42.0" into such boxes, two of them are formatted
// with decimals when left, and the user edits the digits around that point.
constexpr std::string_view kDecimalChars = "0123456789.";
// The I and Z the window computes from its tables and the corrosion allowance
// (three figures, whole numbers) can be negative when the allowance exceeds a
// wall thickness, and longer than the box for a large anchorage pipe typed
// by the user; a project the program saved must open again, so these boxes
// take what the computation can give, up to the largest number any box takes.
constexpr std::string_view kComputedChars = "0123456789.-";
constexpr int kComputedLength = 24;

bool ComputedByTheWindow(Field field)
{
    switch (field) {
    case Field::Txt前モーメントI0: case Field::Txt前係数Z0: case Field::Txt前モーメントI1: case Field::Txt前係数Z1:
    case Field::Txt控えモーメントI0: case Field::Txt控え係数Z0: case Field::Txt控えモーメントI1: case Field::Txt控え係数Z1:
        return true;
    default:
        return false;
    }
}

typed_input::BoxFormat FormatOf(Display display)
{
    switch (display) {
    case Display::Signed: return typed_input::BoxFormat::Signed;
    case Display::Whole: return typed_input::BoxFormat::Whole;
    case Display::OneDecimal: return typed_input::BoxFormat::OneDecimal;
    case Display::TwoDecimals: return typed_input::BoxFormat::TwoDecimals;
    case Display::ThreeDecimals: return typed_input::BoxFormat::ThreeDecimals;
    case Display::Plain: case Display::Keep: break;
    }
    return typed_input::BoxFormat::Shortest;
}

typed_input::BoxRule SavedRule(const FieldRow& row, Display format)
{
    typed_input::BoxRule rule;
    rule.maxLength = row.maxLength;
    rule.format = FormatOf(format);
    switch (row.chars) {
    case CharSet::Signed: rule.allowed = kSignedChars; break;
    case CharSet::Decimal:
    case CharSet::Digits: rule.allowed = kDecimalChars; break;
    case CharSet::None: break;  // no filter: any printable character
    }
    if (ComputedByTheWindow(row.field)) {
        rule.allowed = kComputedChars;
        rule.maxLength = kComputedLength;
    }
    return rule;
}

}  // namespace

std::optional<std::string> SavedNumberText(const FieldRow& row, double value)
{
    typed_input::BoxRule rule = SavedRule(row, row.read);
    // A box without a filter that holds a number is one only the window
    // writes (the tie spacing, a product of two unsigned boxes).
    if (rule.allowed.empty())
        rule.allowed = kDecimalChars;
    return typed_input::TextForSavedNumber(value, rule);
}

bool SavedTextFits(const FieldRow& row, std::string_view text)
{
    const typed_input::BoxRule rule = SavedRule(row, row.leave);
    if (typed_input::CouldBeTyped(text, rule))
        return true;
    if (row.leave == Display::Keep || rule.allowed.empty())
        return false;
    const auto shown = typed_input::TextForSavedNumber(ValueOfText(text), rule);
    return shown && *shown == text;
}

std::optional<std::array<std::string, 4>> SplitHSize(std::string_view size)
{
    const std::vector<std::string_view> parts = SplitAt(size, kTimes);
    if (parts.size() != 4)
        return std::nullopt;
    std::array<std::string, 4> out;
    for (std::size_t i = 0; i < 4; ++i) {
        if (!IsPlainNumber(parts[i]))
            return std::nullopt;
        out[i] = std::string(parts[i]);
    }
    return out;
}

std::optional<PipeSize> SplitPipeSize(std::string_view size)
{
    if (!size.starts_with(kPhi))
        return std::nullopt;
    size.remove_prefix(kPhi.size());
    const std::size_t at = size.find(kTimes);
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string_view diameter = size.substr(0, at);
    std::string_view thickness = size.substr(at + kTimes.size());
    if (!thickness.ends_with('t'))
        return std::nullopt;
    thickness.remove_suffix(1);
    if (!IsPlainNumber(diameter) || !IsPlainNumber(thickness))
        return std::nullopt;
    return PipeSize{std::string(diameter), std::string(thickness)};
}

}  // namespace anchored_wall_fields
