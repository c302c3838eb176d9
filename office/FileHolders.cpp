#include "office/FileHolders.h"

#include "office/FileSafety.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace office {

namespace {

bool Exists(const std::string& path)
{
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::optional<FileHolder> LockFileBeside(const std::string& path)
{
    const std::string folder = FolderOf(path);
    const std::string name = NameOf(path);
    if (name.empty())
        return std::nullopt;
    const struct {
        FileHolder::Sign sign;
        std::string path;
    } signs[] = {
        {FileHolder::Sign::LockFile, folder + "/.~lock." + name + "#"},
        {FileHolder::Sign::OwnerFile, folder + "/~$" + name},
    };
    for (const auto& s : signs)
        if (Exists(s.path))
            return FileHolder{s.sign, s.path, 0, {}};
    return std::nullopt;
}

std::string CommandName(long pid)
{
    if (pid <= 0)
        return {};
    std::string name;
    if (std::FILE* f = std::fopen(("/proc/" + std::to_string(pid) + "/comm").c_str(), "re")) {
        char buffer[64] = {};
        if (std::fgets(buffer, sizeof buffer, f))
            name = buffer;
        std::fclose(f);
    }
    while (!name.empty() && (name.back() == '\n' || name.back() == ' '))
        name.pop_back();
    return name;
}

// The process holding a lock on the file of `st` as the system's lock table
// lists it ("1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"); 0 when
// it does not say. flock and OFD locks tell their holder only there.
long LockHolderFromTable(const struct stat& st)
{
    long pid = 0;
    std::FILE* f = std::fopen("/proc/locks", "re");
    if (!f)
        return 0;
    char line[256];
    while (pid == 0 && std::fgets(line, sizeof line, f)) {
        char kind[16], mode[16], access[16];
        long owner = 0;
        unsigned major = 0, minor = 0;
        unsigned long long inode = 0;
        if (std::sscanf(line, "%*d: %15s %15s %15s %ld %x:%x:%llu", kind, mode, access, &owner, &major, &minor,
                        &inode) != 7)
            continue;
        if (inode == st.st_ino && major == ::major(st.st_dev) && minor == ::minor(st.st_dev) && owner > 0 &&
            owner != static_cast<long>(::getpid()))
            pid = owner;
    }
    std::fclose(f);
    return pid;
}

std::optional<FileHolder> AdvisoryLockOn(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    bool held = false;
    long pid = 0;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        // A lock of any kind that another process holds keeps a write lock
        // over the whole file from being granted: the system names the
        // conflicting record lock (fcntl or OFD) without taking anything.
        struct flock probe {};
        probe.l_type = F_WRLCK;
        probe.l_whence = SEEK_SET;
        if (::fcntl(fd, F_GETLK, &probe) == 0 && probe.l_type != F_UNLCK) {
            held = true;
            pid = probe.l_pid > 0 ? static_cast<long>(probe.l_pid) : 0;
        } else if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            // flock locks have no query of their own: trying is the way to
            // learn of them, and what was won is given back at once.
            held = errno == EWOULDBLOCK;
        } else {
            ::flock(fd, LOCK_UN);
        }
        if (held && pid == 0)
            pid = LockHolderFromTable(st);
    }
    ::close(fd);
    if (!held)
        return std::nullopt;
    return FileHolder{FileHolder::Sign::AdvisoryLock, path, pid, CommandName(pid)};
}

}  // namespace

std::optional<FileHolder> FindFileHolder(const std::string& path)
{
    if (path.empty())
        return std::nullopt;
    if (auto found = LockFileBeside(path))
        return found;
    std::string target = path;
    try {
        target = ResolveLinks(path);
    } catch (const WorkbookError&) {
        return std::nullopt;  // a looping link holds nothing; writing it fails on its own
    }
    if (target != path)
        if (auto found = LockFileBeside(target))
            return found;
    return AdvisoryLockOn(target);
}

FileHeldError::FileHeldError(FileHolder holder)
    : WorkbookError(holder.path + " shows that another program holds the file"), holder_(std::move(holder))
{
}

}  // namespace office
