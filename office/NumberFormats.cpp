/*
 * Formats a cell's number or text by a spreadsheet format code. The code is first split into
 * sections at unquoted semicolons. FormatCellNumber picks the section by the value's sign, and
 * ApplySection splits it into literal prefix, numeric core and literal suffix before rounding the
 * number through FormatNumber. FormatCellText uses the fourth section, or a lone one holding "@",
 * and puts the text in place of each "@".
 */
#include "office/NumberFormats.h"

#include "numeric/NumberRules.h"

#include <cmath>
#include <vector>

namespace office {

namespace {

// Starts with one empty section, so an empty code yields one empty section. A backslash outside
// quotes is kept with the character after it, so an escaped ';' does not split: "0.00;-0.00" gives
// {"0.00", "-0.00"}.
std::vector<std::string> Sections(const std::string& format)
{
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '"')
            quoted = !quoted;
        if (c == '\\' && i + 1 < format.size() && !quoted) {
            out.back() += c;
            out.back() += format[++i];
            continue;
        }
        if (c == ';' && !quoted) {
            out.emplace_back();
            continue;
        }
        out.back() += c;
    }
    return out;
}

// Characters go to the prefix until a digit placeholder starts the core, and to the suffix once
// any literal has ended it. "[...]" parts are skipped, '_' stands for a space the width of the
// next character, and '*' drops its fill character.
QString ApplySection(double value, const std::string& section)
{
    // Split into literal text before and after the numeric core.
    QString prefix, suffix;
    std::string core;
    bool inCore = false, afterCore = false, percent = false, exponent = false;
    const QString sec = QString::fromStdString(section);
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        QString* lit = inCore || afterCore ? &suffix : &prefix;
        if (c == u'"') {
            const qsizetype end = sec.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? sec.size() : end;
            *lit += sec.mid(i + 1, stop - i - 1);
            i = stop;
            if (inCore)
                afterCore = true, inCore = false;
        } else if (c == u'\\' && i + 1 < sec.size()) {
            *lit += sec[++i];
            if (inCore)
                afterCore = true, inCore = false;
        } else if (c == u'[') {
            const qsizetype end = sec.indexOf(u']', i);
            i = end < 0 ? sec.size() : end;
        } else if (c == u'_') {
            *lit += u' ';
            ++i;
        } else if (c == u'*') {
            ++i;
        } else if (!afterCore && (c == u'0' || c == u'#' || c == u'?' || c == u'.' || (c == u',' && inCore))) {
            inCore = true;
            core += static_cast<char>(c.unicode());
        } else if (inCore && (c == u'E' || c == u'e') && i + 1 < sec.size() && (sec[i + 1] == u'+' || sec[i + 1] == u'-')) {
            exponent = true;
            core += "E";
            core += static_cast<char>(sec[++i].unicode());
            while (i + 1 < sec.size() && sec[i + 1] == u'0')
                core += static_cast<char>(sec[++i].unicode());
        } else {
            if (c == u'%')
                percent = true;
            if (inCore)
                afterCore = true, inCore = false;
            (inCore || afterCore ? suffix : prefix) += c;
        }
    }
    // A section that is empty or holds only skipped parts prints nothing.
    if (core.empty() && prefix.isEmpty() && suffix.isEmpty())
        return {};
    if (percent)
        value *= 100.0;
    // A section of literals alone, such as "\"n/a\"", shows them in place of the number.
    if (core.empty())
        return prefix + suffix;

    if (exponent) {
        std::string pattern;
        // Commas are dropped and '?' becomes '#' before the pattern goes to FormatNumber.
        for (char ch : core)
            if (ch != ',')
                pattern += ch == '?' ? '#' : ch;
        return prefix + QString::fromStdString(FormatNumber(value, pattern)) + suffix;
    }
    const std::size_t dot = core.find('.');
    const std::string intPart = core.substr(0, dot);
    const std::string fracPart = dot == std::string::npos ? "" : core.substr(dot + 1);
    const bool grouping = intPart.find(',') != std::string::npos;
    // minInt counts the integer zeros. minFrac is the position of the last '0' or '?', and digits
    // up to it stay even when zero. With "0.0#", 2.5 gives "2.50" trimmed to "2.5", and 3 gives
    // "3.00" trimmed to "3.0".
    int minInt = 0;
    for (char ch : intPart)
        minInt += ch == '0';
    int maxFrac = 0, minFrac = 0;
    for (char ch : fracPart)
        if (ch == '0' || ch == '#' || ch == '?') {
            ++maxFrac;
            if (ch != '#')
                minFrac = maxFrac;
        }
    // The absolute value is rounded to maxFrac decimals; the sign is added back at the end.
    std::string digits = FormatNumber(std::abs(value), maxFrac ? "0." + std::string(static_cast<std::size_t>(maxFrac), '0') : "0");
    std::string i = digits.substr(0, digits.find('.'));
    std::string f = digits.find('.') == std::string::npos ? "" : digits.substr(digits.find('.') + 1);
    while (static_cast<int>(f.size()) > minFrac && !f.empty() && f.back() == '0')
        f.pop_back();
    // With no integer zeros a zero integer part vanishes: "#.##" shows 0.5 as ".5".
    if (i == "0" && minInt == 0)
        i.clear();
    while (static_cast<int>(i.size()) < minInt)
        i.insert(i.begin(), '0');
    // Inserts from the right every three digits: "1234567" gets a comma at 4 and then at 1, giving
    // "1,234,567".
    if (grouping)
        for (int k = static_cast<int>(i.size()) - 3; k > 0; k -= 3)
            i.insert(static_cast<std::size_t>(k), ",");
    std::string out = i;
    if (dot != std::string::npos)
        out += "." + f;  // "#.##" shows 3 as "3." as a spreadsheet does
    // The minus shows only when a nonzero digit is printed, so -0.001 under "0.00" reads "0.00".
    // It goes before the prefix.
    const bool negative = value < 0 && (i.find_first_not_of("0,") != std::string::npos ||
                                        f.find_first_not_of('0') != std::string::npos);
    return (negative ? QStringLiteral("-") : QString()) + prefix + QString::fromStdString(out) + suffix;
}

}  // namespace

QString FormatCellNumber(double value, const std::string& format)
{
    if (!std::isfinite(value))
        return QStringLiteral("#NUM!");
    // Up to ten significant digits, with the exponent's letter upper-cased: 1e+20 gives "1E+20".
    if (format.empty() || format == "General" || format == "@") {
        QString s = QString::number(value, 'g', 10);
        s.replace(QStringLiteral("e+"), QStringLiteral("E+")).replace(QStringLiteral("e-"), QStringLiteral("E-"));
        return s;
    }
    const auto sections = Sections(format);
    try {
        // The negative section gets the magnitude, so its own literals carry any sign.
        if (value < 0 && sections.size() >= 2)
            return ApplySection(-value, sections[1]);
        if (value == 0 && sections.size() >= 3)
            return ApplySection(0.0, sections[2]);
        return ApplySection(value, sections[0]);
    } catch (const CalcError&) {
        return QString::number(value, 'g', 10);
    }
}

QString FormatCellText(const QString& text, const std::string& format)
{
    const auto sections = Sections(format);
    std::string section;
    // Two or three sections have no text section, and the text stays as it is.
    if (sections.size() >= 4) {
        section = sections[3];
    } else if (sections.size() == 1) {
        bool quoted = false, at = false;
        for (char c : sections[0]) {
            if (c == '"')
                quoted = !quoted;
            at = at || (c == '@' && !quoted);
        }
        if (!at)
            return text;
        section = sections[0];
    } else {
        return text;
    }
    const QString sec = QString::fromStdString(section);
    QString out;
    for (qsizetype i = 0; i < sec.size(); ++i) {
        const QChar c = sec[i];
        if (c == u'"') {
            const qsizetype end = sec.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? sec.size() : end;
            out += sec.mid(i + 1, stop - i - 1);
            i = stop;
        } else if (c == u'\\' && i + 1 < sec.size()) {
            out += sec[++i];
        } else if (c == u'@') {
            out += text;
        } else if (c == u'_' && i + 1 < sec.size()) {
            out += u' ';
            ++i;
        } else if (c == u'[') {
            const qsizetype end = sec.indexOf(u']', i);
            i = end < 0 ? sec.size() : end;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace office
