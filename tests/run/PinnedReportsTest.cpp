// Every value the result workbook holds, pinned: a set of projects of both
// kinds is calculated from its input values, without a window, and every
// cell that holds a value on every sheet of the saved workbook (the report
// sheets and Condition) is compared with the expected text kept in
// tests/fixtures/pinned/<project>.txt, exactly: a number as its shortest
// round-trip text, a text as written. Formats, pictures and page breaks are
// not pinned.
//
// The expected files are written only on purpose, after a change of the
// reports has been looked over:
//
//     DORVANE_WRITE_PINNED=1 build/tests/test_run --gtest_filter='PinnedReports.*'
//
// then read the differences (git diff tests/fixtures/pinned) before
// committing them. Without the variable the test only reads them.

#include "earth_pressure/core/DomainValues.h"
#include "earth_pressure/core/SampleInput.h"
#include "office/CellAddress.h"
#include "office/Workbook.h"
#include "office/Xlsx.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "support/AnchoredVariants.h"
#include "support/CalculateProject.h"
#include "support/RecordingRunDisplay.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using EarthTexts = earth_pressure::EarthPressureFormTexts;

const std::string kFolder = DORVANE_SOURCE_DIR "/tests/fixtures/pinned/";

struct PinnedProject {
    std::string name;  // of its expected file
    int kind;          // 0 earth pressure (sample set A), 1 anchored wall (sample set B)
    bool fishingPort = false;
    const char* method = "";     // of the anchorage: 港研C, 港研S, チャン; the sample's when empty
    const char* anchorage = "";  // 鋼矢板, 鋼管杭; the sample's H-beams when empty
    bool pipeWall = false;       // a front wall of pipe sheet piles
    std::function<void(EarthTexts&)> ground = nullptr;
};

// A seabed at −17.50 in the sample's sand layer carried down to −40.00: the
// seismic load table holds every row it has room for (21).
void DeepWater(EarthTexts& t)
{
    t.Layers[0].Txt下側標高 = "-40.00";
    t.Txt設計水深 = "-17.50";
}

// The sample's sand down to −4.00 on a clay of cohesion 40 at −7.50 that
// grows by 3 a metre with depth, so that the wall stands in clay above and
// below the seabed.
void ClayGround(EarthTexts& t)
{
    t.Cmb土層層数 = "2";
    t.Layers[0].Txt下側標高 = "-4.00";
    t.Layers[1] = {"-30.00", earth_pressure::SoilTypeText(earth_pressure::SoilType::Clay), "17.0", "7.0", "0.0",
                   "40.0", "-7.50", "3.00"};
}

std::vector<PinnedProject> Projects()
{
    std::vector<PinnedProject> projects = {
        {"earth-pressure", 0},
        {"earth-pressure-fishing-port", 0, true},
        {"anchored", 1},  // 港研C on the sample's H-beams
        {"anchored-fishing-port", 1, true},
        {"pipe-front-wall", 1, false, "", "", true},
        {"deep-water", 1, false, "港研S", "", false, DeepWater},
        {"clay", 1, false, "", "", false, ClayGround},
    };
    static const std::pair<const char*, const char*> methods[] = {
        {"港研C", "phri-c"}, {"港研S", "phri-s"}, {"チャン", "chang"}};
    static const std::pair<const char*, const char*> piles[] = {
        {"", "h-beam"}, {"鋼矢板", "sheet-pile"}, {"鋼管杭", "pipe-pile"}};
    for (const auto& [method, methodName] : methods)
        for (const auto& [pile, pileName] : piles)
            if (std::string(method) != "港研C" || *pile)  // 港研C on H-beams is the sample
                projects.push_back({std::string(methodName) + "-" + pileName, 1, false, method, pile});
    return projects;
}

std::shared_ptr<ProjectInput> InputOf(const PinnedProject& p)
{
    EarthTexts earth = earth_pressure::SampleInputTexts(p.kind == 0 ? 0 : 1);
    earth.Opn港湾基準 = !p.fishingPort;
    if (p.ground)
        p.ground(earth);
    if (p.kind == 0)
        return calculate_project::EarthPressureInput(earth);
    return calculate_project::AnchoredWallInput(
        earth, anchored_variants::Varied(anchored_wall_fields::SampleInputTexts(), QString::fromUtf8(p.method),
                                         QString::fromUtf8(p.anchorage), p.pipeWall));
}

// A text on one line: backslash, quote and control characters escaped.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += c;
        }
    }
    return out + '"';
}

std::string RoundTripText(double v)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, v).ptr);
}

// One line a cell, in the workbook's order of sheets, by row then column:
// sheet, address and value, separated by tabs.
struct CellLine {
    std::string sheet;
    std::string address;
    std::string value;
    std::string Where() const { return sheet + '\t' + address; }
};

std::vector<CellLine> ValueCells(const office::Workbook& book)
{
    std::vector<CellLine> lines;
    for (int i = 0; i < book.sheetCount(); ++i) {
        const office::Sheet& s = book.sheet(i);
        for (int r = 1; r <= s.lastRow(); ++r)
            for (int c = 1; c <= s.lastColumn(); ++c) {
                const office::CellValue& v = s.value(r, c);
                if (v.isEmpty())
                    continue;
                lines.push_back({s.name(), office::ToA1(office::CellRef{r, c}),
                                 v.isNumber() ? RoundTripText(v.number()) : Quoted(v.text())});
            }
    }
    return lines;
}

std::string TextOf(const std::vector<CellLine>& lines)
{
    std::string text;
    for (const CellLine& l : lines)
        text += l.Where() + '\t' + l.value + '\n';
    return text;
}

std::vector<CellLine> Parse(const std::string& text)
{
    std::vector<CellLine> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::istringstream fields(line);
        CellLine cell;
        std::getline(fields, cell.sheet, '\t');
        std::getline(fields, cell.address, '\t');
        std::getline(fields, cell.value);
        lines.push_back(std::move(cell));
    }
    return lines;
}

std::string Difference(const CellLine& cell, const std::string& expected, const std::string& actual)
{
    return "sheet " + cell.sheet + " cell " + cell.address + ": expected " + expected + ", actual " + actual;
}

// The cells that differ, each with its sheet, address, expected and actual value.
std::vector<std::string> Differences(const std::vector<CellLine>& expected, const std::vector<CellLine>& actual)
{
    std::map<std::string, std::string> actualByCell;
    for (const CellLine& l : actual)
        actualByCell.emplace(l.Where(), l.value);
    std::vector<std::string> differences;
    std::set<std::string> seen;
    for (const CellLine& l : expected) {
        seen.insert(l.Where());
        const auto a = actualByCell.find(l.Where());
        const std::string got = a == actualByCell.end() ? "(empty)" : a->second;
        if (got != l.value)
            differences.push_back(Difference(l, l.value, got));
    }
    for (const CellLine& l : actual)
        if (!seen.count(l.Where()))
            differences.push_back(Difference(l, "(empty)", l.value));
    return differences;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(PinnedReports, EveryValueOfEveryCalculatedSheetIsAsExpected)
{
    const bool write = std::getenv("DORVANE_WRITE_PINNED") != nullptr;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::set<std::string> files;
    for (const PinnedProject& p : Projects()) {
        SCOPED_TRACE(p.name);
        const std::string file = p.name + ".txt";
        files.insert(file);
        Project project = calculate_project::NewProject(p.kind, InputOf(p),
                                                        (dir.path() + QStringLiteral("/report.xlsx")).toStdString());
        RecordingRunDisplay display;
        ASSERT_EQ(calculate_project::Calculate(project, display), RunOutcome::Saved);
        EXPECT_TRUE(display.messages.empty());
        const std::vector<CellLine> actual = ValueCells(*office::LoadWorkbook(project.CurrentFilePath));
        if (write) {
            std::ofstream(kFolder + file, std::ios::binary) << TextOf(actual);
            continue;
        }
        if (!QFile::exists(QString::fromStdString(kFolder + file))) {
            ADD_FAILURE() << "no expected file " << kFolder << file;
            continue;
        }
        const std::vector<std::string> differences = Differences(Parse(ReadFile(kFolder + file)), actual);
        if (differences.empty())
            continue;
        std::string shown;
        for (std::size_t i = 0; i < differences.size() && i < 20; ++i)
            shown += "  " + differences[i] + '\n';
        ADD_FAILURE() << differences.size() << " cells differ from " << kFolder << file << "; the first:\n" << shown;
    }
    // No expected file is left of a project no longer calculated.
    for (const QString& name : QDir(QString::fromStdString(kFolder)).entryList(QDir::Files))
        EXPECT_TRUE(files.count(name.toStdString())) << "no project for " << name.toStdString();
}

}  // namespace
