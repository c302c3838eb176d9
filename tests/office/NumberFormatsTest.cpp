/*
 * Checks that numbers and texts are rendered through spreadsheet number-format codes.
 * FormatCellNumber picks the positive, negative or zero section, rounds, groups thousands and
 * applies the literal text of the chosen section. FormatCellText passes a text through the
 * format's text section, and leaves it unchanged when there is none.
 */
#include "office/NumberFormats.h"

#include <gtest/gtest.h>

using office::FormatCellNumber;

TEST(NumberFormats, FormatNumbersAsASpreadsheetPrintsThem)
{
    // -1.005 becomes "-1.01" and 0.1+0.2 becomes "0.3", so binary error does not show. -0.001
    // rounds to "0.00" with no minus sign. A second section prints negatives without the sign,
    // "[Red]" adds no text, and "@" prints a number as General.
    struct Case {
        double value;
        const char* format;
        const char* text;
    } cases[] = {
        {3.14159, "General", "3.14159"}, {0.1 + 0.2, "General", "0.3"},   {2.5, "0.00", "2.50"},
        {-1.005, "0.00", "-1.01"},       {1234567.891, "#,##0.0", "1,234,567.9"},
        {0.256, "0%", "26%"},            {0.5, "#.00", ".50"},            {3, "#.##", "3."},
        {12.5, "0.0\"m\"", "12.5m"},     {-2, "0.00;(0.00)", "(2.00)"},   {0, "+0.00;-0.00;±0.00", "±0.00"},
        {3.5, "+0.00;-0.00;±0.00", "+3.50"}, {-0.001, "0.00", "0.00"},    {12345, "0.00E+00", "1.23E+04"},
        {7, "[Red]0.0", "7.0"},           {5, "@", "5"},
    };
    // The format is streamed so that a failure names the case.
    for (const Case& c : cases)
        EXPECT_EQ(FormatCellNumber(c.value, c.format).toStdString(), c.text) << c.format;
}

// A text shows through the format's text section: a power's "×10" beside
// its mantissa, a sign before it; formats without one leave it alone.
TEST(NumberFormats, FormatTextsThroughTheTextSection)
{
    // Each @ takes the text and quoted pieces print as they are. The fourth section is the text
    // section, as the "[abc]" case shows.
    struct Case {
        const char* text;
        const char* format;
        const char* shown;
    } cases[] = {
        {"2.0", "@\"×10\"", "2.0×10"},        {"1.10", "\"× \"@\"×10\"", "× 1.10×10"},
        {"abc", "0.00;-0.00;0;\"[\"@\"]\"", "[abc]"}, {"abc", "0.00", "abc"},
        {"abc", "General", "abc"},            {"a@b", "\"@\"0", "a@b"},
    };
    // In "\"@\"0" the @ is quoted, so it is a literal and no text section exists, and the text
    // shows unchanged.
    for (const Case& c : cases)
        EXPECT_EQ(office::FormatCellText(QString::fromUtf8(c.text), c.format).toStdString(), c.shown) << c.format;
}
