/*
 * Maps the box character sets to ASCII strings and the box formats to the formatters of
 * NumberRules. Numbers are read by three hand-written scanners that gather the digits before a
 * standard conversion. The scanners differ in which blanks and signs they accept around the
 * number, and in how a failure shows: as 0, as false or as nothing.
 */
#include "numeric/BoxRule.h"

#include "numeric/NumberRules.h"

#include <cmath>
#include <charconv>
#include <cstdlib>
#include <string>
#include <system_error>

std::string_view CharactersOf(CharSet chars)
{
    switch (chars) {
    case CharSet::Signed: return "0123456789.+-";
    case CharSet::Decimal: return "0123456789.";
    case CharSet::Digits: return "0123456789";
    case CharSet::None: break;
    }
    return {};
}

// Signed asks FormatSigned for two decimals, so 3 gives "+3.00"; Keep and Plain fall through to
// ShortestNumberText, so 74400.0 gives "74400".
std::string BoxNumberText(double value, BoxFormat format)
{
    switch (format) {
    case BoxFormat::Signed: return FormatSigned(value, "00");
    case BoxFormat::TwoDecimals: return FormatNumber(value, "#0.00");
    case BoxFormat::OneDecimal: return FormatNumber(value, "#0.0");
    case BoxFormat::ThreeDecimals: return FormatNumber(value, "#0.000");
    case BoxFormat::Whole: return FormatNumber(value, "#0");
    case BoxFormat::Keep:
    case BoxFormat::Plain: break;
    }
    return ShortestNumberText(value);
}

double RunValueOfText(std::string_view text)
{
    // Only space, tab, newline and carriage return are skipped here; LeftValueOfText also skips
    // vertical tab and form feed.
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number.push_back(text[i++]);
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            number.push_back(c);
            digits = true;
        } else if (c == '.' && !point) {
            number.push_back(c);
            point = true;
        } else {
            break;
        }
    }
    if (!digits)
        return 0.0;
    // A run too long to fit a double converts to infinity and is read as 0.
    const double v = std::strtod(number.c_str(), nullptr);
    // "-0" is the value 0: adding a zero drops the sign of a negative zero.
    return std::isfinite(v) ? v + 0.0 : 0.0;
}

bool LeftValueOfText(std::string_view text, double* value)
{
    std::size_t i = 0;
    std::size_t n = text.size();
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (i < n && blank(text[i]))
        ++i;
    // Trailing blanks are cut first, so "12- " still ends exactly at the sign.
    while (n > i && blank(text[n - 1]))
        --n;
    bool negative = false;
    bool signedFront = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        signedFront = true;
        ++i;
    }
    std::string digits;
    bool anyDigit = false;
    bool point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
            anyDigit = true;
        } else if (c == '.' && !point) {
            digits.push_back('.');
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    // A sign behind the digits is taken only when none stood in front: "-12-" leaves the last '-'
    // unread and fails below.
    if (i < n && !signedFront && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i != n)
        return false;
    const double v = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(v))
        return false;
    // `value` may be null to only test whether the text reads.
    if (value)
        *value = (negative ? -v : v) + 0.0;
    return true;
}

std::optional<double> SavedValueOfText(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    bool digit = false, point = false;
    for (std::size_t k = i; k < text.size(); ++k) {
        const char c = text[k];
        if (c >= '0' && c <= '9')
            digit = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digit)
        return std::nullopt;
    double value = 0.0;
    // The scan has already limited the text to a minus, digits and one point; from_chars still
    // rejects a value out of range. No +0.0 is added here, so "-0" stays a negative zero.
    const auto res = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
