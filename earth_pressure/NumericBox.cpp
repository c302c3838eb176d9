/*
 * Pure text functions behind numeric input boxes. FilterTyped judges the one character left of the
 * caret against the allowed set and the sign and point rules, and FilterArrived replays a change
 * of several characters through FilterTyped one character at a time. CleanedPaste normalises
 * pasted text, and JudgePaste inserts it character by character, refusing the whole paste at the
 * first character FilterTyped would drop or when the length limit is passed. The naming helpers
 * turn a refused character and its rule into status-line text, and FormatBoxText hands shaping to
 * the field table's ShapedAsLeft.
 */
#include "earth_pressure/NumericBox.h"

#include "numeric/NumberRules.h"
#include "shell/core/BoxJudge.h"

#include <algorithm>
#include <cmath>

namespace numeric_box {

// The function returns a reference, so the empty string for CharSet::None is static and outlives
// the call. Callers read it as "any character".
const QString& AllowedWhileTyping(field_table::CharSet chars)
{
    static const QString any;
    switch (chars) {
    case field_table::CharSet::Signed: return kSigned;
    case field_table::CharSet::Decimal: return kUnsigned;
    case field_table::CharSet::Digits: return kDigits;
    case field_table::CharSet::None: break;
    }
    return any;
}

namespace {

// True when any character of `followers` stands somewhere after the first occurrence of `first`.
// For "-1-" with first '-', the later '-' makes it true; "1-" alone gives false.
bool HasAfterFirst(const QString& text, QChar first, const QString& followers)
{
    const qsizetype at = text.indexOf(first);
    if (at < 0)
        return false;
    for (qsizetype i = at + 1; i < text.size(); ++i)
        if (followers.contains(text.at(i)))
            return true;
    return false;
}

}  // namespace

FilterResult FilterTyped(const QString& text, int caret, const QString& allowed)
{
    FilterResult r;
    r.text = text;
    r.caret = caret;
    // A caret at 0 or past the end leaves nothing to judge, so the text comes back as it was with
    // removed false.
    if (caret <= 0 || caret > text.size())
        return r;

    // The character before the caret; a character outside the basic plane
    // is one pair of code units and goes as a whole.
    int width = 1;
    if (text.at(caret - 1).isLowSurrogate() && caret >= 2 && text.at(caret - 2).isHighSurrogate())
        width = 2;
    const QString c = text.mid(caret - width, width);

    static const QString signs = QStringLiteral("+-");
    static const QString point = QStringLiteral(".");
    FilterRule rule = FilterRule::None;
    // The rules look at the whole text, not only the new character, and sign rules are tried
    // before point rules. "1.+" breaks SignAfterPoint, and "+1-" breaks SecondSign whichever sign
    // came last.
    if (HasAfterFirst(text, QLatin1Char('+'), signs) || HasAfterFirst(text, QLatin1Char('-'), signs))
        rule = FilterRule::SecondSign;
    else if (HasAfterFirst(text, QLatin1Char('.'), signs))
        rule = FilterRule::SignAfterPoint;
    else if (HasAfterFirst(text, QLatin1Char('.'), point))
        rule = FilterRule::SecondPoint;
    // A character the box does not take is named as such, whatever else
    // the text breaks.
    if (width != 1 || !allowed.contains(c.at(0)))
        rule = FilterRule::OutsideSet;
    if (rule == FilterRule::None)
        return r;

    r.rule = rule;
    r.removed = true;
    // Only the width code units before the caret are cut. With "1.2." and caret 4, SecondPoint
    // gives "1.2" with caret 3.
    r.text = text.left(caret - width) + text.mid(caret);
    r.caret = caret - width;
    return r;
}

FilterResult FilterArrived(const QString& before, const QString& now, int caret, const QString& allowed)
{
    FilterResult r;
    r.text = now;
    r.caret = caret;
    if (caret <= 0 || caret > now.size())
        return r;
    // The text behind the caret stood there before the change.
    const QString behind = now.mid(caret);
    // When the text after the caret is not the tail of the old text, the change cannot be split
    // into an unchanged head, an arrived run and an unchanged tail. Only the character before the
    // caret is judged then.
    if (!before.endsWith(behind))
        return FilterTyped(now, caret, allowed);
    const QString kept = before.left(before.size() - behind.size());
    qsizetype from = 0;
    // `from` counts the leading characters that stayed equal, capped by the caret, so now[from,
    // caret) is what arrived.
    while (from < caret && from < kept.size() && kept.at(from) == now.at(from))
        ++from;
    // Stepping back off a high surrogate keeps a pair whose low half changed from being split
    // across the head and the arrived run.
    if (from > 0 && now.at(from - 1).isHighSurrogate())
        --from;
    // At most one character arrived, so it is judged as a keystroke.
    if (caret - from <= 1)
        return FilterTyped(now, caret, allowed);

    const QString arrived = now.mid(from, caret - from);
    QString text = now.left(from) + behind;
    int at = int(from);
    // Each arrived character is tried at the insertion point as if typed; one FilterTyped would
    // drop is skipped and the next is still tried. In a box taking digits and points, "1" becoming
    // "1.2.3" (caret 5) gives arrived ".2.3" and keeps ".", "2" and "3". The result is "1.23" with
    // caret 4 and removed true.
    for (qsizetype i = 0; i < arrived.size();) {
        const int width = arrived.at(i).isHighSurrogate() && i + 1 < arrived.size() ? 2 : 1;
        const QString candidate = text.left(at) + arrived.mid(i, width) + text.mid(at);
        if (!FilterTyped(candidate, at + width, allowed).removed) {
            text = candidate;
            at += width;
        }
        i += width;
    }
    r.removed = text != now;
    r.text = text;
    r.caret = at;
    return r;
}

namespace {

// What a character of a pasted number stands for; itself when nothing else.
char16_t AsTyped(char16_t c)
{
    if (c == 0x2212 || c == 0xFF0D || (c >= 0x2010 && c <= 0x2015) || c == 0xFE63)
        return u'-';
    if (c == 0xFF0B)
        return u'+';
    // Full-width digits map by offset from 0xFF10, so 0xFF13 becomes '0' + 3, that is '3'.
    if (c >= 0xFF10 && c <= 0xFF19)
        return char16_t(u'0' + (c - 0xFF10));
    if (c == 0xFF0E)
        return u'.';
    return c;
}

bool BlankOrLineEnd(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
           c == QChar(0x3000) || c == QChar(0x00A0) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

}  // namespace

QString CleanedPaste(const QString& pasted)
{
    qsizetype from = 0;
    qsizetype to = pasted.size();
    // Only leading and trailing blanks go. Inner ones stay, so JudgePaste refuses them.
    while (from < to && BlankOrLineEnd(pasted.at(from)))
        ++from;
    while (to > from && BlankOrLineEnd(pasted.at(to - 1)))
        --to;
    QString out = pasted.mid(from, to - from);
    for (QChar& c : out)
        c = QChar(AsTyped(c.unicode()));
    // "±0.00" copied from a box of this program is its zero.
    if (out.size() >= 2 && out.at(0) == QChar(0x00B1) && out.at(1) == QLatin1Char('0'))
        out.remove(0, 1);
    return out;
}

PasteVerdict JudgePaste(const QString& text, int selStart, int selLength, const QString& cleaned,
                        const QString& allowed, int maxLength)
{
    PasteVerdict v;
    // The selection is clamped into the text. A selStart of 10 on a 4-character text becomes 4,
    // and the length then becomes 0.
    selStart = std::clamp(selStart, 0, int(text.size()));
    selLength = std::clamp(selLength, 0, int(text.size()) - selStart);
    // The selection is removed first, so the first pasted character takes its place.
    QString now = text.left(selStart) + text.mid(selStart + selLength);
    int at = selStart;
    for (qsizetype i = 0; i < cleaned.size();) {
        const int width = cleaned.at(i).isHighSurrogate() && i + 1 < cleaned.size() ? 2 : 1;
        const QString c = cleaned.mid(i, width);
        const QString candidate = now.left(at) + c + now.mid(at);
        const FilterResult typed = FilterTyped(candidate, at + width, allowed);
        // The paste stops at the first character that typing would drop. The verdict carries that
        // character and rule, and the box is left untouched.
        if (typed.removed) {
            v.refused = c;
            v.rule = typed.rule;
            return v;
        }
        now = candidate;
        at += width;
        i += width;
    }
    // The length limit is checked only after every character passed. The refusal then leaves
    // refused empty and rule None, which RefusalReason turns into the length sentence.
    if (maxLength > 0 && now.size() > maxLength)
        return v;
    v.taken = true;
    v.text = now;
    v.caret = at;
    return v;
}

namespace {

// The name of a character that shows no ink; "" for one that shows.
QString InvisibleName(const QString& character)
{
    // Only single code units are named, so a surrogate pair always shows as itself.
    if (character.size() != 1)
        return {};
    const QChar c = character.at(0);
    switch (c.unicode()) {
    case u'\t': return QStringLiteral("タブ");
    case u'\r':
    case u'\n':
    case 0x0085:
    case 0x2028:
    case 0x2029: return QStringLiteral("改行");
    case 0x3000: return QStringLiteral("全角空白");
    case u' ':
    case 0x00A0: return QStringLiteral("空白");
    default: break;
    }
    const QChar::Category category = c.category();
    // Other invisible characters are named by their code in upper-case hex padded to four digits:
    // 0x7F gives "007F".
    if (c.isSpace() || category == QChar::Other_Control || category == QChar::Other_Format ||
        category == QChar::Separator_Space || category == QChar::Separator_Line ||
        category == QChar::Separator_Paragraph)
        return QStringLiteral("見えない文字(U+%1)")
            .arg(QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    return {};
}

}  // namespace

QString NamedCharacter(const QString& character)
{
    const QString name = InvisibleName(character);
    // A visible character is quoted in corner brackets; an invisible one gets its name without
    // brackets.
    return name.isEmpty() ? QStringLiteral("「%1」").arg(character) : name;
}

QString QuotedText(const QString& text)
{
    QString out;
    for (qsizetype i = 0; i < text.size();) {
        const int width = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString c = text.mid(i, width);
        const QString name = InvisibleName(c);
        // Invisible characters inside the quote become their names in angle brackets, so "1\t2"
        // reads 「1〈タブ〉2」.
        out += name.isEmpty() ? c : QStringLiteral("〈%1〉").arg(name);
        i += width;
    }
    return QStringLiteral("「%1」").arg(out);
}

QString RefusalReason(FilterRule rule, const QString& character, int maxLength)
{
    switch (rule) {
    case FilterRule::SecondSign: return QStringLiteral("符号(+、-)は一つしか入力できません。");
    case FilterRule::SignAfterPoint: return QStringLiteral("符号(+、-)は小数点の後に入力できません。");
    case FilterRule::SecondPoint: return QStringLiteral("小数点は一つしか入力できません。");
    case FilterRule::OutsideSet: return NamedCharacter(character) + QStringLiteral("はこの欄に入力できません。");
    case FilterRule::None: break;
    }
    // FilterRule::None reaches the length sentence, which is how JudgePaste's length refusal
    // reads.
    return QStringLiteral("この欄には%1文字までしか入りません。").arg(maxLength);
}

QString WithoutControlCharacters(const QString& text)
{
    QString out = text;
    // Characters are replaced one for one, so the length and the positions of the other characters
    // stay the same.
    for (QChar& c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return out;
}

QString FormatBoxText(const QString& text, BoxFormat format, bool anchoredWallFormats)
{
    // Whole and ThreeDecimals pass through unchanged unless anchoredWallFormats is set, and Keep
    // and Plain always pass through. Every other format goes through ShapedAsLeft by way of a
    // std::string round trip.
    if (!anchoredWallFormats && (format == BoxFormat::Whole || format == BoxFormat::ThreeDecimals))
        return text;
    if (format == BoxFormat::Keep || format == BoxFormat::Plain)
        return text;
    return QString::fromStdString(field_table::ShapedAsLeft(text.toStdString(), format));
}

}  // namespace numeric_box
