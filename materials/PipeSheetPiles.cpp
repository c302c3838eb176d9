#include "materials/PipeSheetPiles.h"

#include "numeric/NumberRules.h"

#include <array>
#include <cmath>
#include <numbers>

namespace {

// One listed pipe diameter, with the thickness band the tables cover and the joint additions that
// widen one pile's share of the wall.
struct DiameterRow {
    std::string_view text;  // as listed, without "φ"
    double diameter;        // mm
    int firstThickness;     // mm
    int lastThickness;      // mm
    double additionLT65;    // joint addition of the L65 joint, mm
    double additionLT75;    // joint addition of the L75 joint, mm
};

// The L65 addition of 1625.6 (72.1) is less than that of 1600 (72.2); that is
// how the joint was measured, not a slip.
constexpr std::array<DiameterRow, 28> kDiameters{{
    {"500", 500, 9, 14, 62.9, 68.7},
    {"508.0", 508, 9, 14, 63.1, 69.0},
    {"600", 600, 9, 14, 65.1, 71.7},
    {"609.6", 609.6, 9, 14, 65.3, 71.9},
    {"700", 700, 9, 16, 66.7, 73.7},
    {"711.2", 711.2, 9, 16, 66.9, 73.9},
    {"800", 800, 9, 16, 67.9, 75.2},
    {"812.8", 812.8, 9, 16, 68.0, 75.4},
    {"900", 900, 9, 18, 68.8, 76.4},
    {"914.4", 914.4, 9, 18, 68.9, 76.6},
    {"1000", 1000, 9, 20, 69.6, 77.3},
    {"1016.0", 1016, 9, 20, 69.7, 77.5},
    {"1100", 1100, 10, 20, 70.2, 78.1},
    {"1117.6", 1117.6, 10, 20, 70.2, 78.2},
    {"1200", 1200, 11, 22, 70.6, 78.7},
    {"1219.2", 1219.2, 11, 22, 70.7, 78.8},
    {"1300", 1300, 12, 24, 71.1, 79.2},
    {"1320.8", 1320.8, 12, 24, 71.1, 79.3},
    {"1400", 1400, 12, 24, 71.5, 79.7},
    {"1422.4", 1422.4, 12, 24, 71.5, 79.8},
    {"1500", 1500, 12, 26, 71.7, 80.1},
    {"1524.0", 1524, 12, 26, 71.8, 80.2},
    {"1600", 1600, 14, 26, 72.2, 80.4},
    {"1625.6", 1625.6, 14, 26, 72.1, 80.5},
    {"1800", 1800, 16, 30, 72.4, 81.0},
    {"1828.8", 1828.8, 16, 30, 72.5, 81.1},
    {"2000", 2000, 18, 30, 72.8, 81.4},
    {"2032.0", 2032, 18, 30, 72.8, 81.5},
}};

// The P-T and P-P joints add the same width at every diameter; the L-T joints take theirs from the
// diameter's row.
constexpr double kAdditionPT = 180;
constexpr double kAdditionPP = 247.8;

// Listed in the order of PipeJoint's values, because PipeJointOfText casts a position to a joint.
constexpr std::array<std::string_view, 4> kJointTexts{
    "L-T型(2港湾型 L65×65×8)",
    "L-T型(2港湾型 L75×75×8)",
    "P-T型(パイプT型)",
    "P-P型(パイプ型)",
};

enum class Column { I, Z };

struct HeldValue {
    PipeJoint joint;
    std::string_view key;
    Column column;
    double value;
};

// Tabulated values that differ from the rule. They are kept as published:
// projects saved with them carry them, and a designer checking a report
// against the maker's catalogue finds the same number.
constexpr std::array<HeldValue, 38> kHeldValues{{
    {PipeJoint::LT65, "500-9", Column::I, 74400},
    {PipeJoint::LT65, "500-12", Column::I, 97400},
    {PipeJoint::LT65, "508.0-10", Column::Z, 3350},
    {PipeJoint::LT65, "914.4-15", Column::Z, 9530},
    {PipeJoint::LT65, "1016.0-10", Column::I, 363000},
    {PipeJoint::LT65, "1200-11", Column::I, 571000},
    {PipeJoint::LT65, "1200-11", Column::Z, 9520},
    {PipeJoint::LT65, "1800-26", Column::I, 3040000},
    {PipeJoint::LT75, "508.0-11", Column::I, 91900},
    {PipeJoint::LT75, "700-15", Column::Z, 6990},
    {PipeJoint::LT75, "914.4-12", Column::I, 350000},
    {PipeJoint::LT75, "1016.0-16", Column::I, 576000},
    {PipeJoint::LT75, "1200-22", Column::I, 1110000},
    {PipeJoint::LT75, "1828.8-22", Column::Z, 29900},
    {PipeJoint::PT, "1100-13", Column::Z, 9320},
    {PipeJoint::PT, "1117.6-10", Column::I, 441000},
    {PipeJoint::PP, "800-11", Column::I, 202000},
    {PipeJoint::PP, "1100-13", Column::I, 486000},
    {PipeJoint::PP, "1100-14", Column::I, 522000},
    {PipeJoint::PP, "1100-18", Column::I, 664000},
    {PipeJoint::PP, "1300-22", Column::I, 1160000},
    {PipeJoint::PP, "1300-24", Column::I, 1260000},
    {PipeJoint::PP, "1320.8-21", Column::I, 1160000},
    {PipeJoint::PP, "1400-23", Column::Z, 20400},
    {PipeJoint::PP, "1500-23", Column::I, 1660000},
    {PipeJoint::PP, "1600-18", Column::I, 1520000},
    {PipeJoint::PP, "1625.6-17", Column::Z, 18200},
    {PipeJoint::PP, "1625.6-26", Column::Z, 27400},
    {PipeJoint::PP, "1800-22", Column::Z, 26300},
    {PipeJoint::PP, "1800-24", Column::Z, 28600},
    {PipeJoint::PP, "1800-28", Column::Z, 32200},
    {PipeJoint::PP, "1828.8-25", Column::Z, 31300},
    {PipeJoint::PP, "2000-22", Column::I, 2980000},
    {PipeJoint::PP, "2000-22", Column::Z, 29800},
    {PipeJoint::PP, "2000-23", Column::I, 3100000},
    {PipeJoint::PP, "2000-23", Column::Z, 31000},
    {PipeJoint::PP, "2000-25", Column::I, 3360000},
    {PipeJoint::PP, "2000-25", Column::Z, 33600},
}};

// The final return is reached only for a value outside the four joints.
double JointAddition(PipeJoint joint, const DiameterRow& d)
{
    switch (joint) {
    case PipeJoint::LT65: return d.additionLT65;
    case PipeJoint::LT75: return d.additionLT75;
    case PipeJoint::PT: return kAdditionPT;
    case PipeJoint::PP: return kAdditionPP;
    }
    return 0;
}

double Fourth(double x) { return x * x * x * x; }

// The published tables round each value once, half up, to three significant
// figures (9024.97 -> 9020), unlike the corroded values, which are rounded to
// a whole number first.
double RoundHalfUpToThreeFigures(double x)
{
    // Zero has no logarithm; returning early keeps log10 from giving minus infinity.
    if (x == 0)
        return 0;
    // The decimal exponent sets the step. 9024.97 has exponent 3, so it is rounded in tens. 57.46
    // has exponent 1, so it is scaled by 10, rounded to 575 and comes back as 57.5.
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    if (exponent >= 2) {
        const double step = std::pow(10.0, exponent - 2);
        return RoundHalfUp(x / step, 0) * step;
    }
    const double scale = std::pow(10.0, 2 - exponent);
    return RoundHalfUp(x * scale, 0) / scale;
}

std::vector<PipeSheetPileRow> BuildTable(PipeJoint joint)
{
    std::vector<PipeSheetPileRow> rows;
    rows.reserve(310);
    for (const auto& d : kDiameters) {
        const double a = JointAddition(joint, d);
        for (int t = d.firstThickness; t <= d.lastThickness; ++t) {
            const auto rule = PipeSheetPileRule(d.diameter, t, a);
            rows.push_back({std::string(d.text) + "-" + std::to_string(t), d.text, d.diameter, t, a,
                            rule.inertia, rule.modulus});
        }
    }
    for (const auto& held : kHeldValues) {
        if (held.joint != joint)
            continue;
        for (auto& row : rows) {
            if (row.key == held.key) {
                (held.column == Column::I ? row.inertia : row.modulus) = held.value;
                break;
            }
        }
    }
    return rows;
}

// Built once, on the first call, and kept for the program's life, so the references and spans
// handed out stay valid; it is indexed by the joint's value, so its order LT65, LT75, PT, PP must
// follow PipeJoint's.
const std::vector<PipeSheetPileRow>& Table(PipeJoint joint)
{
    static const std::array<std::vector<PipeSheetPileRow>, 4> tables{
        BuildTable(PipeJoint::LT65), BuildTable(PipeJoint::LT75), BuildTable(PipeJoint::PT),
        BuildTable(PipeJoint::PP)};
    return tables[static_cast<std::size_t>(joint)];
}

}  // namespace

std::span<const std::string_view> PipeJointTexts() { return kJointTexts; }

// Only an exact text match counts; any other text gives nothing.
std::optional<PipeJoint> PipeJointOfText(std::string_view text)
{
    for (std::size_t i = 0; i < kJointTexts.size(); ++i)
        if (kJointTexts[i] == text)
            return static_cast<PipeJoint>(i);
    return std::nullopt;
}

std::vector<std::string> PipeDiameterEntries()
{
    std::vector<std::string> entries;
    entries.reserve(kDiameters.size());
    for (const auto& d : kDiameters)
        entries.push_back("φ" + std::string(d.text));
    return entries;
}

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

// Drops the entry's first character however many UTF-8 bytes it takes, so "φ1016.0" gives
// "1016.0"; an empty entry comes back empty.
std::string_view PipeDiameterPart(std::string_view diameterEntry)
{
    if (diameterEntry.empty())
        return diameterEntry;
    std::size_t i = 1;
    while (i < diameterEntry.size() && IsContinuationByte(diameterEntry[i]))
        ++i;
    return diameterEntry.substr(i);
}

// Drops the entry's last character by stepping back over continuation bytes to its lead byte, so
// "16t" gives "16".
std::string_view PipeThicknessPart(std::string_view thicknessEntry)
{
    if (thicknessEntry.empty())
        return thicknessEntry;
    std::size_t i = thicknessEntry.size() - 1;
    while (i > 0 && IsContinuationByte(thicknessEntry[i]))
        --i;
    return thicknessEntry.substr(0, i);
}

// Turns the two list entries into a table key: "φ1016.0" and "10t" give "1016.0-10".
std::string PipeKey(std::string_view diameterEntry, std::string_view thicknessEntry)
{
    return std::string(PipeDiameterPart(diameterEntry)) + "-" + std::string(PipeThicknessPart(thicknessEntry));
}

std::vector<std::string> PipeThicknessEntries(double diameter)
{
    // The bands are exactly the thickness ranges the tables hold, so every
    // key the two lists can form is found in every table; a φ1828.8 wall
    // saved as 16t therefore reopens as 16t.
    std::vector<std::string> entries;
    // Takes the band of the first listed diameter not smaller than the given one. A size between
    // two rows gets the larger row's band, and a size above 2032 gets no entries.
    for (const auto& d : kDiameters) {
        if (d.diameter >= diameter) {
            for (int t = d.firstThickness; t <= d.lastThickness; ++t)
                entries.push_back(std::to_string(t) + "t");
            break;
        }
    }
    return entries;
}

std::span<const PipeSheetPileRow> PipeSheetPileRows(PipeJoint joint) { return Table(joint); }

PipeRuleValues PipeSheetPileRule(double D, double t, double a)
{
    const double width = (D + a) / 1000;  // m, unrounded
    const double inertia = std::numbers::pi / 64 * (Fourth(D) - Fourth(D - 2 * t)) / 1e4 / width;
    const double modulus = inertia / (D / 20);
    return {RoundHalfUpToThreeFigures(inertia), RoundHalfUpToThreeFigures(modulus)};
}

// Searches the joint's table linearly by key. The width is (diameter + the row's joint
// addition)/1000, rounded half up to three decimals using the diameter as passed, so D 1000 under
// LT65 gives 1.070 m.
std::optional<PipeSheetPileSection> FindPipeSheetPileSection(PipeJoint joint, std::string_view key,
                                                             double diameter)
{
    for (const auto& row : Table(joint)) {
        if (row.key == key)
            return PipeSheetPileSection{row.inertia, row.modulus,
                                        RoundHalfUp((diameter + row.jointAddition) / 1000, 3)};
    }
    return std::nullopt;
}

PipeSheetPileSection LookupPipeSheetPile(PipeJoint joint, std::string_view key, double diameter)
{
    // A key not in the table gives all three values as 0.
    return FindPipeSheetPileSection(joint, key, diameter).value_or(PipeSheetPileSection{0, 0, 0});
}

// This and the three functions below are fixed-joint forms of LookupPipeSheetPile.
PipeSheetPileSection LookupPipeSheetPileLT65(std::string_view key, double diameter)
{
    return LookupPipeSheetPile(PipeJoint::LT65, key, diameter);
}

PipeSheetPileSection LookupPipeSheetPileLT75(std::string_view key, double diameter)
{
    return LookupPipeSheetPile(PipeJoint::LT75, key, diameter);
}

PipeSheetPileSection LookupPipeSheetPilePT(std::string_view key, double diameter)
{
    return LookupPipeSheetPile(PipeJoint::PT, key, diameter);
}

PipeSheetPileSection LookupPipeSheetPilePP(std::string_view key, double diameter)
{
    return LookupPipeSheetPile(PipeJoint::PP, key, diameter);
}
