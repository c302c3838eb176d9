#pragma once
// The File menu's commands (New, Open, Save, Save As) live in
// FileCommands.cpp as handlers of the main window; these are their parts
// that other code and the tests reach.

#include <QString>

#include <string>

// The filter of the three file dialogs: one entry, the project workbooks.
inline const QString kProjectFileFilter = QStringLiteral("Excel ファイル (*.xlsx)|*.xlsx|");

// Flags of the dialogs: New and Save As ask before overwriting a file and
// before creating one; Open also wants the folder to exist.
inline constexpr int kSaveDialogFlags = 0x2002;
inline constexpr int kOpenDialogFlags = 0x2802;

// The name as the project workbook is stored: ".xlsx" appended to a file
// name that does not end in it (any case); "" stays "".
QString WithProjectExtension(const QString& path);

// True when both paths name the same file, however they are spelled
// (relative parts, links); two paths to no file compare by their clean
// absolute form.
bool SameFile(const std::string& a, const std::string& b);

// The file name the file dialog keeps from one use to the next: New and
// Save As show it, Open empties it first.
QString& FileDialogFileName();
