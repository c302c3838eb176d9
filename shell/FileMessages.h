#pragma once
// Messages about the file system that the fixed catalogue has no text for:
// a file or folder that could not be written, with where and the reason, so
// that the user can free space, fix the rights or choose another name. Every
// file message takes its reason from the one table behind FileErrorReasonText.

#include "office/FileHolders.h"
#include "office/FileSafety.h"

#include <QString>

#include <string>

// What a refused operation was about: the same system error reads
// differently for a file the user made read-only than for a folder.
enum class FileSubject { Folder, File };

// The reason of a system error number in the user's words.
QString FileErrorReasonText(int error, FileSubject subject = FileSubject::Folder);

// The whole message for a write the file system refused.
QString FileWriteFailedText(const office::FileWriteError& error);

// The whole message for a project file that may not be overwritten (a file
// made read-only, a read-only drive): the file and the reason.
QString FileNotReplaceableText(const std::string& path, int error);

// The lines under message 11 that name what shows another program holds
// the file: the lock file (which the user may remove once no program has
// the file open) or the locked file and its holder.
QString FileHeldText(const office::FileHolder& holder);
// Message 11 with those lines.
void ShowFileHeldMessage(const office::FileHolder& holder);

// The message for a new project whose folder takes no new file.
QString FolderRefusesNewProjectText(const office::FileWriteError& error);

// The message for a file name longer than the folder's file system takes.
QString FileNameTooLongText(const QString& path);
