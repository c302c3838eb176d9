/*
 * Holds the two field tables of the earth-pressure window (general fields and the columns of the
 * layer rows) and the checks that judge the window's texts before a run. JudgeEarthPressureInput
 * runs the checks in a fixed order: one number per numeric box, the order of levels and angles,
 * each box's own rule, geometry, and finally a trial computation of the rows. The trial reads the
 * texts into variables, cuts the sub-layer table and computes the layers. An InputQuantityError
 * from it is mapped back to one field, and for the seismic coefficient the run is repeated with
 * altered texts. Lookups by control name throw std::logic_error for a name missing from the
 * tables, so every literal name used here must match a table row.
 */
#include "earth_pressure/core/InputFields.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "earth_pressure/core/DomainValues.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "shell/core/BoxJudge.h"

namespace earth_pressure {
namespace {

using T = EarthPressureFormTexts;
using V = EarthPressureVariables;
using L = EarthPressureLayerTexts;
using S = SoilLayer;
using field_table::SavedValue;
// Single-letter names for the column values of the tables below, so each table row stays on one
// line.
constexpr field_table::ControlType Box = field_table::ControlType::TextBox;
constexpr field_table::ControlType List = field_table::ControlType::List;
constexpr field_table::ControlType Option = field_table::ControlType::Option;
constexpr field_table::CharSet Any = field_table::CharSet::None;
constexpr field_table::CharSet Signed = field_table::CharSet::Signed;
constexpr field_table::CharSet Unsigned = field_table::CharSet::Decimal;
using D = BoxFormat;
using K = field_table::Check;
constexpr field_table::Restore R = field_table::Restore::ByReader;
constexpr field_table::Restore W = field_table::Restore::Write;

// The layer-count box reads like an integer variable: nearest integer, halves
// to even, 16 bits.
std::int16_t LayerCountOfText(const std::string& text)
{
    // std::nearbyint rounds in the current rounding mode, by default to nearest with halves to
    // even: "2.5" gives 2 and "3.5" gives 4. The negated range test also refuses NaN, because
    // every comparison with NaN is false.
    const double v = std::nearbyint(RunValueOfText(text));
    if (!(v >= -32768.0 && v <= 32767.0)) {
        throw CalcError("層数が整数の範囲を超えています");
    }
    return static_cast<std::int16_t>(v);
}

// TEXT and FLAG expand to the same lambda, a pointer to the snapshot member; the two names only
// tell a text column from a flag column in the tables.
#define TEXT(m) [](auto& t) { return &t.m; }
#define FLAG(m) [](auto& t) { return &t.m; }
// The value a run takes from the text, and the value the cell keeps.
#define NUMBER(m, var) \
    [](const auto& t, auto& v) { v.var = RunValueOfText(t.m); }, [](const auto& v, const auto&) -> SavedValue { return v.var; }
// The title is copied as text without being read as a number, and the cell keeps that same text.
#define TITLE(m) \
    [](const T& t, V& v) { v.CalcTitle = t.m; }, [](const V& v, const T&) -> SavedValue { return v.CalcTitle; }
// The option's flag picks the port standard when on and the fishing-port standard when off; the
// cell keeps the standard as text, not the flag.
#define STANDARD(m) \
    [](const T& t, V& v) { v.Standard = t.m ? DesignStandard::Port : DesignStandard::FishingPort; }, \
    [](const V& v, const T&) -> SavedValue { return DesignStandardText(v.Standard); }
// The count goes through LayerCountOfText, so a value outside 16 bits throws CalcError while the
// texts are read; the cell keeps it as a double.
#define COUNT(m) \
    [](const T& t, V& v) { v.LayerCount = LayerCountOfText(t.m); }, \
    [](const V& v, const T&) -> SavedValue { return double(v.LayerCount); }
#define SOIL(m) \
    [](const L& t, S& v) { v.Soil = SoilTypeOfText(t.m); }, [](const S& v, const L&) -> SavedValue { return SoilTypeText(v.Soil); }

// clang-format off
const InputField kGeneral[] = {
    // control             type    snapshot text               flag                cell   caption in "Condition"             box label                       check label                      chars     left           check                restore read           len  run value and saved value
    {"Txtタイトル",          Box,    TEXT(Txtタイトル),          nullptr,            "B3",  "タイトル",                         "",                             nullptr,                         Any,      D::Keep,       K::None,             W, D::Plain,       60, TITLE(Txtタイトル)},
    {"Txt地表面高",          Box,    TEXT(Txt地表面高),          nullptr,            "B4",  "地表面高 (m)",                     "地表面高",                     "地表面高",                      Signed,   D::Signed,     K::NotEmpty,         W, D::Signed,      6, NUMBER(Txt地表面高, GroundLevel)},
    {"Txt設計水深",          Box,    TEXT(Txt設計水深),          nullptr,            "B5",  "設計水深 (m)",                     "設計水深",                     nullptr,                         Signed,   D::Signed,     K::NotEmpty,         W, D::Signed,      6, NUMBER(Txt設計水深, SeabedLevel)},
    {"TxtHWL",              Box,    TEXT(TxtHWL),              nullptr,            "B6",  "H.W.L. (m)",                      "H.W.L",                        "HWL",                           Signed,   D::Signed,     K::NotEmpty,         W, D::Signed,      6, NUMBER(TxtHWL, HighWaterLevel)},
    {"TxtLWL",              Box,    TEXT(TxtLWL),              nullptr,            "B7",  "L.W.L. (m)",                      "L.W.L",                        "LWL",                           Signed,   D::Signed,     K::NotEmpty,         W, D::Signed,      6, NUMBER(TxtLWL, LowWaterLevel)},
    {"TxtRWL",              Box,    TEXT(TxtRWL),              nullptr,            "B8",  "R.W.L. (m)",                      "R.W.L",                        "RWL",                           Signed,   D::Signed,     K::NotEmpty,         W, D::Signed,      6, NUMBER(TxtRWL, ResidualWaterLevel)},
    {"Txt設計震度",          Box,    TEXT(Txt設計震度),          nullptr,            "B9",  "設計震度",                         "設計震度",                     nullptr,                         Unsigned, D::TwoDecimals, K::NotEmptyNorZero, W, D::TwoDecimals, 6, NUMBER(Txt設計震度, SeismicCoeff)},
    {"Txt水の単位体積重量",   Box,    TEXT(Txt水の単位体積重量),   nullptr,            "B10", "水の単位体積重量 (kN/m3)",          "水の単位体積重量",              nullptr,                         Unsigned, D::OneDecimal,  K::NotEmptyNorZero, W, D::TwoDecimals, 6, NUMBER(Txt水の単位体積重量, WaterUnitWeight)},
    {"Txt主荷重常",          Box,    TEXT(Txt主荷重常),          nullptr,            "B12", "上載荷重 主働側 常時 (kN/m2)",      "主働側常時上載荷重",            nullptr,                         Unsigned, D::OneDecimal,  K::NotEmpty,        W, D::OneDecimal,  6, NUMBER(Txt主荷重常, ActiveSurchargeNormal)},
    {"Txt主荷重地",          Box,    TEXT(Txt主荷重地),          nullptr,            "B13", "上載荷重 主働側 地震時 (kN/m2)",    "主働側地震時上載荷重",          nullptr,                         Unsigned, D::OneDecimal,  K::NotEmpty,        W, D::OneDecimal,  6, NUMBER(Txt主荷重地, ActiveSurchargeSeismic)},
    {"Txt受荷重常",          Box,    TEXT(Txt受荷重常),          nullptr,            "B15", "上載荷重 受働側 常時 (kN/m2)",      "受働側常時上載荷重",            nullptr,                         Unsigned, D::OneDecimal,  K::NotEmpty,        W, D::OneDecimal,  6, NUMBER(Txt受荷重常, PassiveSurchargeNormal)},
    {"Txt受荷重地",          Box,    TEXT(Txt受荷重地),          nullptr,            "B16", "上載荷重 受働側 地震時 (kN/m2)",    "受働側地震時上載荷重",          nullptr,                         Unsigned, D::OneDecimal,  K::NotEmpty,        W, D::OneDecimal,  6, NUMBER(Txt受荷重地, PassiveSurchargeSeismic)},
    {"Txt壁面摩擦角",        Box,    TEXT(Txt壁面摩擦角),        nullptr,            "B17", "壁面摩擦角 δ (度)",                "壁面摩擦角",                   "壁面摩擦角δ",                   Unsigned, D::OneDecimal,  K::NotEmptyNorZero, W, D::OneDecimal,  6, NUMBER(Txt壁面摩擦角, WallFrictionAngle)},
    {"Txt鉛直角",            Box,    TEXT(Txt鉛直角),            nullptr,            "B18", "壁面の鉛直角 ψ (度)",              "鉛直角",                       "鉛直角ψ",                       Unsigned, D::OneDecimal,  K::NotEmpty,        W, D::OneDecimal,  6, NUMBER(Txt鉛直角, WallInclination)},
    {"Txt主水平角",          Box,    TEXT(Txt主水平角),          nullptr,            "B19", "地表面の傾斜角 主働側 β (度)",      "主働側地表面が水平と成す角度", "主働側地表面が水平と成す角度β", Unsigned, D::OneDecimal,  K::NotEmpty,        W, D::OneDecimal,  6, NUMBER(Txt主水平角, ActiveSurfaceAngle)},
    {"Txt受水平角",          Box,    TEXT(Txt受水平角),          nullptr,            "B20", "地表面の傾斜角 受働側 β (度)",      "受働側地表面が水平と成す角度", "受働側地表面が水平と成す角度β", Unsigned, D::OneDecimal,  K::NotEmpty,        W, D::OneDecimal,  6, NUMBER(Txt受水平角, PassiveSurfaceAngle)},
    // On for the port standard; the option "Opn漁港基準" is its other half.
    {"Opn港湾基準",          Option, nullptr,                   FLAG(Opn港湾基準),  "B22", "設計基準",                         nullptr,                        nullptr,                         Any,      D::Keep,       K::None,             R, D::Plain,       0, STANDARD(Opn港湾基準)},
    {"Cmb動水圧計算ピッチ",   List,   TEXT(Cmb動水圧計算ピッチ),   nullptr,            "B25", "動水圧計算ピッチ (m)",              nullptr,                        nullptr,                         Any,      D::Keep,       K::None,             R, D::TwoDecimals, 0, NUMBER(Cmb動水圧計算ピッチ, HydroPitch)},
    {"Txt動水圧計算水位",     Box,    TEXT(Txt動水圧計算水位),     nullptr,            "B26", "動水圧計算水位 (m)",                "動水圧計算水位",                "動水圧計算水位",                 Signed,   D::Signed,     K::NotEmpty,        W, D::Signed,      6, NUMBER(Txt動水圧計算水位, HydroWaterLevel)},
    {"Cmb土層層数",          List,   TEXT(Cmb土層層数),          nullptr,            "B29", "土層の層数",                       nullptr,                        nullptr,                         Any,      D::Keep,       K::None,             R, D::Plain,       0, COUNT(Cmb土層層数)},
};

// One row per column of a layer row. The last column (clayOnly) is true for c, Z0 and the increase
// rate, and FirstNumberFault checks those three boxes only in clay rows.
const LayerField kLayer[] = {
    // control         type  snapshot text       flag     col  caption in "Condition" box label check label       chars     left           check    restore read           len run value and saved value                       by window row 1    grid clay
    {"Txt下側標高",     Box,  TEXT(Txt下側標高),  nullptr, "C", "下端標高 (m)",  nullptr,  "層の下側標高",    Signed,   D::Signed,     K::None, W, D::Signed,      6, NUMBER(Txt下側標高, BottomLevel),          false, "-8.10", 1, false},
    {"Cmb土質",         List, TEXT(Cmb土質),      nullptr, "D", "土質",          nullptr,  "層の土質",        Any,      D::Keep,       K::None, R, D::Plain,       0, SOIL(Cmb土質),                             false, "",      2, false},
    {"TxtGanmat",      Box,  TEXT(TxtGanmat),    nullptr, "E", "γt (kN/m3)",    nullptr,  "層のγt",          Unsigned, D::OneDecimal,  K::None, W, D::OneDecimal,  4, NUMBER(TxtGanmat, UnitWeightWet),          false, "18.0",  3, false},
    {"TxtGanmad",      Box,  TEXT(TxtGanmad),    nullptr, "F", "γ' (kN/m3)",    nullptr,  "層のγ'",          Unsigned, D::OneDecimal,  K::None, W, D::OneDecimal,  4, NUMBER(TxtGanmad, UnitWeightSubmerged),    false, "10.0",  4, false},
    {"TxtFai",         Box,  TEXT(TxtFai),       nullptr, "G", "φ (度)",        nullptr,  "層の内部摩擦角φ", Unsigned, D::OneDecimal,  K::None, W, D::OneDecimal,  4, NUMBER(TxtFai, FrictionAngle),             false, "40.0",  5, false},
    {"Txt粘着力",       Box,  TEXT(Txt粘着力),    nullptr, "H", "c (kN/m2)",     nullptr,  "層の粘着力c",     Unsigned, D::OneDecimal,  K::None, W, D::OneDecimal,  8, NUMBER(Txt粘着力, Cohesion),               false, "0.0",   6, true},
    {"TxtZ標高",        Box,  TEXT(TxtZ標高),     nullptr, "I", "Z0 (m)",        nullptr,  "層のZ=0時標高",   Signed,   D::Signed,     K::None, W, D::Signed,      6, NUMBER(TxtZ標高, CohesionRefLevel),        false, "0.00",  7, true},
    {"Txt増加割合",     Box,  TEXT(Txt増加割合),  nullptr, "J", "増加割合",       nullptr,  "層の増加割合",    Unsigned, D::OneDecimal,  K::None, W, D::TwoDecimals, 6, NUMBER(Txt増加割合, CohesionIncreaseRate),  false, "0.00",  8, true},
};
// clang-format on
#undef TEXT
#undef FLAG
#undef NUMBER
#undef TITLE
#undef STANDARD
#undef COUNT
#undef SOIL

// A name missing from kGeneral is an error in this file's literals, not in the input, hence
// std::logic_error rather than a fault.
const InputField& General(std::string_view control)
{
    const InputField* f = GeneralInputField(control);
    if (!f)
        throw std::logic_error("no input field " + std::string(control));
    return *f;
}

// As General, over the layer columns.
const LayerField& Layer(std::string_view control)
{
    const LayerField* f = LayerInputField(control);
    if (!f)
        throw std::logic_error("no layer field " + std::string(control));
    return *f;
}

// For row 1 of TxtGanmat the fault reads "第2層のγt", and the focus goes to "TxtGanmat_1".
InputFault LayerFault(std::string_view control, int row)
{
    const LayerField& f = Layer(control);
    return {LayerFieldLabel(f, row), LayerControlName(f, row)};
}

// Loop bounds from the layer count: rounded to whole numbers, halves to
// even, and never beyond the eight rows the window has.
int LayersInUse(const std::string& countText)
{
    // "2.5" gives 2, "-1" gives 0, and a count above kMaxLayers is held at kMaxLayers, so loops
    // over in.Layers stay inside the array.
    const double n = std::nearbyint(RunValueOfText(countText));
    return int(std::clamp(n, 0.0, double(kMaxLayers)));
}

}  // namespace

// The check label wins when the row has one: TxtHWL is named "HWL", while Txt設計水深 has none and is
// named by its label "設計水深".
InputFault FaultOf(std::string_view control)
{
    const InputField& f = General(control);
    return {f.checkLabel ? f.checkLabel : f.label, f.control};
}

// The list of pitches has no label of its own in the table.
InputFault PitchFault()
{
    // Written out here because the pitch list's table row has neither a label nor a check label
    // for FaultOf to use.
    return {"動水圧計算ピッチ", "Cmb動水圧計算ピッチ"};
}

// Spans over the static tables, valid for the whole run of the program.
std::span<const InputField> GeneralInputFields() { return kGeneral; }
std::span<const LayerField> LayerInputFields() { return kLayer; }

// Throws std::logic_error only when the count's row is missing from kGeneral.
const InputField& LayerCountField() { return General("Cmb土層層数"); }

// Linear search in table order; the first row with that control name is returned.
const InputField* GeneralInputField(std::string_view control)
{
    for (const InputField& f : kGeneral)
        if (control == f.control)
            return &f;
    return nullptr;
}

const LayerField* LayerInputField(std::string_view control)
{
    for (const LayerField& f : kLayer)
        if (control == f.control)
            return &f;
    return nullptr;
}

// The row is shown 1-based: row 1 with check label "層のγt" gives "第2層のγt".
std::string LayerFieldLabel(const LayerField& field, int row)
{
    return "第" + std::to_string(row + 1) + field.checkLabel;
}

std::string LayerControlName(const LayerField& field, int row)
{
    // The window's controls of one column differ only by the 0-based suffix.
    return std::string(field.control) + "_" + std::to_string(row);
}

std::string ConditionLayerCell(const LayerField& field, int row)
{
    // Rows follow on from kConditionFirstLayerRow: TxtFai (column G) of row 3 gives "G35".
    return std::string(field.cell) + std::to_string(kConditionFirstLayerRow + row);
}

std::optional<InputFault> FirstInputFault(const EarthPressureFormTexts& in,
                                          const std::array<bool, kMaxLayers>& phiEnabled)
{
    // The levels must fall or stay equal from top to bottom: ground, HWL, RWL, LWL, seabed. A
    // break names the upper field of the pair, so an HWL of 3.0 under a ground level of 2.5 names
    // 地表面高.
    if (RunValueOfText(in.TxtHWL) > RunValueOfText(in.Txt地表面高))
        return FaultOf("Txt地表面高");
    if (RunValueOfText(in.TxtRWL) > RunValueOfText(in.TxtHWL))
        return FaultOf("TxtHWL");
    if (RunValueOfText(in.TxtLWL) > RunValueOfText(in.TxtRWL))
        return FaultOf("TxtRWL");
    if (RunValueOfText(in.Txt設計水深) > RunValueOfText(in.TxtLWL))
        return FaultOf("TxtLWL");
    // Only the port standard uses the hydrodynamic level, and it may not lie below the RWL.
    if (in.Opn港湾基準 && RunValueOfText(in.TxtRWL) > RunValueOfText(in.Txt動水圧計算水位))
        return FaultOf("Txt動水圧計算水位");
    // The wall friction angle must lie in (0, 30]. The other three angles may be 0 but not above
    // 30, and an empty text fails for each of them.
    if (in.Txt壁面摩擦角.empty() || RunValueOfText(in.Txt壁面摩擦角) > 30 || RunValueOfText(in.Txt壁面摩擦角) == 0)
        return FaultOf("Txt壁面摩擦角");
    if (in.Txt鉛直角.empty() || RunValueOfText(in.Txt鉛直角) > 30)
        return FaultOf("Txt鉛直角");
    if (in.Txt主水平角.empty() || RunValueOfText(in.Txt主水平角) > 30)
        return FaultOf("Txt主水平角");
    if (in.Txt受水平角.empty() || RunValueOfText(in.Txt受水平角) > 30)
        return FaultOf("Txt受水平角");

    // Layer bottoms must fall strictly. Equal or rising bottoms name the upper layer of the pair:
    // bottoms -5.0 and -5.0 name Txt下側標高_0.
    const int n = LayersInUse(in.Cmb土層層数);
    for (int j = 0; j + 1 < n; ++j) {
        if (RunValueOfText(in.Layers[std::size_t(j + 1)].Txt下側標高) >= RunValueOfText(in.Layers[std::size_t(j)].Txt下側標高))
            return LayerFault("Txt下側標高", j);
    }
    for (int i = 0; i < n; ++i) {
        const EarthPressureLayerTexts& l = in.Layers[std::size_t(i)];
        // The soil type is read before the empty test, but the empty test looks at the list's own
        // text.
        const SoilType soil = SoilTypeOfText(l.Cmb土質);
        if (l.Cmb土質.empty())
            return LayerFault("Cmb土質", i);
        if (l.TxtGanmat.empty())
            return LayerFault("TxtGanmat", i);
        if (l.TxtGanmad.empty())
            return LayerFault("TxtGanmad", i);
        // A clay row's φ box is disabled and cannot take the focus: the
        // soil-type list of that row can, and it is what would change it.
        if (l.TxtFai.empty()) {
            InputFault fault = LayerFault("TxtFai", i);
            if (!phiEnabled[std::size_t(i)])
                fault.control = LayerControlName(Layer("Cmb土質"), i);
            return fault;
        }
        // A clay row's φ text only has to be non-empty; a zero φ is refused in sand rows only.
        if (soil == SoilType::Sand && RunValueOfText(l.TxtFai) == 0)
            return LayerFault("TxtFai", i);
        // Here the three clay boxes only need text. A c and an increase rate that are both 0 are
        // refused later, by FirstGeometryFault.
        if (soil == SoilType::Clay) {
            if (l.Txt粘着力.empty())
                return LayerFault("Txt粘着力", i);
            if (l.TxtZ標高.empty())
                return LayerFault("TxtZ標高", i);
            if (l.Txt増加割合.empty())
                return LayerFault("Txt増加割合", i);
        }
    }
    return std::nullopt;
}

std::optional<InputFault> FirstGeometryFault(const EarthPressureFormTexts& in)
{
    // Uses the same clamped count as FirstInputFault, so both walk the same rows.
    const int n = LayersInUse(in.Cmb土層層数);
    // Without a layer there is no soil to press on the wall.
    if (n == 0)
        return InputFault{"土層層数", "Cmb土層層数"};
    if (n > 0) {
        // A first layer must start below the ground: one ending at or above
        // it would be printed with a thickness of 0 or less.
        if (RunValueOfText(in.Layers[0].Txt下側標高) >= RunValueOfText(in.Txt地表面高))
            return LayerFault("Txt下側標高", 0);
        // The passive side lies below the seabed: the layers must go on
        // below it, or the passive side has no row.
        if (RunValueOfText(in.Layers[std::size_t(n - 1)].Txt下側標高) >= RunValueOfText(in.Txt設計水深))
            return LayerFault("Txt下側標高", n - 1);
    }
    // Under the port standard the hydrodynamic level lies between the RWL (FirstInputFault) and
    // the ground (here).
    if (in.Opn港湾基準 && RunValueOfText(in.Txt動水圧計算水位) > RunValueOfText(in.Txt地表面高))
        return FaultOf("Txt動水圧計算水位");
    // The hydrodynamic zone is cut at this pitch: none chosen cuts nothing.
    if (in.Opn港湾基準 && !(RunValueOfText(in.Cmb動水圧計算ピッチ) > 0))
        return PitchFault();
    for (int i = 0; i < n; ++i) {
        // The run cuts its rows at levels above kCutSentinel; a layer ending
        // there would be taken for no cut at all.
        if (RunValueOfText(in.Layers[std::size_t(i)].Txt下側標高) <= kCutSentinel)
            return LayerFault("Txt下側標高", i);
    }
    for (int i = 0; i < n; ++i) {
        const EarthPressureLayerTexts& l = in.Layers[std::size_t(i)];
        // A soil without weight in air and under water gives no stress for
        // its coefficients to act on.
        if (RunValueOfText(l.TxtGanmat) == 0 && RunValueOfText(l.TxtGanmad) == 0)
            return LayerFault("TxtGanmat", i);
        // Without an increase with depth the cohesion stays 0 through the
        // layer, and the clay formulas divide by it.
        if (SoilTypeOfText(l.Cmb土質) == SoilType::Clay && RunValueOfText(l.Txt粘着力) == 0 && RunValueOfText(l.Txt増加割合) == 0)
            return LayerFault("Txt粘着力", i);
        // Sand whose friction angle is below the slope of the ground behind
        // the wall has no active coefficient.
        if (SoilTypeOfText(l.Cmb土質) == SoilType::Sand && RunValueOfText(l.TxtFai) <= RunValueOfText(in.Txt主水平角))
            return LayerFault("TxtFai", i);
    }
    return std::nullopt;
}

// Only the two list controls get entries; any other field gets an empty vector. A pitch of 0.5 is
// offered as "0.50".
std::vector<std::string> ListEntries(const InputField& field)
{
    std::vector<std::string> entries;
    const std::string_view control = field.control;
    if (control == "Cmb動水圧計算ピッチ") {
        for (const double pitch : kHydroPitches)
            entries.push_back(FormatNumber(pitch, "#0.00"));
    } else if (control == "Cmb土層層数") {
        for (int i = 1; i <= kMaxLayers; ++i)
            entries.push_back(std::to_string(i));
    }
    return entries;
}

std::vector<std::string> SoilTypeEntries()
{
    // Sand first, then clay, the order the list shows them in.
    return {SoilTypeText(SoilType::Sand), SoilTypeText(SoilType::Clay)};
}

std::array<bool, kMaxLayers> PhiBoxesInUse(const EarthPressureFormTexts& texts)
{
    // A sand row's alone: the checks ask it only of a row with a soil type.
    std::array<bool, kMaxLayers> inUse{};
    // An empty soil text or clay gives false, so only sand rows have their φ box in use.
    for (std::size_t i = 0; i < inUse.size(); ++i)
        inUse[i] = SoilTypeOfText(texts.Layers[i].Cmb土質) == SoilType::Sand;
    return inUse;
}

bool GeneralBoxInUse(const InputField& field, const EarthPressureFormTexts& texts)
{
    // Lists and options are never boxes in use; every text box is, apart from the hydrodynamic
    // level under the fishing-port standard.
    if (std::string_view(field.control) == "Txt動水圧計算水位")
        return texts.Opn港湾基準;
    return field.type == field_table::ControlType::TextBox;
}

std::optional<InputFault> FirstBoxFault(const EarthPressureFormTexts& texts)
{
    // Skips lists and options, boxes without a check of their own, and boxes not in use.
    for (const InputField& field : kGeneral) {
        if (field.type != field_table::ControlType::TextBox || field.check == field_table::Check::None ||
            !GeneralBoxInUse(field, texts))
            continue;
        const std::string& text = field_table::TextOf(field, texts);
        // The text is judged after shaping it as leaving the box would (field.leave), so a text
        // that the box would mend on leaving is not refused.
        if (field_table::CheckRefuses(field_table::ShapedAsLeft(text, field.leave), field.check))
            return FaultOf(field.control);
    }
    return std::nullopt;
}

std::optional<InputFault> FirstNumberFault(const EarthPressureFormTexts& texts)
{
    for (const InputField& field : kGeneral) {
        // Fields without a character set (the title, the lists, the option) hold no number to
        // test.
        if (field.chars == field_table::CharSet::None || !GeneralBoxInUse(field, texts))
            continue;
        if (!field_table::HoldsOneNumber(field_table::TextOf(field, texts)))
            return FaultOf(field.control);
    }
    // Only the rows in use are tested; texts left in rows past the count are ignored.
    const int n = LayersInUse(texts.Cmb土層層数);
    for (int i = 0; i < n; ++i) {
        const EarthPressureLayerTexts& row = texts.Layers[std::size_t(i)];
        const SoilType soil = SoilTypeOfText(row.Cmb土質);
        for (const LayerField& field : kLayer) {
            if (field.type != field_table::ControlType::TextBox || field.chars == field_table::CharSet::None)
                continue;
            const bool phi = std::string_view(field.control) == "TxtFai";
            // A row without a soil type skips both φ and the clay boxes, but its bottom, γt and γ'
            // are still tested.
            if ((phi && soil != SoilType::Sand) || (field.clayOnly && soil != SoilType::Clay))
                continue;
            if (!field_table::HoldsOneNumber(field_table::TextOf(field, row)))
                return LayerFault(field.control, i);
        }
    }
    return std::nullopt;
}

namespace {

// The rows of these texts as the run computes them; throws as the run.
void ComputeRows(const EarthPressureFormTexts& texts, std::optional<double> tieRodLevel)
{
    // The steps must run in this order: ComputeEarthPressureLayers expects freshly built rows. The
    // local table is thrown away, so only whether the steps throw matters.
    EarthPressureVariables vars;
    ReadEarthPressureInputTexts(texts, vars);
    EarthPressureTable rows;
    BuildEarthPressureSublayerTable(vars, tieRodLevel, rows);
    ComputeEarthPressureLayers(vars, rows);
}

// Whether the rows of these texts can be computed.
bool RowsCompute(const EarthPressureFormTexts& texts, std::optional<double> tieRodLevel)
{
    // Any CalcError counts as rows that cannot be computed; the message is dropped.
    try {
        ComputeRows(texts, tieRodLevel);
    } catch (const CalcError&) {
        return false;
    }
    return true;
}

// The angles of friction tried for a sand layer, up to the steepest.
constexpr const char* kTriedFrictionAngles[] = {"30.0", "45.0", "60.0", "75.0", "89.9"};

std::optional<InputFault> FaultOfSeismicCoeff(const InputQuantityError& error, const EarthPressureFormTexts& texts,
                                              std::optional<double> tieRodLevel)
{
    // The seismic coefficient comes first: when its smallest value mends the run, the coefficient
    // is named even if a larger φ would also have done.
    EarthPressureFormTexts tried = texts;
    tried.Txt設計震度 = kSmallestSeismicCoeff;
    if (RowsCompute(tried, tieRodLevel))
        return FaultOf("Txt設計震度");
    // With no valid layer in the error there is no φ to try, so no field is named.
    if (error.layer < 0 || error.layer >= kMaxLayers)
        return std::nullopt;
    for (const char* phi : kTriedFrictionAngles) {
        // Each try restarts from the user's texts, so only that one layer's φ differs from the
        // input.
        tried = texts;
        tried.Layers[static_cast<std::size_t>(error.layer)].TxtFai = phi;
        if (RowsCompute(tried, tieRodLevel))
            return LayerFault("TxtFai", error.layer);
    }
    return std::nullopt;
}

}  // namespace

std::optional<InputFault> FaultOfQuantity(const InputQuantityError& error, const EarthPressureFormTexts& texts,
                                          std::optional<double> tieRodLevel)
{
    // Apart from the seismic coefficient, each quantity names its box without another run; the
    // layer cases take the layer from the error.
    switch (error.quantity) {
    case InputQuantity::SeismicCoeff: return FaultOfSeismicCoeff(error, texts, tieRodLevel);
    case InputQuantity::HydroPitch: return PitchFault();
    case InputQuantity::LayerSubmergedWeight: return LayerFault("TxtGanmad", error.layer);
    case InputQuantity::LayerFrictionAngle: return LayerFault("TxtFai", error.layer);
    case InputQuantity::LayerCohesion: return LayerFault("Txt粘着力", error.layer);
    }
    // Reached only for a value outside the enumerators handled above.
    throw std::logic_error("no field for an input quantity");
}

std::optional<InputFault> FirstRunFault(const EarthPressureFormTexts& texts, std::optional<double> tieRodLevel)
{
    // Only InputQuantityError is caught; any other CalcError passes out of the judge unchanged.
    try {
        ComputeRows(texts, tieRodLevel);
    } catch (const InputQuantityError& e) {
        if (auto fault = FaultOfQuantity(e, texts, tieRodLevel))
            return fault;
        // Thrown on as a plain CalcError with the same message, so a caller that catches
        // InputQuantityError does not see it a second time.
        throw CalcError(e.what());
    }
    return std::nullopt;
}

std::optional<InputFault> JudgeEarthPressureInput(const EarthPressureFormTexts& texts,
                                                  const std::array<bool, kMaxLayers>& phiEnabled, Rows rows)
{
    // The first check that finds a fault ends the judging. FirstRunFault may throw CalcError
    // through this function when no single field is to blame.
    if (auto fault = FirstNumberFault(texts))
        return fault;
    if (auto fault = FirstInputFault(texts, phiEnabled))
        return fault;
    if (auto fault = FirstBoxFault(texts))
        return fault;
    if (auto fault = FirstGeometryFault(texts))
        return fault;
    // An anchored wall's rows are judged later with the tie-rod level, so here the trial run is
    // skipped.
    if (rows == Rows::JudgedWithTheDesign)
        return std::nullopt;
    return FirstRunFault(texts);
}

}  // namespace earth_pressure
