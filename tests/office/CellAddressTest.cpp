/*
 * Checks how A1-style references are parsed into CellRange values, given as top row, left column,
 * bottom row and right column, and written back. Each parse normalises reversed corners, stray
 * blanks, dollar signs and lower case, and widens whole rows and whole columns to the sheet's
 * limits. Malformed text throws WorkbookError. ToA1 and ColumnName must reproduce the text that
 * ParseRange accepted.
 */
#include "office/CellAddress.h"

#include <gtest/gtest.h>

using namespace office;

TEST(CellAddress, ParsesAndNormalisesReferences)
{
    // Reversed corners are swapped: "A47:AP46" gives rows 46 to 47 and columns 1 to 42, since AP
    // is 1×26+16.
    struct Case {
        const char* text;
        CellRange expected;
    } cases[] = {
        {"B3", {3, 2, 3, 2}},
        {"A319:AY374", {319, 1, 374, 51}},
        {"A47:AP46", {46, 1, 47, 42}},        // reversed rows
        {"AP46:A47", {46, 1, 47, 42}},        // reversed columns
        {" AR68", {68, 44, 68, 44}},          // leading blank
        {"A20: BJ35 ", {20, 1, 35, 62}},
        {"136:136", {136, 1, 136, kMaxColumns}},
        {"C:D", {1, 3, kMaxRows, 4}},
        {"$A$1:$b$2", {1, 1, 2, 2}},
        {"XFD1048576", {kMaxRows, kMaxColumns, kMaxRows, kMaxColumns}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRange(c.text), c.expected) << c.text;
}

TEST(CellAddress, RefusesMalformedReferences)
{
    // Four letters, column XFE, row 1048577, half-written ranges and a second colon are all
    // refused.
    for (const char* bad : {"", " ", "A0", "1A", "A", "AAAA1", "XFE1", "A1048577", "A1:", ":B2", "A1:B", "A-1", "A1;B2",
                            "A1:B2:C3"})
        EXPECT_THROW(ParseRange(bad), WorkbookError) << bad;
    EXPECT_THROW(ParseCellRef("A1:B2"), WorkbookError);
}

TEST(CellAddress, WritesReferencesBack)
{
    // Column letters count in base 26 with no zero digit: 27 is 1×26+1, "AA", and 51 is 1×26+25,
    // "AY".
    EXPECT_EQ(ColumnName(1), "A");
    EXPECT_EQ(ColumnName(26), "Z");
    EXPECT_EQ(ColumnName(27), "AA");
    EXPECT_EQ(ColumnName(51), "AY");
    EXPECT_EQ(ColumnName(kMaxColumns), "XFD");
    // Whole rows and whole columns are written back in their short forms.
    for (const char* s : {"B3", "A1:C4", "5:7", "C:D"})
        EXPECT_EQ(ToA1(ParseRange(s)), s);
}
