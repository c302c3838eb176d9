/*
 * Turns system error numbers and file failures into the program's multi-line messages. Each
 * message joins its lines with carriage returns and takes its reason from the one error-number
 * table. That table may word a row differently for a file than for a folder, and a number it lacks
 * gets a generic text that shows the number.
 */
#include "shell/FileMessages.h"

#include "shell/MessageCatalogue.h"

#include <cerrno>

namespace {

// One row per error number; several numbers may share the same wording.
struct Reason {
    int error;
    const char* folder;  // the reason where a folder refused
    const char* file;    // where a file itself refused; null: as for a folder
};

// The only place that turns a system error into words.
constexpr Reason kReasons[] = {
    {ENOSPC, "ディスクの空き容量が足りません。", nullptr},
    {EDQUOT, "ディスクの空き容量が足りません。", nullptr},
    {EFBIG, "書き込めるファイルの大きさを超えました。", nullptr},
    {EACCES, "書き込む権限がありません。", "読み取り専用のファイルです。"},
    {EPERM, "書き込む権限がありません。", "読み取り専用のファイルです。"},
    {EROFS, "読み取り専用のドライブです。", nullptr},
    {ENOTDIR, "フォルダではありません。", nullptr},
    {ENOENT, "フォルダが見つかりません。", "ファイルが見つかりません。"},
    {EIO, "ディスクの読み書きに失敗しました。", nullptr},
    {EISDIR, "ファイルではありません。", nullptr},
    {ENAMETOOLONG, "ファイル名が長すぎます。", nullptr},
    {ELOOP, "リンクが循環しています。", nullptr},
    {EBUSY, "ほかのプログラムが使用中です。", nullptr},
    {ETXTBSY, "ほかのプログラムが使用中です。", nullptr},
    {EMFILE, "開いているファイルが多すぎます。", nullptr},
    {ENFILE, "開いているファイルが多すぎます。", nullptr},
};

// Joins the lines with a carriage return between them and none at either end, so {"a", "b"} gives
// "a\rb". An empty first line adds nothing, while an empty later one leaves a blank line.
QString Lines(std::initializer_list<QString> lines)
{
    QString out;
    for (const QString& line : lines) {
        if (!out.isEmpty())
            out += QChar(13);
        out += line;
    }
    return out;
}

}  // namespace

// The first row with the number wins. The file wording is used only for FileSubject::File and a
// non-null file column, so EACCES for a file reads as a read-only file, while ENOSPC for a file
// falls back to the folder wording.
QString FileErrorReasonText(int error, FileSubject subject)
{
    for (const Reason& r : kReasons)
        if (r.error == error)
            return QString::fromUtf8(subject == FileSubject::File && r.file ? r.file : r.folder);
    return QStringLiteral("システムエラー %1 が発生しました。").arg(error);
}

QString FileWriteFailedText(const office::FileWriteError& error)
{
    using Stage = office::FileWriteError::Stage;
    QString what;
    // The stage picks the opening line; the folder and the folder-worded reason follow it.
    switch (error.stage()) {
    case Stage::WorkingCopy: what = QStringLiteral("作業用のコピーを次のフォルダに書き込めませんでした。"); break;
    case Stage::Temporary: what = QStringLiteral("一時ファイルを次のフォルダに書き込めませんでした。"); break;
    case Stage::Replace: what = QStringLiteral("次のフォルダのファイルを置き換えられませんでした。"); break;
    }
    return Lines({what, QString::fromStdString(error.folder()),
                  QStringLiteral("原因: ") + FileErrorReasonText(error.error()),
                  QStringLiteral("ファイルは変更されていません。")});
}

QString FileNotReplaceableText(const std::string& path, int error)
{
    // The reason is worded for a file, unlike the folder messages.
    return Lines({QStringLiteral("次のファイルは上書きできません。"), QString::fromStdString(path),
                  QStringLiteral("原因: ") + FileErrorReasonText(error, FileSubject::File),
                  QStringLiteral("ファイルは変更されていません。")});
}

QString FileHeldText(const office::FileHolder& holder)
{
    const QString path = QString::fromStdString(holder.path);
    if (holder.sign == office::FileHolder::Sign::AdvisoryLock) {
        QString who = QStringLiteral("ほかのプログラム");
        // A process number above zero is named, together with the program's name when one is
        // known.
        if (holder.pid > 0)
            who += holder.program.empty()
                       ? QStringLiteral("(プロセス番号 %1)").arg(holder.pid)
                       : QStringLiteral("(%1、プロセス番号 %2)").arg(QString::fromStdString(holder.program)).arg(holder.pid);
        return Lines({QStringLiteral("次のファイルは%1がロックしています。").arg(who), path,
                      QStringLiteral("そのプログラムでファイルを閉じてから、もう一度実行して下さい。")});
    }
    // Any other sign means a lock file was found, so the user is also told how to clear one that
    // no program holds.
    return Lines({QStringLiteral("ファイルが開かれていることを示す次のロックファイルがあります。"), path,
                  QStringLiteral("ファイルを開いているプログラムで閉じてから、もう一度実行して下さい。"),
                  QStringLiteral("どのプログラムも開いていない場合は、このロックファイルを削除して下さい。")});
}

void ShowFileHeldMessage(const office::FileHolder& holder)
{
    ShowProgramMessage(msg::FileAlreadyOpen, msg::Exclamation, {}, FileHeldText(holder));
}

QString FolderRefusesNewProjectText(const office::FileWriteError& error)
{
    // Unlike the write-failure message, no line says the file is unchanged.
    return Lines({QStringLiteral("次のフォルダには新しいファイルを保存できません。"), QString::fromStdString(error.folder()),
                  QStringLiteral("原因: ") + FileErrorReasonText(error.error())});
}

QString FileNameTooLongText(const QString& path)
{
    return Lines({QStringLiteral("次の名前では保存できません。"), path,
                  QStringLiteral("原因: ") + FileErrorReasonText(ENAMETOOLONG)});
}
