/*
 * Checks whether values and texts could have been typed into an input box, as described by a
 * TypedBox: the characters the box accepts, its length in characters, and the format it shows.
 * TextForSavedNumber formats a saved number in the box's format, or yields nothing when that
 * number could not have been typed into the box. CouldBeTyped judges a text by its length and
 * characters. PlainDecimalText and SavedValueOfText write and read saved numbers as plain decimals
 * only.
 */
#include "numeric/TypedInput.h"

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace {

using typed_input::TypedBox;

// kUnsigned holds no sign, so no negative value fits a box using it; kSigned adds both signs;
// kDigits lacks the point, so a fraction cannot be typed.
constexpr std::string_view kUnsigned = "0123456789.";
constexpr std::string_view kSigned = "0123456789.+-";
constexpr std::string_view kDigits = "0123456789";

// shown is the text the box displays for value, or nullopt when the value is refused.
struct SavedNumberCase {
    const char* what;
    double value;
    TypedBox rule;
    std::optional<std::string> shown;
};

TEST(TypedInput, ASavedNumberPassesOnlyAsTheBoxCouldHaveHeldIt)
{
    // Non-finite values can never be typed, so the boxes at the end of the table refuse them
    // however long they are.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Length is judged on the shortest text that could be typed, not on the formatted one. So
    // 999999 fits six places and shows "+999999.00", while -1000.5 needs seven. 0.5 fits a box of
    // two as ".5", and 0.00001 fits six as ".00001". 1.23456789 is refused although its format
    // would be "+1.23". -0.001 is refused in an unsigned box even though it rounds to zero,
    // because its minus could not be typed.
    const SavedNumberCase cases[] = {
        {"level", 3.0, {kSigned, 6, BoxFormat::Signed}, "+3.00"},
        {"negative level", -12.6, {kSigned, 6, BoxFormat::Signed}, "-12.60"},
        {"zero level shows the box's own sign", 0.0, {kSigned, 6, BoxFormat::Signed}, "±0.00"},
        {"level past the box", 1e15, {kSigned, 6, BoxFormat::Signed}, std::nullopt},
        {"level of seven digits", 1234567.0, {kSigned, 6, BoxFormat::Signed}, std::nullopt},
        {"level of six digits, longer once formatted", 999999.0, {kSigned, 6, BoxFormat::Signed}, "+999999.00"},
        {"negative level of six characters", -100.5, {kSigned, 6, BoxFormat::Signed}, "-100.50"},
        {"negative level of seven characters", -1000.5, {kSigned, 6, BoxFormat::Signed}, std::nullopt},
        {"decimals the box rounds", 1.234, {kSigned, 6, BoxFormat::Signed}, "+1.23"},
        {"decimals past the box's length", 1.23456789, {kSigned, 6, BoxFormat::Signed}, std::nullopt},
        {"a point and a digit more than the box", 1234.5, {kUnsigned, 4, BoxFormat::OneDecimal}, std::nullopt},
        {"unit weight typed as 100 in a box of four", 100.0, {kUnsigned, 4, BoxFormat::OneDecimal}, "100.0"},
        {"a fraction typed without its zero", 0.5, {kUnsigned, 2, BoxFormat::TwoDecimals}, "0.50"},
        {"seismic coefficient", 0.19, {kUnsigned, 6, BoxFormat::TwoDecimals}, "0.19"},
        {"negative seismic coefficient", -0.5, {kUnsigned, 6, BoxFormat::TwoDecimals}, std::nullopt},
        {"negative angle", -30.0, {kUnsigned, 6, BoxFormat::OneDecimal}, std::nullopt},
        {"a minus that rounds away", -0.001, {kUnsigned, 6, BoxFormat::TwoDecimals}, std::nullopt},
        {"a minus that rounds away at four places", -0.0001, {kUnsigned, 6, BoxFormat::TwoDecimals}, std::nullopt},
        {"minus zero in an unsigned box", -0.0, {kUnsigned, 6, BoxFormat::TwoDecimals}, std::nullopt},
        {"minus zero in a signed box", -0.0, {kSigned, 6, BoxFormat::Signed}, "±0.00"},
        {"a tiny level that needs an exponent", 1e-20, {kSigned, 6, BoxFormat::Signed}, std::nullopt},
        {"a fraction longer than the box", 0.000001, {kUnsigned, 6, BoxFormat::TwoDecimals}, std::nullopt},
        {"a fraction as long as the box", 0.00001, {kUnsigned, 6, BoxFormat::TwoDecimals}, "0.00"},
        {"angle", 15.0, {kUnsigned, 6, BoxFormat::OneDecimal}, "15.0"},
        {"three decimals", 0.0125, {kUnsigned, 6, BoxFormat::ThreeDecimals}, "0.013"},
        {"whole number", 3.0, {kDigits, 3, BoxFormat::Whole}, "3"},
        {"a point in a box of digits", 2.5, {kDigits, 3, BoxFormat::Whole}, std::nullopt},
        {"whole number too long", 12345.0, {kDigits, 3, BoxFormat::Whole}, std::nullopt},
        {"zero level", 0.0, {kSigned, 1, BoxFormat::Signed}, "±0.00"},
        {"shortest", 74400.0, {kUnsigned, 8, BoxFormat::Plain}, "74400"},
        {"shortest with an exponent", 1e-20, {kUnsigned, 30, BoxFormat::Plain}, std::nullopt},
        {"infinity", inf, {kSigned, 60, BoxFormat::Signed}, std::nullopt},
        {"minus infinity", -inf, {kUnsigned, 60, BoxFormat::TwoDecimals}, std::nullopt},
        {"not a number", nan, {kSigned, 60, BoxFormat::Plain}, std::nullopt},
        {"huge in a long box", 1e300, {kSigned, 600, BoxFormat::OneDecimal}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The whole optional is compared, so a refused value and a shown text can never be
        // mistaken for each other.
        EXPECT_EQ(typed_input::TextForSavedNumber(c.value, c.rule), c.shown);
    }
}

// The title box lists no characters, and it still takes any printable text within its length: the
// Japanese title and the empty text both pass.
TEST(TypedInput, ATextFitsABoxByLengthAndCharacters)
{
    const TypedBox title{{}, 60, BoxFormat::Plain};
    EXPECT_TRUE(typed_input::CouldBeTyped("サンプルデータ", title));
    EXPECT_TRUE(typed_input::CouldBeTyped("", title));
    EXPECT_TRUE(typed_input::CouldBeTyped(std::string(60, 'x'), title));
    EXPECT_FALSE(typed_input::CouldBeTyped(std::string(61, 'x'), title));
    EXPECT_FALSE(typed_input::CouldBeTyped(std::string(100000, 'x'), title));
    // Sixty kana are 180 bytes in UTF-8 but sixty characters, exactly the box's length.
    std::string sixtyKana;
    for (int i = 0; i < 60; ++i)
        sixtyKana += "あ";
    EXPECT_TRUE(typed_input::CouldBeTyped(sixtyKana, title));      // characters, not bytes
    EXPECT_FALSE(typed_input::CouldBeTyped(sixtyKana + "あ", title));
    EXPECT_FALSE(typed_input::CouldBeTyped(std::string(59, 'x') + "😀", title));  // two places in the box
    // Control characters fail even well within the length.
    EXPECT_FALSE(typed_input::CouldBeTyped("line\nbreak", title));
    EXPECT_FALSE(typed_input::CouldBeTyped("tab\t", title));
    // Malformed UTF-8 is refused rather than counted.
    EXPECT_FALSE(typed_input::CouldBeTyped("\xC0\xAF", title));       // overlong "/"
    EXPECT_FALSE(typed_input::CouldBeTyped("\xED\xA0\x80", title));   // a lone surrogate
    EXPECT_FALSE(typed_input::CouldBeTyped("abc\xE3\x81", title));    // cut off

    // "±" passes at the start, where the box itself writes it for zero, but not at the end. An
    // exponent letter and a full-width digit are outside the box's characters.
    const TypedBox level{kSigned, 6, BoxFormat::Signed};
    EXPECT_TRUE(typed_input::CouldBeTyped("-3.5", level));
    EXPECT_TRUE(typed_input::CouldBeTyped("±0.00", level));
    EXPECT_FALSE(typed_input::CouldBeTyped("0.00±", level));
    EXPECT_FALSE(typed_input::CouldBeTyped("1e5", level));
    EXPECT_FALSE(typed_input::CouldBeTyped("１", level));  // full-width digit
    // Neither "±" nor a minus is among the unsigned characters.
    const TypedBox unsignedBox{kUnsigned, 6, BoxFormat::TwoDecimals};
    EXPECT_FALSE(typed_input::CouldBeTyped("±0.00", unsignedBox));
    EXPECT_FALSE(typed_input::CouldBeTyped("-1", unsignedBox));
}

TEST(TypedInput, NumbersAreWrittenAndReadInPlainDecimalsOnly)
{
    // Numbers are written without an exponent: 1e-20 and 1e17 are spelled out in full, a negative
    // zero keeps its minus, and 1.2000000000000002 is written as 1.2.
    const std::pair<double, const char*> written[] = {
        {0.0, "0"}, {-0.0, "-0"}, {3.0, "3"}, {-12.6, "-12.6"}, {1000.0, "1000"},
        {0.1, "0.1"}, {1e-20, "0.00000000000000000001"}, {-0.0001, "-0.0001"},
        {1.2000000000000002, "1.2"}, {123456789012345.0, "123456789012345"}, {1e17, "100000000000000000"},
    };
    for (const auto& [value, text] : written)
        EXPECT_EQ(typed_input::PlainDecimalText(value), text) << text;

    // Only an optional leading minus, digits and at most one point, with at least one digit, are
    // read; leading zeros are fine ("007" is 7). Blanks, a plus, exponents, hexadecimal, nan, inf
    // and full-width digits all give nothing.
    const std::pair<const char*, std::optional<double>> read[] = {
        {"3", 3.0}, {"-12.6", -12.6}, {".5", 0.5}, {"5.", 5.0}, {"007", 7.0},
        {"1e3", std::nullopt}, {"1E-20", std::nullopt}, {" 1", std::nullopt}, {"1 ", std::nullopt},
        {"+3", std::nullopt}, {"", std::nullopt}, {"-", std::nullopt}, {".", std::nullopt},
        {"1.2.3", std::nullopt}, {"--1", std::nullopt}, {"0x10", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"１", std::nullopt},
    };
    for (const auto& [text, value] : read)
        EXPECT_EQ(SavedValueOfText(text), value) << text;
}

}  // namespace
