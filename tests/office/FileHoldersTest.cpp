// A file another program holds is found by the sign that program leaves and
// is never replaced: not a byte and not its time change.

#include "support/HeldFile.h"

#include "office/FileHolders.h"
#include "office/FileSafety.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

#include <sys/stat.h>

namespace {

using held_file::Way;
using office::FileHolder;

class FileHolders : public ::testing::TestWithParam<Way> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("quay wall.xlsx")).toStdString();
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's workbook");
    }
    static FileHolder::Sign SignOf(Way way)
    {
        switch (way) {
        case Way::LibreOfficeLockFile: return FileHolder::Sign::LockFile;
        case Way::ExcelOwnerFile: return FileHolder::Sign::OwnerFile;
        default: return FileHolder::Sign::AdvisoryLock;
        }
    }

    QTemporaryDir dir;
    std::string path;
};

TEST_F(FileHolders, AFileNobodyHoldsHasNoHolder)
{
    EXPECT_FALSE(office::FindFileHolder(path));
    EXPECT_FALSE(office::FindFileHolder(dir.filePath(QStringLiteral("new.xlsx")).toStdString()));
    // A lock file of another workbook says nothing of this one.
    held_file::Holder other(Way::LibreOfficeLockFile, dir.filePath(QStringLiteral("wall.xlsx")).toStdString());
    EXPECT_FALSE(office::FindFileHolder(path));
}

TEST_P(FileHolders, EachSignIsFoundAndNamed)
{
    held_file::Holder holder(GetParam(), path);
    ASSERT_TRUE(holder.active());
    const auto found = office::FindFileHolder(path);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->sign, SignOf(GetParam()));
    EXPECT_EQ(found->path, holder.sign());
    if (GetParam() == Way::FcntlLock || GetParam() == Way::Flock) {
        // The holder is the child process, a copy of this test program.
        EXPECT_EQ(found->pid, holder.pid());
        EXPECT_FALSE(found->program.empty());
    }
}

TEST_P(FileHolders, AHeldFileIsNotReplacedNorTouched)
{
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    held_file::Holder holder(GetParam(), path);
    ASSERT_TRUE(holder.active());
    try {
        office::WriteFileReplacing(path, QByteArray("our new workbook"));
        FAIL() << "a held file was replaced";
    } catch (const office::FileHeldError& e) {
        EXPECT_EQ(e.holder().path, holder.sign());
    }
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the user's workbook"));
    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    // No temporary file is left beside it.
    const QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    for (const QString& name : left)
        EXPECT_FALSE(name.endsWith(QStringLiteral(".tmp"))) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ways, FileHolders,
                         ::testing::Values(Way::LibreOfficeLockFile, Way::ExcelOwnerFile, Way::FcntlLock, Way::Flock),
                         [](const auto& info) { return std::string(held_file::NameOf(info.param)); });

TEST_F(FileHolders, TheLockFileOfALinksTargetCounts)
{
    // The spreadsheet program opened the file where it lies; the project
    // reaches it through a link in another folder.
    QTemporaryDir elsewhere;
    const std::string link = elsewhere.filePath(QStringLiteral("link.xlsx")).toStdString();
    ASSERT_EQ(::symlink(path.c_str(), link.c_str()), 0);
    held_file::Holder holder(Way::LibreOfficeLockFile, path);
    const auto found = office::FindFileHolder(link);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->path, holder.sign());
}

// A program that opens the file while the new content is being written.
std::unique_ptr<held_file::Holder> lateHolder;
std::string lateTarget;

TEST_F(FileHolders, AWriteThatAProgramOpensMidwayIsNotCompleted)
{
    lateTarget = path;
    office::testing_hooks::beforeReplace = [](const std::string&) {
        lateHolder = std::make_unique<held_file::Holder>(Way::LibreOfficeLockFile, lateTarget);
    };
    EXPECT_THROW(office::WriteFileReplacing(path, QByteArray("our new workbook")), office::FileHeldError);
    office::testing_hooks::beforeReplace = nullptr;
    lateHolder.reset();
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("the user's workbook"));
}

}  // namespace
