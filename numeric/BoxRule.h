#pragma once
// The rule of an input box, free of widgets and shared by the field tables,
// the windows, the readers of a saved project and the calculation cores: the
// characters a box takes, the shape it gives its text, and the three ways a
// text is read as a number (by a run, by the box when it is left, and from a
// saved cell). They differ on purpose, so each caller names the one it means.

#include <optional>
#include <string>
#include <string_view>

// The characters a box takes while the user types.
enum class CharSet {
    None,     // any printable character (a title), or no box
    Signed,   // digits, point and sign
    Decimal,  // digits and point
    Digits,   // digits only
};

// The characters of the set, ASCII; empty for None (any character).
std::string_view CharactersOf(CharSet chars);

// The shape of a box's text: when the user leaves the box, and when a saved
// value is written back into it.
enum class BoxFormat {
    Keep,           // the text stays as it is
    Plain,          // shortest number text ("74400", "0.75"), a text unchanged
    Signed,         // "+3.00", "-12.60", "±0.00"
    Whole,          // "#0"
    OneDecimal,     // "#0.0"
    TwoDecimals,    // "#0.00"
    ThreeDecimals,  // "#0.000"
};

// A number in the shape: the shortest number text for Keep and Plain, the
// signed text ("±0.00" for a zero, "-0.00" for a negative that rounds to it)
// for Signed, the format's pattern for the others.
std::string BoxNumberText(double value, BoxFormat format);

// The number a run takes from a box's text: the number at its start (leading
// blanks, an optional sign, digits and at most one point), whatever follows.
// 0 when the text does not start with a number ("±0.00", "", "abc").
// "12-" is 12, "1.2.3" is 1.2.
double RunValueOfText(std::string_view text);

// The number a box holds when it is left: the whole text must read as a
// number (blanks around it, one sign in front of it or behind it, digits
// with at most one point). "12-" is -12, as the user wrote it. False, and
// `value` untouched, for "", "+", ".", "±0.00", "1.2.3".
bool LeftValueOfText(std::string_view text, double* value);

// The number a saved cell's text holds, written as a user types a number: an
// optional minus sign, digits and at most one point, at least one digit, and
// nothing else (no blanks, no plus sign, no exponent). Nothing otherwise.
std::optional<double> SavedValueOfText(std::string_view text);
