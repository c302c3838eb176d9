/*
 * Reads and writes the program's settings in one INI file through QSettings. FilePath picks the
 * file: the path given to SetFilePath when it is not empty, otherwise the application's writable
 * configuration folder, with a generic configuration folder as fallback. Each read and write opens
 * the file anew, so a changed path, or a folder stored by SetLastFileDialogFolder, takes effect at
 * once.
 */
#include "office/Settings.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>

namespace office::settings {

namespace {
QString& OverridePath()
{
    static QString path;
    return path;
}

QString Read(const char* key, const char* fallback)
{
    QSettings ini(FilePath(), QSettings::IniFormat);
    const QString v = ini.value(QString::fromLatin1(key)).toString();
    // A key that is present but empty counts as missing and gives the default.
    return v.isEmpty() ? QString::fromUtf8(fallback) : v;
}
}  // namespace

QString FilePath()
{
    if (!OverridePath().isEmpty())
        return OverridePath();
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // Used only when the application's own configuration location is empty.
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/Dorvane");
    return QDir(dir).filePath(QStringLiteral("Dorvane.ini"));
}

void SetFilePath(const QString& path)
{
    OverridePath() = path;
}

std::string SheetPassword()
{
    return Read("Protection/SheetPassword", kDefaultSheetPassword).toStdString();
}

QString WebPageUrl()
{
    return Read("Support/WebPage", kDefaultWebPageUrl);
}

QString SupportMailAddress()
{
    return Read("Support/MailAddress", kDefaultSupportMailAddress);
}

QString LastFileDialogFolder()
{
    return Read("FileDialog/LastFolder", "");
}

void SetLastFileDialogFolder(const QString& folder)
{
    // QSettings writes the file beside itself and renames it, so a run that
    // ends half-way never leaves the password or the addresses lost.
    QSettings ini(FilePath(), QSettings::IniFormat);
    ini.setValue(QStringLiteral("FileDialog/LastFolder"), folder);
}

}  // namespace office::settings
