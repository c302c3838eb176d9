// Calculate as a function of the project's input value: no window, no
// QApplication (this program makes a QGuiApplication only, so a widget on
// the way would stop it), the run's status, progress and messages on a
// display that records them.

#include "earth_pressure/CalculationDriver.h"
#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/core/SampleInput.h"
#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "shell/core/UserError.h"
#include "support/A1Cells.h"
#include "support/CalculateProject.h"
#include "support/RecordingRunDisplay.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using calculate_project::AnchoredWallInput;
using calculate_project::Calculate;
using calculate_project::EarthPressureInput;
using calculate_project::NewProject;

std::string PathIn(const QTemporaryDir& dir, const char* name)
{
    return (dir.path() + QLatin1Char('/') + QString::fromUtf8(name)).toStdString();
}

using a1_cells::IsNumber;
using a1_cells::Number;
using a1_cells::Text;

// An earth-pressure project of these texts calculated into `dir`; its
// workbook, or null after a failure of the test.
std::unique_ptr<office::Workbook> CalculatedEarthPressures(const earth_pressure::EarthPressureFormTexts& texts,
                                                           const QTemporaryDir& dir, std::string* path = nullptr)
{
    Project project = NewProject(0, EarthPressureInput(texts), PathIn(dir, "quay.xlsx"));
    RecordingRunDisplay display;
    EXPECT_EQ(Calculate(project, display), RunOutcome::Saved);
    EXPECT_TRUE(display.messages.empty());
    if (path)
        *path = project.CurrentFilePath;
    return office::LoadWorkbook(project.CurrentFilePath);
}

// Calculate, check included.
TEST(CalculateWithoutWindow, SampleSetAAndAnAnchoredWallAreSavedWithoutAnyWidget)
{
    ASSERT_STREQ(QCoreApplication::instance()->metaObject()->className(), "QGuiApplication");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    {
        Project project = NewProject(0, EarthPressureInput(earth_pressure::SampleInputTexts(0)), PathIn(dir, "quay.xlsx"));
        RecordingRunDisplay display;
        EXPECT_EQ(Calculate(project, display), RunOutcome::Saved);

        EXPECT_EQ(display.statuses, (std::vector<std::string>{"計算中:", "保存中:"}));
        EXPECT_EQ(display.maximum, 100);
        EXPECT_EQ(display.values.back(), 100);
        EXPECT_FALSE(display.visible);
        EXPECT_TRUE(display.messages.empty());
        const auto book = office::LoadWorkbook(project.CurrentFilePath);
        EXPECT_EQ(book->activeSheet().name(), earth_pressure::kConditionsAndFormulasSheet);
        EXPECT_EQ(book->sheet(earth_pressure::kConditionSheet).value(2, 2).number(), 0.0);
        EXPECT_EQ(book->findSheet(earth_pressure::kIntroSheet), nullptr);
    }
    {
        Project project = NewProject(1,
                                     AnchoredWallInput(earth_pressure::SampleInputTexts(1),
                                                       anchored_wall_fields::SampleInputTexts()),
                                     PathIn(dir, "anchored.xlsx"));
        RecordingRunDisplay display;
        EXPECT_EQ(Calculate(project, display), RunOutcome::Saved);

        EXPECT_EQ(display.maximum, 200);
        EXPECT_EQ(display.values.back(), 200);
        EXPECT_TRUE(display.messages.empty());
        const auto book = office::LoadWorkbook(project.CurrentFilePath);
        EXPECT_EQ(book->sheet(earth_pressure::kConditionSheet).value(2, 2).number(), 1.0);
        EXPECT_NEAR(book->sheet("根入長").value(35, 22).number(), 5.74, 0.005);  // V35
        EXPECT_EQ(book->sheet("支点反力及び曲げモーメント").value(186, 19).number(), 178.13);  // S186
    }
}

// The check of Calculate is a function of the input value: each kind names
// the field at fault and the window it is in, without any widget.
TEST(CalculateWithoutWindow, TheCheckNamesTheFieldAtFaultWithoutAnyWidget)
{
    struct Case {
        const char* name;
        int kind;
        std::function<void(earth_pressure::EarthPressureFormTexts&, sheet_pile_design::AnchoredWallFormTexts&)> edit;
        const char* window;
        const char* control;
        const char* label;
    } cases[] = {
        {"earth pressures", 0, [](auto& ep, auto&) { ep.TxtHWL = "+3.10"; }, "土圧", "Txt地表面高", "地表面高"},
        {"earth pressures of an anchored wall", 1, [](auto& ep, auto&) { ep.Txt鉛直角 = ""; }, "土圧", "Txt鉛直角",
         "鉛直角ψ"},
        {"tie-rod level", 1, [](auto&, auto& aw) { aw.TxtTRL = "+9.00"; }, "矢板", "TxtTRL", "タイ材取付点T.R.L"},
    };
    for (const Case& c : cases) {
        earth_pressure::EarthPressureFormTexts earth = earth_pressure::SampleInputTexts(c.kind);
        sheet_pile_design::AnchoredWallFormTexts wall = anchored_wall_fields::SampleInputTexts();
        c.edit(earth, wall);
        Project project = NewProject(c.kind, c.kind == 0 ? EarthPressureInput(earth) : AnchoredWallInput(earth, wall),
                                     "unused.xlsx");
        try {
            calculate_project::Check(project);
            ADD_FAILURE() << c.name << ": the check passed";
        } catch (const calculate_project::InputFaultFound& e) {
            EXPECT_EQ(e.fault.window.toStdString(), c.window) << c.name;
            EXPECT_EQ(e.fault.control, c.control) << c.name;
            EXPECT_EQ(e.fault.label, c.label) << c.name;
        }
    }
}

// Sample set B (one sand layer) as an earth-pressure project under the
// fishing-port standard.
TEST(CalculateWithoutWindow, SampleSetBUnderTheFishingPortStandardHasNoClayNorHydrodynamicColumns)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    earth_pressure::EarthPressureFormTexts texts = earth_pressure::SampleInputTexts(1);
    ASSERT_EQ(texts.Txt地表面高, "+3.50");
    texts.Opn港湾基準 = false;

    const auto book = CalculatedEarthPressures(texts, dir);

    const office::Sheet& cs = book->sheet(earth_pressure::kConditionsAndFormulasSheet);
    EXPECT_EQ(Text(cs, "V9"), "漁港");
    EXPECT_EQ(Text(cs, "V25"), "-");
    EXPECT_EQ(Text(cs, "V26"), "-");
    for (int i : {1, 8, 34, 45})
        EXPECT_EQ(cs.findShape("Object " + std::to_string(i)), nullptr) << i;
    for (int i : {9, 14, 46, 51})
        EXPECT_NE(cs.findShape("Object " + std::to_string(i)), nullptr) << i;
    const office::Sheet& cond = book->sheet("Condition");
    EXPECT_EQ(Text(cond, "B22"), "漁港");
    EXPECT_EQ(Number(cond, "B26"), 1.5);  // stored all the same

    // No clay: the cohesion columns are gone, so column Z holds what stood
    // right of it; no hydrodynamic pressure: nothing of it is left.
    earth_pressure::EarthPressureVariables vars;
    earth_pressure::ReadEarthPressureInputTexts(texts, vars);
    earth_pressure::EarthPressureTable rows = earth_pressure::BuildEarthPressureSublayerTable(vars, nullptr);
    earth_pressure::ComputeEarthPressureLayers(vars, rows);
    EXPECT_FALSE(rows.ClayPresent[0]);
    EXPECT_FALSE(rows.ClayPresent[1]);
    const office::Sheet& normal = book->sheet(earth_pressure::kNormalSheet);
    const office::Sheet& seismic = book->sheet(earth_pressure::kSeismicSheet);
    EXPECT_EQ(Number(normal, "C8"), 3.5);
    EXPECT_EQ(Number(seismic, "C7"), 3.5);
    // The gamma-h column AD moved four columns left into Z on both sheets.
    EXPECT_TRUE(IsNumber(normal, "Z8"));
    EXPECT_TRUE(IsNumber(seismic, "Z7"));
    for (int row = 1; row <= 120; ++row)
        for (int col = 1; col <= 90; ++col) {
            const std::string t = seismic.value(row, col).toText();
            EXPECT_EQ(t.find("動水圧"), std::string::npos) << office::ToA1(office::CellRef{row, col});
        }
}

TEST(CalculateWithoutWindow, TheSavedReportPrintsAsPagesWithItsFigures)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::string path;
    const auto book = CalculatedEarthPressures(earth_pressure::SampleInputTexts(0), dir, &path);
    // Set DORVANE_PAGES_DIR to keep the workbook and its pages as pictures for a look.
    const QString keep = qEnvironmentVariable("DORVANE_PAGES_DIR");
    if (!keep.isEmpty())
        QFile::copy(QString::fromStdString(path), keep + QStringLiteral("/sample-a.xlsx"));
    int sheetIndex = 0;
    for (const char* name : {earth_pressure::kConditionsAndFormulasSheet, earth_pressure::kNormalSheet,
                             earth_pressure::kSeismicSheet}) {
        ++sheetIndex;
        const office::SheetPainter painter(book->sheet(name));
        ASSERT_GT(painter.pageCount(), 0) << name;
        for (int page = 0; page < painter.pageCount(); ++page) {
            const QImage image = painter.renderPage(page, 72.0);
            if (!keep.isEmpty())
                painter.renderPage(page, 110.0).save(QStringLiteral("%1/%2-%3.png").arg(keep).arg(sheetIndex).arg(page + 1, 2, 10, QLatin1Char('0')));
            if (page > 0)
                continue;
            // The first page of each sheet carries its tables: plenty of ink.
            qint64 inked = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    inked += qGray(image.pixel(x, y)) < 128;
            EXPECT_GT(inked, image.width() * image.height() / 200) << name;
        }
    }
}

// A wall with no embedment length: message 10 on the run's display, and a
// failure that says it has been shown.
TEST(CalculateWithoutWindow, NoEmbedmentLengthIsShownOnTheRunsDisplay)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    earth_pressure::EarthPressureFormTexts earth = earth_pressure::SampleInputTexts(1);
    earth.Txt設計水深 = "-20.00";  // a thin layer below the seabed
    Project project =
        NewProject(1, AnchoredWallInput(earth, anchored_wall_fields::SampleInputTexts()), PathIn(dir, "anchored.xlsx"));
    RecordingRunDisplay display;

    try {
        Calculate(project, display);
        ADD_FAILURE() << "the run did not fail";
    } catch (const UserError& e) {
        EXPECT_TRUE(e.alreadyShown());
    }

    EXPECT_EQ(display.messages, (std::vector<std::pair<msg::Code, msg::Style>>{{msg::NoEmbedmentLength, msg::Warning}}));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(project.CurrentFilePath)));
}

// The earth pressures of an anchored wall: the first half of one bar, the
// result workbook handed over open for the design.
TEST(CalculateWithoutWindow, TheEarthPressuresOfAnAnchoredWallHandOverTheirOpenWorkbookAtHalfTheBar)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Project project = NewProject(1, nullptr, PathIn(dir, "anchored.xlsx"));
    RecordingRunDisplay display;
    WorkbookSession session;

    RunEarthPressureCalculation(project, earth_pressure::SampleInputTexts(1), session, display,
                                {[] { return 1.0; }, false, 200});

    EXPECT_EQ(display.maximum, 200);
    EXPECT_EQ(display.value, 100);
    EXPECT_TRUE(display.visible);
    EXPECT_TRUE(display.busy);
    EXPECT_EQ(display.statuses, std::vector<std::string>{"土圧計算中:"});
    EXPECT_EQ(project.ExcelStage, WorkbookStage::WorkbookOpen);
    // Nothing saved yet: the design goes on in the open workbook.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(project.CurrentFilePath)));
    ASSERT_TRUE(WorkbookSession::IsOpen() && WorkbookSession::Application().hasActiveWorkbook());
    const office::Workbook& book = WorkbookSession::Application().ActiveWorkbook();
    EXPECT_EQ(book.findSheet(earth_pressure::kIntroSheet), nullptr);
    EXPECT_EQ(book.sheet(earth_pressure::kConditionSheet).value(2, 2).number(), 1.0);
    EXPECT_NE(book.activeSheet().name(), earth_pressure::kIntroSheet);
    EXPECT_FALSE(MainWindowPinned());
    EXPECT_TRUE(display.messages.empty());
}

}  // namespace
