#pragma once
// Built-in section tables of the anchored wall: steel sheet piles, wale
// channels and H-beam anchorage piles.
//
// Each table is looked up by the exact text of the list entry the user picked
// (character for character: full-width "ＳＰ－", Roman numeral characters,
// "×" as the multiplication sign). Two forms are offered, neither keeps state:
//  - the Find... functions return the row, or nothing on a miss; the
//    calculations use these;
//  - the Lookup... functions return what the input window shows in its boxes
//    after the user picks an entry. What a miss gives differs by table and is
//    part of the saved behaviour of the window: sheet piles and channels keep
//    the values the window showed before (passed in), an H-beam miss (such as
//    "その他") gives 0 for both values.
// No Qt here: texts are UTF-8.

#include <optional>
#include <span>
#include <string_view>

struct SheetPileSection {
    double inertia = 0;  // cm4 per metre of wall
    double modulus = 0;  // cm3 per metre of wall
    double width = 0;    // width of one pile, m
};

struct HBeamSection {
    double inertia = 0;  // Ix, cm4
    double modulus = 0;  // Zx, cm3
};

// The keys of each table in table order; the window's lists show the same
// texts in the same order (the H-beam list adds "その他" after them).
std::span<const std::string_view> SteelSheetPileTypes();   // 12 entries
std::span<const std::string_view> WaleChannelSections();   // 15 entries, default at index 8
std::span<const std::string_view> HBeamPileSizes();        // 20 entries

std::optional<SheetPileSection> FindSteelSheetPileSection(std::string_view key);
std::optional<double> FindWaleChannelModulus(std::string_view key);
std::optional<HBeamSection> FindHBeamPileSection(std::string_view key);

// The row of a hit; on a miss, `shown` unchanged.
SheetPileSection LookupSteelSheetPileSection(std::string_view key, const SheetPileSection& shown);
// Zx of ONE channel (cm3; the wale check doubles it for the pair) of a hit;
// on a miss, `shown` unchanged.
double LookupWaleChannelSection(std::string_view key, double shown);
// The row of a hit; on a miss, 0 for both values.
HBeamSection LookupHBeamPileSection(std::string_view key);
