/*
 * Maps line styles and alignments to and from the attribute names of the spreadsheet XML, formats
 * colors and numbers as attribute text, and escapes or unescapes cell text. The writer calls
 * AppendEscaped and the reader later calls DecodeEscapes, so the two _xHHHH_ rules must stay
 * mirror images.
 */
#include "office/detail/XlsxCommon.h"

#include <charconv>
#include <cstdio>

namespace office::detail {

namespace {
struct StyleName {
    LineStyle style;
    const char* name;
};
// Both lookup directions scan this one table, so a style missing here is written as "none" and
// read back as None.
constexpr StyleName kLineStyles[] = {
    {LineStyle::None, "none"},         {LineStyle::Thin, "thin"},
    {LineStyle::Medium, "medium"},     {LineStyle::Thick, "thick"},
    {LineStyle::Double, "double"},     {LineStyle::Hair, "hair"},
    {LineStyle::Dotted, "dotted"},     {LineStyle::Dashed, "dashed"},
    {LineStyle::DashDot, "dashDot"},   {LineStyle::DashDotDot, "dashDotDot"},
    {LineStyle::MediumDashed, "mediumDashed"}, {LineStyle::MediumDashDot, "mediumDashDot"},
    {LineStyle::MediumDashDotDot, "mediumDashDotDot"}, {LineStyle::SlantDashDot, "slantDashDot"},
};
// Indexed directly by the enum value, so these names must follow the enum's order, and the counts
// 8 and 5 in the FromName loops must match these array lengths.
constexpr const char* kHAlign[] = {"general", "left", "center", "right", "fill", "justify", "centerContinuous",
                                   "distributed"};
constexpr const char* kVAlign[] = {"bottom", "center", "top", "justify", "distributed"};

bool IsHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}
}  // namespace

const char* LineStyleName(LineStyle s)
{
    for (const auto& e : kLineStyles)
        if (e.style == s)
            return e.name;
    return "none";
}

LineStyle LineStyleFromName(std::string_view name)
{
    for (const auto& e : kLineStyles)
        if (name == e.name)
            return e.style;
    return LineStyle::None;
}

// There is no range check, so the enum value must be a valid index into kHAlign.
const char* HAlignName(HAlign a) { return kHAlign[static_cast<int>(a)]; }
HAlign HAlignFromName(std::string_view name)
{
    // Matching is exact and case-sensitive. An unknown name falls back to General, as
    // VAlignFromName falls back to Bottom.
    for (int i = 0; i < 8; ++i)
        if (name == kHAlign[i])
            return static_cast<HAlign>(i);
    return HAlign::General;
}
const char* VAlignName(VAlign a) { return kVAlign[static_cast<int>(a)]; }
VAlign VAlignFromName(std::string_view name)
{
    for (int i = 0; i < 5; ++i)
        if (name == kVAlign[i])
            return static_cast<VAlign>(i);
    return VAlign::Bottom;
}

std::string ColorHex(Color c)
{
    // Eight hex digits plus the terminating NUL. For example 0xFF12AB34 prints as FF12AB34, and
    // 0x00FF00 keeps its leading zeros as 0000FF00.
    char buf[9];
    std::snprintf(buf, sizeof buf, "%08X", c);
    return buf;
}

std::string NumberText(double v)
{
    char buf[64];
    // Without a format argument, to_chars writes the shortest text that parses back to the same
    // double, so 0.1 gives "0.1". 64 bytes exceed the longest such form.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

void AppendEscaped(std::string& out, std::string_view text, bool attribute)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        // Quotes, tabs and newlines are encoded only inside attributes, where a reader normalizes
        // whitespace. A carriage return is always encoded, so line-end normalization cannot turn
        // it into a newline.
        case '"': out += attribute ? "&quot;" : "\""; break;
        case '\r': out += "&#13;"; break;
        case '\n': out += attribute ? "&#10;" : "\n"; break;
        case '\t': out += attribute ? "&#9;" : "\t"; break;
        case '_':
            // The test needs seven characters, i through i+6. A literal "_x0041_" is written as
            // "_x005F_x0041_". Its first escape decodes to "_" and leaves "x0041_" as plain text,
            // so the reader gets the original back.
            if (i + 6 < text.size() + 0 && text[i + 1] == 'x' && IsHex(text[i + 2]) && IsHex(text[i + 3]) &&
                IsHex(text[i + 4]) && IsHex(text[i + 5]) && text[i + 6] == '_')
                out += "_x005F_";
            else
                out += '_';
            break;
        default:
            // The cast matters because char may be signed: UTF-8 bytes would then be negative and
            // pass a plain < 0x20 test. Other control characters become _xHHHH_, so 0x01 is
            // written as _x0001_.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "_x%04X_", static_cast<unsigned>(static_cast<unsigned char>(c)));
                out += buf;
            } else {
                out += c;
            }
        }
    }
}

std::string DecodeEscapes(std::string_view text)
{
    // Text without "_x" cannot hold an escape and is copied unchanged.
    if (text.find("_x") == std::string_view::npos)
        return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && IsHex(text[i + 2]) && IsHex(text[i + 3]) &&
            IsHex(text[i + 4]) && IsHex(text[i + 5]) && text[i + 6] == '_') {
            unsigned v = 0;
            // IsHex already checked all four digits, so this parse consumes them, and v is at most
            // 0xFFFF. That is why three UTF-8 bytes suffice.
            std::from_chars(text.data() + i + 2, text.data() + i + 6, v, 16);
            if (v < 0x80) {
                out += static_cast<char>(v);
            } else if (v < 0x800) {
                // Two-byte form, so _x00E9_ becomes the bytes C3 A9.
                out += static_cast<char>(0xC0 | (v >> 6));
                out += static_cast<char>(0x80 | (v & 0x3F));
            } else {
                out += static_cast<char>(0xE0 | (v >> 12));
                out += static_cast<char>(0x80 | ((v >> 6) & 0x3F));
                out += static_cast<char>(0x80 | (v & 0x3F));
            }
            // Moves to the closing underscore, and the loop's ++i steps past it.
            i += 6;
        } else {
            out += text[i];
        }
    }
    return out;
}

const QByteArray& PlaceholderPng()
{
    // Decoded once, on the first call. The function-local static is initialized thread-safely, and
    // the returned reference stays valid for the rest of the program.
    static const QByteArray png = QByteArray::fromBase64(
        "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAAC0lEQVR4nGNgAAIAAAUAAXpeqz8AAAAASUVORK5CYII=");
    return png;
}

}  // namespace office::detail
