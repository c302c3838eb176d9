#pragma once
// The arms of the two load triangles of an earth-pressure row about the tie
// level, and the row's two lines of a load table, as the moment tables show
// them. Shared by the embedment and the tie-reaction steps. No Qt.

#include "earth_pressure/core/EarthPressureRows.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SheetEdits.h"

#include <string>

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

// The columns of a load table of triangles about the tie: the moment sheet
// and the reaction sheet each have one.
struct LoadTableColumns {
    const char* pressure;
    const char* thickness;
    const char* force;
    const char* distance;
    const char* factor;
    const char* armThickness;
    const char* arm;
    const char* moment;
};

// The row's two load triangles (its top and its bottom pressure over its
// thickness) with their arms and moments about the tie level, into the
// forces, arms and moments of `m` (its sums are left as they are).
inline void ComputeTriangleLoads(double tieLevel, const earth_pressure::EarthPressureRow& row, MomentRow& m)
{
    const double h = row.Thickness;
    const RowArms arms = ArmsAboutTie(tieLevel, row);
    m.P1 = RoundHalfUp(row.TotalTop * 0.5 * h, 2);
    m.Y1 = arms.top.arm;
    m.M1 = RoundHalfUp(m.Y1 * m.P1, 2);
    m.P2 = RoundHalfUp(row.TotalBottom * 0.5 * h, 2);
    m.Y2 = arms.bottom.arm;
    m.M2 = RoundHalfUp(m.P2 * m.Y2, 2);
}

// The load triangles `m` of the row as its two lines of a load table from
// `sheetRow` on.
inline void WriteTriangleLoads(SheetEdits& sheet, const LoadTableColumns& col, int sheetRow, double tieLevel,
                               const earth_pressure::EarthPressureRow& row, const MomentRow& m)
{
    const double h = row.Thickness;
    const RowArms arms = ArmsAboutTie(tieLevel, row);
    const struct {
        int sheetRow;
        double p, force, arm, moment;
        const TriangleArm& t;
    } lines[2] = {{sheetRow, row.TotalTop, m.P1, m.Y1, m.M1, arms.top},
                  {sheetRow + 1, row.TotalBottom, m.P2, m.Y2, m.M2, arms.bottom}};
    for (const auto& line : lines) {
        const std::string r = std::to_string(line.sheetRow);
        sheet.Set(col.pressure + r, line.p);
        sheet.Set(col.thickness + r, h);
        sheet.Set(col.force + r, line.force);
        sheet.Set(col.distance + r, line.t.distance);
        sheet.Set(col.factor + r, line.t.factor);
        sheet.Set(col.armThickness + r, h);
        sheet.Set(col.arm + r, line.arm);
        sheet.Set(col.moment + r, line.moment);
    }
}

}  // namespace sheet_pile_design
