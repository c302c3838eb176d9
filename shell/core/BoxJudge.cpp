#include "shell/core/BoxJudge.h"

#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"

#include <cmath>
#include <cstdlib>

namespace field_table {

std::string ShapedAsLeft(std::string_view text, BoxFormat leave)
{
    double v = 0;
    if (!LeftValueOfText(text, &v))
        return std::string(text);
    switch (leave) {
    case BoxFormat::Signed:
        if (FormatNumber(v, "#0.00") == "0.00")
            v = 0;
        return FormatSigned(v, "00");
    case BoxFormat::TwoDecimals: return FormatNumber(v, "#0.00");
    case BoxFormat::OneDecimal: return FormatNumber(v, "#0.0");
    case BoxFormat::Whole: return FormatNumber(v, "#0");
    case BoxFormat::ThreeDecimals: return FormatNumber(v, "#0.000");
    case BoxFormat::Keep:
    case BoxFormat::Plain: break;
    }
    return std::string(text);
}

bool CheckRefuses(std::string_view text, Check check)
{
    switch (check) {
    case Check::NotEmpty: return text.empty();
    case Check::NotEmptyNorZero: return text.empty() || RunValueOfText(text) == 0.0;
    case Check::None: break;
    }
    return false;
}

namespace {

// Characters a UTF-8 text holds, as a one-line box counts them (one beyond
// the basic plane counts two); -1 for a text that is not well-formed.
int BoxLength(std::string_view text)
{
    int count = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int bytes = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (bytes == 0 || i + std::size_t(bytes) > text.size())
            return -1;
        count += bytes == 4 ? 2 : 1;
        i += std::size_t(bytes);
    }
    return count;
}

std::string_view Allowed(CharSet chars)
{
    switch (chars) {
    case CharSet::Signed: return "0123456789.+-";
    case CharSet::Decimal: return "0123456789.";
    case CharSet::Digits: return "0123456789";
    case CharSet::None: break;
    }
    return {};
}

}  // namespace

bool BoxCouldHold(std::string_view text, CharSet chars, int maxLength)
{
    const int length = BoxLength(text);
    if (length < 0 || (maxLength > 0 && length > maxLength))
        return false;
    const std::string_view allowed = Allowed(chars);
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f)
            return false;
        if (chars != CharSet::None && allowed.find(ch) == std::string_view::npos)
            return false;
    }
    return true;
}

}  // namespace field_table
