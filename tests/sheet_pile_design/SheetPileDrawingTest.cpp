// The standard section of the anchored wall on the confirmation picture.

#include "support/ModalWindows.h"
#include "earth_pressure/Frm土質データ確認図.h"
#include "office/DrawingCanvas.h"
#include "sheet_pile_design/SheetPileDrawing.h"
#include "shell/DialogService.h"
#include "shell/MDIFrmMain.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace sheet_pile_design;
using office::DrawingCanvas;

namespace {

// Ground +3, seabed -10, last layer bottom -30: D = 29 m, 5000/29 twips a metre.
earth_pressure::EarthPressureVariables Levels()
{
    earth_pressure::EarthPressureVariables v;
    v.CalcTitle = "岸壁";
    v.GroundLevel = 3.0;
    v.SeabedLevel = -10.0;
    v.LowWaterLevel = 0.0;
    v.ResidualWaterLevel = 1.0;
    v.LayerCount = 2;
    v.SoilLayers[0].BottomLevel = -15.0;
    v.SoilLayers[1].BottomLevel = -30.0;
    return v;
}

AnchoredWallInputs Wall()
{
    AnchoredWallInputs in;
    in.FrontPileType = "ＳＰ－ⅤL型";
    in.FrontPileGrade = "SY295";
    in.FrontPileTopLevel = 2.0;
    in.TieRodLevel = 2.5;
    in.TieRodGrade = "高張力鋼690";
    in.TieRodSpacing = 2.4;
    in.WaleMaterial = "SS400";
    in.WaleSection = "[-300×90";
    in.AnchorSection = "H-300×300";
    in.AnchorTopLevel = 1.5;
    return in;
}

constexpr double kS = 5000.0 / 29.0;
double Y(double z) { return (3.0 - z) * kS + 2000; }

const office::CanvasText* FindText(const DrawingCanvas& c, const QString& text)
{
    for (const office::CanvasText& t : c.Texts())
        if (t.text == text)
            return &t;
    return nullptr;
}

TEST(SheetPileDrawing, TheExampleSectionLiesWhereTheScaleSays)
{
    DrawingCanvas c;
    DrawSheetPileConfirmationFigure(c, Wall(), Levels());
    const auto& lines = c.Lines();
    ASSERT_GT(lines.size(), 21u);

    // The crown at y 2000, the tie rod (+2.50) at 2086, the seabed at 4241,
    // the front pile down to 7000, the anchorage toe at 6310.
    EXPECT_EQ(lines[0].from, QPointF(1550, 2000));
    EXPECT_EQ(lines[0].to, QPointF(7700, 2000));
    EXPECT_NEAR(lines[1].from.y(), 2086.2, 0.05);
    EXPECT_EQ(lines[1].from.x(), 1750);
    EXPECT_EQ(lines[1].to.x(), 7000);
    EXPECT_NEAR(lines[2].from.y(), Y(1.0), 1e-9);
    // Centre lines in red, dash-dot; the crown solid in the frame colour.
    for (int i : {3, 4}) {
        EXPECT_EQ(lines[i].colour, office::kRedColour);
        EXPECT_EQ(lines[i].style, office::CanvasLineStyle::DashDot);
        EXPECT_EQ(lines[i].from.y(), 1900);
        EXPECT_EQ(lines[i].to.y(), 7000);
    }
    EXPECT_EQ(lines[0].colour, office::kWindowFrameColour);
    EXPECT_EQ(lines[0].style, office::CanvasLineStyle::Solid);
    EXPECT_EQ(lines[5].style, office::CanvasLineStyle::Solid);
    // Front pile and anchorage boxes.
    EXPECT_TRUE(lines[5].box);
    EXPECT_NEAR(lines[5].from.y(), Y(2.0), 1e-9);
    EXPECT_EQ(lines[5].to, QPointF(1750, 7000));
    EXPECT_TRUE(lines[6].box);
    EXPECT_NEAR(lines[6].from.y(), Y(1.5), 1e-9);
    EXPECT_NEAR(lines[6].to.y(), 6310.3, 0.05);
    // The coping's sea-side bottom stops at 1647.
    EXPECT_EQ(lines[8].to.x(), 1647);
    // The distance arrow has a head of 81 strokes at each end.
    const auto seabed = std::find_if(lines.begin(), lines.end(), [](const office::CanvasLine& l) {
        return l.from.x() == 300 && l.to.x() == 1650;
    });
    ASSERT_NE(seabed, lines.end());
    EXPECT_NEAR(seabed->from.y(), 4241.4, 0.05);

    // Levels with their signs, the tie spacing with two decimals.
    const char* texts[] = {"C.H.＋3.00", "T.R.L.＋2.50", "R.W.L.＋1.00", "＋2.00", "L.W.L.±0.00", "D.L.-10.00",
                           "矢板底面", "控え工底面", "d", "高張力鋼690 c.t.c2.40m", "c.t.c2.40m", "SS400",
                           "[-300×90", "H-300×300", "ＳＰ－ⅤL型", "SY295", "＋1.50", "岸壁"};
    for (const char* t : texts)
        EXPECT_NE(FindText(c, QString::fromUtf8(t)), nullptr) << t;

    const office::CanvasText* dl = FindText(c, QStringLiteral("D.L.-10.00"));
    ASSERT_NE(dl, nullptr);
    EXPECT_EQ(dl->topLeft.x(), 440);
    EXPECT_NEAR(dl->topLeft.y(), Y(-10) - 150, 1e-9);
    EXPECT_EQ(dl->colour, office::kBlueColour);
    EXPECT_EQ(dl->pointSize, 8);
    const office::CanvasText* toe = FindText(c, QStringLiteral("矢板底面"));
    EXPECT_EQ(toe->topLeft, QPointF(940, 6850));
    // The tie-rod text centred over its 2000-twip line from X6 = Y(T) + 2500.
    const office::CanvasText* tie = FindText(c, QStringLiteral("高張力鋼690 c.t.c2.40m"));
    EXPECT_NEAR(tie->topLeft.x(), Y(2.5) + 2500 + (2000 - 18 * 110) / 2.0, 1e-9);
    EXPECT_EQ(tie->topLeft.y(), 1350);
    // The title in 12 pt, centred on x 4000 by 240 twips a character.
    const office::CanvasText* title = FindText(c, QStringLiteral("岸壁"));
    EXPECT_EQ(title->topLeft, QPointF(4000 - 240, 800));
    EXPECT_EQ(title->pointSize, 12);
    // The anchorage top in 6 pt; the canvas is left at 8 pt.
    EXPECT_EQ(FindText(c, QStringLiteral("＋1.50"))->pointSize, 6);
    EXPECT_EQ(c.FontSize(), 8);
    // The front pile's type counts 160 twips a character.
    EXPECT_NEAR(FindText(c, QStringLiteral("ＳＰ－ⅤL型"))->topLeft.x(), 2250 + (1200 - 6 * 160) / 2.0, 1e-9);
}

TEST(SheetPileDrawing, ArrowHeadsByMode)
{
    struct Case {
        double x1, y1, x2, y2;
        int mode;
        std::size_t lines;
        QPointF firstHeadStroke;  // end of the first stroke from (x1, y1)
    };
    const Case cases[] = {
        {1700, 5800, 2200, 5300, 1, 53, {1700 + 71, 5800 - 71}},  // up to the right
        {1750, 2000, 2550, 2800, 1, 53, {1750 + 71, 2000 + 71}},  // down to the right
        {6700, 5500, 6200, 5000, 1, 53, {6700 - 71, 5500 - 71}},  // up to the left
        {6700, 2000, 5700, 3000, 1, 53, {6700 - 71, 2000 + 71}},  // down to the left
        {1000, 1000, 2000, 1000, 1, 1, {}},                       // horizontal: no head
        {1000, 1000, 1000, 2000, 1, 1, {}},                       // vertical: no head
        {1700, 7500, 6700, 7500, 2, 163, {1800, 7460}},
        {1700, 7500, 6700, 7500, 3, 1, {}},
    };
    for (const Case& k : cases) {
        DrawingCanvas c;
        DrawFigureLineWithArrow(c, k.x1, k.y1, k.x2, k.y2, k.mode);
        ASSERT_EQ(c.Lines().size(), k.lines) << k.x1 << "," << k.y1 << " mode " << k.mode;
        EXPECT_EQ(c.Lines()[0].from, QPointF(k.x1, k.y1));
        if (k.lines > 1) {
            EXPECT_EQ(c.Lines()[1].from, QPointF(k.x1, k.y1));
            EXPECT_EQ(c.Lines()[1].to, k.firstHeadStroke);
        }
        for (const office::CanvasLine& l : c.Lines())
            EXPECT_EQ(l.colour, office::kWindowFrameColour);
    }
}

TEST(SheetPileDrawing, InputWithoutAPictureDrawsNothing)
{
    using Vars = earth_pressure::EarthPressureVariables;
    void (*const changes[])(Vars&) = {
        [](Vars& v) { v.LayerCount = 0; },
        [](Vars& v) { v.LayerCount = 9; },
        [](Vars& v) {  // D = 0
            v.GroundLevel = -10;
            v.SoilLayers[1].BottomLevel = -10;
        },
        [](Vars& v) {  // D < 0
            v.GroundLevel = -20;
            v.SoilLayers[1].BottomLevel = -12;
        },
        [](Vars& v) {  // positions without a finite value
            v.GroundLevel = 1e308;
            v.SeabedLevel = -1e308;
        },
    };
    for (const auto change : changes) {
        earth_pressure::EarthPressureVariables v = Levels();
        change(v);
        DrawingCanvas c;
        DrawSheetPileConfirmationFigure(c, Wall(), v);
        EXPECT_TRUE(c.Lines().empty());
        EXPECT_TRUE(c.Texts().empty());
    }
}

class SheetPileDrawingWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        controls::Unload<Frm土質データ確認図>();
        MainWindow().setEnabled(true);
    }
    void TearDown() override
    {
        controls::Unload<Frm土質データ確認図>();
        MainWindow().setEnabled(true);
    }
};

TEST_F(SheetPileDrawingWindowTest, TheConfirmationWindowShowsTheSectionUnderItsCaption)
{
    ScriptedDialogs dialogs;
    // A soil-condition drawing first: the section replaces it.
    Frm土質データ確認図& window = ConfirmationWindow();
    window.Show();
    window.SetCaption(QStringLiteral("土質データ確認図"));
    office::DrawWaterLevelMark(*window.Pic確認図, 100, 100, -1);

    ShowSheetPileDrawing(MainWindow().CurrentProject(), Wall(), Levels());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Caption(), QStringLiteral("矢板標準断面図"));
    DrawingCanvas alone;
    DrawSheetPileConfirmationFigure(alone, Wall(), Levels());
    EXPECT_EQ(window.Pic確認図->Lines().size(), alone.Lines().size());
    EXPECT_EQ(window.Pic確認図->Texts().size(), alone.Texts().size());
    EXPECT_TRUE(BlockedByModal(MainWindow()));

    // Input without a picture: an empty picture and no message.
    earth_pressure::EarthPressureVariables bad = Levels();
    bad.LayerCount = 0;
    ShowSheetPileDrawing(MainWindow().CurrentProject(), Wall(), bad);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.Pic確認図->Lines().empty());
    EXPECT_TRUE(window.Pic確認図->Texts().empty());
    EXPECT_TRUE(dialogs.messages().empty());
}

}  // namespace
