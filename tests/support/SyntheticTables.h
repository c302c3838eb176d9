#pragma once
// Earth-pressure tables made up for the design steps: rows of even
// thickness above and below a seabed at −7, as many as a test asks for.
// Shared by the tests that apply the steps' edits to the template.

#include "earth_pressure/core/EarthPressureRows.h"
#include "numeric/NumberRules.h"

#include <cstdint>

namespace synthetic_tables {

inline constexpr double kSeabed = -7.0;

// `above` rows from +0.5 down to the seabed at −7 (the tie rod at 0), then
// `below` rows over the 14 m under it on both sides, in case c of the table.
inline void FillCase(earth_pressure::EarthPressureTable& t, int c, int above, int below)
{
    const double h = (0.5 - kSeabed) / above;
    int k = 0;
    for (int i = 0; i < above; ++i, ++k) {
        auto& r = t.Row(c, 0, k);
        r.TopLevel = 0.5 - h * i;
        r.BottomLevel = i + 1 == above ? kSeabed : r.TopLevel - h;
        r.Thickness = RoundHalfUp(r.TopLevel - r.BottomLevel, 2);
        r.TotalTop = 5 + 10 * (0.5 - r.TopLevel);
        r.TotalBottom = 5 + 10 * (0.5 - r.BottomLevel);
    }
    const double hb = 14.0 / below;
    for (int i = 0; i < below; ++i, ++k) {
        for (int side = 0; side < 2; ++side) {
            auto& r = t.Row(c, side, side == 0 ? k : i);
            const double z0 = hb * i, z1 = hb * (i + 1);
            r.TopLevel = kSeabed - z0;
            r.BottomLevel = kSeabed - z1;
            r.Thickness = RoundHalfUp(hb, 2);
            r.TotalTop = side == 0 ? 80 + 5 * z0 : 200 * z0;
            r.TotalBottom = side == 0 ? 80 + 5 * z1 : 200 * z1;
        }
    }
    t.Row(c, 0, 0).RowCount = static_cast<std::int16_t>(k - 1);
    t.Row(c, 1, 0).RowCount = static_cast<std::int16_t>(below - 1);
}

}  // namespace synthetic_tables
