#include "office/WorkingCopies.h"

#include "office/Xlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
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

}  // namespace

// Copies a file through a temporary file beside the target; true when the
// copy is complete and as large as the original.
bool CopyFileSafely(const std::string& from, const std::string& to)
{
    QFile in(QString::fromStdString(from));
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(QString::fromStdString(to));
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    while (!in.atEnd()) {
        const QByteArray chunk = in.read(1 << 20);
        if (chunk.isEmpty()) {
            if (in.error() != QFileDevice::NoError) {
                out.cancelWriting();
                return false;
            }
            break;
        }
        if (out.write(chunk) != chunk.size()) {
            out.cancelWriting();
            return false;
        }
    }
    if (!out.commit())
        return false;
    return QFileInfo(QString::fromStdString(to)).size() == QFileInfo(QString::fromStdString(from)).size();
}

namespace {

qint64 FileSize(const std::string& path)
{
    QFileInfo info(QString::fromStdString(path));
    return info.exists() && info.isFile() ? info.size() : -1;
}

}  // namespace

std::string WorkingCopyFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::TempLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    const std::string dir =
        QDir(base).filePath(QStringLiteral("dorvane-%1").arg(static_cast<qulonglong>(::getuid()))).toStdString();
    // mkdir never follows a link planted at the final name; the lstat below
    // then refuses anything that is not our own private directory.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST)
        throw WorkbookError("cannot create the working folder " + dir + ": " + std::strerror(errno));
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0)
        throw WorkbookError("cannot inspect the working folder " + dir + ": " + std::strerror(errno));
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid())
        throw WorkbookError("the working folder " + dir + " is not a private folder of this user");
    if ((st.st_mode & 077) != 0 && ::chmod(dir.c_str(), 0700) != 0)
        throw WorkbookError("cannot make the working folder " + dir + " private");
    return dir;
}

std::string WorkingCopyName(const std::string& fileTitle, int suffix)
{
    return WorkingCopyFolder() + "/" + Stem(fileTitle) + std::to_string(suffix) + ".xlsx";
}

bool ReplaceWithFreshCopy(const std::string& from, const std::string& to)
{
    QFile::remove(QString::fromStdString(to));
    try {
        return CopyFileSafely(from, to);
    } catch (...) {
        return false;
    }
}

bool BackupCopyVerified(const std::string& projectPath, const std::string& fileTitle)
{
    const std::string backup = WorkingCopyName(fileTitle, 2);
    const qint64 size = FileSize(backup);
    return size >= 0 && size == FileSize(projectPath);
}

}  // namespace office
