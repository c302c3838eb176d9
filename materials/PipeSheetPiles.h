#pragma once
// Built-in tables of steel pipe sheet piles, one per joint kind, and the
// wall-thickness bands of the diameters.
//
// A row is keyed by the diameter text as the diameter list shows it without
// its "φ" (decimals kept: "508.0"), a hyphen-minus and the thickness in whole
// mm: "500-9", "508.0-14", "2032.0-30". All four tables hold the same 310 keys.
// A row gives I (cm4/m) and Z (cm3/m) of the wall before corrosion; the width
// of one pile with its joint, in m, follows from the diameter passed by the
// caller and the joint addition of the row's diameter:
// RoundHalfUp((diameter + a) / 1000, 3).
//
// As with the other section tables, FindPipeSheetPileSection returns the row
// or nothing, while the Lookup... functions return what the input window
// shows: unlike the other tables, a pipe miss gives 0 for all three values,
// so a width of 0 marks a miss. Neither keeps state.
// No Qt here: texts are UTF-8.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class PipeJoint { LT65, LT75, PT, PP };

struct PipeSheetPileSection {
    double inertia = 0;  // cm4 per metre of wall, before corrosion
    double modulus = 0;  // cm3 per metre of wall, before corrosion
    double width = 0;    // width of one pile with its joint, m
};

// One generated row of a table.
struct PipeSheetPileRow {
    std::string key;           // "508.0-10"
    std::string_view diameterText;  // "508.0"
    double diameter;           // mm, the numeric value of diameterText
    int thickness;             // mm
    double jointAddition;      // mm, added to the diameter for the width
    double inertia;            // cm4/m
    double modulus;            // cm3/m
};

// The joint list texts in list order, and the joint of a text (exact match).
std::span<const std::string_view> PipeJointTexts();
std::optional<PipeJoint> PipeJointOfText(std::string_view text);

// The 28 diameter entries of the diameter list in ascending order, each "φ"
// followed by the diameter text ("φ500", "φ508.0", ...).
std::vector<std::string> PipeDiameterEntries();

// The parts of the list entries that form a key, character-wise in UTF-8:
// the diameter entry less its first character ("φ508.0" -> "508.0"), the
// thickness entry less its last one ("10t" -> "10"); empty for an empty
// entry. PipeKey joins them: ("φ508.0", "10t") -> "508.0-10". The diameter D
// passed to the lookups is RunValueOfText of the diameter part (508).
std::string_view PipeDiameterPart(std::string_view diameterEntry);
std::string_view PipeThicknessPart(std::string_view thicknessEntry);
std::string PipeKey(std::string_view diameterEntry, std::string_view thicknessEntry);

// The thickness entries offered for a diameter in mm ("9t", "10t", ...,
// ascending): the thicknesses that the tables hold for the smallest listed
// diameter not below it, so φ609.6 offers 9t-14t and φ1828.8 16t-30t.
// Empty above the largest listed diameter. The thickness list of the input
// window and the reader of saved projects both fill from this.
std::vector<std::string> PipeThicknessEntries(double diameter);

// All rows of a table in table order.
std::span<const PipeSheetPileRow> PipeSheetPileRows(PipeJoint joint);

// I and Z of the plain rule for a pipe D x t (mm) with joint addition a (mm),
// before the few tabulated values that differ from it are put in.
struct PipeRuleValues {
    double inertia;
    double modulus;
};
PipeRuleValues PipeSheetPileRule(double D, double t, double a);

std::optional<PipeSheetPileSection> FindPipeSheetPileSection(PipeJoint joint, std::string_view key,
                                                             double diameter);

// The row of a hit; on a miss, 0 for all three values.
PipeSheetPileSection LookupPipeSheetPile(PipeJoint joint, std::string_view key, double diameter);
PipeSheetPileSection LookupPipeSheetPileLT65(std::string_view key, double diameter);
PipeSheetPileSection LookupPipeSheetPileLT75(std::string_view key, double diameter);
PipeSheetPileSection LookupPipeSheetPilePT(std::string_view key, double diameter);
PipeSheetPileSection LookupPipeSheetPilePP(std::string_view key, double diameter);
