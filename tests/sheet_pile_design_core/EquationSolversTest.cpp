#include <gtest/gtest.h>

#include <cmath>

#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/EquationSolvers.h"
#include "sheet_pile_design/core/HalfMetre.h"

using namespace sheet_pile_design;

TEST(SolveCubicRoot, TableOfCases)
{
    struct Case {
        double a, b, c, d, limit, expected;
    } cases[] = {
        // Roots 1, 2, 3 (three real roots): the smallest positive, shifted by
        // the written 2π and 4π in the ninth digit of the others only.
        {1, -6, 11, -6, 10, 1.00000002062672},
        {-1, 6, -11, 6, 10, 1.00000002062672},
        // Only real root −1.
        {1, 0, 1, 2, 10, 0},
        // Three negative roots −1, −2, −3.
        {1, 6, 11, 6, 10, 0},
        // One real root 2 (Cardano).
        {1, -2, 1, -2, 10, 2},
        // Double root −1 and single root 2: a depth is never negative.
        {1, 0, -3, -2, 10, 2},
        // Double root 1 and single root −2.
        {1, 0, -3, 2, 10, 1},
        // a = 0: the quadratic x² − 3x + 2 with its root in [0, limit].
        {0, 1, -3, 2, 1.5, 1},
        {0, 1, -3, 2, 2.5, 1},
        // a = b = 0: the linear 2x − 3.
        {0, 0, 2, -3, 10, 1.5},
    };
    for (const Case& k : cases) {
        const double x = SolveCubicRoot(k.a, k.b, k.c, k.d, k.limit);
        EXPECT_NEAR(x, k.expected, 5e-15) << k.a << " " << k.b << " " << k.c << " " << k.d;
    }
    EXPECT_EQ(FormatNumber(SolveCubicRoot(1, -6, 11, -6), "0.00000000000000"), "1.00000002062672");
}

TEST(SolveCubicRoot, WhatCannotBeSolvedIsACalculationError)
{
    EXPECT_THROW(SolveCubicRoot(0, 0, 0, 1), CalcError);
    EXPECT_THROW(SolveCubicRoot(std::nan(""), 1, 1, 1), CalcError);
}

TEST(SolveQuadraticInRange, TableOfCases)
{
    struct Case {
        double a, b, c, limit, expected;
    } cases[] = {
        {1, -3, 2, 1.5, 1},   // only 1 lies in the row
        {1, -3, 2, 5, 1},     // both do: the smaller
        {1, -3, 2, 0.5, 1},   // neither does: the smaller
        {1, -3, 2, 2, 1},     // 2 lies on the limit, 1 inside: the smaller
        {1, 0, 1, 5, 0},      // negative discriminant
        {1, -1, -2, 1, 2},    // x2 = −1: x1 even beyond the limit
        {1, -5, 6, 2.5, 2},   // only the root 2 lies in [0, 2.5]
        {-1, 5, -6, 2.5, 2},  // the same with a < 0
        {0, -4, 2, 1, 0.5},   // a = 0: the linear equation
        {0, 4, 2, 1, 0},      // its root −0.5 is no height
    };
    for (const Case& k : cases)
        EXPECT_DOUBLE_EQ(SolveQuadraticInRange(k.a, k.b, k.c, k.limit), k.expected)
            << k.a << " " << k.b << " " << k.c << " " << k.limit;
    EXPECT_THROW(SolveQuadraticInRange(0, 0, 1, 1), CalcError);
}

TEST(RoundUpToHalfMetre, TakesTheLengthToHundredthsFirst)
{
    struct Case {
        double length, expected;
    } cases[] = {{12.00, 12.5}, {12.30, 12.5}, {12.50, 12.5}, {12.51, 13.0}, {12.996, 13.5},
                 {12.994, 13.0}, {12.504, 12.5}, {12.505, 13.0}, {21.58, 22.0}, {0.0, 0.5}};
    for (const Case& k : cases)
        EXPECT_EQ(RoundUpToHalfMetre(k.length), k.expected) << k.length;
}
