#include "materials/Corrosion.h"

#include "numeric/NumberRules.h"

#include <cmath>

namespace {

// π as the section routines have always written it; the corroded values in
// saved projects were computed with it, so full precision would change them.
constexpr double kPi = 3.1415926;

double Fourth(double x) { return x * x * x * x; }

// The H-section term B'H'^3 - (B' - t1')h'^3 in cm^4, where h' is the clear
// depth between the flanges; it grows by 2c because the inner faces of the
// flanges corrode too.
double HSectionTerm(double H, double B, double t1, double t2, double c, double& heightCm)
{
    heightCm = (H - 2 * c) / 10;
    const double widthCm = (B - 2 * c) / 10;
    const double webCm = (t1 - 2 * c) / 10;
    const double clearCm = ((H - 2 * c) - 2 * (t2 - 2 * c)) / 10;
    return widthCm * heightCm * heightCm * heightCm - (widthCm - webCm) * clearCm * clearCm * clearCm;
}

// (outer^4 - bore^4) in cm^4 with the outer diameter after corrosion.
double PipeTerm(double D, double t, double c, double& outerCm)
{
    const double dCm = D / 10;
    const double tCm = t / 10;
    const double cCm = c / 10;
    outerCm = dCm - 2 * cCm;
    return Fourth(outerCm) - Fourth(dCm - 2 * tCm);
}

}  // namespace

std::optional<double> RoundToThreeFigures(double raw)
{
    if (!std::isfinite(raw))
        return std::nullopt;
    const double whole = RoundHalfUp(raw, 0);
    const auto figures = static_cast<int>(ShortestNumberText(whole).size());
    const double step = std::pow(10.0, figures - 3);
    const double result = RoundHalfUp(whole / step, 0) * step;
    if (!std::isfinite(result))
        return std::nullopt;
    return result;
}

std::optional<double> CalcHSectionInertia(double H, double B, double t1, double t2, double c)
{
    double heightCm = 0;
    const double term = HSectionTerm(H, B, t1, t2, c, heightCm);
    return RoundToThreeFigures(term / 12);
}

std::optional<double> CalcHSectionModulus(double H, double B, double t1, double t2, double c)
{
    double heightCm = 0;
    const double term = HSectionTerm(H, B, t1, t2, c, heightCm);
    if (heightCm == 0)
        return 0.0;
    return RoundToThreeFigures(term / 6 / heightCm);
}

std::optional<double> CalcPipeInertiaPerWidth(double D, double t, double c, double w)
{
    if (w == 0)
        return std::nullopt;
    double outerCm = 0;
    const double term = PipeTerm(D, t, c, outerCm);
    return RoundToThreeFigures(term * (kPi / 64) / w);
}

std::optional<double> CalcPipeModulusPerWidth(double D, double t, double c, double w)
{
    double outerCm = 0;
    const double term = PipeTerm(D, t, c, outerCm);
    if (w == 0 || outerCm == 0)
        return std::nullopt;
    return RoundToThreeFigures(term * (kPi / 32) / outerCm / w);
}
