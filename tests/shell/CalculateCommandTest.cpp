// Calculate from the click to the saved project workbook, headless, with the
// message boxes answered by script: the workbook read back (by our reader and
// by openpyxl), the progress shown on the way, and the failures that must
// never cost the user their old workbook.

#include "support/ProjectReset.h"
#include "support/TypeOver.h"
#include "support/ScopedProjectKind.h"
#include "numeric/NumberRules.h"
#include "support/DefaultWindowKind.h"
#include "support/A1Cells.h"
#include "support/Openpyxl.h"
#include "sheet_pile_design/AnchoredWallRun.h"
#include "shell/RunDisplay.h"
#include "shell/WorkbookSession.h"
#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/core/ReportPageFrame.h"
#include "earth_pressure/core/ReportSheets.h"
#include "office/ExcelApplication.h"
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
#include "tests/support/ProjectReset.h"
#include "support/ProjectWindows.h"

#include <QApplication>
#include <QTest>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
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

const char* const kConditions = earth_pressure::kConditionsAndFormulasSheet;
const char* const kNormal = earth_pressure::kNormalSheet;
const char* const kSeismic = earth_pressure::kSeismicSheet;

// The sub-layer table the earth-pressure window's input gives.
earth_pressure::EarthPressureTable RowsOfWindow()
{
    const earth_pressure::EarthPressureVariables vars = ReadEarthPressureInput(MainProject());
    earth_pressure::EarthPressureTable rows = earth_pressure::BuildEarthPressureSublayerTable(vars, nullptr);
    earth_pressure::ComputeEarthPressureLayers(vars, rows);
    return rows;
}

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

using a1_cells::IsNumber;
using a1_cells::Number;
using a1_cells::Text;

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
        UnloadEarthPressureWindow();
        Settle();
        ASSERT_TRUE(dir.isValid());
        ResetProjectState();
        UnpinMainWindow();
        dialogs = std::make_unique<ScriptedDialogs>();
        main = &MainWindow();
        main->show();
        NewProject(0);
    }

    void TearDown() override
    {
        UnloadEarthPressureWindow();
        Settle();
        dialogs.reset();
        office::testing_hooks::beforeReplace = nullptr;
        MainProject().AppFolder = DORVANE_BINARY_DIR;
    }

    void NewProject(int kind)
    {
        UnloadEarthPressureWindow();
        Settle();
        MainProject().CalcKind = static_cast<std::int16_t>(kind);
        MainProject().NewProjectFlag = true;
        MainProject().FileOnDisk = false;
        // The working copies of all projects share one folder: a name of
        // its own keeps tests running side by side off each other's backup.
        MainProject().CurrentFileTitle = ProjectTitle().toStdString();
        MainProject().CurrentFilePath = (dir.path() + QLatin1Char('/') + ProjectTitle()).toStdString();
        main->ApplyUiState(UiEvent::NewProject);
        OpenNewProjectInputWindow(MainProject(), kind);
        Settle();
        window = &EarthPressureWindow();
    }

    // The state of a project read from disk: the file exists and Calculate asks.
    void AsOpenedProject()
    {
        MainProject().NewProjectFlag = false;
        MainProject().FileOnDisk = true;
    }

    QString ProjectPath() const { return QString::fromStdString(MainProject().CurrentFilePath); }
    QString ProjectTitle() const
    {
        return QStringLiteral("quay-%1.xlsx").arg(QFileInfo(dir.path()).fileName());
    }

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
        MainProject().AppFolder = programDir.path().toStdString();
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

    std::unique_ptr<office::Workbook> Saved() const { return office::LoadWorkbook(MainProject().CurrentFilePath); }

    QTemporaryDir dir;
    QTemporaryDir programDir;
    std::unique_ptr<ScriptedDialogs> dialogs;
    MDIFrmMain* main = nullptr;
    Frm土圧計算* window = nullptr;
    QByteArray oldBytes;
};

// ---------------------------------------------------------------- sample set A

TEST_F(CalculateCommandTest, SampleSetABuildsTheWholeWorkbook)
{
    main->ProgressBar1->setValue(37);  // left from an earlier run: the run starts the bar at 0
    QList<int> progress;
    QStringList statusAt95;
    QObject listening;  // ends the connection with the test
    QObject::connect(main->ProgressBar1, &QProgressBar::valueChanged, &listening, [&](int v) {
        progress << v;
        if (v == 5 || v == 95)
            statusAt95 << main->StatusText();
    });

    Calculate();

    // Only the closing message, in the information style.
    ASSERT_EQ(Messages(), QStringList{kDone}) << Messages().join(" | ").toStdString();
    EXPECT_EQ(dialogs->messages().front().flags, 64);
    EXPECT_EQ(progress, (QList<int>{0, 5, 10, 20, 30, 40, 50, 60, 70, 80, 85, 95, 100}));
    EXPECT_EQ(statusAt95, (QStringList{QStringLiteral("計算中:"), QStringLiteral("保存中:")}));
    EXPECT_FALSE(main->Picture1->isVisible());
    EXPECT_TRUE(main->StatusText().isEmpty());
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_FALSE(MainWindowPinned());
    EXPECT_TRUE(MainProject().NewProjectFlag);  // a new project stays new: the next run asks nothing
    EXPECT_TRUE(main->MnuPreview->isEnabled());
    EXPECT_TRUE(main->PreviewSubmenuAction("MnuRazav")->isEnabled());
    EXPECT_FALSE(main->PreviewSubmenuAction("MnuHYaita")->isEnabled());
    EXPECT_TRUE(main->ToolbarButton(3)->isEnabled());
    EXPECT_TRUE(main->ToolbarButton(5)->isEnabled());
    EXPECT_EQ(FilesInProjectFolder(), QStringList{ProjectTitle()});

    const auto book = Saved();
    EXPECT_EQ(book->activeSheet().name(), kConditions);
    EXPECT_EQ(book->findSheet("INTRO"), nullptr);

    // It prints its report only: the anchored-wall sheets stay in the file,
    // hidden. Every page carries the title at its head and its number at its foot.
    int reportSheets = 0;
    for (int i = 0; i < book->sheetCount(); ++i) {
        const office::Sheet& s = book->sheet(i);
        SCOPED_TRACE(s.name());
        bool report = false;
        for (const char* name : earth_pressure::kReportSheets)
            report = report || s.name() == name;
        reportSheets += report;
        EXPECT_EQ(s.visibility, report ? office::Visibility::Visible : office::Visibility::Hidden);
        if (!report) {  // some programs print a hidden sheet with a print area
            EXPECT_FALSE(s.pageSetup.printArea);
        }
        EXPECT_EQ(s.pageSetup.header, "&R&9サンプルデータ");
        EXPECT_EQ(s.pageSetup.footer, earth_pressure::kReportPageFooter);
    }
    EXPECT_EQ(reportSheets, 3);
    EXPECT_EQ(book->sheetCount(), 11);
    EXPECT_EQ(earth_pressure::ReportPageHeader("A&B"), "&R&9A&&B");
    EXPECT_EQ(earth_pressure::ReportPageHeader(""), "");
    EXPECT_EQ(earth_pressure::ReportPageHeader(std::string(300, 'x')).size(), 255u);
    {
        // A long title is cut at the 255 characters of the whole header,
        // counted as characters, not bytes (ReportPageFrameTest).
        std::string title(100, 'x');
        for (int i = 0; i < 160; ++i)
            title += "岸";
        const std::string header = earth_pressure::ReportPageHeader(title);
        EXPECT_EQ(header.size(), 4u + 100u + 151u * 3u);
    }

    // The saved input: raw values in the hidden, protected sheet.
    const office::Sheet& cond = book->sheet("Condition");
    EXPECT_EQ(cond.visibility, office::Visibility::Hidden);
    EXPECT_TRUE(cond.isProtected());
    EXPECT_TRUE(IsNumber(cond, "B2"));
    EXPECT_EQ(Number(cond, "B2"), 0.0);
    EXPECT_EQ(Text(cond, "B3"), "サンプルデータ");
    EXPECT_EQ(Number(cond, "B4"), 3.0);
    EXPECT_EQ(Number(cond, "B5"), -12.6);
    EXPECT_EQ(Number(cond, "B8"), 1.0);
    EXPECT_EQ(Number(cond, "B9"), 0.19);
    EXPECT_EQ(Number(cond, "B10"), 10.1);
    EXPECT_EQ(Number(cond, "B13"), 15.0);
    EXPECT_EQ(Number(cond, "B17"), 15.0);
    EXPECT_EQ(Text(cond, "B22"), "港湾");
    EXPECT_EQ(Number(cond, "B25"), 1.0);
    EXPECT_EQ(Number(cond, "B29"), 5.0);
    EXPECT_EQ(Number(cond, "C35"), -24.5);
    EXPECT_EQ(Text(cond, "D35"), "粘性土");
    EXPECT_EQ(Number(cond, "F35"), 6.3);
    EXPECT_EQ(Number(cond, "H35"), 60.0);
    EXPECT_EQ(Number(cond, "H36"), 150.0);
    EXPECT_EQ(Number(cond, "G32"), 40.0);

    // The conditions sheet: display texts and the clay row of the layer table.
    const office::Sheet& cs = book->sheet(kConditions);
    EXPECT_EQ(Text(cs, "V8"), "サンプルデータ");
    EXPECT_EQ(Text(cs, "V9"), "港湾");
    EXPECT_EQ(Text(cs, "V10"), "+3.00");
    EXPECT_EQ(Text(cs, "V11"), "-12.60");
    EXPECT_EQ(Text(cs, "V13"), "±0.00");
    EXPECT_EQ(Text(cs, "V15"), "0.19");
    EXPECT_EQ(Text(cs, "V16"), "10.1");
    EXPECT_EQ(Text(cs, "V25"), "1.00");
    EXPECT_EQ(Text(cs, "V26"), "+1.00");
    EXPECT_EQ(Text(cs, "C47"), "4");
    EXPECT_EQ(Text(cs, "H47"), "-24.50");
    EXPECT_EQ(Text(cs, "N47"), "粘性土");
    EXPECT_EQ(Text(cs, "S47"), "18.0");
    EXPECT_EQ(Text(cs, "X47"), "6.3");
    EXPECT_EQ(Text(cs, "AC47"), "-");
    EXPECT_EQ(Text(cs, "AH47"), "60.0");
    EXPECT_EQ(Text(cs, "AM47"), "±0.00");
    EXPECT_EQ(Text(cs, "AT47"), "0.00");
    EXPECT_EQ(Text(cs, "AC44"), "40.0");  // a sand row keeps its φ
    EXPECT_EQ(Text(cs, "AH44"), "-");
    // The port standard's formula blocks stay with their shapes, the fishing port's go.
    for (int i = 1; i <= 8; ++i)
        EXPECT_NE(cs.findShape("Object " + std::to_string(i)), nullptr) << i;
    for (int i = 34; i <= 45; ++i)
        EXPECT_NE(cs.findShape("Object " + std::to_string(i)), nullptr) << i;
    for (int i : {9, 10, 11, 12, 13, 14, 46, 47, 48, 49, 50, 51})
        EXPECT_EQ(cs.findShape("Object " + std::to_string(i)), nullptr) << i;

    // The figures: embedded drawings redrawn by their command text, with pictures.
    const office::Shape* section = cs.findShape("オブジェクト 33");
    ASSERT_NE(section, nullptr);
    EXPECT_FALSE(section->picture.isEmpty());
    EXPECT_GT(EntityCount(*section), 20u);
    for (const char* name : {kNormal, kSeismic}) {
        const office::Shape* figure = book->sheet(name).findShape("オブジェクト 1");
        ASSERT_NE(figure, nullptr) << name;
        EXPECT_FALSE(figure->picture.isEmpty()) << name;
        EXPECT_GT(EntityCount(*figure), 20u) << name;
    }

    // Result tables of both cases: the rows as computed, laid out.
    const earth_pressure::EarthPressureTable rows = RowsOfWindow();
    const int n00 = rows.RowCount(0, 0) + 1, n01 = rows.RowCount(0, 1) + 1;
    const int n10 = rows.RowCount(1, 0) + 1, n11 = rows.RowCount(1, 1) + 1;
    EXPECT_EQ(8 + 2 * n00, 24);   // ordinary active ends at A24
    EXPECT_EQ(51 + 2 * n01, 57);  // ordinary passive at A57
    EXPECT_EQ(n10, 18);           // seismic active: 10 + 8 records, ends at A48
    EXPECT_EQ(88 + 2 * n11, 96);  // seismic passive at A96
    const office::Sheet& normal = book->sheet(kNormal);
    EXPECT_EQ(Number(normal, "C8"), 3.0);
    // The passive table (rows 45 to 57) moved up under the active one, to row 25.
    EXPECT_EQ(Number(normal, "C31"), -12.6);
    EXPECT_EQ(Text(normal, "K31"), "砂");
    // Seabed double line on the active record that starts at the seabed.
    int seabedRecord = -1;
    for (int r = 0; r < n00; ++r)
        if (rows.Row(0, 0, r).TopLevel == -12.6)
            seabedRecord = r;
    ASSERT_GE(seabedRecord, 0);
    EXPECT_EQ(normal.format(8 + 2 * seabedRecord, 1).top.style, LineStyle::Double);
    const office::Sheet& seismic = book->sheet(kSeismic);
    EXPECT_EQ(Number(seismic, "C7"), 3.0);
    int seismicSeabed = -1;
    for (int r = 0; r < n10; ++r)
        if (rows.Row(1, 0, r).TopLevel == -12.6)
            seismicSeabed = r;
    ASSERT_GE(seismicSeabed, 0);
    const int seismicRow = seismicSeabed < 10 ? 7 + 2 * seismicSeabed : 32 + 2 * (seismicSeabed - 10);
    EXPECT_EQ(seismic.format(seismicRow, 1).top.style, LineStyle::Double);

    // The file is one that a spreadsheet tool reads too.
    const OpenpyxlRun py = RunOpenpyxl(QStringLiteral(R"(
import sys, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
c = wb["Condition"]
s = wb["計算条件と計算式"]
print(wb.sheetnames[0], c.sheet_state, c.protection.sheet, c["B2"].value, c["B4"].value,
      s["V10"].value, s["V13"].value, s["N47"].value, wb.active.title, "INTRO" in wb.sheetnames)
)"),
                                       ProjectPath());
    ASSERT_TRUE(py.ran);
    const QString& out = py.out;
    const QString& err = py.err;
    EXPECT_EQ(py.exitCode, 0) << err.toStdString();
    EXPECT_EQ(out, QStringLiteral("計算条件と計算式 hidden True 0 3 +3.00 ±0.00 粘性土 計算条件と計算式 False"))
        << out.toStdString() << err.toStdString();
}

// ---------------------------------------------------------------- failures

TEST_F(CalculateCommandTest, AFailureAfterTheTemplateOpenedKeepsTheOldWorkbookByteForByte)
{
    // A template without the sheet the run deletes last: everything has been
    // written when the run fails.
    UseChangedTemplate([](office::Workbook& b) { b.deleteSheet("INTRO"); });
    WriteOldWorkbook();
    AsOpenedProject();
    dialogs->QueueAnswer(message_answer::Yes);

    Calculate();

    EXPECT_EQ(Messages(), (QStringList{kOverwrite, kRunFailed}));
    EXPECT_EQ(dialogs->messages().back().flags, 48);
    EXPECT_EQ(ReadBytes(ProjectPath()), oldBytes);
    EXPECT_EQ(FilesInProjectFolder(), QStringList{ProjectTitle()});
    EXPECT_EQ(MainProject().ExcelStage, WorkbookStage::Idle);
    EXPECT_FALSE(WorkbookSession::IsOpen());
    EXPECT_FALSE(main->Picture1->isVisible());
    EXPECT_TRUE(main->StatusText().isEmpty());
    EXPECT_FALSE(MainWindowPinned());
    EXPECT_FALSE(main->MnuPreview->isEnabled());
}

TEST_F(CalculateCommandTest, AFailedSaveLeavesNoHalfWrittenFileAndTheOldOneBack)
{
    WriteOldWorkbook();
    AsOpenedProject();
    MainProject().FileOnDisk = false;  // saved under a new name: no question, but a backup
    // The save of the new workbook fails once it is written, before it
    // replaces the project file; the backup copy is written the same way.
    static std::string project;
    project = MainProject().CurrentFilePath;
    office::testing_hooks::beforeReplace = [](const std::string& target) {
        if (target == project)
            throw office::WorkbookError("disk full");
    };

    Calculate();

    EXPECT_EQ(Messages(), QStringList{kRunFailed});
    EXPECT_EQ(ReadBytes(ProjectPath()), oldBytes);
    EXPECT_EQ(FilesInProjectFolder(), QStringList{ProjectTitle()});
}

TEST_F(CalculateCommandTest, AFailureAfterTheSaveKeepsTheNewWorkbook)
{
    WriteOldWorkbook();
    AsOpenedProject();
    MainProject().FileOnDisk = false;
    dialogs->whileShowing = [](const ScriptedDialogs::Call& call) {
        if (call.text == kDone)
            throw std::runtime_error("the closing message could not be shown");
    };

    Calculate();

    EXPECT_EQ(Messages(), (QStringList{kDone, kRunFailed}));
    EXPECT_NE(ReadBytes(ProjectPath()), oldBytes);
    EXPECT_EQ(Saved()->sheet("Condition").value(2, 2).number(), 0.0);
    EXPECT_EQ(MainProject().ExcelStage, WorkbookStage::Idle);
}

TEST_F(CalculateCommandTest, AFailureWhileTheFiguresPinTheMainWindowUnpinsIt)
{
    // The conditions sheet is written after the pressure figures pinned the
    // window and before the soil section would unpin it.
    UseChangedTemplate([](office::Workbook& b) { b.deleteSheet(kConditions); });
    MainProject().ExcelStage = WorkbookStage::WorkbookOpen;  // left over from an earlier command: must not steer this one

    Calculate();

    EXPECT_EQ(Messages(), QStringList{kRunFailed});
    EXPECT_FALSE(MainWindowPinned());
    EXPECT_FALSE(QFile::exists(ProjectPath()));
    EXPECT_EQ(MainProject().ExcelStage, WorkbookStage::Idle);
}

TEST_F(CalculateCommandTest, AMissingFigureShapeIsReportedAndTheRunStillSaves)
{
    UseChangedTemplate([](office::Workbook& b) { b.sheet(kConditions).deleteShape("オブジェクト 33"); });

    Calculate();

    EXPECT_EQ(Messages(), (QStringList{kNoCadObject, kDone}));
    const auto book = Saved();
    EXPECT_EQ(book->sheet(kConditions).findShape("オブジェクト 33"), nullptr);
    EXPECT_NE(book->sheet(kNormal).findShape("オブジェクト 1"), nullptr);
    EXPECT_FALSE(MainWindowPinned());
}

TEST_F(CalculateCommandTest, AnOpenedProjectAnsweredYesIsReplacedAndAsksAgainNextTime)
{
    WriteOldWorkbook();
    AsOpenedProject();
    dialogs->QueueAnswer(message_answer::Yes);

    Calculate();

    ASSERT_EQ(Messages(), (QStringList{kOverwrite, kDone}));
    EXPECT_NE(ReadBytes(ProjectPath()), oldBytes);
    EXPECT_EQ(Saved()->sheet("Condition").value(2, 2).number(), 0.0);
    // The backup copy of the old workbook has done its work and is gone.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(ProjectWorkingCopyName(MainProject(), 2))));
    EXPECT_TRUE(MainProject().FileOnDisk);
    EXPECT_FALSE(MainProject().NewProjectFlag);

    dialogs->clear();
    dialogs->QueueAnswer(message_answer::No);
    Calculate();
    EXPECT_EQ(Messages(), QStringList{kOverwrite});
}

TEST_F(CalculateCommandTest, AProjectWhoseFileHasGoneCalculatesAnew)
{
    AsOpenedProject();  // the file was moved away after it was opened
    dialogs->QueueAnswer(message_answer::Yes);

    Calculate();

    EXPECT_EQ(Messages(), (QStringList{kOverwrite, kDone}));
    EXPECT_TRUE(QFile::exists(ProjectPath()));
}

TEST_F(CalculateCommandTest, FaultyInputStopsTheRunWhateverItsMessageAnswers)
{
    WriteOldWorkbook();
    AsOpenedProject();
    window->TxtHWL->SetText(QStringLiteral("+9.00"));  // above the ground level
    dialogs->QueueAnswer(message_answer::Yes);
    dialogs->QueueAnswer(0);  // a message box that answered nothing

    Calculate();

    EXPECT_EQ(Messages(), (QStringList{kOverwrite, QStringLiteral("地表面高の値は不正です。")}));
    EXPECT_EQ(ReadBytes(ProjectPath()), oldBytes);
    EXPECT_FALSE(WorkbookSession::IsOpen());
}

// What a box refuses when it is left, Calculate refuses too, whether the box
// was left or still holds the focus when Ctrl+C is pressed; so is geometry
// the run cannot work with. The message names the field, the focus goes
// there, and the old workbook keeps its bytes.
TEST_F(CalculateCommandTest, InputTheWindowWouldRefuseNeverRuns)
{
    using Box = controls::TextBox* (*)(Frm土圧計算&);
    struct Case {
        const char* name;
        Box box;
        const char* typed;  // typed over the box's text
        bool leave;         // the user leaves the box before Ctrl+C
        const char* message;
    } cases[] = {
        {"seismic 0, still in the box", [](Frm土圧計算& f) { return f.Txt設計震度; }, "0", false, "設計震度の値は不正です。"},
        {"seismic 0, box left", [](Frm土圧計算& f) { return f.Txt設計震度; }, "0", true, "設計震度の値は不正です。"},
        {"seismic 0.001, shown as 0.00 once left", [](Frm土圧計算& f) { return f.Txt設計震度; }, "0.001", false, "設計震度の値は不正です。"},
        {"water 0", [](Frm土圧計算& f) { return f.Txt水の単位体積重量; }, "0", false, "水の単位体積重量の値は不正です。"},
        {"surcharge empty", [](Frm土圧計算& f) { return f.Txt主荷重常; }, "", false, "主働側常時上載荷重の値は不正です。"},
        {"seabed empty", [](Frm土圧計算& f) { return f.Txt設計水深; }, "", false, "設計水深の値は不正です。"},
        {"first layer ends at the ground", [](Frm土圧計算& f) { return &f.Txt下側標高[0]; }, "3", false, "第1層の下側標高の値は不正です。"},
        {"first layer ends above the ground", [](Frm土圧計算& f) { return &f.Txt下側標高[0]; }, "4", true, "第1層の下側標高の値は不正です。"},
        {"layers end above the seabed", [](Frm土圧計算& f) { return f.Txt設計水深; }, "-40", true, "第5層の下側標高の値は不正です。"},
        {"hydrodynamic level above the ground", [](Frm土圧計算& f) { return f.Txt動水圧計算水位; }, "4", true, "動水圧計算水位の値は不正です。"},
        {"clay without cohesion", [](Frm土圧計算& f) { return &f.Txt粘着力[3]; }, "0", true, "第4層の粘着力cの値は不正です。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProject(0);
        WriteOldWorkbook();
        AsOpenedProject();
        QApplication::setActiveWindow(main);
        controls::TextBox* box = c.box(*window);
        typing::TypeOver(box, c.typed, c.leave ? static_cast<QWidget*>(window->Txtタイトル) : nullptr);
        dialogs->clear();
        dialogs->QueueAnswer(message_answer::Yes);
        typing::PressCtrlC(main);

        ASSERT_FALSE(Messages().isEmpty());
        EXPECT_EQ(Messages().last(), QString::fromUtf8(c.message)) << Messages().join(" | ").toStdString();
        EXPECT_FALSE(Messages().contains(kDone));
        EXPECT_EQ(ReadBytes(ProjectPath()), oldBytes);
        EXPECT_FALSE(WorkbookSession::IsOpen());
    }
}

// Before the run only the box holding the focus is left, and only when the
// user changed it since it took the focus: every other box, and a focused
// box the user has not changed, is designed with as it stands (texts with
// more decimals than the box shows on leaving, as Open writes them).
TEST_F(CalculateCommandTest, OnlyTheBoxTheUserIsEditingIsLeftBeforeTheRun)
{
    using Box = controls::TextBox* (*)(Frm土圧計算&);
    const Box rate = [](Frm土圧計算& f) { return &f.Txt増加割合[3]; };
    struct Case {
        const char* name;
        std::function<void(Frm土圧計算&)> edit;  // the focus ends where the user left it
        Box box;
        const char* shown;  // the box's text after the run
        const char* cell;   // its cell in "Condition"
        double saved;
    } cases[] = {
        {"typed with a third decimal, Ctrl+C inside the box",
         [](Frm土圧計算& f) { typing::TypeOver(f.TxtRWL, "1.125"); }, [](Frm土圧計算& f) { return f.TxtRWL; }, "+1.13",
         "B8", 1.13},
        {"two decimals in a box of one, another box in focus",
         [](Frm土圧計算& f) {
             f.Txt増加割合[3].SetText(QStringLiteral("2.14"));
             f.Txt主荷重常->setFocus();
         },
         rate, "2.14", "J35", 2.14},
        {"two decimals in a box of one that holds the focus unchanged",
         [](Frm土圧計算& f) {
             f.Txt増加割合[3].SetText(QStringLiteral("2.14"));
             f.Txt増加割合[3].setFocus();
         },
         rate, "2.14", "J35", 2.14},
        {"a digit typed and taken back",
         [](Frm土圧計算& f) {
             f.Txt増加割合[3].SetText(QStringLiteral("2.14"));
             f.Txt増加割合[3].setFocus();
             Settle();
             QTest::keyClick(&f.Txt増加割合[3], Qt::Key_5);
             QTest::keyClick(&f.Txt増加割合[3], Qt::Key_Backspace);
         },
         rate, "2.14", "J35", 2.14},
        {"the unit weight of water with two decimals",
         [](Frm土圧計算& f) {
             f.Txt水の単位体積重量->SetText(QStringLiteral("10.15"));
             f.Txt水の単位体積重量->setFocus();
         },
         [](Frm土圧計算& f) { return f.Txt水の単位体積重量; }, "10.15", "B10", 10.15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewProject(0);
        QApplication::setActiveWindow(main);
        c.edit(*window);
        Settle();
        dialogs->clear();
        typing::PressCtrlC(main);

        ASSERT_EQ(Messages(), QStringList{kDone});
        EXPECT_EQ(c.box(*window)->Text(), QString::fromUtf8(c.shown));
        EXPECT_DOUBLE_EQ(Number(Saved()->sheet("Condition"), c.cell), c.saved);
        // The sample's other texts stand as they were written.
        EXPECT_EQ(window->Txt増加割合[4].Text(), QStringLiteral("0.00"));
        EXPECT_EQ(window->TxtZ標高[4].Text(), QStringLiteral("0.00"));
    }
}

TEST_F(CalculateCommandTest, AKindWithoutCalculationKeepsTheProjectFile)
{
    WriteOldWorkbook();
    AsOpenedProject();
    MainProject().CalcKind = 2;
    dialogs->QueueAnswer(message_answer::Yes);

    Calculate();

    EXPECT_EQ(Messages(), QStringList{kOverwrite});
    EXPECT_EQ(ReadBytes(ProjectPath()), oldBytes);
}

TEST_F(CalculateCommandTest, AFailedRestoreSaysWhereTheBackupLies)
{
    UseChangedTemplate([](office::Workbook& b) { b.deleteSheet("INTRO"); });
    WriteOldWorkbook();
    AsOpenedProject();
    MainProject().FileOnDisk = false;
    // While the failure is being reported, something takes the file's place.
    dialogs->whileShowing = [this](const ScriptedDialogs::Call& call) {
        if (call.text == kRunFailed) {
            QFile::remove(ProjectPath());
            QDir().mkpath(ProjectPath());
        }
    };
    const QString backup = QString::fromStdString(ProjectWorkingCopyName(MainProject(), 2));

    Calculate();

    ASSERT_EQ(Messages().size(), 2) << Messages().join(" | ").toStdString();
    EXPECT_EQ(Messages()[0], kRunFailed);
    EXPECT_EQ(Messages()[1], BackupRestoreFailedText(backup));
    EXPECT_TRUE(Messages()[1].contains(backup));
    EXPECT_EQ(ReadBytes(backup), oldBytes);
    // The folder that holds it outlives the program; later copies go elsewhere.
    EXPECT_NE(QString::fromStdString(ProjectWorkingCopyName(MainProject(), 2)), backup);
    // The user would take the copy from there; the test leaves nothing behind.
    QDir(QFileInfo(backup).absolutePath()).removeRecursively();
}

// The anchored-wall kind whose design fails as it begins, once the earth
// pressures are done.
class DesignWithoutInputKind final : public anchored_sample::DefaultWindowKind {
public:
    RunResult Run(Project& project, WorkbookSession& session, RunDisplay& display) override
    {
        FailingDesign failing{display};
        return DefaultWindowKind::Run(project, session, failing);
    }

private:
    // The main window's display, but for the design's first status.
    struct FailingDesign final : RunDisplay {
        RunDisplay& shown;
        explicit FailingDesign(RunDisplay& d) : shown(d) {}
        void SetStatusText(const std::string& text) override
        {
            if (text == sheet_pile_design::anchored_run_status::Calculating)
                throw CalcError("控え矢板の入力を読めません");
            shown.SetStatusText(text);
        }
        void SetProgressRange(int minimum, int maximum) override { shown.SetProgressRange(minimum, maximum); }
        void SetProgress(int value) override { shown.SetProgress(value); }
        void SetProgressVisible(bool visible) override { shown.SetProgressVisible(visible); }
        void SetBusyPicture(bool show) override { shown.SetBusyPicture(show); }
        void ShowMessage(msg::Code code, msg::Style style) override { shown.ShowMessage(code, style); }
    };
};

TEST_F(CalculateCommandTest, AnAnchoredWallProjectIsNotSavedHalfDone)
{
    ScopedProjectKind<DesignWithoutInputKind> withoutInput;
    WriteOldWorkbook();
    NewProject(1);
    AsOpenedProject();
    MainProject().FileOnDisk = false;

    Calculate();

    // The earth-pressure half runs on a bar of 200 and the design that would
    // finish the workbook is not there: the user is told why and keeps the old file.
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith(kRunFailed + QChar(13) + QStringLiteral("原因: "))) << Messages()[0].toStdString();
    EXPECT_EQ(ReadBytes(ProjectPath()), oldBytes);
    EXPECT_EQ(main->ProgressBar1->maximum(), 200);
    EXPECT_FALSE(WorkbookSession::IsOpen());
}

}  // namespace
