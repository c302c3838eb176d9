#pragma once
// The shaping of numeric input boxes, free of widgets: what a keystroke may
// leave in a box, how a box's text is rewritten when the user leaves it, and
// when the text left there is refused. The input windows apply these to
// their text boxes; the rules live here so that both windows share them.

#include <QString>

#include "numeric/BoxRule.h"
#include "shell/core/FieldTable.h"


namespace numeric_box {

// Characters a box accepts while the user types.
inline const QString kUnsigned = QString::fromLatin1(CharactersOf(CharSet::Decimal));
inline const QString kSigned = QString::fromLatin1(CharactersOf(CharSet::Signed));
inline const QString kDigits = QString::fromLatin1(CharactersOf(CharSet::Digits));

// The characters of a row of a field table its box takes while the user
// types (empty: any).
const QString& AllowedWhileTyping(field_table::CharSet chars);

// Why a character typed into a box goes.
enum class FilterRule {
    None,
    OutsideSet,      // not among the box's characters
    SecondSign,      // a sign after the first sign
    SignAfterPoint,  // a sign after the point
    SecondPoint,     // a point after the first point
};

struct FilterResult {
    bool removed = false;  // false: the text and caret stay as they are
    QString text;
    int caret = 0;
    FilterRule rule = FilterRule::None;  // the rule that removed it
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
    // one was kept but the text would not fit the box), and the rule it broke.
    QString refused;
    FilterRule rule = FilterRule::None;
};

// Judges `cleaned` (CleanedPaste) pasted into a box holding `text` with the
// selection [selStart, selStart + selLength) (the caret at selStart when
// nothing is selected): taken when typing its characters one by one there,
// the first replacing the selection, would keep every one (FilterTyped) and
// the text then holds at most `maxLength` characters (0: no limit).
PasteVerdict JudgePaste(const QString& text, int selStart, int selLength, const QString& cleaned,
                        const QString& allowed, int maxLength);

// A character as a status line names it: 「,」, or in words one that shows
// no ink (タブ, 改行, 全角空白, 空白, or 見えない文字 with its code).
QString NamedCharacter(const QString& character);
// A text as a status line quotes it: each character that shows no ink is
// written as its name in angle brackets (「1〈タブ〉2」).
QString QuotedText(const QString& text);
// The sentence of a status line that says why a character was refused:
// the rule it broke, or that the box does not take it; with no rule, that
// the box holds at most `maxLength` characters.
QString RefusalReason(FilterRule rule, const QString& character, int maxLength);

// A title holds no control character: each one (a line end or a tab copied
// with a spreadsheet cell) becomes a blank.
QString WithoutControlCharacters(const QString& text);

// The text rewritten in `format` as leaving the box shapes it. A text that
// does not read as a number, and a format the window does not shape with,
// leave it as it is: `anchoredWallFormats`, the anchored-wall window also
// shapes Whole ("#0") and ThreeDecimals ("#0.000").
QString FormatBoxText(const QString& text, BoxFormat format, bool anchoredWallFormats);

}  // namespace numeric_box
