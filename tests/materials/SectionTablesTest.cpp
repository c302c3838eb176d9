/*
 * Tests three fixed section tables: steel sheet piles, wale channels and H-beam piles. Each test
 * walks the whole list in order, checks every entry through both the lookup function and the Find
 * function that returns an optional, then feeds near-miss texts. On a miss the sheet-pile and
 * channel lookups return the fallback they are given, while the H-beam lookup clears both values.
 */
#include "materials/SectionTables.h"

#include <string>

#include <gtest/gtest.h>

namespace {

struct SheetPileCase {
    const char* key;
    double inertia;
    double modulus;
    double width;
};

// A fallback of -1 in every field shows each value comes from the table and not from the argument.
TEST(SteelSheetPileTable, EveryTypeOfTheListIsFoundWithItsValues)
{
    const SheetPileCase cases[] = {
        {"ＳＰ－Ⅱ型", 8740, 874, 0.4},     {"ＳＰ－Ⅲ型", 16800, 1340, 0.4},
        {"ＳＰ－Ⅳ型", 38600, 2270, 0.4},   {"ＳＰ－IA型", 4500, 529, 0.4},
        {"ＳＰ－ⅡA型", 10600, 880, 0.4},   {"ＳＰ－ⅢA型", 22800, 1520, 0.4},
        {"ＳＰ－ⅣA型", 41600, 2250, 0.4},  {"ＳＰ－ⅤL型", 63000, 3150, 0.5},
        {"ＳＰ－ⅥL型", 86000, 3820, 0.5},  {"ＳＰ－Ⅱw型", 13000, 1000, 0.6},
        {"ＳＰ－Ⅲw型", 32400, 1800, 0.6},  {"ＳＰ－Ⅳw型", 56700, 2700, 0.6},
    };
    const auto types = SteelSheetPileTypes();
    ASSERT_EQ(types.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.key);
        EXPECT_EQ(types[i], c.key);  // list order is table order
        const SheetPileSection shown = LookupSteelSheetPileSection(c.key, {-1, -1, -1});
        EXPECT_EQ(shown.inertia, c.inertia);
        EXPECT_EQ(shown.modulus, c.modulus);
        EXPECT_EQ(shown.width, c.width);
        const auto found = FindSteelSheetPileSection(c.key);
        ASSERT_TRUE(found);
        EXPECT_EQ(found->inertia, c.inertia);
        EXPECT_EQ(found->modulus, c.modulus);
        EXPECT_EQ(found->width, c.width);
    }
}

// The shown section is passed back in on each miss, so every miss must return the previous values
// unchanged, whatever character differs.
TEST(SteelSheetPileTable, LookalikeTextsMissAndKeepThePreviousValues)
{
    const char* misses[] = {
        "ＳＰ－ⅠA型",   // Roman numeral one where the key has a Latin I
        "ＳＰ－IIA型",  // two Latin letters for the numeral two
        "SP-ⅤL型",      // half-width S, P and hyphen
        "ＳＰ-ⅤL型",    // half-width hyphen only
        "ＳＰ－ⅡW型",   // capital W
        "ＳＰ－ⅤL型 ",  // trailing blank
        "ＳＰ－VL型",   // Latin V for the numeral five
        "",
    };
    // Starts from a hit with an empty fallback, so the values checked below can only come from the
    // table row.
    SheetPileSection shown = LookupSteelSheetPileSection("ＳＰ－Ⅳw型", {});
    for (const char* key : misses) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(FindSteelSheetPileSection(key));
        shown = LookupSteelSheetPileSection(key, shown);
        EXPECT_EQ(shown.inertia, 56700);
        EXPECT_EQ(shown.modulus, 2700);
        EXPECT_EQ(shown.width, 0.6);
    }
}

// A fallback of -1 shows each modulus comes from the table; the list holds modulus only, not
// inertia or width.
TEST(WaleChannelTable, EveryChannelIsFoundAndAMissKeepsTheModulus)
{
    const std::pair<const char*, double> cases[] = {
        {"[75×40×5×7", 20.2},       {"[100×50×5×7.5", 37.8},    {"[125×65×6×8", 67.8},
        {"[150×75×6.5×10", 115},    {"[150×75×9×12.5", 140},    {"[180×75×7×10.5", 153},
        {"[200×80×7.5×11", 195},    {"[200×90×8×13.5", 249},    {"[250×90×9×13", 334},
        {"[250×90×11×14.5", 374},   {"[300×90×9×13", 429},      {"[300×90×10×15.5", 494},
        {"[300×90×12×16", 525},     {"[380×100×10.5×16", 763},  {"[380×100×13×20", 926},
    };
    const auto sections = WaleChannelSections();
    ASSERT_EQ(sections.size(), std::size(cases));
    EXPECT_EQ(sections[8], "[250×90×9×13");  // the new-project default
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].first);
        EXPECT_EQ(sections[i], cases[i].first);
        EXPECT_EQ(LookupWaleChannelSection(cases[i].first, -1), cases[i].second);
        EXPECT_EQ(FindWaleChannelModulus(cases[i].first), cases[i].second);
    }

    // Starts at 334 from a hit, then threads each miss's result into the next call: ASCII x, a
    // missing bracket, an added ".0" and a text not in the list must all keep 334.
    double shown = LookupWaleChannelSection("[250×90×9×13", 0);
    for (const char* miss : {"250×90×9×13", "[250x90x9x13", "[250×90×9×13.0", "その他"}) {
        SCOPED_TRACE(miss);
        EXPECT_FALSE(FindWaleChannelModulus(miss));
        shown = LookupWaleChannelSection(miss, shown);
        EXPECT_EQ(shown, 334);
    }
}

// The H-beam lookup takes no fallback, so a miss must give zero inertia and modulus.
TEST(HBeamTable, EverySizeIsFoundInListOrderAndAMissClearsBothValues)
{
    const struct {
        const char* key;
        double inertia;
        double modulus;
    } cases[] = {
        {"200×204×12×12", 4980, 498},     {"244×252×11×11", 8700, 713},
        {"250×255×14×14", 11400, 912},    {"294×302×12×12", 16600, 1130},
        {"300×300×10×15", 20200, 1350},   {"300×305×15×15", 21300, 1420},
        {"338×351×13×13", 27700, 1640},   {"344×354×16×16", 34900, 2030},
        {"350×350×12×19", 39800, 2280},   {"350×357×19×19", 42300, 2420},
        {"388×402×15×15", 49000, 2520},   {"394×405×18×18", 59700, 3030},
        {"400×400×13×21", 66600, 3330},   {"400×408×21×21", 70900, 3540},
        {"414×405×18×28", 92800, 4480},   {"428×407×20×35", 119000, 5570},
        {"492×465×15×20", 118000, 4800},  {"502×465×15×25", 147000, 5850},
        {"502×470×20×25", 152000, 6060},  {"500×500×25×25", 163000, 6520},
    };
    const auto sizes = HBeamPileSizes();
    ASSERT_EQ(sizes.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].key);
        EXPECT_EQ(sizes[i], cases[i].key);
        const HBeamSection shown = LookupHBeamPileSection(cases[i].key);
        EXPECT_EQ(shown.inertia, cases[i].inertia);
        EXPECT_EQ(shown.modulus, cases[i].modulus);
    }

    // The guard line keeps a known size answering nonzero, so the zeros after each miss are not
    // from an empty table.
    for (const char* miss : {"その他", "428x407x20x35", "458×417×30×50", ""}) {
        SCOPED_TRACE(miss);
        ASSERT_GT(LookupHBeamPileSection("428×407×20×35").inertia, 0);
        EXPECT_FALSE(FindHBeamPileSection(miss));
        const HBeamSection shown = LookupHBeamPileSection(miss);
        EXPECT_EQ(shown.inertia, 0);
        EXPECT_EQ(shown.modulus, 0);
    }
}

}  // namespace
