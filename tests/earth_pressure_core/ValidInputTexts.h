#pragma once
// A valid earth-pressure input shared by the tests of its checks: two sand
// layers over a clay layer under the port standard.

#include "earth_pressure/core/InputFields.h"

namespace valid_input {

inline const char* const kSand = "砂質土";
inline const char* const kClay = "粘性土";

inline earth_pressure::EarthPressureLayerTexts Layer(const char* bottom, const char* soil, const char* phi,
                                                     const char* c, const char* gammaD = "10.0")
{
    return {bottom, soil, "18.0", gammaD, phi, c, "0.00", "0.00"};
}

// The levels, the hydrodynamic pressure, the angles and the layers.
inline void FillLevelsAnglesAndLayers(earth_pressure::EarthPressureFormTexts& t)
{
    t.Txt地表面高 = "+3.00";
    t.Txt設計水深 = "-12.60";
    t.TxtHWL = "+1.50";
    t.TxtLWL = "±0.00";
    t.TxtRWL = "+1.00";
    t.Txt動水圧計算水位 = "+1.00";
    t.Cmb動水圧計算ピッチ = "1.00";
    t.Opn港湾基準 = true;
    t.Txt壁面摩擦角 = "15.0";
    t.Txt鉛直角 = "0.0";
    t.Txt主水平角 = "0.0";
    t.Txt受水平角 = "0.0";
    t.Cmb土層層数 = "3";
    t.Layers[0] = Layer("-8.10", kSand, "40.0", "0.0");
    t.Layers[1] = Layer("-11.00", kSand, "34.0", "0.0");
    t.Layers[2] = Layer("-24.50", kClay, "30.0", "60.0", "6.3");
}

}  // namespace valid_input
