#pragma once
// Names and small conversions shared by the .xlsx reader and writer.

#include "office/Workbook.h"

#include <string>
#include <string_view>

namespace office::detail {

inline constexpr const char* kNsMain = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
inline constexpr const char* kNsRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
inline constexpr const char* kNsPkgRel = "http://schemas.openxmlformats.org/package/2006/relationships";
inline constexpr const char* kNsXdr = "http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing";
inline constexpr const char* kNsA = "http://schemas.openxmlformats.org/drawingml/2006/main";

inline constexpr const char* kRelOfficeDocument =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
inline constexpr const char* kRelWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
inline constexpr const char* kRelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
inline constexpr const char* kRelSharedStrings =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
inline constexpr const char* kRelDrawing = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/drawing";
inline constexpr const char* kRelImage = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
// The source text of an embedded drawing, kept as a part of its own beside
// the picture that shows it. Linked from the drawing part by the id
// "rIdCad" + the shape's drawing id.
inline constexpr const char* kRelCadSource = "urn:dorvane:relationships:embedded-drawing-source";
inline constexpr const char* kCadRelPrefix = "rIdCad";

inline constexpr double kEmuPerPoint = 12700.0;

// Built-in number formats of the file format that the writer uses by id.
struct BuiltinFormat {
    int id;
    const char* code;
};
inline constexpr BuiltinFormat kBuiltinFormats[] = {
    {0, "General"},  {1, "0"},         {2, "0.00"},     {3, "#,##0"}, {4, "#,##0.00"},
    {9, "0%"},       {10, "0.00%"},    {11, "0.00E+00"}, {12, "# ?/?"}, {13, "# ?" "?/?" "?"},
    {14, "yyyy/m/d"}, {37, "#,##0 ;(#,##0)"}, {38, "#,##0 ;[Red](#,##0)"}, {49, "@"},
};

const char* LineStyleName(LineStyle s);
LineStyle LineStyleFromName(std::string_view name);
const char* HAlignName(HAlign a);
HAlign HAlignFromName(std::string_view name);
const char* VAlignName(VAlign a);
VAlign VAlignFromName(std::string_view name);

// "FF12AB34"
std::string ColorHex(Color c);
// Shortest text that reads back as the same double.
std::string NumberText(double v);

// Escapes text for XML content or attributes; characters XML cannot carry
// are written as _xHHHH_ (and a literal "_x" before four hex digits is
// protected), as the file format expects.
void AppendEscaped(std::string& out, std::string_view text, bool attribute);
std::string DecodeEscapes(std::string_view text);

// A 1x1 transparent PNG stands in for a shape whose picture is not drawn yet.
const QByteArray& PlaceholderPng();

}  // namespace office::detail
