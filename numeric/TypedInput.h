#pragma once
// Whether a user could have typed a text into an input box, free of widgets.
// A saved project is read back into the input boxes; a value is taken only
// when the box it goes to could have held it from the keyboard, so that a
// file never puts into a window what no user could have entered there (a
// sign in an unsigned box, a value far past the box's length, a title of a
// hundred thousand characters).

#include "numeric/BoxRule.h"

#include <optional>
#include <string>
#include <string_view>

namespace typed_input {

// What typing can put into a box: its characters, its length and the shape
// its text takes.
struct TypedBox {
    // Characters typing may leave in the box (ASCII); empty means any
    // printable character (a title box).
    std::string_view allowed;
    // Characters the box holds (counted as the box counts them: a character
    // beyond the basic plane takes two).
    int maxLength = 0;
    // Keep and Plain: the number's shortest text, as the user would type it.
    BoxFormat format = BoxFormat::Plain;
};

// The text the box shows for a saved number, or nothing when no user could
// have typed it: a value that is not finite, one whose formatted text holds
// a character the box refuses (a minus sign in an unsigned box, an exponent),
// or one that needs more characters than the box holds. The length counts
// what the user types to get the formatted text: "100" for "100.0", "-.5"
// for "-0.50", "3" for "+3.00" (the format adds decimals and the sign, also
// past the box's length). The "±" in front of a signed zero is the box's own.
// The number itself must be typeable too: written out in plain decimal
// notation (15 significant digits, never an exponent: 1E-20 is
// "0.00000000000000000001"), its characters are ones the box takes and its
// length fits, so that no minus sign comes into an unsigned box even where
// the format would round it away.
std::optional<std::string> TextForSavedNumber(double value, const TypedBox& box);

// The value in plain decimal notation with at most 15 significant digits and
// no exponent; a minus sign for every negative value, -0 included.
std::string PlainDecimalText(double value);

// True when a UTF-8 text fits the box as it stands: well-formed, at most
// maxLength characters, each one the box accepts, and no control character
// (a one-line box cannot hold a line break or a tab from the keyboard).
bool CouldBeTyped(std::string_view utf8, const TypedBox& box);

}  // namespace typed_input
