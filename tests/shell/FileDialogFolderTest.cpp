// Where the file dialogs start: the user's home folder the first time, then
// the folder of the project last named in any of them, kept in the settings
// file so that the next run of the program starts there too.

#include "ProjectFixture.h"
#include "support/ProjectWindows.h"

#include "shell/FileCommands.h"
#include "shell/MessageCatalogue.h"

#include <QDir>
#include <QSettings>

using namespace project_test;

namespace {

class FileDialogFolderTest : public ProjectFixture {
protected:
    // The folder the command's file dialog started in; the dialog is cancelled.
    QString StartFolder(QAction* command)
    {
        dialogs->clear();
        dialogs->QueueCancel();
        command->trigger();
        Settle();
        for (auto call = dialogs->calls().rbegin(); call != dialogs->calls().rend(); ++call)
            if (call->kind != ScriptedDialogs::Kind::Message)
                return call->request.folder;
        ADD_FAILURE() << "no file dialog was shown";
        return {};
    }

    // What lives only as long as the program: the project, its windows and
    // the dialog's file name. The settings file stays.
    void Restart()
    {
        UnloadEarthPressureWindow();
        controls::Unload<Frm新規>();
        controls::Unload<MDIFrmMain>();
        Settle();
        ResetProjectState();
        FileDialogFileName().clear();
        main = &MainWindow();
        main->show();
        Settle();
    }

    QString Folder(const char* name) const
    {
        const QString folder = dir.filePath(QString::fromUtf8(name));
        QDir().mkpath(folder);
        return folder;
    }
};

TEST_F(FileDialogFolderTest, HomeFirstThenTheLastProjectsFolderAlsoAfterARestart)
{
    EXPECT_EQ(StartFolder(main->MnuNew), QDir::homePath());
    EXPECT_EQ(StartFolder(main->MnuOpen), QDir::homePath());

    const QString port = Folder("港湾設計");
    const std::string project = (port + QStringLiteral("/岸壁.xlsx")).toStdString();
    WriteProjectWorkbook(project, SampleConditionCells(), SampleLayers());
    OpenThroughMenu(project);
    ASSERT_EQ(MainProject().CurrentFilePath, project);
    EXPECT_EQ(StartFolder(main->MnuSaveAs), port);

    // Save As moves the project, and the dialogs follow it.
    const QString copies = Folder("写し");
    dialogs->QueueFile(copies + QStringLiteral("/岸壁2.xlsx"));
    main->MnuSaveAs->trigger();
    ASSERT_EQ(MainProject().CurrentFilePath, (copies + QStringLiteral("/岸壁2.xlsx")).toStdString());
    EXPECT_EQ(StartFolder(main->MnuSaveAs), copies);
    UnloadEarthPressureWindow();
    Settle();
    EXPECT_EQ(StartFolder(main->MnuNew), copies);
    EXPECT_EQ(StartFolder(main->MnuOpen), copies);

    Restart();
    EXPECT_EQ(QSettings(office::settings::FilePath(), QSettings::IniFormat).value("FileDialog/LastFolder"), copies);
    EXPECT_EQ(StartFolder(main->MnuNew), copies);
    EXPECT_EQ(StartFolder(main->MnuOpen), copies);

    // A folder removed since is no place to start: home again.
    ASSERT_TRUE(QDir(copies).removeRecursively());
    Restart();
    EXPECT_EQ(StartFolder(main->MnuOpen), QDir::homePath());
}

TEST_F(FileDialogFolderTest, ARefusedOpenLeavesTheNextDialogWhereTheUserWas)
{
    const QString other = Folder("other");
    QFile notes(other + QStringLiteral("/notes.xlsx"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a workbook");
    notes.close();
    OpenThroughMenu(notes.fileName().toStdString());
    ASSERT_EQ(Messages(), QStringList{ProgramMessageText(msg::CannotOpenFile)});
    EXPECT_EQ(StartFolder(main->MnuOpen), other);
    EXPECT_EQ(StartFolder(main->MnuNew), other);
}

// A cancelled dialog remembers nothing, and a bare file name names no folder:
// neither sends the next dialog into the program's working directory.
TEST_F(FileDialogFolderTest, CancelAndABareFileNameKeepTheLastFolder)
{
    const QString port = Folder("port");
    dialogs->QueueFile(port + QStringLiteral("/quay.xlsx"));
    main->MnuNew->trigger();
    controls::Unload<Frm新規>();
    Settle();
    ResetProjectState();
    EXPECT_EQ(StartFolder(main->MnuOpen), port);
    FileDialogFileName() = QStringLiteral("quay.xlsx");
    EXPECT_EQ(StartFolder(main->MnuNew), port);
    EXPECT_EQ(dialogs->last().request.initialName, QStringLiteral("quay.xlsx"));
}

}  // namespace
