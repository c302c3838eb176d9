#pragma once
// The shaping of numeric input boxes, free of widgets: what a keystroke may
// leave in a box, how a box's text is rewritten when the user leaves it, and
// when the text left there is refused. The input windows apply these to
// their text boxes; the rules live here so that both windows share them.

#include <QString>

#include "numeric/TypedInput.h"
#include "shell/core/FieldTable.h"

#include <optional>

namespace numeric_box {

// Characters a box accepts while the user types.
inline const QString kUnsigned = QStringLiteral("0123456789.");
inline const QString kSigned = QStringLiteral("0123456789.+-");
inline const QString kDigits = QStringLiteral("0123456789");

// Display formats on leaving a box.
enum FormatCode : short {
    kFormatSigned = 0,   // "+3.00", "-12.60", "±0.00"
    kFormat2Dec = 1,     // "#0.00"
    kFormat1Dec = 2,     // "#0.0"
    kFormatWhole = 3,    // "#0" (anchored-wall window only)
};

// Checks on leaving a box.
enum CheckCode : short {
    kCheckNotEmpty = 0,
    kCheckNotEmptyNorZero = 1,
    kCheckNone = 2,
};

// The codes of a row of a field table: the characters its box takes while
// the user types (empty: any), its display format when left (-1: the text
// stays; "#0.000" is the anchored-wall window's own), its check when left.
const QString& AllowedWhileTyping(field_table::CharSet chars);
short FormatCodeOf(field_table::Display leave);
short CheckCodeOf(field_table::Check check);

struct FilterResult {
    bool removed = false;  // false: the text and caret stay as they are
    QString text;
    int caret = 0;
};

// Judges the character just before the caret of a text that has just
// changed. A caret at 0 (where a write by the program leaves it) is never
// judged. The character goes when the text would hold a second sign, a sign
// after its point, a second point, or when it is not in `allowed`; only that
// one character is removed and the caret steps back onto its place.
FilterResult FilterTyped(const QString& text, int caret, const QString& allowed);

// Judges every character that arrived with a change from `before` to `now`
// (caret after the change at `caret`). One character typed is judged as
// FilterTyped judges it; several that arrive at once without a paste (an
// insert by the program, a move by dragging inside the box) keep the
// characters that typing them one by one would keep, in their order. A paste
// is judged whole by JudgePaste before it arrives.
FilterResult FilterArrived(const QString& before, const QString& now, int caret, const QString& allowed);

// A pasted number as the user meant it: signs, digits and points of other
// scripts and widths (U+2212, full-width "－６．５" and the like) become their
// ASCII characters; blanks (also ideographic and no-break ones, tabs) and line
// ends around it go; the "±" this program writes in front of a zero goes.
// Anything else stays, for the judge to refuse.
QString CleanedPaste(const QString& pasted);

// A paste into a numeric box, judged whole.
struct PasteVerdict {
    bool taken = false;
    QString text;     // the box's text once taken
    int caret = 0;    // behind the pasted characters
    // Refused: the first character typing would have dropped ("" when each
    // one was kept but the text would not fit the box).
    QString refused;
};

// Judges `cleaned` (CleanedPaste) pasted into a box holding `text` with the
// selection [selStart, selStart + selLength) (the caret at selStart when
// nothing is selected): taken when typing its characters one by one there,
// the first replacing the selection, would keep every one (FilterTyped) and
// the text then holds at most `maxLength` characters (0: no limit).
PasteVerdict JudgePaste(const QString& text, int selStart, int selLength, const QString& cleaned,
                        const QString& allowed, int maxLength);

// A title holds no control character: each one (a line end or a tab copied
// with a spreadsheet cell) becomes a blank.
QString WithoutControlCharacters(const QString& text);

// The value of a text that reads as a whole number: blanks around it, one
// sign in front of it or behind it ("12-" is -12, as the user wrote it),
// digits with at most one point. False for "", "+", ".", "±0.00", "1.2.3".
bool ReadsAsNumber(const QString& text, double* value);

// The text rewritten in the display format of `code`. A text that does not
// read as a number, and any code the window does not know, leave it as it is.
// `wholeNumberKnown`: the anchored-wall window also knows code 3 ("#0").
QString FormatBoxText(const QString& text, short code, bool wholeNumberKnown);

// True when the check `code` refuses the text: code 0 an empty text, code 1
// an empty text or one whose leading number is 0 (or that has none).
bool CheckRefuses(const QString& text, short code);

// The number at the start of a box's text, 0 when there is none.
double ValueOf(const QString& text);

// What a box with the characters `allowed`, the length `maxLength` and the
// display format `code` shows for a number read from a saved project, or
// nothing when no user could have typed it there (not finite, a sign in an
// unsigned box, longer than the box once formatted). A code the windows do
// not format with keeps the number's shortest text. The reader of each input
// window refuses the project on nothing.
std::optional<QString> SavedBoxText(double value, const QString& allowed, int maxLength, short code);
// The same for a reader's own conversion ("#0.000" among them).
std::optional<QString> SavedBoxText(double value, const QString& allowed, int maxLength, typed_input::BoxFormat format);
// True when a text read from a saved project fits a box as it stands: the
// box's length, the box's characters (`allowed` empty: any printable one).
bool SavedTextFits(const QString& text, const QString& allowed, int maxLength);

}  // namespace numeric_box
