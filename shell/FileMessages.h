#pragma once
// Messages about the file system that the fixed catalogue has no text for:
// a working copy or a temporary file that could not be written, with the
// folder and the reason, so that the user can free space or fix the rights.

#include "office/FileSafety.h"

#include <QString>

// The reason of a system error number in the user's words.
QString FileErrorReasonText(int error);

// The whole message for a write the file system refused.
QString FileWriteFailedText(const office::FileWriteError& error);
