#include "numeric/BoxRule.h"

#include <cmath>
#include <cstdlib>
#include <string>

double RunValueOfText(std::string_view text)
{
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
    if (i < n && !signedFront && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i != n)
        return false;
    const double v = std::strtod(digits.c_str(), nullptr);
    if (!std::isfinite(v))
        return false;
    if (value)
        *value = (negative ? -v : v) + 0.0;
    return true;
}
