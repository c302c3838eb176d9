// The CAD command line: what typed text becomes in the drawing.

#include "office/cad/CadInterpreter.h"

#include <gtest/gtest.h>

#include <variant>

using namespace office::cad;

namespace {

// Each test gets a fresh drawing with the standard styles and an interpreter typing into it. At<T>
// reads entity i as kind T through at() and std::get, so a missing index or an entity of another
// kind throws and fails the test instead of reading a wrong value.
class CadInterpreterTest : public ::testing::Test {
protected:
    // The drawing is declared before the interpreter, so by member order it is already built when
    // the interpreter is constructed on it. Swapping the two declarations would hand the
    // interpreter an unconstructed drawing.
    CadDrawing drawing = CadDrawing::WithStandardStyles();
    CadInterpreter cad{drawing};

    template <class T>
    const T& At(std::size_t i) const
    {
        return std::get<T>(drawing.entities.at(i));
    }
};

}  // namespace

// Each blank submits one entry and the closing "\r" ends the command, so the third command's four
// points make three segments and the total is five. From (100,200), "@-60,0" gives (40,200). From
// (1.5,-2), "@1e1,.5" gives (11.5,-1.5). "@3<90" is length 3 at 90 degrees from (11.5,-1.5),
// giving (11.5,1.5); x is compared within a tolerance because cos 90° is not exactly zero in
// floating point.
TEST_F(CadInterpreterTest, LinesTakeAbsoluteAndRelativePointsIncludingZeroLength)
{
    cad.Type("line 100,200 @-60,0 \r");
    cad.Type("line 5,5 @0,0 \r");
    cad.Type("LINE 1.5,-2 @1e1,.5 @ @3<90 \r");
    ASSERT_EQ(drawing.entities.size(), 5u);
    EXPECT_EQ(At<CadLine>(0).from, (CadPoint{100, 200}));
    EXPECT_EQ(At<CadLine>(0).to, (CadPoint{40, 200}));
    // No clayer was typed, so the standard drawing starts on BLIN.
    EXPECT_EQ(At<CadLine>(0).layer, "BLIN");
    EXPECT_EQ(At<CadLine>(1).from, At<CadLine>(1).to);  // kept, not dropped
    EXPECT_EQ(At<CadLine>(2).to, (CadPoint{11.5, -1.5}));
    EXPECT_EQ(At<CadLine>(3).from, At<CadLine>(3).to);  // "@" alone is the last point
    EXPECT_NEAR(At<CadLine>(4).to.x, 11.5, 1e-12);
    EXPECT_NEAR(At<CadLine>(4).to.y, 1.5, 1e-12);
    EXPECT_TRUE(cad.AtCommandPrompt());
}

// Only "\r" ends the text content, which is why blanks survive inside it, and the second "\r"
// closes the text command. In the third command the blank after the angle opens an empty content,
// and no entity is added for it.
TEST_F(CadInterpreterTest, TextsKeepBlanksInTheirContentAndAnEmptyOneDrawsNothing)
{
    cad.Type("text j bl 0,0 125 0 H.W.L+1.50\r\r");
    cad.Type("text j m 2500,13000 250 0 W=  (W '=kN/m2)\r\r");
    cad.Type("text j bl 10,20 125 0 \r\r");
    ASSERT_EQ(drawing.entities.size(), 2u);
    const auto& level = At<CadText>(0);
    EXPECT_EQ(level.content, "H.W.L+1.50");
    EXPECT_EQ(level.justify, TextJustify::BottomLeft);
    EXPECT_EQ(level.at, (CadPoint{0, 0}));
    EXPECT_EQ(level.height, 125);
    EXPECT_EQ(level.angle, 0);
    const auto& centred = At<CadText>(1);
    EXPECT_EQ(centred.content, "W=  (W '=kN/m2)");
    EXPECT_EQ(centred.justify, TextJustify::Middle);
    EXPECT_EQ(centred.height, 250);
    EXPECT_TRUE(cad.AtCommandPrompt());
    // The empty text still set the last point.
    EXPECT_EQ(cad.LastPoint(), (CadPoint{10, 20}));
}

TEST_F(CadInterpreterTest, ATextWithoutHeightTakesTheNextTokenAsHeight)
{
    // What a size outside 0..2 sends: the "0" becomes the height, which the
    // prompt refuses, and the link reports the failure.
    EXPECT_THROW(cad.Type("text j m 0,0 0 b\r\r"), CadCommandError);
    EXPECT_TRUE(cad.AtCommandPrompt());
    EXPECT_TRUE(drawing.entities.empty());
}

// The "t" option takes the replacement text up to "\r", and "v" fixes the orientation. The
// location "@-500,0" is taken from the last point, the second one at (0,3200), giving (-500,3200).
// The second dimension has both points at (8960,12000), so its measurement is 0 and "@0,0" puts
// the location on that point.
TEST_F(CadInterpreterTest, VerticalDimensionWithReplacedTextIsPlacedFromTheSecondPoint)
{
    cad.Type("_dimlinear 0,0 @0,3200 t 3.20\rv @-500,0\r");
    cad.Type("_dimlinear 8960,12000 @0,0 t 0.00\rv @0,0\r");  // a row of no thickness
    ASSERT_EQ(drawing.entities.size(), 2u);
    const auto& d = At<CadDimension>(0);
    EXPECT_EQ(d.first, (CadPoint{0, 0}));
    EXPECT_EQ(d.second, (CadPoint{0, 3200}));
    EXPECT_EQ(d.location, (CadPoint{-500, 3200}));
    EXPECT_EQ(d.orientation, DimOrientation::Vertical);
    ASSERT_TRUE(d.textOverride.has_value());
    EXPECT_EQ(*d.textOverride, "3.20");
    // With an override present, DisplayText returns it as given rather than formatting the
    // measurement.
    EXPECT_EQ(d.DisplayText(2), "3.20");
    const auto& zero = At<CadDimension>(1);
    EXPECT_EQ(zero.Measurement(), 0);
    EXPECT_EQ(zero.location, (CadPoint{8960, 12000}));
    EXPECT_EQ(zero.DisplayText(2), "0.00");
    EXPECT_TRUE(cad.AtCommandPrompt());
}

// A line takes the current layer at the moment it is drawn, so switching layers afterwards does
// not move it. A refused layer name throws and leaves the current layer as it was.
TEST_F(CadInterpreterTest, LayersSwitchAndUnknownLayersAreRefused)
{
    cad.Type("clayer BLIN_MARK_H\r");
    cad.Type("line 0,0 @1,1 \r");
    cad.Type("clayer BLIN\r");
    cad.Type("line 0,0 @2,2 \r");
    EXPECT_EQ(At<CadLine>(0).layer, "BLIN_MARK_H");
    EXPECT_EQ(At<CadLine>(1).layer, "BLIN");
    EXPECT_THROW(cad.Type("clayer NOSUCH\r"), CadCommandError);
    EXPECT_EQ(drawing.currentLayer, "BLIN");
}

TEST_F(CadInterpreterTest, SelectAllAndEraseEmptiesTheDrawing)
{
    cad.Type("_AI_SELALL _erase\r");  // on an empty drawing: nothing to erase
    EXPECT_TRUE(cad.AtCommandPrompt());
    // One Type call may carry several whole commands, each ended as it would be when typed alone:
    // here one line, one text and one dimension.
    cad.Type("line 0,0 @1,1 \rtext j bl 0,0 125 0 x\r\r_dimlinear 0,0 @0,5 t 5\rv @0,0\r");
    ASSERT_EQ(drawing.entities.size(), 3u);
    cad.Type("_AI_SELALL _erase\r");
    EXPECT_TRUE(drawing.entities.empty());
    EXPECT_TRUE(cad.AtCommandPrompt());
}

// Line endings and blanks at the command prompt are ignored. Each refused entry throws
// CadCommandError: an unknown command, non-numeric or NaN coordinates, and an unknown zoom option.
// The segment to @1,1, typed before the refusal, stays in the drawing.
TEST_F(CadInterpreterTest, EmptyLinesAndUnknownInput)
{
    cad.Type("\r\r  \r\n");
    EXPECT_TRUE(drawing.entities.empty());
    // A blank is an Enter: the second one ends the line, and what follows
    // stands at the command prompt.
    EXPECT_THROW(cad.Type("line 0,0 @1,1  @2,2 \r"), CadCommandError);
    ASSERT_EQ(drawing.entities.size(), 1u);
    EXPECT_THROW(cad.Type("circle 0,0 5\r"), CadCommandError);
    EXPECT_THROW(cad.Type("line 0,0 @a,b \r"), CadCommandError);
    EXPECT_THROW(cad.Type("line 0,0 @1,nan \r"), CadCommandError);
    EXPECT_THROW(cad.Type("zoom q\r"), CadCommandError);
    // After a refusal the prompt is back at the command.
    EXPECT_TRUE(cad.AtCommandPrompt());
    // "zoom e" is accepted and sets the view, so the view is no longer empty.
    cad.Type("zoom e\r");
    EXPECT_FALSE(drawing.view.empty);
}

// The interpreter keeps its place between calls, so the points of one line command can arrive over
// three Type calls. "u" takes back the last segment: after (0,0), (3,4) and (4,4), only the
// segment to (3,4) remains.
TEST_F(CadInterpreterTest, CommandsMaySpanSeveralExecutes)
{
    cad.Type("line 0,0 ");
    cad.Type("@3,4 ");
    cad.Type("@1,0 u \r");
    ASSERT_EQ(drawing.entities.size(), 1u);
    EXPECT_EQ(At<CadLine>(0).to, (CadPoint{3, 4}));
}

TEST_F(CadInterpreterTest, SaveThenQuitStopsReadingTheRest)
{
    int saves = 0, quits = 0;
    cad.onSave = [&] { ++saves; };
    cad.onQuit = [&] { ++quits; };
    // Quit closes the interpreter and the "line" after it is never read, so the drawing stays
    // empty and each callback runs exactly once.
    cad.Type("_save quit \rline 0,0 @1,1 \r");
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(cad.Closed());
    EXPECT_TRUE(drawing.entities.empty());
}

TEST(CadDrawingTest, SerialisationKeepsEntitiesLayersAndStyles)
{
    CadDrawing d = CadDrawing::WithStandardStyles();
    CadInterpreter cad(d);
    // The awkward numbers (a signed zero, 1e-3 and a long fraction) check that serialised
    // coordinates read back as the same doubles.
    cad.Type("clayer BLIN_MARK_H\rline 0.1,-0 @1e-3,12345.678901234 \rclayer BLIN\r");
    cad.Type("text j m 2500,13000 250 0 主働土圧＋動水圧 \"quoted\"\r\r");
    cad.Type("_dimlinear 0,0 @0,3200 t 3.20\rv @-500,0\rzoom e\r");
    // Style values changed directly on the drawing, and not through commands, must also be
    // carried.
    d.textStyle.widthFactor = 0.8;
    d.dimStyle.arrowSize = 77;
    const CadDrawing back = CadDrawing::Deserialize(d.Serialize());
    // A second serialisation matching the first shows that nothing is lost or reordered in the
    // round trip.
    EXPECT_EQ(back.Serialize(), d.Serialize());
    ASSERT_EQ(back.entities.size(), 3u);
    EXPECT_EQ(std::get<CadLine>(back.entities[0]).to.y, std::get<CadLine>(d.entities[0]).to.y);
    EXPECT_EQ(std::get<CadLine>(back.entities[0]).layer, "BLIN_MARK_H");
    EXPECT_EQ(std::get<CadText>(back.entities[1]).content, "主働土圧＋動水圧 \"quoted\"");
    EXPECT_EQ(*std::get<CadDimension>(back.entities[2]).textOverride, "3.20");
    EXPECT_EQ(back.layers.size(), 3u);
    EXPECT_EQ(back.currentLayer, "BLIN");
    EXPECT_EQ(back.textStyle.widthFactor, 0.8);
    EXPECT_EQ(back.dimStyle.arrowSize, 77);
    EXPECT_FALSE(back.view.empty);

    // An empty string gives a drawing with three layers. Malformed JSON, a foreign format tag and
    // an unknown entity type each throw CadDataError.
    EXPECT_EQ(CadDrawing::Deserialize("").layers.size(), 3u);
    EXPECT_THROW(CadDrawing::Deserialize("{not json"), CadDataError);
    EXPECT_THROW(CadDrawing::Deserialize("{\"format\":\"other\"}"), CadDataError);
    EXPECT_THROW(CadDrawing::Deserialize(
                     R"({"format":"dorvane-drawing","version":1,"entities":[{"type":"arc"}]})"),
                 CadDataError);
}
