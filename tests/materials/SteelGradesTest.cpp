// The steel-grade table: the lists the anchored-wall window offers per member,
// in their order, and the allowables looked up by member.

#include "materials/SteelGrades.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

using Texts = std::vector<std::string_view>;

TEST(SteelGrades, EachMemberListsItsGradesInListOrder)
{
    EXPECT_EQ(SteelGradeTexts(SteelMember::TieRod),
              (Texts{"SS400", "SS490", "高張力鋼490", "高張力鋼590", "高張力鋼690", "高張力鋼740"}));
    EXPECT_EQ(SteelGradeTexts(SteelMember::SheetPile), (Texts{"SY295", "SY390"}));
    EXPECT_EQ(SteelGradeTexts(SteelMember::PipeSheetPile), (Texts{"SKY400", "SKY490"}));
    EXPECT_EQ(SteelGradeTexts(SteelMember::PipePile), (Texts{"SKK400", "SKK490"}));
    EXPECT_EQ(SteelGradeTexts(SteelMember::HBeam), (Texts{"SHK400", "SHK400M", "SHK490M"}));
    EXPECT_EQ(SteelGradeTexts(SteelMember::Channel), (Texts{"SS400", "SS490"}));
    EXPECT_EQ(WaleSteelGrade().text, "SS400");
    EXPECT_EQ(WaleSteelGrade().allow.normal, 140.0);
}

TEST(SteelGrades, AGradeIsFoundOnlyAmongTheMembersAsked)
{
    // SS400 is a tie rod with lower allowables for thick rods, and a channel.
    const SteelGrade* rod = FindSteelGrade("SS400", {SteelMember::TieRod});
    ASSERT_NE(rod, nullptr);
    EXPECT_EQ(rod->allow.normal, 94.0);
    EXPECT_EQ(rod->thickRod.seismic, 129.0);
    const SteelGrade* channel = FindSteelGrade("SS400", {SteelMember::Channel, SteelMember::HBeam});
    ASSERT_NE(channel, nullptr);
    EXPECT_EQ(channel->allow.seismic, 210.0);
    EXPECT_EQ(channel->thickRod.normal, 0.0);

    EXPECT_EQ(FindSteelGrade("SS400", {SteelMember::SheetPile, SteelMember::HBeam}), nullptr);
    EXPECT_EQ(FindSteelGrade("SY 295", {SteelMember::SheetPile}), nullptr);
    EXPECT_EQ(FindSteelGrade("", {SteelMember::TieRod}), nullptr);
}

}  // namespace
