#pragma once
// Cells no workbook of this program holds (a formula, a boolean, a type of
// another program, a number padded with blanks) can only be made by writing
// the sheet's XML: a saved workbook's cell holding `marker` is replaced by
// `xml` as it stands, every other part of the package kept.

#include "office/FileSafety.h"
#include "office/detail/Zip.h"

#include <QByteArray>
#include <QFile>

#include <charconv>
#include <regex>
#include <string>

namespace raw_cell {

inline bool ReplaceMarkedCell(const std::string& path, double marker, const std::string& xml)
{
    char text[64];
    const auto end = std::to_chars(text, text + sizeof text, marker).ptr;
    std::string number(text, end);
    std::string pattern = "<c r=\"[A-Z]+[0-9]+\"[^>]*><v>";
    for (const char c : number)
        pattern += c == '.' ? std::string("\\.") : std::string(1, c);
    pattern += "</v></c>";
    const std::regex cell(pattern);

    office::detail::ZipReader in(office::ReadWholeFile(path));
    office::detail::ZipWriter out;
    int replaced = 0;
    for (const std::string& name : in.names()) {
        std::string data = in.read(name).toStdString();
        if (name.starts_with("xl/worksheets/sheet")) {
            std::smatch found;
            if (std::regex_search(data, found, cell)) {
                data.replace(static_cast<std::size_t>(found.position(0)), static_cast<std::size_t>(found.length(0)), xml);
                ++replaced;
            }
        }
        out.add(name, data);
    }
    if (replaced != 1)
        return false;
    office::WriteFileReplacing(path, out.finish());
    return true;
}

}  // namespace raw_cell
