#pragma once
// What Calculate does around a run so that the project file survives any
// failure, a killed program included. The file is never deleted: the new
// workbook is written beside it and renamed over it in one step when it is
// complete. Before the run a verified backup copy is made in the program's
// private working folder, and the project folder is tried for a new file,
// so that a run that could not save is refused before it starts; after a
// failed run the backup is put back only if something touched the file;
// after a successful one the backup goes.

#include "office/FileHolders.h"

#include <QString>

#include <exception>
#include <optional>
#include <string>

class ProjectFileGuard {
public:
    enum class Outcome {
        Ready,         // the run may start
        FileInUse,     // another program holds the project file (holder()), or
                       // something else took the file's place (message 11)
        WriteRefused,  // the project file is read-only, or a backup or temporary
                       // file cannot be written (refusal())
    };

    // `backup`: the project was saved before and its file is to be kept
    // (an existing file gets a backup copy; a file gone meanwhile does not).
    Outcome Prepare(const std::string& projectPath, const std::string& projectTitle, bool backup);
    // The message for WriteRefused: the folder and the reason.
    const QString& refusal() const { return refusal_; }
    // For FileInUse: the sign that another program holds the file, when one was found.
    const std::optional<office::FileHolder>& holder() const { return holder_; }
    bool backedUp() const { return !backupPath_.empty(); }
    const std::string& backupPath() const { return backupPath_; }

    // After a failed run: puts the backup copy back when the project file
    // no longer holds its bytes. False when that was needed and failed; the
    // backup copy then stays on disk (also past the program's end) for the
    // user to take.
    bool RestoreIfTouched();
    // After a run that saved or changed nothing: the backup copy goes.
    void Discard();

private:
    std::string projectPath_;
    std::string backupPath_;
    QString refusal_;
    std::optional<office::FileHolder> holder_;
};

// The message a failed run shows: message 1 with the subject "計算" for a
// failure of the run itself, the folder and reason when the new workbook
// could not be written beside the project or replace it, message 11 (with
// what shows it) when another program holds the file; a UserError its own
// message, or nothing when that has been shown already.
void ShowCalculateFailure(std::exception_ptr failure);
