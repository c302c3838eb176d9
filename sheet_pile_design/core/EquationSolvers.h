#pragma once
// Closed-form root finders of the anchored-wall design. Every root is rounded with RoundHalfUp to 16 decimals
// as it is formed. No Qt, no workbook.

#include <limits>

namespace sheet_pile_design {

// A root of a·x³ + b·x² + c·x + d = 0 to use as a depth (m): Cardano's form
// for one real root (0 when it is negative), the trigonometric form for three
// (the smallest positive, 0 when none is), and the smallest non-negative of
// the two roots when two coincide (0 when both are negative).
// With a = 0 the lower-degree equation is solved instead and its root taken
// in [0, limit] (SolveQuadraticInRange). Throws CalcError on a numeric fault
// (a = b = c = 0, a root or a division that cannot be formed).
double SolveCubicRoot(double a, double b, double c, double d,
                      double limit = std::numeric_limits<double>::infinity());

// A root of a·x² + b·x + c = 0 chosen against limit (the thickness of an
// earth-pressure row): the root in [0, limit], the smaller one when both are;
// when neither is, x2 = (−b − √D)/2a if it lies below the limit while x1 does
// not, else x1 if it lies below while x2 does not, else the smaller of the
// two; x1 whenever x2 ≤ 0. 0 when the discriminant is negative. a = 0 solves
// the linear equation b·x + c = 0: 0 when b and c are 0 as well (every x is
// a root), CalcError when only b is.
double SolveQuadraticInRange(double a, double b, double c, double limit);

}  // namespace sheet_pile_design
