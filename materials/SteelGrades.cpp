/*
 * Keeps every grade as one row of a constexpr array and answers list and lookup queries by
 * scanning it in order. One text can stand under several members (SS400 as a tie rod and as a
 * channel), so every query filters by member.
 */
#include "materials/SteelGrades.h"

#include <algorithm>
#include <array>

namespace {

using M = SteelMember;

// Allowable stresses of the port standard; seismic ones are the ordinary
// ones raised by half.
constexpr std::array kGrades{
    SteelGrade{"SS400", M::TieRod, {94, 141}, {86, 129}},
    SteelGrade{"SS490", M::TieRod, {110, 165}, {102, 153}},
    SteelGrade{"高張力鋼490", M::TieRod, {130, 195}, {}},
    SteelGrade{"高張力鋼590", M::TieRod, {156, 234}, {}},
    SteelGrade{"高張力鋼690", M::TieRod, {176, 254}, {}},
    SteelGrade{"高張力鋼740", M::TieRod, {216, 324}, {}},
    SteelGrade{"SY295", M::SheetPile, {180, 290}, {}},
    SteelGrade{"SY390", M::SheetPile, {235, 353}, {}},
    SteelGrade{"SKY400", M::PipeSheetPile, {140, 210}, {}},
    SteelGrade{"SKY490", M::PipeSheetPile, {185, 278}, {}},
    SteelGrade{"SKK400", M::PipePile, {140, 210}, {}},
    SteelGrade{"SKK490", M::PipePile, {185, 278}, {}},
    SteelGrade{"SHK400", M::HBeam, {140, 210}, {}},
    SteelGrade{"SHK400M", M::HBeam, {140, 210}, {}},
    SteelGrade{"SHK490M", M::HBeam, {185, 278}, {}},
    SteelGrade{"SS400", M::Channel, {140, 210}, {}},
    SteelGrade{"SS490", M::Channel, {185, 278}, {}},
};

}  // namespace

std::span<const SteelGrade> SteelGrades()
{
    return kGrades;
}

// Builds a fresh vector on each call; its views point at literals and outlive it. SheetPile gives
// {"SY295", "SY390"}.
std::vector<std::string_view> SteelGradeTexts(SteelMember member)
{
    std::vector<std::string_view> texts;
    for (const SteelGrade& g : kGrades)
        if (g.member == member)
            texts.push_back(g.text);
    return texts;
}

// The first row in array order that matches both text and member wins: SS400 with {TieRod,
// Channel} gives the tie-rod row, 94 N/mm2 ordinary.
const SteelGrade* FindSteelGrade(std::string_view text, std::initializer_list<SteelMember> members)
{
    for (const SteelGrade& g : kGrades)
        if (g.text == text && std::find(members.begin(), members.end(), g.member) != members.end())
            return &g;
    return nullptr;
}

// Yields the SS400 channel row, 140 and 210 N/mm2, with zero thick-rod values.
const SteelGrade& WaleSteelGrade()
{
    // The first channel grade.
    return *std::find_if(kGrades.begin(), kGrades.end(),
                         [](const SteelGrade& g) { return g.member == SteelMember::Channel; });
}
