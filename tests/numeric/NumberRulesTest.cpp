/*
 * Pins down the rounding, formatting and text-reading rules of the numeric helpers with tables of
 * inputs and the exact results expected. RoundHalfUp, FormatSigned, FormatNumber, FormatPowerOfTen
 * and ShortestNumberText turn doubles into the texts shown in boxes and cells, and RunValueOfText
 * reads a text back into a number. The checked functions stand in for plain arithmetic but raise
 * CalcError instead of yielding a non-finite or out-of-range result. Each table-driven loop wraps
 * its case in SCOPED_TRACE so that a failure names its input.
 */
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "numeric/PowerOfTen.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace {

// x rounded to n decimal places should give expected; a negative n rounds to the left of the
// point, so 1234.5 at -1 gives 1230.
struct RoundCase {
    double x;
    int n;
    double expected;
};

TEST(RoundHalfUp, RoundsHalvesUpAndAbsorbsRepresentationError)
{
    // 1.005 is stored just below 1.005 yet must give 1.01, so rounding works on the decimal value
    // and not the binary one. -2.5 giving -2.0 and -2.345 giving -2.34 show that halves go towards
    // plus infinity, not away from zero.
    const RoundCase cases[] = {
        {1.005, 2, 1.01},   {2.44999995, 1, 2.4}, {-2.5, 0, -2.0}, {-0.5, 0, 0.0},
        {-2.345, 2, -2.34}, {2.345, 2, 2.35},     {7, 0, 7.0},     {0.1, 1, 0.1},
        {0.44999, 1, 0.4},  {123.4567, 3, 123.457}, {-0.0001, 2, 0.0}, {1234.5, -1, 1230.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.x << " to " << c.n);
        EXPECT_DOUBLE_EQ(RoundHalfUp(c.x, c.n), c.expected);
        // No result may be a negative zero: -0.5 and -0.0001 both round to zero and must come back
        // as +0.0.
        EXPECT_FALSE(std::signbit(RoundHalfUp(c.x, c.n)) && RoundHalfUp(c.x, c.n) == 0.0);
    }
}

TEST(RoundHalfUp, ThrowsOnValuesThatAreNotFinite)
{
    // NaN and infinity have no decimal digits to round, so they raise CalcError instead of passing
    // through.
    EXPECT_THROW(RoundHalfUp(std::numeric_limits<double>::quiet_NaN(), 2), CalcError);
    EXPECT_THROW(RoundHalfUp(std::numeric_limits<double>::infinity(), 0), CalcError);
}

TEST(FormatSigned, ChoosesTheSignOnTheValue)
{
    EXPECT_EQ(FormatSigned(0, "00"), "±0.00");
    EXPECT_EQ(FormatSigned(2.5, "00"), "+2.50");
    EXPECT_EQ(FormatSigned(-1.25, "00"), "-1.25");
    EXPECT_EQ(FormatSigned(3, "0"), "+3.0");
    // 0.001 rounds to 0.00 yet keeps its "+", and -0.001 keeps its "-": the sign follows the
    // unrounded value, so "±" only appears for an exact zero.
    EXPECT_EQ(FormatSigned(0.001, "00"), "+0.00");
    EXPECT_EQ(FormatSigned(-12.345, "00"), "-12.35");
    EXPECT_EQ(FormatSigned(-0.001, "00"), "-0.00");
}

// Shared by the FormatNumber and FormatPowerOfTen tables: a value, a pattern, and the exact text
// it must produce.
struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(FormatNumber, RoundsHalfAwayFromZeroOnTheDecimalValue)
{
    // Unlike RoundHalfUp, halves go away from zero here: -2.5 gives -3. A zero from -0.001 drops
    // its minus, "####" prints nothing for zero, a literal prefix such as "±" or "＋" is copied,
    // "E+" always writes the exponent's sign while "E-" writes only a minus (250000 gives
    // 2.50E05), and 9.995 carries into the next power.
    const FormatCase cases[] = {
        {0.125, "#0.00", "0.13"},
        {2.5, "#0", "3"},
        {1.005, "#0.00", "1.01"},
        {-2.5, "#0", "-3"},
        {-0.125, "#0.00", "-0.13"},
        {0.005, "0.00", "0.01"},
        {2.675, "#0.00", "2.68"},
        {1.45, "#0.0", "1.5"},
        {0.0, "#0.00", "0.00"},
        {-0.001, "#0.00", "0.00"},
        {99.995, "#0.00", "100.00"},
        {12.0, "##0", "12"},
        {0.0, "####", ""},
        {1234.5, "####", "1235"},
        {3.14159, "###0.00", "3.14"},
        {1.2345, "#0.000", "1.235"},
        {3.0, "+#0.00", "+3.00"},
        {0.0, "±#0.00", "±0.00"},
        {12.5, "＋###0.00", "＋12.50"},
        {-7.0, "###0.00", "-7.00"},
        {12345.678, "0.00E+00", "1.23E+04"},
        {0.000123, "0.00E+00", "1.23E-04"},
        {0.000125, "0.0E+00", "1.3E-04"},
        {9.995, "0.00E+00", "1.00E+01"},
        {250000, "0.00E-00", "2.50E05"},
        {0.0025, "0.00E-00", "2.50E-03"},
        {0.0, "0.00E+00", "0.00E+00"},
        {57.00000000000001, "#0.00", "57.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " with " << c.pattern);
        EXPECT_EQ(FormatNumber(c.value, c.pattern), c.expected);
    }
    // NaN has no text and raises CalcError.
    EXPECT_THROW(FormatNumber(std::nan(""), "#0.00"), CalcError);
}

TEST(FormatPowerOfTen, WritesThePowerAsAnEngineerDoes)
{
    // The pattern sets the mantissa's decimals; the power is written as ×10 with superscript
    // digits, and zero takes the power 10⁰.
    const FormatCase cases[] = {
        {0.000634, "0.00", "6.34×10⁻⁴"},   // no "0" in front of the digit
        {2.05e8, "0.0", "2.1×10⁸"},        // no "+"
        {9.995e-5, "0.00", "1.00×10⁻⁴"},   // rounding carries into the exponent
        {1.23e12, "0.00", "1.23×10¹²"},
        {3.24e-10, "0.00", "3.24×10⁻¹⁰"},
        {7.5, "0.0", "7.5×10⁰"},
        {0.0, "0.00", "0.00×10⁰"},
        {5.19e-5, "0.00", "5.19×10⁻⁵"},
        {1.0e7, "0.00", "1.00×10⁷"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.value << " with " << c.pattern);
        EXPECT_EQ(FormatPowerOfTen(c.value, c.pattern), c.expected);
    }
    EXPECT_THROW(FormatPowerOfTen(std::nan(""), "0.00"), CalcError);
}

TEST(ShortestNumberText, GivesAtMostFifteenSignificantDigits)
{
    // 57.00000000000001 has sixteen significant digits; cut to fifteen it is exactly 57, so the
    // trailing noise and the point vanish, as for 0.1 + 0.2.
    EXPECT_EQ(ShortestNumberText(57.00000000000001), "57");
    EXPECT_EQ(ShortestNumberText(0.1), "0.1");
    EXPECT_EQ(ShortestNumberText(-0.0), "0");
    EXPECT_EQ(ShortestNumberText(-2.5), "-2.5");
    EXPECT_EQ(ShortestNumberText(0.1 + 0.2), "0.3");
    // Very small values switch to an exponent written without a plus sign or padding zeros.
    EXPECT_EQ(ShortestNumberText(1e-16), "1E-16");
    EXPECT_THROW(ShortestNumberText(std::numeric_limits<double>::infinity()), CalcError);
}

TEST(RunValueOfText, TakesTheNumberAtTheStart)
{
    // Only the longest number at the start counts and the rest is ignored: "12-" gives 12, "1.2.3"
    // gives 1.2, leading blanks are skipped, and any text with no leading number, including "±",
    // gives 0.
    EXPECT_DOUBLE_EQ(RunValueOfText("+3.00"), 3.0);
    EXPECT_DOUBLE_EQ(RunValueOfText("-1.25"), -1.25);
    EXPECT_DOUBLE_EQ(RunValueOfText("±0.00"), 0.0);
    EXPECT_DOUBLE_EQ(RunValueOfText(""), 0.0);
    EXPECT_DOUBLE_EQ(RunValueOfText("12-"), 12.0);
    EXPECT_DOUBLE_EQ(RunValueOfText("1.2.3"), 1.2);
    EXPECT_DOUBLE_EQ(RunValueOfText("  .5"), 0.5);
    EXPECT_DOUBLE_EQ(RunValueOfText("abc"), 0.0);
    EXPECT_DOUBLE_EQ(RunValueOfText("-"), 0.0);
}

TEST(CheckedArithmetic, ThrowsWhereTheOriginalStopped)
{
    // Each call throws where plain arithmetic would give an infinity, a NaN or a bad index: Sqrt
    // allows no tolerance below zero, and Index(i, n) accepts only 0 <= i < n.
    EXPECT_THROW(checked::Div(1, 0), CalcError);
    EXPECT_THROW(checked::Sqrt(-1e-12), CalcError);
    EXPECT_THROW(checked::Log(0), CalcError);
    EXPECT_THROW(checked::Pow(1e300, 2), CalcError);
    EXPECT_THROW(checked::Index(31, 31), CalcError);
    EXPECT_THROW(checked::Index(-1, 31), CalcError);
    EXPECT_THROW(checked::Finite(std::nan("")), CalcError);
    EXPECT_DOUBLE_EQ(checked::Div(1, 4), 0.25);
    EXPECT_DOUBLE_EQ(checked::Sqrt(0), 0.0);
    // An index in range comes back unchanged, as an unsigned value.
    EXPECT_EQ(checked::Index(30, 31), 30u);
}

}  // namespace
