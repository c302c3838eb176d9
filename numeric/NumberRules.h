#pragma once
// Number rules shared by every calculation, window and report of the program.
// No Qt here: the calculation cores stand on this file alone.

#include <cstddef>
#include "numeric/ProgramError.h"

#include <stdexcept>
#include <string>
#include <string_view>

// A calculation that cannot go on: division by zero, root of a negative,
// logarithm of zero, a value that is not finite, an index out of range.
// Every command that runs a calculation catches it and takes its error path.
class CalcError : public ProgramError {
public:
    using ProgramError::ProgramError;
};

// x rounded to n decimals: floor(x * 10^n + 0.5000001), passed through its
// 15-digit decimal text, divided by 10^n. Halves of negative values round
// toward plus infinity. Throws CalcError when x is not finite.
double RoundHalfUp(double x, int n);

// The value with an explicit sign: "+#0." above zero, "#0." below, "±#0." at
// zero, each followed by the decimals pattern ("00" for levels).
// FormatSigned(0, "00") == "±0.00", FormatSigned(3, "0") == "+3.0". The sign
// is chosen on the value before rounding: FormatSigned(-0.001, "00") == "-0.00".
std::string FormatSigned(double value, std::string_view decimals);

// Formats a number with a display pattern as the original program's format
// function does: "#" optional digit, "0" required digit, "." point,
// "E+00"/"E-00" exponent, any other character a literal ("±#0.00",
// "＋###0.00"). Rounds half away from zero on the value's 15-digit decimal
// text, so 0.125 with "#0.00" is "0.13" and 1.005 is "1.01". A negative value
// gets "-" in front; a value that rounds to zero never shows "-0".
// Throws CalcError when the value is not finite.
std::string FormatNumber(double value, std::string_view pattern);

// The shortest decimal text of at most 15 significant digits, "." as the
// point, no "-0" (57.00000000000001 -> "57", 0.1 -> "0.1", -0.0 -> "0").
// Throws CalcError when the value is not finite.
std::string ShortestNumberText(double value);

// Checked arithmetic: where the original stopped with a run-time error, ours
// throws CalcError. Use these in the calculation cores instead of the bare
// operators wherever the divisor or argument comes from the user's input.
namespace checked {
double Finite(double x, const char* what = "value");   // x itself, or throws
double Div(double numerator, double denominator);      // throws on 0 divisor or non-finite result
double Sqrt(double x);                                 // throws on x < 0
double Log(double x);                                  // throws on x <= 0
double Pow(double base, double exponent);              // throws on a non-finite result
double Tan(double radians);                            // throws on a non-finite result
// An index into a table of `size` entries; throws when out of range.
std::size_t Index(long long index, std::size_t size);
}  // namespace checked
