// bench_print_set OUT [--random N] [--seed S] [--constructed] [--titles]
//
// Writes the calculated workbooks that bench/check_print_pages.sh prints
// through LibreOffice, each as the program saves it, into the folder OUT,
// with OUT/manifest.tsv: one line per workbook, its name, kind (土圧 or
// 控え式), standard (港湾 or 漁港), seabed, whether its seismic sheet keeps
// the hydrodynamic columns (the port standard's), its title and the length of
// each table (rows of the earth-pressure tables, ordinary and seismic, active
// and passive; for an anchored wall also the rows of each load table above
// the seabed, ordinary and seismic).
//
//   --random N     N projects drawn at random (default 40): both kinds and
//                  standards, layered ground with clay below the seabed now
//                  and then, water levels, loads, seismic coefficient and
//                  hydrodynamic pitch, and for an anchored wall the method of
//                  the anchorage, its kind and the front wall's section; the
//                  first of each kind with the seabed at −16.00. A draw the
//                  program refuses or cannot design is drawn again.
//   --seed S       the seed of the draws (default 48); the same seed gives
//                  the same projects.
//   --constructed  for each kind, a project for each length of each table,
//                  1 to 21 rows (up to the rows the table holds), where a
//                  ground gives that length: grounds are drawn (from the seed)
//                  until every length is met or 40000 have been tried, and a
//                  ground is kept when it gives a length no kept one gave.
//   --titles       the title set: the sample project under titles that begin
//                  with digits, hold an ampersand, begin with an apostrophe,
//                  and the longest the title box takes.
//
// Exit status 0 when every workbook asked for was written.

#include "app/ProjectKinds.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/ResultSheetsLayout.h"
#include "earth_pressure/core/SampleInput.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/ReactionSheetLayout.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "tests/support/AnchoredVariants.h"
#include "tests/support/CalculateProject.h"
#include "tests/support/RecordingRunDisplay.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using earth_pressure::EarthPressureFormTexts;
using sheet_pile_design::AnchoredWallFormTexts;

class Draws {
public:
    explicit Draws(unsigned seed) : engine_(seed) {}
    double Uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(engine_); }
    int Between(int a, int b) { return std::uniform_int_distribution<int>(a, b)(engine_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    template <class T>
    const T& Pick(const std::vector<T>& v) { return v[static_cast<std::size_t>(Between(0, static_cast<int>(v.size()) - 1))]; }

private:
    std::mt19937 engine_;
};

double Tenths(double v) { return std::round(v * 10) / 10; }
double Hundredths(double v) { return std::round(v * 100) / 100; }
std::string Level(double v) { return FormatSigned(Hundredths(v), "00"); }
std::string Fixed(double v, int decimals) { return QString::number(v, 'f', decimals).toStdString(); }

// The shape of a ground: what the constructed set varies to reach a table's length.
struct GroundShape {
    bool port = true;
    double ground = 3.5;
    double hwl = 1.5, rwl = 1.0, lwl = 0.0;
    double seabed = -10.0;
    double pitch = 1.0;
    std::vector<double> bottoms;  // layer bottoms, top down
    std::vector<bool> clay;
};

EarthPressureFormTexts GroundTexts(const GroundShape& g, Draws& d, const std::string& title)
{
    EarthPressureFormTexts t = earth_pressure::SampleInputTexts(1);
    t.Txtタイトル = title;
    t.Opn港湾基準 = g.port;
    t.Txt地表面高 = Level(g.ground);
    t.Txt設計水深 = Level(g.seabed);
    t.TxtHWL = Level(g.hwl);
    t.TxtLWL = Level(g.lwl);
    t.TxtRWL = Level(g.rwl);
    t.Txt設計震度 = Fixed(Hundredths(d.Uniform(0.10, 0.25)), 2);
    const int q = d.Pick(std::vector<int>{10, 20, 30});
    t.Txt主荷重常 = Fixed(q, 1);
    t.Txt主荷重地 = Fixed(q / 2.0, 1);
    t.Txt壁面摩擦角 = "15.0";
    t.Cmb動水圧計算ピッチ = Fixed(g.pitch, 2);
    t.Txt動水圧計算水位 = Level(g.rwl);
    t.Cmb土層層数 = std::to_string(g.bottoms.size());
    for (std::size_t i = 0; i < g.bottoms.size(); ++i) {
        earth_pressure::EarthPressureLayerTexts& l = t.Layers[i];
        l.Txt下側標高 = Level(g.bottoms[i]);
        if (g.clay[i]) {
            l.Cmb土質 = earth_pressure::SoilTypeText(earth_pressure::SoilType::Clay);
            l.TxtGanmat = "17.0";
            l.TxtGanmad = Fixed(Tenths(d.Uniform(6.0, 8.0)), 1);
            l.TxtFai = "30.0";
            l.Txt粘着力 = Fixed(Tenths(d.Uniform(40, 150)), 1);
        } else {
            l.Cmb土質 = earth_pressure::SoilTypeText(earth_pressure::SoilType::Sand);
            l.TxtGanmat = "18.0";
            l.TxtGanmad = "10.0";
            l.TxtFai = Fixed(Tenths(d.Uniform(28, 40)), 1);
            l.Txt粘着力 = "0.0";
        }
        l.TxtZ標高 = "0.00";
        l.Txt増加割合 = "0.00";
    }
    return t;
}

// Layers from the ground down to `deepest`, `n` of them, their bottoms apart
// by 0.3 m at least between `low` and `high` (by default anywhere); clay now
// and then wholly below the seabed.
void DrawLayers(GroundShape& g, Draws& d, int n, double deepest, double clayChance, double low = 0, double high = 0)
{
    if (!(high > low)) {
        low = deepest + 0.5;
        high = g.ground - 0.5;
    }
    // As many as the span takes, 0.5 m apart on average.
    n = std::clamp(n, 1, 1 + static_cast<int>((high - low) / 0.5));
    std::vector<double> cuts;
    for (int tries = 0; static_cast<int>(cuts.size()) < n - 1 && tries < 1000; ++tries) {
        const double c = Tenths(d.Uniform(low, high));
        if (std::all_of(cuts.begin(), cuts.end(), [&](double x) { return std::abs(x - c) >= 0.3; }))
            cuts.push_back(c);
    }
    std::sort(cuts.begin(), cuts.end(), std::greater<>());
    cuts.push_back(Tenths(deepest));
    g.bottoms = cuts;
    g.clay.assign(cuts.size(), false);
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        const double top = i == 0 ? g.ground : cuts[i - 1];
        g.clay[i] = top <= g.seabed && d.Chance(clayChance);
    }
}

// A realistic ground for the random set.
GroundShape RandomGround(Draws& d, bool port, std::optional<double> seabed)
{
    GroundShape g;
    g.port = port;
    g.ground = Tenths(d.Uniform(2.0, 4.5));
    g.hwl = Hundredths(d.Uniform(1.0, std::min(2.2, g.ground - 0.5)));
    g.lwl = 0.0;
    g.rwl = Hundredths(g.hwl * 2.0 / 3.0);
    g.seabed = seabed ? *seabed : Tenths(d.Uniform(-14.5, -5.0));
    g.pitch = d.Chance(0.5) ? 1.0 : 2.0;
    DrawLayers(g, d, d.Between(1, 5), g.seabed - d.Uniform(12.0, 22.0), 0.35);
    return g;
}

// An anchored wall on the ground: the sample's wall with its tops and tie
// rod under the ground, a front wall section for the depth, and the method,
// anchorage and front wall drawn.
AnchoredWallFormTexts RandomWall(Draws& d, const GroundShape& g)
{
    AnchoredWallFormTexts t = anchored_wall_fields::SampleInputTexts();
    t.Txt前矢板天端高 = Level(g.ground - 0.5);
    t.Txt控え工天端高 = Level(g.ground - 0.5);
    t.TxtTRL = Level(Tenths(g.ground - d.Uniform(0.8, 1.5)));
    const double depth = g.ground - g.seabed;
    t.Cmb前矢板種類 = depth > 15 ? "ＳＰ－ⅥL型" : depth > 11 ? d.Pick(std::vector<std::string>{"ＳＰ－ⅤL型", "ＳＰ－ⅥL型"})
                                                  : d.Pick(std::vector<std::string>{"ＳＰ－Ⅳ型", "ＳＰ－Ⅳw型", "ＳＰ－ⅤL型"});
    t = anchored_wall_fields::AfterFrontSheetPileChoice(std::move(t));
    const QString method = QString::fromStdString(d.Pick(std::vector<std::string>{"港研C", "港研S", "チャン"}));
    const QString anchorage = QString::fromStdString(d.Pick(std::vector<std::string>{"", "鋼矢板", "鋼管杭", "H型鋼その他"}));
    return anchored_variants::Varied(std::move(t), method, anchorage, d.Chance(0.2));
}

// The lengths of the tables a project's ground gives (the rows the run cuts),
// or nothing when it cannot be cut.
struct Lengths {
    int table[2][2] = {{0, 0}, {0, 0}};  // [case][side]
    int load[2] = {0, 0};                // rows above the seabed, per case
};

std::optional<Lengths> TableLengths(const EarthPressureFormTexts& texts, std::optional<double> tieRod)
{
    try {
        earth_pressure::EarthPressureVariables vars;
        earth_pressure::ReadEarthPressureInputTexts(texts, vars);
        earth_pressure::EarthPressureTable table;
        earth_pressure::BuildEarthPressureSublayerTable(vars, tieRod, table);
        Lengths l;
        for (int c = 0; c < 2; ++c) {
            for (int s = 0; s < 2; ++s)
                l.table[c][s] = table.RowCount(c, s) + 1;
            for (int k = 0; k <= table.RowCount(c, 0); ++k)
                l.load[c] += table.Row(c, 0, k).BottomLevel >= vars.SeabedLevel - 1e-9;
        }
        return l;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

struct Written {
    std::string name;
    bool anchored;
    GroundShape ground;
    std::string title;
    Lengths lengths;
};

// Calculates the project and keeps its workbook as OUT/NAME.xlsx; false
// when the program refused it or could not design it.
bool CalculateInto(const QString& out, const std::string& name, bool anchored, const EarthPressureFormTexts& earth,
                   const AnchoredWallFormTexts& wall)
{
    if (earth_pressure::JudgeEarthPressureInput(earth, earth_pressure::PhiBoxesInUse(earth),
                                                anchored ? earth_pressure::Rows::JudgedWithTheDesign
                                                         : earth_pressure::Rows::JudgedHere))
        return false;
    QTemporaryDir dir;
    const std::string path = (dir.path() + QStringLiteral("/project.xlsx")).toStdString();
    Project project = anchored ? calculate_project::NewProject(1, calculate_project::AnchoredWallInput(earth, wall), path)
                               : calculate_project::NewProject(0, calculate_project::EarthPressureInput(earth), path);
    RecordingRunDisplay display;
    try {
        calculate_project::Calculate(project, display);
    } catch (const std::exception&) {
        return false;
    }
    if (!display.messages.empty() || !QFile::exists(QString::fromStdString(project.CurrentFilePath)))
        return false;
    const QString target = out + QStringLiteral("/") + QString::fromStdString(name) + QStringLiteral(".xlsx");
    QFile::remove(target);
    return QFile::copy(QString::fromStdString(project.CurrentFilePath), target);
}

std::optional<double> TieRodOf(const AnchoredWallFormTexts& wall) { return RunValueOfText(wall.TxtTRL); }

void Manifest(std::ofstream& m, const Written& w)
{
    m << w.name << '\t' << (w.anchored ? "控え式" : "土圧") << '\t' << (w.ground.port ? "港湾" : "漁港") << '\t'
      << Level(w.ground.seabed) << '\t' << (w.ground.port ? "hydro" : "-") << '\t' << w.title;
    const Lengths& l = w.lengths;
    m << "\t常時主働 " << l.table[0][0] << "\t常時受働 " << l.table[0][1] << "\t地震時主働 " << l.table[1][0]
      << "\t地震時受働 " << l.table[1][1];
    if (w.anchored)
        m << "\t常時荷重 " << l.load[0] << "\t地震時荷重 " << l.load[1];
    m << '\n';
    m.flush();
}

// The random set: `count` projects, the kinds and standards taken in turn.
int RandomSet(const QString& out, std::ofstream& manifest, int count, unsigned seed)
{
    Draws d(seed);
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const bool anchored = i % 2 == 1;
        const bool port = (i / 2) % 2 == 0;
        const std::optional<double> seabed = i < 2 ? std::optional<double>(-16.0) : std::nullopt;
        const std::string title = std::to_string(i + 1) + "号岸壁 (" + std::to_string(seed) + ")";
        bool done = false;
        for (int attempt = 0; attempt < 200 && !done; ++attempt) {
            const GroundShape g = RandomGround(d, port, seabed);
            const EarthPressureFormTexts earth = GroundTexts(g, d, title);
            const AnchoredWallFormTexts wall = RandomWall(d, g);
            const auto lengths = TableLengths(earth, anchored ? TieRodOf(wall) : std::nullopt);
            if (!lengths)
                continue;
            char name[64];
            std::snprintf(name, sizeof name, "random-%02d-%s", i + 1, anchored ? "anchored" : "earth");
            if (!CalculateInto(out, name, anchored, earth, wall))
                continue;
            Manifest(manifest, {name, anchored, g, title, *lengths});
            std::printf("%s\n", name);
            std::fflush(stdout);
            done = true;
        }
        if (!done) {
            std::fprintf(stderr, "random project %d: no draw could be calculated\n", i + 1);
            return -1;
        }
        ++written;
    }
    return written;
}

// A ground of any shape the window takes, for the lengths of the tables:
// from one layer to eight, the water levels apart or together, shallow or
// deep water, either pitch.
GroundShape ConstructedGround(Draws& d, bool port)
{
    GroundShape g;
    g.port = port;
    g.ground = Tenths(d.Uniform(1.0, 5.0));
    switch (d.Between(0, 4)) {
    case 0:  // every water level at the ground's foot
        g.hwl = g.rwl = g.lwl = Hundredths(g.ground - d.Uniform(0.3, 1.0));
        break;
    case 4:  // every water level at the ground
        g.hwl = g.rwl = g.lwl = g.ground;
        break;
    case 1:
        g.lwl = 0.0;
        g.hwl = g.rwl = Hundredths(d.Uniform(0.3, std::max(0.4, g.ground - 0.3)));
        break;
    default:
        g.lwl = 0.0;
        g.hwl = Hundredths(d.Uniform(0.5, std::max(0.6, g.ground - 0.3)));
        g.rwl = Hundredths(g.hwl * d.Uniform(0.3, 0.9));
        break;
    }
    g.seabed = Tenths(d.Uniform(-20.0, std::min(-0.5, g.lwl - 0.5)));
    g.pitch = d.Chance(0.5) ? 1.0 : 2.0;
    // The layers' bottoms anywhere, all above the seabed (the longest load
    // tables) or all below it (the longest passive tables).
    const double deepest = g.seabed - d.Uniform(3.0, 20.0);
    switch (d.Between(0, 2)) {
    case 0:
        DrawLayers(g, d, d.Between(1, 8), deepest, 0.3);
        break;
    case 1:
        if (g.ground - g.seabed > 3.5) {
            DrawLayers(g, d, d.Between(4, 8), deepest, 0.3, g.seabed + 0.3, g.ground - 0.3);
            break;
        }
        [[fallthrough]];
    default:
        DrawLayers(g, d, d.Between(4, 8), deepest, 0.5, deepest + 0.5, g.seabed - 0.3);
        break;
    }
    return g;
}

AnchoredWallFormTexts ConstructedWall(Draws& d, const GroundShape& g)
{
    AnchoredWallFormTexts t = anchored_wall_fields::SampleInputTexts();
    t.Txt前矢板天端高 = Level(g.ground);
    t.Txt控え工天端高 = Level(g.ground - 0.5);
    t.TxtTRL = Level(Tenths(g.ground - d.Uniform(0.2, 1.2)));
    t.Cmb前矢板種類 = g.ground - g.seabed > 14 ? "ＳＰ－ⅥL型" : "ＳＰ－ⅤL型";
    return anchored_wall_fields::AfterFrontSheetPileChoice(std::move(t));
}

// For each kind, a project for each length 1..21 of each of its tables
// (capped at the rows the table holds), where a ground gives it.
int ConstructedSet(const QString& out, std::ofstream& manifest, unsigned seed)
{
    namespace rs = earth_pressure::result_sheets;
    namespace reaction = sheet_pile_design::reaction_sheet;
    const int records[2][2] = {{rs::normal::kActive.records, rs::normal::kPassive.records},
                               {rs::seismic::kActiveParts[0].records + rs::seismic::kActiveParts[1].records +
                                    rs::seismic::kActiveParts[2].records,
                                rs::seismic::kPassive.records}};
    const char* tableNames[6] = {"常時主働", "常時受働", "地震時主働", "地震時受働", "常時荷重", "地震時荷重"};
    int written = 0;
    for (int kind = 0; kind < 2; ++kind) {
        const bool anchored = kind == 1;
        Draws d(seed * 2 + static_cast<unsigned>(kind));
        // (table, length) still wanted.
        std::set<std::pair<int, int>> wanted;
        for (int c = 0; c < 2; ++c)
            for (int s = 0; s < 2; ++s)
                for (int n = 1; n <= std::min(21, records[c][s]); ++n)
                    wanted.insert({2 * c + s, n});
        if (anchored)
            for (int c = 0; c < 2; ++c)
                for (int n = 1; n <= std::min(21, reaction::kRoom[c]); ++n)
                    wanted.insert({4 + c, n});
        const std::size_t asked = wanted.size();
        int number = 0;
        for (int tried = 0; tried < 40000 && !wanted.empty(); ++tried) {
            const bool port = d.Chance(0.5);
            const GroundShape g = ConstructedGround(d, port);
            const std::string title = std::string(anchored ? "控え式" : "土圧") + " 表の長さ " + std::to_string(number + 1);
            const EarthPressureFormTexts earth = GroundTexts(g, d, title);
            const AnchoredWallFormTexts wall = ConstructedWall(d, g);
            const auto lengths = TableLengths(earth, anchored ? TieRodOf(wall) : std::nullopt);
            if (!lengths)
                continue;
            std::vector<std::pair<int, int>> gives;
            for (int c = 0; c < 2; ++c)
                for (int s = 0; s < 2; ++s)
                    gives.push_back({2 * c + s, lengths->table[c][s]});
            if (anchored)
                for (int c = 0; c < 2; ++c)
                    gives.push_back({4 + c, lengths->load[c]});
            if (std::none_of(gives.begin(), gives.end(), [&](const auto& p) { return wanted.count(p) > 0; }))
                continue;
            char name[64];
            std::snprintf(name, sizeof name, "constructed-%s-%02d", anchored ? "anchored" : "earth", number + 1);
            if (!CalculateInto(out, name, anchored, earth, wall))
                continue;
            for (const auto& p : gives)
                wanted.erase(p);
            Manifest(manifest, {name, anchored, g, title, *lengths});
            std::printf("%s\n", name);
            std::fflush(stdout);
            ++number;
            ++written;
        }
        std::printf("%s: %zu of %zu table lengths met by %d projects", anchored ? "anchored walls" : "earth pressure",
                    asked - wanted.size(), asked, number);
        if (!wanted.empty()) {
            std::printf("; no ground gave:");
            for (const auto& [table, n] : wanted)
                std::printf(" %s %d", tableNames[table], n);
        }
        std::printf("\n");
    }
    return written;
}

// The sample project under each title of the title set.
int TitleSet(const QString& out, std::ofstream& manifest)
{
    // The longest title the box takes (60 characters), beginning with a digit.
    const std::string longTitle = "3号岸壁(-16.00m)改良設計 2024年度 第2工区 A&B 延長 120.0 m 西側区間 照査用 Rev.12";
    const std::vector<std::string> titles = {"1号岸壁",         "2024年度 A岸壁", "A&B岸壁",  "'Quay 1",
                                             "2号物揚場&護岸", "サンプルデータ", longTitle};
    int written = 0;
    for (std::size_t i = 0; i < titles.size(); ++i) {
        EarthPressureFormTexts earth = earth_pressure::SampleInputTexts(0);
        earth.Txtタイトル = titles[i];
        char name[64];
        std::snprintf(name, sizeof name, "title-%02zu", i + 1);
        if (!CalculateInto(out, name, false, earth, {})) {
            std::fprintf(stderr, "title %zu: not calculated\n", i + 1);
            return -1;
        }
        GroundShape g;
        g.seabed = -12.6;
        Manifest(manifest, {name, false, g, titles[i], {}});
        std::printf("%s\n", name);
        ++written;
    }
    return written;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("Dorvane"));
    RegisterProjectKinds();
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_print_set OUT [--random N] [--seed S] [--constructed] [--titles]\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    int random = 40;
    unsigned seed = 48;
    bool constructed = false, titles = false, randomAsked = false;
    for (int i = 2; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--random" && i + 1 < argc) {
            random = std::stoi(argv[++i]);
            randomAsked = true;
        } else if (a == "--seed" && i + 1 < argc)
            seed = static_cast<unsigned>(std::stoul(argv[++i]));
        else if (a == "--constructed")
            constructed = true;
        else if (a == "--titles")
            titles = true;
        else {
            std::fprintf(stderr, "unknown argument %s\n", a.c_str());
            return 2;
        }
    }
    if (!constructed && !titles)
        randomAsked = true;
    std::ofstream manifest((out + QStringLiteral("/manifest.tsv")).toStdString(), std::ios::app);
    if (randomAsked && RandomSet(out, manifest, random, seed) < 0)
        return 1;
    if (constructed && ConstructedSet(out, manifest, seed) < 0)
        return 1;
    if (titles && TitleSet(out, manifest) < 0)
        return 1;
    return 0;
}
