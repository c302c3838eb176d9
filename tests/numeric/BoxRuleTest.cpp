#include "numeric/BoxRule.h"

#include <cmath>
#include <optional>

#include <gtest/gtest.h>

// The run and a box being left read the same texts differently; the table
// keeps the two readings side by side so that neither drifts into the other.
TEST(BoxNumberReadings, TheRunAndALeftBoxSideBySide)
{
    struct Case {
        const char* text;
        double run;                   // RunValueOfText
        std::optional<double> left;   // LeftValueOfText; nothing: no number
    } cases[] = {
        {"+3.00", 3.0, 3.0},
        {"-1.25", -1.25, -1.25},
        {"12-", 12.0, -12.0},
        {"12+", 12.0, 12.0},
        {" 7.5 ", 7.5, 7.5},
        {".5", 0.5, 0.5},
        {"-0", 0.0, 0.0},
        {"1.2.3", 1.2, std::nullopt},
        {"3abc", 3.0, std::nullopt},
        {"-12-", -12.0, std::nullopt},
        {"±0.00", 0.0, std::nullopt},
        {"", 0.0, std::nullopt},
        {"+", 0.0, std::nullopt},
        {".", 0.0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(RunValueOfText(c.text), c.run) << '"' << c.text << '"';
        double left = 99.0;
        const bool reads = LeftValueOfText(c.text, &left);
        EXPECT_EQ(reads, c.left.has_value()) << '"' << c.text << '"';
        if (c.left)
            EXPECT_DOUBLE_EQ(left, *c.left) << '"' << c.text << '"';
        else
            EXPECT_DOUBLE_EQ(left, 99.0) << '"' << c.text << '"';
    }
    // Neither reading gives a negative zero: a box never shows "-0".
    double left = 1.0;
    ASSERT_TRUE(LeftValueOfText("-0", &left));
    EXPECT_FALSE(std::signbit(left));
    EXPECT_FALSE(std::signbit(RunValueOfText("-0")));
}
