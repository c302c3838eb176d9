// A workbook another program holds (a spreadsheet program's lock or owner
// file beside it, an advisory lock on it) is left as it is by Calculate and
// Save As: message 11 names what shows the hold, and neither the file's
// bytes nor its time change.

#include "ProjectFixture.h"
#include "support/ProjectWindows.h"

#include "support/HeldFile.h"

#include "office/FileSafety.h"
#include "shell/MessageCatalogue.h"
#include "shell/WorkbookSession.h"

#include <memory>

#include <sys/stat.h>

using namespace project_test;
using held_file::Way;

namespace {

enum class Command { Calculate, SaveAs };

struct Case {
    Way way;
    Command command;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return std::string(info.param.command == Command::Calculate ? "Calculate" : "SaveAs") + "_" +
           held_file::NameOf(info.param.way);
}

// What of a file tells whether it was touched: its bytes and its time.
struct FileState {
    QByteArray bytes;
    timespec modified{};
    ino_t inode = 0;

    static FileState Of(const std::string& path)
    {
        FileState s;
        s.bytes = FileBytes(path);
        struct stat st {};
        if (::stat(path.c_str(), &st) == 0) {
            s.modified = st.st_mtim;
            s.inode = st.st_ino;
        }
        return s;
    }
    bool operator==(const FileState& o) const
    {
        return bytes == o.bytes && modified.tv_sec == o.modified.tv_sec && modified.tv_nsec == o.modified.tv_nsec &&
               inode == o.inode;
    }
};

class FileHeldElsewhere : public ProjectFixture, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        MainProject().AppFolder = DORVANE_BINARY_DIR;
        project = Path("quay wall.xlsx");
        WriteProjectWorkbook(project, SampleConditionCells(), SampleLayers());
        OpenThroughMenu(project);
        ASSERT_TRUE(EarthPressureWindowLoaded()) << Messages().join(" | ").toStdString();
        dialogs->clear();
    }

    void Calculate()
    {
        dialogs->QueueAnswer(message_answer::Yes);
        main->MnuCalculate->trigger();
        Settle();
    }

    // Message 11 and under it the sign found.
    void ExpectMessage11Naming(const QString& message, const QString& sign)
    {
        EXPECT_TRUE(message.startsWith(ProgramMessageText(msg::FileAlreadyOpen) + QChar(13))) << message.toStdString();
        EXPECT_TRUE(message.contains(sign)) << message.toStdString();
    }

    std::string project;
};

TEST_P(FileHeldElsewhere, TheHeldFileIsLeftAsItWasWithMessage11NamingTheSign)
{
    const Case c = GetParam();
    // Save As aims at another workbook, the one held.
    const std::string held = c.command == Command::Calculate ? project : Path("harbour.xlsx");
    if (held != project)
        WriteProjectWorkbook(held, SampleConditionCells(), SampleLayers());
    const FileState before = FileState::Of(held);
    held_file::Holder holder(c.way, held);
    ASSERT_TRUE(holder.active());

    if (c.command == Command::Calculate) {
        Calculate();
        ASSERT_EQ(Messages().size(), 2) << Messages().join(" | ").toStdString();
        EXPECT_EQ(Messages()[0], ProgramMessageText(msg::ConfirmOverwrite));
        ExpectMessage11Naming(Messages()[1], holder.signText());
        EXPECT_FALSE(WorkbookSession::IsOpen());
    } else {
        dialogs->QueueFile(QString::fromStdString(held));
        main->MnuSaveAs->trigger();
        Settle();
        ASSERT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
        ExpectMessage11Naming(Messages()[0], holder.signText());
        EXPECT_EQ(MainProject().CurrentFilePath, project);  // the project keeps its name
    }
    EXPECT_TRUE(FileState::Of(held) == before);
    EXPECT_TRUE(EarthPressureWindowLoaded());
}

INSTANTIATE_TEST_SUITE_P(Holds, FileHeldElsewhere,
                         ::testing::Values(Case{Way::LibreOfficeLockFile, Command::Calculate},
                                           Case{Way::ExcelOwnerFile, Command::Calculate},
                                           Case{Way::FcntlLock, Command::Calculate},
                                           Case{Way::LibreOfficeLockFile, Command::SaveAs},
                                           Case{Way::ExcelOwnerFile, Command::SaveAs},
                                           Case{Way::FcntlLock, Command::SaveAs}),
                         CaseName);

// A spreadsheet program that opens the workbook while the run computes:
// the finished result is not put in its place, and message 11 says why
// instead of the message of a failed run.
std::unique_ptr<held_file::Holder> lateHolder;

TEST_F(FileHeldElsewhere, AWorkbookOpenedDuringTheRunIsNotReplaced)
{
    const FileState before = FileState::Of(project);
    static std::string target;
    target = project;
    office::testing_hooks::beforeReplace = [](const std::string& path) {
        if (path == target && !lateHolder)
            lateHolder = std::make_unique<held_file::Holder>(Way::LibreOfficeLockFile, target);
    };
    Calculate();
    office::testing_hooks::beforeReplace = nullptr;
    ASSERT_TRUE(lateHolder);
    ASSERT_EQ(Messages().size(), 2) << Messages().join(" | ").toStdString();
    ExpectMessage11Naming(Messages()[1], lateHolder->signText());
    lateHolder.reset();
    EXPECT_TRUE(FileState::Of(project) == before);
    EXPECT_FALSE(WorkbookSession::IsOpen());
}

}  // namespace
