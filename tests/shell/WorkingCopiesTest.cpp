// The working copies of the project file, through the program's wrappers
// over office/WorkingCopies.h and the preview.

#include "support/ProjectReset.h"

#include "office/ExcelApplication.h"
#include "office/PrintPreview.h"
#include "office/SheetPainter.h"
#include "office/WorkingCopies.h"
#include "office/Xlsx.h"
#include "shell/ProjectWorkbook.h"
#include "shell/core/ProjectState.h"

#include <QDir>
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

#include <sys/stat.h>

using office::WorkbookError;

namespace {

// Points the temp location at a folder of the test and names a project.
class WorkingCopies : public ::testing::Test {
protected:
    void SetUp() override
    {
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        CurrentFilePath = project.filePath(QStringLiteral("quay.xlsx")).toStdString();
        CurrentFileTitle = "quay.xlsx";
        office::Workbook book;
        office::Sheet& s = book.addSheet("計算条件と計算式");
        s.setValue("A1", "original");
        book.addSheet("総括").setValue("B2", 42.0);
        office::SaveWorkbook(book, CurrentFilePath);
    }
    void TearDown() override
    {
        qputenv("TMPDIR", oldTmp);
        if (oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        office::SetPreviewDialogHook(nullptr);
        ResetProjectState();
    }
    QString folder() const { return QString::fromStdString(office::WorkingCopyFolder()); }

    QByteArray oldTmp;
    QTemporaryDir tmp, project;
};

QByteArray Read(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST_F(WorkingCopies, CopiesLieInAPrivateFolderUnderTheStemWithTheirSuffix)
{
    const QString dir = folder();
    EXPECT_TRUE(dir.startsWith(tmp.path()));
    struct stat st {};
    ASSERT_EQ(::lstat(dir.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    EXPECT_TRUE(OpenWorkingCopy(2));
    EXPECT_EQ(WorkingCopyPath, (dir + QStringLiteral("/quay2.xlsx")).toStdString());
    EXPECT_TRUE(ProjectBackupCopyVerified());
    EXPECT_EQ(Read(WorkingCopyPath), Read(CurrentFilePath));
    EXPECT_EQ(ExcelApp, nullptr);  // a backup opens nothing

    EXPECT_TRUE(OpenWorkingCopy(1));
    EXPECT_EQ(WorkingCopyPath, (dir + QStringLiteral("/quay1.xlsx")).toStdString());
    ASSERT_NE(ExcelApp, nullptr);
    EXPECT_EQ(ExcelApp->ActiveWorkbook().sheet("総括").value(2, 2).number(), 42.0);

    CurrentFileTitle = "a.b.xlsx";
    EXPECT_EQ(ProjectWorkingCopyName(1), (dir + QStringLiteral("/a.b1.xlsx")).toStdString());
    CurrentFileTitle = ".xlsx";
    EXPECT_THROW(ProjectWorkingCopyName(1), WorkbookError);
    CurrentFileTitle = "";
    EXPECT_THROW(OpenWorkingCopy(1), WorkbookError);
}

TEST_F(WorkingCopies, APlantedLinkOrForeignFolderIsRefused)
{
    const QString dir = tmp.filePath(QStringLiteral("dorvane-%1").arg(::getuid()));
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), dir));
    EXPECT_THROW(office::WorkingCopyFolder(), WorkbookError);
    EXPECT_THROW(OpenWorkingCopy(2), WorkbookError);
    QFile::remove(dir);
    // A folder of ours with loose rights is made private again.
    ASSERT_TRUE(QDir().mkdir(dir));
    ::chmod(dir.toLocal8Bit().constData(), 0777);
    EXPECT_EQ(folder(), dir);
    struct stat st {};
    ::lstat(dir.toLocal8Bit().constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST_F(WorkingCopies, AStaleOrUnverifiedCopyIsNeverUsed)
{
    ASSERT_TRUE(OpenWorkingCopy(1));
    ASSERT_TRUE(OpenWorkingCopy(2));
    ExcelApp.reset();

    // The project file cannot be read: the old copies must not stand in.
    QFile::remove(QString::fromStdString(CurrentFilePath));
    EXPECT_FALSE(OpenWorkingCopy(2));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(WorkingCopyPath)));
    EXPECT_FALSE(ProjectBackupCopyVerified());
    EXPECT_FALSE(OpenWorkingCopy(1));  // no error yet ...
    ASSERT_NE(ExcelApp, nullptr);
    EXPECT_FALSE(ExcelApp->hasActiveWorkbook());
    EXPECT_THROW(PreviewSheetAndClose("総括"), WorkbookError);  // ... the preview reports it
    EXPECT_EQ(ExcelApp, nullptr);

    // No backup copy: nothing to copy back.
    EXPECT_THROW(CopyBackWorkingCopy(), WorkbookError);

    // A backup whose size differs from the project file is not verified.
    {
        QFile f(QString::fromStdString(CurrentFilePath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a damaged project file");
    }
    QFile backup(QString::fromStdString(ProjectWorkingCopyName(2)));
    ASSERT_TRUE(backup.open(QIODevice::WriteOnly));
    backup.write("short");
    backup.close();
    EXPECT_FALSE(ProjectBackupCopyVerified());
}

TEST_F(WorkingCopies, CopyBackRestoresTheProjectFile)
{
    const QByteArray original = Read(CurrentFilePath);
    ASSERT_TRUE(OpenWorkingCopy(2));
    {
        QFile f(QString::fromStdString(CurrentFilePath));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("half-written");
    }
    CopyBackWorkingCopy();
    EXPECT_EQ(Read(CurrentFilePath), original);
    EXPECT_EQ(WorkingCopyPath, office::WorkingCopyFolder());
}

TEST_F(WorkingCopies, PreviewFillsTheScreensAvailableArea)
{
    // Also where no window manager maximises it.
    QRect geometry;
    bool maximized = false;
    office::SetPreviewDialogHook([&](QPrintPreviewDialog& dialog) {
        geometry = dialog.geometry();
        maximized = dialog.windowState().testFlag(Qt::WindowMaximized);
        QTimer::singleShot(0, &dialog, &QDialog::reject);
    });
    ASSERT_TRUE(OpenWorkingCopy(1));
    PreviewSheetAndClose("総括");
    EXPECT_TRUE(maximized);
    EXPECT_EQ(geometry, QGuiApplication::primaryScreen()->availableGeometry());
}

TEST_F(WorkingCopies, PreviewShowsTheSheetThenClosesTheCopyUnsaved)
{
    const QByteArray original = Read(CurrentFilePath);
    int pages = 0;
    long dark = 0;
    office::SetPreviewDialogHook([&](QPrintPreviewDialog& dialog) {
        dialog.resize(900, 1200);
        QTimer::singleShot(0, &dialog, [&] {
            if (auto* w = dialog.findChild<QPrintPreviewWidget*>()) {
                pages = w->pageCount();
                const QImage shot = w->grab().toImage();
                if (qEnvironmentVariableIsSet("DORVANE_SAVE_PAGE"))
                    shot.save(qEnvironmentVariable("DORVANE_SAVE_PAGE"));
                for (int y = 0; y < shot.height(); ++y)
                    for (int x = 0; x < shot.width(); ++x)
                        dark += qGray(shot.pixel(x, y)) < 90;
            }
            dialog.reject();
        });
    });
    ASSERT_TRUE(OpenWorkingCopy(1));
    office::Sheet& sheet = ExcelApp->ActiveWorkbook().sheet("総括");
    sheet.setValue(2, 2, 7.0);  // lost on close
    sheet.merge("A1:F3");
    sheet.setValue("A1", "総括表");
    sheet.updateFormat("A1:F3", [](office::CellFormat& f) { f.font.size = 36; f.font.bold = true; });
    sheet.setOutline(office::ParseRange("A5:F20"), office::Border{office::LineStyle::Thick, office::kAutomatic});
    PreviewSheetAndClose("総括");
    EXPECT_EQ(ExcelApp, nullptr);
    EXPECT_GE(pages, 1);
    EXPECT_GT(dark, 200);  // the page shows the title and the box, not a blank sheet
    EXPECT_EQ(Read(CurrentFilePath), original);

    ASSERT_TRUE(OpenWorkingCopy(1));
    EXPECT_THROW(PreviewSheetAndClose("no such sheet"), WorkbookError);
    EXPECT_EQ(ExcelApp, nullptr);
    EXPECT_THROW(PreviewSheetAndClose("総括"), WorkbookError);
}
