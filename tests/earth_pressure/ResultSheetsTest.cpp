// The earth-pressure result sheets filled from the sample projects on the
// generated template: table ends, the layout of both cases, the seabed
// lines, the clay and hydrodynamic columns by standard, the figures in the
// embedded drawings, and the printed pages.

#include "support/Openpyxl.h"
#include "earth_pressure/PressureFigure.h"
#include "earth_pressure/ResultSheets.h"

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "earth_pressure/core/ReportSheets.h"
#include "shell/WorkbookSession.h"
#include "earth_pressure/core/SampleInput.h"
#include "shell/WorkbookSession.h"
#include "office/ExcelApplication.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "office/cad/CadCommands.h"
#include "office/cad/CadDrawing.h"
#include "office/cad/CadLink.h"
#include "office/cad/DdeLink.h"
#include "office/cad/CadProgram.h"
#include "shell/DialogService.h"
#include "numeric/NumberRules.h"
#include "tests/support/ProjectReset.h"

#include <QDir>
#include <QTemporaryDir>
#include <QImage>
#include <QProcess>
#include <QProgressBar>

#include <optional>

#include <gtest/gtest.h>

#include <algorithm>
#include <variant>

namespace office {
void PrintTo(const CellValue& v, std::ostream* os)
{
    *os << (v.isText() ? "\"" + v.text() + "\"" : v.isEmpty() ? std::string("(empty)") : v.toText());
}
}  // namespace office

namespace {

using earth_pressure::EarthPressureFormTexts;

// The records the writers are given, as a run hands them over, and the
// table ends the fill returns.
earth_pressure::EarthPressureRecords Records;
ResultTableEnds Ends;

const char* kNormal = earth_pressure::kNormalSheet;
const char* kSeismic = earth_pressure::kSeismicSheet;

// Three sand layers over two clay layers, port standard.
EarthPressureFormTexts SampleA()
{
    return earth_pressure::SampleInputTexts(0);
}

// One sand layer; here under the fishing-port standard.
EarthPressureFormTexts SampleB()
{
    EarthPressureFormTexts t = earth_pressure::SampleInputTexts(1);
    t.Opn港湾基準 = false;
    return t;
}

void Compute(const EarthPressureFormTexts& texts)
{
    earth_pressure::ReadEarthPressureInputTexts(texts, Records.Vars);
    earth_pressure::BuildEarthPressureSublayerTable(Records.Vars, std::nullopt, Records.Rows);
    earth_pressure::ComputeEarthPressureLayers(Records.Vars, Records.Rows);
}

class ResultSheetsTest : public ::testing::Test {
protected:
    std::optional<WorkbookSession> session;
    void SetUp() override
    {
        office::cad::SetCadProgramAvailable(true);
        MainProject().AppFolder = DORVANE_BINARY_DIR;
        session.emplace();
    }
    void TearDown() override
    {
        office::cad::CloseCadDrawing();
        office::cad::SetCadProgramAvailable(true);
        UnpinMainWindow();
        WorkbookSession::Release();
    }

    void FillAndLayOut()
    {
        QProgressBar bar;
        bar.setMaximum(100);
        bar.setValue(10);
        Ends = FillEarthPressureTemplate(*session, TemplatePath(MainProject().AppFolder), Records, [&bar] { bar.setValue(bar.value() + 10); });
        EXPECT_EQ(bar.value(), 70);
        EXPECT_TRUE(MainWindowPinned());
        EXPECT_EQ(WorkbookSession::Application().ActiveWorkbook().activeSheet().name(), kSeismic);
        LayoutEarthPressureResultSheets(*session, Records, Ends);
        EXPECT_EQ(WorkbookSession::Application().ActiveWorkbook().activeSheet().name(), kSeismic);
        EXPECT_EQ(WorkbookSession::Application().ActiveSheet().activeCell, (office::CellRef{1, 1}));
    }

    office::Sheet& Sheet(const char* name) { return WorkbookSession::Application().ActiveWorkbook().sheet(name); }

    static office::CellValue At(const office::Sheet& s, const char* a1)
    {
        const office::CellRef r = office::ParseCellRef(a1);
        return s.value(r.row, r.col);
    }
    static office::LineStyle Top(const office::Sheet& s, const char* a1)
    {
        const office::CellRef r = office::ParseCellRef(a1);
        return s.format(r.row, r.col).top.style;
    }
    static bool HasText(const office::Sheet& s, const std::string& text)
    {
        for (const office::RowInfo& row : s.rows())
            for (const office::Cell& c : row.cells)
                if (c.value.isText() && c.value.text().find(text) != std::string::npos)
                    return true;
        return false;
    }
    static office::cad::CadDrawing Figure(const office::Sheet& s)
    {
        const office::Shape* shape = s.findShape("オブジェクト 1");
        EXPECT_NE(shape, nullptr);
        return shape ? office::cad::CadDrawing::Deserialize(shape->embeddedData) : office::cad::CadDrawing{};
    }
    static std::vector<std::string> Texts(const office::cad::CadDrawing& d)
    {
        std::vector<std::string> out;
        for (const auto& e : d.entities)
            if (const auto* t = std::get_if<office::cad::CadText>(&e))
                out.push_back(t->content);
        return out;
    }
    static bool Contains(const std::vector<std::string>& v, const std::string& t)
    {
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    static int LinesOnLayer(const office::cad::CadDrawing& d, const std::string& layer)
    {
        int n = 0;
        for (const auto& e : d.entities)
            if (const auto* l = std::get_if<office::cad::CadLine>(&e); l && l->layer == layer)
                ++n;
        return n;
    }

    // The pages as the print preview shows them, kept beside the build for
    // a look; every page must carry ink.
    static void RenderPages(const office::Sheet& s, const QString& stem, int expectedPages)
    {
        const QString dir = QStringLiteral(DORVANE_BINARY_DIR "/test_output");
        QDir().mkpath(dir);
        office::SheetPainter painter(s);
        EXPECT_EQ(painter.pageCount(), expectedPages) << stem.toStdString();
        for (int i = 0; i < painter.pageCount(); ++i) {
            const QImage page = painter.renderPage(i, 110);
            int ink = 0;
            for (int y = 0; y < page.height(); y += 2)
                for (int x = 0; x < page.width(); x += 2)
                    ink += page.pixel(x, y) != qRgb(255, 255, 255);
            EXPECT_GT(ink, 500) << stem.toStdString() << " page " << i + 1;
            page.save(QStringLiteral("%1/%2_%3.png").arg(dir, stem).arg(i + 1));
        }
    }

    ScriptedDialogs dialogs;
};

TEST_F(ResultSheetsTest, SampleAUnderThePortStandardFillsAndLaysOutBothCases)
{
    Compute(SampleA());
    const auto& rows = Records.Rows;
    FillAndLayOut();
    EXPECT_TRUE(dialogs.messages().empty());
    EXPECT_EQ(Ends, (std::array<std::string, 4>{"A24", "A48", "A57", "A96"}));

    // Ordinary case: 24 + 57 - 44 < 44, so the passive block (rows 45 to 57)
    // moved to row 25 and its page part went.
    const office::Sheet& n = Sheet(kNormal);
    EXPECT_EQ(At(n, "C8"), office::CellValue(3.0));
    EXPECT_EQ(At(n, "C9"), office::CellValue(1.0));
    EXPECT_EQ(At(n, "K8"), office::CellValue("砂"));
    EXPECT_EQ(At(n, "G9"), office::CellValue());
    EXPECT_EQ(At(n, "BJ23"), office::CellValue(rows.Row(0, 0, 7).TotalBottom));
    EXPECT_EQ(At(n, "K20"), office::CellValue("粘"));
    EXPECT_EQ(At(n, "R20"), office::CellValue("-"));
    EXPECT_EQ(At(n, "Z20"), office::CellValue(rows.Row(0, 0, 6).CohesionTop));
    EXPECT_EQ(At(n, "AM20"), office::CellValue("-"));  // no coefficient for clay
    EXPECT_EQ(At(n, "AV20"), office::CellValue("-"));  // no floor under the port standard
    EXPECT_EQ(At(n, "A26"), office::CellValue("■ 受働土圧"));
    EXPECT_EQ(At(n, "C31"), office::CellValue(-12.6));
    EXPECT_EQ(At(n, "AR36"), office::CellValue(rows.Row(0, 1, 2).PressureBottom));
    EXPECT_TRUE(At(n, "C51").isEmpty());
    // The lines under the tables end where the tables end: at the total
    // and at the passive pressure.
    EXPECT_EQ(Top(n, "A24"), office::LineStyle::Medium);
    EXPECT_EQ(Top(n, "BJ24"), office::LineStyle::Medium);
    EXPECT_EQ(Top(n, "BK24"), office::LineStyle::None);
    EXPECT_EQ(Top(n, "AR37"), office::LineStyle::Medium);
    EXPECT_EQ(Top(n, "AS37"), office::LineStyle::None);
    // The seabed: double line over the active record at -12.60 only.
    EXPECT_EQ(Top(n, "A18"), office::LineStyle::Double);
    EXPECT_EQ(Top(n, "BJ18"), office::LineStyle::Double);
    EXPECT_NE(Top(n, "A31"), office::LineStyle::Double);
    EXPECT_TRUE(HasText(n, "粘性土"));
    EXPECT_EQ(n.findShape("オブジェクト 1")->anchor.from.row, 45);
    EXPECT_EQ(n.pageSetup.rowBreaks, (std::vector<int>{44}));

    // Seismic case: the active table ends on page part 2 (48), the third is
    // gone, and the passive table (48 + 96 >= 135) stays on its own part.
    const office::Sheet& q = Sheet(kSeismic);
    EXPECT_EQ(At(q, "C7"), office::CellValue(3.0));
    EXPECT_EQ(At(q, "AM7"), office::CellValue(rows.Row(1, 0, 0).SeismicCoeff));
    EXPECT_EQ(At(q, "AM8"), office::CellValue(rows.Row(1, 0, 0).SeismicCoeff));
    EXPECT_EQ(At(q, "C32"), office::CellValue(-8.1));  // record 10 after the page break
    EXPECT_EQ(At(q, "BN39"), office::CellValue(rows.Row(1, 0, 13).HydroBottom));
    EXPECT_GT(rows.Row(1, 0, 13).HydroBottom, 0.0);
    // Port standard: the totals without hydrodynamic pressure went, the
    // totals with it moved from BW to BR.
    EXPECT_EQ(At(q, "BR7"), office::CellValue(rows.Row(1, 0, 0).TotalTop));
    EXPECT_EQ(At(q, "BR47"), office::CellValue(rows.Row(1, 0, 17).TotalBottom));  // the last record
    EXPECT_EQ(Top(q, "A40"), office::LineStyle::Double);
    EXPECT_EQ(At(q, "C40"), office::CellValue(-12.6));
    EXPECT_EQ(Top(q, "A48"), office::LineStyle::Medium);
    EXPECT_EQ(Top(q, "BR48"), office::LineStyle::Medium);
    EXPECT_EQ(Top(q, "BS48"), office::LineStyle::None);
    EXPECT_EQ(At(q, "A56"), office::CellValue("■ 受働土圧"));
    EXPECT_EQ(At(q, "C61"), office::CellValue(-12.6));
    EXPECT_EQ(At(q, "AV61"), office::CellValue(0.0));
    EXPECT_EQ(Top(q, "A69"), office::LineStyle::Medium);
    EXPECT_EQ(Top(q, "AV69"), office::LineStyle::Medium);
    EXPECT_EQ(Top(q, "AW69"), office::LineStyle::None);
    EXPECT_TRUE(HasText(q, "動水圧"));
    // The short passive table shares the page of the active table's last part.
    EXPECT_EQ(q.pageSetup.rowBreaks, (std::vector<int>{27, 81}));

    // The figures: the ordinary one plain, the seismic one with the
    // hydrodynamic pressure and the earth pressure alone marked under it.
    const auto normal = Figure(n);
    const auto seismic = Figure(q);
    const auto nt = Texts(normal);
    const auto st = Texts(seismic);
    EXPECT_TRUE(Contains(nt, "常時"));
    EXPECT_TRUE(Contains(nt, "主働土圧"));
    EXPECT_TRUE(Contains(nt, "受働土圧"));
    EXPECT_TRUE(Contains(nt, "残留水圧"));
    EXPECT_TRUE(Contains(nt, "R.W.L.+1.00"));
    EXPECT_TRUE(Contains(nt, "L.W.L.±0.00"));
    EXPECT_TRUE(Contains(nt, "海底面-12.60"));
    EXPECT_TRUE(Contains(nt, "-32.00"));
    EXPECT_FALSE(Contains(nt, "+1.00"));  // the row top at R.W.L. has its mark instead
    EXPECT_EQ(LinesOnLayer(normal, "BLIN_MARK_H"), 0);
    EXPECT_TRUE(Contains(st, "地震時"));
    EXPECT_TRUE(Contains(st, "主働土圧＋動水圧"));
    EXPECT_GT(LinesOnLayer(seismic, "BLIN_MARK_H"), 0);
    EXPECT_GT(normal.entities.size(), 100u);

    RenderPages(n, "sampleA_normal", 2);
    RenderPages(q, "sampleA_seismic", 3);

    // Another reader of the file format sees the same cells and formats.
    const QString path = QStringLiteral(DORVANE_BINARY_DIR "/test_output/sampleA.xlsx");
    office::SaveWorkbook(WorkbookSession::Application().ActiveWorkbook(), path.toStdString());
    const OpenpyxlRun python = RunOpenpyxl(QStringLiteral(
                                               "import openpyxl,sys\n"
                                               "wb=openpyxl.load_workbook(sys.argv[1])\n"
                                               "n=wb['土圧計算(常時)'];q=wb['土圧計算(地震時)']\n"
                                               "print(n['C8'].value, n['C8'].number_format, n['A26'].value, q['BR7'].number_format,"
                                               " n.row_breaks.brk[0].id, len(q.merged_cells.ranges) > 100)"),
                                           path);
    ASSERT_TRUE(python.ran);
    EXPECT_EQ(python.exitCode, 0) << python.err.toStdString();
    EXPECT_EQ(python.out.toStdString(), "3 +0.00;-0.00;\"±\"0.00 ■ 受働土圧 0.0 44 True");
}

TEST_F(ResultSheetsTest, SampleBUnderTheFishingPortStandardLosesClayAndHydrodynamicColumns)
{
    Compute(SampleB());
    const auto& rows = Records.Rows;
    ASSERT_FALSE(rows.ClayPresent[0]);
    ASSERT_FALSE(rows.ClayPresent[1]);
    FillAndLayOut();

    const office::Sheet& n = Sheet(kNormal);
    const office::Sheet& q = Sheet(kSeismic);
    for (const office::Sheet* s : {&n, &q}) {
        EXPECT_FALSE(HasText(*s, "粘性土")) << s->name();
        EXPECT_FALSE(HasText(*s, "粘着力")) << s->name();
        EXPECT_FALSE(HasText(*s, "動水圧")) << s->name();
    }
    // Ordinary: 12 clay columns gone, the total from BJ now in AX, the lines
    // under the tables end with them, at AX and AN.
    EXPECT_EQ(At(n, "Z4"), office::CellValue("γ・h"));
    EXPECT_EQ(At(n, "Z8"), office::CellValue(rows.Row(0, 0, 0).GammaH));
    EXPECT_EQ(At(n, "AX8"), office::CellValue(rows.Row(0, 0, 0).TotalTop));
    const int e00 = std::stoi(Ends[0].substr(1));
    EXPECT_EQ(n.format(e00, office::ColumnNumber("AX")).top.style, office::LineStyle::Medium);
    EXPECT_EQ(n.format(e00, office::ColumnNumber("AY")).top.style, office::LineStyle::None);
    const int e01 = std::stoi(Ends[2].substr(1));  // element c + 2s
    const int passiveEnd = e00 + e01 - 44 < 44 ? e00 + 1 + (e01 - 45) : e01;  // moved up under the active table
    EXPECT_EQ(n.format(passiveEnd, office::ColumnNumber("AN")).top.style, office::LineStyle::Medium);
    EXPECT_EQ(n.format(passiveEnd, office::ColumnNumber("AO")).top.style, office::LineStyle::None);
    // Seismic: the totals in BR (without hydrodynamic pressure) end in BB.
    EXPECT_EQ(At(q, "BB3"), office::CellValue("合計"));
    EXPECT_EQ(At(q, "BB7"), office::CellValue(rows.Row(1, 0, 0).TotalTop));
    EXPECT_EQ(At(q, "AR7"), office::CellValue(rows.Row(1, 0, 0).PressureTop));
    const int e10 = std::stoi(Ends[1].substr(1));
    EXPECT_EQ(q.format(e10, office::ColumnNumber("BF")).top.style, office::LineStyle::Medium);
    EXPECT_EQ(q.format(e10, office::ColumnNumber("BG")).top.style, office::LineStyle::None);
    const auto st = Texts(Figure(q));
    EXPECT_TRUE(Contains(st, "主働土圧"));
    EXPECT_FALSE(Contains(st, "主働土圧＋動水圧"));
    EXPECT_EQ(LinesOnLayer(Figure(q), "BLIN_MARK_H"), 0);

    RenderPages(n, "sampleB_normal", 2);
    RenderPages(q, "sampleB_seismic", 2);
}

// Rows of a made-up computation: n records per table, each record marked
// by its case, side and index in TopLevel.
void FakeRows(int normalActive, int normalPassive, int seismicActive, int seismicPassive)
{
    const int counts[2][2] = {{normalActive, normalPassive}, {seismicActive, seismicPassive}};
    for (int c = 0; c <= 1; ++c)
        for (int s = 0; s <= 1; ++s) {
            Records.Rows.Row(c, s, 0).RowCount = static_cast<std::int16_t>(counts[c][s] - 1);
            for (int r = 0; r < counts[c][s]; ++r) {
                auto& row = Records.Rows.Row(c, s, r);
                row.TopLevel = -(1000 * c + 100 * s + r);
                row.BottomLevel = row.TopLevel - 0.5;
                row.Soil = earth_pressure::SoilType::Sand;
                row.PressureCoeff = 0.25;
                row.PressureTop = row.PressureBottom = 10;
                row.TotalTop = row.TotalBottom = 10;
            }
        }
    Records.Rows.ClayPresent = {true, true};
    Records.Vars.Standard = earth_pressure::DesignStandard::Port;
    Records.Vars.SeabedLevel = 1;
}

TEST_F(ResultSheetsTest, PagePartsAndThePassiveMoveFollowTheTableEnds)
{
    // The figures cannot be opened here: each is reported and left out.
    office::cad::SetCadProgramAvailable(false);
    struct Case {
        int seismicActive, seismicPassive;
        const char* end;       // Ends[1]
        int passiveCaption;    // row of "■ 受働土圧" after the layout
        std::vector<int> breaks;
    };
    const Case cases[] = {
        // A part that fits on the page begun goes on it (the passive table,
        // the figure); a part of the active table going on keeps its page.
        {5, 1, "A17", 18, {27}},               // moved up into page part 1
        {10, 1, "A32", 29, {54}},              // part 1 full: the passive table keeps its part, on page 1
        {11, 1, "A34", 35, {27, 54}},          // moved into part 2
        {21, 1, "A59", 56, {27, 81}},          // part 3 deleted, not part 2; the passive table on page 2
        {25, 1, "A67", 68, {27, 54, 81}},      // moved into part 3
        {31, 1, "A79", 83, {27, 54, 108}},     // nothing moves; the figure beside the passive table
        {5, 9, "A17", 29, {54}},               // full passive table keeps its last record, on page 1
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.seismicActive * 100 + k.seismicPassive);
        session.emplace();
        FakeRows(3, 2, k.seismicActive, k.seismicPassive);
        FillAndLayOut();
        EXPECT_EQ(dialogs.messages().size(), 2u);
        dialogs.clear();
        EXPECT_EQ(Ends[1], k.end);
        const office::Sheet& q = Sheet(kSeismic);
        EXPECT_EQ(At(q, ("A" + std::to_string(k.passiveCaption)).c_str()), office::CellValue("■ 受働土圧"));
        const int firstPassive = k.passiveCaption + 5;
        EXPECT_EQ(At(q, ("C" + std::to_string(firstPassive)).c_str()), office::CellValue(-1100.0));
        const int lastPassive = firstPassive + 2 * (k.seismicPassive - 1);
        EXPECT_EQ(At(q, ("C" + std::to_string(lastPassive)).c_str()),
                  office::CellValue(-(1100.0 + k.seismicPassive - 1)));
        EXPECT_EQ(At(q, ("C" + std::to_string(lastPassive + 1)).c_str()),
                  office::CellValue(-(1100.0 + k.seismicPassive - 1) - 0.5));
        EXPECT_EQ(q.pageSetup.rowBreaks, k.breaks);
    }
}

TEST_F(ResultSheetsTest, TheTotalsEndInTheirColumnForEachStandardWithAndWithoutClay)
{
    office::cad::SetCadProgramAvailable(false);
    struct Case {
        earth_pressure::DesignStandard standard;
        bool clay;
        const char* normalTotal;
        const char* normalPassive;
        const char* seismicTotal;
        const char* seismicPassive;
    };
    const Case cases[] = {
        {earth_pressure::DesignStandard::Port, true, "BJ", "AR", "BR", "AV"},
        {earth_pressure::DesignStandard::Port, false, "AX", "AN", "BF", "AR"},
        {earth_pressure::DesignStandard::FishingPort, true, "BJ", "AR", "BN", "AV"},
        {earth_pressure::DesignStandard::FishingPort, false, "AX", "AN", "BB", "AR"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(earth_pressure::DesignStandardText(k.standard) + (k.clay ? " clay" : ""));
        session.emplace();
        FakeRows(3, 2, 12, 3);
        Records.Vars.Standard = k.standard;
        Records.Rows.ClayPresent = {k.clay, k.clay};
        Records.Rows.Row(0, 0, 2).TotalBottom = 77;
        Records.Rows.Row(1, 0, 11).TotalBottom = 88;
        FillAndLayOut();
        const office::Sheet& n = Sheet(kNormal);
        const office::Sheet& q = Sheet(kSeismic);
        EXPECT_EQ(At(n, (std::string(k.normalTotal) + "13").c_str()), office::CellValue(77.0));
        EXPECT_EQ(At(n, (std::string(k.normalPassive) + "21").c_str()), office::CellValue(10.0));
        EXPECT_EQ(At(q, (std::string(k.seismicTotal) + "35").c_str()), office::CellValue(88.0));
        EXPECT_EQ(At(q, (std::string(k.seismicPassive) + "42").c_str()), office::CellValue(10.0));
        EXPECT_EQ(At(q, (std::string(k.seismicTotal) + "3").c_str()), office::CellValue("合計"));
        EXPECT_EQ(HasText(q, "動水圧"), k.standard == earth_pressure::DesignStandard::Port);
        EXPECT_EQ(HasText(n, "粘性土"), k.clay);
    }
}

TEST_F(ResultSheetsTest, AFullOrdinaryActiveTableKeepsItsLastRecord)
{
    office::cad::SetCadProgramAvailable(false);
    FakeRows(14, 9, 2, 1);
    FillAndLayOut();
    EXPECT_EQ(Ends[0], "A36");
    EXPECT_EQ(Ends[2], "A69");
    const office::Sheet& n = Sheet(kNormal);
    EXPECT_EQ(At(n, "C34"), office::CellValue(-13.0));
    EXPECT_EQ(At(n, "C35"), office::CellValue(-13.5));
    EXPECT_EQ(Top(n, "A36"), office::LineStyle::Medium);
    // 36 + 69 - 44 >= 44: the passive table stays on its page part.
    EXPECT_EQ(At(n, "C51"), office::CellValue(-100.0));
    EXPECT_EQ(At(n, "C68"), office::CellValue(-108.5));
    EXPECT_EQ(n.pageSetup.rowBreaks, (std::vector<int>{44, 88}));
}

TEST_F(ResultSheetsTest, TheLookupsGiveTheTemplateAddresses)
{
    EXPECT_EQ(SelectResultRowText(0, 0), "8");
    EXPECT_EQ(SelectResultRowText(0, 1), "51");
    EXPECT_EQ(SelectResultRowText(1, 0), "7");
    EXPECT_EQ(SelectResultRowText(5, -1), "88");
    EXPECT_EQ(SelectResultAnchorCell(0, 0), "BJ35");
    EXPECT_EQ(SelectResultAnchorCell(0, 3), " AR68");
    EXPECT_EQ(SelectResultAnchorCell(-2, 0), "BW80");
    EXPECT_EQ(SelectResultAnchorCell(1, 1), "AV105");
}

TEST_F(ResultSheetsTest, AMissingTemplateEndsTheFill)
{
    MainProject().AppFolder = "/nonexistent";
    int steps = 0;
    EXPECT_ANY_THROW(FillEarthPressureTemplate(*session, TemplatePath(MainProject().AppFolder), Records, [&steps] { ++steps; }));
    EXPECT_EQ(steps, 0);
}

TEST(PressureFigureTest, LargestPressuresASideWithoutPressureAndTheGroundAtTheBottom)
{
    FakeRows(2, 2, 1, 1);
    auto& rows = Records.Rows;
    rows.Row(0, 0, 0).PressureBottom = 30;
    rows.Row(0, 0, 0).ResidualWaterBottom = 5;
    rows.Row(0, 0, 0).PressureTop = 99;  // tops are not compared
    rows.Row(0, 0, 1).PressureBottom = 20;
    rows.Row(0, 0, 1).ResidualWaterBottom = 10;
    EXPECT_EQ(FindDiagramPressureMax(Records.Rows, 0, 0), 35.0);
    rows.Row(0, 1, 0).PressureBottom = -4;
    rows.Row(0, 1, 1).PressureBottom = -1;
    EXPECT_EQ(FindDiagramPressureMax(Records.Rows, 1, 0), 0.0);  // never below 0
    EXPECT_EQ(FindDiagramPressureMax(Records.Rows, 2, 0), 0.0);
    rows.Row(1, 1, 0).RowCount = -1;
    EXPECT_EQ(FindDiagramPressureMax(Records.Rows, 1, 1), 0.0);
    // No passive pressure: the side is drawn on the scale of 1 kN/m², its
    // lines on the wall line and its values 0.0; the rest of the figure
    // keeps its widths (the L.W.L line still reaches 6000 left of the wall).
    struct Capture : office::cad::DdeServer {
        std::vector<std::string> executes;
        void Execute(const std::string& text) override { executes.push_back(text); }
    } capture;
    office::cad::RegisterDdeServer("Capture|Figure", &capture);
    SetDdeLinkTopic(office::cad::AcadTextLink(), "Capture", "Figure");
    for (int r = 0; r <= 1; ++r)
        rows.Row(0, 1, r).PressureTop = rows.Row(0, 1, r).PressureBottom = 0;
    EXPECT_NO_THROW(SendEarthPressureDiagramCommands(Records, 0));
    std::string sent;
    for (const std::string& e : capture.executes)
        sent += e + "\n";
    EXPECT_EQ(sent.find("nan"), std::string::npos) << sent;
    EXPECT_EQ(sent.find("inf"), std::string::npos) << sent;
    EXPECT_NE(sent.find("-6000"), std::string::npos) << sent;
    // The ground at the diagram's bottom leaves no vertical scale: the run
    // stops, saying so in words.
    capture.executes.clear();
    for (int s = 0; s <= 1; ++s)
        for (int r = 0; r <= 1; ++r)
            rows.Row(0, s, r).TopLevel = rows.Row(0, s, r).BottomLevel = 0;
    try {
        SendEarthPressureDiagramCommands(Records, 0);
        ADD_FAILURE() << "no failure";
    } catch (const CalcError& e) {
        EXPECT_NE(std::string(e.what()).find("地表面高"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(capture.executes.empty());
    office::cad::AcadTextLink().SetLinkMode(office::cad::kLinkNone);
    office::cad::UnregisterDdeServer("Capture|Figure", &capture);
}

}  // namespace
