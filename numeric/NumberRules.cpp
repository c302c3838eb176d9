#include "numeric/NumberRules.h"
#include "numeric/PowerOfTen.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

void RequireFinite(double x, const char* what)
{
    // `what` names the value for the reader of the code; the user is told in Japanese.
    (void)what;
    if (!std::isfinite(x))
        throw CalcError("計算の途中の値が数として求められません");
}

// The value as 15 significant decimal digits: digits "d1d2...d15" and the
// decimal exponent e of d1, so value = 0.d1d2... * 10^(e+1).
struct DecimalDigits {
    bool negative = false;
    std::string digits;  // exactly 15 digits, or "0" for zero
    int exponent = 0;    // power of ten of the first digit
};

DecimalDigits ToDecimal(double value)
{
    DecimalDigits d;
    if (value == 0.0) {
        d.digits = "0";
        return d;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", value);
    std::string s(buf);
    std::size_t pos = 0;
    if (s[0] == '-') {
        d.negative = true;
        pos = 1;
    }
    const std::size_t e = s.find('e');
    for (std::size_t i = pos; i < e; ++i)
        if (s[i] != '.')
            d.digits.push_back(s[i]);
    d.exponent = std::atoi(s.c_str() + e + 1);
    return d;
}

// Adds one unit at the last digit of a string of decimal digits; returns true
// when the carry ran out of the front ("999" -> "000", true).
bool IncrementDigits(std::string& digits)
{
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] == '9') {
            digits[i] = '0';
        } else {
            ++digits[i];
            return false;
        }
    }
    return true;
}

// The integer and fraction digits of |value| rounded half away from zero to
// `decimals` places. The integer part has no leading zeros ("" for zero).
struct FixedDigits {
    std::string integer;
    std::string fraction;  // exactly `decimals` digits
    bool isZero = true;
};

FixedDigits ToFixed(const DecimalDigits& d, int decimals)
{
    FixedDigits f;
    if (d.digits == "0") {
        f.fraction.assign(static_cast<std::size_t>(decimals), '0');
        return f;
    }
    // Place the 15 digits on a decimal grid: digit i has power exponent - i.
    // Keep the digits of power >= -decimals, round on the first one dropped.
    const int lowestKept = -decimals;
    std::string kept;  // digits from power max(exponent, 0) down to lowestKept
    const int top = std::max(d.exponent, 0);
    for (int p = top; p >= lowestKept; --p) {
        const int i = d.exponent - p;
        kept.push_back(i >= 0 && i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<std::size_t>(i)] : '0');
    }
    const int firstDropped = d.exponent - (lowestKept - 1);
    bool roundUp = false;
    if (firstDropped >= 0 && firstDropped < static_cast<int>(d.digits.size()))
        roundUp = d.digits[static_cast<std::size_t>(firstDropped)] >= '5';
    if (roundUp && IncrementDigits(kept))
        kept.insert(kept.begin(), '1');
    const std::size_t intLen = kept.size() - static_cast<std::size_t>(decimals);
    f.integer = kept.substr(0, intLen);
    f.fraction = kept.substr(intLen);
    const std::size_t nz = f.integer.find_first_not_of('0');
    f.integer = nz == std::string::npos ? std::string() : f.integer.substr(nz);
    f.isZero = f.integer.empty() && f.fraction.find_first_not_of('0') == std::string::npos;
    return f;
}

// A display pattern split into its parts.
struct Pattern {
    std::string prefix;
    int intRequired = 0;   // '0' in the integer part
    int intDigits = 0;     // '0' and '#' in the integer part
    bool point = false;
    int fracRequired = 0;  // leading '0' after the point
    int fracDigits = 0;    // '0' and '#' after the point
    bool exponent = false;
    bool exponentPlus = false;  // "E+": sign always shown
    char exponentLetter = 'E';
    int exponentDigits = 0;
    std::string suffix;
};

bool IsDigitPlaceholder(char c) { return c == '0' || c == '#'; }

Pattern ParsePattern(std::string_view p)
{
    Pattern out;
    std::size_t i = 0;
    // Prefix: everything up to the first placeholder or point.
    while (i < p.size() && !IsDigitPlaceholder(p[i]) && p[i] != '.')
        out.prefix.push_back(p[i++]);
    while (i < p.size() && (IsDigitPlaceholder(p[i]) || p[i] == ',')) {
        if (p[i] != ',') {
            ++out.intDigits;
            if (p[i] == '0')
                ++out.intRequired;
        }
        ++i;
    }
    if (i < p.size() && p[i] == '.') {
        out.point = true;
        ++i;
        bool optionalSeen = false;
        while (i < p.size() && IsDigitPlaceholder(p[i])) {
            ++out.fracDigits;
            if (p[i] == '#')
                optionalSeen = true;
            else if (!optionalSeen)
                ++out.fracRequired;
            ++i;
        }
    }
    if (i + 1 < p.size() && (p[i] == 'E' || p[i] == 'e') && (p[i + 1] == '+' || p[i + 1] == '-')) {
        out.exponent = true;
        out.exponentLetter = p[i];
        out.exponentPlus = p[i + 1] == '+';
        i += 2;
        while (i < p.size() && IsDigitPlaceholder(p[i])) {
            ++out.exponentDigits;
            ++i;
        }
    }
    out.suffix = std::string(p.substr(i));
    return out;
}

std::string JoinNumber(const Pattern& pat, const FixedDigits& f)
{
    std::string integer = f.integer;
    while (static_cast<int>(integer.size()) < pat.intRequired)
        integer.insert(integer.begin(), '0');
    std::string fraction = f.fraction;
    while (static_cast<int>(fraction.size()) > pat.fracRequired && fraction.back() == '0')
        fraction.pop_back();
    std::string out = integer;
    if (pat.point)
        out += "." + fraction;
    return out;
}

std::string FormatScientific(const Pattern& pat, const DecimalDigits& d)
{
    // One mantissa digit before the point for every integer placeholder (the
    // patterns in use have exactly one).
    const int lead = std::max(pat.intDigits, 1);
    int exp10 = d.digits == "0" ? 0 : d.exponent - (lead - 1);
    DecimalDigits m = d;
    m.negative = false;
    m.exponent = d.digits == "0" ? 0 : lead - 1;
    FixedDigits f = ToFixed(m, pat.fracDigits);
    if (static_cast<int>(f.integer.size()) > lead) {
        // Rounding carried into a new digit: 9.99E+00 -> 1.00E+01.
        ++exp10;
        m.exponent -= 1;
        f = ToFixed(m, pat.fracDigits);
    }
    Pattern mantissa = pat;
    mantissa.intRequired = std::max(pat.intRequired, 1);
    std::string out = JoinNumber(mantissa, f);
    out.push_back(pat.exponentLetter);
    if (exp10 < 0)
        out.push_back('-');
    else if (pat.exponentPlus)
        out.push_back('+');
    std::string e = std::to_string(std::abs(exp10));
    while (static_cast<int>(e.size()) < pat.exponentDigits)
        e.insert(e.begin(), '0');
    return out + e;
}

}  // namespace

double RoundHalfUp(double x, int n)
{
    RequireFinite(x, "RoundHalfUp argument");
    const double scale = std::pow(10.0, n);
    const double s = x * scale + 0.5000001;
    RequireFinite(s, "RoundHalfUp scaled value");
    const double k = std::floor(s);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", k);
    const double back = std::strtod(buf, nullptr);
    const double result = back / scale;
    RequireFinite(result, "RoundHalfUp result");
    return result == 0.0 ? 0.0 : result;
}

std::string FormatSigned(double value, std::string_view decimals)
{
    const std::string d(decimals);
    if (value == 0)
        return FormatNumber(value, "±#0." + d);
    if (value < 0) {
        // The sign was chosen on the value before rounding: -0.001 stays "-0.00".
        const std::string text = FormatNumber(value, "#0." + d);
        return text.front() == '-' ? text : "-" + text;
    }
    if (value > 0)
        return FormatNumber(value, "+#0." + d);
    return ShortestNumberText(value);  // not reached for finite values
}

std::string FormatNumber(double value, std::string_view pattern)
{
    RequireFinite(value, "formatted value");
    const Pattern pat = ParsePattern(pattern);
    const DecimalDigits d = ToDecimal(value);
    std::string body;
    bool zero;
    if (pat.exponent) {
        body = FormatScientific(pat, d);
        zero = d.digits == "0";
    } else {
        const FixedDigits f = ToFixed(d, pat.fracDigits);
        body = JoinNumber(pat, f);
        zero = f.isZero;
    }
    std::string out;
    if (d.negative && !zero)
        out.push_back('-');
    return out + pat.prefix + body + pat.suffix;
}

std::string FormatPowerOfTen(double value, std::string_view mantissaPattern)
{
    static const char* const kRaised[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    const std::string text = FormatNumber(value, std::string(mantissaPattern) + "E+00");
    const std::size_t e = text.rfind('E');
    const int exponent = std::atoi(text.c_str() + e + 1);
    std::string out = text.substr(0, e) + "×10" + (exponent < 0 ? "⁻" : "");
    for (const char digit : std::to_string(exponent < 0 ? -exponent : exponent))
        out += kRaised[digit - '0'];
    return out;
}

std::string ShortestNumberText(double value)
{
    RequireFinite(value, "number");
    if (value == 0.0)
        return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.15g", value);
    std::string s(buf);
    const std::size_t e = s.find('e');
    if (e == std::string::npos)
        return s;
    // Exponent form as "1E-16" / "1E+20".
    std::string mantissa = s.substr(0, e);
    int exponent = std::atoi(s.c_str() + e + 1);
    std::string exp = std::to_string(std::abs(exponent));
    if (exp.size() < 2)
        exp.insert(exp.begin(), '0');
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + exp;
}

namespace checked {

double Finite(double x, const char* what)
{
    RequireFinite(x, what);
    return x;
}

double Div(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw CalcError("0で割る計算になりました");
    return Finite(numerator / denominator, "quotient");
}

double Sqrt(double x)
{
    if (!(x >= 0.0))
        throw CalcError("負の数の平方根を求める計算になりました");
    return Finite(std::sqrt(x), "square root");
}

double Log(double x)
{
    if (!(x > 0.0))
        throw CalcError("0以下の数の対数を求める計算になりました");
    return Finite(std::log(x), "logarithm");
}

double Pow(double base, double exponent)
{
    return Finite(std::pow(Finite(base, "base"), Finite(exponent, "exponent")), "power");
}

double Tan(double radians)
{
    return Finite(std::tan(Finite(radians, "angle")), "tangent");
}

std::size_t Index(long long index, std::size_t size)
{
    if (index < 0 || static_cast<unsigned long long>(index) >= size)
        throw CalcError("表の範囲外の位置（" + std::to_string(index) + "）を参照しました");
    return static_cast<std::size_t>(index);
}

}  // namespace checked
