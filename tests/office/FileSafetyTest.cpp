// The user's files are replaced in one step and never left half-written;
// a file reached through a link is replaced where it lies; a write the file
// system refuses names the folder and the reason.

#include "support/FileFaults.h"

#include "office/FileSafety.h"
#include "office/WorkingCopies.h"
#include "office/Xlsx.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

using office::FileWriteError;
using office::PathKind;

// A file that cannot be opened reads as an empty array, so a missing file compares unequal to any
// content.
QByteArray Read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT ends only this helper when the open fails, not the test that calls it.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets a fresh temporary folder. at gives std::string paths for the office calls, and q
// gives QString paths for Qt.
class FileSafety : public ::testing::Test {
protected:
    std::string at(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }
    QString q(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    // Hidden and system entries are listed as well, so any temporary file left behind shows up in
    // the comparison.
    QStringList entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot); }
    QTemporaryDir dir;
};

// A link counts as the kind it leads to. Folders, fifos, devices, dangling links and link loops
// are all Other. Nothing existing is Nothing, and a path below a regular file is Unknown.
TEST_F(FileSafety, KindsOfWhatLiesAtAName)
{
    Write(q("file.xlsx"), "x");
    ASSERT_TRUE(QDir().mkdir(q("folder")));
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    ASSERT_TRUE(QFile::link(q("file.xlsx"), q("to-file")));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), q("to-device")));
    ASSERT_TRUE(QFile::link(q("folder"), q("to-folder")));
    ASSERT_TRUE(QFile::link(q("nowhere"), q("dangling")));
    ASSERT_TRUE(QFile::link(q("loop-b"), q("loop-a")));
    ASSERT_TRUE(QFile::link(q("loop-a"), q("loop-b")));
    const struct {
        const char* name;
        PathKind kind;
    } cases[] = {
        {"file.xlsx", PathKind::RegularFile}, {"to-file", PathKind::RegularFile}, {"missing", PathKind::Nothing},
        {"folder", PathKind::Other},          {"fifo", PathKind::Other},          {"to-device", PathKind::Other},
        {"to-folder", PathKind::Other},       {"dangling", PathKind::Other},      {"loop-a", PathKind::Other},
        {"file.xlsx/below", PathKind::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(office::KindOfPath(at(c.name)), c.kind) << c.name;
    EXPECT_EQ(office::KindOfPath("/dev/null"), PathKind::Other);
}

// A chain of two relative links must be followed to the real file, and both links must stay links.
TEST_F(FileSafety, AFileReachedThroughALinkIsReplacedWhereItLies)
{
    ASSERT_TRUE(QDir().mkdir(q("real")));
    Write(q("real/proj.xlsx"), "old");
    ::chmod(at("real/proj.xlsx").c_str(), 0640);
    // A relative link, and a link to that link.
    ASSERT_EQ(::symlink("real/proj.xlsx", at("link.xlsx").c_str()), 0);
    ASSERT_EQ(::symlink("link.xlsx", at("link2.xlsx").c_str()), 0);

    // link2.xlsx leads to link.xlsx, which leads to real/proj.xlsx relative to the link's own
    // folder.
    office::WriteFileReplacing(at("link2.xlsx"), "new");

    EXPECT_EQ(Read(q("real/proj.xlsx")), QByteArray("new"));
    EXPECT_TRUE(QFileInfo(q("link.xlsx")).isSymLink());
    EXPECT_TRUE(QFileInfo(q("link2.xlsx")).isSymLink());
    struct stat st {};
    ASSERT_EQ(::stat(at("real/proj.xlsx").c_str(), &st), 0);
    // The replacement keeps the old file's permission bits, 0640, rather than taking the new
    // file's defaults.
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the file keeps its rights
    // Only the target remains in the real folder, so no temporary file is left there.
    EXPECT_EQ(QDir(q("real")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("proj.xlsx")});

    // A workbook saved through the link, and a copy over it, go the same way.
    office::Workbook book;
    book.addSheet("Condition").setValue("B2", 0.0);
    office::SaveWorkbook(book, at("link.xlsx"));
    EXPECT_TRUE(QFileInfo(q("link.xlsx")).isSymLink());
    // value(2, 2) is B2, the cell the save wrote through the link.
    EXPECT_EQ(office::LoadWorkbook(at("real/proj.xlsx"))->sheet("Condition").value(2, 2).number(), 0.0);
    Write(q("other.xlsx"), "copied");
    EXPECT_TRUE(office::CopyFileSafely(at("other.xlsx"), at("link2.xlsx")));
    EXPECT_EQ(Read(q("real/proj.xlsx")), QByteArray("copied"));
    EXPECT_TRUE(QFileInfo(q("link2.xlsx")).isSymLink());
}

TEST_F(FileSafety, WhatIsNoRegularFileIsNeverWrittenOver)
{
    ASSERT_TRUE(QDir().mkdir(q("folder")));
    ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), q("to-device")));
    // Writing over each kind must throw without replacing it, and copying from a fifo must return
    // false.
    for (const char* name : {"folder", "fifo", "to-device"}) {
        EXPECT_THROW(office::WriteFileReplacing(at(name), "x"), FileWriteError) << name;
        EXPECT_FALSE(office::CopyFileSafely(at("fifo"), at("copy")));  // and never read as one
    }
    // The link and the folder must still be there after the failed writes.
    EXPECT_TRUE(QFileInfo(q("to-device")).isSymLink());
    EXPECT_TRUE(QFileInfo(q("folder")).isDir());
    EXPECT_FALSE(QFileInfo::exists(q("copy")));
}

TEST_F(FileSafety, AFailedWriteLeavesThePreviousFileAndNoTemporaryOne)
{
    Write(q("proj.xlsx"), "old");
    // The hook throws between writing the new content and replacing the target, which stands in
    // for a crash at the last step.
    office::testing_hooks::beforeReplace = [](const std::string&) { throw office::WorkbookError("crash"); };
    EXPECT_THROW(office::WriteFileReplacing(at("proj.xlsx"), "new"), office::WorkbookError);
    // The hook is global, so it is cleared before any check can fail and leave it set for later
    // tests.
    office::testing_hooks::beforeReplace = nullptr;
    EXPECT_EQ(Read(q("proj.xlsx")), QByteArray("old"));
    EXPECT_EQ(entries(), QStringList{QStringLiteral("proj.xlsx")});
}

TEST_F(FileSafety, AFolderThatRefusesNewFilesIsNamedWithTheReason)
{
    ASSERT_TRUE(QDir().mkdir(q("ro")));
    Write(q("ro/proj.xlsx"), "old");
    {
        // The folder stays read-only only within this scope. When that cannot be arranged, the
        // test is skipped rather than failed.
        file_faults::ReadOnlyFolder readOnly(q("ro"));
        if (!readOnly.active())
            GTEST_SKIP() << "no way to make a folder read-only here";
        // Both the full write and the probe alone must fail at the Temporary stage, naming the
        // folder and an access or read-only errno.
        for (const auto& attempt : std::vector<std::function<void()>>{
                 [&] { office::WriteFileReplacing(at("ro/proj.xlsx"), "new"); },
                 [&] { office::ProbeFolderOf(at("ro/proj.xlsx")); }}) {
            try {
                attempt();
                ADD_FAILURE() << "written into a read-only folder";
            } catch (const FileWriteError& e) {
                EXPECT_EQ(e.stage(), FileWriteError::Stage::Temporary);
                EXPECT_EQ(e.folder(), at("ro"));
                EXPECT_TRUE(e.error() == EACCES || e.error() == EPERM || e.error() == EROFS) << e.error();
            }
        }
    }
    // Once the scope ends the folder is writable again, and the file's content is unchanged.
    EXPECT_EQ(Read(q("ro/proj.xlsx")), QByteArray("old"));
}

TEST_F(FileSafety, AFullDiskIsNamedWithTheReasonAndLeavesNoPartOfTheFile)
{
    ASSERT_TRUE(QDir().mkdir(q("full")));
    // The folder takes at most 16 KiB, so the 64 KiB write below cannot fit.
    file_faults::FullFolder full(q("full"), 16 * 1024);
    ASSERT_TRUE(full.active());
    try {
        office::WriteFileReplacing(at("full/big.xlsx"), QByteArray(64 * 1024, 'x'));
        ADD_FAILURE() << "written past a full disk";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(e.stage(), FileWriteError::Stage::Temporary);
        EXPECT_EQ(e.folder(), at("full"));
        // The errno reported must be the one the simulated full disk produced.
        EXPECT_EQ(e.error(), full.error());
    }
    // Neither the target nor a temporary file may remain in the folder.
    EXPECT_TRUE(QDir(q("full")).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}

}  // namespace
