// Calculate from the click to the saved project workbook, headless, with the
// message boxes answered by script: the workbook read back (by our reader and
// by openpyxl), the progress shown on the way, and the failures that must
// never cost the user their old workbook.

#include "earth_pressure/CadLink.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "office/Workbook.h"
#include "office/WorkingCopies.h"
#include "office/Xlsx.h"
#include "office/cad/CadDrawing.h"
#include "shell/CalculateCommand.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/MainCommands.h"
#include "shell/MessageCatalogue.h"
#include "shell/controls/FocusChecks.h"
#include "shell/core/ProjectState.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using office::LineStyle;

const QString kDone = QStringLiteral("計算と保存が終わりました。");
const QString kRunFailed = QStringLiteral("計算の途中でエラーが発生しました。ファイルは保存されません。");
const QString kOverwrite = QStringLiteral("現在のファイルに新しい計算結果を上書きしますか?");
const QString kFileInUse = QStringLiteral("上書きしようとするファイルはすでに開かれています。");
const QString kNoCadObject = QStringLiteral("CADオブジェクトは開けません。");

const char* const kConditions = "計算条件と計算式";
const char* const kNormal = "土圧計算(常時)";
const char* const kSeismic = "土圧計算(地震時)";

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

QByteArray ReadBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

std::string Text(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).toText();
}

double Number(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).number();
}

bool IsNumber(const office::Sheet& s, const char* a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).isNumber();
}

std::size_t EntityCount(const office::Shape& shape)
{
    return office::cad::CadDrawing::Deserialize(shape.embeddedData).entities.size();
}

// A new earth-pressure project in the main window, filled with the sample
// data of its kind, whose workbook is to be written into a fresh folder.
class CalculateCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::FocusChecks::Reset();
        controls::Unload<Frm土圧計算>();
        Settle();
        ASSERT_TRUE(dir.isValid());
        AppFolder = DORVANE_BINARY_DIR;
        ExcelApp.reset();
        ExcelStage = 0;
        PreviewOpenCount = 0;
        FileOnDisk = false;
        InputWindowOpen = false;
        UnpinMainWindow();
        dialogs = std::make_unique<ScriptedDialogs>();
        main = &MainWindow();
        main->show();
        NewProject(0);
    }

    void TearDown() override
    {
        controls::Unload<Frm土圧計算>();
        Settle();
        dialogs.reset();
        office::testing_hooks::beforeReplace = nullptr;
        AppFolder = DORVANE_BINARY_DIR;
    }

    void NewProject(int kind)
    {
        controls::Unload<Frm土圧計算>();
        Settle();
        CalcKind = static_cast<std::int16_t>(kind);
        NewProjectFlag = true;
        FileOnDisk = false;
        CurrentFileTitle = "quay.xlsx";
        CurrentFilePath = (dir.path() + QStringLiteral("/quay.xlsx")).toStdString();
        main->ApplyUiState(kind == 1 ? UiEvent::NewProjectKind1 : UiEvent::NewProjectKind0);
        OpenNewProjectInputWindow(kind);
        Settle();
        window = &controls::Form<Frm土圧計算>();
    }

    // The state of a project read from disk: the file exists and Calculate asks.
    void AsOpenedProject()
    {
        NewProjectFlag = false;
        FileOnDisk = true;
    }

    QString ProjectPath() const { return QString::fromStdString(CurrentFilePath); }

    void WriteOldWorkbook()
    {
        QFile f(ProjectPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        oldBytes = QByteArray("the user's old workbook, which must survive a failed run ") + QByteArray(4096, 'x');
        f.write(oldBytes);
    }

    // A copy of the template, changed by `change`, beside a program folder of its own.
    void UseChangedTemplate(const std::function<void(office::Workbook&)>& change)
    {
        auto book = office::LoadWorkbook(DORVANE_BINARY_DIR "/Template/Razav.dat");
        change(*book);
        ASSERT_TRUE(QDir().mkpath(programDir.path() + QStringLiteral("/Template")));
        office::SaveWorkbook(*book, (programDir.path() + QStringLiteral("/Template/Razav.dat")).toStdString());
        AppFolder = programDir.path().toStdString();
    }

    void Calculate() { main->MnuCalculate_Click(); }

    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : dialogs->messages())
            texts << call.text;
        return texts;
    }

    QStringList FilesInProjectFolder() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot); }

    std::unique_ptr<office::Workbook> Saved() const { return office::LoadWorkbook(CurrentFilePath); }

    QTemporaryDir dir;
    QTemporaryDir programDir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    MDIFrmMain* main = nullptr;
    Frm土圧計算* window = nullptr;
    QByteArray oldBytes;
};

// ---------------------------------------------------------------- failures

TEST_F(CalculateCommandTest, AMissingTemplateIsReportedAndTheNewProjectStaysUnwritten)
{
    AppFolder = programDir.path().toStdString();  // no Template folder there

    Calculate();

    EXPECT_EQ(Messages(), QStringList{kRunFailed});
    EXPECT_FALSE(QFile::exists(ProjectPath()));
    EXPECT_FALSE(ExcelApp);
}

TEST_F(CalculateCommandTest, AnOpenedProjectAsksAndNoChangesNothing)
{
    WriteOldWorkbook();
    AsOpenedProject();
    const bool previewBefore = main->MnuPreview->isEnabled();
    const QString backup = QString::fromStdString(office::WorkingCopyName(2));
    QFile::remove(backup);
    dialogs->QueueAnswer(message_answer::No);

    Calculate();

    ASSERT_EQ(Messages(), QStringList{kOverwrite});
    EXPECT_EQ(dialogs->messages().front().flags, 36);
    EXPECT_EQ(LastAnswer, "7");
    EXPECT_EQ(ReadBytes(ProjectPath()), oldBytes);
    EXPECT_FALSE(QFile::exists(backup));
    EXPECT_EQ(main->MnuPreview->isEnabled(), previewBefore);
    EXPECT_TRUE(FileOnDisk);
}

TEST_F(CalculateCommandTest, AProjectFileThatCannotBeReplacedGivesMessage11AndNothingElse)
{
    // A folder where the workbook should be: it can be neither copied nor deleted.
    ASSERT_TRUE(QDir().mkpath(ProjectPath()));
    AsOpenedProject();
    dialogs->QueueAnswer(message_answer::Yes);

    Calculate();

    EXPECT_EQ(Messages(), (QStringList{kOverwrite, kFileInUse}));
    EXPECT_EQ(dialogs->messages().back().flags, 48);
    EXPECT_TRUE(QFileInfo(ProjectPath()).isDir());
    EXPECT_EQ(ExcelStage, 0);
    EXPECT_FALSE(ExcelApp);
    EXPECT_FALSE(main->MnuPreview->isEnabled());
}

TEST_F(CalculateCommandTest, RefusedInputNamesTheFieldAndLeavesTheOldWorkbook)
{
    WriteOldWorkbook();
    AsOpenedProject();
    FileOnDisk = false;
    window->Txt壁面摩擦角->SetText(QStringLiteral("31.0"));

    Calculate();

    EXPECT_EQ(Messages(), QStringList{QStringLiteral("壁面摩擦角δの値は不正です。")});
    EXPECT_EQ(ReadBytes(ProjectPath()), oldBytes);
    EXPECT_FALSE(ExcelApp);
    EXPECT_EQ(ExcelStage, 0);
}

}  // namespace
