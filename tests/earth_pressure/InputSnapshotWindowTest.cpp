// The snapshot of the window: what the user sees in the boxes is what the
// calculation gets, and a later edit counts only after a new snapshot.

#include "WindowFixture.h"

#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/SampleData.h"


// Sample 0 is opened in the window and the snapshot must hold its general values and layer rows as
// numbers and enums; for the apparent seismic coefficient of row 0 only a positive value is
// required, not an exact one.
TEST_F(EarthPressureWindowTest, SnapshotTakesTheSampleAsShown)
{
    MarkInputWindowOpenWithSample(MainProject(), 0);
    Settle();
    const earth_pressure::EarthPressureVariables v = ReadEarthPressureInput(MainProject());
    EXPECT_EQ(v.CalcTitle, "サンプルデータ");
    EXPECT_DOUBLE_EQ(v.GroundLevel, 3.0);
    EXPECT_DOUBLE_EQ(v.SeabedLevel, -12.6);
    EXPECT_DOUBLE_EQ(v.ResidualWaterLevel, 1.0);
    EXPECT_DOUBLE_EQ(v.SeismicCoeff, 0.19);
    EXPECT_EQ(v.Standard, earth_pressure::DesignStandard::Port);
    EXPECT_DOUBLE_EQ(v.HydroPitch, 1.0);
    EXPECT_EQ(v.LayerCount, 5);
    EXPECT_EQ(v.SoilLayers[3].Soil, earth_pressure::SoilType::Clay);
    EXPECT_DOUBLE_EQ(v.SoilLayers[3].Cohesion, 60.0);
    EXPECT_DOUBLE_EQ(v.SoilLayers[4].BottomLevel, -32.0);
    EXPECT_GT(v.SoilLayers[0].ApparentSeismicCoeff, 0.0);
}

// before is taken, then two controls are edited with no snapshot in between; before must keep its
// old values while a second read picks up both edits.
TEST_F(EarthPressureWindowTest, SnapshotSeesAnEditOnlyWhenTakenAgain)
{
    MarkInputWindowOpenWithSample(MainProject(), 0);
    Settle();
    const earth_pressure::EarthPressureVariables before = ReadEarthPressureInput(MainProject());
    f->Opn漁港基準->SetValue(true);
    f->Txt設計震度->SetText(QStringLiteral("0.25"));
    // before is held by value, so the edits made after it leave its standard at Port.
    EXPECT_EQ(before.Standard, earth_pressure::DesignStandard::Port);
    const earth_pressure::EarthPressureVariables after = ReadEarthPressureInput(MainProject());
    // The fishing-port option and the new seismic text reach the calculation only through this
    // second read.
    EXPECT_EQ(after.Standard, earth_pressure::DesignStandard::FishingPort);
    EXPECT_DOUBLE_EQ(after.SeismicCoeff, 0.25);
}
