/*
 * Test helpers that run the earth-pressure computation from window texts and turn its table into
 * text for golden-file comparison. ComputeSample fills one SampleRun in a fixed order: read the
 * texts into variables, build the sublayer table from those variables, then compute the layers
 * into that table. DumpTable writes both cases and both sides, every row with its columns in a
 * fixed order, and adds extra lines only for some case, side or soil combinations. ReadTextFile
 * and WriteTextFile move that dump to and from disk byte for byte.
 */
#include "SampleData.h"

#include <fstream>
#include <sstream>

#include "earth_pressure/core/SampleInput.h"
#include "numeric/NumberRules.h"

namespace ep_test {
using namespace earth_pressure;

// Sample index 0.
EarthPressureFormTexts SampleSetA() { return SampleInputTexts(0); }

// Sample index 1.
EarthPressureFormTexts SampleSetB() { return SampleInputTexts(1); }

// Only kind 1 passes trl to the table builder, as an optional level. Any other kind passes nullopt
// and trl is ignored; GoldenTest calls (B, 1, 2.5) and (A, 0, 0).
SampleRun ComputeSample(const EarthPressureFormTexts& texts, int kind, double trl)
{
    SampleRun run;
    // Must run first: the builder and the layer computation read these variables.
    ReadEarthPressureInputTexts(texts, run.vars);
    BuildEarthPressureSublayerTable(run.vars, kind == 1 ? std::optional<double>(trl) : std::nullopt, run.table);
    ComputeEarthPressureLayers(run.vars, run.table);
    return run;
}

std::string DumpTable(const EarthPressureTable& table)
{
    const char* caseNames[] = {"ordinary", "seismic"};
    const char* sideNames[] = {"active", "passive"};
    std::ostringstream out;
    // Every number goes through ShortestNumberText, so the golden files depend on its formatting.
    auto n = [](double v) { return ShortestNumberText(v); };
    for (int c = 0; c < 2; ++c) {
        out << "clay present " << caseNames[c] << ": " << (table.ClayPresent[c] ? "yes" : "no") << "\n";
        for (int s = 0; s < 2; ++s) {
            const int count = table.RowCount(c, s);
            out << "[" << caseNames[c] << " " << sideNames[s] << "] RowCount " << count << "\n";
            out << "# r top bottom t soil gamma phi wall cTop cBottom gammaH sTop sBottom k' K"
                   " pTop pBottom rwTop rwBottom hyTop hyBottom totTop totBottom";
            if (s == 0) {
                out << " failA failP";
            }
            out << "\n";
            // Runs through count inclusive: a RowCount of 3 prints rows 0 to 3.
            for (int r = 0; r <= count; ++r) {
                const EarthPressureRow& row = table.Row(c, s, r);
                out << r << " " << n(row.TopLevel) << " " << n(row.BottomLevel) << " "
                    << n(row.Thickness) << " " << SoilTypeText(row.Soil) << " " << n(row.UnitWeight) << " "
                    << n(row.FrictionAngle) << " " << n(row.WallAngle) << " "
                    << n(row.CohesionTop) << " " << n(row.CohesionBottom) << " " << n(row.GammaH)
                    << " " << n(row.StressTop) << " " << n(row.StressBottom) << " "
                    << n(row.SeismicCoeff) << " " << n(row.PressureCoeff) << " "
                    << n(row.PressureTop) << " " << n(row.PressureBottom) << " "
                    << n(row.ResidualWaterTop) << " " << n(row.ResidualWaterBottom) << " "
                    << n(row.HydroTop) << " " << n(row.HydroBottom) << " " << n(row.TotalTop) << " "
                    << n(row.TotalBottom);
                // Failure angles exist only in active-side rows, matching the header above.
                if (s == 0) {
                    out << " " << n(row.ActiveFailureAngle) << " " << n(row.PassiveFailureAngle);
                }
                out << "\n";
                // Clay pressure lines appear only on the active side; zeta columns are added only
                // in the seismic case.
                if (row.Soil == SoilType::Clay && s == 0) {
                    out << "  clay " << n(row.ClayPressureTop) << " " << n(row.ClayFloorTop) << " "
                        << n(row.ClayPressureBottom) << " " << n(row.ClayFloorBottom);
                    if (c == 1) {
                        out << " zeta " << n(row.ClayFailureAngleTop) << " "
                            << n(row.ClayFailureAngleBottom);
                    }
                    out << "\n";
                }
                // The saturated unit weight is printed only for seismic passive rows.
                if (c == 1 && s == 1) {
                    out << "  gammaSat " << n(row.SaturatedUnitWeight) << "\n";
                }
            }
        }
    }
    return out.str();
}

std::string ReadTextFile(const std::string& path)
{
    // Binary mode keeps line endings unchanged. A file that will not open yields an empty string,
    // so the golden comparison fails instead of throwing.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    // Opening the file truncates any existing content before the new dump is written.
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace ep_test
