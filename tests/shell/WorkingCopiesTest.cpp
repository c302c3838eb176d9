// The working copies of the project file, through the program's wrappers
// over office/WorkingCopies.h and the preview.

#include "support/FileFaults.h"

#include "support/ProjectReset.h"

#include "office/ExcelApplication.h"
#include "office/PrintPreview.h"
#include "office/SheetPainter.h"
#include "office/WorkingCopies.h"
#include "office/Xlsx.h"
#include "shell/WorkbookSession.h"
#include "tests/support/ProjectReset.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QFile>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QImage>
#include <QPixmap>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using office::WorkbookError;

namespace {

// Points the temp location at a folder of the test and names a project.
class WorkingCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        // TMPDIR is pointed at the test's own folder, so WorkingCopyFolder is made under tmp.
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        MainProject().CurrentFilePath = project.filePath(QStringLiteral("quay.xlsx")).toStdString();
        MainProject().CurrentFileTitle = "quay.xlsx";
        office::Workbook book;
        office::Sheet& s = book.addSheet("計算条件と計算式");
        s.setValue("A1", "original");
        book.addSheet("総括").setValue("B2", 42.0);
        // The project has two sheets: A1 of 計算条件と計算式 holds "original" and B2 of 総括 holds 42.
        office::SaveWorkbook(book, MainProject().CurrentFilePath);
    }
    void TearDown() override
    {
        qputenv("TMPDIR", oldTmp);
        // qputenv with an empty value would leave TMPDIR set but empty, so it is unset when the
        // saved value was empty.
        if (oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        office::SetPreviewDialogHook(nullptr);
        ResetProjectState();
    }
    QString folder() const { return QString::fromStdString(office::WorkingCopyFolder()); }

    QByteArray oldTmp;
    // tmp and project are separate folders, so the copies never lie beside the project file.
    QTemporaryDir tmp, project;
};

QByteArray Read(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    // A file that cannot be opened reads as empty, so it compares equal to an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(WorkingCopies, CopiesLieInAPrivateFolderUnderTheStemWithTheirSuffix)
{
    const QString dir = folder();
    EXPECT_TRUE(dir.startsWith(tmp.path()));
    struct stat st {};
    // lstat reports a symbolic link itself, not its target, so the 0700 check applies to the
    // folder entry.
    ASSERT_EQ(::lstat(dir.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // Number 2 is the backup: stem plus "2", byte-equal to the project, and no workbook opened.
    EXPECT_TRUE(OpenWorkingCopy(MainProject(), 2));
    EXPECT_EQ(MainProject().WorkingCopyPath, (dir + QStringLiteral("/quay2.xlsx")).toStdString());
    EXPECT_TRUE(ProjectBackupCopyVerified(MainProject()));
    EXPECT_EQ(Read(MainProject().WorkingCopyPath), Read(MainProject().CurrentFilePath));
    EXPECT_FALSE(WorkbookSession::IsOpen());  // a backup opens nothing

    EXPECT_TRUE(OpenWorkingCopy(MainProject(), 1));
    EXPECT_EQ(MainProject().WorkingCopyPath, (dir + QStringLiteral("/quay1.xlsx")).toStdString());
    ASSERT_TRUE(WorkbookSession::IsOpen());
    // value(2, 2) is B2 of 総括, the 42 written in SetUp.
    EXPECT_EQ(WorkbookSession::Application().ActiveWorkbook().sheet("総括").value(2, 2).number(), 42.0);

    MainProject().CurrentFileTitle = "a.b.xlsx";
    // The stem is the title without its last suffix: "a.b.xlsx" gives a.b1.xlsx. ".xlsx" leaves an
    // empty stem and throws, as does an empty title.
    EXPECT_EQ(ProjectWorkingCopyName(MainProject(), 1), (dir + QStringLiteral("/a.b1.xlsx")).toStdString());
    MainProject().CurrentFileTitle = ".xlsx";
    EXPECT_THROW(ProjectWorkingCopyName(MainProject(), 1), WorkbookError);
    MainProject().CurrentFileTitle = "";
    EXPECT_THROW(OpenWorkingCopy(MainProject(), 1), WorkbookError);
}

TEST_F(WorkingCopies, EachRunHasAFreshPrivateFolderGoneWhenItEnds)
{
    // Two runs of the program, each making a backup copy of a project of the
    // same file name and telling where its folder was.
    QStringList folders;
    for (int run = 0; run < 2; ++run) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TMPDIR"), tmp.path());
        env.insert(QStringLiteral("DORVANE_CHILD_PROJECT"), QString::fromStdString(MainProject().CurrentFilePath));
        child.setProcessEnvironment(env);
        // Runs this same test binary with a filter that selects only the child test, passing it
        // the temp location and the project path through the environment.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=WorkingCopiesChild.MakesABackupAndSaysWhere")});
        ASSERT_TRUE(child.waitForFinished(60000));
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        const qsizetype at = out.indexOf(QStringLiteral("folder="));
        ASSERT_GE(at, 0) << out.toStdString();
        // The text after "folder=" (seven characters), up to the end of its line, is the folder
        // the child used.
        folders << out.mid(at + 7).section(QLatin1Char('\n'), 0, 0).trimmed();
    }
    // Two runs for the same file name still get different folders.
    EXPECT_NE(folders[0], folders[1]);
    for (const QString& f : folders) {
        EXPECT_TRUE(f.startsWith(tmp.path())) << f.toStdString();
        EXPECT_FALSE(QFileInfo::exists(f)) << f.toStdString();  // removed at exit
    }
}

TEST(WorkingCopiesChild, MakesABackupAndSaysWhere)
{
    const QString project = qEnvironmentVariable("DORVANE_CHILD_PROJECT");
    // Without the variable the test is skipped, so a normal run does nothing here.
    if (project.isEmpty())
        GTEST_SKIP() << "run by EachRunHasAFreshPrivateFolderGoneWhenItEnds";
    const std::string backup = office::MakeBackupCopy(project.toStdString(), "quay.xlsx");
    const QString dir = QString::fromStdString(office::WorkingCopyFolder());
    EXPECT_EQ(QString::fromStdString(backup), dir + QStringLiteral("/quay2.xlsx"));
    struct stat st {};
    ASSERT_EQ(::lstat(dir.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Read(backup), Read(project.toStdString()));
    // Printed to standard output for the parent to parse. The process then exits, and the parent
    // checks that the folder is gone.
    std::printf("folder=%s\n", dir.toLocal8Bit().constData());
}

// A program that made its working folder and then ended without removing
// it, as one killed does; until its parent reaps it, it stays listed as a
// zombie. The child tells its folder and waits until the write end of
// `release` closes.
pid_t ChildWithWorkingFolder(const int release[2], QString& folder)
{
    int told[2];
    // told carries the folder path from child to parent; release holds the child until the parent
    // closes its write end.
    if (::pipe(told) != 0)
        return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(told[0]);
        ::close(release[1]);
        std::string dir;
        try {
            // A failure to make the folder is swallowed, so an empty path is sent and the caller's
            // startsWith check fails.
            dir = office::WorkingCopyFolder();
        } catch (...) {
        }
        (void)!::write(told[1], dir.data(), dir.size());
        ::close(told[1]);
        char byte;
        // read returns 0 only once every write end of release is closed. The child closed its own
        // copy, so the parent's close ends the wait. Interrupted reads are retried.
        while (::read(release[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::_exit(0);  // no clean-up: the folder stays behind
    }
    ::close(told[1]);
    char buffer[4096];
    ssize_t n = 0;
    std::string dir;
    // Reads until end of file, which comes when the child closes told[1], so the whole path is
    // known before returning.
    while ((n = ::read(told[0], buffer, sizeof buffer)) > 0)
        dir.append(buffer, static_cast<std::size_t>(n));
    ::close(told[0]);
    folder = QString::fromStdString(dir);
    // -1 if pipe or fork failed; in the fork case folder is empty.
    return pid;
}

char ProcessState(pid_t pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return '?';
    const QByteArray text = stat.readAll();
    const qsizetype close = text.lastIndexOf(')');
    // /proc/<pid>/stat reads "pid (name) state ...", and the name may itself contain ')'. So the
    // state is taken two characters after the last ')': "123 (x) Z 1" gives 'Z'. Too short or
    // unreadable gives '?'.
    return close >= 0 && close + 2 < text.size() ? text[close + 2] : '?';
}

TEST_F(WorkingCopies, TheFolderOfAProgramThatEndedGoesAtTheNextStartEvenBeforeItIsReaped)
{
    int release[2];
    ASSERT_EQ(::pipe(release), 0);
    QString folder;
    const pid_t child = ChildWithWorkingFolder(release, folder);
    ::close(release[0]);
    ASSERT_GT(child, 0);
    ASSERT_TRUE(folder.startsWith(tmp.path())) << folder.toStdString();
    // The .owner file in the folder marks which program made it.
    ASSERT_TRUE(QFileInfo(folder + QStringLiteral("/.owner")).isFile());

    // While its program runs the folder stays.
    EXPECT_EQ(office::RemoveAbandonedWorkingFolders(), 0);
    EXPECT_TRUE(QFileInfo::exists(folder));

    // Ended, not yet reaped: a zombie.
    ::close(release[1]);
    // Polls up to 500 times at 10 ms, about five seconds, for the child to become a zombie.
    for (int i = 0; i < 500 && ProcessState(child) != 'Z'; ++i)
        ::usleep(10000);
    ASSERT_EQ(ProcessState(child), 'Z');
    // The return value is the number of folders removed: just this one.
    EXPECT_EQ(office::RemoveAbandonedWorkingFolders(), 1);
    EXPECT_FALSE(QFileInfo::exists(folder));
    // Reaping after the check leaves no zombie behind.
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST_F(WorkingCopies, AKeptFolderStaysAndLaterCopiesGoElsewhere)
{
    ASSERT_TRUE(OpenWorkingCopy(MainProject(), 2));
    const QString first = folder();
    // Keeping the folder makes later copies go to a new one, while the kept folder and its
    // quay2.xlsx stay.
    office::KeepWorkingCopyFolder();
    const QString second = folder();
    EXPECT_NE(first, second);
    EXPECT_TRUE(QFileInfo::exists(first + QStringLiteral("/quay2.xlsx")));
}

TEST_F(WorkingCopies, ATempLocationThatCannotHoldAFolderIsNamedWithTheReason)
{
    const QString notAFolder = tmp.filePath(QStringLiteral("a-file"));
    {
        QFile f(notAFolder);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // TMPDIR names a regular file, so no folder can be made under it; the error names that path
    // and ENOTDIR.
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    try {
        office::MakeBackupCopy(MainProject().CurrentFilePath, MainProject().CurrentFileTitle);
        ADD_FAILURE() << "a backup made under a file";
    } catch (const office::FileWriteError& e) {
        EXPECT_EQ(e.stage(), office::FileWriteError::Stage::WorkingCopy);
        EXPECT_EQ(QString::fromStdString(e.folder()), notAFolder);
        EXPECT_EQ(e.error(), ENOTDIR);
    }
}

TEST_F(WorkingCopies, AFullTempFolderIsNamedWithTheReason)
{
    {
        // A project larger than the space left (bytes that do not compress).
        QFile f(QString::fromStdString(MainProject().CurrentFilePath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        quint32 x = 2463534242u;
        QByteArray bytes;
        for (int i = 0; i < 64 * 1024; ++i) {
            // A shift-and-xor generator fills 64 KiB with bytes that do not compress, larger than
            // the 16 KiB left.
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            bytes.append(char(x));
        }
        f.write(bytes);
    }
    const QString small = tmp.filePath(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkdir(small));
    qputenv("TMPDIR", small.toLocal8Bit());
    const QByteArray project = Read(MainProject().CurrentFilePath);
    ASSERT_GT(project.size(), 16 * 1024);
    file_faults::FullFolder full(small, 16 * 1024);
    ASSERT_TRUE(full.active());
    try {
        office::MakeBackupCopy(MainProject().CurrentFilePath, MainProject().CurrentFileTitle);
        ADD_FAILURE() << "a backup made on a full disk";
    } catch (const office::FileWriteError& e) {
        EXPECT_EQ(e.stage(), office::FileWriteError::Stage::WorkingCopy);
        EXPECT_TRUE(QString::fromStdString(e.folder()).startsWith(small));
        // The expected error is whatever full reports, not a fixed code.
        EXPECT_EQ(e.error(), full.error());
    }
    // The failed backup leaves the project file untouched.
    EXPECT_EQ(Read(MainProject().CurrentFilePath), project);
}

TEST_F(WorkingCopies, AStaleOrUnverifiedCopyIsNeverUsed)
{
    ASSERT_TRUE(OpenWorkingCopy(MainProject(), 1));
    ASSERT_TRUE(OpenWorkingCopy(MainProject(), 2));
    // Releases the workbook that copy 1 opened, so the next steps start with no session.
    WorkbookSession::Release();

    // The project file cannot be read: the old copies must not stand in.
    QFile::remove(QString::fromStdString(MainProject().CurrentFilePath));
    // With the project unreadable, copy 2 fails and its old file is deleted, so it cannot be
    // verified.
    EXPECT_FALSE(OpenWorkingCopy(MainProject(), 2));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(MainProject().WorkingCopyPath)));
    EXPECT_FALSE(ProjectBackupCopyVerified(MainProject()));
    EXPECT_FALSE(OpenWorkingCopy(MainProject(), 1));  // no error yet ...
    ASSERT_TRUE(WorkbookSession::IsOpen());
    EXPECT_FALSE(WorkbookSession::Application().hasActiveWorkbook());
    EXPECT_THROW(PreviewSheetAndClose(MainProject(), "総括"), WorkbookError);  // ... the preview reports it
    EXPECT_FALSE(WorkbookSession::IsOpen());

    // No backup copy: nothing to copy back.
    EXPECT_THROW(CopyBackWorkingCopy(MainProject()), WorkbookError);

    // A backup whose size differs from the project file is not verified.
    {
        QFile f(QString::fromStdString(MainProject().CurrentFilePath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The rewritten project is 22 bytes and the backup 5, so the sizes differ and the backup
        // is not verified.
        f.write("a damaged project file");
    }
    QFile backup(QString::fromStdString(ProjectWorkingCopyName(MainProject(), 2)));
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.write("short");
    backup.close();
    EXPECT_FALSE(ProjectBackupCopyVerified(MainProject()));
}

TEST_F(WorkingCopies, CopyBackRestoresTheProjectFile)
{
    const QByteArray original = Read(MainProject().CurrentFilePath);
    ASSERT_TRUE(OpenWorkingCopy(MainProject(), 2));
    {
        QFile f(QString::fromStdString(MainProject().CurrentFilePath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half-written");
    }
    CopyBackWorkingCopy(MainProject());
    EXPECT_EQ(Read(MainProject().CurrentFilePath), original);
    // After copying back, WorkingCopyPath holds only the folder, with no file name.
    EXPECT_EQ(MainProject().WorkingCopyPath, office::WorkingCopyFolder());
}

TEST_F(WorkingCopies, PreviewFillsTheScreensAvailableArea)
{
    // Also where no window manager maximises it.
    QRect geometry;
    bool maximized = false;
    // Records the dialog's geometry and maximised flag as the dialog is shown, then rejects it.
    office::SetPreviewDialogHook([&](QPrintPreviewDialog& dialog) {
        geometry = dialog.geometry();
        maximized = dialog.windowState().testFlag(Qt::WindowMaximized);
        QTimer::singleShot(0, &dialog, &QDialog::reject);
    });
    ASSERT_TRUE(OpenWorkingCopy(MainProject(), 1));
    PreviewSheetAndClose(MainProject(), "総括");
    EXPECT_TRUE(maximized);
    // The geometry must equal the primary screen's available area, not just carry the flag.
    EXPECT_EQ(geometry, QGuiApplication::primaryScreen()->availableGeometry());
}

TEST_F(WorkingCopies, PreviewShowsTheSheetThenClosesTheCopyUnsaved)
{
    const QByteArray original = Read(MainProject().CurrentFilePath);
    int pages = 0;
    long dark = 0;
    office::SetPreviewDialogHook([&](QPrintPreviewDialog& dialog) {
        dialog.resize(900, 1200);
        // The check is deferred to the event loop so the preview widget has rendered its page
        // before it is grabbed.
        QTimer::singleShot(0, &dialog, [&] {
            if (auto* w = dialog.findChild<QPrintPreviewWidget*>()) {
                pages = w->pageCount();
                const QImage shot = w->grab().toImage();
                // Setting DORVANE_SAVE_PAGE saves the grabbed image to that path for inspection.
                if (qEnvironmentVariableIsSet("DORVANE_SAVE_PAGE"))
                    shot.save(qEnvironmentVariable("DORVANE_SAVE_PAGE"));
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x)
                        dark += qGray(shot.pixel(x, y)) < 90;
            }
            dialog.reject();
        });
    });
    ASSERT_TRUE(OpenWorkingCopy(MainProject(), 1));
    office::Sheet& sheet = WorkbookSession::Application().ActiveWorkbook().sheet("総括");
    sheet.setValue(2, 2, 7.0);  // lost on close
    // The merged, large bold title and the thick box give the page enough dark pixels.
    sheet.merge("A1:F3");
    sheet.setValue("A1", "総括表");
    sheet.updateFormat("A1:F3", [](office::CellFormat& f) { f.font.size = 36; f.font.bold = true; });
    sheet.setOutline(office::ParseRange("A5:F20"), office::Border{office::LineStyle::Thick, office::kAutomatic});
    PreviewSheetAndClose(MainProject(), "総括");
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_GE(pages, 1);
    EXPECT_GT(dark, 200);  // the page shows the title and the box, not a blank sheet
    // The edits were made in the copy, which is closed unsaved, so the project's bytes are
    // unchanged.
    EXPECT_EQ(Read(MainProject().CurrentFilePath), original);

    ASSERT_TRUE(OpenWorkingCopy(MainProject(), 1));
    // An unknown sheet throws and still closes the session, so the next preview has no workbook
    // and throws too.
    EXPECT_THROW(PreviewSheetAndClose(MainProject(), "no such sheet"), WorkbookError);
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_THROW(PreviewSheetAndClose(MainProject(), "総括"), WorkbookError);
}
