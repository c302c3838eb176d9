/*
 * Computes earth-pressure coefficients and failure-plane angles from angles given in degrees,
 * converted with Radians and Degrees. The active and passive branches mirror each other by
 * flipping the signs of delta, beta and theta. Results are rounded half up at fixed points so they
 * match the figures the sheets print. The seismic coefficient takes theta = atan(k') in radians,
 * while the seismic sand failure angles take theta in degrees.
 */
#include "earth_pressure/core/EarthPressureCoefficients.h"

#include <cmath>

#include "earth_pressure/core/EarthPressureInput.h"
#include "numeric/NumberRules.h"

namespace earth_pressure {
namespace {

double Sq(double x) { return x * x; }
double CosD(double degrees) { return std::cos(Radians(degrees)); }
double SinD(double degrees) { return std::sin(Radians(degrees)); }

// Shared tail of the four sand failure-plane angles: the angle of the plane
// against the horizontal from y = tan(angle to the vertical ...), rounded as
// the sheets show it.
double FailureAngleFromY(double y, double beta)
{
    // Example: y = 1.0 with beta 0 gives atan 45.0 degrees and an angle of 45.0. Rounding y first
    // and the angle afterwards keeps the sheet's figures.
    const double yr = RoundHalfUp(y, 4);
    const double a = RoundHalfUp(Degrees(std::atan(yr)), 1);
    return RoundHalfUp(beta + 90 - a, 1);
}

}  // namespace

double CalcCoulombCoefficient(double phi, double delta, double beta, double psi, std::int16_t side)
{
    // Active uses phi - psi, phi + delta, phi - beta and 1 + root. Passive flips these to phi +
    // psi, phi - delta, phi + beta and 1 - root.
    if (side == 0) {
        const double num = Sq(CosD(phi - psi)) * CosD(psi) * CosD(delta);
        const double root = checked::Sqrt(checked::Div(SinD(phi + delta) * SinD(phi - beta),
                                                       CosD(delta + psi) * CosD(psi - beta)));
        return checked::Div(num, Sq(CosD(psi)) * CosD(delta + psi) * Sq(1 + root));
    }
    const double num = Sq(CosD(phi + psi)) * CosD(psi) * CosD(delta);
    const double root = checked::Sqrt(checked::Div(SinD(phi - delta) * SinD(phi + beta),
                                                   CosD(delta + psi) * CosD(psi - beta)));
    return checked::Div(num, Sq(CosD(psi)) * CosD(delta + psi) * Sq(1 - root));
}

double CalcSeismicEarthPressureCoefficient(double kDash, double phi, double delta, double beta,
                                           double psi, std::int16_t side, DesignStandard)
{
    // theta stays in radians and is added to the already converted degree angles, not converted
    // itself.
    const double theta = std::atan(kDash);
    double k;
    if (side == 0) {
        const double num =
            Sq(std::cos(Radians(phi - psi) - theta)) * CosD(psi) * CosD(delta);
        const double root = checked::Sqrt(
            checked::Div(SinD(phi + delta) * std::sin(Radians(phi - beta) - theta),
                         std::cos(Radians(delta + psi) + theta) * CosD(psi - beta)));
        k = checked::Div(num, std::cos(theta) * Sq(CosD(psi)) *
                                  std::cos(Radians(delta + psi) + theta) * Sq(1 + root));
    } else {
        const double num =
            Sq(std::cos(Radians(phi + psi) - theta)) * CosD(psi) * CosD(delta);
        const double root = checked::Sqrt(
            checked::Div(SinD(phi - delta) * std::sin(Radians(phi + beta) - theta),
                         std::cos(Radians(delta + psi) - theta) * CosD(psi - beta)));
        k = checked::Div(num, std::cos(theta) * Sq(CosD(psi)) *
                                  std::cos(Radians(delta + psi) - theta) * Sq(1 - root));
    }
    return RoundHalfUp(k, 4);
}

namespace {

double ApparentSeismicDivisor(double q, double sumSub, double h, double gammaSat, DesignStandard standard)
{
    // With h = 0 the port divisor is 2(q + sumSub) and no longer depends on gammaSat. The
    // fishing-port divisor is gammaSat - 10 alone.
    if (standard == DesignStandard::Port)
        return 2 * (q + sumSub) + h * (gammaSat - 10);
    return gammaSat - 10;
}

}  // namespace

double CalcApparentSeismicCoefficient(double k, double q, double sumSat, double sumSub, double h,
                                      double gammaSat, std::int16_t, DesignStandard standard)
{
    const double den = ApparentSeismicDivisor(q, sumSub, h, gammaSat, standard);
    // Example, port: k 0.1, q 10, sums 0, h 2 and gammaSat 18 give 0.1 × 56 / 36 = 0.1556, shown
    // as 0.16. Under the fishing-port standard the same values give 0.1 × 18 / 8 = 0.225.
    if (standard == DesignStandard::Port) {
        const double num = 2 * (q + sumSat) + h * gammaSat;
        return RoundHalfUp(checked::Div(k * num, den), 2);
    }
    return RoundHalfUp(checked::Div(k * gammaSat, den), 4);
}

double CalcLayerApparentSeismicCoefficient(int layer, double k, double q, double sumSat, double sumSub, double h,
                                           double gammaSat, std::int16_t side, DesignStandard standard)
{
    // The named error is raised only where gamma' can change a zero divisor, e.g. gammaSat 10
    // under the fishing-port standard. Other zero divisors are left to the call below.
    const bool gammaMends = standard != DesignStandard::Port || h != 0;
    if (gammaMends && ApparentSeismicDivisor(q, sumSub, h, gammaSat, standard) == 0)
        throw InputQuantityError("第" + std::to_string(layer + 1) +
                                     "層の飽和単位体積重量（水の単位体積重量＋γ'）では見掛けの震度が求められません",
                                 InputQuantity::LayerSubmergedWeight, layer);
    return CalcApparentSeismicCoefficient(k, q, sumSat, sumSub, h, gammaSat, side, standard);
}

double CalcCohesiveFailureAngle(double w, double sumGammaH, double c, double kDash)
{
    // Example: k' 0.2, w 10, sumGammaH 30 and c 50 give x = 0.9 and zeta = atan(0.9487) ≈ 0.759
    // rad. An x of 0 or less returns 1 rad.
    const double x = 1 - checked::Div(kDash * (2 * w + sumGammaH), 2 * c);
    if (x > 0) {
        return std::atan(std::sqrt(x));
    }
    return 1;
}

double CalcCohesiveSeismicPressure(double zeta, double kDash, double c, double w,
                                   double sumGammaH)
{
    // zeta is used directly as radians, matching what CalcCohesiveFailureAngle returns, and theta
    // = atan(k') is in radians too.
    const double theta = std::atan(kDash);
    const double p =
        checked::Div((w + sumGammaH) * std::sin(zeta + theta), std::cos(theta) * std::sin(zeta)) -
        checked::Div(c, std::sin(zeta) * std::cos(zeta));
    return RoundHalfUp(p, 1);
}

double CalcActiveFailureAngle(double delta, double phi, double beta, double psi)
{
    // a is phi + delta + psi - beta in radians, and y = root / cos a - tan a. The passive angle
    // flips the signs to phi - delta - psi + beta and adds tan a instead.
    const double a = Radians(phi + delta + psi - beta);
    const double root = checked::Sqrt(checked::Div(CosD(psi + delta) * SinD(phi + delta),
                                                   CosD(psi - beta) * SinD(phi - beta)));
    return FailureAngleFromY(checked::Div(root, std::cos(a)) - checked::Tan(a), beta);
}

double CalcPassiveFailureAngle(double delta, double phi, double beta, double psi)
{
    const double a = Radians(phi - delta - psi + beta);
    const double root = checked::Sqrt(checked::Div(CosD(delta + psi) * SinD(phi - delta),
                                                   CosD(psi - beta) * SinD(phi + beta)));
    return FailureAngleFromY(checked::Div(root, std::cos(a)) + checked::Tan(a), beta);
}

double CalcSeismicActiveFailureAngle(double delta, double phi, double beta, double psi,
                                     double thetaDeg)
{
    // The seismic variants keep a as in the ordinary case and bring thetaDeg, in degrees, into the
    // root only.
    const double a = Radians(phi + delta + psi - beta);
    const double root = checked::Sqrt(checked::Div(CosD(delta + psi + thetaDeg) * SinD(phi + delta),
                                                   CosD(psi - beta) * SinD(phi - beta - thetaDeg)));
    return FailureAngleFromY(checked::Div(root, std::cos(a)) - checked::Tan(a), beta);
}

double CalcSeismicPassiveFailureAngle(double delta, double phi, double beta, double psi,
                                      double thetaDeg)
{
    const double a = Radians(phi - delta - psi + beta);
    const double root = checked::Sqrt(checked::Div(CosD(delta + psi - thetaDeg) * SinD(phi - delta),
                                                   CosD(psi - beta) * SinD(phi + beta - thetaDeg)));
    return FailureAngleFromY(checked::Div(root, std::cos(a)) + checked::Tan(a), beta);
}

double CalcCohesiveSeismicFailureAngle(double cMean, double w, double sigma, double kDash)
{
    // An x below 0 gives 45, while an x of exactly 0 gives 0 degrees. Example: x = 0.25 gives r =
    // 0.5 and 26.6 degrees.
    const double x = 1 - checked::Div(checked::Tan(kDash) * (w + sigma), 2 * cMean);
    if (x < 0) {
        return 45;
    }
    const double r = RoundHalfUp(std::sqrt(x), 4);
    return RoundHalfUp(Degrees(std::atan(r)), 1);
}

}  // namespace earth_pressure
