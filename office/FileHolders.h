#pragma once
// Another program that has a file open. No file system here refuses to
// replace a file a spreadsheet program holds, and such a program would save
// its stale copy back over ours, so before a user's file is replaced the
// program looks for the signs those programs leave:
// - LibreOffice's lock file ".~lock.NAME#" beside the file,
// - Excel's owner file "~$NAME" beside the file,
// - an advisory lock (fcntl, OFD or flock) that another process holds on
//   the file itself.
// A lock file outlives a crashed spreadsheet program, so whoever reports a
// holder names the sign found: the user can remove a stale one.

#include "office/CellAddress.h"

#include <optional>
#include <string>

namespace office {

struct FileHolder {
    enum class Sign {
        LockFile,      // ".~lock.NAME#"
        OwnerFile,     // "~$NAME"
        AdvisoryLock,  // a lock on the file itself
    };
    Sign sign = Sign::LockFile;
    // The lock or owner file found; for an advisory lock the locked file.
    std::string path;
    // The process that holds an advisory lock and its command name, where
    // the system tells them (0 and empty otherwise).
    long pid = 0;
    std::string program;
};

// The first sign that another program holds the file at `path` (links
// followed: the signs are looked for beside the link and beside the file it
// names). Nothing for a file no other program holds, also for a file that
// does not exist yet and has no lock file beside it.
std::optional<FileHolder> FindFileHolder(const std::string& path);

// A file that was not replaced because another program holds it.
class FileHeldError : public WorkbookError {
public:
    explicit FileHeldError(FileHolder holder);
    const FileHolder& holder() const { return holder_; }

private:
    FileHolder holder_;
};

}  // namespace office
