/*
 * Builds the two sample inputs as the window's texts. A shared base sets the title, the water
 * levels and unit weight, several loads and angles, the standard option and the pitch, and it
 * fills every row with one sand layer. The kind then sets its own levels, seismic coefficient,
 * loads, wall friction angle, layer count and the rows within that count.
 */
#include "earth_pressure/core/SampleInput.h"

namespace earth_pressure {

namespace {

constexpr SoilType kSand = SoilType::Sand;
constexpr SoilType kClay = SoilType::Clay;

// A row as the window shows it: the soil type as the entry of its list.
EarthPressureLayerTexts Layer(const char* bottom, SoilType soil, const char* gt, const char* gs,
                              const char* phi, const char* c)
{
    return {bottom, SoilTypeText(soil), gt, gs, phi, c, "0.00", "0.00"};
}

EarthPressureLayerTexts UnusedLayer()
{
    return Layer("±0.00", kSand, "18.0", "10.0", "40.0", "0.0");
}

// The texts both samples share.
EarthPressureFormTexts Common()
{
    EarthPressureFormTexts t;
    t.Txtタイトル = "サンプルデータ";
    t.TxtLWL = "±0.00";
    t.Txt水の単位体積重量 = "10.1";
    t.Txt受荷重常 = "0.0";
    t.Txt受荷重地 = "0.0";
    t.Txt鉛直角 = "0.0";
    t.Txt主水平角 = "0.0";
    t.Txt受水平角 = "0.0";
    t.Opn港湾基準 = true;
    t.Cmb動水圧計算ピッチ = "1.00";
    // The rows are filled before the kind's rows are set, so rows past the layer count keep this
    // sand layer rather than empty texts.
    t.Layers.fill(UnusedLayer());
    return t;
}

}  // namespace

EarthPressureFormTexts SampleInputTexts(int kind)
{
    EarthPressureFormTexts t = Common();
    // Any kind other than 0 gives the second sample.
    if (kind == 0) {
        t.Txt地表面高 = "+3.00";
        t.Txt設計水深 = "-12.60";
        t.TxtHWL = "+1.50";
        t.TxtRWL = "+1.00";
        t.Txt設計震度 = "0.19";
        t.Txt主荷重常 = "30.0";
        t.Txt主荷重地 = "15.0";
        t.Txt壁面摩擦角 = "15.0";
        t.Txt動水圧計算水位 = "+1.00";
        // The count entry matches the five rows set below; rows 5 and up stay unused.
        t.Cmb土層層数 = "5";
        t.Layers[0] = Layer("-8.10", kSand, "18.0", "10.0", "40.0", "0.0");
        t.Layers[1] = Layer("-11.00", kSand, "18.0", "10.0", "34.0", "0.0");
        t.Layers[2] = Layer("-17.50", kSand, "18.0", "10.0", "38.0", "0.0");
        t.Layers[3] = Layer("-24.50", kClay, "18.0", "6.3", "30.0", "60.0");
        t.Layers[4] = Layer("-32.00", kClay, "18.0", "7.7", "30.0", "150.0");
    } else {
        t.Txt地表面高 = "+3.50";
        t.Txt設計水深 = "-7.50";
        t.TxtHWL = "+2.25";
        t.TxtRWL = "+1.50";
        t.Txt設計震度 = "0.20";
        t.Txt主荷重常 = "20.0";
        t.Txt主荷重地 = "10.0";
        t.Txt壁面摩擦角 = "15";
        t.Txt動水圧計算水位 = "+1.50";
        // With one layer, only row 0 is replaced.
        t.Cmb土層層数 = "1";
        t.Layers[0] = Layer("-22.50", kSand, "18.0", "10.0", "30.0", "0.0");
    }
    return t;
}

}  // namespace earth_pressure
