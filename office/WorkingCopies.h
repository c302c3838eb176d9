#pragma once
// Working copies of a project workbook in a private temp folder: the
// preview copy (stem + "1.xlsx"), opened so that printing never touches the
// user's file, and the backup copy (stem + "2.xlsx") made before a
// calculation rewrites the project file and copied back when it fails.
// The stem is the project's file name without its extension; the caller
// hands over the project's path and file name.

#include <string>

namespace office {
// The private folder (mode 0700) under the temp location, created on first
// use without following a planted link; ends without a separator.
// Throws WorkbookError when it cannot be made safe.
std::string WorkingCopyFolder();
// Path of a copy: folder + "/" + stem of fileTitle + suffix + ".xlsx".
// Throws WorkbookError when fileTitle has no stem.
std::string WorkingCopyName(const std::string& fileTitle, int suffix);
// Copies a file through a temporary file beside the target; true when the
// copy is complete and as large as the original.
bool CopyFileSafely(const std::string& from, const std::string& to);
// Deletes `to` first, so that a failed copy never leaves a stale one, then
// copies safely; false (never a throw) when the copy was not made.
bool ReplaceWithFreshCopy(const std::string& from, const std::string& to);
// True when the backup copy of the project exists and has the size of its file.
bool BackupCopyVerified(const std::string& projectPath, const std::string& fileTitle);
}  // namespace office
