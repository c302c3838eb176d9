#pragma once
// A file that another program holds, in each of the ways such a program
// shows it: LibreOffice's lock file beside the file (with the content it
// writes), Excel's owner file beside it, or an advisory lock that a process
// of its own (a child that sleeps until released) holds on the file.

#include <QString>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace held_file {

enum class Way { LibreOfficeLockFile, ExcelOwnerFile, FcntlLock, Flock };

inline const char* NameOf(Way way)
{
    switch (way) {
    case Way::LibreOfficeLockFile: return "LibreOfficeLockFile";
    case Way::ExcelOwnerFile: return "ExcelOwnerFile";
    case Way::FcntlLock: return "FcntlLock";
    case Way::Flock: return "Flock";
    }
    return "?";
}

inline std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
inline std::string NameOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

// Holds `path` as long as it lives; sign() is what names the hold: the lock
// file, or the file itself for a lock.
class Holder {
public:
    Holder(Way way, std::string path) : way_(way), path_(std::move(path))
    {
        switch (way) {
        case Way::LibreOfficeLockFile:
            sign_ = FolderOf(path_) + "/.~lock." + NameOf(path_) + "#";
            WriteFile(sign_, ",engineer,quayhost,13.12.2026 04:57,file:///home/engineer/.config/libreoffice/4;");
            break;
        case Way::ExcelOwnerFile:
            sign_ = FolderOf(path_) + "/~$" + NameOf(path_);
            WriteFile(sign_, std::string(54, '\0'));
            break;
        case Way::FcntlLock:
        case Way::Flock: sign_ = path_; LockInChild(); break;
        }
    }
    ~Holder()
    {
        if (child_ > 0) {
            ::close(release_);
            int status = 0;
            ::waitpid(child_, &status, 0);
        } else if (!sign_.empty()) {
            ::unlink(sign_.c_str());
        }
    }
    Holder(const Holder&) = delete;
    Holder& operator=(const Holder&) = delete;

    // False when the hold could not be set up here.
    bool active() const { return active_; }
    const std::string& sign() const { return sign_; }
    QString signText() const { return QString::fromStdString(sign_); }
    long pid() const { return child_; }

private:
    void WriteFile(const std::string& path, const std::string& content)
    {
        if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
            active_ = std::fwrite(content.data(), 1, content.size(), f) == content.size();
            std::fclose(f);
        }
    }
    // The lock belongs to another process: a process's own record locks
    // never stand in its own way.
    void LockInChild()
    {
        int ready[2], release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            char ok = 0;
            const int fd = ::open(path_.c_str(), O_RDWR);
            if (fd >= 0) {
                if (way_ == Way::FcntlLock) {
                    struct flock lock {};
                    lock.l_type = F_WRLCK;
                    lock.l_whence = SEEK_SET;
                    ok = ::fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0;
                } else {
                    ok = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? 1 : 0;
                }
            }
            (void)!::write(ready[1], &ok, 1);
            char byte;
            while (::read(release[0], &byte, 1) < 0 && errno == EINTR) {
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        if (pid < 0) {
            ::close(ready[0]);
            ::close(release[1]);
            return;
        }
        child_ = pid;
        release_ = release[1];
        char ok = 0;
        active_ = ::read(ready[0], &ok, 1) == 1 && ok == 1;
        ::close(ready[0]);
    }

    Way way_;
    std::string path_;
    std::string sign_;
    bool active_ = false;
    pid_t child_ = -1;
    int release_ = -1;
};

}  // namespace held_file
