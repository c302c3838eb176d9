#include "numeric/TypedInput.h"

#include "numeric/NumberRules.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace typed_input {

namespace {

// The next code point of a UTF-8 text, or -1 for a malformed sequence
// (overlong forms, surrogates and values past U+10FFFF included).
long NextCodePoint(std::string_view s, std::size_t& i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int extra = 0;
    long cp = 0;
    if (b0 < 0x80) {
        ++i;
        return b0;
    } else if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
    } else {
        return -1;
    }
    if (s.size() - i <= static_cast<std::size_t>(extra))
        return -1;
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (b & 0x3F);
    }
    static const long smallest[] = {0, 0x80, 0x800, 0x10000};
    if (cp < smallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    i += static_cast<std::size_t>(extra) + 1;
    return cp;
}

constexpr long kPlusMinus = 0x00B1;  // "±"

// The fewest characters a user types to have the box show `shown` after
// formatting: no sign in front of a positive value or zero (the format
// writes it), no trailing zeros after the point nor a bare point, no zero
// before the point ("-.5" becomes "-0.50").
std::size_t TypedLength(std::string text, BoxFormat format)
{
    if (format == BoxFormat::Signed) {
        if (text.rfind("+", 0) == 0)
            text.erase(0, 1);
        else if (text.rfind("\xC2\xB1", 0) == 0)
            text.erase(0, 2);
    }
    if (text.find('.') != std::string::npos) {
        while (!text.empty() && text.back() == '0')
            text.pop_back();
        if (!text.empty() && text.back() == '.')
            text.pop_back();
    }
    const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
    if (text.size() > digits + 1 && text[digits] == '0' && text[digits + 1] == '.')
        text.erase(digits, 1);
    return text.empty() ? 1 : text.size();
}

}  // namespace

bool CouldBeTyped(std::string_view utf8, const TypedBox& box)
{
    long length = 0;
    std::size_t i = 0;
    bool first = true;
    while (i < utf8.size()) {
        const long cp = NextCodePoint(utf8, i);
        if (cp < 0)
            return false;
        if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0x2028 || cp == 0x2029)
            return false;
        length += cp >= 0x10000 ? 2 : 1;
        if (length > box.maxLength)
            return false;
        if (!box.allowed.empty()) {
            const bool ownSign = first && cp == kPlusMinus && box.format == BoxFormat::Signed;
            if (!ownSign && (cp >= 0x80 || box.allowed.find(static_cast<char>(cp)) == std::string_view::npos))
                return false;
        }
        first = false;
    }
    return true;
}

std::optional<std::string> TextForSavedNumber(double value, const TypedBox& box)
{
    if (!std::isfinite(value))
        return std::nullopt;
    // A value beyond any box's reach would only make a long text to refuse.
    if (std::fabs(value) >= 1e15)
        return std::nullopt;
    const std::string text = BoxNumberText(value, box.format);
    const std::string plain = PlainDecimalText(value);
    TypedBox typed = box;
    typed.format = BoxFormat::Plain;
    typed.maxLength = static_cast<int>(plain.size());
    if (!CouldBeTyped(plain, typed) || TypedLength(plain, BoxFormat::Plain) > static_cast<std::size_t>(box.maxLength))
        return std::nullopt;
    // The box holds the formatted text, so each of its characters must be one
    // the box takes; its length is what the user typed before the format
    // added decimals and a sign.
    TypedBox shown = box;
    shown.maxLength = static_cast<int>(text.size());
    if (!CouldBeTyped(text, shown) || TypedLength(text, box.format) > static_cast<std::size_t>(box.maxLength))
        return std::nullopt;
    return text;
}

std::string PlainDecimalText(double value)
{
    if (!std::isfinite(value))
        return "NaN";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    // buf: d.dddddddddddddde±XX; the digits without the point, then the
    // exponent places the point.
    std::string digits;
    const char* p = buf;
    for (; *p && *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    const int exponent = *p ? std::atoi(p + 1) : 0;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string text;
    if (value == 0.0) {
        text = "0";
    } else if (exponent < 0) {
        text = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole)
            text = digits + std::string(whole - digits.size(), '0');
        else
            text = digits.substr(0, whole) + "." + digits.substr(whole);
    }
    return std::signbit(value) ? "-" + text : text;
}

}  // namespace typed_input
