#pragma once
// Folders that refuse to be written, also for a test run by root (whom the
// mode of a folder does not stop): the immutable attribute where the mode
// is not enough, a tiny file system of its own for a full disk, and a file
// size limit where no file system can be mounted.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <csignal>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace file_faults {

inline bool CanCreateIn(const QString& dir)
{
    const QByteArray probe = QDir(dir).filePath(QStringLiteral(".probe")).toLocal8Bit();
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0)
        return false;
    ::close(fd);
    ::unlink(probe.constData());
    return true;
}

// Sets or clears the immutable attribute of a folder or a file.
inline bool SetImmutable(const QString& dir, bool on)
{
    const int fd = ::open(dir.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

// A file that may not be written while this object lives: its mode, and
// the immutable attribute where the mode does not stop the test (root).
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(QString path) : path_(std::move(path))
    {
        const QByteArray p = path_.toLocal8Bit();
        ::chmod(p.constData(), 0444);
        if (::access(p.constData(), W_OK) == 0)
            immutable_ = SetImmutable(path_, true);
        active_ = ::access(p.constData(), W_OK) != 0;
    }
    ~ReadOnlyFile()
    {
        if (immutable_)
            SetImmutable(path_, false);
        ::chmod(path_.toLocal8Bit().constData(), 0644);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;
    bool active() const { return active_; }

private:
    QString path_;
    bool immutable_ = false;
    bool active_ = false;
};

// A folder in which no new file can be made while this object lives.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(QString dir) : dir_(std::move(dir))
    {
        ::chmod(dir_.toLocal8Bit().constData(), 0555);
        if (CanCreateIn(dir_))
            immutable_ = SetImmutable(dir_, true);
        active_ = !CanCreateIn(dir_);
    }
    ~ReadOnlyFolder()
    {
        if (immutable_)
            SetImmutable(dir_, false);
        ::chmod(dir_.toLocal8Bit().constData(), 0755);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool active() const { return active_; }

private:
    QString dir_;
    bool immutable_ = false;
    bool active_ = false;
};

// A folder whose disk is full past `bytes`: a small file system mounted on
// it in a mount namespace of this process where that is allowed, otherwise
// a limit on the size of any file the process writes (the write then fails
// as on a full disk, with "file too large").
class FullFolder {
public:
    FullFolder(QString dir, long bytes) : dir_(std::move(dir))
    {
        static const bool ownNamespace =
            ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        const QByteArray options = "size=" + QByteArray::number(qlonglong(bytes)) + ",mode=0777";
        if (ownNamespace &&
            ::mount("tmpfs", dir_.toLocal8Bit().constData(), "tmpfs", 0, options.constData()) == 0) {
            mounted_ = true;
            return;
        }
        std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit small = old_;
        small.rlim_cur = static_cast<rlim_t>(bytes);
        limited_ = ::setrlimit(RLIMIT_FSIZE, &small) == 0;
    }
    ~FullFolder()
    {
        if (mounted_)
            ::umount2(dir_.toLocal8Bit().constData(), MNT_DETACH);
        if (limited_)
            ::setrlimit(RLIMIT_FSIZE, &old_);
    }
    FullFolder(const FullFolder&) = delete;
    FullFolder& operator=(const FullFolder&) = delete;
    bool active() const { return mounted_ || limited_; }
    // The error number a write past the space gets.
    int error() const { return mounted_ ? ENOSPC : EFBIG; }

private:
    QString dir_;
    bool mounted_ = false;
    bool limited_ = false;
    rlimit old_{};
};

}  // namespace file_faults
