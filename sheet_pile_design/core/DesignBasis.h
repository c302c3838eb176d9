#pragma once
// What the anchored-wall steps take from the earth-pressure run: its row
// table and the two values of its input they read. No Qt.

#include "earth_pressure/core/EarthPressureRows.h"
#include "numeric/NumberRules.h"

namespace sheet_pile_design {

struct EarthPressureBasis {
    const earth_pressure::EarthPressureTable& Rows;
    double SeabedLevel = 0;     // m (elevation)
    bool PortStandard = true;   // design standard "港湾" (else "漁港")
    // The input the rows were cut from, for a step that asks how another
    // hydrodynamic pitch would cut them; none: the step does not ask.
    const earth_pressure::EarthPressureVariables* Input = nullptr;
};

// The moment balance cannot be reached in the soil below the seabed: the
// run tells the user why (message 10) and ends without a second message.
class NoEmbedmentBalance : public CalcError {
public:
    using CalcError::CalcError;
};

// The tie rod sits so little above the seabed that the wall's flexibility
// number ω rounds to 0: only a greater height (a higher tie rod, a deeper
// seabed) gives the wall a flexibility.
class TieRodTooCloseToSeabed : public CalcError {
public:
    using CalcError::CalcError;
};

namespace testing_hooks {
// Called as a design step starts its computation, with the step's name; a
// test throws from it to see how a failure inside a step reaches the user.
// The program never sets it.
inline void (*designStepStarts)(const char* step) = nullptr;
}  // namespace testing_hooks

inline void DesignStepStarts(const char* step)
{
    if (testing_hooks::designStepStarts)
        testing_hooks::designStepStarts(step);
}

// Levels closer than half a millimetre are one level: the earth-pressure
// rows carry levels computed by subtraction.
inline bool SameLevel(double a, double b) { return a - b <= 0.0005 && b - a <= 0.0005; }

}  // namespace sheet_pile_design
