#pragma once
// Reading and writing workbooks as Office Open XML (.xlsx) packages.
// Our own reader and writer: they keep exactly what the model holds
// (values, formats, merges, sizes, page set-up, protection, sheet states,
// selection and named shapes with their pictures and embedded drawings).

#include "office/FileSafety.h"
#include "office/Workbook.h"

#include <QByteArray>

#include <memory>
#include <string>

namespace office {

// The package as bytes.
QByteArray WriteXlsx(const Workbook& book);
// Throws WorkbookError for anything that is not a well-formed workbook
// package (damaged, truncated, foreign, oversized or hostile input).
std::unique_ptr<Workbook> ReadXlsx(const QByteArray& package);

// Reads a workbook file. Throws WorkbookError.
std::unique_ptr<Workbook> LoadWorkbook(const std::string& path);
// Writes the workbook to a temporary file beside `path` and renames it over
// `path` only when it is complete, so a failed save leaves the previous
// file in place (WriteFileReplacing: a link at `path` is followed). Throws
// WorkbookError, FileWriteError when the file system refuses.
void SaveWorkbook(const Workbook& book, const std::string& path);

// Limits that keep a hostile package from exhausting memory.
inline constexpr qint64 kMaxPackageBytes = 256LL * 1024 * 1024;
inline constexpr qint64 kMaxPartBytes = 128LL * 1024 * 1024;
inline constexpr qint64 kMaxTotalUnpackedBytes = 512LL * 1024 * 1024;
inline constexpr int kMaxParts = 20000;
// Cells and rows a package may make the model hold (a hostile file could
// otherwise name a cell at XFD1048576 on every row of every sheet).
inline constexpr qint64 kMaxCellSlots = 2LL * 1024 * 1024;
inline constexpr int kMaxSheets = 1000;


}  // namespace office
