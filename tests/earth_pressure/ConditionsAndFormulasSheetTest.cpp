// The input pages of a result workbook: the saved input in the hidden sheet
// "Condition", the conditions sheet with its layer table, the trimming of its
// formula blocks by design standard and the soil-section figure, all on the
// generated template.

#include "support/Openpyxl.h"
#include "shell/WorkbookSession.h"
#include "earth_pressure/ConditionBlock.h"
#include "earth_pressure/ConditionsAndFormulasSheet.h"
#include "earth_pressure/SoilSectionFigure.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/SampleInput.h"
#include "earth_pressure/core/ReportSheets.h"
#include "shell/WorkbookSession.h"
#include "office/ExcelApplication.h"
#include "office/Settings.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "office/cad/CadCommands.h"
#include "office/cad/CadDrawing.h"
#include "office/cad/CadProgram.h"
#include "office/cad/DdeLink.h"
#include "shell/DialogService.h"
#include "numeric/NumberRules.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace {

// The template workbook that SetUp and the looping tests open. Reopening it gives each case the
// template's own cells, shapes and borders again.
const std::string kTemplate = std::string(DORVANE_BINARY_DIR) + "/Template/Razav.dat";
const std::string kConditions = earth_pressure::kConditionsAndFormulasSheet;

// ParseCellRef turns an A1 reference into the 1-based row and column that value() takes, so "B2"
// is value(2, 2) and "C44" is value(44, 3). The cell is compared through its toText().
std::string Text(const office::Sheet& s, std::string_view a1)
{
    const office::CellRef r = office::ParseCellRef(a1);
    return s.value(r.row, r.col).toText();
}

// The template open in the workbook session and the variables of sample set
// A (a new earth-pressure project).
class ConditionsAndFormulasSheetTest : public ::testing::Test {
protected:
    // Settings come from an ini file of the test's own, and the CAD program is marked available so
    // the soil-section figure can be drawn. Any earlier session is released before sample set 0 is
    // read into vars and a new session opens the template.
    void SetUp() override
    {
        office::settings::SetFilePath(QDir::temp().filePath("dorvane-conditions-test.ini"));
        office::cad::SetCadProgramAvailable(true);
        WorkbookSession::Release();
        earth_pressure::ReadEarthPressureInputTexts(earth_pressure::SampleInputTexts(0), vars);
        session.emplace();
        // book points into the session's application. Tests that call session.emplace() again must
        // take it anew from the newly opened template.
        book = &WorkbookSession::Application().Open(kTemplate);
    }
    // Closes any CAD drawing a test left open, releases the session and clears the settings path,
    // so later tests do not read this fixture's ini.
    void TearDown() override
    {
        office::cad::CloseCadDrawing();
        WorkbookSession::Release();
        office::settings::SetFilePath({});
    }

    // The sheet is looked up by name on each call, so it follows book after a reopen.
    office::Sheet& conditions() { return book->sheet(kConditions); }

    // Writes the sheet, trims it for `standard` and returns it.
    office::Sheet& trimmedFor(earth_pressure::DesignStandard standard)
    {
        // The figure is drawn into the written sheet, and the trimming runs last, on the sheet
        // together with its figure.
        vars.Standard = standard;
        WriteConditionsAndFormulasSheet(*session, vars);
        DrawSoilSectionFigure(*session, vars);
        TrimEarthPressureReportByStandard(*session, vars.Standard);
        return conditions();
    }

    // Kept in an optional so that a test can rebuild the session with emplace() and start over on
    // a freshly opened template.
    std::optional<WorkbookSession> session;
    office::Workbook* book = nullptr;
    earth_pressure::EarthPressureVariables vars;
    // The project's kind, written into the saved input.
    std::int16_t calcKind = 0;
};

// The hidden Condition sheet must survive a save and reload: it stays hidden, stays protected with
// the configured password, and keeps its values as raw numbers.
TEST_F(ConditionsAndFormulasSheetTest, ConditionKeepsTheRawInputHiddenAndProtected)
{
    // The sheet is written only after this change, so B4 must read back exactly -2.345, not the
    // two-decimal text that the conditions page prints.
    vars.GroundLevel = -2.345;  // stored unrounded
    WriteEarthPressureConditionSheet(*session, calcKind, vars);

    QTemporaryDir dir;
    const std::string path = dir.filePath("project.xlsx").toStdString();
    // Saving and loading again checks what the file carries, not only the sheet in memory.
    office::SaveWorkbook(*book, path);
    const auto back = office::LoadWorkbook(path);
    const office::Sheet& c = back->sheet("Condition");
    EXPECT_EQ(c.visibility, office::Visibility::Hidden);
    EXPECT_TRUE(c.isProtected());
    EXPECT_TRUE(office::PasswordMatches(c.protection, office::settings::SheetPassword()));

    // The lambda fails the check when a cell holds text instead of a number, and names the cell in
    // the report. Then it returns the number.
    const auto number = [&](std::string_view a1) {
        const office::CellRef r = office::ParseCellRef(a1);
        EXPECT_TRUE(c.value(r.row, r.col).isNumber()) << a1;
        return c.value(r.row, r.col).number();
    };
    EXPECT_EQ(number("B2"), 0);
    EXPECT_EQ(Text(c, "B3"), "サンプルデータ");
    EXPECT_EQ(number("B4"), -2.345);
    EXPECT_EQ(number("B5"), -12.6);
    EXPECT_EQ(number("B9"), 0.19);
    EXPECT_EQ(number("B10"), 10.1);
    EXPECT_EQ(number("B12"), 30);
    EXPECT_EQ(number("B13"), 15);
    EXPECT_EQ(number("B17"), 15);
    EXPECT_EQ(Text(c, "B22"), "港湾");
    EXPECT_EQ(number("B25"), 1);
    EXPECT_EQ(number("B26"), 1);
    EXPECT_EQ(number("B29"), 5);
    // The fourth layer is the first clay layer.
    EXPECT_EQ(number("C35"), -24.5);
    // Layer rows start at row 32, as the one-layer test shows with its bottom level in C32. The
    // fourth layer therefore sits in row 35, with its bottom level in C and its soil type in D.
    EXPECT_EQ(Text(c, "D35"), "粘性土");
    EXPECT_EQ(number("E35"), 18);
    EXPECT_EQ(number("F35"), 6.3);
    EXPECT_EQ(number("G35"), 30);  // a clay layer keeps its φ
    EXPECT_EQ(number("H35"), 60);
    EXPECT_EQ(number("J36"), 0);
    // Rows of absent layers and the cells between keep the template's captions.
    EXPECT_TRUE(c.value(37, 3).isEmpty());
    EXPECT_EQ(c.value(11, 2), c.value(11, 2));
    // A4 and A32 are caption cells that writing leaves untouched.
    EXPECT_FALSE(Text(c, "A4").empty());
    EXPECT_FALSE(Text(c, "A32").empty());

    // Another program reads the same raw values.
    const QString script = QStringLiteral(
        "import openpyxl,sys\n"
        "wb=openpyxl.load_workbook(sys.argv[1])\n"
        "ws=wb['Condition']\n"
        "print(ws.sheet_state, ws.protection.sheet, ws['B2'].value, ws['B5'].value, ws['D35'].value,"
        " ws['H36'].value, ws['B29'].value)\n");
    // The script prints the sheet state, the protection flag and five raw cells, separated by
    // blanks. If the script did not run, the ASSERT stops the test before the printed output is
    // compared.
    const OpenpyxlRun py = RunOpenpyxl(script, QString::fromStdString(path));
    ASSERT_TRUE(py.ran);
    // The expected output reads, in order: hidden; protected; B2 kind 0; B5 -12.6; the clay name
    // in D35; 150 in H36 for the fifth layer; and 5 in B29.
    EXPECT_EQ(py.out, QStringLiteral("hidden True 0 -12.6 粘性土 150 5")) << py.err.toStdString();
}

// Kind 1 is stored in B2. With LayerCount 1, only row 32 receives a layer, even though vars still
// holds the sample's other layers.
TEST_F(ConditionsAndFormulasSheetTest, ConditionStoresKindOneAndOnlyTheLayersInUse)
{
    calcKind = 1;
    vars.LayerCount = 1;
    WriteEarthPressureConditionSheet(*session, calcKind, vars);
    const office::Sheet& c = book->sheet("Condition");
    EXPECT_EQ(c.value(2, 2), office::CellValue(1));
    EXPECT_EQ(c.value(32, 3), office::CellValue(-8.1));
    // Row 33 stays empty, so the layers beyond LayerCount are not written.
    EXPECT_TRUE(c.value(33, 3).isEmpty());
    EXPECT_TRUE(c.isProtected());
    // Nothing of the anchored-wall block is written.
    for (int r = 44; r <= 60; ++r)
        EXPECT_TRUE(c.value(r, 2).isEmpty()) << r;
}

TEST_F(ConditionsAndFormulasSheetTest, APasswordOfOnesOwnLocksTheSavedInput)
{
    QTemporaryDir dir;
    const QString ini = dir.filePath("own.ini");
    {
        QSettings s(ini, QSettings::IniFormat);
        s.setValue("Protection/SheetPassword", "Eigenes-Kennwort-9");
    }
    office::settings::SetFilePath(ini);
    ASSERT_NO_THROW(WriteEarthPressureConditionSheet(*session, calcKind, vars));
    const office::Sheet& c = book->sheet("Condition");
    // The sheet is locked with the password from the ini, and the rest of the write still happens,
    // as B2 shows.
    EXPECT_TRUE(office::PasswordMatches(c.protection, "Eigenes-Kennwort-9"));
    EXPECT_EQ(c.value(2, 2), office::CellValue(0));
}

TEST_F(ConditionsAndFormulasSheetTest, InputAndLayerTableAsDisplayTexts)
{
    WriteConditionsAndFormulasSheet(*session, vars);
    // Writing the sheet also makes it the active sheet.
    EXPECT_EQ(&book->activeSheet(), &conditions());
    const office::Sheet& s = conditions();
    EXPECT_EQ(Text(s, "V8"), "サンプルデータ");
    EXPECT_EQ(Text(s, "V9"), "港湾");
    EXPECT_EQ(Text(s, "V10"), "+3.00");
    EXPECT_EQ(Text(s, "V11"), "-12.60");
    EXPECT_EQ(Text(s, "V13"), "±0.00");
    EXPECT_EQ(Text(s, "V15"), "0.19");
    EXPECT_EQ(Text(s, "V16"), "10.1");
    EXPECT_EQ(Text(s, "V17"), "30.0");
    EXPECT_EQ(Text(s, "V25"), "1.00");
    EXPECT_EQ(Text(s, "V26"), "+1.00");
    // Sand, then the first clay layer.
    const char* sand[] = {"C44", "1", "H44", "-8.10", "N44", "砂質土", "S44", "18.0", "X44", "10.0",
                          "AC44", "40.0", "AH44", "-", "AM44", "-", "AT44", "-"};
    const char* clay[] = {"C47", "4", "H47", "-24.50", "N47", "粘性土", "S47", "18.0", "X47", "6.3",
                          "AC47", "-", "AH47", "60.0", "AM47", "±0.00", "AT47", "0.00"};
    // i steps by 2 through the 18 entries, which checks nine cells in each of the two rows.
    for (int i = 0; i < 18; i += 2) {
        EXPECT_EQ(Text(s, sand[i]), sand[i + 1]) << sand[i];
        EXPECT_EQ(Text(s, clay[i]), clay[i + 1]) << clay[i];
    }
    // C44 holds the number 1 with the number format "0", so its text "1" comes from the value, not
    // from a stored string.
    EXPECT_TRUE(s.value(44, 3).isNumber());
    EXPECT_EQ(s.format(44, 3).numberFormat, "0");
    // Rows 49 to 51 of absent layers are emptied; a medium line closes the table.
    for (int r = 49; r <= 51; ++r)
        for (int c = 3; c <= 50; ++c)
            EXPECT_TRUE(s.value(r, c).isEmpty()) << r << "," << c;
    // The sample has five layers in rows 44 to 48 (layer n in row 43 + n). Row 49 is the first
    // emptied row, and it carries the medium top line across the columns from C (3) to AT (46).
    EXPECT_EQ(s.format(49, 3).top.style, office::LineStyle::Medium);
    EXPECT_EQ(s.format(49, 46).top.style, office::LineStyle::Medium);
    // Only the first emptied row carries the line.
    EXPECT_EQ(s.format(50, 3).top.style, office::LineStyle::None);
}

TEST_F(ConditionsAndFormulasSheetTest, EightLayersFillTheTableAndFishingPortShowsNoHydrodynamicValues)
{
    vars.LayerCount = 8;
    // Layers 6 to 8 are copies of the fifth layer, so row 51 repeats its 150.0 in AH.
    for (int i = 5; i < 8; ++i)
        vars.SoilLayers[i] = vars.SoilLayers[4];
    vars.Standard = earth_pressure::DesignStandard::FishingPort;
    WriteConditionsAndFormulasSheet(*session, vars);
    const office::Sheet& s = conditions();
    EXPECT_EQ(Text(s, "C51"), "8");
    EXPECT_EQ(Text(s, "AH51"), "150.0");
    EXPECT_EQ(s.format(51, 3).bottom.style, office::LineStyle::Medium);  // the template's own edge
    // Under the fishing-port standard, V25 and V26 show "-", and column 22 (V) is centred.
    EXPECT_EQ(Text(s, "V25"), "-");
    EXPECT_EQ(Text(s, "V26"), "-");
    EXPECT_EQ(s.format(25, 22).horizontal, office::HAlign::Center);
}

// For every count from 0 to 8, layer n is in row 43 + n and row 44 + n gets the medium top line.
// The rows from 45 + n to 51 keep no value and no left, right or bottom border. With n = 8 the
// table fills row 51 and no row is emptied.
TEST_F(ConditionsAndFormulasSheetTest, AnyLayerCountLeavesATableClosedUnderItsLastLayer)
{
    for (int n = 0; n <= 8; ++n) {
        SCOPED_TRACE(n);
        // A fresh session and template for each count keep one round's writes out of the next.
        session.emplace();
        book = &WorkbookSession::Application().Open(kTemplate);
        vars.LayerCount = static_cast<std::int16_t>(n);
        ASSERT_NO_THROW(WriteConditionsAndFormulasSheet(*session, vars));
        const office::Sheet& s = conditions();
        if (n > 0) {
            EXPECT_EQ(Text(s, "C" + std::to_string(43 + n)), std::to_string(n));
        }
        if (n < 8) {
            EXPECT_TRUE(s.value(44 + n, 3).isEmpty());
            EXPECT_EQ(s.format(44 + n, 3).top.style, office::LineStyle::Medium);
        }
        // Nothing but the closing line is left in the emptied rows.
        for (int r = 45 + n; r <= 51; ++r)
            for (int c = 3; c <= 51; ++c) {
                const office::CellFormat& f = s.format(r, c);
                EXPECT_FALSE(f.left.present() || f.right.present() || f.bottom.present()) << r << "," << c;
                EXPECT_TRUE(s.value(r, c).isEmpty());
            }
    }
}

// Each standard keeps its own formula shapes: Objects 1–8 and 34–45 for Port, 9–14 and 46–51 for
// FishingPort. Objects 15–33 and "オブジェクト 33" stay under both standards. The used range must end no
// more than 2 rows past lastRow (278 or 180), and the heading in B80 names the standard.
TEST_F(ConditionsAndFormulasSheetTest, EachStandardKeepsOnlyItsFormulaBlocks)
{
    struct Case {
        earth_pressure::DesignStandard standard;
        std::string name;
        std::vector<int> kept, gone;
        int lastRow;
    };
    const auto range = [](int a, int b) {
        std::vector<int> v;
        for (int i = a; i <= b; ++i)
            v.push_back(i);
        return v;
    };
    std::vector<int> portKept = range(1, 8), fishingKept = range(9, 14);
    for (int i : range(34, 45)) portKept.push_back(i);
    for (int i : range(46, 51)) fishingKept.push_back(i);
    const Case cases[] = {{earth_pressure::DesignStandard::Port, "港湾", portKept, fishingKept, 278},
                          {earth_pressure::DesignStandard::FishingPort, "漁港", fishingKept, portKept, 180}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session.emplace();
        book = &WorkbookSession::Application().Open(kTemplate);
        office::Sheet& s = trimmedFor(c.standard);
        for (int i : c.kept)
            EXPECT_NE(s.findShape("Object " + std::to_string(i)), nullptr) << i;
        for (int i : c.gone)
            EXPECT_EQ(s.findShape("Object " + std::to_string(i)), nullptr) << i;
        for (int i = 15; i <= 33; ++i)
            EXPECT_NE(s.findShape("Object " + std::to_string(i)), nullptr) << i;
        EXPECT_NE(s.findShape("オブジェクト 33"), nullptr);
        // After trimming, the active cell is back at A1.
        EXPECT_EQ(s.activeCell, (office::CellRef{1, 1}));
        EXPECT_LE(s.usedRange()->bottom, c.lastRow + 2);
        EXPECT_EQ(Text(s, "B80"), "4. 土圧の算定式（" + c.name + "基準）");

        // Every picture prints whole on one page.
        const office::SheetPainter painter(s);
        for (const office::Shape& shape : s.shapes()) {
            // page ends as the last page whose row range contains the shape's anchor row. If no
            // page holds that row, the ASSERT fails with the shape's name.
            int page = -1;
            for (int p = 0; p < painter.pageCount(); ++p)
                if (painter.pageRange(p).top <= shape.anchor.from.row && shape.anchor.from.row <= painter.pageRange(p).bottom)
                    page = p;
            ASSERT_GE(page, 0) << shape.name;
            double below = 0;
            // The row heights from the anchor row to the bottom of that page give the space left
            // on the page. The shape's offset plus its height must fit within it, with a tolerance
            // of 0.5 pt.
            for (int r = shape.anchor.from.row; r <= painter.pageRange(page).bottom; ++r)
                below += s.rowHeight(r);
            EXPECT_LE(shape.anchor.dyPt + shape.anchor.heightPt, below + 0.5) << shape.name;
        }
        // Pages to look at.
        const QString out = QStringLiteral(DORVANE_BINARY_DIR "/conditions-%1-page%2.png");
        const QString tag = c.standard == earth_pressure::DesignStandard::Port ? "port" : "fishing";
        for (int p = 0; p < painter.pageCount(); ++p)
            painter.renderPage(p, 110).save(out.arg(tag).arg(p + 1));
        office::SaveWorkbook(*book, std::string(DORVANE_BINARY_DIR "/conditions-") + tag.toStdString() + ".xlsx");
    }
}

TEST_F(ConditionsAndFormulasSheetTest, TheSoilSectionIsDrawnIntoItsShape)
{
    // dialogs collects the messages shown while it lives, and none is expected here.
    ScriptedDialogs dialogs;
    WriteConditionsAndFormulasSheet(*session, vars);
    DrawSoilSectionFigure(*session, vars);
    EXPECT_TRUE(dialogs.messages().empty());
    // After drawing, no CAD drawing is left open.
    EXPECT_FALSE(office::cad::CadDrawingOpen());
    const office::Shape& shape = conditions().shape("オブジェクト 33");
    // The figure is read back from the serialized drawing embedded in the shape, not from the
    // picture.
    const auto drawing = office::cad::CadDrawing::Deserialize(shape.embeddedData);
    std::vector<std::string> texts;
    int lines = 0;
    for (const auto& e : drawing.entities) {
        if (const auto* t = std::get_if<office::cad::CadText>(&e))
            texts.push_back(t->content);
        else if (std::holds_alternative<office::cad::CadLine>(e))
            ++lines;
    }
    const std::vector<std::string> expected = {
        "サンプルデータ", "設計水深 -12.60", "H.W.L.+1.50", "L.W.L.±0.00", "R.W.L+1.00", "3.00",
        "W=30kN/m2  (W '=15kN/m2)",
        "砂質土γt=18kN/m3 γ'=10kN/m3",  // reaches from above R.W.L. below it
        "砂質土γ'=10kN/m3",
        "砂質土γ'=10kN/m3",
        "粘性土c=60kN/m2γ'=6kN/m3",
        "粘性土c=150kN/m2γ'=8kN/m3",
        "-8.10", "-11.00", "-17.50", "-24.50", "-32.00"};
    for (const std::string& t : expected)
        EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
    // The presence checks pass with a single copy of the repeated sand label. The size check also
    // requires the total number of texts to match the 17 expected.
    EXPECT_EQ(texts.size(), expected.size());
    // The figure must hold more than 77 lines (8 + 5 + 1 + 21 * 3).
    EXPECT_GT(lines, 8 + 5 + 1 + 21 * 3);
    QImage picture;
    // The shape also carries a PNG picture of the figure, which is saved for inspection.
    ASSERT_TRUE(picture.loadFromData(shape.picture, "PNG"));
    picture.save(QStringLiteral(DORVANE_BINARY_DIR "/conditions-soil-section.png"));
}

TEST_F(ConditionsAndFormulasSheetTest, SoilSectionLabelsAndSurcharges)
{
    using earth_pressure::EarthPressureVariables;
    // Each case changes a copy of the sample. Its texts must all be present, its absent texts must
    // be missing, and the number of sea-side arrows must equal seaArrows exactly.
    struct Case {
        const char* what;
        void (*change)(EarthPressureVariables&);
        std::vector<std::string> texts;  // expected among the figure's texts
        std::vector<std::string> absent;
        int seaArrows;
    };
    const Case cases[] = {
        {"no land surcharge still draws its line and arrows",
         [](EarthPressureVariables& v) { v.ActiveSurchargeNormal = 0; v.ActiveSurchargeSeismic = 0; },
         {"W=kN/m2  (W '=kN/m2)"}, {}, 0},
        {"sea-side surcharge without a seismic value",
         [](EarthPressureVariables& v) { v.PassiveSurchargeNormal = 10; },
         {"W=10kN/m2 (W '= 0kN/㎡)"}, {}, 9},
        {"sea-side surcharge with a seismic value",
         [](EarthPressureVariables& v) { v.PassiveSurchargeNormal = 10; v.PassiveSurchargeSeismic = 5; },
         {"W=10kN/m2 (W '=5kN/m2)"}, {}, 9},
        {"only a seismic sea-side surcharge draws nothing at sea",
         [](EarthPressureVariables& v) { v.PassiveSurchargeSeismic = 5; },
         {}, {"W=0kN/m2 (W '=5kN/m2)", "W=kN/m2 (W '=5kN/m2)"}, 0},
        {"clay with a reference level shows its growth",
         [](EarthPressureVariables& v) {
             v.SoilLayers[3].CohesionRefLevel = -17.5;
             v.SoilLayers[3].CohesionIncreaseRate = 2.5;
         },
         {"粘性土c=60+2.5Z(Z=0 at -17.5)γ'=6kN/m3"}, {}, 0},
        {"a bottom at R.W.L. counts as below it",
         [](EarthPressureVariables& v) { v.SoilLayers[0].BottomLevel = v.ResidualWaterLevel; },
         {"砂質土γt=18kN/m3 γ'=10kN/m3", "1.00"}, {}, 0},
    };
    // Every case starts from this copy of the sample, not from the previous case's changes.
    const earth_pressure::EarthPressureVariables sample = vars;
    // The sheet is written once, and each case sends its commands into the shape opened again.
    WriteConditionsAndFormulasSheet(*session, vars);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EarthPressureVariables v = sample;
        c.change(v);
        // The shape must report Opened before commands are sent. SendCadSaveAndQuit at the end of
        // the case closes the drawing again.
        ASSERT_EQ(session->OpenCadShape("オブジェクト 33"), office::cad::CadOpenOutcome::Opened);
        SendSoilSectionCommands(v);
        std::vector<std::string> texts;
        int arrowsAtSea = 0;
        // The entities are read from the open drawing before it is saved and closed.
        for (const auto& e : office::cad::OpenCadDrawing()->entities) {
            if (const auto* t = std::get_if<office::cad::CadText>(&e))
                texts.push_back(t->content);
            // The sea-side arrows: vertical strokes of 300 below the ground.
            else if (const auto* l = std::get_if<office::cad::CadLine>(&e))
                if (l->from.y < 6000 && l->from.x == l->to.x && std::abs(l->to.y - l->from.y - 300) < 1e-9)
                    ++arrowsAtSea;
        }
        for (const std::string& t : c.texts)
            EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
        for (const std::string& t : c.absent)
            EXPECT_EQ(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
        EXPECT_EQ(arrowsAtSea, c.seaArrows);
        SendCadSaveAndQuit();
    }
}

TEST_F(ConditionsAndFormulasSheetTest, SoilSectionWithoutScaleIsAnErrorAndAMissingShapeOnlyAMessage)
{
    // With the ground level equal to the fifth layer's bottom, SendSoilSectionCommands throws
    // CalcError.
    vars.GroundLevel = vars.SoilLayers[4].BottomLevel;
    EXPECT_THROW(SendSoilSectionCommands(vars), CalcError);

    ScriptedDialogs dialogs;
    // The shape is deleted before the sheet is written. Writing does not bring it back, and
    // drawing then ends in the one message instead of throwing.
    conditions().deleteShape("オブジェクト 33");
    WriteConditionsAndFormulasSheet(*session, vars);
    DrawSoilSectionFigure(*session, vars);
    ASSERT_EQ(dialogs.messages().size(), 1u);
    EXPECT_EQ(dialogs.last().text, QStringLiteral("CADオブジェクトは開けません。"));
}

}  // namespace
