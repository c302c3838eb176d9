#pragma once
// The arms of the two load triangles of an earth-pressure row about the tie
// level, as the moment tables show them. Shared by the embedment and the
// tie-reaction steps. No Qt.

#include "earth_pressure/core/EarthPressureRows.h"
#include "numeric/NumberRules.h"

namespace sheet_pile_design {

struct TriangleArm {
    double distance;     // W: tie level to the row's bottom (row at or above the tie) or top, m
    const char* factor;  // the factor of h as the sheet shows it
    double arm;          // y, rounded to hundredths, positive below the tie level
};

struct RowArms {
    TriangleArm top;
    TriangleArm bottom;
};

inline RowArms ArmsAboutTie(double tieLevel, const earth_pressure::EarthPressureRow& row)
{
    const double h = row.Thickness;
    if (row.BottomLevel >= tieLevel) {
        const double w = tieLevel - row.BottomLevel;
        return {{w, "'-2/3", RoundHalfUp(w - (2.0 / 3.0) * h, 2)}, {w, "'-1/3", RoundHalfUp(w - (1.0 / 3.0) * h, 2)}};
    }
    const double w = tieLevel - row.TopLevel;
    return {{w, "'1/3", RoundHalfUp(w + (1.0 / 3.0) * h, 2)}, {w, "'2/3", RoundHalfUp(w + (2.0 / 3.0) * h, 2)}};
}

}  // namespace sheet_pile_design
