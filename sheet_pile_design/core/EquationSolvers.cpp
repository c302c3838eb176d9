/*
 * Finds one real root of a cubic or quadratic to use as a depth. SolveCubicRoot picks a closed
 * form by the discriminant of the reduced cubic. A zero leading coefficient goes, with its limit,
 * to SolveQuadraticInRange, which also settles the linear case.
 */
#include "sheet_pile_design/core/EquationSolvers.h"

#include <cmath>
#include <string>

#include "numeric/NumberRules.h"

namespace sheet_pile_design {

namespace {

double R16(double v) { return RoundHalfUp(v, 16); }

// The real cube root as the design writes it: v^(1/3) for v ≥ 0, −(−v)^(1/3) otherwise.
double CubeRoot(double v)
{
    return v >= 0 ? checked::Pow(v, 1.0 / 3.0) : -checked::Pow(-v, 1.0 / 3.0);
}

constexpr double kDiscarded = 99999999.0;

}  // namespace

double SolveCubicRoot(double a, double b, double c, double d, double limit)
{
    checked::Finite(a, "cubic coefficient a");
    checked::Finite(b, "cubic coefficient b");
    checked::Finite(c, "cubic coefficient c");
    checked::Finite(d, "cubic coefficient d");
    if (a == 0)
        return SolveQuadraticInRange(b, c, d, limit);
    if (a < 0) {
        a = -a;
        b = -b;
        c = -c;
        d = -d;
    }
    // With b/(3a), c/a, d/a and x = t − b/(3a), the cubic becomes t³ − 3p·t − 2q = 0, so Δ = q² −
    // p³ decides how many real roots there are.
    b = checked::Div(b, 3 * a);
    c = checked::Div(c, a);
    d = checked::Div(d, a);
    const double p = b * b - c / 3;
    const double q = ((c - 2 * b * b) * b - d) / 2;
    const double delta = checked::Finite(q * q - p * p * p, "cubic discriminant");

    // Only Δ above 1e-8 counts as one real root; a Δ within ±1e-8 falls to the coincident-root
    // case. Example: x³ − 1 gives p = 0, q = 0.5, Δ = 0.25, u = 1, v = 0 and x1 = 1.
    if (std::fabs(delta) > 1e-8 && delta > 0) {
        const double root = checked::Sqrt(delta);
        // Both branches keep the pow base positive: for q ≤ 0, u is the negative cube root of √Δ −
        // q, so u³ = q − √Δ.
        const double u = q > 0 ? checked::Pow(q + root, 1.0 / 3.0) : -checked::Pow(root - q, 1.0 / 3.0);
        const double v = checked::Div(p, u);
        const double x1 = R16(v + u - b);
        return x1 >= 0 ? x1 : 0.0;
    }
    if (std::fabs(delta) > 1e-8) {
        const double r = 2 * checked::Sqrt(p);
        const double cosPhi = checked::Div(q, r * p / 2);
        // atan(−c/√(1−c²)) + π/2 is arccos c, with 2·atan(1) giving π/2.
        const double theta =
            std::atan(checked::Div(-cosPhi, checked::Sqrt(1 - cosPhi * cosPhi))) + 2 * std::atan(1.0);
        double x[3] = {R16(r * std::cos(theta / 3) - b), R16(r * std::cos((theta + 6.2831852) / 3) - b),
                       R16(r * std::cos((theta + 12.5663704) / 3) - b)};
        if (!(x[0] > 0 || x[1] > 0 || x[2] > 0))
            return 0.0;
        // Roots that are not positive become kDiscarded so the search for the smallest skips them;
        // unlike the one-root case, a root of exactly 0 is dropped here.
        for (double& xi : x)
            if (xi <= 0)
                xi = kDiscarded;
        double smallest = x[0];
        for (int i = 1; i < 3; ++i)
            if (x[i] < smallest)
                smallest = x[i];
        return smallest == kDiscarded ? 0.0 : smallest;
    }
    // Two roots coincide: t = 2w once and t = −w twice. A depth is never
    // negative, so the smaller non-negative of the two is the one to use.
    const double w = CubeRoot(q);
    const double single = R16(2 * w - b);
    const double twice = R16(-w - b);
    if (single >= 0 && twice >= 0)
        return std::min(single, twice);
    if (single >= 0)
        return single;
    if (twice >= 0)
        return twice;
    return 0.0;
}

double SolveQuadraticInRange(double a, double b, double c, double limit)
{
    checked::Finite(a, "quadratic coefficient a");
    checked::Finite(b, "quadratic coefficient b");
    checked::Finite(c, "quadratic coefficient c");
    if (a == 0 && b == 0 && c == 0) {
        // Every x is a root: the smallest depth or height is 0.
        return 0.0;
    }
    if (a == 0) {
        // A negative depth or height is no usable root.
        const double x = R16(checked::Div(-c, b));
        return x >= 0 ? x : 0.0;
    }
    const double disc = b * b - 4 * a * c;
    if (disc < 0)
        return 0.0;
    const double root = checked::Sqrt(disc);
    const double x1 = R16(checked::Div(checked::Div(-b + root, 2), a));
    const double x2 = R16(checked::Div(checked::Div(-b - root, 2), a));
    // Only roots in [0, limit] count as in range, and the fallbacks below can return a root
    // outside it. Example: x² − 5x + 4 with limit 0.5 gives x1 = 4 and x2 = 1, neither in range,
    // and the last line returns 1.
    const bool in1 = x1 >= 0 && x1 <= limit;
    const bool in2 = x2 >= 0 && x2 <= limit;
    if (in1 && in2)
        return std::min(x1, x2);
    if (in1)
        return x1;
    if (in2)
        return x2;
    if (x2 <= 0)
        return x1;
    if (x2 < limit && x1 >= limit)
        return x2;
    if (x1 < limit && x2 >= limit)
        return x1;
    return x1 < x2 ? x1 : x2;
}

}  // namespace sheet_pile_design
