#pragma once
// The steel grades of the anchored wall, each once: the text its list shows
// (and the workbook keeps), the member it is offered for, and its allowable
// stresses. The input window fills its grade lists from here, and the design
// steps look their allowables up here; nothing else knows a grade's text.
// No Qt here: texts are UTF-8.

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

// The member a grade is offered for; one text may stand in several rows, with
// other allowables for each member (a mild steel as a tie rod and as a wale
// channel).
enum class SteelMember {
    TieRod,         // the tie rod
    SheetPile,      // a steel sheet pile (front wall or anchorage)
    PipeSheetPile,  // a steel pipe sheet pile of the front wall
    PipePile,       // a steel pipe pile of the anchorage
    HBeam,          // an H-beam pile of the anchorage
    Channel,        // the channels of the wale
};

struct SteelAllowables {
    double normal = 0;   // N/mm2, ordinary
    double seismic = 0;  // N/mm2, seismic
};

struct SteelGrade {
    std::string_view text;
    SteelMember member;
    SteelAllowables allow;
    // Tie rods thicker than 40 mm of the two mild steels take lower
    // allowables; zero where the grade has none.
    SteelAllowables thickRod;
};

// Every grade, grouped by member, each group in the order of its list.
std::span<const SteelGrade> SteelGrades();

// The list texts of one member's grades, in list order.
std::vector<std::string_view> SteelGradeTexts(SteelMember member);

// The grade of that text among the given members; nullptr when none of them
// offers it.
const SteelGrade* FindSteelGrade(std::string_view text, std::initializer_list<SteelMember> members);

// The material of the wale, the first channel grade: the window shows it and
// the design checks the wale in it.
const SteelGrade& WaleSteelGrade();
