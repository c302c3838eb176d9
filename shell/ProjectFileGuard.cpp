#include "shell/ProjectFileGuard.h"

#include "office/FileSafety.h"
#include "office/WorkingCopies.h"
#include "shell/DialogService.h"
#include "shell/FileMessages.h"
#include "shell/MessageCatalogue.h"
#include "numeric/NumberRules.h"
#include "shell/core/UserError.h"

#include <QFile>

#include <cerrno>

#include <unistd.h>

ProjectFileGuard::Outcome ProjectFileGuard::Prepare(const std::string& projectPath, const std::string& projectTitle,
                                                    bool backup)
{
    projectPath_ = projectPath;
    backupPath_.clear();
    refusal_.clear();
    holder_.reset();
    // A workbook another program has open is left alone: that program would
    // save its stale copy back over the new result.
    if ((holder_ = office::FindFileHolder(projectPath)))
        return Outcome::FileInUse;
    try {
        const office::PathKind kind = office::KindOfPath(office::ResolveLinks(projectPath));
        if (kind == office::PathKind::Other || kind == office::PathKind::Unknown)
            return Outcome::FileInUse;  // nothing a workbook may replace
        if (backup && kind == office::PathKind::RegularFile) {
            // A file its owner made read-only (or one on a read-only drive)
            // is not replaced behind their back; the message names why.
            if (::access(projectPath.c_str(), R_OK | W_OK) != 0) {
                refusal_ = FileNotReplaceableText(projectPath, errno);
                return Outcome::WriteRefused;
            }
            backupPath_ = office::MakeBackupCopy(projectPath, projectTitle);
        }
        office::ProbeFolderOf(projectPath);
        return Outcome::Ready;
    } catch (const office::FileWriteError& e) {
        Discard();
        refusal_ = FileWriteFailedText(e);
        return Outcome::WriteRefused;
    } catch (const std::exception&) {
        Discard();
        return Outcome::FileInUse;
    }
}

bool ProjectFileGuard::RestoreIfTouched()
{
    if (backupPath_.empty() || office::SameContent(backupPath_, projectPath_))
        return true;
    if (office::CopyFileSafely(backupPath_, projectPath_))
        return true;
    // The copy must outlive the program: the user is told where it lies.
    office::KeepWorkingCopyFolder();
    return false;
}

void ProjectFileGuard::Discard()
{
    if (!backupPath_.empty())
        QFile::remove(QString::fromStdString(backupPath_));
    backupPath_.clear();
}

void ShowCalculateFailure(std::exception_ptr failure)
{
    QString cause;
    try {
        if (failure)
            std::rethrow_exception(failure);
    } catch (const UserError& e) {
        if (!e.alreadyShown()) {
            const CatalogueMessage& m = e.message();
            ShowProgramMessage(m.code, m.style, QString::fromStdString(m.subject), QString::fromStdString(m.detail));
        }
        return;
    } catch (const office::FileHeldError& e) {
        // Another program opened the file while the run went on.
        ShowFileHeldMessage(e.holder());
        return;
    } catch (const office::FileWriteError& e) {
        // Only a file another program holds is "already open"; any other
        // refusal is named with its reason.
        if (e.stage() == office::FileWriteError::Stage::Replace && (e.error() == EBUSY || e.error() == ETXTBSY)) {
            ShowProgramMessage(msg::FileAlreadyOpen, msg::Exclamation);
        } else {
            Dialogs().MessageBox(FileWriteFailedText(e), message_style::Exclamation);
        }
        return;
    } catch (const CalcError& e) {
        // A run that stopped on its input says why, so that the user knows
        // what to change.
        cause = QString::fromUtf8(e.what());
    } catch (...) {
    }
    ShowProgramMessage(msg::ErrorDuring, msg::Exclamation, QStringLiteral("計算"),
                       cause.isEmpty() ? QString() : QStringLiteral("原因: ") + cause);
}
