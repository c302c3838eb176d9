#pragma once
// Writing the user's files so that no failure, not even a killed process,
// leaves them missing or half-written: every file is written beside its
// target under a temporary name and renamed over it in one step. Symbolic
// links are followed, so a file reached through a link is replaced where it
// lies and the link stays a link.

#include "office/CellAddress.h"

#include <QByteArray>

#include <string>

namespace office {

// A file that could not be written: where, why (the system's error number)
// and what was being written.
class FileWriteError : public WorkbookError {
public:
    enum class Stage {
        WorkingCopy,  // a working copy in the private working folder
        Temporary,    // the temporary file beside the target
        Replace,      // the rename of the finished file over the target
    };
    FileWriteError(Stage stage, std::string folder, int error);
    Stage stage() const { return stage_; }
    const std::string& folder() const { return folder_; }
    int error() const { return error_; }

private:
    Stage stage_;
    std::string folder_;
    int error_;
};

// The folder of a path ("." for a bare name, "/" at the root) and its last part.
std::string FolderOf(const std::string& path);
std::string NameOf(const std::string& path);

// What lies at a path, links followed.
enum class PathKind {
    Nothing,      // no entry at all: a new file may be made there
    RegularFile,  // a file, or a link that ends in one
    Other,        // a folder, a pipe, a device, a socket, a dangling or looping link
    Unknown,      // cannot be examined (no right to look, a file in the way of a folder)
};
PathKind KindOfPath(const std::string& path);

// The path that a chain of symbolic links at `path` finally names (the path
// itself when it is no link); a link pointing nowhere yields where it points.
// Throws WorkbookError for a loop or a chain too long.
std::string ResolveLinks(const std::string& path);

// Writes `bytes` to the file `path` names (links followed): a temporary file
// beside it, flushed to the disk, then renamed over it. The previous file
// stays in place until the rename and keeps its access rights in the new one.
// Refuses a target that is not a regular file, and one that another program
// holds (FileHeldError, FileHolders.h). Throws FileWriteError (Temporary or
// Replace) naming the folder, WorkbookError otherwise.
void WriteFileReplacing(const std::string& path, const QByteArray& bytes);

// The whole content of a regular file (links followed). Throws WorkbookError.
QByteArray ReadWholeFile(const std::string& path);

// Copies `from` over `to` through WriteFileReplacing and reads the copy back:
// throws unless it is byte for byte the original.
void CopyFileVerified(const std::string& from, const std::string& to);

// True when both files can be read and hold the same bytes.
bool SameContent(const std::string& a, const std::string& b);

// Tries to create and remove a temporary file in the folder of `path` (links
// followed): a run that will have to write there learns before it starts
// that it cannot. Throws FileWriteError (Temporary) naming the folder.
void ProbeFolderOf(const std::string& path);

// The most bytes the file system of the folder of `path` takes in a file
// name (the nearest folder that exists answers when the folder is yet to be
// made).
long LongestFileName(const std::string& path);

namespace testing_hooks {
// Called by WriteFileReplacing once the temporary file is complete and
// before it replaces the target; a hook that throws simulates a failure
// half-way through a save (the temporary file is then removed), a hook that
// kills the process a crash at that moment.
inline void (*beforeReplace)(const std::string& targetPath) = nullptr;
}  // namespace testing_hooks

}  // namespace office
