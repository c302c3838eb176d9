/*
 * Replaces a file by writing a temporary file beside it, flushing it and renaming it over the
 * target, so readers see either the old content or all of the new. Links are resolved first. The
 * holder check runs before writing and again just before the rename. Whole-file reads, verified
 * copies and folder probes build on this. Each failure after the temporary file exists removes it
 * before throwing.
 */
#include "office/FileSafety.h"

#include "office/FileHolders.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace office {

// For example, "a/b" gives "a", "b" gives "." and "/b" gives "/".
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

namespace {

// A descriptor closed on every way out.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

// Creates a new file of a name nobody else can have chosen, beside `target`.
int CreateBeside(const std::string& target, std::string& tempPath)
{
    // Seeded once per process. The temporary file lies in the target's own folder, so the final
    // rename stays on one file system.
    static std::mt19937_64 random{std::random_device{}()};
    const std::string folder = FolderOf(target);
    std::string prefix = folder + "/." + NameOf(target) + ".";
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[17];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        tempPath = prefix + suffix + ".tmp";
        // The user's umask decides a new file's rights, as for any file they save.
        const int fd = ::open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        // The comparison lets the short prefix be tried only once; if the name is still too long,
        // the error is returned.
        if (fd < 0 && errno == ENAMETOOLONG && prefix != folder + "/.dorvane.") {
            // A target name near the limit leaves no room for our additions.
            prefix = folder + "/.dorvane.";
            continue;
        }
        // O_EXCL makes a taken name fail with EEXIST, and then another name is tried. After 100
        // such collisions the result is -1 with errno EEXIST.
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

bool WriteAll(int fd, const char* data, std::size_t size)
{
    while (size > 0) {
        // A write may be partial or interrupted, so the rest is written again. A zero-byte write
        // becomes ENOSPC so the loop cannot spin.
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileWriteError::FileWriteError(Stage stage, std::string folder, int error)
    : WorkbookError("cannot write in " + folder + ": " + std::strerror(error)),
      stage_(stage),
      folder_(std::move(folder)),
      error_(error)
{
}

PathKind KindOfPath(const std::string& path)
{
    if (path.empty())
        return PathKind::Unknown;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? PathKind::Nothing : PathKind::Unknown;
    // A link whose target is missing or loops counts as Other.
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0)
        return errno == ENOENT || errno == ELOOP ? PathKind::Other : PathKind::Unknown;
    return S_ISREG(st.st_mode) ? PathKind::RegularFile : PathKind::Other;
}

std::string ResolveLinks(const std::string& path)
{
    std::string current = path;
    // Returns the first path that is not a link or cannot be examined, such as a file not yet
    // created.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return current;
        std::string target(static_cast<std::size_t>(PATH_MAX), '\0');
        // readlink adds no terminating zero and truncates without saying so, so a result that
        // fills the buffer is rejected.
        const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
        if (n < 0 || static_cast<std::size_t>(n) >= target.size())
            throw WorkbookError("cannot read the link " + current);
        target.resize(static_cast<std::size_t>(n));
        // A relative link is read from the link's own folder: "/d/x" pointing to "y" gives "/d/y".
        current = !target.empty() && target.front() == '/' ? target : FolderOf(current) + "/" + target;
    }
    throw WorkbookError("too many links lead to " + path);
}

void WriteFileReplacing(const std::string& path, const QByteArray& bytes)
{
    if (path.empty())
        throw WorkbookError("no file name to write to");
    const std::string target = ResolveLinks(path);
    const PathKind kind = KindOfPath(target);
    if (kind == PathKind::Other)
        throw FileWriteError(FileWriteError::Stage::Replace, FolderOf(target), EISDIR);
    const std::string folder = FolderOf(target);
    // A file another program holds is not replaced: that program would
    // save its stale copy back over ours.
    if (auto holder = FindFileHolder(path))
        throw FileHeldError(std::move(*holder));

    std::string tempPath;
    Fd temp;
    temp.fd = CreateBeside(target, tempPath);
    if (temp.fd < 0)
        throw FileWriteError(FileWriteError::Stage::Temporary, folder, errno);
    // From here each failure removes the temporary file before throwing.
    const auto fail = [&](FileWriteError::Stage stage, int error) {
        ::unlink(tempPath.c_str());
        throw FileWriteError(stage, folder, error);
    };
    if (kind == PathKind::RegularFile) {
        struct stat st {};
        // An existing file's permission bits carry over; a new file keeps the umask result.
        if (::stat(target.c_str(), &st) == 0)
            ::fchmod(temp.fd, st.st_mode & 07777);
    }
    if (!WriteAll(temp.fd, bytes.constData(), static_cast<std::size_t>(bytes.size())))
        fail(FileWriteError::Stage::Temporary, errno);
    // The content is flushed before the rename, so the target name never points at a partly
    // written file.
    if (::fsync(temp.fd) != 0)
        fail(FileWriteError::Stage::Temporary, errno);
    if (::close(temp.fd) != 0) {
        // Cleared first so that Fd does not close the descriptor a second time.
        temp.fd = -1;
        fail(FileWriteError::Stage::Temporary, errno);
    }
    temp.fd = -1;
    if (testing_hooks::beforeReplace) {
        try {
            testing_hooks::beforeReplace(target);
        } catch (...) {
            ::unlink(tempPath.c_str());
            throw;
        }
    }
    // Writing took a while: a program that has opened the file meanwhile
    // holds it as well.
    if (auto holder = FindFileHolder(path)) {
        ::unlink(tempPath.c_str());
        throw FileHeldError(std::move(*holder));
    }
    // rename swaps the target in one step; if it fails, the old file is left untouched.
    if (::rename(tempPath.c_str(), target.c_str()) != 0)
        fail(FileWriteError::Stage::Replace, errno);
    // The rename itself is made lasting by flushing the folder.
    Fd dir;
    dir.fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

QByteArray ReadWholeFile(const std::string& path)
{
    Fd in;
    // O_NONBLOCK keeps the open of a FIFO from waiting for a writer; the regular-file check then
    // rejects it.
    in.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in.fd < 0)
        throw WorkbookError("cannot read " + path + ": " + std::strerror(errno));
    struct stat st {};
    if (::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode))
        throw WorkbookError(path + " is not a file");
    QByteArray bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw WorkbookError("cannot read " + path + ": " + std::strerror(errno));
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<qsizetype>(n));
    }
    return bytes;
}

void CopyFileVerified(const std::string& from, const std::string& to)
{
    const QByteArray bytes = ReadWholeFile(from);
    WriteFileReplacing(to, bytes);
    if (ReadWholeFile(to) != bytes)
        throw WorkbookError("the copy " + to + " differs from " + from);
}

bool SameContent(const std::string& a, const std::string& b)
{
    // An unreadable file makes the answer false, so two missing files never count as the same.
    try {
        return ReadWholeFile(a) == ReadWholeFile(b);
    } catch (const WorkbookError&) {
        return false;
    }
}

void ProbeFolderOf(const std::string& path)
{
    // Creates and removes a temporary file where a save would create one, throwing the same
    // FileWriteError.
    const std::string target = ResolveLinks(path);
    std::string tempPath;
    const int fd = CreateBeside(target, tempPath);
    if (fd < 0)
        throw FileWriteError(FileWriteError::Stage::Temporary, FolderOf(target), errno);
    ::close(fd);
    ::unlink(tempPath.c_str());
}

long LongestFileName(const std::string& path)
{
    // The nearest folder that exists answers for the file system the name
    // will go to.
    std::string folder = FolderOf(path);
    // Walks up the folders because pathconf fails on a folder that does not exist yet: for
    // "/a/new/x" without "/a/new" it asks "/a". If no folder answers, NAME_MAX is used.
    for (int hop = 0; hop < 4096; ++hop) {
        errno = 0;
        const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
        if (longest > 0)
            return longest;
        if (folder.empty() || folder == "/" || folder == ".")
            break;
        folder = FolderOf(folder);
    }
    return NAME_MAX;
}

}  // namespace office
