#include "earth_pressure/NumericBox.h"

#include "numeric/NumberRules.h"
#include "numeric/TypedInput.h"

#include <cmath>

namespace numeric_box {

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

short FormatCodeOf(field_table::Display leave)
{
    switch (leave) {
    case field_table::Display::Signed: return kFormatSigned;
    case field_table::Display::TwoDecimals: return kFormat2Dec;
    case field_table::Display::OneDecimal: return kFormat1Dec;
    case field_table::Display::Whole: return kFormatWhole;
    default: return -1;
    }
}

short CheckCodeOf(field_table::Check check)
{
    switch (check) {
    case field_table::Check::NotEmpty: return kCheckNotEmpty;
    case field_table::Check::NotEmptyNorZero: return kCheckNotEmptyNorZero;
    case field_table::Check::None: break;
    }
    return kCheckNone;
}

namespace {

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
    if (caret <= 0 || caret > text.size())
        return r;

    // The character before the caret; a character outside the basic plane
    // is one pair of code units and goes as a whole.
    int width = 1;
    if (text.at(caret - 1).isLowSurrogate() && caret >= 2 && text.at(caret - 2).isHighSurrogate())
        width = 2;
    const QString c = text.mid(caret - width, width);

    static const QString signs = QStringLiteral("+-");
    static const QString afterPoint = QStringLiteral(".+-");
    bool remove = HasAfterFirst(text, QLatin1Char('+'), signs)
        || HasAfterFirst(text, QLatin1Char('-'), signs)
        || HasAfterFirst(text, QLatin1Char('.'), afterPoint);
    if (!remove)
        remove = width != 1 || !allowed.contains(c.at(0));
    if (!remove)
        return r;

    r.removed = true;
    r.text = text.left(caret - width) + text.mid(caret);
    r.caret = caret - width;
    return r;
}

bool ReadsAsNumber(const QString& text, double* value)
{
    const QString t = text.trimmed();
    qsizetype i = 0;
    const qsizetype n = t.size();
    bool negative = false;
    bool signed_ = false;
    if (i < n && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negative = t.at(i) == QLatin1Char('-');
        signed_ = true;
        ++i;
    }
    QByteArray digits;
    bool anyDigit = false;
    bool point = false;
    for (; i < n; ++i) {
        const QChar c = t.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            digits.append(char(c.unicode()));
            anyDigit = true;
        } else if (c == QLatin1Char('.') && !point) {
            digits.append('.');
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return false;
    if (i < n && !signed_ && (t.at(i) == QLatin1Char('+') || t.at(i) == QLatin1Char('-'))) {
        negative = t.at(i) == QLatin1Char('-');
        ++i;
    }
    if (i != n)
        return false;
    double v = std::strtod(digits.constData(), nullptr);
    if (!std::isfinite(v))
        return false;
    if (value)
        *value = negative ? -v : v;
    return true;
}

QString FormatBoxText(const QString& text, short code, bool wholeNumberKnown)
{
    double v = 0;
    if (!ReadsAsNumber(text, &v))
        return text;
    switch (code) {
    case kFormatSigned:
        return QString::fromStdString(FormatSigned(v, "00"));
    case kFormat2Dec:
        return QString::fromStdString(FormatNumber(v, "#0.00"));
    case kFormat1Dec:
        return QString::fromStdString(FormatNumber(v, "#0.0"));
    case kFormatWhole:
        if (wholeNumberKnown)
            return QString::fromStdString(FormatNumber(v, "#0"));
        return text;
    default:
        return text;
    }
}

double ValueOf(const QString& text)
{
    return ValueOfText(text.toStdString());
}

bool CheckRefuses(const QString& text, short code)
{
    switch (code) {
    case kCheckNotEmpty:
        return text.isEmpty();
    case kCheckNotEmptyNorZero:
        return text.isEmpty() || ValueOf(text) == 0.0;
    default:
        return false;
    }
}

namespace {

typed_input::BoxFormat BoxFormatOf(short code)
{
    switch (code) {
    case kFormatSigned:
        return typed_input::BoxFormat::Signed;
    case kFormat2Dec:
        return typed_input::BoxFormat::TwoDecimals;
    case kFormat1Dec:
        return typed_input::BoxFormat::OneDecimal;
    case kFormatWhole:
        return typed_input::BoxFormat::Whole;
    default:
        return typed_input::BoxFormat::Shortest;
    }
}

}  // namespace

std::optional<QString> SavedBoxText(double value, const QString& allowed, int maxLength, short code)
{
    return SavedBoxText(value, allowed, maxLength, BoxFormatOf(code));
}

std::optional<QString> SavedBoxText(double value, const QString& allowed, int maxLength, typed_input::BoxFormat format)
{
    const std::string chars = allowed.toStdString();
    const auto text = typed_input::TextForSavedNumber(value, {chars, maxLength, format});
    if (!text)
        return std::nullopt;
    return QString::fromStdString(*text);
}

bool SavedTextFits(const QString& text, const QString& allowed, int maxLength)
{
    const std::string chars = allowed.toStdString();
    return typed_input::CouldBeTyped(text.toStdString(), {chars, maxLength, typed_input::BoxFormat::Shortest});
}

}  // namespace numeric_box
