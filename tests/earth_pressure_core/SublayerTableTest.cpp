// Cutting the soil column into rows: water levels, seabed, tie-rod level,
// the level 10 m below the seabed and the hydrodynamic pitch.

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "earth_pressure/core/EarthPressureRows.h"
#include "numeric/NumberRules.h"

namespace {
using namespace earth_pressure;

struct L {
    double bottom;
    SoilType soil = SoilType::Sand;
};

EarthPressureVariables Column(double ground, double rwl, double lwl, double seabed,
                              std::vector<L> layers, DesignStandard standard = DesignStandard::Port)
{
    EarthPressureVariables v;
    v.GroundLevel = ground;
    v.ResidualWaterLevel = rwl;
    v.HydroWaterLevel = rwl;
    v.LowWaterLevel = lwl;
    v.SeabedLevel = seabed;
    v.HydroPitch = 1.0;
    v.WallFrictionAngle = 15;
    v.Standard = standard;
    v.LayerCount = static_cast<std::int16_t>(layers.size());
    for (std::size_t i = 0; i < layers.size(); ++i) {
        SoilLayer& s = v.SoilLayers[i];
        s.BottomLevel = layers[i].bottom;
        s.Soil = layers[i].soil;
        s.UnitWeightWet = 18;
        s.UnitWeightSubmerged = 10;
        s.FrictionAngle = 30 + static_cast<double>(i);
        s.ApparentSeismicCoeff = 0.3;
    }
    return v;
}

using Levels = std::vector<std::pair<double, double>>;

Levels LevelsOf(const EarthPressureTable& t, int c, int s)
{
    Levels out;
    for (int r = 0; r <= t.RowCount(c, s); ++r) {
        out.emplace_back(t.Row(c, s, r).TopLevel, t.Row(c, s, r).BottomLevel);
    }
    return out;
}

// No level: a wall without tie rods.
EarthPressureTable Build(const EarthPressureVariables& v, std::optional<double> tieRodLevel = std::nullopt)
{
    EarthPressureTable t;
    BuildEarthPressureSublayerTable(v, tieRodLevel, t);
    return t;
}

TEST(SublayerTable, OrdinaryRowsAreCutAtWaterLevelsAndSeabed)
{
    const auto v = Column(3, 1, 0, -12.6, {{-8.1}, {-11}, {-17.5}, {-24.5, SoilType::Clay}, {-32, SoilType::Clay}});
    const auto t = Build(v);
    EXPECT_EQ(LevelsOf(t, 0, 0), (Levels{{3, 1}, {1, 0}, {0, -8.1}, {-8.1, -11}, {-11, -12.6},
                                         {-12.6, -17.5}, {-17.5, -24.5}, {-24.5, -32}}));
    // Wet unit weight at and above the residual water level, submerged below.
    EXPECT_EQ(t.Row(0, 0, 0).UnitWeight, 18);
    EXPECT_EQ(t.Row(0, 0, 1).UnitWeight, 10);
    EXPECT_EQ(t.Row(0, 0, 3).FrictionAngle, 31);
    EXPECT_EQ(t.Row(0, 0, 3).SeismicCoeff, 0.3);
    EXPECT_EQ(LevelsOf(t, 0, 1), (Levels{{-12.6, -17.5}, {-17.5, -24.5}, {-24.5, -32}}));
    for (int r = 0; r <= 2; ++r) {
        EXPECT_EQ(t.Row(0, 1, r).WallAngle, -15);
        EXPECT_EQ(t.Row(0, 0, r + 5).WallAngle, 15);
    }
}

TEST(SublayerTable, LevelOnALayerBottomGivesNoExtraRow)
{
    const auto t = Build(Column(3, 1, 0, -8, {{1}, {-8}, {-20}}));
    EXPECT_EQ(LevelsOf(t, 0, 0), (Levels{{3, 1}, {1, 0}, {0, -8}, {-8, -20}}));
    EXPECT_EQ(t.RowCount(0, 1), 0);
}

TEST(SublayerTable, EqualWaterLevelsGiveARowOfZeroThickness)
{
    const auto t = Build(Column(3, 0.5, 0.5, -5, {{-10}}, DesignStandard::FishingPort));
    EXPECT_EQ(LevelsOf(t, 0, 0), (Levels{{3, 0.5}, {0.5, 0.5}, {0.5, -5}, {-5, -10}}));
    // Under the fishing-port standard the seismic rows are the ordinary ones.
    EXPECT_EQ(LevelsOf(t, 1, 0), LevelsOf(t, 0, 0));
    EXPECT_EQ(LevelsOf(t, 1, 1), LevelsOf(t, 0, 1));
    EXPECT_EQ(t.Row(1, 1, 0).WallAngle, -15);
}

TEST(SublayerTable, TieRodLevelCutsBothCases)
{
    auto v = Column(3.5, 1.5, 0, -7.5, {{-22.5}});
    const auto t = Build(v, 2.5);
    EXPECT_EQ(LevelsOf(t, 0, 0), (Levels{{3.5, 2.5}, {2.5, 1.5}, {1.5, 0}, {0, -7.5}, {-7.5, -22.5}}));
    EXPECT_EQ(LevelsOf(t, 1, 0).size(), 12u);
    EXPECT_EQ(LevelsOf(t, 1, 0)[1], std::make_pair(2.5, 1.5));

    // Between the hydrodynamic level and RWL, and below RWL.
    v.HydroWaterLevel = 2.0;
    auto t2 = Build(v, 1.8);
    EXPECT_EQ(LevelsOf(t2, 1, 0)[0], std::make_pair(3.5, 2.0));
    EXPECT_EQ(LevelsOf(t2, 1, 0)[1], std::make_pair(2.0, 1.8));
    EXPECT_EQ(LevelsOf(t2, 1, 0)[2], std::make_pair(1.8, 1.5));
    t2 = Build(v, 0.7);
    EXPECT_EQ(LevelsOf(t2, 0, 0), (Levels{{3.5, 1.5}, {1.5, 0.7}, {0.7, 0}, {0, -7.5}, {-7.5, -22.5}}));
    EXPECT_EQ(LevelsOf(t2, 1, 0)[2], std::make_pair(1.5, 0.7));

    // A tie-rod level at RWL changes nothing.
    v.HydroWaterLevel = 1.5;
    const auto same = Build(v, 1.5);
    const auto kind0 = Build(v);
    EXPECT_EQ(LevelsOf(same, 0, 0), LevelsOf(kind0, 0, 0));
    EXPECT_EQ(LevelsOf(same, 1, 0), LevelsOf(kind0, 1, 0));
}

TEST(SublayerTable, ClayTenMetresBelowTheSeabedIsCut)
{
    auto v = Column(3, 1, 0, -12.6, {{-8.1}, {-11}, {-17.5}, {-24.5, SoilType::Clay}, {-32, SoilType::Clay}});
    EXPECT_TRUE(IsCohesiveAtReferenceDepth(v));
    const auto t = Build(v);
    const auto seismicPassive = LevelsOf(t, 1, 1);
    EXPECT_EQ(seismicPassive, (Levels{{-12.6, -17.5}, {-17.5, -22.6}, {-22.6, -24.5}, {-24.5, -32}}));
    // On a layer bottom the point is in no layer; in sand it is no reason to cut.
    v.SeabedLevel = -7.5;
    EXPECT_FALSE(IsCohesiveAtReferenceDepth(v));
    v.SoilLayers[3].Soil = SoilType::Sand;
    v.SeabedLevel = -12.6;
    EXPECT_FALSE(IsCohesiveAtReferenceDepth(v));
}

TEST(SublayerTable, PitchSplitPiecesOnWholeMetres)
{
    // 2.0 to -1.4 (t = 3.4): n = 3, remainder 0.4 under half a pitch, so two cuts.
    auto v = Column(2, 2, 2, -1.4, {{-5}});
    auto t = Build(v);
    EXPECT_EQ(LevelsOf(t, 1, 0), (Levels{{2, 2}, {2, 2}, {2, 1}, {1, 0}, {0, -1.4}, {-1.4, -5}}));

    // 2.9 to 0.2: whole-metre cuts would leave the last piece upside down
    // (0 to 0.2), so the cuts follow the pitch from the top.
    v = Column(2.9, 2.9, 2.9, 0.2, {{-5}});
    t = Build(v);
    EXPECT_EQ(LevelsOf(t, 1, 0), (Levels{{2.9, 2.9}, {2.9, 2.9}, {2.9, 1.9}, {1.9, 0.9}, {0.9, 0.2}, {0.2, -5}}));

    // -0.5 to -4 (t = 3.5): a remainder of exactly half a pitch is a piece of
    // its own; the first cut is truncated toward zero, at -1.
    v = Column(-0.5, -0.5, -0.5, -4, {{-5}});
    t = Build(v);
    EXPECT_EQ(LevelsOf(t, 1, 0)[2], std::make_pair(-0.5, -1.0));
    EXPECT_EQ(LevelsOf(t, 1, 0)[3], std::make_pair(-1.0, -2.0));
    EXPECT_EQ(LevelsOf(t, 1, 0)[4], std::make_pair(-2.0, -3.0));
    EXPECT_EQ(LevelsOf(t, 1, 0)[5], std::make_pair(-3.0, -4.0));
}

TEST(SublayerTable, PitchSplitTakesTheThicknessAsShown)
{
    // -2.97 - (-6.97) is 3.9999999999999996 in doubles: still four pieces.
    auto v = Column(-2.97, -2.97, -2.97, -6.97, {{-9}});
    auto t = Build(v);
    EXPECT_EQ(LevelsOf(t, 1, 0), (Levels{{-2.97, -2.97}, {-2.97, -2.97}, {-2.97, -3}, {-3, -4},
                                         {-4, -5}, {-5, -6.97}, {-6.97, -9}}));
    // -3.98 - (-5.98) is 2.0000000000000004: not thicker than twice the pitch.
    v = Column(-3.98, -3.98, -3.98, -5.98, {{-9}});
    t = Build(v);
    EXPECT_EQ(t.RowCount(1, 0), 3);
    // Soil fields travel with every piece.
    v = Column(2, 2, 2, -3, {{-5}});
    v.SoilLayers[0].CohesionRefLevel = 4;
    t = Build(v);
    for (int r = 2; r <= 6; ++r) {
        EXPECT_EQ(t.Row(1, 0, r).CohesionRefLevel, 4) << r;
        EXPECT_EQ(t.Row(1, 0, r).SeismicCoeff, 0.3) << r;
    }
}

TEST(SublayerTable, ThirtyOneRowsFitAndAThirtySecondIsAnError)
{
    // 2 -> 1 -> 0, 0 -> seabed split into whole metres, seabed -> -50.
    auto v = Column(2, 1, 0, -28, {{-50}});
    auto t = Build(v);
    ASSERT_EQ(t.RowCount(1, 0), 30);
    EXPECT_EQ(t.Row(1, 0, 30).TopLevel, -28);
    EXPECT_EQ(t.Row(1, 0, 30).BottomLevel, -50);
    EXPECT_EQ(t.Row(1, 0, 29).TopLevel, -27);

    v.SeabedLevel = -29;
    EXPECT_THROW(Build(v), CalcError);
}

TEST(SublayerTable, HugeSplitThicknessStopsTheRunInsteadOfOverrunningTheTable)
{
    // Level texts written by code (a project read back from a workbook) are not
    // held to the boxes' length, so a split row can be far thicker than any
    // row count or 32-bit count of tenths.
    struct Case {
        double top;
        double pitch;
    };
    for (const Case& c : {Case{3e9, 1.0},      // more pieces than rows, beyond int
                          Case{3e9, 1e9},      // three pieces, tenths beyond 32 bits
                          Case{1e300, 2.0}}) {
        auto v = Column(c.top, c.top, c.top, 0, {{-10}});
        v.HydroPitch = c.pitch;
        EXPECT_THROW(Build(v), CalcError) << c.top << " / " << c.pitch;
    }
    // Just inside the 32-bit range the split still works: 2.1e8 m in two pieces.
    auto v = Column(2.1e8, 2.1e8, 2.1e8, 0, {{-10}});
    v.HydroPitch = 1e8;
    const auto t = Build(v);
    EXPECT_EQ(LevelsOf(t, 1, 0)[3], std::make_pair(1.1e8, 0.0));
}

TEST(SublayerTable, ShorterRunLeavesOnlyItsOwnRowsCounted)
{
    EarthPressureTable t;
    const auto longRun = Column(2, 1, 0, -20, {{-50}});
    BuildEarthPressureSublayerTable(longRun, std::nullopt, t);
    ASSERT_GT(t.RowCount(1, 0), 20);
    const auto shortRun = Column(3, 1, 0, -12.6, {{-8.1}, {-32}});
    BuildEarthPressureSublayerTable(shortRun, std::nullopt, t);
    EXPECT_EQ(t.RowCount(0, 0), 4);
    EXPECT_EQ(t.Row(1, 0, t.RowCount(1, 0)).BottomLevel, -32);
}

TEST(SublayerTable, SeabedAtOrBelowTheDeepestLayer)
{
    // At the deepest bottom: no passive rows, and the split stops at the last row.
    auto v = Column(2, 1, 0, -10, {{-10}});
    auto t = Build(v);
    EXPECT_EQ(t.RowCount(0, 1), -1);
    EXPECT_EQ(t.RowCount(1, 1), -1);
    EXPECT_EQ(t.Row(1, 0, t.RowCount(1, 0)).BottomLevel, -10);
    // Below it: no layer can supply the row.
    v.SeabedLevel = -12;
    EXPECT_THROW(Build(v), CalcError);
}

TEST(SublayerTable, PruningShiftsTheTailAndCounts)
{
    auto v = Column(3, 1, 0, -12.6, {{1}, {-12.6}, {-20}});
    std::array<double, 8> list{1, 0, -12.6, kCutSentinel, 7, 7, 7, 7};
    EXPECT_EQ(RemoveMatchingElevations(v, list, 3), 2);
    EXPECT_EQ(list[0], 0);
    EXPECT_EQ(list[1], kCutSentinel);
    EXPECT_EQ(list[2], kCutSentinel);
    EXPECT_EQ(list[4], 7);  // beyond the last index nothing moves
}

}  // namespace
