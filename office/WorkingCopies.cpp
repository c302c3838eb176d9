#include "office/WorkingCopies.h"

#include "office/Xlsx.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <vector>
#include <sys/stat.h>
#include <unistd.h>

namespace office {

namespace {

std::string Stem(const std::string& title)
{
    const std::size_t dot = title.rfind('.');
    std::string stem = dot == std::string::npos ? title : title.substr(0, dot);
    if (stem.empty() || stem.find('/') != std::string::npos)
        throw WorkbookError("the project has no file name for a working copy");
    return stem;
}

std::string TempBase()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return QDir::cleanPath(base).toStdString();
}

// The folders this run made; those not kept go when the program ends.
struct Folders {
    std::mutex lock;
    std::string base;
    std::string current;
    std::vector<std::string> made;
    std::vector<std::string> kept;

    ~Folders()
    {
        for (const std::string& dir : made) {
            if (std::find(kept.begin(), kept.end(), dir) != kept.end())
                continue;
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(dir), ignored);
        }
    }
};

Folders& TheFolders()
{
    static Folders folders;
    return folders;
}

bool IsOurPrivateFolder(const std::string& dir)
{
    struct stat st {};
    return ::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
           (st.st_mode & 077) == 0;
}

}  // namespace

std::string WorkingCopyFolder()
{
    Folders& f = TheFolders();
    std::lock_guard guard(f.lock);
    const std::string base = TempBase();
    if (!f.current.empty() && f.base == base && IsOurPrivateFolder(f.current))
        return f.current;
    // mkdtemp makes a new folder of a name nobody holds, readable by us alone.
    std::string pattern = base + "/dorvane-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw FileWriteError(FileWriteError::Stage::WorkingCopy, base, errno);
    f.base = base;
    f.current = pattern;
    f.made.push_back(pattern);
    return pattern;
}

void KeepWorkingCopyFolder()
{
    Folders& f = TheFolders();
    std::lock_guard guard(f.lock);
    if (f.current.empty())
        return;
    f.kept.push_back(f.current);
    f.current.clear();
}

std::string WorkingCopyName(const std::string& projectTitle, int suffix)
{
    const std::string stem = Stem(projectTitle);
    return WorkingCopyFolder() + "/" + stem + std::to_string(suffix) + ".xlsx";
}

bool CopyFileSafely(const std::string& from, const std::string& to)
{
    try {
        CopyFileVerified(from, to);
        return true;
    } catch (const WorkbookError&) {
        return false;
    }
}

bool ReplaceWithFreshCopy(const std::string& from, const std::string& to)
{
    ::unlink(to.c_str());
    return CopyFileSafely(from, to);
}

std::string MakeBackupCopy(const std::string& projectPath, const std::string& projectTitle)
{
    const std::string backup = WorkingCopyName(projectTitle, 2);
    const QByteArray bytes = ReadWholeFile(projectPath);
    ::unlink(backup.c_str());
    try {
        WriteFileReplacing(backup, bytes);
    } catch (const FileWriteError& e) {
        throw FileWriteError(FileWriteError::Stage::WorkingCopy, e.folder(), e.error());
    }
    QByteArray back;
    try {
        back = ReadWholeFile(backup);
    } catch (const WorkbookError&) {
        throw FileWriteError(FileWriteError::Stage::WorkingCopy, WorkingCopyFolder(), EIO);
    }
    if (back != bytes) {
        ::unlink(backup.c_str());
        throw FileWriteError(FileWriteError::Stage::WorkingCopy, WorkingCopyFolder(), EIO);
    }
    return backup;
}

bool BackupCopyVerified(const std::string& projectPath, const std::string& projectTitle)
{
    return SameContent(WorkingCopyName(projectTitle, 2), projectPath);
}

}  // namespace office
