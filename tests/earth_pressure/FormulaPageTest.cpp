// The printed formulas say what the run computes: a checker who takes a
// formula as the page prints it (the notation the picture is drawn from,
// kept as the picture's alternative text) and the values of a table row gets
// the value the table prints: the seismic clay pressure and its floor, the
// hydrodynamic pressure, and the anchorage's failure-plane angle of a clay
// row in an earthquake.

#include "earth_pressure/ConditionsAndFormulasSheet.h"
#include "earth_pressure/ResultSheets.h"
#include "earth_pressure/RunRecords.h"

#include "earth_pressure/core/ConditionsAndFormulasLayout.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/EarthPressureRows.h"
#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/core/SampleInput.h"
#include "numeric/NumberRules.h"
#include "office/ExcelApplication.h"
#include "office/Workbook.h"
#include "office/cad/CadProgram.h"
#include "shell/DialogService.h"
#include "shell/WorkbookSession.h"
#include "tests/support/ProjectReset.h"

#include <optional>

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Evaluates the printed notation: + - / and products by juxtaposition,
// ( ) \left[ \right], \frac{}{}, \sqrt{}, \sin \cos \tan \tan^{-1} of the
// factor that follows, numbers and the named quantities.
class Notation {
public:
    Notation(std::string_view text, const std::map<std::string, double>& vars) : s_(text), vars_(vars) {}

    double Evaluate()
    {
        const double v = Sum();
        Blanks();
        if (i_ != s_.size())
            throw std::runtime_error("unread notation: " + std::string(s_.substr(i_)));
        return v;
    }

private:
    void Blanks()
    {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_.substr(i_, 2) == "\\,"))
            i_ += s_[i_] == ' ' ? 1 : 2;
    }
    bool Take(std::string_view token)
    {
        Blanks();
        if (s_.substr(i_, token.size()) != token)
            return false;
        i_ += token.size();
        return true;
    }
    double Sum()
    {
        double v = Product();
        for (;;) {
            if (Take("+"))
                v += Product();
            else if (Take("-"))
                v -= Product();
            else
                return v;
        }
    }
    double Product()
    {
        double v = Factor();
        for (;;) {
            Blanks();
            if (Take("/")) {
                v /= Factor();
                continue;
            }
            if (i_ >= s_.size() || s_[i_] == '+' || s_[i_] == '-' || s_[i_] == ')' || s_[i_] == '}' ||
                s_.substr(i_, 6) == "\\right")
                return v;
            v *= Factor();
        }
    }
    double Group()
    {
        if (!Take("{"))
            throw std::runtime_error("a group expected at " + std::string(s_.substr(i_)));
        const double v = Sum();
        if (!Take("}"))
            throw std::runtime_error("} expected at " + std::string(s_.substr(i_)));
        return v;
    }
    double Factor()
    {
        Blanks();
        if (Take("-"))
            return -Factor();
        if (Take("(")) {
            const double v = Sum();
            if (!Take(")"))
                throw std::runtime_error(") expected");
            return v;
        }
        if (Take("\\left[")) {
            const double v = Sum();
            if (!Take("\\right]"))
                throw std::runtime_error("\\right] expected");
            return v;
        }
        if (Take("\\frac")) {
            const double n = Group();
            return n / Group();
        }
        if (Take("\\sqrt"))
            return std::sqrt(Group());
        if (Take("\\tan^{-1}"))
            return std::atan(Factor());
        if (Take("\\sin"))
            return std::sin(Factor());
        if (Take("\\cos"))
            return std::cos(Factor());
        if (Take("\\tan"))
            return std::tan(Factor());
        if (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) {
            std::size_t n = 0;
            const double v = std::stod(std::string(s_.substr(i_)), &n);
            i_ += n;
            return v;
        }
        // The longest name that stands here.
        std::string best;
        for (const auto& [name, value] : vars_)
            if (s_.substr(i_, name.size()) == name && name.size() > best.size())
                best = name;
        if (best.empty())
            throw std::runtime_error("unknown notation at " + std::string(s_.substr(i_)));
        i_ += best.size();
        return vars_.at(best);
    }

    std::string_view s_;
    std::size_t i_ = 0;
    const std::map<std::string, double>& vars_;
};

// "name = notation" of the printed line that defines `name`.
std::string Definition(const std::string& line, const std::string& name)
{
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = line.find("\\qquad", from);
        std::string part = line.substr(from, end == std::string::npos ? std::string::npos : end - from);
        while (!part.empty() && part.front() == ' ')
            part.erase(0, 1);
        if (part.rfind(name + " = ", 0) == 0)
            return part.substr(name.size() + 3);
        if (end == std::string::npos)
            throw std::runtime_error("the line defines no " + name + ": " + line);
        from = end + 6;
    }
}

// The notation that defines `name`, without the words that follow it.
std::string Formula(const std::string& printed, const std::string& name)
{
    const std::string d = Definition(printed, name);
    return d.substr(0, d.find("\\text"));
}

class FormulaPageTest : public ::testing::Test {
protected:
    // Sample set A (sand over clay, port standard, the clay partly below the
    // seabed - 10 m) run into the template: its result sheets and its
    // formula page.
    office::Workbook& RunSampleA()
    {
        earth_pressure::ReadEarthPressureInputTexts(earth_pressure::SampleInputTexts(0), run.Vars);
        earth_pressure::BuildEarthPressureSublayerTable(run.Vars, std::nullopt, run.Rows);
        earth_pressure::ComputeEarthPressureLayers(run.Vars, run.Rows);
        const ResultTableEnds ends =
            FillEarthPressureTemplate(*session, TemplatePath(MainProject().AppFolder), run, [] {});
        LayoutEarthPressureResultSheets(*session, run, ends);
        WriteConditionsAndFormulasSheet(*session, run.Vars);
        TrimEarthPressureReportByStandard(*session, run.Vars.Standard);
        return WorkbookSession::Application().ActiveWorkbook();
    }
    // The printed notation of a formula picture (its lines read back joined
    // by blanks).
    static std::string Printed(const office::Workbook& book, const char* sheet, const char* shape)
    {
        const office::Shape* picture = book.sheet(sheet).findShape(shape);
        EXPECT_NE(picture, nullptr) << shape;
        return picture ? picture->description : std::string();
    }
    // The sheet rows of the seismic table, top and bottom of each earth-pressure row.
    template <typename Visit>
    void ForEachSeismicActiveRow(Visit visit) const
    {
        for (int r = 0, e = 7; r <= run.Rows.RowCount(1, 0); ++r, e = e == 25 ? 32 : e == 52 ? 59 : e + 2)
            visit(run.Rows.Row(1, 0, r), e);
    }

    earth_pressure::EarthPressureRecords run;
    std::optional<WorkbookSession> session;
    void SetUp() override
    {
        office::cad::SetCadProgramAvailable(true);
        MainProject().AppFolder = DORVANE_BINARY_DIR;
        session.emplace();
    }
    void TearDown() override
    {
        UnpinMainWindow();
        WorkbookSession::Release();
    }
    ScriptedDialogs dialogs;
};

double Number(const office::Sheet& s, const std::string& column, int row)
{
    const office::CellRef r = office::ParseCellRef(column + std::to_string(row));
    const office::CellValue& v = s.value(r.row, r.col);
    EXPECT_TRUE(v.isNumber()) << column << row;
    return v.number();
}

TEST_F(FormulaPageTest, TheSeismicClayRowsOfTheTableFollowThePrintedFormula)
{
    office::Workbook& book = RunSampleA();
    const std::string printed = Printed(book, earth_pressure::kConditionsAndFormulasSheet, "Object 42");
    const std::string zeta = Formula(printed, "ζ");
    const std::string pressure = Formula(printed, "p_a");
    const std::string stress = Formula(printed, "σ_v");  // of the floor

    const office::Sheet& table = book.sheet(earth_pressure::kSeismicSheet);
    const double w = run.Vars.ActiveSurchargeSeismic;  // the page's q'
    const double psi = run.Vars.WallInclination * 3.1415926 / 180;
    const double beta = run.Vars.ActiveSurfaceAngle * 3.1415926 / 180;
    const double surcharge = std::cos(psi) * w / std::cos(psi - beta);
    int checked = 0, floored = 0;
    ForEachSeismicActiveRow([&](const earth_pressure::EarthPressureRow& row, int e) {
        if (row.Soil != earth_pressure::SoilType::Clay)
            return;
        for (int at : {e, e + 1}) {
            // The values as the table prints them: the vertical stress, the
            // cohesion and the seismic coefficient of the row.
            const double sigma = Number(table, "AH", at);
            const double c = Number(table, "Z", at);
            const double k = Number(table, "AM", at);
            std::map<std::string, double> vars = {
                {"w", w}, {"c", c}, {"Σγ_i h_i", sigma - surcharge}, {"θ", std::atan(k)}, {"ψ", psi}, {"β", beta}};
            vars["ζ"] = Notation(zeta, vars).Evaluate();
            if (!(vars["ζ"] == vars["ζ"]))
                vars["ζ"] = 1;  // the printed rule for a root of nothing
            const double p = RoundHalfUp(Notation(pressure, vars).Evaluate(), 1);
            EXPECT_NEAR(p, Number(table, "AV", at), 1e-9) << "row " << at << ": " << pressure;
            // The printed floor, half the seismic vertical stress, decides the pressure.
            const double pa = std::max(p, RoundHalfUp(Notation(stress, vars).Evaluate() / 2, 2));
            EXPECT_NEAR(pa, Number(table, "BD", at), 1e-9) << "row " << at;
            floored += pa > p;
            ++checked;
        }
    });
    EXPECT_GE(checked, 4);
    EXPECT_GE(floored, 1);
}

// The depths H and y are taken from the L.W.L. as the page defines them, not
// from the hydrodynamic water level the conditions page also prints.
TEST_F(FormulaPageTest, TheHydrodynamicPressuresFollowThePrintedFormula)
{
    office::Workbook& book = RunSampleA();
    ASSERT_NE(run.Vars.HydroWaterLevel, run.Vars.LowWaterLevel);
    const std::string printed = Printed(book, earth_pressure::kConditionsAndFormulasSheet, "Object 45");
    std::string pressure = Formula(printed, "p_{dw}");
    ASSERT_EQ(pressure.rfind("± ", 0), 0u) << pressure;
    pressure.erase(0, std::string("± ").size());  // the side it acts on
    const std::string depth = Formula(printed, "H"), below = Formula(printed, "y");

    const office::Sheet& table = book.sheet(earth_pressure::kSeismicSheet);
    std::map<std::string, double> vars = {{"h_{LWL}", run.Vars.LowWaterLevel},
                                          {"h_S", run.Vars.SeabedLevel},
                                          {"k", run.Vars.SeismicCoeff},
                                          {"γ_w", run.Vars.WaterUnitWeight}};
    vars["H"] = Notation(depth, vars).Evaluate();
    int checked = 0;
    ForEachSeismicActiveRow([&](const earth_pressure::EarthPressureRow& row, int e) {
        if (!(row.BottomLevel < run.Vars.LowWaterLevel && row.BottomLevel >= run.Vars.SeabedLevel))
            return;
        vars["h_b"] = row.BottomLevel;
        vars["y"] = Notation(below, vars).Evaluate();
        EXPECT_NEAR(RoundHalfUp(Notation(pressure, vars).Evaluate(), 1), Number(table, "BN", e + 1), 1e-9)
            << "row " << e + 1 << " at " << row.BottomLevel;
        ++checked;
    });
    EXPECT_GE(checked, 5);
}

// The failure-plane angle of a clay row in an earthquake, which the
// anchorage's position tables take from the rows, as both methods' pages
// print it, from the values the seismic table prints.
TEST_F(FormulaPageTest, TheAnchoragePositionPrintsTheSeismicClayAngleOfTheRows)
{
    office::Workbook& results = RunSampleA();
    const office::Sheet& table = results.sheet(earth_pressure::kSeismicSheet);
    office::Workbook& tmpl = WorkbookSession::Application().Open(TemplatePath(MainProject().AppFolder));
    for (const char* shape : {"Object 1", "Object 3"}) {
        SCOPED_TRACE(shape);
        const std::string printed = Printed(tmpl, "控え工", shape);
        const std::size_t at = printed.find("ω_a = \\tan^{-1}");
        ASSERT_NE(at, std::string::npos);
        const std::size_t from = at + std::string("ω_a = ").size();
        const std::string angle = printed.substr(from, printed.find("\\,\\text", from) - from);
        int checked = 0, level = 0;
        ForEachSeismicActiveRow([&](const earth_pressure::EarthPressureRow& row, int e) {
            if (row.Soil != earth_pressure::SoilType::Clay)
                return;
            const std::map<std::string, double> vars = {
                {"q'", run.Vars.ActiveSurchargeSeismic},
                {"σ_v", Number(table, "AH", e)},
                {"c_m", (Number(table, "Z", e) + Number(table, "Z", e + 1)) / 2},
                {"k'", Number(table, "AM", e)}};
            const double radians = Notation(angle, vars).Evaluate();
            // The printed rule for a negative root.
            const double degrees = radians == radians ? RoundHalfUp(radians * 180 / 3.1415926, 1) : 45;
            EXPECT_NEAR(degrees, row.ActiveFailureAngle, 0.05 + 1e-9) << "row " << e << ": " << angle;
            level += degrees != 45;
            ++checked;
        });
        EXPECT_GE(checked, 3);
        EXPECT_GE(level, 1);
    }
}

}  // namespace
