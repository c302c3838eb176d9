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

}  // namespace office
