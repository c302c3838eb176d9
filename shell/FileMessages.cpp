#include "shell/FileMessages.h"

#include <cerrno>
#include <cstring>

QString FileErrorReasonText(int error)
{
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("ディスクの空き容量が足りません。");
    case EFBIG:
        return QStringLiteral("書き込めるファイルの大きさを超えました。");
    case EACCES:
    case EPERM:
        return QStringLiteral("書き込む権限がありません。");
    case EROFS:
        return QStringLiteral("読み取り専用のドライブです。");
    case ENOTDIR:
        return QStringLiteral("フォルダではありません。");
    case ENOENT:
        return QStringLiteral("フォルダが見つかりません。");
    case EIO:
        return QStringLiteral("ディスクの読み書きに失敗しました。");
    case EISDIR:
        return QStringLiteral("ファイルではありません。");
    default:
        return QStringLiteral("システムエラー %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString FileWriteFailedText(const office::FileWriteError& error)
{
    using Stage = office::FileWriteError::Stage;
    const QString what = error.stage() == Stage::WorkingCopy
                             ? QStringLiteral("作業用のコピーを次のフォルダに書き込めませんでした。")
                             : QStringLiteral("一時ファイルを次のフォルダに書き込めませんでした。");
    return what + QChar(13) + QString::fromStdString(error.folder()) + QChar(13) +
           QStringLiteral("原因: ") + FileErrorReasonText(error.error()) + QChar(13) +
           QStringLiteral("ファイルは変更されていません。");
}
