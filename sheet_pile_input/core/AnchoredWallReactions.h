#pragma once
// What an edit of the anchored-wall window recomputes: the boxes that follow
// others (the section values of the front wall and of the anchorage, the
// joint I, the width per pile, the tie spacing, the wale modulus), each as a
// function from the window's texts to the texts after the edit. The window
// runs the one of the edit and shows the boxes whose text it changed, never
// the box being typed in.
//
// Numbers are written as the window shows them: a section value in its
// shortest plain decimals, the width per pile and the tie spacing with three
// decimals. Sources are read as the run reads a box ("12-" is 12, a text
// that is no number 0). A box keeps its text where nothing can be written:
// a section the tables do not hold (a sheet pile, a channel, a size that
// does not split), a recomputation that divides by zero or overflows. A
// box's text is the last value a table gave it, so a miss shows that again.
// A pipe of the tables gives 0 for its missing values, as the tables say.
//
// Each function takes the steps of its edit in their order, including the
// reactions of the boxes it writes (a new width per pile recomputes the tie
// spacing at once). EditField is the edit of one field as the window makes
// it: the text put in, the entries a choice picks by default, and the
// functions above in the order the window runs them. No Qt here: texts are
// UTF-8.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace anchored_wall_fields {

using sheet_pile_design::AnchoredWallFormTexts;

// ---- tie rod
// The tie spacing from piles per tie × width per pile: a width typed, a
// count chosen.
AnchoredWallFormTexts AfterTieSpacingEdit(AnchoredWallFormTexts texts);

// ---- front wall
// A steel sheet pile type chosen: its I and Z (before and after corrosion
// alike), its width per pile and the tie spacing.
AnchoredWallFormTexts AfterFrontSheetPileChoice(AnchoredWallFormTexts texts);
// A pipe diameter, thickness or joint chosen: the pipe of the joint list's
// text (none chosen counts as the L65 joint) gives I and Z before corrosion,
// the joint I and the width per pile; I and Z after corrosion follow from
// the pipe's size, the corrosion and that width; then the tie spacing.
AnchoredWallFormTexts AfterFrontPipeChoice(AnchoredWallFormTexts texts);
// The front corrosion typed: I and Z of the pipes after corrosion. The
// window's rule runs only while the box is in use (a wall of pipes).
AnchoredWallFormTexts AfterFrontCorrosionEdit(AnchoredWallFormTexts texts);

// ---- wale
// A channel chosen: its modulus (one channel).
AnchoredWallFormTexts AfterWaleChoice(AnchoredWallFormTexts texts);

// ---- anchorage
// An anchorage kind chosen (its lists already offering that kind's
// entries): a pipe starts at φ500×9; then I and Z of the kind's section.
AnchoredWallFormTexts AfterAnchorTypeChoice(AnchoredWallFormTexts texts);
// A section of the anchorage list chosen: a listed H-beam, "その他" (the
// custom H size starts at 458×417×30×50) or a sheet pile; I and Z.
AnchoredWallFormTexts AfterAnchorSectionChoice(AnchoredWallFormTexts texts);
// The anchorage pipe's diameter or thickness typed: I and Z, before and
// after corrosion; nothing while the diameter reads 0.
AnchoredWallFormTexts AfterAnchorPipeEdit(AnchoredWallFormTexts texts);
// A part of the custom H size typed: I and Z, before and after corrosion.
AnchoredWallFormTexts AfterHSizeEdit(AnchoredWallFormTexts texts);
// The anchorage corrosion typed: I and Z of the H-beam (listed or custom)
// or of the pipe; a sheet pile keeps its section.
AnchoredWallFormTexts AfterAnchorCorrosionEdit(AnchoredWallFormTexts texts);

// ---- the window's fields by their control names ("Txt控え杭(2)")
// The text of a field: a box's or a list's text, "1" or "0" for an option.
std::string FieldTextOf(const AnchoredWallFormTexts& texts, std::string_view control);
// A text put into a field alone: "1" switches an option on and the others of
// its group off, "0" switches it off (the pipe wall's option on for the sheet
// pile wall's, which has no flag of its own).
void PutFieldText(AnchoredWallFormTexts& texts, std::string_view control, const std::string& text);
// The entries the window's list `field` offers for `texts`: by the kind of
// the front wall and of the anchorage. Nothing where the texts leave the
// entries as they were (the thickness list of a wall of sheet piles, the
// anchorage lists of no kind, the section list of a pipe anchorage) and for
// a field that is no list.
std::optional<std::vector<std::string>> ListEntries(const AnchoredWallFormTexts& texts, Field field);
// The edit of a field: its text put in, then what the window recomputes.
// A kind of front wall switched on picks its first entries (a sheet pile
// type at index 7, a pipe's first diameter, thickness and the L65 joint),
// its grade and its tie count; an anchorage kind chosen its grade and first
// section. A box typed keeps its text; the front wall's joint and corrosion
// recompute only for a wall of pipes, where the window lets the user at them.
AnchoredWallFormTexts EditField(AnchoredWallFormTexts texts, std::string_view control, const std::string& text);
// The boxes `reaction` recomputes from `texts`, but `typed`'s; lists and
// options keep their texts.
AnchoredWallFormTexts ReactedBoxes(AnchoredWallFormTexts texts, AnchoredWallFormTexts (*reaction)(AnchoredWallFormTexts),
                                   std::optional<Field> typed = std::nullopt);

// The boxes derived from others in their own right (the tie spacing, the
// wale modulus), written anew from their sources.
AnchoredWallFormTexts WithDerivedBoxes(AnchoredWallFormTexts texts);

}  // namespace anchored_wall_fields
