#include "shell/core/BoxJudge.h"

#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "numeric/TypedInput.h"

#include <cmath>
#include <cstdlib>

namespace field_table {

std::string ShapedAsLeft(std::string_view text, BoxFormat leave)
{
    double v = 0;
    if (!LeftValueOfText(text, &v))
        return std::string(text);
    if (leave == BoxFormat::Keep || leave == BoxFormat::Plain)
        return std::string(text);
    // A value that shows as zero is zero: "±0.00", never "-0.00".
    if (leave == BoxFormat::Signed && FormatNumber(v, "#0.00") == "0.00")
        v = 0;
    return BoxNumberText(v, leave);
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

bool HoldsOneNumber(std::string_view text)
{
    if (text.empty())
        return true;
    // "±" stands before a zero only: "±5.00" reads as no number at all.
    constexpr std::string_view plusMinus = "\xC2\xB1";
    if (!text.starts_with(plusMinus))
        return LeftValueOfText(text, nullptr);
    double v = 1;
    return LeftValueOfText(text.substr(plusMinus.size()), &v) && v == 0;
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

}  // namespace

bool BoxCouldHold(std::string_view text, CharSet chars, int maxLength)
{
    const int length = BoxLength(text);
    if (length < 0 || (maxLength > 0 && length > maxLength))
        return false;
    const std::string_view allowed = CharactersOf(chars);
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f)
            return false;
        if (chars != CharSet::None && allowed.find(ch) == std::string_view::npos)
            return false;
    }
    return true;
}

namespace {

// The I and Z the window computes from its tables and the corrosion allowance
// (three figures, whole numbers) can be negative when the allowance exceeds a
// wall thickness, and longer than the box for a large anchorage pipe typed
// by the user; a project the program saved must open again, so these boxes
// take what the computation can give, up to the largest number any box takes.
constexpr std::string_view kComputedChars = "0123456789.-";
constexpr int kComputedLength = 24;

typed_input::TypedBox SavedRule(const SavedBox& box, BoxFormat format)
{
    typed_input::TypedBox rule;
    rule.maxLength = box.maxLength;
    rule.format = format;
    // A box that takes only digits from the keyboard may still hold a point:
    // the window writes "27.0" and "42.0" into such boxes, two of them are
    // formatted with decimals when left, and the user edits the digits around
    // that point. A box of no set takes any printable character.
    rule.allowed = CharactersOf(box.chars == CharSet::Digits ? CharSet::Decimal : box.chars);
    if (box.filledByWindow) {
        rule.allowed = kComputedChars;
        rule.maxLength = kComputedLength;
    }
    return rule;
}

}  // namespace

bool HoldsTitle(const SavedBox& box)
{
    return box.chars == CharSet::None && box.read == BoxFormat::Plain && !box.filledByWindow;
}

std::optional<std::string> SavedNumberText(const SavedBox& box, double value)
{
    typed_input::TypedBox rule = SavedRule(box, box.read);
    // A box without a filter that holds a number is one only the window
    // writes (the tie spacing, a product of two unsigned boxes).
    if (rule.allowed.empty())
        rule.allowed = CharactersOf(CharSet::Decimal);
    return typed_input::TextForSavedNumber(value, rule);
}

std::optional<std::string> SavedTitleText(const SavedBox& box, std::string_view text)
{
    // The control characters a one-line box turns into blanks: C0, DEL and
    // C1 (U+0080 to U+009F, two bytes each), and the line and paragraph
    // separators U+2028 and U+2029.
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x20 || c == 0x7f) {
            kept.push_back(' ');
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            kept.push_back(' ');
            ++i;
        } else if (c == 0xE2 && i + 2 < text.size() && text[i + 1] == '\x80' &&
                   (text[i + 2] == '\xA8' || text[i + 2] == '\xA9')) {
            kept.push_back(' ');
            i += 2;
        } else {
            kept.push_back(text[i]);
        }
    }
    if (!typed_input::CouldBeTyped(kept, {std::string_view(), box.maxLength, BoxFormat::Plain}))
        return std::nullopt;
    return kept;
}

bool SavedTextFits(const SavedBox& box, std::string_view text)
{
    const typed_input::TypedBox rule = SavedRule(box, box.leave);
    if (typed_input::CouldBeTyped(text, rule))
        return true;
    if (box.leave == BoxFormat::Keep || rule.allowed.empty())
        return false;
    const auto shown = typed_input::TextForSavedNumber(RunValueOfText(text), rule);
    return shown && *shown == text;
}

std::optional<std::string> SavedBoxText(const SavedBox& box, double value, const std::string* savedText,
                                        SavedShape shape)
{
    std::optional<std::string> text = SavedNumberText(box, value);
    if (!text || !savedText)
        return text;
    bool fits = false;
    if (shape == SavedShape::AsLeft) {
        fits = SavedTextFits(box, *savedText);
    } else {
        typed_input::TypedBox typed = SavedRule(box, BoxFormat::Plain);
        fits = *savedText == *text || typed_input::CouldBeTyped(*savedText, typed);
    }
    if (!fits)
        return std::nullopt;
    return text;
}

}  // namespace field_table
