// The printed pages of calculated projects of both kinds, under both
// standards, with sheet and pipe front walls, every method of the
// anchorage and seabeds that give the tables every length: each report
// sheet is cut into pages by its own row breaks, as the preview and other
// programs print it, and read as an engineer reads it. No heading or
// numbered entry ends a page, no conclusion or row of sums begins one, no
// page holds a conclusion alone, no page is left nearly empty while what
// follows it would have begun on it, and a table that goes on over a page
// goes on under its heading. The rows are told by what they print, not by
// the marks the layouts give them.

#include "earth_pressure/core/ReportSheets.h"
#include "office/ExcelApplication.h"
#include "office/Pagination.h"
#include "office/SheetPainter.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "sheet_pile_design/core/DesignSheets.h"
#include "shell/WorkbookSession.h"
#include "support/AnchoredVariants.h"
#include "support/CalculateProject.h"
#include "support/RecordingRunDisplay.h"
#include "earth_pressure/core/SampleInput.h"
#include "sheet_pile_design/SheetEditsWriter.h"
#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"
#include "sheet_pile_design/core/TieReactionAndMaxMoment.h"
#include "sheet_pile_design_core/AnchoredSample.h"
#include "tests/support/SyntheticTables.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

struct PagesProject {
    const char* name;
    int kind;  // 0 earth pressure, 1 anchored wall
    bool fishingPort = false;
    // The sample's own when null; an anchored wall's in a sand layer reaching to −40.00.
    const char* seabed = nullptr;
    const char* method = "";       // 港研C, 港研S, チャン
    const char* anchorage = "";    // 鋼矢板, 鋼管杭, H型鋼その他
    bool pipeWall = false;
};

// What a row prints, as a reader tells it.
class Reading {
public:
    explicit Reading(const office::Sheet& s) : s_(s), area_(office::SheetPainter(s).printedArea()) {}

    const office::CellRange& area() const { return area_; }

    const office::CellValue* First(int row) const
    {
        for (int c = area_.left; c <= area_.right; ++c)
            if (!s_.value(row, c).isEmpty())
                return &s_.value(row, c);
        return nullptr;
    }
    bool HoldsValue(int row) const { return First(row) != nullptr; }
    int Values(int row) const
    {
        int n = 0;
        for (int c = area_.left; c <= area_.right; ++c)
            n += !s_.value(row, c).isEmpty();
        return n;
    }
    // A value, or a picture over the row.
    bool Prints(int row) const
    {
        if (s_.rowHidden(row))
            return false;
        if (HoldsValue(row))
            return true;
        for (const office::Shape& shape : s_.shapes()) {
            if (shape.anchor.from.row > row)
                continue;
            double y = 0;
            for (int r = shape.anchor.from.row; r <= row; ++r)
                y += s_.rowHidden(r) ? 0.0 : s_.rowHeight(r);
            if (y < shape.anchor.dyPt + shape.anchor.heightPt)
                return true;
        }
        return false;
    }
    bool Heading(int row) const
    {
        const office::CellValue* v = First(row);
        if (!v || !v->isText())
            return false;
        const std::string& t = v->text();
        if (t.starts_with("■") || t.starts_with("【") || (t.starts_with("（") && t.find("続き") != std::string::npos))
            return true;
        // A case's caption alone on its row heads that case's table or working.
        if ((t == "常時" || t == "地震時") && Values(row) == 1)
            return true;
        std::size_t i = t.starts_with("(") ? 1 : 0, digits = 0;
        while (i + digits < t.size() && t[i + digits] >= '0' && t[i + digits] <= '9')
            ++digits;
        return digits > 0 && t.substr(i + digits).starts_with(i == 1 ? ") " : ". ");
    }
    // The first line of a table's entry: its number (or "上", the top of a
    // sub-layer) in the first column; the wedge of a row of the anchorage's
    // position table.
    bool Entry(int row) const
    {
        const office::CellValue& a = s_.value(row, area_.left);
        if (a.isNumber() || a.text() == "上")
            return true;
        const office::CellValue* v = First(row);
        return v && (v->text() == "主働" || v->text() == "受働");
    }
    // The further line of an entry: nothing, or "下", in the first column.
    bool EntryLine(int row) const
    {
        const office::CellValue& a = s_.value(row, area_.left);
        return HoldsValue(row) && (a.isEmpty() || a.text() == "下") && !Heading(row) && !Entry(row) && !Sum(row);
    }
    bool Sum(int row) const
    {
        bool caption = false, number = false;
        for (int c = area_.left; c <= area_.right; ++c) {
            caption = caption || s_.value(row, c).text() == "合計";
            number = number || s_.value(row, c).isNumber();
        }
        return caption && number;
    }

private:
    const office::Sheet& s_;
    office::CellRange area_;
};

struct Page {
    int first, last;            // rows of the printed area
    std::vector<int> printing;  // shown rows that print something
    double used = 0;            // down to its last printing row
};

void ExpectReadablePages(const office::Sheet& s)
{
    SCOPED_TRACE(s.name());
    const Reading read(s);
    const office::CellRange& area = read.area();
    // The rows a page holds in every program, as the breaks were placed.
    const double room = office::PageRoom(s, office::PrinterDigitTwips(s.workbook()));
    std::vector<Page> pages;
    int first = area.top;
    std::vector<int> ends;
    for (int b : s.pageSetup.rowBreaks)
        if (b >= area.top && b < area.bottom)
            ends.push_back(b);
    ends.push_back(area.bottom);
    for (int last : ends) {
        Page p{first, last, {}, 0};
        double y = 0;
        for (int r = first; r <= last; ++r) {
            y += s.rowHidden(r) ? 0.0 : s.rowHeight(r);
            if (read.Prints(r)) {
                p.printing.push_back(r);
                p.used = y;
            }
        }
        pages.push_back(p);
        first = last + 1;
    }
    // The conclusions: what a table's sums lead to, down to the next heading.
    std::vector<bool> conclusion(static_cast<std::size_t>(area.bottom + 1), false);
    bool afterSum = false;
    for (int r = area.top; r <= area.bottom; ++r) {
        if (s.rowHidden(r) || !read.HoldsValue(r))
            continue;
        if (read.Heading(r))
            afterSum = false;
        else if (read.Sum(r))
            afterSum = true;
        else
            conclusion[static_cast<std::size_t>(r)] = afterSum;
    }
    auto isConclusion = [&](int r) { return conclusion[static_cast<std::size_t>(r)]; };
    // A page may end after `r` when the row after it, `next`, may begin one.
    auto mayEnd = [&](int r, int next) {
        const bool entryGoesOn = read.Entry(r) && read.EntryLine(next);
        return !read.Heading(r) && !entryGoesOn && !read.Sum(next) && !isConclusion(next) &&
               !(read.EntryLine(next) && read.Entry(r));
    };

    for (std::size_t k = 0; k < pages.size(); ++k) {
        const Page& p = pages[k];
        SCOPED_TRACE("page " + std::to_string(k + 1) + " of " + std::to_string(pages.size()) + ", rows " +
                     std::to_string(p.first) + "-" + std::to_string(p.last));
        if (p.printing.empty()) {
            ADD_FAILURE() << "a page of nothing";
            continue;
        }
        const int top = p.printing.front(), bottom = p.printing.back();
        if (k + 1 < pages.size() && !pages[k + 1].printing.empty()) {
            const int next = pages[k + 1].printing.front();
            EXPECT_FALSE(read.Heading(bottom)) << "a heading ends the page at row " << bottom;
            EXPECT_FALSE(read.Entry(bottom) && read.EntryLine(next))
                << "the entry of row " << bottom << " goes on on the next page";
        }
        if (k > 0) {
            EXPECT_FALSE(isConclusion(top)) << "a conclusion begins the page at row " << top;
            EXPECT_FALSE(read.Sum(top)) << "the sums of row " << top << " apart from their table";
            // A table that goes on over a page goes on under its heading.
            EXPECT_FALSE(read.Entry(top))
                << "the table goes on at row " << top << " without its heading";
        }
        bool alone = true;
        for (int r : p.printing)
            alone = alone && isConclusion(r);
        EXPECT_FALSE(alone) << "a conclusion alone on the page";
        // A page nearly empty, while the first of what it holds would have
        // begun on the page before: the section it begins with, where that
        // fits on a page (sections are never cut that fit on one), else its
        // first rows that go together.
        const bool last = k + 1 == pages.size();
        if (k > 0 && p.used < (last ? 0.125 : 0.25) * room) {
            auto height = [&](int r) {
                double h = 0;
                for (int q = p.first; q <= r; ++q)
                    h += s.rowHidden(q) ? 0.0 : s.rowHeight(q);
                return h;
            };
            double piece = 0;
            for (std::size_t i = 0; i < p.printing.size(); ++i) {
                piece = height(p.printing[i]);
                if (i + 1 == p.printing.size() || mayEnd(p.printing[i], p.printing[i + 1]))
                    break;
            }
            if (read.Heading(top)) {
                std::size_t i = 1;
                while (i < p.printing.size() && !read.Heading(p.printing[i]))
                    ++i;
                piece = std::max(piece, height(p.printing[i - 1]));
            }
            EXPECT_GT(pages[k - 1].used + piece, room)
                << "the page is " << 100 * p.used / room << " % full and its first rows would fit on the page before ("
                << 100 * pages[k - 1].used / room << " % full)";
        }
    }
    // No row the run left empty stands between a table and its sums.
    for (int r = area.top + 1; r <= area.bottom; ++r)
        if (read.Sum(r) && !s.rowHidden(r)) {
            int above = r - 1;
            while (above > area.top && s.rowHidden(above))
                --above;
            EXPECT_TRUE(read.HoldsValue(above)) << "an empty row above the sums of row " << r;
        }
}

// The project's input: a sample, varied as the project says.
std::shared_ptr<ProjectInput> InputOf(const PagesProject& project)
{
    earth_pressure::EarthPressureFormTexts earth = earth_pressure::SampleInputTexts(project.kind == 0 ? 0 : 1);
    if (project.fishingPort)
        earth.Opn港湾基準 = false;
    if (project.seabed) {
        if (project.kind == 1)
            earth.Layers[0].Txt下側標高 = "-40.00";
        earth.Txt設計水深 = project.seabed;
    }
    if (project.kind == 0)
        return calculate_project::EarthPressureInput(earth);
    return calculate_project::AnchoredWallInput(
        earth, anchored_variants::Varied(anchored_sample::DefaultWindowTexts(), QString::fromUtf8(project.method),
                                         QString::fromUtf8(project.anchorage), project.pipeWall));
}

// Calculates the project and returns its saved workbook.
std::unique_ptr<office::Workbook> Calculate(const PagesProject& project, const QString& folder)
{
    Project calculated = calculate_project::NewProject(
        project.kind, InputOf(project), (folder + QLatin1Char('/')).toStdString() + project.name + ".xlsx");
    RecordingRunDisplay display;
    try {
        calculate_project::Calculate(calculated, display);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
        return nullptr;
    }
    for (const auto& [code, style] : display.messages)
        ADD_FAILURE() << "message " << code;
    return office::LoadWorkbook(calculated.CurrentFilePath);
}

std::vector<PagesProject> Projects()
{
    std::vector<PagesProject> projects = {
        {"earth-pressure", 0},
        {"earth-pressure-fishing-port", 0, true},
        {"earth-pressure-deep", 0, false, "-16.00"},
        {"earth-pressure-fishing-port-shallow", 0, true, "-9.50"},
        {"anchored", 1},
        {"phri-c-sheet-pile-anchorage", 1, false, nullptr, "港研C", "鋼矢板"},
        {"phri-s-pipe-wall", 1, false, nullptr, "港研S", "鋼矢板", true},
        {"chang", 1, false, nullptr, "チャン"},
        {"chang-pipe-pile-anchorage", 1, false, nullptr, "チャン", "鋼管杭"},
        {"fishing-port-other-h-beams", 1, true, nullptr, "港研C", "H型鋼その他"},
        {"deep-water", 1, false, "-17.50", "港研S"},
    };
    // The seabed from −5.00 to −17.00: the load tables, the position tables
    // and the tables of the earth pressures at every length they take, by
    // each method and under both standards.
    static std::vector<std::string> levels;
    levels.clear();
    for (int cm = 500; cm <= 1700; cm += 50)
        levels.push_back("-" + std::to_string(cm / 100) + "." + (cm % 100 == 0 ? "00" : "50"));
    const char* methods[] = {"チャン", "港研S", "港研C"};
    for (std::size_t i = 0; i < levels.size(); ++i)
        projects.push_back({"seabed", 1, i % 4 == 3, levels[i].c_str(), methods[i % 3], "", i % 5 == 4});
    return projects;
}

TEST(ReportPages, EveryPageOfCalculatedProjectsReadsWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int n = 0;
    for (const PagesProject& project : Projects()) {
        SCOPED_TRACE(std::string(project.name) + (project.seabed ? std::string(" ") + project.seabed : "") + " " +
                     project.method + " " + project.anchorage + (project.fishingPort ? " 漁港" : "") +
                     (project.pipeWall ? " 鋼管矢板" : ""));
        const QString folder = dir.path() + QStringLiteral("/%1").arg(n++);
        ASSERT_TRUE(QDir().mkpath(folder));
        const std::unique_ptr<office::Workbook> book = Calculate(project, folder);
        ASSERT_TRUE(book);
        int sheets = 0;
        for (int i = 0; i < book->sheetCount(); ++i) {
            const office::Sheet& s = book->sheet(i);
            if (s.visibility != office::Visibility::Visible)
                continue;
            ++sheets;
            ExpectReadablePages(s);
        }
        EXPECT_EQ(sheets, project.kind == 0 ? 3 : 10);
    }
}

// The load tables of the tie reaction at every length they take, each
// with a seismic table of every length: the steps of the design written
// into the template as a run writes them.
TEST(ReportPages, LoadTablesOfEveryLengthReadWhole)
{
    using namespace sheet_pile_design;
    for (int normal = 1; normal <= reaction_sheet::kRoom[0]; ++normal)
        for (int seismic = 1; seismic <= reaction_sheet::kRoom[1]; ++seismic) {
            SCOPED_TRACE(std::to_string(normal) + " and " + std::to_string(seismic) + " entries");
            earth_pressure::EarthPressureTable table;
            synthetic_tables::FillCase(table, 0, normal, 2);
            synthetic_tables::FillCase(table, 1, seismic, 2);
            AnchoredWallRecords rec;
            ReadAnchoredWallInputTexts(anchored_sample::DefaultWindowTexts(), rec.Inputs);
            rec.Inputs.TieRodLevel = 0;
            const EarthPressureBasis basis{table, synthetic_tables::kSeabed, (normal + seismic) % 2 == 0};
            WorkbookSession session;
            session.OpenWorkbook(DORVANE_BINARY_DIR "/Template/Razav.dat");
            for (const SheetEdits& e : CalcEmbedmentByMomentBalance(rec, basis))
                ApplySheetEdits(session, e);
            ApplySheetEdits(session, CalcTieReactionAndMaxMoment(rec, basis));
            const office::Workbook& book = WorkbookSession::Application().ActiveWorkbook();
            for (const char* sheet : {moment_sheet::kSheet, embedment_sheet::kSheet, reaction_sheet::kSheet})
                ExpectReadablePages(book.sheet(sheet));
            WorkbookSession::Release();
        }
}

}  // namespace
