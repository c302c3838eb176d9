#include "earth_pressure/core/EarthPressureReactions.h"

namespace earth_pressure {

EarthPressureFormTexts AfterResidualWaterLevelEdit(EarthPressureFormTexts t)
{
    t.Txt動水圧計算水位 = t.TxtRWL;
    return t;
}

}  // namespace earth_pressure
