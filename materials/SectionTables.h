#pragma once
// Built-in section tables of the anchored wall: steel sheet piles, wale
// channels and H-beam anchorage piles.
//
// Each table is looked up by the exact text of the list entry the user picked
// (character for character: full-width "ＳＰ－", Roman numeral characters,
// "×" as the multiplication sign). Two forms are offered:
//  - the Find... functions return the row, or nothing on a miss, and touch no
//    state; the calculations use these;
//  - the Lookup... procedures store the row in the shared variables below,
//    which the input window copies into its boxes right after the call. What
//    a miss leaves there differs by table and is part of the saved behaviour
//    of the window: sheet piles and channels keep the previous values, an
//    H-beam miss (such as "その他") clears both values to 0.
// No Qt here: texts are UTF-8.

#include <optional>
#include <span>
#include <string_view>

// Results of LookupSteelSheetPileSection: I (cm4/m) and Z (cm3/m) per metre
// of wall, and the width of one pile (m). 0 until the first hit.
inline double SheetPileInertia = 0;
inline double SheetPileModulus = 0;
inline double SheetPileWidth = 0;
// Result of LookupWaleChannelSection: Zx of ONE channel (cm3); the wale check
// doubles it for the pair.
inline double WaleModulus = 0;
// Results of LookupHBeamPileSection: Ix (cm4) and Zx (cm3) of one H-beam.
inline double HBeamInertia = 0;
inline double HBeamModulus = 0;

struct SheetPileSection {
    double inertia;  // cm4 per metre of wall
    double modulus;  // cm3 per metre of wall
    double width;    // width of one pile, m
};

struct HBeamSection {
    double inertia;  // Ix, cm4
    double modulus;  // Zx, cm3
};

// The keys of each table in table order; the window's lists show the same
// texts in the same order (the H-beam list adds "その他" after them).
std::span<const std::string_view> SteelSheetPileTypes();   // 12 entries
std::span<const std::string_view> WaleChannelSections();   // 15 entries, default at index 8
std::span<const std::string_view> HBeamPileSizes();        // 20 entries

std::optional<SheetPileSection> FindSteelSheetPileSection(std::string_view key);
std::optional<double> FindWaleChannelModulus(std::string_view key);
std::optional<HBeamSection> FindHBeamPileSection(std::string_view key);

// On a hit: SheetPileInertia, SheetPileModulus, SheetPileWidth. On a miss:
// nothing changes.
void LookupSteelSheetPileSection(std::string_view key);
// On a hit: WaleModulus. On a miss: nothing changes.
void LookupWaleChannelSection(std::string_view key);
// On a hit: HBeamInertia, HBeamModulus. On a miss: both become 0.
void LookupHBeamPileSection(std::string_view key);
