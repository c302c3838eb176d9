#pragma once
// The one rule for a single input box, free of widgets: the text a box shows
// once it is left, whether its own check refuses that text, and whether the
// text is one the box could hold at all. The lost-focus check of a box, the
// judges of the whole input before a run and the readers of a saved project
// all ask these, so that a box is judged the same way wherever it is judged.

#include <string>
#include <string_view>

#include "shell/core/FieldTable.h"

namespace field_table {

// The text as leaving the box shapes it. A text that is no number stays as it
// is; a value that shows as zero is zero ("±0.00", never "-0.00").
std::string ShapedAsLeft(std::string_view text, BoxFormat leave);

// True when the box's own check refuses the text (already shaped).
bool CheckRefuses(std::string_view text, Check check);

// True when a box with the characters `chars` and at most `maxLength`
// characters (0: no limit) could hold the text: no character outside its set,
// no control character, and not longer than the box.
bool BoxCouldHold(std::string_view text, CharSet chars, int maxLength);

}  // namespace field_table
