#pragma once
// Working copies of the project workbook in a private temp folder: the
// preview copy (stem + "1.xlsx"), opened so that printing never touches the
// user's file, and the backup copy (stem + "2.xlsx") made before a
// calculation rewrites the project file and copied back when it fails.
// The stem is CurrentFileTitle without its extension.

#include <string>

namespace office {
// The private folder (mode 0700) under the temp location, created on first
// use without following a planted link; ends without a separator.
// Throws WorkbookError when it cannot be made safe.
std::string WorkingCopyFolder();
// Path of a copy: folder + "/" + stem + suffix + ".xlsx".
// Throws WorkbookError when CurrentFileTitle has no stem.
std::string WorkingCopyName(int suffix);
// Copies a file through a temporary file beside the target; true when the
// copy is complete and as large as the original.
bool CopyFileSafely(const std::string& from, const std::string& to);
// True when the backup copy exists and has the size of the project file.
bool BackupCopyVerified();
}  // namespace office

// Copies the project workbook to its working copy (the old copy is deleted
// first, so a failed copy never leaves a stale one) and sets WorkingCopyPath.
// Suffix 1 also creates a new ExcelApp and opens the copy in it. Copy and
// open failures are not thrown (the preview then fails in
// PreviewSheetAndClose); the result tells whether the copy was made and
// verified (same size as the project file), so a caller may delete the
// project file only when it is true.
bool OpenWorkingCopy(int suffix);
// Copies the backup copy over the project workbook (safely) and sets
// WorkingCopyPath to the folder alone. Throws WorkbookError when there is no
// backup copy or it cannot be copied.
void CopyBackWorkingCopy();
