// Window texts to calculation variables, and the apparent seismic coefficient
// worked out layer by layer on the way down.

#include <gtest/gtest.h>

#include "SampleData.h"
#include "numeric/NumberRules.h"

namespace {
using namespace earth_pressure;

EarthPressureLayerTexts Sand(const char* bottom, const char* gt = "18.0", const char* gs = "10.0")
{
    return {bottom, "砂質土", gt, gs, "30.0", "0.0", "0.00", "0.00"};
}

// Port standard, RWL +1.00, k 0.2, water 10.0, seismic surcharge 10.
EarthPressureFormTexts Column(std::initializer_list<EarthPressureLayerTexts> layers)
{
    EarthPressureFormTexts t;
    t.Txt地表面高 = "+5.00";
    t.TxtRWL = "+1.00";
    t.Txt設計震度 = "0.20";
    t.Txt水の単位体積重量 = "10.0";
    t.Txt主荷重地 = "10.0";
    t.Opn港湾基準 = true;
    int i = 0;
    for (const auto& l : layers) {
        t.Layers[static_cast<std::size_t>(i++)] = l;
    }
    t.Cmb土層層数 = std::to_string(i);
    return t;
}

TEST(InputSnapshot, SampleSetAReadsEveryBox)
{
    EarthPressureVariables v;
    ReadEarthPressureInputTexts(ep_test::SampleSetA(), v);
    EXPECT_EQ(v.CalcTitle, "サンプルデータ");
    EXPECT_EQ(v.GroundLevel, 3.0);
    EXPECT_EQ(v.SeabedLevel, -12.6);
    EXPECT_EQ(v.HighWaterLevel, 1.5);
    EXPECT_EQ(v.LowWaterLevel, 0.0);  // "±0.00"
    EXPECT_EQ(v.ResidualWaterLevel, 1.0);
    EXPECT_EQ(v.SeismicCoeff, 0.19);
    EXPECT_EQ(v.WaterUnitWeight, 10.1);
    EXPECT_EQ(v.ActiveSurchargeNormal, 30.0);
    EXPECT_EQ(v.ActiveSurchargeSeismic, 15.0);
    EXPECT_EQ(v.WallFrictionAngle, 15.0);
    EXPECT_EQ(v.Standard, DesignStandard::Port);
    EXPECT_EQ(v.HydroPitch, 1.0);
    EXPECT_EQ(v.HydroWaterLevel, 1.0);
    ASSERT_EQ(v.LayerCount, 5);
    EXPECT_EQ(v.SoilLayers[3].Soil, SoilType::Clay);
    EXPECT_EQ(v.SoilLayers[3].UnitWeightSubmerged, 6.3);
    EXPECT_EQ(v.SoilLayers[4].Cohesion, 150.0);
    // Load on the RWL: 15 + (3 - 1) * 18 = 51; worked out by hand downward.
    const double expected[] = {0.28, 0.32, 0.33, 0.35, 0.37};
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(v.SoilLayers[static_cast<std::size_t>(i)].ApparentSeismicCoeff, expected[i]) << "layer " << i;
    }
}

TEST(InputSnapshot, EmptyBoxesReadAsZero)
{
    EarthPressureVariables v;
    v.GroundLevel = 7;
    ReadEarthPressureInputTexts(EarthPressureFormTexts{}, v);
    EXPECT_EQ(v.GroundLevel, 0.0);
    EXPECT_EQ(v.CalcTitle, "");
    EXPECT_EQ(v.Standard, DesignStandard::FishingPort);
    EXPECT_EQ(v.LayerCount, 0);
}

TEST(InputSnapshot, SurchargeEntersTheLoadOnTheWaterOnce)
{
    // Two layers above RWL and a third reaching below it. The load on the RWL
    // is 10 + 2*18 + 1*18 + 1*18 = 82, never the surcharge three times.
    const auto t = Column({Sand("+3.00"), Sand("+2.00"), Sand("-4.00", "17.0")});
    EarthPressureVariables v;
    ReadEarthPressureInputTexts(t, v);
    // Third layer: its part above RWL is (2 - 1) weighed with its own 17.0.
    const double q = 10 + 36 + 18 + 17;
    const double h = 5, gsat = 20;
    EXPECT_DOUBLE_EQ(v.SoilLayers[2].ApparentSeismicCoeff,
                     RoundHalfUp(0.2 * (2 * q + h * gsat) / (2 * q + h * (gsat - 10)), 2));
}

TEST(InputSnapshot, SingleLayerBelowTheWater)
{
    const auto t = Column({Sand("-9.00", "18.0", "10.0")});
    EarthPressureVariables v;
    ReadEarthPressureInputTexts(t, v);
    const double q = 10 + (5 - 1) * 18.0;
    EXPECT_DOUBLE_EQ(v.SoilLayers[0].ApparentSeismicCoeff,
                     RoundHalfUp(0.2 * (2 * q + 10 * 20.0) / (2 * q + 10 * 10.0), 2));
}

TEST(InputSnapshot, LayersAboveTheWaterKeepTheirEarlierCoefficient)
{
    // A bottom equal to RWL counts as above the water; the next layer starts
    // with a part of thickness 0 above it.
    EarthPressureVariables v;
    v.SoilLayers[0].ApparentSeismicCoeff = 0.77;
    v.SoilLayers[4].BottomLevel = -50;
    ReadEarthPressureInputTexts(Column({Sand("+1.00"), Sand("-3.00")}), v);
    EXPECT_EQ(v.SoilLayers[0].ApparentSeismicCoeff, 0.77);
    const double q = 10 + 4 * 18.0;
    EXPECT_DOUBLE_EQ(v.SoilLayers[1].ApparentSeismicCoeff,
                     RoundHalfUp(0.2 * (2 * q + 4 * 20.0) / (2 * q + 4 * 10.0), 2));
    // Records beyond the layer count stay as they were.
    EXPECT_EQ(v.SoilLayers[4].BottomLevel, -50);
}

TEST(InputSnapshot, FishingPortCoefficientDependsOnTheLayerOnly)
{
    auto t = Column({Sand("+3.00"), Sand("-3.00", "18.0", "9.0")});
    t.Opn港湾基準 = false;
    EarthPressureVariables v;
    ReadEarthPressureInputTexts(t, v);
    EXPECT_DOUBLE_EQ(v.SoilLayers[1].ApparentSeismicCoeff, RoundHalfUp(0.2 * 19.0 / 9.0, 4));
    // gamma_sat exactly 10 has no coefficient.
    t.Layers[1].TxtGanmad = "0.0";
    EXPECT_THROW(ReadEarthPressureInputTexts(t, v), CalcError);
}

TEST(InputSnapshot, LayerCountTextsOutOfRange)
{
    auto t = Column({Sand("-3.00")});
    EarthPressureVariables v;
    t.Cmb土層層数 = "2.5";  // halves to even
    ReadEarthPressureInputTexts(t, v);
    EXPECT_EQ(v.LayerCount, 2);
    t.Cmb土層層数 = "9";
    EXPECT_THROW(ReadEarthPressureInputTexts(t, v), CalcError);
    t.Cmb土層層数 = "40000";
    EXPECT_THROW(ReadEarthPressureInputTexts(t, v), CalcError);
    t.Cmb土層層数 = "";
    ReadEarthPressureInputTexts(t, v);
    EXPECT_EQ(v.LayerCount, 0);
}

}  // namespace
