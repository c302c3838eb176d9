#pragma once
// The few settings of the program, in one INI file "Dorvane.ini" in the
// user's configuration folder. A missing file or key means the default.

#include <QString>

#include <string>

namespace office::settings {

// The INI file in use.
QString FilePath();
// Points the settings at another file (tests); an empty path restores the
// standard location.
void SetFilePath(const QString& path);

// Password of the protected sheets of a project workbook.
std::string SheetPassword();
// The maker's web page and support mail address.
QString WebPageUrl();
QString SupportMailAddress();

// The folder last chosen in a file dialog, kept from one run to the next;
// empty when none was chosen yet.
QString LastFileDialogFolder();
void SetLastFileDialogFolder(const QString& folder);

inline constexpr const char* kDefaultSheetPassword = "BrackenFieldwork27";
inline constexpr const char* kDefaultWebPageUrl = "https://www.zelmor.example/dorvane/";
inline constexpr const char* kDefaultSupportMailAddress = "support@zelmor.example";

}  // namespace office::settings
