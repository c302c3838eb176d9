#include "office/WorkingCopies.h"

#include "office/Xlsx.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <system_error>
#include <vector>
#include <fcntl.h>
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

// The record of the program a working folder belongs to.
constexpr const char* kOwnerRecord = "/.owner";
constexpr const char* kFolderPrefix = "dorvane-";

std::string ReadSmallFile(const std::string& path)
{
    std::string text;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (fd < 0)
        return text;
    char buffer[4096];
    ssize_t n = 0;
    while ((n = ::read(fd, buffer, sizeof buffer)) > 0 && text.size() < 65536)
        text.append(buffer, static_cast<std::size_t>(n));
    ::close(fd);
    return text;
}

// The process-id space this program sees: a program in another one (a
// container sharing the temp folder) has ids that mean nothing here.
std::string PidSpace()
{
    std::string link(256, '\0');
    const ssize_t n = ::readlink("/proc/self/ns/pid", link.data(), link.size());
    if (n <= 0)
        return std::string("-");
    link.resize(static_cast<std::size_t>(n));
    for (char& c : link)
        if (c == ' ' || c == '\n')
            c = '_';
    return link;
}

// What tells a process apart from a later one of the same id: its start time
// in clock ticks after boot (field 22 of /proc/<pid>/stat, counted after the
// command name, which may hold blanks), the id of that boot and the id space
// it was seen in. Empty when the process does not exist or has ended: a
// program killed but not yet reaped by its parent stays listed as a zombie
// (state Z, or X while it goes).
std::string ProcessIdentity(long pid)
{
    const std::string stat = ReadSmallFile("/proc/" + std::to_string(pid) + "/stat");
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos)
        return std::string();
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    // After the name come the state (field 3) and on to the start time (22).
    for (int i = 3; i <= 22; ++i) {
        if (!(fields >> field))
            return std::string();
        if (i == 3 && (field == "Z" || field == "X" || field == "x"))
            return std::string();
    }
    std::string boot = ReadSmallFile("/proc/sys/kernel/random/boot_id");
    while (!boot.empty() && (boot.back() == '\n' || boot.back() == ' '))
        boot.pop_back();
    if (boot.empty() || boot.find_first_of(" \n") != std::string::npos)
        boot = "-";
    return std::to_string(pid) + " " + field + " " + boot + " " + PidSpace();
}

void RecordOwner(const std::string& dir)
{
    const std::string me = ProcessIdentity(static_cast<long>(::getpid()));
    if (me.empty())
        return;  // no way to tell later; the folder then stays if we die
    const std::string record = me + "\n";
    const int fd = ::open((dir + kOwnerRecord).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0)
        return;
    const bool whole = ::write(fd, record.data(), record.size()) == static_cast<ssize_t>(record.size());
    ::close(fd);
    if (!whole)
        ::unlink((dir + kOwnerRecord).c_str());
}

// True when the folder's record names a program that has ended. A record
// that cannot be read or understood says nothing: such a folder stays.
bool OwnerHasEnded(const std::string& dir)
{
    const std::string record = ReadSmallFile(dir + kOwnerRecord);
    std::istringstream in(record);
    long pid = 0;
    std::string start, boot, space;
    if (!(in >> pid >> start >> boot >> space) || pid <= 0 || space != PidSpace())
        return false;
    const std::string now = ProcessIdentity(pid);
    return now != std::to_string(pid) + " " + start + " " + boot + " " + space;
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
    std::string pattern = base + "/" + kFolderPrefix + "XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr)
        throw FileWriteError(FileWriteError::Stage::WorkingCopy, base, errno);
    RecordOwner(pattern);
    f.base = base;
    f.current = pattern;
    f.made.push_back(pattern);
    return pattern;
}

int RemoveAbandonedWorkingFolders()
{
    const std::string base = TempBase();
    int removed = 0;
    std::error_code error;
    std::filesystem::directory_iterator it(std::filesystem::path(base), error);
    if (error)
        return 0;
    for (const std::filesystem::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        const std::string dir = entry.path().string();
        if (name.rfind(kFolderPrefix, 0) != 0 || name.size() != std::string_view(kFolderPrefix).size() + 6)
            continue;
        // Only a real folder of ours (no link, no other user's) is looked into.
        if (!IsOurPrivateFolder(dir) || !OwnerHasEnded(dir))
            continue;
        std::error_code ignored;
        if (std::filesystem::remove_all(entry.path(), ignored) != static_cast<std::uintmax_t>(-1) && !ignored)
            ++removed;
    }
    return removed;
}

void KeepWorkingCopyFolder()
{
    Folders& f = TheFolders();
    std::lock_guard guard(f.lock);
    if (f.current.empty())
        return;
    f.kept.push_back(f.current);
    // Without its record no later program takes the folder for abandoned.
    ::unlink((f.current + kOwnerRecord).c_str());
    f.current.clear();
}

std::string WorkingCopyName(const std::string& projectTitle, int suffix)
{
    std::string stem = Stem(projectTitle);
    const std::string folder = WorkingCopyFolder();
    const std::string tail = std::to_string(suffix) + ".xlsx";
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    if (longest > 0 && stem.size() + tail.size() > static_cast<std::size_t>(longest)) {
        // A name at the limit of the project's folder: the copy's own suffix
        // must still fit, so the stem gives way, never inside a character.
        stem.resize(static_cast<std::size_t>(longest) - tail.size());
        while (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0xC0) == 0x80)
            stem.pop_back();
        if (!stem.empty() && (static_cast<unsigned char>(stem.back()) & 0x80))
            stem.pop_back();
    }
    return folder + "/" + stem + tail;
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
