/*
 * Tests the text rules behind the numeric boxes without any window. FilterTyped judges the
 * character just before the caret after a keystroke, FilterArrived judges each character a change
 * brought in, and CleanedPaste with JudgePaste decides whether a paste is taken whole or refused.
 * FormatBoxText gives the shown form of a value for a format code, WithoutControlCharacters cleans
 * a title, and CheckRefuses tells whether an empty or zero box is refused. Each test runs a table
 * of cases through one function, passing one of the allowed-character sets kUnsigned, kSigned or
 * kDigits, and labels every failure with the case's name or text.
 */
#include "earth_pressure/NumericBox.h"
#include "shell/core/BoxJudge.h"

#include <gtest/gtest.h>

using namespace numeric_box;

namespace {

// caret is where the caret stands after the change, allowed points at one character set, and
// expectCaret is where it must end after any removal.
struct FilterCase {
    const char* name;
    const char* text;  // text just after the change
    int caret;
    const QString* allowed;
    const char* expectText;
    int expectCaret;
};

}  // namespace

TEST(NumericBoxFilter, KeystrokesAsTheBoxJudgesThem)
{
    // Only the character just before the caret is judged: "1..2" with caret 2 has a point at index
    // 1 after a point, so it goes, giving "1.2" with caret 1; "+-3" with caret 1 loses its plus,
    // giving "-3" with caret 0.
    const FilterCase cases[] = {
        {"second point refused", "1.2.", 4, &kUnsigned, "1.2", 3},
        {"second point in the middle refused", "1..2", 2, &kUnsigned, "1.2", 1},
        {"plus before a minus refused", "+-3", 1, &kSigned, "-3", 0},
        {"second minus refused", "-3-", 3, &kSigned, "-3", 2},
        {"sign after the point refused", "1.5-", 4, &kSigned, "1.5", 3},
        {"sign after digits kept", "12-", 3, &kSigned, "12-", 3},
        {"sign in an unsigned box refused", "12-", 3, &kUnsigned, "12", 2},
        {"letter refused, caret where it stood", "1a2", 2, &kUnsigned, "12", 1},
        {"full-width digit refused", "1２", 2, &kSigned, "1", 1},
        {"point in a digits box refused", "12.", 3, &kDigits, "12", 2},
        {"allowed digit kept", "12.5", 4, &kUnsigned, "12.5", 4},
        {"deleting up to ± removes ± too", "±.00", 1, &kSigned, ".00", 0},
        // Only the character before the caret goes, even when the fault is elsewhere.
        {"paste with a second point loses its last char", "1.2.34", 6, &kUnsigned, "1.2.3", 5},
    };
    // removed must be true exactly when the text changed, so the cases that keep their text also
    // check that no removal is reported.
    for (const FilterCase& c : cases) {
        const FilterResult r = FilterTyped(QString::fromUtf8(c.text), c.caret, *c.allowed);
        EXPECT_EQ(r.text, QString::fromUtf8(c.expectText)) << c.name;
        EXPECT_EQ(r.caret, c.expectCaret) << c.name;
        EXPECT_EQ(r.removed, QString::fromUtf8(c.text) != QString::fromUtf8(c.expectText)) << c.name;
    }
}

TEST(NumericBoxFilter, CaretAtStartIsNeverJudged)
{
    // Where a write by the program leaves the caret: nothing is filtered.
    for (const char* t : {"±0.00", "abc", "1..2", "+-"}) {
        // Even characters no unsigned box allows, such as letters and ±, stay when the caret is at
        // 0.
        const FilterResult r = FilterTyped(QString::fromUtf8(t), 0, kUnsigned);
        EXPECT_FALSE(r.removed) << t;
        EXPECT_EQ(r.text, QString::fromUtf8(t));
    }
}

TEST(NumericBoxFilter, CharacterOutsideTheBasicPlaneGoesWhole)
{
    // The emoji is a surrogate pair of two UTF-16 units, so t.size() is 4; both units go together
    // and the caret falls back from 4 to 2, not to 3.
    const QString t = QStringLiteral("12") + QString::fromUcs4(U"\U0001F600");
    const FilterResult r = FilterTyped(t, t.size(), kUnsigned);
    EXPECT_EQ(r.text, QStringLiteral("12"));
    EXPECT_EQ(r.caret, 2);
}

// A paste keeps the characters that typing them one by one would keep.
TEST(NumericBoxFilter, EveryPastedCharacterIsJudged)
{
    // before is the text prior to the change and now the text after it; the characters in now that
    // are not in before are the arrived ones that get judged.
    struct Case {
        const char* name;
        const char* before;
        const char* now;  // after the paste, the caret behind the pasted text
        int caret;
        const QString* allowed;
        const char* expectText;
        int expectCaret;
    } cases[] = {
        {"a sign pasted into an unsigned box", "", "-1.5", 4, &kUnsigned, "1.5", 3},
        {"a blank and a sign before a size", "", " -458", 5, &kDigits, "458", 3},
        {"a second point among pasted digits", "", "1.2.3", 5, &kUnsigned, "1.23", 4},
        {"a line end after a level", "", "-7.5\r\n", 6, &kSigned, "-7.5", 4},
        {"a paste into the middle keeps what follows", "12", "1-3.42", 5, &kUnsigned, "13.42", 4},
        {"a sign pasted after digits stays where typing keeps it", "", "12-", 3, &kSigned, "12-", 3},
        {"a plus after a minus goes", "", "-+3", 3, &kSigned, "-3", 2},
        {"a full-width digit goes", "", "１2", 2, &kUnsigned, "2", 1},
    };
    // For the paste into the middle, before is "12" and now is "1-3.42" with caret 5, so "-3.4"
    // arrived; the unsigned box drops the minus, giving "13.42" with caret 4 and the trailing "2"
    // kept.
    for (const Case& c : cases) {
        const FilterResult r =
            FilterArrived(QString::fromUtf8(c.before), QString::fromUtf8(c.now), c.caret, *c.allowed);
        EXPECT_EQ(r.text, QString::fromUtf8(c.expectText)) << c.name;
        EXPECT_EQ(r.caret, c.expectCaret) << c.name;
    }
    // One typed character is judged as typing judges it.
    EXPECT_EQ(FilterArrived("1.2", "1.2.", 4, kUnsigned).text, QStringLiteral("1.2"));
}

// A paste is cleaned, then typed one character after the other over the
// selection: taken whole when each one stays and the text fits, else not at all.
TEST(NumericBoxFilter, APasteIsTakenWholeOrNotAtAll)
{
    // selStart and selLength give the selection the paste replaces, maxLength is the box's length
    // limit, and refused is checked only when held is null.
    struct Case {
        const char* name;
        const char* text;
        int selStart, selLength;
        const char* pasted;
        const QString* allowed;
        int maxLength;
        const char* held;     // nullptr: refused
        const char* refused;  // the character typing drops; "" when too long
    } cases[] = {
        {"a word processor's minus over the program's zero", "\u00B10.00", 0, 5, "\u22124.00", &kSigned, 6, "-4.00", ""},
        {"full-width digits, sign and point", "", 0, 0, "\uFF0D\uFF16\uFF0E\uFF15\uFF10", &kSigned, 6, "-6.50", ""},
        {"dashes of every width", "", 0, 0, "\u2015\uFE63", &kSigned, 6, nullptr, "-"},
        {"a full-width plus", "", 0, 0, "\uFF0B3", &kSigned, 6, "+3", ""},
        {"the program's own zero", "", 0, 0, "\u00B10.00", &kUnsigned, 6, "0.00", ""},
        {"a plus-minus before another value stays, and is refused", "", 0, 0, "\u00B11.00", &kSigned, 6, nullptr,
         "\u00B1"},
        {"blanks and line ends around, counted after trimming", "", 0, 0, "\u3000 -6.50\u00A0\t\r\n", &kSigned, 6,
         "-6.50", ""},
        {"a blank inside", "", 0, 0, "1 000", &kUnsigned, 6, nullptr, " "},
        {"a thousands separator", "", 0, 0, "1,5", &kUnsigned, 6, nullptr, ","},
        {"a sign into an unsigned box", "0.20", 0, 4, "-0.25", &kUnsigned, 6, nullptr, "-"},
        {"over-long once in the box", "12", 2, 0, "345", &kUnsigned, 4, nullptr, ""},
        {"fits over the selection it replaces", "1234", 1, 2, "56", &kUnsigned, 4, "1564", ""},
        {"a second point against the text beside the caret", "1.5", 3, 0, "2.5", &kUnsigned, 6, nullptr, "."},
        {"a point into the middle", "15", 1, 0, ".", &kDigits, 6, nullptr, "."},
        {"a sign after digits, as typing keeps it", "12", 2, 0, "-", &kSigned, 6, "12-", ""},
        {"a character beyond the basic plane", "", 0, 0, "1\U0001F600", &kUnsigned, 6, nullptr, "\U0001F600"},
    };
    // When taken, the caret must sit just past the cleaned paste: "1234" with two characters
    // selected from 1 and "56" pasted gives "1564" with caret 1 + 2 = 3.
    for (const Case& c : cases) {
        const QString cleaned = CleanedPaste(QString::fromUtf8(c.pasted));
        const PasteVerdict v =
            JudgePaste(QString::fromUtf8(c.text), c.selStart, c.selLength, cleaned, *c.allowed, c.maxLength);
        EXPECT_EQ(v.taken, c.held != nullptr) << c.name;
        if (c.held) {
            EXPECT_EQ(v.text, QString::fromUtf8(c.held)) << c.name;
            EXPECT_EQ(v.caret, c.selStart + cleaned.size()) << c.name;
        } else {
            EXPECT_EQ(v.refused, QString::fromUtf8(c.refused)) << c.name;
        }
    }
}

TEST(NumericBoxFilter, ATitleKeepsNoControlCharacter)
{
    // Each tab, CR and LF becomes one space, so the length holds: "\t" turns into one space and
    // "\r\n" into two.
    EXPECT_EQ(WithoutControlCharacters(QStringLiteral("岸壁\t一\r\n")), QStringLiteral("岸壁 一  "));
    EXPECT_EQ(WithoutControlCharacters(QStringLiteral("岸壁 A-1")), QStringLiteral("岸壁 A-1"));
}

TEST(NumericBoxFormat, HalfWayValuesAndCodes)
{
    // whole changes only the Whole format in these cases: "2.5" becomes "3" when it is true and
    // stays "2.5" when it is false.
    struct Case {
        const char* text;
        BoxFormat code;
        bool whole;
        const char* expect;
    } cases[] = {
        {"0.125", BoxFormat::TwoDecimals, false, "0.13"},
        {"2.5", BoxFormat::Whole, true, "3"},
        {"2.5", BoxFormat::Whole, false, "2.5"},  // the earth-pressure window has no whole-number format
        {"0", BoxFormat::Signed, false, "±0.00"},
        {"3", BoxFormat::Signed, false, "+3.00"},
        {"-12.6", BoxFormat::Signed, false, "-12.60"},
        {"-0.005", BoxFormat::Signed, false, "-0.01"},
        {"15", BoxFormat::OneDecimal, false, "15.0"},
        {"0.05", BoxFormat::OneDecimal, false, "0.1"},
        {".2", BoxFormat::TwoDecimals, false, "0.20"},
        {"0", BoxFormat::TwoDecimals, false, "0.00"},
        {"12-", BoxFormat::Signed, false, "-12.00"},
        {"", BoxFormat::Signed, false, ""},
        {"", BoxFormat::OneDecimal, false, ""},
        {"-", BoxFormat::Signed, false, "-"},
        {".", BoxFormat::TwoDecimals, false, "."},
        {"±0.00", BoxFormat::Signed, false, "±0.00"},
        {"7.25", BoxFormat::Keep, true, "7.25"},
    };
    // Halves round away from zero, "0.125" to "0.13" and "-0.005" to "-0.01"; a trailing minus
    // makes "12-" read as "-12.00"; an empty text, a lone "-" or "." and an already shown "±0.00"
    // come back unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(FormatBoxText(QString::fromUtf8(c.text), c.code, c.whole), QString::fromUtf8(c.expect))
            << c.text << " format " << int(c.code);
}

// NotEmpty refuses only an empty box; NotEmptyNorZero also refuses zero in every shown form,
// including "±0.00" and a lone "-"; None refuses even an empty box's text.
TEST(NumericBoxCheck, EmptyAndZero)
{
    EXPECT_TRUE(CheckRefuses("", field_table::Check::NotEmpty));
    EXPECT_FALSE(CheckRefuses("±0.00", field_table::Check::NotEmpty));
    EXPECT_TRUE(CheckRefuses("", field_table::Check::NotEmptyNorZero));
    EXPECT_TRUE(CheckRefuses("0.00", field_table::Check::NotEmptyNorZero));
    EXPECT_TRUE(CheckRefuses("-", field_table::Check::NotEmptyNorZero));
    EXPECT_TRUE(CheckRefuses("±0.00", field_table::Check::NotEmptyNorZero));
    EXPECT_FALSE(CheckRefuses("0.19", field_table::Check::NotEmptyNorZero));
    EXPECT_FALSE(CheckRefuses("", field_table::Check::None));
}
