/*
 * Holds the three section tables as constexpr arrays of key and values. From each it derives a
 * parallel constexpr array of the keys alone for the window's lists. Every query is answered by
 * one linear scan for exact text equality. The Find functions turn the scan's pointer into an
 * optional, and the Lookup functions fold a miss into a per-table fallback; nothing is built or
 * changed at run time.
 */
#include "materials/SectionTables.h"

#include <array>
#include <cstddef>

namespace {

// A sheet pile row carries its own pile width: 0.4 m for the plain and A types, 0.5 m for the L
// types and 0.6 m for the w types.
struct SheetPileRow {
    std::string_view key;
    SheetPileSection section;
};

// "ＳＰ－IA型" spells its numeral with the Latin capital I, unlike the others,
// which use the single Roman numeral characters; saved projects carry these
// exact texts.
constexpr std::array<SheetPileRow, 12> kSheetPiles{{
    {"ＳＰ－Ⅱ型", {8740, 874, 0.4}},
    {"ＳＰ－Ⅲ型", {16800, 1340, 0.4}},
    {"ＳＰ－Ⅳ型", {38600, 2270, 0.4}},
    {"ＳＰ－IA型", {4500, 529, 0.4}},
    {"ＳＰ－ⅡA型", {10600, 880, 0.4}},
    {"ＳＰ－ⅢA型", {22800, 1520, 0.4}},
    {"ＳＰ－ⅣA型", {41600, 2250, 0.4}},
    {"ＳＰ－ⅤL型", {63000, 3150, 0.5}},
    {"ＳＰ－ⅥL型", {86000, 3820, 0.5}},
    {"ＳＰ－Ⅱw型", {13000, 1000, 0.6}},
    {"ＳＰ－Ⅲw型", {32400, 1800, 0.6}},
    {"ＳＰ－Ⅳw型", {56700, 2700, 0.6}},
}};

// A channel row holds only Zx of a single channel; no inertia or width is kept.
struct WaleRow {
    std::string_view key;
    double modulus;
};

// Index 8, the default of the channel list, is "[250×90×9×13" with Zx 334 cm3.
constexpr std::array<WaleRow, 15> kWaleChannels{{
    {"[75×40×5×7", 20.2},
    {"[100×50×5×7.5", 37.8},
    {"[125×65×6×8", 67.8},
    {"[150×75×6.5×10", 115},
    {"[150×75×9×12.5", 140},
    {"[180×75×7×10.5", 153},
    {"[200×80×7.5×11", 195},
    {"[200×90×8×13.5", 249},
    {"[250×90×9×13", 334},
    {"[250×90×11×14.5", 374},
    {"[300×90×9×13", 429},
    {"[300×90×10×15.5", 494},
    {"[300×90×12×16", 525},
    {"[380×100×10.5×16", 763},
    {"[380×100×13×20", 926},
}};

struct HBeamRow {
    std::string_view key;
    HBeamSection section;
};

// Not sorted by Ix: the list shows the sizes in this order.
constexpr std::array<HBeamRow, 20> kHBeams{{
    {"200×204×12×12", {4980, 498}},
    {"244×252×11×11", {8700, 713}},
    {"250×255×14×14", {11400, 912}},
    {"294×302×12×12", {16600, 1130}},
    {"300×300×10×15", {20200, 1350}},
    {"300×305×15×15", {21300, 1420}},
    {"338×351×13×13", {27700, 1640}},
    {"344×354×16×16", {34900, 2030}},
    {"350×350×12×19", {39800, 2280}},
    {"350×357×19×19", {42300, 2420}},
    {"388×402×15×15", {49000, 2520}},
    {"394×405×18×18", {59700, 3030}},
    {"400×400×13×21", {66600, 3330}},
    {"400×408×21×21", {70900, 3540}},
    {"414×405×18×28", {92800, 4480}},
    {"428×407×20×35", {119000, 5570}},
    {"492×465×15×20", {118000, 4800}},
    {"502×465×15×25", {147000, 5850}},
    {"502×470×20×25", {152000, 6060}},
    {"500×500×25×25", {163000, 6520}},
}};

// Copies the keys in row order, so index i of a list text always names row i of its table; the
// views point at string literals and stay valid for the whole run.
template <typename Row, std::size_t N>
constexpr std::array<std::string_view, N> KeysOf(const std::array<Row, N>& rows)
{
    std::array<std::string_view, N> keys{};
    for (std::size_t i = 0; i < N; ++i)
        keys[i] = rows[i].key;
    return keys;
}

// Evaluated at compile time; the list functions return spans over these static arrays, so a span
// never outlives its data.
constexpr auto kSheetPileKeys = KeysOf(kSheetPiles);
constexpr auto kWaleKeys = KeysOf(kWaleChannels);
constexpr auto kHBeamKeys = KeysOf(kHBeams);

// Exact, case-sensitive equality of the whole text; the first equal row wins.
template <typename Row, std::size_t N>
const Row* FindRow(const std::array<Row, N>& rows, std::string_view key)
{
    // A plain scan suffices, as the largest table has 20 rows.
    for (const auto& row : rows)
        if (row.key == key)
            return &row;
    return nullptr;
}

}  // namespace

std::span<const std::string_view> SteelSheetPileTypes() { return kSheetPileKeys; }
std::span<const std::string_view> WaleChannelSections() { return kWaleKeys; }
std::span<const std::string_view> HBeamPileSizes() { return kHBeamKeys; }

// Misses on any text not in the table, such as "その他", an empty text, or "SP-Ⅱ型" written with
// half-width letters instead of "ＳＰ－".
std::optional<SheetPileSection> FindSteelSheetPileSection(std::string_view key)
{
    if (const auto* row = FindRow(kSheetPiles, key))
        return row->section;
    return std::nullopt;
}

std::optional<double> FindWaleChannelModulus(std::string_view key)
{
    if (const auto* row = FindRow(kWaleChannels, key))
        return row->modulus;
    return std::nullopt;
}

std::optional<HBeamSection> FindHBeamPileSection(std::string_view key)
{
    if (const auto* row = FindRow(kHBeams, key))
        return row->section;
    return std::nullopt;
}

// For "ＳＰ－Ⅲ型" this gives {16800, 1340, 0.4} whatever `shown` held.
SheetPileSection LookupSteelSheetPileSection(std::string_view key, const SheetPileSection& shown)
{
    return FindSteelSheetPileSection(key).value_or(shown);
}

double LookupWaleChannelSection(std::string_view key, double shown)
{
    return FindWaleChannelModulus(key).value_or(shown);
}

HBeamSection LookupHBeamPileSection(std::string_view key)
{
    // Unlike the other two Lookup functions there is no shown value to fall back on, so a miss
    // such as "その他" yields {0, 0}.
    return FindHBeamPileSection(key).value_or(HBeamSection{0, 0});
}
