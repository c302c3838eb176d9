#pragma once
// Number formats as a spreadsheet program applies them to a cell's number:
// what the sheet painter prints and what the reader and writer keep as the
// format's code.

#include <QString>

#include <string>

namespace office {

// Applies a spreadsheet number format ("General", "0.00", "#,##0.0",
// "0.00;-0.00", "0%", literals in quotes) to a number.
QString FormatCellNumber(double value, const std::string& format);

// Applies a format's text section to a cell's text: the fourth section, or
// a lone section that holds "@", with "@" standing for the text and quoted
// literals around it ("@\"×10\"" shows "2.0" as "2.0×10"). A format without
// one shows the text as it is.
QString FormatCellText(const QString& text, const std::string& format);

}  // namespace office
