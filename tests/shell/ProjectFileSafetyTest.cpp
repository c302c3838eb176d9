// The project file against names that are no file, links, crafted saved
// values and folders that refuse to be written: Open refuses what a user
// could not have made, Calculate and Save As write where a link points, and
// a write the file system refuses is named with its folder and reason while
// the project stays as it was.

#include "ProjectFixture.h"
#include "support/ProjectWindows.h"

#include "support/FileFaults.h"
#include "support/RawCell.h"

#include "office/FileSafety.h"
#include "shell/FileMessages.h"
#include "shell/MessageCatalogue.h"
#include "shell/NewProjectDialog.h"
#include "shell/WorkbookSession.h"

#include <QFileInfo>

#include <sys/stat.h>

using namespace project_test;

namespace {

// Adds to ProjectFixture a program folder at the build directory, plus helpers that open a sample,
// calculate with Yes to the overwrite question, and check that an open was refused.
class ProjectFileSafety : public ProjectFixture {
protected:
    void SetUp() override
    {
        ProjectFixture::SetUp();
        MainProject().AppFolder = DORVANE_BINARY_DIR;
    }

    // Nothing of a project is left: no window, no workbook, no path.
    void ExpectRefusedWithMessage2()
    {
        // Exactly one message is shown, the text of code 2, and nothing else.
        EXPECT_EQ(Messages(), QStringList{ProgramMessageText(2)});
        EXPECT_FALSE(EarthPressureWindowLoaded());
        EXPECT_FALSE(controls::IsLoaded<Frm新規>());
        EXPECT_FALSE(MainProject().InputWindowOpen);
        // NewProjectFlag and the path stay cleared, so a refused open leaves no half-made project
        // that Save or Calculate could act on.
        EXPECT_FALSE(MainProject().NewProjectFlag);
        EXPECT_FALSE(WorkbookSession::IsOpen());
        EXPECT_TRUE(MainProject().CurrentFilePath.empty());
        EXPECT_FALSE(main->MnuCalculate->isEnabled());
        // A busy cursor set while opening must also be undone on the refusal path.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }

    void OpenSample(const std::string& path)
    {
        // If no window loads, the test stops and prints the messages shown. The record is then
        // cleared, so later checks see only what follows.
        OpenThroughMenu(path);
        ASSERT_TRUE(EarthPressureWindowLoaded()) << Messages().join(" | ").toStdString();
        dialogs->clear();
    }

    void CalculateAnsweringYes()
    {
        // Calculate first asks whether to overwrite the current file (message 5). The queued Yes
        // lets it go on to write.
        dialogs->QueueAnswer(message_answer::Yes);
        main->MnuCalculate->trigger();
        Settle();
    }

    static bool IsCalculatedWorkbook(const std::string& path)
    {
        try {
            // A calculated workbook has the sheet "土圧計算(常時)". A file that fails to load counts as
            // not calculated, instead of ending the test with an exception.
            return office::LoadWorkbook(path)->findSheet("土圧計算(常時)") != nullptr;
        } catch (const std::exception&) {
            return false;
        }
    }
};

TEST_F(ProjectFileSafety, OpenRefusesANameThatIsNoFileAndStartsNothing)
{
    // Each name ends in .xlsx but is no regular file: a folder, a FIFO, a link to a device, a
    // dangling link and a link to a folder. The last name, "folder", has nothing behind it at all.
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("folder.xlsx"))));
    // The FIFO has to be refused before it is read, because opening a FIFO for reading blocks
    // until something writes to it.
    ASSERT_EQ(::mkfifo(Path("pipe.xlsx").c_str(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/null", Path("device.xlsx").c_str()), 0);
    ASSERT_EQ(::symlink(Path("gone.xlsx").c_str(), Path("dangling.xlsx").c_str()), 0);
    ASSERT_EQ(::symlink(Path("folder.xlsx").c_str(), Path("to-folder.xlsx").c_str()), 0);
    for (const char* name : {"folder.xlsx", "pipe.xlsx", "device.xlsx", "dangling.xlsx", "to-folder.xlsx", "folder"}) {
        SCOPED_TRACE(name);
        OpenThroughMenu(Path(name));
        ExpectRefusedWithMessage2();
        // Clearing the record between names makes each check see only that name's messages.
        dialogs->clear();
    }
    // What lay there is untouched.
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.xlsx"))).isDir());
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("device.xlsx"))).isSymLink());
    EXPECT_EQ(office::KindOfPath(Path("pipe.xlsx")), office::PathKind::Other);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("gone.xlsx"))));
}

// One crafted value: a label for the trace and an edit applied to the sample sheet before it is
// written.
struct CraftedCase {
    const char* what;
    std::function<void(office::Sheet&)> edit;
};

// A title saved with a line end or a tab (an earlier version let a paste
// keep them) opens with blanks in their place, as the title box makes them.
TEST_F(ProjectFileSafety, ATitleSavedWithALineEndOpensWithABlank)
{
    // A line feed and a tab each become one blank, so "two\nlines\tand a tab" opens as "two lines
    // and a tab" with no message.
    const std::string path = Path("title.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers(),
                         [](office::Sheet& s) { s.setValue("B3", "two\nlines\tand a tab"); });
    OpenThroughMenu(path);
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" ").toStdString();
    ASSERT_TRUE(EarthPressureWindowLoaded());
    EXPECT_EQ(EarthPressureWindow().Txtタイトル->Text(), QStringLiteral("two lines and a tab"));
}

// Values no box would have taken from the keyboard, and list texts that are
// no entry of their list: the project is refused as a whole.
TEST_F(ProjectFileSafety, ASavedValueNoUserCouldHaveTypedRefusesTheProject)
{
    // Each edit changes one cell of an otherwise valid sample, and each one must refuse the whole
    // project with message 2.
    const CraftedCase cases[] = {
        {"a negative seismic coefficient", [](office::Sheet& s) { s.setValue("B9", -0.5); }},
        {"a negative angle", [](office::Sheet& s) { s.setValue("B17", -30.0); }},
        {"a negative angle as text", [](office::Sheet& s) { s.setValue("B18", "-30"); }},
        {"a negative surcharge", [](office::Sheet& s) { s.setValue("B12", -10.0); }},
        {"a ground level far past its box", [](office::Sheet& s) { s.setValue("B4", 1e15); }},
        {"a level of seven digits", [](office::Sheet& s) { s.setValue("B6", 1234567.0); }},
        {"a number too large for any box", [](office::Sheet& s) { s.setValue("B10", 1e300); }},
        {"a number beyond a double as text", [](office::Sheet& s) { s.setValue("B10", "1e400"); }},
        {"not a number as text", [](office::Sheet& s) { s.setValue("B13", "nan"); }},
        {"a title of a hundred thousand characters", [](office::Sheet& s) { s.setValue("B3", std::string(100000, 'x')); }},
        {"a title of 61 characters", [](office::Sheet& s) { s.setValue("B3", std::string(61, 'x')); }},
        {"an unknown design standard", [](office::Sheet& s) { s.setValue("B22", "xyz"); }},
        {"a design standard that is a number", [](office::Sheet& s) { s.setValue("B22", 1.0); }},
        {"no design standard", [](office::Sheet& s) { s.setValue("B22", office::CellValue()); }},
        {"a negative friction angle of a layer", [](office::Sheet& s) { s.setValue("G32", -5.0); }},
        {"a layer level past its box", [](office::Sheet& s) { s.setValue("C33", 12345.6); }},
        {"a negative unit weight of a layer", [](office::Sheet& s) { s.setValue("E34", -18.0); }},
        {"an increase rate past its box", [](office::Sheet& s) { s.setValue("J35", 1e7); }},
        {"a cohesion past its box", [](office::Sheet& s) { s.setValue("H35", 1e9); }},
        {"a hydrodynamic level past its box", [](office::Sheet& s) { s.setValue("B26", -1234.5); }},
        // Only plain decimals as typed: no exponent, no blank, no minus in an
        // unsigned box even where the format would round it away.
        {"an exponent as text in a level", [](office::Sheet& s) { s.setValue("B4", "1e3"); }},
        {"an exponent as text in a surcharge", [](office::Sheet& s) { s.setValue("B12", "1e3"); }},
        {"a level of 1E-20", [](office::Sheet& s) { s.setValue("B4", 1e-20); }},
        {"a surcharge of 1E-20", [](office::Sheet& s) { s.setValue("B12", 1e-20); }},
        {"a minus that rounds away in the seismic coefficient", [](office::Sheet& s) { s.setValue("B9", -0.0001); }},
        {"a minus zero in the seismic coefficient", [](office::Sheet& s) { s.setValue("B9", -0.0); }},
        {"a level as text with a blank", [](office::Sheet& s) { s.setValue("B4", " 3"); }},
        {"a level as text with a plus sign", [](office::Sheet& s) { s.setValue("B4", "+3"); }},
        {"a surcharge as text longer than its box", [](office::Sheet& s) { s.setValue("B12", "30.000000"); }},
        // The kind is exactly what the program writes, never rounded.
        {"a kind of 0.4", [](office::Sheet& s) { s.setValue("B2", 0.4); }},
        {"a kind of -0.4", [](office::Sheet& s) { s.setValue("B2", -0.4); }},
        {"a kind of 1E-300", [](office::Sheet& s) { s.setValue("B2", 1e-300); }},
        {"a kind of minus zero", [](office::Sheet& s) { s.setValue("B2", -0.0); }},
        {"a kind as text", [](office::Sheet& s) { s.setValue("B2", "0"); }},
        {"no kind", [](office::Sheet& s) { s.setValue("B2", office::CellValue()); }},
    };
    // One path is rewritten for each case.
    const std::string path = Path("crafted.xlsx");
    for (const CraftedCase& c : cases) {
        SCOPED_TRACE(c.what);
        WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers(), c.edit);
        // The bytes are taken before opening, so the comparison afterwards shows that a refused
        // open leaves the file unchanged.
        const QByteArray bytes = FileBytes(path);
        OpenThroughMenu(path);
        ExpectRefusedWithMessage2();
        EXPECT_EQ(FileBytes(path), bytes);
        dialogs->clear();
    }
    // The longest values each box takes still come back.
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers(), [](office::Sheet& s) {
        s.setValue("B3", std::string(60, 'x'));
        s.setValue("B4", 999.99);
        s.setValue("B5", -99.99);
        s.setValue("B12", 9999.9);
        s.setValue("H35", 999999.9);
        s.setValue("B22", "漁港");
    });
    OpenThroughMenu(path);
    ASSERT_TRUE(EarthPressureWindowLoaded()) << Messages().join(" | ").toStdString();
    const Frm土圧計算& f = EarthPressureWindow();
    // Levels are shown with their sign, so 999.99 reads "+999.99".
    EXPECT_EQ(f.Txt地表面高->Text(), "+999.99");
    EXPECT_EQ(f.Txt主荷重常->Text(), "9999.9");
    // The cohesion written at H35 shows in the fourth box, Txt粘着力[3].
    EXPECT_EQ(f.Txt粘着力[3].Text(), "999999.9");
    EXPECT_TRUE(f.Opn漁港基準->Value());
}

// Cells of types the program never writes into "Condition", and cells whose
// tag and content disagree: the project is refused, however sound the value
// inside may look.
TEST_F(ProjectFileSafety, ACellOfATypeTheProgramNeverWritesRefusesTheProject)
{
    // This value is written with the normal API, and raw_cell::ReplaceMarkedCell finds the cell by
    // it and swaps in the raw XML of the case.
    constexpr double kMarker = 97531.25;
    const struct {
        const char* what;
        const char* cell;
        const char* xml;
    } cases[] = {
        {"the kind as a formula with a cached value", "B2", "<c r=\"B2\"><f>1-1</f><v>0</v></c>"},
        {"a boolean surcharge", "B12", "<c r=\"B12\" t=\"b\"><v>1</v></c>"},
        {"an error in a level", "B4", "<c r=\"B4\" t=\"e\"><v>#N/A</v></c>"},
        {"a formula text in a level", "B4", "<c r=\"B4\" t=\"str\"><f>\"3\"</f><v>3</v></c>"},
        {"a cell of an unknown type", "B4", "<c r=\"B4\" t=\"zz\"><v>3</v></c>"},
        {"a number with blanks", "B8", "<c r=\"B8\"><v> 1 </v></c>"},
        {"a shared-string tag holding inline text as title", "B3",
         "<c r=\"B3\" t=\"s\"><is><t>サンプルデータ</t></is></c>"},
        {"a number holding inline text", "B4", "<c r=\"B4\"><is><t>3</t></is></c>"},
        {"a layer's unit weight as a formula", "E33", "<c r=\"E33\"><f>9*2</f><v>18</v></c>"},
    };
    const std::string path = Path("raw.xlsx");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers(),
                             [&](office::Sheet& s) { s.setValue(c.cell, kMarker); });
        // The assert stops the case if no marker was found, so the case never runs against the
        // unaltered sample.
        ASSERT_TRUE(raw_cell::ReplaceMarkedCell(path, kMarker, c.xml));
        const QByteArray bytes = FileBytes(path);
        OpenThroughMenu(path);
        ExpectRefusedWithMessage2();
        EXPECT_EQ(FileBytes(path), bytes);
        dialogs->clear();
    }
    // The same replacement with the cell as the program writes it opens.
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers(),
                         [&](office::Sheet& s) { s.setValue("B12", kMarker); });
    // A control run: the same swap to a plain numeric cell, as the program writes one, opens and
    // shows 30 as "30.0". So the refusals above come from the cell types and not from the swap
    // itself.
    ASSERT_TRUE(raw_cell::ReplaceMarkedCell(path, kMarker, "<c r=\"B12\"><v>30</v></c>"));
    OpenThroughMenu(path);
    ASSERT_TRUE(EarthPressureWindowLoaded()) << Messages().join(" | ").toStdString();
    EXPECT_EQ(EarthPressureWindow().Txt主荷重常->Text(), "30.0");
}

TEST_F(ProjectFileSafety, AProjectOpenedThroughALinkIsCalculatedAndSavedAsWhereTheLinkPoints)
{
    ASSERT_TRUE(QDir().mkdir(dir.filePath(QStringLiteral("real"))));
    // The file lives in a subfolder and is reached through link.xlsx. The link's relative target
    // is resolved from the folder that holds the link.
    const std::string real = Path("real/quay.xlsx");
    const std::string link = Path("link.xlsx");
    WriteProjectWorkbook(real, SampleConditionCells(), SampleLayers());
    ASSERT_EQ(::symlink("real/quay.xlsx", link.c_str()), 0);
    OpenSample(link);
    // The project keeps the link's path, not the resolved one.
    EXPECT_EQ(MainProject().CurrentFilePath, link);

    CalculateAnsweringYes();
    EXPECT_EQ(Messages(), (QStringList{ProgramMessageText(5), ProgramMessageText(6)}));
    // The write went through the link: the link is still a link, the target holds the calculated
    // sheet, and its folder has no other entry, hidden or not. So no temporary file is left beside
    // the target.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(link)).isSymLink());
    EXPECT_TRUE(IsCalculatedWorkbook(real));
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("real"))).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("quay.xlsx")});

    // Save As onto a name that is a link writes the file it points to.
    const std::string other = Path("real/other.xlsx");
    // other starts as a different workbook with no layers, so equal bytes afterwards show that
    // Save As replaced its contents.
    WriteProjectWorkbook(other, SampleConditionCells(), {});
    const std::string otherLink = Path("other-link.xlsx");
    ASSERT_EQ(::symlink(other.c_str(), otherLink.c_str()), 0);
    dialogs->clear();
    dialogs->QueueFile(QString::fromStdString(otherLink));
    main->MnuSaveAs->trigger();
    Settle();
    EXPECT_TRUE(Messages().isEmpty());
    EXPECT_TRUE(QFileInfo(QString::fromStdString(otherLink)).isSymLink());
    // The file behind the link now holds the same bytes as the project file, and the link itself
    // is kept.
    EXPECT_EQ(FileBytes(other), FileBytes(real));
    EXPECT_EQ(MainProject().CurrentFilePath, otherLink);
}

TEST_F(ProjectFileSafety, AReadOnlyProjectFolderIsNamedAndTheProjectStaysAsItWas)
{
    const QString folder = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const std::string path = Path("ro/quay.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers());
    const QByteArray bytes = FileBytes(path);
    OpenSample(path);
    {
        // ReadOnlyFolder makes the folder read-only for its scope and restores it at the end.
        // Where that cannot be done, the test is skipped.
        file_faults::ReadOnlyFolder readOnly(folder);
        if (!readOnly.active())
            GTEST_SKIP() << "no way to make a folder read-only here";
        // Calculate's first write, a temporary file in the project folder, fails here, as the
        // message checked below names.
        CalculateAnsweringYes();
    }
    // The messages are read after the scope ends, so the folder is writable again before any
    // assert can stop the test.
    ASSERT_EQ(Messages().size(), 2) << Messages().join(" | ").toStdString();
    EXPECT_EQ(Messages()[0], ProgramMessageText(5));
    const QString text = Messages()[1];
    EXPECT_TRUE(text.startsWith(QStringLiteral("一時ファイルを次のフォルダに書き込めませんでした。"))) << text.toStdString();
    EXPECT_TRUE(text.contains(folder)) << text.toStdString();
    // A refused write may report either errno, so both reasons are accepted. The general message
    // 11 must not be used.
    EXPECT_TRUE(text.contains(FileErrorReasonText(EACCES)) || text.contains(FileErrorReasonText(EPERM)))
        << text.toStdString();
    EXPECT_NE(text, ProgramMessageText(11));
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST_F(ProjectFileSafety, AFullTempFolderIsNamedAndTheProjectStaysAsItWas)
{
    const std::string path = Path("quay.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers(), [](office::Sheet& s) {
        // Text that does not compress, so the project is larger than the space left.
        std::string noise;
        // A xorshift generator turns out letters that compress poorly, so the project stays above
        // the 24 KiB asserted below.
        quint32 x = 2463534242u;
        for (int i = 0; i < 40000; ++i) {
            x ^= x << 13, x ^= x >> 17, x ^= x << 5;
            noise += char('A' + x % 26);
        }
        s.setValue("Z1", noise);
    });
    const QByteArray bytes = FileBytes(path);
    // The file must be larger than the 16 KiB that the full folder leaves, or copying it into that
    // folder would succeed.
    ASSERT_GT(bytes.size(), 24 * 1024);
    OpenSample(path);
    const QString small = dir.filePath(QStringLiteral("small-tmp"));
    ASSERT_TRUE(QDir().mkdir(small));
    // TMPDIR sends the working copy into the small folder.
    qputenv("TMPDIR", small.toLocal8Bit());
    {
        // FullFolder leaves only 16 KiB writable in small for its scope. error() gives the errno
        // it causes.
        file_faults::FullFolder full(small, 16 * 1024);
        ASSERT_TRUE(full.active());
        CalculateAnsweringYes();
        ASSERT_EQ(Messages().size(), 2) << Messages().join(" | ").toStdString();
        const QString text = Messages()[1];
        // The working-copy failure names the temp folder and the reason for that errno, not the
        // project folder.
        EXPECT_TRUE(text.startsWith(QStringLiteral("作業用のコピーを次のフォルダに書き込めませんでした。"))) << text.toStdString();
        EXPECT_TRUE(text.contains(small)) << text.toStdString();
        EXPECT_TRUE(text.contains(FileErrorReasonText(full.error()))) << text.toStdString();
    }
    EXPECT_EQ(FileBytes(path), bytes);

    // A temp location that is a file cannot hold the working folder at all.
    const QString file = dir.filePath(QStringLiteral("a-file"));
    // Opening for writing creates an empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(file).open(QIODevice::WriteOnly);
    qputenv("TMPDIR", file.toLocal8Bit());
    dialogs->clear();
    CalculateAnsweringYes();
    ASSERT_EQ(Messages().size(), 2) << Messages().join(" | ").toStdString();
    EXPECT_TRUE(Messages()[1].contains(file));
    EXPECT_TRUE(Messages()[1].contains(FileErrorReasonText(ENOTDIR)));
    EXPECT_EQ(FileBytes(path), bytes);
}

TEST_F(ProjectFileSafety, AReadOnlyProjectFileIsNamedWithItsCauseNotAsOpenElsewhere)
{
    const std::string path = Path("locked.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers());
    const QByteArray bytes = FileBytes(path);
    OpenSample(path);
    {
        // ReadOnlyFile makes the project file read-only for its scope.
        file_faults::ReadOnlyFile readOnly(QString::fromStdString(path));
        if (!readOnly.active())
            GTEST_SKIP() << "no way to make a file read-only here";
        CalculateAnsweringYes();
        // The bytes are checked inside the scope, while the file is still read-only.
        EXPECT_EQ(FileBytes(path), bytes);
    }
    ASSERT_EQ(Messages().size(), 2) << Messages().join(" | ").toStdString();
    const QString text = Messages()[1];
    // The message names the file and the read-only cause. It is not message 11, whose text says
    // the file is already open.
    EXPECT_TRUE(text.startsWith(QStringLiteral("次のファイルは上書きできません。"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QString::fromStdString(path))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("原因: 読み取り専用のファイルです。"))) << text.toStdString();
    EXPECT_NE(text, ProgramMessageText(11));
    // The project stays open for a run once the file may be written again.
    EXPECT_TRUE(EarthPressureWindowLoaded());
}

TEST_F(ProjectFileSafety, SaveAsIntoAReadOnlyFolderIsNamedWithItsCause)
{
    const std::string path = Path("quay.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers());
    OpenSample(path);
    const QString folder = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(folder));
    {
        file_faults::ReadOnlyFolder readOnly(folder);
        if (!readOnly.active())
            GTEST_SKIP() << "no way to make a folder read-only here";
        // The chosen name lies inside the read-only folder.
        dialogs->QueueFile(folder + QStringLiteral("/copy.xlsx"));
        main->MnuSaveAs->trigger();
        Settle();
    }
    ASSERT_EQ(Messages().size(), 1);
    const QString text = Messages()[0];
    EXPECT_TRUE(text.contains(folder)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("原因: 書き込む権限がありません。"))) << text.toStdString();
    EXPECT_NE(text, ProgramMessageText(2));
    EXPECT_EQ(MainProject().CurrentFilePath, path);  // the project stays where it was
    // Nothing, not even a hidden temporary file, is left in the folder.
    EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

// New and a new name typed into Open are refused where the folder takes no
// file, with the folder and the reason, before any project begins.
TEST_F(ProjectFileSafety, ANewProjectInAReadOnlyFolderIsNamedWithItsCause)
{
    const QString folder = dir.filePath(QStringLiteral("ro"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // Both commands take a file name from the dialog first, and each must refuse it in the same
    // way.
    for (QAction* command : {main->MnuNew, main->MnuOpen}) {
        dialogs->clear();
        {
            file_faults::ReadOnlyFolder readOnly(folder);
            if (!readOnly.active())
                GTEST_SKIP() << "no way to make a folder read-only here";
            dialogs->QueueFile(folder + QStringLiteral("/new.xlsx"));
            command->trigger();
            Settle();
        }
        ASSERT_EQ(Messages().size(), 1) << Messages().join(" | ").toStdString();
        const QString text = Messages()[0];
        EXPECT_TRUE(text.contains(folder)) << text.toStdString();
        EXPECT_TRUE(text.contains(QStringLiteral("原因: 書き込む権限がありません。"))) << text.toStdString();
        EXPECT_TRUE(MainProject().CurrentFilePath.empty());
        // The kind dialog never loads, and the folder stays empty.
        EXPECT_FALSE(controls::IsLoaded<Frm新規>());
        EXPECT_TRUE(QDir(folder).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
    }
}

// A name the folder's file system cannot hold is refused by the dialog's
// caller before anything is written; the longest it holds works throughout,
// although the temporary file and the working copies add to the name.
TEST_F(ProjectFileSafety, ANameLongerThanTheFileSystemTakesIsRefusedAtTheDialog)
{
    const std::string path = Path("quay.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers());
    OpenSample(path);
    // LongestFileName gives the longest name, in bytes, that the file system holding the path
    // accepts, for example 255.
    const long longest = office::LongestFileName(path);
    ASSERT_GT(longest, 10);
    // Once ".xlsx" is added, tooLong is one byte over: for a limit of 255, 251 x's plus 5 make
    // 256. longestName sits exactly at the limit: 250 y's plus ".xlsx" make 255.
    const QString tooLong = dir.filePath(QString(static_cast<int>(longest) - 4, QLatin1Char('x')));  // + ".xlsx"
    const QString longestName = dir.filePath(QString(static_cast<int>(longest) - 5, QLatin1Char('y')) +
                                             QStringLiteral(".xlsx"));
    // This listing is compared afterwards to show that the refused Save As left no entry behind.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);

    dialogs->QueueFile(tooLong);
    main->MnuSaveAs->trigger();
    Settle();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("原因: ファイル名が長すぎます。"))) << Messages()[0].toStdString();
    EXPECT_EQ(MainProject().CurrentFilePath, path);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before);

    // Japanese characters take three bytes each: 250 of them are too many.
    dialogs->clear();
    // U+5CB8 takes three bytes in UTF-8, so 250 of them make 750 bytes before any extension, well
    // past a limit of 255.
    dialogs->QueueFile(dir.filePath(QString(250, QChar(0x5CB8))));
    main->MnuSaveAs->trigger();
    Settle();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("ファイル名が長すぎます。")));

    // The longest name the folder takes is saved and calculated under.
    dialogs->clear();
    // longestName fits, so Save As succeeds, and Calculate still writes under it although its
    // temporary and working names are longer.
    dialogs->QueueFile(longestName);
    main->MnuSaveAs->trigger();
    Settle();
    EXPECT_TRUE(Messages().isEmpty()) << Messages().join(" | ").toStdString();
    ASSERT_EQ(MainProject().CurrentFilePath, longestName.toStdString());
    CalculateAnsweringYes();
    EXPECT_TRUE(IsCalculatedWorkbook(longestName.toStdString())) << Messages().join(" | ").toStdString();
    // Closing the project makes way for the New command below.
    main->MnuClose->trigger();
    Settle();

    // New refuses the name before its kind dialog opens.
    dialogs->clear();
    dialogs->QueueFile(tooLong);
    main->MnuNew->trigger();
    Settle();
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].contains(QStringLiteral("ファイル名が長すぎます。")));
    // The name is refused before the kind dialog loads.
    EXPECT_FALSE(controls::IsLoaded<Frm新規>());
}

}  // namespace

namespace {

TEST_F(ProjectFileSafety, AProjectFileThatCannotBeReplacedGetsMessage11)
{
    const std::string path = Path("quay.xlsx");
    WriteProjectWorkbook(path, SampleConditionCells(), SampleLayers());
    OpenSample(path);
    // Something else took the file's place after it was opened.
    ASSERT_TRUE(QFile::remove(QString::fromStdString(path)));
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
    CalculateAnsweringYes();
    // In this case message 11 follows the overwrite question, and it is the only other message.
    EXPECT_EQ(Messages(), (QStringList{ProgramMessageText(5), ProgramMessageText(11)}));
    EXPECT_EQ(office::KindOfPath(path), office::PathKind::Other);
    // No workbook session stays open after the failure.
    EXPECT_FALSE(WorkbookSession::IsOpen());
}

}  // namespace
