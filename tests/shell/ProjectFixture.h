#pragma once
// A main window without a project, scripted dialogs, the settings pointed at
// a file that does not exist, and project workbooks written with the engine
// into a temporary folder.

#include "support/ProjectReset.h"
#include "support/ScopedProjectKind.h"
#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/Frm土圧計算.h"
#include "earth_pressure/core/ReportSheets.h"
#include "office/ExcelApplication.h"
#include "office/Settings.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"
#include "shell/NewProjectDialog.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_input/core/AnchoredWallProjectInput.h"
#include "shell/controls/FocusChecks.h"
#include "shell/WorkbookSession.h"
#include "tests/support/ProjectReset.h"
#include "support/ProjectWindows.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace project_test {

inline void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// One soil layer of "Condition", columns C to J.
struct LayerRow {
    office::CellValue bottom, soil, gammaT, gammaS, phi, c, z0, rate;
};

// The cells of the sheet "Condition" that a calculation of the sample
// project (five layers, port standard) stores.
inline std::vector<std::pair<std::string, office::CellValue>> SampleConditionCells(int kind = 0)
{
    return {{"B2", kind},       {"B3", "サンプルデータ"}, {"B4", 3.0},  {"B5", -12.6}, {"B6", 1.5},
            {"B7", 0.0},        {"B8", 1.0},            {"B9", 0.19}, {"B10", 10.1}, {"B12", 30.0},
            {"B13", 15.0},      {"B15", 0.0},           {"B16", 0.0}, {"B17", 15.0}, {"B18", 0.0},
            {"B19", 0.0},       {"B20", 0.0},           {"B22", "港湾"}, {"B25", 1.0}, {"B26", 1.0},
            {"B29", 5}};
}

inline std::vector<LayerRow> SampleLayers()
{
    return {{-8.1, "砂質土", 18.0, 10.0, 40.0, 0.0, 0.0, 0.0},
            {-11.0, "砂質土", 18.0, 10.0, 34.0, 0.0, 0.0, 0.0},
            {-17.5, "砂質土", 18.0, 10.0, 38.0, 0.0, 0.0, 0.0},
            {-24.5, "粘性土", 18.0, 6.3, 30.0, 60.0, 0.0, 0.0},
            {-32.0, "粘性土", 18.0, 7.7, 30.0, 150.0, 0.0, 0.0}};
}

// The sheets a project workbook of the earth-pressure kind holds.
inline const auto& kResultSheets = earth_pressure::kReportSheets;

// Writes a project workbook: the result sheets (each with its name in A1)
// and "Condition", hidden and protected as a calculation leaves it.
// `edit` may change the cells before they are written.
inline void WriteProjectWorkbook(const std::string& path,
                                 std::vector<std::pair<std::string, office::CellValue>> cells,
                                 std::vector<LayerRow> layers,
                                 const std::function<void(office::Sheet&)>& edit = {})
{
    office::Workbook book;
    for (int i = 0; i < 3; ++i)
        book.addSheet(kResultSheets[i]).setValue("A1", kResultSheets[i]);
    office::Sheet& condition = book.addSheet("Condition");
    for (auto& [address, value] : cells)
        condition.setValue(address, value);
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const std::string r = std::to_string(32 + i);
        const LayerRow& l = layers[i];
        const std::pair<const char*, const office::CellValue*> columns[] = {
            {"C", &l.bottom}, {"D", &l.soil}, {"E", &l.gammaT}, {"F", &l.gammaS},
            {"G", &l.phi},    {"H", &l.c},    {"I", &l.z0},     {"J", &l.rate}};
        for (const auto& [column, value] : columns)
            condition.setValue(std::string(column) + r, *value);
    }
    if (edit)
        edit(condition);
    if (!condition.isProtected())
        condition.protection = office::MakeSheetProtection(office::settings::SheetPassword(), 1000);
    condition.visibility = office::Visibility::Hidden;
    office::SaveWorkbook(book, path);
}

inline QByteArray FileBytes(const std::string& path)
{
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An anchored-wall kind stood in for: its earth-pressure half is the real
// one, its own window only records what it is asked ("read", "show",
// "hide", and "unload" of a shown window).
class StandInAnchoredWallKind final : public AnchoredWallKind {
public:
    // What it was asked, also through its windows, which change nothing of a kind.
    mutable QStringList calls;
    mutable bool loaded = false;
    // Runs after the earth-pressure block was read, with the workbook still open.
    std::function<void()> onRead;

    std::shared_ptr<ProjectInput> ReadSavedInput(WorkbookSession& session, const ReadProgress& progress) const override
    {
        auto input = std::make_shared<AnchoredWallProjectInput>();
        input->earthPressure = EarthPressures().ReadSavedInput(session, progress);
        calls << "read";
        if (onRead)
            onRead();
        if (WorkbookSession::IsOpen() && WorkbookSession::Application().hasActiveWorkbook())
            WorkbookSession::Application().CloseActiveWorkbook();
        WorkbookSession::Release();
        return input;
    }
    // Its own window shows nothing.
    void ShowInput(const Project& project) const override { EarthPressureSteps::ShowInput(project); }
    void ShowWindow() const override
    {
        calls << "show";
        loaded = true;
    }
    void HideWindow() const override { calls << "hide"; }
    void UnloadWindow() const override
    {
        if (loaded)
            calls << "unload";
        loaded = false;
    }
};

using StandInAnchoredWall = ScopedProjectKind<StandInAnchoredWallKind>;

class ProjectFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        office::settings::SetFilePath(dir.filePath(QStringLiteral("missing.ini")));
        // Working copies go into this test's folder, not the user's.
        oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", dir.path().toLocal8Bit());
        controls::FocusChecks::Reset();
        UnloadEarthPressureWindow();
        controls::Unload<Frm新規>();
        controls::Unload<MDIFrmMain>();
        Settle();
        ResetProjectState();
        dialogs = std::make_unique<ScriptedDialogs>();
        main = &MainWindow();
        main->show();
        Settle();
    }

    void TearDown() override
    {
        UnloadEarthPressureWindow();
        controls::Unload<Frm新規>();
        controls::Unload<MDIFrmMain>();
        Settle();
        WorkbookSession::Release();
        dialogs.reset();
        office::settings::SetFilePath(QString());
        if (oldTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", oldTmp);
    }

    std::string Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)).toStdString(); }

    QStringList Messages() const
    {
        QStringList texts;
        for (const auto& call : dialogs->messages())
            texts << call.text;
        return texts;
    }

    // Opens the file through File>Open.
    void OpenThroughMenu(const std::string& path)
    {
        dialogs->QueueFile(QString::fromStdString(path));
        main->MnuOpen->trigger();
        Settle();
    }

    QTemporaryDir dir;
    QByteArray oldTmp;
    std::unique_ptr<ScriptedDialogs> dialogs;
    MDIFrmMain* main = nullptr;
};

}  // namespace project_test
