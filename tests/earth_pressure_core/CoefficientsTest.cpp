// Coefficient formulas: the rounding points, the 3.1415926 conversion, the
// fallbacks of the cohesive angles and the published Coulomb values.

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "earth_pressure/core/EarthPressureCoefficients.h"
#include "numeric/NumberRules.h"

namespace {
using namespace earth_pressure;

struct CoulombCase {
    double phi, delta, beta, psi;
    int side;
    double expected;
    double tolerance;
    const char* what;
};

TEST(Coefficients, CoulombAgainstEdgeCasesAndPublishedValues)
{
    const CoulombCase cases[] = {
        // (1 - sin 30)/(1 + sin 30) and its inverse, within the accuracy of 3.1415926.
        {30, 0, 0, 0, 0, 1.0 / 3.0, 1e-7, "active, all other angles 0"},
        {30, 0, 0, 0, 1, 3.0, 1e-6, "passive, all other angles 0"},
        // Published Coulomb Ka times cos psi * cos delta.
        {30, 5, 0, 0, 0, 0.3189 * std::cos(5 * kPi / 180), 5e-5, "Ka 0.3189"},
        {32, 10, 0, 0, 0, 0.2853 * std::cos(10 * kPi / 180), 5e-5, "Ka 0.2853"},
        // Passive side: the wall friction comes in as -delta.
        {32, -17, 10, 0, 1, 10.492 * std::cos(17 * kPi / 180), 5e-4, "Kp 10.492"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_NEAR(CalcCoulombCoefficient(c.phi, c.delta, c.beta, c.psi, static_cast<std::int16_t>(c.side)),
                    c.expected, c.tolerance);
    }
    // Not rounded: the value keeps all its digits.
    EXPECT_NE(CalcCoulombCoefficient(30, 0, 0, 0, 0), RoundHalfUp(CalcCoulombCoefficient(30, 0, 0, 0, 0), 4));
    EXPECT_DOUBLE_EQ(CalcCoulombCoefficient(30, 5, 0, 0, 0), 0.3176647587048025);
}

TEST(Coefficients, SeismicCoefficientIsRoundedToFourEvenWithoutQuake)
{
    EXPECT_DOUBLE_EQ(CalcSeismicEarthPressureCoefficient(0, 30, 0, 0, 0, 0, DesignStandard::Port), 0.3333);
    EXPECT_DOUBLE_EQ(CalcSeismicEarthPressureCoefficient(0, 30, 0, 0, 0, 1, DesignStandard::FishingPort), 3.0);
    // Worked out by hand from the Mononobe-Okabe form.
    EXPECT_DOUBLE_EQ(CalcSeismicEarthPressureCoefficient(0.28, 40, 15, 0, 0, 0, DesignStandard::Port), 0.3657);
    EXPECT_DOUBLE_EQ(CalcSeismicEarthPressureCoefficient(0.38, 38, -15, 0, 0, 1, DesignStandard::Port), 5.484);
    // The standard does not change the result.
    EXPECT_EQ(CalcSeismicEarthPressureCoefficient(0.2, 30, 15, 0, 0, 0, DesignStandard::Port),
              CalcSeismicEarthPressureCoefficient(0.2, 30, 15, 0, 0, 0, DesignStandard::FishingPort));
}

TEST(Coefficients, ApparentSeismicCoefficientByStandard)
{
    // Fishing ports: k * gsat / (gsat - 10), four decimals; the 10 is fixed.
    EXPECT_DOUBLE_EQ(CalcApparentSeismicCoefficient(0.15, 99, 99, 99, 3, 20, 0, DesignStandard::FishingPort), 0.3);
    EXPECT_DOUBLE_EQ(CalcApparentSeismicCoefficient(0.19, 0, 0, 0, 1, 20.1, 0, DesignStandard::FishingPort), 0.3781);
    // Ports with nothing above: the same ratio, two decimals.
    EXPECT_DOUBLE_EQ(CalcApparentSeismicCoefficient(0.19, 0, 0, 0, 5, 20.1, 0, DesignStandard::Port), 0.38);
    // Ports: k (2(q + SA) + h gsat) / (2(q + SB) + h (gsat - 10)).
    EXPECT_DOUBLE_EQ(CalcApparentSeismicCoefficient(0.19, 51, 0, 0, 9.1, 20.1, 0, DesignStandard::Port), 0.28);
    EXPECT_DOUBLE_EQ(CalcApparentSeismicCoefficient(0.19, 51, 182.91, 91.91, 2.9, 20.1, 0, DesignStandard::Port), 0.32);
    EXPECT_EQ(CalcApparentSeismicCoefficient(0.19, 51, 182.91, 91.91, 2.9, 20.1, 1, DesignStandard::Port),
              CalcApparentSeismicCoefficient(0.19, 51, 182.91, 91.91, 2.9, 20.1, 0, DesignStandard::Port));
    // A saturated unit weight of exactly 10 has no value.
    EXPECT_THROW(CalcApparentSeismicCoefficient(0.2, 0, 0, 0, 1, 10, 0, DesignStandard::FishingPort), CalcError);
    EXPECT_THROW(CalcApparentSeismicCoefficient(0.2, 0, 0, 0, 1, 10, 0, DesignStandard::Port), CalcError);
}

TEST(Coefficients, CohesiveFailureAngleFallsBackToOneRadian)
{
    // x = 1 - k'(2w + S)/(2c)
    EXPECT_DOUBLE_EQ(CalcCohesiveFailureAngle(15, 221, 60, 0.35), std::atan(std::sqrt(1 - 0.35 * 251 / 120)));
    EXPECT_DOUBLE_EQ(CalcCohesiveFailureAngle(0, 0, 60, 0), std::atan(1.0));
    EXPECT_EQ(CalcCohesiveFailureAngle(0, 100, 50, 1), 1.0);   // x = 0
    EXPECT_EQ(CalcCohesiveFailureAngle(0, 200, 50, 1), 1.0);   // x < 0
    EXPECT_THROW(CalcCohesiveFailureAngle(10, 10, 0, 0.2), CalcError);
}

TEST(Coefficients, CohesiveSeismicPressure)
{
    const double zeta = CalcCohesiveFailureAngle(15, 221, 60, 0.35);
    EXPECT_DOUBLE_EQ(CalcCohesiveSeismicPressure(zeta, 0.35, 60, 15, 221), 248.6);
    // k' = 0, zeta = 45 degrees: the weight less 2c.
    EXPECT_DOUBLE_EQ(CalcCohesiveSeismicPressure(std::atan(1.0), 0, 60, 15, 253.13), 148.1);
}

struct AngleCase {
    const char* what;
    double (*fn)(double, double, double, double, double);
    double delta, phi, beta, psi, thetaDeg;
    double expected;
};

double Active(double d, double f, double b, double p, double) { return CalcActiveFailureAngle(d, f, b, p); }
double Passive(double d, double f, double b, double p, double) { return CalcPassiveFailureAngle(d, f, b, p); }

TEST(Coefficients, SandFailureAngles)
{
    const double theta020 = std::atan(0.2) * 180 / kPi;
    const double theta028 = std::atan(0.28) * 180 / kPi;
    const AngleCase cases[] = {
        {"active 40/15", Active, 15, 40, 0, 0, 0, 63.2},
        {"passive 40/-15", Passive, -15, 40, 0, 0, 0, 16.6},
        {"active 30/15", Active, 15, 30, 0, 0, 0, 56.9},
        {"passive 30/-15", Passive, -15, 30, 0, 0, 0, 20.7},
        // Rankine: 45 + phi/2 and 45 - phi/2.
        {"active Rankine", Active, 0, 30, 0, 0, 0, 60.0},
        {"passive Rankine", Passive, 0, 30, 0, 0, 0, 30.0},
        {"seismic active 30/15 k 0.2", CalcSeismicActiveFailureAngle, 15, 30, 0, 0, theta020, 45.3},
        {"seismic passive 30/-15 k 0.2", CalcSeismicPassiveFailureAngle, -15, 30, 0, 0, theta020, 18.5},
        {"seismic active 40/15 k 0.28", CalcSeismicActiveFailureAngle, 15, 40, 0, 0, theta028, 49.6},
        {"seismic passive 40/-15 k 0.28", CalcSeismicPassiveFailureAngle, -15, 40, 0, 0, theta028, 15.1},
        {"seismic active without quake", CalcSeismicActiveFailureAngle, 15, 40, 0, 0, 0, 63.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.fn(c.delta, c.phi, c.beta, c.psi, c.thetaDeg), c.expected);
    }
}

TEST(Coefficients, CohesiveSeismicFailureAngleAtAndBelowZero)
{
    // x = 1 - tan(k')(w + sigma)/(2 c), k' taken as radians.
    EXPECT_DOUBLE_EQ(CalcCohesiveSeismicFailureAngle(60, 15, 236, 0.35), 25.9);
    // x = 0 still takes the root: angle 0. Only x < 0 gives 45.
    const double k = std::atan(0.5);  // tan(k) = 0.5
    EXPECT_DOUBLE_EQ(CalcCohesiveSeismicFailureAngle(50, 0, 200, k), 0.0);
    EXPECT_DOUBLE_EQ(CalcCohesiveSeismicFailureAngle(50, 0, 201, k), 45.0);
    EXPECT_DOUBLE_EQ(CalcCohesiveSeismicFailureAngle(60, 0, 0, 0), 45.0);  // atan(1)
    EXPECT_THROW(CalcCohesiveSeismicFailureAngle(0, 15, 100, 0.2), CalcError);
}

TEST(Coefficients, FormulasWithoutValueRaiseCalcError)
{
    // Friction angle below the surface angle: sin(phi - beta) < 0 under the root.
    EXPECT_THROW(CalcCoulombCoefficient(20, 10, 25, 0, 0), CalcError);
    EXPECT_THROW(CalcActiveFailureAngle(10, 20, 25, 0), CalcError);
    EXPECT_THROW(CalcSeismicEarthPressureCoefficient(0.3, 15, 10, 0, 0, 0, DesignStandard::Port), CalcError);
    EXPECT_THROW(CalcSeismicActiveFailureAngle(10, 15, 0, 0, 20), CalcError);
    // A zero divisor: sin(phi + beta) = 0.
    EXPECT_THROW(CalcPassiveFailureAngle(0, 0, 0, 0), CalcError);
    EXPECT_THROW(CalcSeismicPassiveFailureAngle(0, 10, 0, 0, 10), CalcError);
    // With pi written as 3.1415926 a right angle has a cosine of about 3e-8,
    // not 0: the value is huge but finite, as it always was.
    EXPECT_TRUE(std::isfinite(CalcCoulombCoefficient(30, 90, 0, 0, 0)));
}

}  // namespace
