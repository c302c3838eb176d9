// The command texts of the figure builders, to the character, as they reach
// the other end of the acadtext link.

#include "office/cad/CadCommands.h"
#include "office/cad/DdeLink.h"
#include "numeric/NumberRules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using office::cad::AcadTextLink;
using office::cad::DdeLinkError;

namespace {

// The name the capturing server registers under; SetUp makes it the link's topic, so every command
// a builder sends lands in that server's list.
const std::string kCaptureName = "Capture|Test";

// Keeps each executed text exactly as it arrives, so a case compares every character a builder
// sends, the carriage returns that end its commands included.
class CapturingServer : public office::cad::DdeServer {
public:
    void Execute(const std::string& text) override { executes.push_back(text); }
    std::vector<std::string> executes;
};

class CadCommandsTest : public ::testing::Test {
protected:
    // The topic is set while the link is off, and only then is the mode switched to manual: the
    // later test shows the switch to manual is what reaches the server, throwing when no server
    // answers the topic.
    void SetUp() override
    {
        office::cad::RegisterDdeServer(kCaptureName, &server);
        AcadTextLink().SetLinkMode(office::cad::kLinkNone);
        AcadTextLink().SetLinkTopic(kCaptureName);
        AcadTextLink().SetLinkMode(office::cad::kLinkManual);
    }
    // The link goes off before the server is unregistered, so no test leaves a conversation
    // pointing at a server that is gone.
    void TearDown() override
    {
        AcadTextLink().SetLinkMode(office::cad::kLinkNone);
        office::cad::UnregisterDdeServer(kCaptureName, &server);
    }
    CapturingServer server;
};

// One builder call and the texts it must send, in order; an empty list means the call sends
// nothing.
struct Case {
    const char* name;
    std::function<void()> send;
    std::vector<std::string> expected;
};

}  // namespace

TEST_F(CadCommandsTest, BuildersSendTheirExactText)
{
    // Worked cases: 0.1 + 0.2 is written 0.3, -0.0 as 0 and 1e-16 as 1E-16; a zero level as ±0.00;
    // 4 decimals give an empty value without its label; size codes 0, 1 and 2 give heights 12.5,
    // 125 and 250, code 3 gives 0; the triangle's height 77.94 is 45 × √3; the arrow's
    // 116.666666666667 is 350 / 3.
    const std::vector<Case> cases = {
        {"line", [] { SendCadLine(100, 200, -60, 0); }, {"line 100,200 @-60,0 \r"}},
        {"line with fractions", [] { SendCadLine(0.1 + 0.2, -0.0, 12.5, 1e-16); },
         {"line 0.3,0 @12.5,1E-16 \r"}},
        {"level text", [] { SendCadLevelText("H.W.L", 1.5, 0, 0); },
         {"text j bl 0,0 125 0 H.W.L+1.50\r\r"}},
        {"level text at zero", [] { SendCadLevelText("", 0, 1.5, -2); },
         {"text j bl 1.5,-2 125 0 ±0.00\r\r"}},
        {"level text below zero", [] { SendCadLevelText("海底面", -0.5, 10, 20); },
         {"text j bl 10,20 125 0 海底面-0.50\r\r"}},
        {"value text 2 decimals", [] { SendCadValueText("", 12.3456, 10, 20, 2); },
         {"text j bl 10,20 125 0 12.35\r\r"}},
        {"value text 4 decimals is empty", [] { SendCadValueText("p=", 12.3456, 10, 20, 4); },
         {"text j bl 10,20 125 0 \r\r"}},
        {"value text 0 and 3 decimals",
         [] {
             SendCadValueText("設計水深 ", -10.5, 1, 2, 0);
             SendCadValueText("", 0.0004, 1, 2, 3);
         },
         {"text j bl 1,2 125 0 設計水深 -11\r\r", "text j bl 1,2 125 0 0.000\r\r"}},
        {"centred text size 2", [] { SendCadCentredText("常時", 2500, 13000, 2); },
         {"text j m 2500,13000 250 0 常時\r\r"}},
        {"centred text sizes 0 and 1 and none",
         [] {
             SendCadCentredText("a", 0, 0, 0);
             SendCadCentredText("W=  (W '=kN/m2)", 0, 0, 1);
             SendCadCentredText("b", 0, 0, 3);
         },
         {"text j m 0,0 12.5 0 a\r\r", "text j m 0,0 125 0 W=  (W '=kN/m2)\r\r",
          "text j m 0,0 0 b\r\r"}},
        {"vertical dimension", [] { SendCadVerticalDimension(3.2, 0, 0, 0, 3200, -500, 0); },
         {"_dimlinear 0,0 @0,3200 t 3.20\rv @-500,0\r"}},
        {"water surface lines", [] { SendCadWaterSurfaceLines(1000, 500); },
         {"line 850,470 @300,0 \r", "line 910,440 @180,0 \r", "line 970,410 @60,0 \r"}},
        {"water level triangle", [] { SendCadWaterLevelTriangle(100, 0, 90); },
         {"line 100,0 @45,77.94 \r", "line 100,0 @-45,77.94 \r", "line 55,77.94 @90,0 \r"}},
        {"arrow head", [] { SendCadArrowHead(7500, 6500, 350, 87); },
         {"line 7500,6500 @116.666666666667,87 \r", "line 7500,6500 @-116.666666666667,87 \r"}},
        {"ground hatch, one group", [] { SendCadGroundHatch(0, 0, 60, 1, 0); },
         {"line 60,0 @-60,-60 \r", "line 120,0 @-60,-60 \r", "line 180,0 @-60,-60 \r",
          "line 180,0 @30,-20 \r", "line 160,-20 @30,-20 \r", "line 140,-40 @30,-20 \r"}},
        {"ground hatch, no group", [] { SendCadGroundHatch(0, 0, 60, 0, 0); }, {}},
        {"ground hatch, negative groups", [] { SendCadGroundHatch(0, 0, 60, -2, 30); }, {}},
        {"plain command", [] { SendCadCommand("zoom e"); }, {"zoom e\r"}},
    };
    // Each case starts from an empty list, so one case's texts never count against the next.
    for (const auto& c : cases) {
        server.executes.clear();
        c.send();
        EXPECT_EQ(server.executes, c.expected) << c.name;
    }
}

TEST_F(CadCommandsTest, GroundHatchRisesWithTheAngleAndKeepsTheLastCommand)
{
    // Three groups of six strokes each (three hatch strokes, three cross strokes) give the 18
    // commands.
    SendCadGroundHatch(4300, 100, 90, 3, 45);
    ASSERT_EQ(server.executes.size(), 18u);
    // tan(45°) with pi written as 3.1415926 is a hair below 1.
    EXPECT_EQ(server.executes[0], "line 4390,189.999997588459 @-90,-90 \r");
    // The cross strokes of the first group start on its third stroke's top.
    EXPECT_EQ(server.executes[5], "line 4510,309.999992765378 @45,-30 \r");
    // The last: the third cross stroke of the third group.
    const double t = std::tan(45 * 3.1415926 / 180);
    // The last command is rebuilt from the same formula rather than a literal: x = 4300 + 810 − 60
    // = 5050, and y rises by 810 × t, where t sits just below 1.
    EXPECT_EQ(CadLineCommand(4300 + 9 * 90.0 - 2 * 90.0 / 3, 100 + 9 * 90.0 * t - 2 * 90.0 / 3, 45, -30) + "\r",
              server.executes.back());
}

TEST_F(CadCommandsTest, ALinkWithoutConversationFailsTheSender)
{
    // With no conversation the sender throws DdeLinkError, though the builder still produces its
    // text.
    AcadTextLink().SetLinkMode(office::cad::kLinkNone);
    EXPECT_THROW(SendCadLine(0, 0, 1, 1), DdeLinkError);
    // The text was built all the same.
    EXPECT_EQ(CadLineCommand(0, 0, 1, 1), "line 0,0 @1,1 ");

    // A topic nobody serves makes the switch to manual throw and leaves the mode at none; nothing
    // reaches the capturing server.
    AcadTextLink().SetLinkTopic("Nobody|Home");
    EXPECT_THROW(AcadTextLink().SetLinkMode(office::cad::kLinkManual), DdeLinkError);
    EXPECT_EQ(AcadTextLink().LinkMode(), office::cad::kLinkNone);
    EXPECT_TRUE(server.executes.empty());
}

TEST_F(CadCommandsTest, ANumberThatIsNotFiniteNeverReachesTheDrawing)
{
    // A NaN coordinate throws CalcError before any text is sent.
    EXPECT_THROW(SendCadLine(std::numeric_limits<double>::quiet_NaN(), 0, 1, 1), CalcError);
    EXPECT_TRUE(server.executes.empty());
}
