#pragma once
// The judge of a single input box, free of widgets: the text a box shows
// once it is left, whether its own check refuses that text, and whether the
// text is one the box could hold at all; it applies the box rule
// (numeric/BoxRule.h) to a row of a field table. The lost-focus check of a box, the
// judges of the whole input before a run and the readers of a saved project
// all ask these, so that a box is judged the same way wherever it is judged.

#include <optional>
#include <string>
#include <string_view>

#include "shell/core/FieldTable.h"

namespace field_table {

// The text as leaving the box shapes it. A text that is no number stays as it
// is; a value that shows as zero is zero ("±0.00", never "-0.00").
std::string ShapedAsLeft(std::string_view text, BoxFormat leave);

// True when the box's own check refuses the text (already shaped).
bool CheckRefuses(std::string_view text, Check check);

// True when the text of a numeric box is one number as the box reads it
// when left: "+3.00", "-12.60", "12-", the "±0.00" the box writes for a zero; or
// empty, which the box's own check judges. False for a text that holds no
// number ("+", ".", "-") or more than one ("2+36", "9+5.00"): a run would
// take the number at its start and drop the rest without a word.
bool HoldsOneNumber(std::string_view text);

// True when a box with the characters `chars` and at most `maxLength`
// characters (0: no limit) could hold the text: no character outside its set,
// no control character, and not longer than the box.
bool BoxCouldHold(std::string_view text, CharSet chars, int maxLength);

// Reading a saved project back: a value goes into a box only where a user
// could have typed it there (its characters, its length, a finite number) or
// the window itself could have written it there (the section properties it
// computes from its tables); anything else means the file holds no input of
// this window, and its reader refuses the file.

// What of a row of a field table decides which saved values its box takes.
struct SavedBox {
    CharSet chars;
    BoxFormat read;   // the shape a saved number is written back in
    BoxFormat leave;  // the shape leaving the box gives its text
    int maxLength;
    bool filledByWindow;
};
template <class Texts, class Values>
SavedBox SavedBoxOf(const FieldRow<Texts, Values>& row)
{
    return {row.chars, row.read, row.leave, row.maxLength, row.filledByWindow};
}

// A box of any characters that takes the saved text as it stands: a title.
bool HoldsTitle(const SavedBox& box);

// The text the box shows for a saved number, in its reading shape, or
// nothing when the box could not have held it.
std::optional<std::string> SavedNumberText(const SavedBox& box, double value);

// A saved text that goes into a title box: a control character (a line end
// an earlier version let a paste keep) becomes a blank, as the box makes it;
// nothing when the text does not fit the box even so.
std::optional<std::string> SavedTitleText(const SavedBox& box, std::string_view text);

// True when a saved text fits the box as it stands: as a user types it, or as
// the box shows it once left ("9999.0" in a box of four).
bool SavedTextFits(const SavedBox& box, std::string_view text);

// Which text of a box an older version may have saved besides what the user
// typed: the one the box showed after a reading, or after the user left it.
enum class SavedShape { AsRead, AsLeft };

// The text the box is given for a saved cell that holds the number `value`,
// written as `savedText` when the cell holds a text (nullptr for a number):
// the number's text in the reading shape, and for a saved text only one that
// fits the box as typed or is the text of `shape`. Nothing when no user could
// have given the value there.
std::optional<std::string> SavedBoxText(const SavedBox& box, double value, const std::string* savedText,
                                        SavedShape shape);

}  // namespace field_table
