#pragma once
// The workbook session of a command: the project's workbook application
// with what the commands do through it —
// apply a writer's sheet edits, save, the working copies, the preview and
// the CAD link of office/ — handing office/ the project's paths, which it
// does not know itself.

#include "office/cad/CadLink.h"
#include "shell/core/SheetEdits.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct Project;

namespace office {
class ExcelApplication;
class Workbook;
}

// The workbook application of the running command. A command opens a
// session (a fresh application, replacing any a previous command left) and
// the session closes when it goes out of scope or is closed explicitly,
// unless the command hands it on; a save or a preview that ends the
// workbook releases the application itself, before that. The command hands
// its session to whatever writes or reads a workbook for it.
class WorkbookSession {
public:
    WorkbookSession();
    ~WorkbookSession();
    WorkbookSession(const WorkbookSession&) = delete;
    WorkbookSession& operator=(const WorkbookSession&) = delete;

    // Releases the application now, if it is still this session's (its
    // workbooks go unsaved).
    void Close();
    // Leaves the application open beyond this object, for what the command
    // started to finish it (a reader, a later save).
    void HandOn();

    // ---- the command's work in its application; each throws
    // office::WorkbookError once the application has gone
    // Opens a workbook (the template, a project) and makes it the active one.
    office::Workbook& OpenWorkbook(const std::string& path);
    office::Workbook& ActiveWorkbook();
    // Applies the edits to their sheet of the active workbook
    // (shell/SheetEditsApplier.h).
    void Apply(const sheet_edits::SheetEdits& edits);
    // Saves the active workbook (safely), closes it and releases the
    // application.
    void SaveActiveAs(const std::string& path);
    // Closes the active workbook unsaved and releases the application, if
    // any: what a reader does once it has read.
    void EndUnsaved();
    // The application's alerts (questions before deleting a sheet).
    void SetAlerts(bool on);
    // Opens an embedded drawing of the active sheet (see
    // office/cad/CadLink.h) and tells the user of a refusal in an OK-only box
    // with the program's title.
    office::cad::CadOpenOutcome OpenCadShape(const std::string& shapeName);
    // The holder office's access layer acts on.
    std::shared_ptr<office::ExcelApplication>& Holder();

    // ---- the application open now, whichever command opened it: for
    // what a command finds left by another (a preview copy, a failed run)
    // A fresh application in place of any open one (for the commands that
    // open one without a scope of their own: the preview copies).
    static office::ExcelApplication& OpenApplication();
    static bool IsOpen();
    // The open application; throws office::WorkbookError when there is none.
    static office::ExcelApplication& Application();
    // Releases the application, if any, without closing its workbooks first.
    static void Release();
    // Closes the active workbook unsaved, if any, and releases the application.
    static void CloseActive();
    // Closes every open workbook unsaved and releases the application.
    static void CloseAll();

private:
    // Which opening of the application this session made; 0 once closed or
    // handed on.
    std::uint64_t opening_ = 0;
};

// ---- working copies of the project file (see office/WorkingCopies.h)
// Copies the project workbook to its working copy (the old copy is deleted
// first, so a failed copy never leaves a stale one) and sets the project's
// WorkingCopyPath.
// Suffix 1 also opens a new application and the copy in it. Copy and
// open failures are not thrown (the preview then fails in
// PreviewSheetAndClose); the result tells whether the copy was made and
// verified (same size as the project file), so a caller may delete the
// project file only when it is true.
bool OpenWorkingCopy(Project& project, int suffix);
// Copies the backup copy over the project workbook (safely) and sets the
// project's WorkingCopyPath to the folder alone. Throws WorkbookError when there is no
// backup copy or it cannot be copied.
void CopyBackWorkingCopy(Project& project);
// The path of the project's working copy of that suffix.
std::string ProjectWorkingCopyName(const Project& project, int suffix);
// True when the backup copy exists and has the size of the project file.
bool ProjectBackupCopyVerified(const Project& project);

// ---- preview and CAD link on the session's application
// Previews the sheet of the preview copy open in the application, then
// closes it unsaved and releases the application (see office/PrintPreview.h). Printing it to
// PDF proposes ProjectPdfPath(project, sheet); the focus goes back where it was.
void PreviewSheetAndClose(const Project& project, std::string_view sheet);
// The PDF file proposed for printing a part of the project (a sheet, a
// drawing): "<project name>_<part>.pdf" beside the project workbook; without
// a project, "<part>.pdf" in the home folder.
QString ProjectPdfPath(const Project& project, const QString& part);
