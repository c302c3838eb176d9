#pragma once
// A number as a mantissa times a power of ten, the way a report prints it
// (no Qt).

#include <string>
#include <string_view>

// "6.34×10⁻⁴": the mantissa formatted with `mantissaPattern` (as FormatNumber
// formats it with an exponent), "×10" and the exponent in superscript
// characters, "⁻" in front when it is negative, without "+" or leading
// zeros: one text, so that the power prints right after its 10.
// 0.000634 with "0.00" is "6.34×10⁻⁴", 2.05e8 with "0.0" is "2.1×10⁸".
// Throws CalcError when the value is not finite.
std::string FormatPowerOfTen(double value, std::string_view mantissaPattern);
