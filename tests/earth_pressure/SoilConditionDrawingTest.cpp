#include "earth_pressure/SoilConditionDrawing.h"
#include "earth_pressure/core/SampleInput.h"
#include "earth_pressure/core/SoilLayerLabel.h"
#include "office/DrawingCanvas.h"
#include "numeric/NumberRules.h"

#include <gtest/gtest.h>

#include <algorithm>

using earth_pressure::EarthPressureVariables;
using office::DrawingCanvas;

namespace {

// The sample project: ground +3.00, seabed -12.60, five layers down to
// -32.00, vertical wall, level ground, land surcharge 30 / 15.
EarthPressureVariables SampleSetA()
{
    EarthPressureVariables v;
    earth_pressure::ReadEarthPressureInputTexts(earth_pressure::SampleInputTexts(0), v);
    return v;
}

// Twips per metre of the sample: 6000 over 35 m.
constexpr double kS = 6000.0 / 35.0;
double Y(double z)
{
    return 1500 + (3.0 - z) * kS;
}

bool HasLine(const DrawingCanvas& c, double x1, double y1, double x2, double y2)
{
    return std::any_of(c.Lines().begin(), c.Lines().end(), [&](const office::CanvasLine& l) {
        return std::abs(l.from.x() - x1) < 0.01 && std::abs(l.from.y() - y1) < 0.01 &&
               std::abs(l.to.x() - x2) < 0.01 && std::abs(l.to.y() - y2) < 0.01;
    });
}

const office::CanvasText* FindText(const DrawingCanvas& c, const QString& text)
{
    for (const auto& t : c.Texts())
        if (t.text == text)
            return &t;
    return nullptr;
}

void ExpectText(const DrawingCanvas& c, const char* text, double x, double y, double size = 8)
{
    const office::CanvasText* t = FindText(c, QString::fromUtf8(text));
    ASSERT_NE(t, nullptr) << text;
    EXPECT_NEAR(t->topLeft.x(), x, 0.01) << text;
    EXPECT_NEAR(t->topLeft.y(), y, 0.01) << text;
    EXPECT_EQ(t->pointSize, size) << text;
    EXPECT_EQ(t->colour, office::kBlueColour) << text;
}

TEST(SoilConditionDrawing, SampleSetAGivesItsLinesAndTexts)
{
    DrawingCanvas c;
    DrawSoilConditionPicture(SampleSetA(), c);

    // Ground, wall, seabed to x 2150, seabed reference, RWL, HWL, LWL, ground reference.
    EXPECT_TRUE(HasLine(c, 3750, 1500, 7250, 1500));
    EXPECT_TRUE(HasLine(c, 3750, 1500, 3750, Y(-12.6)));
    EXPECT_TRUE(HasLine(c, 3750, Y(-12.6), 2150, Y(-12.6)));
    EXPECT_TRUE(HasLine(c, 750, Y(-12.6), 1750, Y(-12.6)));
    EXPECT_TRUE(HasLine(c, 3750, Y(1.0), 7250, Y(1.0)));
    EXPECT_TRUE(HasLine(c, 750, Y(1.5), 3450, Y(1.5)));
    EXPECT_TRUE(HasLine(c, 750, Y(0.0), 3450, Y(0.0)));
    EXPECT_TRUE(HasLine(c, 2750, 1500, 3450, 1500));
    // Boundaries above the seabed start at the wall, those below at x 750;
    // the last one lies at y 7500.
    EXPECT_TRUE(HasLine(c, 3750, Y(-8.1), 7250, Y(-8.1)));
    EXPECT_TRUE(HasLine(c, 3750, Y(-11.0), 7250, Y(-11.0)));
    EXPECT_TRUE(HasLine(c, 750, Y(-17.5), 7250, Y(-17.5)));
    EXPECT_TRUE(HasLine(c, 750, Y(-24.5), 7250, Y(-24.5)));
    EXPECT_TRUE(HasLine(c, 750, 7500, 7250, 7500));
    // Land surcharge line with 21 arrows of 300 twips, the last at x 7250.
    EXPECT_TRUE(HasLine(c, 3750, 1200, 7250, 1200));
    EXPECT_TRUE(HasLine(c, 3750, 1200, 3750, 1500));
    EXPECT_TRUE(HasLine(c, 7250, 1200, 7250, 1500));
    EXPECT_TRUE(HasLine(c, 7250, 1500, 7200, 1413));
    // 13 lines and the surcharge line, 63 of arrows, 2 x 18 of hatching, marks: ground 3, HWL, LWL,
    // RWL 6 each, seabed 3, five boundaries 3 each. No sea-side surcharge.
    EXPECT_EQ(c.Lines().size(), 14u + 63u + 36u + 3u + 18u + 3u + 15u);
    for (std::size_t i = 0; i < 14; ++i)
        EXPECT_EQ(c.Lines()[i].colour, office::kWindowFrameColour) << i;

    ASSERT_EQ(c.Texts().size(), 18u);
    ExpectText(c, "サンプルデータ", 3000, 300, 12);
    ExpectText(c, "設計水深 ", 1000, Y(-12.6) - 310);
    ExpectText(c, "-12.60", 1200, Y(-12.6) - 160);
    ExpectText(c, "H.W.L.＋1.50", 1000, Y(1.5) - 160);
    ExpectText(c, "L.W.L.±0.00", 1000, Y(0.0) - 160);
    ExpectText(c, "R.W.L.＋1.00", 6250, Y(1.0) - 160);
    ExpectText(c, "＋3.00", 2950, 1340);
    ExpectText(c, "W=30kN/㎡  (W '=15kN/㎡)", 3850, 1040);
    // Labels 100 twips above the middle of each layer, levels beside the marks.
    ExpectText(c, "砂質土γt=18kN/m3 γ'=10kN/m3", 3850, 1400 + 11.1 * kS / 2);
    ExpectText(c, "砂質土γ'=10kN/m3", 3850, 1400 + (11.1 + 14.0) * kS / 2);
    ExpectText(c, "粘性土c=60kN/m2γ'=6kN/m3", 3850, 1400 + (20.5 + 27.5) * kS / 2);
    ExpectText(c, "粘性土c=150kN/m2γ'=8kN/m3", 3850, 1400 + (27.5 + 35.0) * kS / 2);
    ExpectText(c, "-8.10", 6800, Y(-8.1) - 160);
    ExpectText(c, "-32.00", 6800, 7500 - 160);
}

TEST(SoilConditionDrawing, ASeaSideSurchargeAddsItsLineArrowsAndTwoTexts)
{
    EarthPressureVariables v = SampleSetA();
    v.PassiveSurchargeNormal = 10;
    v.PassiveSurchargeSeismic = 0;
    v.ActiveSurchargeNormal = 0;
    v.ActiveSurchargeSeismic = 0;
    DrawingCanvas c;
    DrawSoilConditionPicture(v, c);
    const double ySea = Y(-12.6);
    EXPECT_TRUE(HasLine(c, 2150, ySea - 300, 3750, ySea - 300));
    // (3750 - 2150) / 200 = 8: nine arrows from x 2150 to 3750.
    EXPECT_TRUE(HasLine(c, 2150, ySea - 300, 2150, ySea));
    EXPECT_TRUE(HasLine(c, 3750, ySea - 300, 3750, ySea));
    EXPECT_EQ(c.Lines().size(), 14u + 63u + 36u + 3u + 18u + 3u + 15u + 1u + 27u);
    ExpectText(c, "W=10kN/㎡", 2150, ySea - 700);
    ExpectText(c, "(W '= 0kN/㎡)", 2150, ySea - 500);
    // A land surcharge of 0 shows no number; its line and arrows stay.
    ExpectText(c, "W=kN/㎡  (W '=kN/㎡)", 3850, 1040);

    v.PassiveSurchargeSeismic = 5;
    DrawingCanvas c2;
    DrawSoilConditionPicture(v, c2);
    EXPECT_NE(FindText(c2, QStringLiteral("(W '=5kN/㎡)")), nullptr);
    // A seismic value alone draws nothing on the sea side.
    v.PassiveSurchargeNormal = 0;
    DrawingCanvas c3;
    DrawSoilConditionPicture(v, c3);
    EXPECT_EQ(c3.Lines().size(), 14u + 63u + 36u + 3u + 18u + 3u + 15u);
    EXPECT_EQ(FindText(c3, QStringLiteral("(W '=5kN/㎡)")), nullptr);
}

TEST(SoilConditionDrawing, ASlopingSeabedAndAnInclinedWallMoveTheBoundaries)
{
    EarthPressureVariables v = SampleSetA();
    v.WallInclination = 10;
    v.PassiveSurfaceAngle = 40;
    DrawingCanvas c;
    DrawSoilConditionPicture(v, c);
    const double tpsi = std::tan(10 * 3.1415926 / 180);
    const double tp = std::tan(40 * 3.1415926 / 180);
    const double depth = 15.6 * kS;
    const double xToe = 3750 - depth * tpsi;
    const double yEnd = Y(-12.6) + 1600 * tp;
    EXPECT_TRUE(HasLine(c, 3750, 1500, xToe, Y(-12.6)));
    EXPECT_TRUE(HasLine(c, xToe, Y(-12.6), 2150, yEnd));
    // -8.10 from the inclined wall face; -17.50 lies above the far end of the slope.
    const double face = 11.1 * kS * tpsi;
    EXPECT_TRUE(HasLine(c, 3750 - face, Y(-8.1), 7250, Y(-8.1)));
    ASSERT_LT(Y(-17.5), yEnd);
    const double fromSlope = (yEnd - Y(-17.5)) / tp;
    EXPECT_TRUE(HasLine(c, 750 + fromSlope, Y(-17.5), 7250, Y(-17.5)));
    EXPECT_TRUE(HasLine(c, 750, 7500, 7250, 7500));
}

TEST(SoilConditionDrawing, InputWithoutAScaleDrawsNothing)
{
    EarthPressureVariables none = SampleSetA();
    none.LayerCount = 0;
    EarthPressureVariables flat = SampleSetA();
    flat.SoilLayers[4].BottomLevel = 3.0;
    for (const EarthPressureVariables& v : {none, flat}) {
        DrawingCanvas c;
        EXPECT_NO_THROW(DrawSoilConditionPicture(v, c));
        EXPECT_TRUE(c.Lines().empty());
        EXPECT_TRUE(c.Texts().empty());
    }
}

TEST(SoilConditionDrawing, ASeaSideSurchargeFarBeyondThePictureIsRefusedQuickly)
{
    // A wall leaning back (ψ 135°) over a seabed far below a thin layer puts
    // the wall toe some 10^10 twips away: millions of arrows.
    EarthPressureVariables v = SampleSetA();
    v.LayerCount = 1;
    v.SoilLayers[0].BottomLevel = 2.99;
    v.SeabedLevel = -99999;
    v.WallInclination = 135;
    v.PassiveSurchargeNormal = 10;
    DrawingCanvas c;
    EXPECT_THROW(DrawSoilConditionPicture(v, c), CalcError);
}

TEST(SoilLayerLabel, TheLabelFollowsSoilTypeCohesionAndTheResidualWaterLevel)
{
    EarthPressureVariables v = SampleSetA();
    v.ResidualWaterLevel = -10.0;
    v.SoilLayers[3].CohesionRefLevel = -17.5;
    v.SoilLayers[3].CohesionIncreaseRate = 2.5;
    v.SoilLayers[4].CohesionIncreaseRate = 3;  // ignored while Z0 is 0
    EXPECT_EQ(earth_pressure::SoilLayerLabel(v, 0), "砂質土γt=18kN/m3");
    EXPECT_EQ(earth_pressure::SoilLayerLabel(v, 1), "砂質土γt=18kN/m3 γ'=10kN/m3");
    EXPECT_EQ(earth_pressure::SoilLayerLabel(v, 2), "砂質土γ'=10kN/m3");
    EXPECT_EQ(earth_pressure::SoilLayerLabel(v, 3), "粘性土c=60+2.5Z(Z=0 at -17.5)γ'=6kN/m3");
    EXPECT_EQ(earth_pressure::SoilLayerLabel(v, 4), "粘性土c=150kN/m2γ'=8kN/m3");
    // A bottom exactly at the residual water level counts as below it.
    v.ResidualWaterLevel = -8.1;
    EXPECT_EQ(earth_pressure::SoilLayerLabel(v, 0), "砂質土γt=18kN/m3 γ'=10kN/m3");
}

}  // namespace

#include "WindowFixture.h"
#include "earth_pressure/Frm土質データ確認図.h"
#include "earth_pressure/SampleData.h"

namespace {

class SoilConditionWindowTest : public EarthPressureWindowTest {
protected:
    void TearDown() override
    {
        controls::Unload<Frm土質データ確認図>();
        EarthPressureWindowTest::TearDown();
    }
};

TEST_F(SoilConditionWindowTest, TheButtonDrawsTheWindowsInputIntoTheConfirmationWindow)
{
    MainProject().CalcKind = 0;
    MarkInputWindowOpenWithSample(MainProject(), 0);
    f->Cmd確認図->click();
    Settle();
    Frm土質データ確認図& window = ConfirmationWindow();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Caption(), "土質データ確認図");
    EXPECT_EQ(window.Pic確認図->Lines().size(), 152u);
    ASSERT_EQ(window.Pic確認図->Texts().size(), 18u);
    EXPECT_EQ(window.Pic確認図->Texts()[0].text, "サンプルデータ");
    EXPECT_TRUE(Messages().isEmpty());

    // Drawn again from what the window holds now: the old picture goes.
    window.Cmd閉じる_Click();
    f->Txt地表面高->SetText(QStringLiteral("-32.00"));
    f->Cmd確認図->click();
    Settle();
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Pic確認図->Lines().empty());
    EXPECT_TRUE(window.Pic確認図->Texts().empty());
    EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
