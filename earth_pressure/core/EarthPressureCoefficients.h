#pragma once
// Coefficients and failure-plane angles of the earth-pressure computation.
//
// Angles come in degrees and are turned into radians with pi written as
// 3.1415926: the results printed on the sheets were always worked out with
// that constant, and the rounding points below are part of the results.
// Every function throws CalcError where the formula has no value (root of a
// negative, zero divisor), so a bad input never turns into NaN downstream.

#include <cstdint>
#include "earth_pressure/core/DomainValues.h"

namespace earth_pressure {

inline constexpr double kPi = 3.1415926;

inline double Radians(double degrees) { return degrees * kPi / 180; }
inline double Degrees(double radians) { return radians * 180 / kPi; }

// side: 0 active, anything else passive.

// Coulomb coefficient of the ordinary case, cos psi * cos delta included; not rounded.
double CalcCoulombCoefficient(double phi, double delta, double beta, double psi, std::int16_t side);

// Seismic (Mononobe-Okabe) coefficient, theta = atan(k'); rounded to 4.
double CalcSeismicEarthPressureCoefficient(double kDash, double phi, double delta, double beta,
                                           double psi, std::int16_t side,
                                           DesignStandard standard);

// Apparent seismic coefficient below the water table; rounded to 2 under the
// port standard, to 4 under the fishing-port standard. The 10 in it is the
// unit weight of water of the design guide, not the input one.
double CalcApparentSeismicCoefficient(double k, double q, double sumSat, double sumSub, double h,
                                      double gammaSat, std::int16_t side,
                                      DesignStandard standard);

// The same for the part, h thick, of layer `layer` (0 for the top). Where the
// formula would divide by 0 and the layer's gamma' alone changes the divisor
// (under the port standard only when h is not 0), the error names that
// gamma' (InputQuantityError).
double CalcLayerApparentSeismicCoefficient(int layer, double k, double q, double sumSat, double sumSub, double h,
                                           double gammaSat, std::int16_t side, DesignStandard standard);

// Failure-plane angle zeta of cohesive soil in radians; 1 rad when the root has no value.
double CalcCohesiveFailureAngle(double w, double sumGammaH, double c, double kDash);

// Seismic earth pressure of cohesive soil; rounded to 1.
double CalcCohesiveSeismicPressure(double zeta, double kDash, double c, double w,
                                   double sumGammaH);

// Failure-plane angles of sand, degrees, rounded to 1.
double CalcActiveFailureAngle(double delta, double phi, double beta, double psi);
double CalcPassiveFailureAngle(double delta, double phi, double beta, double psi);
double CalcSeismicActiveFailureAngle(double delta, double phi, double beta, double psi,
                                     double thetaDeg);
double CalcSeismicPassiveFailureAngle(double delta, double phi, double beta, double psi,
                                      double thetaDeg);

// Failure-plane angle of cohesive soil in the seismic case, degrees; 45 when
// the root has no value. k' enters through tan(k') taken as radians.
double CalcCohesiveSeismicFailureAngle(double cMean, double w, double sigma, double kDash);

}  // namespace earth_pressure
