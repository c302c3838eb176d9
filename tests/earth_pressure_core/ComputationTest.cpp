// Stresses, coefficients and pressures row by row. Sample rows worked out by
// hand from the design formulas, then the rules that differ by standard,
// soil and level.

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "SampleData.h"
#include "earth_pressure/core/EarthPressureCoefficients.h"
#include "numeric/NumberRules.h"

namespace {
using namespace earth_pressure;

using ep_test::SampleRun;

struct Expected {
    int c, s, r;
    double top, bottom, thickness, unitWeight, coeff;
    double pTop, pBottom, rwTop, rwBottom, hyTop, hyBottom, totTop, totBottom;
    double failA, failP;  // active rows only
};

void Check(const EarthPressureTable& t, const Expected& e)
{
    SCOPED_TRACE(::testing::Message() << "case " << e.c << " side " << e.s << " row " << e.r);
    const EarthPressureRow& row = t.Row(e.c, e.s, e.r);
    EXPECT_DOUBLE_EQ(row.TopLevel, e.top);
    EXPECT_DOUBLE_EQ(row.BottomLevel, e.bottom);
    EXPECT_DOUBLE_EQ(row.Thickness, e.thickness);
    EXPECT_DOUBLE_EQ(row.UnitWeight, e.unitWeight);
    EXPECT_NEAR(row.PressureCoeff, e.coeff, 5e-7);
    EXPECT_DOUBLE_EQ(row.PressureTop, e.pTop);
    EXPECT_DOUBLE_EQ(row.PressureBottom, e.pBottom);
    EXPECT_DOUBLE_EQ(row.ResidualWaterTop, e.rwTop);
    EXPECT_DOUBLE_EQ(row.ResidualWaterBottom, e.rwBottom);
    EXPECT_DOUBLE_EQ(row.HydroTop, e.hyTop);
    EXPECT_DOUBLE_EQ(row.HydroBottom, e.hyBottom);
    EXPECT_DOUBLE_EQ(row.TotalTop, e.totTop);
    EXPECT_DOUBLE_EQ(row.TotalBottom, e.totBottom);
    if (e.s == 0) {
        EXPECT_DOUBLE_EQ(row.ActiveFailureAngle, e.failA);
        EXPECT_DOUBLE_EQ(row.PassiveFailureAngle, e.failP);
    }
}

TEST(Computation, SampleSetARowsWorkedByHand)
{
    const SampleRun a = ep_test::ComputeSample(ep_test::SampleSetA(), 0, 0);
    const auto& t = a.table;
    EXPECT_EQ(t.RowCount(0, 0), 7);
    EXPECT_EQ(t.RowCount(0, 1), 2);
    EXPECT_EQ(t.RowCount(1, 0), 17);
    EXPECT_EQ(t.RowCount(1, 1), 3);
    EXPECT_TRUE(t.ClayPresent[0]);
    EXPECT_TRUE(t.ClayPresent[1]);

    // Ordinary active. Coulomb K for phi 40, delta 15: 0.194199868.
    // Surcharge 30 on top; 2 m of gamma_t 18; RWL +1.00 with gamma_w 10.1.
    Check(t, {0, 0, 0, 3, 1, 2, 18, 0.1941999, 5.8, 12.8, 0, 0, 0, 0, 5.8, 12.8, 63.2, 16.6});
    Check(t, {0, 0, 1, 1, 0, 1, 10, 0.1941999, 12.8, 14.8, 0, 10.1, 0, 0, 12.8, 24.9, 63.2, 16.6});
    // Clay under the port standard: sigma - 2c, no floor; 295.1 - 300 < 0 gives 0.
    Check(t, {0, 0, 6, -17.5, -24.5, 7, 6.3, 0, 131, 175.1, 10.1, 10.1, 0, 0, 141.1, 185.2, 45, 45});
    Check(t, {0, 0, 7, -24.5, -32, 7.5, 7.7, 0, 0, 52.9, 10.1, 10.1, 0, 0, 10.1, 63, 45, 45});
    EXPECT_DOUBLE_EQ(t.Row(0, 0, 7).ClayPressureTop, -4.9);
    EXPECT_DOUBLE_EQ(t.Row(0, 0, 7).StressBottom, 352.85);

    // Ordinary passive: Kp (delta -15) 7.563322 from the seabed, no surcharge.
    Check(t, {0, 1, 0, -12.6, -17.5, 4.9, 10, 7.5633217, 0, 370.6, 0, 0, 0, 0, 0, 370.6, 0, 0});
    Check(t, {0, 1, 1, -17.5, -24.5, 7, 6.3, 0, 169, 213.1, 0, 0, 0, 0, 169, 213.1, 0, 0});

    // Seismic active: k 0.19 above RWL (K 0.2993), apparent 0.28 below
    // (K 0.3657); hydrodynamic 7/8 k gw sqrt(12.6 (0 - z)) below L.W.L.
    Check(t, {1, 0, 0, 3, 1, 2, 18, 0.2993, 4.5, 15.3, 0, 0, 0, 0, 4.5, 15.3, 54.5, 15.6});
    Check(t, {1, 0, 1, 1, 0, 1, 10, 0.3657, 18.7, 22.3, 0, 10.1, 0, 0, 18.7, 32.4, 49.6, 15.1});
    Check(t, {1, 0, 2, 0, -1, 1, 10, 0.3657, 22.3, 26, 10.1, 10.1, 0, 6, 32.4, 42.1, 49.6, 15.1});
    // The row ending at the seabed still has hydrodynamic pressure, the next none.
    Check(t, {1, 0, 13, -11, -12.6, 1.6, 10, 0.4384, 75, 82, 10.1, 10.1, 19.8, 21.2, 104.9, 113.3, 44.7, 15.3});
    Check(t, {1, 0, 14, -12.6, -17.5, 4.9, 10, 0.4384, 82, 103.5, 10.1, 10.1, 0, 0, 92.1, 113.6, 44.7, 15.3});
    // Clay with k' 0.35: zeta from x = 1 - 0.35 (30 + 221) / 120.
    const EarthPressureRow& clay = t.Row(1, 0, 15);
    EXPECT_DOUBLE_EQ(clay.SeismicCoeff, 0.35);
    EXPECT_DOUBLE_EQ(clay.ClayFailureAngleTop, std::atan(std::sqrt(1 - 0.35 * 251 / 120)));
    EXPECT_DOUBLE_EQ(clay.ClayPressureTop, 248.6);
    EXPECT_DOUBLE_EQ(clay.ClayFloorTop, 118);
    EXPECT_DOUBLE_EQ(clay.ClayPressureBottom, 324.2);
    EXPECT_DOUBLE_EQ(clay.ClayFloorBottom, 134.07);
    EXPECT_DOUBLE_EQ(clay.ActiveFailureAngle, 25.9);
    EXPECT_DOUBLE_EQ(clay.PassiveFailureAngle, 45);
    // Below seabed - 10 m the clay has no seismic coefficient: zeta is 45 degrees.
    const EarthPressureRow& deep = t.Row(1, 0, 16);
    EXPECT_EQ(deep.SeismicCoeff, 0);
    EXPECT_DOUBLE_EQ(deep.ClayPressureTop, 148.1);  // 268.13 - 2 * 60

    // Seismic passive: 2k at the seabed, then the apparent coefficient of the
    // rows above (sand at the seabed counts), 0 for port clay below seabed - 10.
    Check(t, {1, 1, 0, -12.6, -17.5, 4.9, 10, 5.484, 0, 268.7, 0, 0, 0, 0, 0, 268.7, 0, 0});
    EXPECT_DOUBLE_EQ(t.Row(1, 1, 0).SeismicCoeff, 0.38);
    EXPECT_DOUBLE_EQ(t.Row(1, 1, 1).SeismicCoeff, 0.41);
    EXPECT_DOUBLE_EQ(t.Row(1, 1, 1).SaturatedUnitWeight, 16.4);
    EXPECT_EQ(t.Row(1, 1, 2).SeismicCoeff, 0);
}

TEST(Computation, SampleSetBRowsWorkedByHand)
{
    const SampleRun b = ep_test::ComputeSample(ep_test::SampleSetB(), 1, 2.5);
    const auto& t = b.table;
    EXPECT_EQ(t.RowCount(0, 0), 4);
    EXPECT_EQ(t.RowCount(0, 1), 0);
    EXPECT_EQ(t.RowCount(1, 0), 11);
    EXPECT_EQ(t.RowCount(1, 1), 0);
    EXPECT_FALSE(t.ClayPresent[0]);
    EXPECT_FALSE(t.ClayPresent[1]);
    // Coulomb K for phi 30, delta 15: 0.2911461. 1.5 * 10.1 is 15.149999... in
    // doubles and still rounds to 15.2.
    Check(t, {0, 0, 0, 3.5, 2.5, 1, 18, 0.2911461, 5.8, 11.1, 0, 0, 0, 0, 5.8, 11.1, 56.9, 20.7});
    Check(t, {0, 0, 2, 1.5, 0, 1.5, 10, 0.2911461, 16.3, 20.7, 0, 15.2, 0, 0, 16.3, 35.9, 56.9, 20.7});
    Check(t, {0, 1, 0, -7.5, -22.5, 15, 10, 4.8069299, 0, 721, 0, 0, 0, 0, 0, 721, 0, 0});
    // Seismic: k 0.2 above RWL, apparent 0.34 below (load on the RWL 10 + 2 * 18).
    Check(t, {1, 0, 0, 3.5, 2.5, 1, 18, 0.4366, 4.4, 12.2, 0, 0, 0, 0, 4.4, 12.2, 45.3, 18.5});
    EXPECT_DOUBLE_EQ(t.Row(1, 0, 2).SeismicCoeff, 0.34);
    Check(t, {1, 0, 10, -7, -7.5, 0.5, 10, 0.5966, 78.2, 81.1, 15.2, 15.2, 12.8, 13.3, 106.2, 109.6, 34.5, 16.1});
    Check(t, {1, 1, 0, -7.5, -22.5, 15, 10, 3.0583, 0, 458.7, 0, 0, 0, 0, 0, 458.7, 0, 0});
}

// A small column for the rules below: ground +2, RWL +1, LWL 0, seabed -5,
// clay layers ending at -5, -12 and -30.
EarthPressureVariables Column(DesignStandard standard)
{
    EarthPressureVariables v;
    v.GroundLevel = 2;
    v.ResidualWaterLevel = 1;
    v.HydroWaterLevel = 1;
    v.LowWaterLevel = 0;
    v.SeabedLevel = -5;
    v.HydroPitch = 1;
    v.SeismicCoeff = 0.2;
    v.WaterUnitWeight = 10;
    v.WallFrictionAngle = 15;
    v.Standard = standard;
    v.LayerCount = 3;
    v.SoilLayers[0] = {-5, SoilType::Clay, 18, 8, 0, 40, 0, 0, 0.3};
    v.SoilLayers[1] = {-12, SoilType::Clay, 18, 6, 0, 50, 0, 0, 0.3};
    v.SoilLayers[2] = {-30, SoilType::Clay, 18, 8, 0, 50, 0, 0, 0.3};
    return v;
}

EarthPressureTable Computed(const EarthPressureVariables& v)
{
    EarthPressureTable t;
    BuildEarthPressureSublayerTable(v, std::nullopt, t);
    ComputeEarthPressureLayers(v, t);
    return t;
}

TEST(Computation, OrdinaryClayFloorDependsOnTheStandard)
{
    // Row 0: sigma 0 to 18, c 40: sigma - 2c is negative.
    const auto port = Computed(Column(DesignStandard::Port));
    EXPECT_DOUBLE_EQ(port.Row(0, 0, 0).ClayPressureBottom, -62);
    EXPECT_EQ(port.Row(0, 0, 0).ClayFloorBottom, 0);
    EXPECT_EQ(port.Row(0, 0, 0).PressureBottom, 0);
    const auto fishing = Computed(Column(DesignStandard::FishingPort));
    EXPECT_DOUBLE_EQ(fishing.Row(0, 0, 0).ClayFloorBottom, 9);
    EXPECT_DOUBLE_EQ(fishing.Row(0, 0, 0).PressureBottom, 9);
    // A clay row never carries a coefficient, whatever was there before.
    EXPECT_EQ(fishing.Row(0, 0, 0).PressureCoeff, 0);
}

TEST(Computation, ClayRowsWriteNoStaleCoefficient)
{
    auto v = Column(DesignStandard::Port);
    EarthPressureTable t;
    t.Row(0, 0, 0).PressureCoeff = 0.5;
    t.Row(1, 1, 0).PressureCoeff = 0.5;
    BuildEarthPressureSublayerTable(v, std::nullopt, t);
    ComputeEarthPressureLayers(v, t);
    EXPECT_EQ(t.Row(0, 0, 0).PressureCoeff, 0);
    EXPECT_EQ(t.Row(1, 1, 0).PressureCoeff, 0);
}

TEST(Computation, DeepClaySeismicCoefficientByStandard)
{
    // Rows below seabed - 10 = -15: the active clay loses k' under both
    // standards, the passive clay only under the port standard.
    for (const DesignStandard standard : {DesignStandard::Port, DesignStandard::FishingPort}) {
        SCOPED_TRACE(DesignStandardText(standard));
        const auto t = Computed(Column(standard));
        const int last = t.RowCount(1, 0);
        EXPECT_EQ(t.Row(1, 0, last).SeismicCoeff, 0);
        const int passiveLast = t.RowCount(1, 1);
        const double passiveK = t.Row(1, 1, passiveLast).SeismicCoeff;
        if (standard == DesignStandard::Port) {
            EXPECT_EQ(passiveK, 0);
        } else {
            EXPECT_GT(passiveK, 0);
        }
        // The first passive row: 2k, and a clay row there stays out of the sums
        // and keeps no saturated unit weight.
        EXPECT_DOUBLE_EQ(t.Row(1, 1, 0).SeismicCoeff, 0.4);
        EXPECT_EQ(t.Row(1, 1, 0).SaturatedUnitWeight, 0);
    }
    // Fishing port: k gsat / (gsat - 10) even below seabed - 10.
    const auto f = Computed(Column(DesignStandard::FishingPort));
    EXPECT_DOUBLE_EQ(f.Row(1, 1, 1).SeismicCoeff, 0.45);
    // Port: the clay row at the seabed (gamma' 6) is not in the sums; with it
    // the row below would get 0.51.
    const auto p = Computed(Column(DesignStandard::Port));
    EXPECT_DOUBLE_EQ(p.Row(1, 1, 1).SeismicCoeff, 0.45);
}

TEST(Computation, CohesionLawWithAReferenceLevelAtZero)
{
    auto v = Column(DesignStandard::Port);
    v.SoilLayers[1].CohesionIncreaseRate = 2;  // Z0 = 0 is then an elevation
    const auto t = Computed(v);
    const EarthPressureRow& row = t.Row(0, 1, 0);  // -5 to -12
    EXPECT_DOUBLE_EQ(row.CohesionTop, 60);
    EXPECT_DOUBLE_EQ(row.CohesionBottom, 74);
    EXPECT_DOUBLE_EQ(t.Row(0, 0, 0).CohesionTop, t.Row(0, 0, 0).CohesionBottom);
}

TEST(Computation, WaterPressuresAtTheirLevels)
{
    auto v = Column(DesignStandard::Port);
    v.SoilLayers[0].Soil = SoilType::Sand;
    v.SoilLayers[0].FrictionAngle = 30;
    const auto t = Computed(v);
    // Row 0 ends at RWL: no residual water. Below LWL it stays (1 - 0) * 10.
    EXPECT_EQ(t.Row(0, 0, 0).ResidualWaterBottom, 0);
    EXPECT_DOUBLE_EQ(t.Row(0, 0, 1).ResidualWaterBottom, 10);
    EXPECT_DOUBLE_EQ(t.Row(0, 0, 3).ResidualWaterTop, 10);
    EXPECT_DOUBLE_EQ(t.Row(0, 0, 3).ResidualWaterBottom, 10);
    // The row ending at L.W.L. has no hydrodynamic pressure, the next starts from 0.
    EXPECT_EQ(t.Row(1, 0, 1).HydroBottom, 0);
    EXPECT_EQ(t.Row(1, 0, 2).HydroTop, 0);
    EXPECT_DOUBLE_EQ(t.Row(1, 0, 2).HydroBottom, RoundHalfUp(0.875 * 0.2 * 10 * std::sqrt(5.0), 1));
    // The passive side carries no water pressure.
    EXPECT_EQ(t.Row(1, 1, 0).ResidualWaterBottom, 0);
    EXPECT_EQ(t.Row(1, 1, 0).HydroBottom, 0);
}

TEST(Computation, GroundAtOrBelowTheWaterLevel)
{
    // Ground at the water level: a row of thickness 0 ends there first.
    auto v = Column(DesignStandard::Port);
    v.GroundLevel = 1;
    v.LowWaterLevel = 1;
    auto t = Computed(v);
    EXPECT_EQ(t.Row(0, 0, 0).Thickness, 0);
    EXPECT_EQ(t.Row(0, 0, 1).ResidualWaterBottom, 0);
    EXPECT_EQ(t.Row(1, 0, 1).HydroBottom, 0);
    // Ground below the residual water level (kept out by the input checks):
    // the first row would end above its top.
    v = Column(DesignStandard::Port);
    v.GroundLevel = 0.5;
    EXPECT_THROW(Computed(v), CalcError);
}

TEST(Computation, NumericFaultsStopTheRun)
{
    // A value that is not a number never becomes a pressure of 0.
    auto v = Column(DesignStandard::Port);
    v.ActiveSurchargeNormal = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(Computed(v), CalcError);
    // Cohesion 0 in seismic active clay: division by zero.
    v = Column(DesignStandard::Port);
    v.SoilLayers[0].Cohesion = 0;
    EXPECT_THROW(Computed(v), CalcError);
    // A row whose bottom lies above its top.
    v = Column(DesignStandard::Port);
    EarthPressureTable t;
    BuildEarthPressureSublayerTable(v, std::nullopt, t);
    t.Row(0, 0, 1).BottomLevel = 5;
    EXPECT_THROW(ComputeEarthPressureLayers(v, t), CalcError);
    // Surface angle above the friction angle: no root.
    v = Column(DesignStandard::Port);
    v.SoilLayers[0].Soil = SoilType::Sand;
    v.SoilLayers[0].FrictionAngle = 20;
    v.ActiveSurfaceAngle = 25;
    EXPECT_THROW(Computed(v), CalcError);
}

}  // namespace
