#pragma once
// Working copies of the project workbook: the preview copy (stem + "1.xlsx"),
// opened so that printing never touches the user's file, and the backup copy
// (stem + "2.xlsx") made before a calculation replaces the project file and
// put back when a failed run touched it. The stem is the project's file name
// without its extension.
//
// The copies lie in a folder private to the running program: made afresh
// (mode 0700, a name no other program can hold) under the temp location at
// the first copy of a run and removed when the program ends, so that two
// programs, or two projects of the same file name, never share a copy.
// The folder records its owner (process id, the process's start time and
// the boot it started in), so that a program killed before it could remove
// its folder has it removed by the next program of the same user.

#include "office/FileSafety.h"

#include <string>

namespace office {
// The private folder of this run, without a trailing separator; made on
// first use, and anew when the temp location changed or the folder vanished.
// Throws FileWriteError (WorkingCopy) naming the temp location and the reason
// when it cannot be made.
std::string WorkingCopyFolder();
// Leaves the current folder on disk when the program ends (it holds a copy
// the user has been told about) and makes later copies in a new one.
void KeepWorkingCopyFolder();
// Removes the working folders under the temp location that programs of this
// user left behind: those whose recorded owner is no longer running (no
// process of that id, one that has ended and waits to be reaped, or one
// started at another time or in another boot).
// A folder of a running program, of another user, one kept for the user or
// one without a readable record is never touched. Returns how many went.
int RemoveAbandonedWorkingFolders();
// Path of a copy: folder + "/" + stem + suffix + ".xlsx", the stem shortened
// where the name would pass the file system's limit. Throws WorkbookError
// when the title has no stem.
std::string WorkingCopyName(const std::string& projectTitle, int suffix);
// Copies a file through a temporary file beside the target; true when the
// copy is complete and byte for byte the original.
bool CopyFileSafely(const std::string& from, const std::string& to);
// Deletes `to` first, so that a failed copy never leaves a stale one, then
// copies safely; false (never a throw) when the copy was not made.
bool ReplaceWithFreshCopy(const std::string& from, const std::string& to);
// Makes the backup copy of a project file and verifies it byte for byte;
// returns its path. Throws FileWriteError (WorkingCopy) naming the working
// folder when the copy cannot be written there, WorkbookError when the
// project file cannot be read.
std::string MakeBackupCopy(const std::string& projectPath, const std::string& projectTitle);
// True when the backup copy of the project exists and holds the project
// file's bytes.
bool BackupCopyVerified(const std::string& projectPath, const std::string& projectTitle);
}  // namespace office
