#pragma once
// Lengths of piles and positions are given in whole half metres, rounded up.

namespace sheet_pile_design {

// x rounded up to a half metre, judged on x shown with two decimals: the
// whole metres of that value plus 0.5 when its hundredths are 50 or less,
// else plus 1. A whole number still gains half a metre (12.00 -> 12.5,
// 12.50 -> 12.5, 12.51 -> 13); the whole part is taken from the value
// rounded to hundredths, so 12.996 (shown 13.00) gives 13.5, never a length
// below the one required. Throws CalcError when x is not finite.
double RoundUpToHalfMetre(double x);

}  // namespace sheet_pile_design
