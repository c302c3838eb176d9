#include "sheet_pile_input/core/AnchoredWallFields.h"

#include <gtest/gtest.h>

#include <set>

using namespace anchored_wall_fields;
using sheet_pile_design::AnchoredWallFormTexts;
using sheet_pile_design::AnchoredWallInputs;

TEST(AnchoredWallFieldTable, TheBlockIsWrittenInCellOrderWithItsHalves)
{
    AnchoredWallFormTexts texts;
    texts.Cmb前矢板種類 = "φ1000";
    texts.Cmb前t = "12t";
    AnchoredWallInputs in;
    in.FrontKind = sheet_pile_design::FrontPileKind::SteelPipeSheetPile;
    in.FrontPileType = "φ1000×12t";
    in.TieRodCorrosion = 2.0;  // doubled by the tie-rod step
    in.WaleModulus = 800;      // doubled by the wale step
    const auto cells = AnchoredWallConditionCells(in, texts);
    std::vector<std::string> addresses;
    for (const auto& c : cells)
        addresses.push_back(c.address);
    ASSERT_EQ(addresses.size(), 39u);  // B44-B82 but B60, B65, B68; C45, C64, D64
    EXPECT_EQ(addresses.front(), "B44");
    EXPECT_EQ(addresses[1], "B45");
    EXPECT_EQ(addresses[2], "C45");
    EXPECT_EQ(addresses.back(), "B82");
    const std::set<std::string> skipped{"B60", "B65", "B68"};
    for (const auto& a : addresses)
        EXPECT_FALSE(skipped.count(a)) << a;
    auto value = [&](const char* a) {
        for (const auto& c : cells)
            if (c.address == a)
                return c.value;
        return SavedValue{};
    };
    EXPECT_EQ(value("B45"), SavedValue{std::string("φ1000")});
    EXPECT_EQ(value("C45"), SavedValue{std::string("12t")});
    EXPECT_EQ(value("B62"), SavedValue{1.0});
    EXPECT_EQ(value("B67"), SavedValue{400.0});

    // A wall of sheet piles has no thickness: the template's C45 stays.
    in.FrontKind = sheet_pile_design::FrontPileKind::SteelSheetPile;
    in.FrontPileType = "ＳＰ－ⅤL型";
    const auto sheet = AnchoredWallConditionCells(in, texts);
    EXPECT_EQ(sheet.size(), 38u);
    EXPECT_EQ(std::get<std::string>(sheet[1].value), "ＳＰ－ⅤL型");
    EXPECT_EQ(sheet[2].address, "B46");
}

TEST(AnchoredWallFieldTable, EveryWrittenRowHasItsCaption)
{
    std::set<int> captioned;
    for (const auto& c : AnchoredWallConditionCaptions())
        captioned.insert(c.row);
    for (const FieldRow& row : AnchoredWallFieldRows())
        if (row.cell && row.cell[0] == 'B')
            EXPECT_TRUE(captioned.count(std::stoi(row.cell + 1))) << row.cell;
}

TEST(AnchoredWallFieldTable, SavedSizesSplitIntoTheirParts)
{
    const auto h = SplitHSize("458×417×9×12");
    ASSERT_TRUE(h);
    EXPECT_EQ(*h, (std::array<std::string, 4>{"458", "417", "9", "12"}));
    for (const char* bad : {"458×417×30", "458×417×30×50×1", "458×abc×30×50", "", "458x417x30x50"})
        EXPECT_FALSE(SplitHSize(bad)) << bad;

    const auto p = SplitPipeSize("φ1000×12.5t");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->diameter, "1000");
    EXPECT_EQ(p->thickness, "12.5");
    const auto q = SplitPipeSize("φ500.0×9t");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->diameter, "500.0");
    for (const char* bad : {"φ500", "500×9t", "φ×9t", "φ500×t", "φ500×9"})
        EXPECT_FALSE(SplitPipeSize(bad)) << bad;
}
