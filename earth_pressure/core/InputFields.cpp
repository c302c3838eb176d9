#include "earth_pressure/core/InputFields.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "numeric/NumberRules.h"

namespace earth_pressure {
namespace {

using T = EarthPressureFormTexts;
using V = EarthPressureVariables;
using L = EarthPressureLayerTexts;
using S = SoilLayer;
constexpr ControlType Box = ControlType::TextBox;
constexpr ControlType List = ControlType::List;
constexpr Typing Signed = Typing::Signed;
constexpr Typing Unsigned = Typing::Unsigned;

// clang-format off
const InputField kGeneral[] = {
    // control             type  snapshot text             value              variable                    cell   caption in "Condition"                shown                 typing    fmt chk box label                       check label
    {"Txtタイトル",          Box,  &T::Txtタイトル,          ValueKind::Title,  nullptr,                    "B3",  "タイトル",                           ShownAs::Text,        Typing::Free, 3, 3, "",                             ""},
    {"Txt地表面高",          Box,  &T::Txt地表面高,          ValueKind::Number, &V::GroundLevel,            "B4",  "地表面高 (m)",                       ShownAs::Level,       Signed,   0, 0, "地表面高",                     "地表面高"},
    {"Txt設計水深",          Box,  &T::Txt設計水深,          ValueKind::Number, &V::SeabedLevel,            "B5",  "設計水深 (m)",                       ShownAs::Level,       Signed,   0, 0, "設計水深",                     ""},
    {"TxtHWL",              Box,  &T::TxtHWL,              ValueKind::Number, &V::HighWaterLevel,         "B6",  "H.W.L. (m)",                        ShownAs::Level,       Signed,   0, 0, "H.W.L",                        "HWL"},
    {"TxtLWL",              Box,  &T::TxtLWL,              ValueKind::Number, &V::LowWaterLevel,          "B7",  "L.W.L. (m)",                        ShownAs::Level,       Signed,   0, 0, "L.W.L",                        "LWL"},
    {"TxtRWL",              Box,  &T::TxtRWL,              ValueKind::Number, &V::ResidualWaterLevel,     "B8",  "R.W.L. (m)",                        ShownAs::Level,       Signed,   0, 0, "R.W.L",                        "RWL"},
    {"Txt設計震度",          Box,  &T::Txt設計震度,          ValueKind::Number, &V::SeismicCoeff,           "B9",  "設計震度",                           ShownAs::TwoDecimals, Unsigned, 1, 1, "設計震度",                     ""},
    {"Txt水の単位体積重量",   Box,  &T::Txt水の単位体積重量,   ValueKind::Number, &V::WaterUnitWeight,        "B10", "水の単位体積重量 (kN/m3)",            ShownAs::TwoDecimals, Unsigned, 2, 1, "水の単位体積重量",              ""},
    {"Txt主荷重常",          Box,  &T::Txt主荷重常,          ValueKind::Number, &V::ActiveSurchargeNormal,  "B12", "上載荷重 主働側 常時 (kN/m2)",        ShownAs::OneDecimal,  Unsigned, 2, 0, "主働側常時上載荷重",            ""},
    {"Txt主荷重地",          Box,  &T::Txt主荷重地,          ValueKind::Number, &V::ActiveSurchargeSeismic, "B13", "上載荷重 主働側 地震時 (kN/m2)",      ShownAs::OneDecimal,  Unsigned, 2, 0, "主働側地震時上載荷重",          ""},
    {"Txt受荷重常",          Box,  &T::Txt受荷重常,          ValueKind::Number, &V::PassiveSurchargeNormal, "B15", "上載荷重 受働側 常時 (kN/m2)",        ShownAs::OneDecimal,  Unsigned, 2, 0, "受働側常時上載荷重",            ""},
    {"Txt受荷重地",          Box,  &T::Txt受荷重地,          ValueKind::Number, &V::PassiveSurchargeSeismic,"B16", "上載荷重 受働側 地震時 (kN/m2)",      ShownAs::OneDecimal,  Unsigned, 2, 0, "受働側地震時上載荷重",          ""},
    {"Txt壁面摩擦角",        Box,  &T::Txt壁面摩擦角,        ValueKind::Number, &V::WallFrictionAngle,      "B17", "壁面摩擦角 δ (度)",                  ShownAs::OneDecimal,  Unsigned, 2, 1, "壁面摩擦角",                   "壁面摩擦角δ"},
    {"Txt鉛直角",            Box,  &T::Txt鉛直角,            ValueKind::Number, &V::WallInclination,        "B18", "壁面の鉛直角 ψ (度)",                ShownAs::OneDecimal,  Unsigned, 2, 0, "鉛直角",                       "鉛直角ψ"},
    {"Txt主水平角",          Box,  &T::Txt主水平角,          ValueKind::Number, &V::ActiveSurfaceAngle,     "B19", "地表面の傾斜角 主働側 β (度)",        ShownAs::OneDecimal,  Unsigned, 2, 0, "主働側地表面が水平と成す角度", "主働側地表面が水平と成す角度β"},
    {"Txt受水平角",          Box,  &T::Txt受水平角,          ValueKind::Number, &V::PassiveSurfaceAngle,    "B20", "地表面の傾斜角 受働側 β (度)",        ShownAs::OneDecimal,  Unsigned, 2, 0, "受働側地表面が水平と成す角度", "受働側地表面が水平と成す角度β"},
    {"Opn港湾基準",          ControlType::Option, nullptr, ValueKind::Standard, nullptr,               "B22", "設計基準",                           ShownAs::Text,        Typing::Free, 0, 0, "",                         ""},
    {"Cmb動水圧計算ピッチ",   List, &T::Cmb動水圧計算ピッチ,   ValueKind::Number, &V::HydroPitch,             "B25", "動水圧計算ピッチ (m)",                ShownAs::TwoDecimals, Typing::Free, 0, 0, "",                         ""},
    {"Txt動水圧計算水位",     Box,  &T::Txt動水圧計算水位,     ValueKind::Number, &V::HydroWaterLevel,        "B26", "動水圧計算水位 (m)",                  ShownAs::Level,       Signed,   0, 1, "動水圧計算水位",               "動水圧計算水位"},
    {"Cmb土層層数",          List, &T::Cmb土層層数,          ValueKind::LayerCount, nullptr,                "B29", "土層の層数",                         ShownAs::Text,        Typing::Free, 0, 0, "",                         ""},
};

const LayerField kLayer[] = {
    // control         type  snapshot text     value                   variable                   col  caption in "Condition"  shown                 typing    fmt len row 1    grid  clay   check label
    {"Txt下側標高",     Box,  &L::Txt下側標高,   LayerValueKind::Number, &S::BottomLevel,           "C", "下端標高 (m)",  ShownAs::Level,       Signed,   0, 6, "-8.10", 1, false, "層の下側標高"},
    {"Cmb土質",         List, &L::Cmb土質,       LayerValueKind::Soil,   nullptr,                   "D", "土質",          ShownAs::Text,        Typing::Free, 0, 0, "",  2, false, "層の土質"},
    {"TxtGanmat",      Box,  &L::TxtGanmat,     LayerValueKind::Number, &S::UnitWeightWet,         "E", "γt (kN/m3)",    ShownAs::OneDecimal,  Unsigned, 2, 4, "18.0",  3, false, "層のγt"},
    {"TxtGanmad",      Box,  &L::TxtGanmad,     LayerValueKind::Number, &S::UnitWeightSubmerged,   "F", "γ' (kN/m3)",    ShownAs::OneDecimal,  Unsigned, 2, 4, "10.0",  4, false, "層のγ'"},
    {"TxtFai",         Box,  &L::TxtFai,        LayerValueKind::Number, &S::FrictionAngle,         "G", "φ (度)",        ShownAs::OneDecimal,  Unsigned, 2, 4, "40.0",  5, false, "層の内部摩擦角φ"},
    {"Txt粘着力",       Box,  &L::Txt粘着力,     LayerValueKind::Number, &S::Cohesion,              "H", "c (kN/m2)",     ShownAs::OneDecimal,  Unsigned, 2, 8, "0.0",   6, true,  "層の粘着力c"},
    {"TxtZ標高",        Box,  &L::TxtZ標高,      LayerValueKind::Number, &S::CohesionRefLevel,      "I", "Z0 (m)",        ShownAs::Level,       Signed,   0, 6, "0.00",  7, true,  "層のZ=0時標高"},
    {"Txt増加割合",     Box,  &L::Txt増加割合,   LayerValueKind::Number, &S::CohesionIncreaseRate,  "J", "増加割合",       ShownAs::TwoDecimals, Unsigned, 2, 6, "0.00",  8, true,  "層の増加割合"},
};
// clang-format on

const InputField& General(std::string_view control)
{
    const InputField* f = GeneralInputField(control);
    if (!f)
        throw std::logic_error("no input field " + std::string(control));
    return *f;
}

const LayerField& Layer(std::string_view control)
{
    const LayerField* f = LayerInputField(control);
    if (!f)
        throw std::logic_error("no layer field " + std::string(control));
    return *f;
}

InputFault FaultOf(std::string_view control)
{
    const InputField& f = General(control);
    return {f.checkLabel, f.control};
}

InputFault LayerFault(std::string_view control, int row)
{
    const LayerField& f = Layer(control);
    return {"第" + std::to_string(row + 1) + f.checkLabel, LayerControlName(f, row)};
}

double Val(const std::string& text) { return ValueOfText(text); }

// Loop bounds from the layer count: rounded to whole numbers, halves to
// even, and never beyond the eight rows the window has.
int LayersInUse(const std::string& countText)
{
    const double n = std::nearbyint(Val(countText));
    return int(std::clamp(n, 0.0, double(kMaxLayers)));
}

}  // namespace

std::span<const InputField> GeneralInputFields() { return kGeneral; }
std::span<const LayerField> LayerInputFields() { return kLayer; }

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

std::string LayerControlName(const LayerField& field, int row)
{
    return std::string(field.control) + "_" + std::to_string(row);
}

std::string ConditionLayerCell(const LayerField& field, int row)
{
    return std::string(field.conditionColumn) + std::to_string(kConditionFirstLayerRow + row);
}

std::optional<InputFault> FirstInputFault(const EarthPressureFormTexts& in,
                                          const std::array<bool, kMaxLayers>& phiEnabled)
{
    if (Val(in.TxtHWL) > Val(in.Txt地表面高))
        return FaultOf("Txt地表面高");
    if (Val(in.TxtRWL) > Val(in.TxtHWL))
        return FaultOf("TxtHWL");
    if (Val(in.TxtLWL) > Val(in.TxtRWL))
        return FaultOf("TxtRWL");
    if (Val(in.Txt設計水深) > Val(in.TxtLWL))
        return FaultOf("TxtLWL");
    if (in.Opn港湾基準 && Val(in.TxtRWL) > Val(in.Txt動水圧計算水位))
        return FaultOf("Txt動水圧計算水位");
    if (in.Txt壁面摩擦角.empty() || Val(in.Txt壁面摩擦角) > 30 || Val(in.Txt壁面摩擦角) == 0)
        return FaultOf("Txt壁面摩擦角");
    if (in.Txt鉛直角.empty() || Val(in.Txt鉛直角) > 30)
        return FaultOf("Txt鉛直角");
    if (in.Txt主水平角.empty() || Val(in.Txt主水平角) > 30)
        return FaultOf("Txt主水平角");
    if (in.Txt受水平角.empty() || Val(in.Txt受水平角) > 30)
        return FaultOf("Txt受水平角");

    const int n = LayersInUse(in.Cmb土層層数);
    for (int j = 0; j + 1 < n; ++j) {
        if (Val(in.Layers[std::size_t(j + 1)].Txt下側標高) >= Val(in.Layers[std::size_t(j)].Txt下側標高))
            return LayerFault("Txt下側標高", j);
    }
    for (int i = 0; i < n; ++i) {
        const EarthPressureLayerTexts& l = in.Layers[std::size_t(i)];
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
        if (soil == SoilType::Sand && Val(l.TxtFai) == 0)
            return LayerFault("TxtFai", i);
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

std::optional<InputFault> TieRodLevelFault(const std::string& tieRodLevel, const std::string& lwl)
{
    if (Val(tieRodLevel) <= Val(lwl))
        return InputFault{"タイ材取付点T.R.L", "TxtTRL"};
    return std::nullopt;
}

}  // namespace earth_pressure
