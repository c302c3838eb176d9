#include "materials/Corrosion.h"

#include "numeric/NumberRules.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(RoundToThreeFigures, RoundsToAWholeNumberFirstThenCountsItsCharacters)
{
    const std::pair<double, double> cases[] = {
        {999.5, 1000},          // 1000 has four characters: step 10
        {117944.254, 118000},   {5511.41, 5510},  {1484.4, 1480},
        {1484.75, 1490},        // 1485 first, then 1490: two roundings
        {57.4, 57},             {0, 0},           {99.49, 99},     {100.5, 101},
        {-99.2, -99},           {-1234, -1200},   // the minus sign counts as a figure
        {-155, -150},           // halves go toward plus infinity
    };
    for (const auto& [raw, expected] : cases) {
        SCOPED_TRACE(raw);
        const auto r = RoundToThreeFigures(raw);
        ASSERT_TRUE(r);
        EXPECT_DOUBLE_EQ(*r, expected);
    }
    // Below 100 the value comes back as the whole number, give or take the
    // last bit; its box text is the whole number.
    EXPECT_EQ(ShortestNumberText(*RoundToThreeFigures(57.4)), "57");
    EXPECT_FALSE(RoundToThreeFigures(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(RoundToThreeFigures(std::numeric_limits<double>::quiet_NaN()));
}

struct HCase {
    double H, B, t1, t2, c;
    double inertia, modulus;
};

TEST(HSectionAfterCorrosion, LosesTwiceTheAllowanceOnEveryDimension)
{
    const HCase cases[] = {
        {428, 407, 20, 35, 0, 118000, 5510},  // the formula, not the table's 119000 / 5570
        {428, 407, 20, 35, 1, 110000, 5190},
        {428, 407, 20, 35, 1.5, 107000, 5020},
        {458, 417, 30, 50, 0, 186000, 8120},  // the default custom section
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.H << "x" << c.B << " c=" << c.c);
        EXPECT_EQ(CalcHSectionInertia(c.H, c.B, c.t1, c.t2, c.c), c.inertia);
        EXPECT_EQ(CalcHSectionModulus(c.H, c.B, c.t1, c.t2, c.c), c.modulus);
    }
}

TEST(HSectionAfterCorrosion, ZeroHeightGivesAModulusOfZeroAndBadSizesStillGiveNumbers)
{
    EXPECT_EQ(CalcHSectionModulus(10, 407, 20, 35, 5), 0.0);
    EXPECT_EQ(CalcHSectionModulus(0, 0, 0, 0, 0), 0.0);
    EXPECT_EQ(CalcHSectionInertia(0, 0, 0, 0, 0), 0.0);
    // An allowance beyond the web thickness is not refused.
    EXPECT_TRUE(CalcHSectionInertia(428, 407, 20, 35, 12));
    EXPECT_TRUE(CalcHSectionModulus(428, 407, 20, 35, 12));
    // Sizes far beyond any steel give no result instead of an infinite one.
    EXPECT_FALSE(CalcHSectionInertia(1e110, 1e110, 1, 1, 0));
    EXPECT_FALSE(CalcHSectionModulus(1e110, 1e110, 1, 1, 0));
}

struct PipeCase {
    double D, t, c, w;
    double inertia, modulus;
};

TEST(PipeAfterCorrosion, LosesTheAllowanceOutsideOnlyAndDividesByTheWidth)
{
    const PipeCase cases[] = {
        {500, 9, 0, 1, 41900, 1670},
        {500, 9, 1, 1, 37000, 1490},
        {500, 9, 0, 0.563, 74300, 2970},  // per metre of an L65 wall
        {500, 9, 1, 0.563, 65700, 2640},
        {1000, 15, 1, 1.07, 490000, 9810},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.D << "x" << c.t << " c=" << c.c << " w=" << c.w);
        EXPECT_EQ(CalcPipeInertiaPerWidth(c.D, c.t, c.c, c.w), c.inertia);
        EXPECT_EQ(CalcPipeModulusPerWidth(c.D, c.t, c.c, c.w), c.modulus);
    }
}

TEST(PipeAfterCorrosion, AZeroDivisorGivesNoResult)
{
    // The width of a pipe that no table holds.
    EXPECT_FALSE(CalcPipeInertiaPerWidth(500, 9, 1, 0));
    EXPECT_FALSE(CalcPipeModulusPerWidth(500, 9, 1, 0));
    // Corroded away to a diameter of 0: the modulus has nothing to divide by,
    // the moment of inertia still has a value.
    EXPECT_FALSE(CalcPipeModulusPerWidth(500, 9, 250, 1));
    EXPECT_TRUE(CalcPipeInertiaPerWidth(500, 9, 250, 1));
    EXPECT_FALSE(CalcPipeModulusPerWidth(0, 0, 0, 1));
    // A value too large to be finite.
    EXPECT_FALSE(CalcPipeInertiaPerWidth(1e100, 1, 0, 1));
    EXPECT_FALSE(CalcPipeModulusPerWidth(1e100, 1, 0, 1));
}

}  // namespace
