#include "SampleData.h"

#include <fstream>
#include <sstream>

#include "shell/core/NumberRules.h"

namespace ep_test {
using namespace earth_pressure;

namespace {

EarthPressureLayerTexts Layer(const char* bottom, const char* soil, const char* gt,
                              const char* gs, const char* phi, const char* c)
{
    return {bottom, soil, gt, gs, phi, c, "0.00", "0.00"};
}

EarthPressureLayerTexts UnusedLayer() { return Layer("±0.00", "砂質土", "18.0", "10.0", "40.0", "0.0"); }

}  // namespace

EarthPressureFormTexts SampleSetA()
{
    EarthPressureFormTexts t;
    t.Txtタイトル = "サンプルデータ";
    t.Txt地表面高 = "+3.00";
    t.Txt設計水深 = "-12.60";
    t.TxtHWL = "+1.50";
    t.TxtLWL = "±0.00";
    t.TxtRWL = "+1.00";
    t.Txt設計震度 = "0.19";
    t.Txt水の単位体積重量 = "10.1";
    t.Txt主荷重常 = "30.0";
    t.Txt主荷重地 = "15.0";
    t.Txt受荷重常 = "0.0";
    t.Txt受荷重地 = "0.0";
    t.Txt壁面摩擦角 = "15.0";
    t.Txt鉛直角 = "0.0";
    t.Txt主水平角 = "0.0";
    t.Txt受水平角 = "0.0";
    t.Opn港湾基準 = true;
    t.Cmb動水圧計算ピッチ = "1.00";
    t.Txt動水圧計算水位 = "+1.00";
    t.Cmb土層層数 = "5";
    t.Layers = {Layer("-8.10", "砂質土", "18.0", "10.0", "40.0", "0.0"),
                Layer("-11.00", "砂質土", "18.0", "10.0", "34.0", "0.0"),
                Layer("-17.50", "砂質土", "18.0", "10.0", "38.0", "0.0"),
                Layer("-24.50", "粘性土", "18.0", "6.3", "30.0", "60.0"),
                Layer("-32.00", "粘性土", "18.0", "7.7", "30.0", "150.0"),
                UnusedLayer(), UnusedLayer(), UnusedLayer()};
    return t;
}

EarthPressureFormTexts SampleSetB()
{
    EarthPressureFormTexts t;
    t.Txtタイトル = "サンプルデータ";
    t.Txt地表面高 = "+3.50";
    t.Txt設計水深 = "-7.50";
    t.TxtHWL = "+2.25";
    t.TxtLWL = "±0.00";
    t.TxtRWL = "+1.50";
    t.Txt設計震度 = "0.20";
    t.Txt水の単位体積重量 = "10.1";
    t.Txt主荷重常 = "20.0";
    t.Txt主荷重地 = "10.0";
    t.Txt受荷重常 = "0.0";
    t.Txt受荷重地 = "0.0";
    t.Txt壁面摩擦角 = "15";
    t.Txt鉛直角 = "0.0";
    t.Txt主水平角 = "0.0";
    t.Txt受水平角 = "0.0";
    t.Opn港湾基準 = true;
    t.Cmb動水圧計算ピッチ = "1.00";
    t.Txt動水圧計算水位 = "+1.50";
    t.Cmb土層層数 = "1";
    t.Layers = {Layer("-22.50", "砂質土", "18.0", "10.0", "30.0", "0.0"),
                UnusedLayer(), UnusedLayer(), UnusedLayer(),
                UnusedLayer(), UnusedLayer(), UnusedLayer(), UnusedLayer()};
    return t;
}

std::string DumpTable(const EarthPressureTable& table)
{
    const char* caseNames[] = {"ordinary", "seismic"};
    const char* sideNames[] = {"active", "passive"};
    std::ostringstream out;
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
            for (int r = 0; r <= count; ++r) {
                const EarthPressureRow& row = table.Row(c, s, r);
                out << r << " " << n(row.TopLevel) << " " << n(row.BottomLevel) << " "
                    << n(row.Thickness) << " " << row.SoilType << " " << n(row.UnitWeight) << " "
                    << n(row.FrictionAngle) << " " << n(row.WallAngle) << " "
                    << n(row.CohesionTop) << " " << n(row.CohesionBottom) << " " << n(row.GammaH)
                    << " " << n(row.StressTop) << " " << n(row.StressBottom) << " "
                    << n(row.SeismicCoeff) << " " << n(row.PressureCoeff) << " "
                    << n(row.PressureTop) << " " << n(row.PressureBottom) << " "
                    << n(row.ResidualWaterTop) << " " << n(row.ResidualWaterBottom) << " "
                    << n(row.HydroTop) << " " << n(row.HydroBottom) << " " << n(row.TotalTop) << " "
                    << n(row.TotalBottom);
                if (s == 0) {
                    out << " " << n(row.ActiveFailureAngle) << " " << n(row.PassiveFailureAngle);
                }
                out << "\n";
                if (row.SoilType == "粘性土" && s == 0) {
                    out << "  clay " << n(row.ClayPressureTop) << " " << n(row.ClayFloorTop) << " "
                        << n(row.ClayPressureBottom) << " " << n(row.ClayFloorBottom);
                    if (c == 1) {
                        out << " zeta " << n(row.ClayFailureAngleTop) << " "
                            << n(row.ClayFailureAngleBottom);
                    }
                    out << "\n";
                }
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
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteTextFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

}  // namespace ep_test
