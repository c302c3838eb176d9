/*
 * Tests the tie rod, wale and anchorage design steps. Each step takes AnchoredWallRecords, returns
 * the SheetEdits for its own sheet and writes results back into the records' Results and Summary,
 * and sometimes into Inputs. Two helpers read one cell as a number or as text. A third flattens
 * every non-SetCell operation into a short line, so a case's layout tidy-up (deletions, inserts,
 * cut-paste, shape removal, final select) can be compared as one ordered list. Worked cases pin
 * values to cells; edge cases cover equality rules, tables running past their room, and inputs
 * that must throw CalcError.
 */
#include <gtest/gtest.h>

#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/AnchorageDesign.h"
#include "sheet_pile_design/core/HalfMetre.h"
#include "sheet_pile_design/core/TieRodDesign.h"
#include "sheet_pile_design/core/WaleCheck.h"
#include "AnchoredSample.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace sheet_pile_design;

namespace {

double Num(const SheetEdits& e, const std::string& cell)
{
    const EditValue* v = e.ValueAt(cell);
    if (!v || !std::holds_alternative<double>(*v)) {
        ADD_FAILURE() << "no number in " << cell;
        // A value no expected cell holds, so the comparison after the recorded failure fails as
        // well.
        return -1e300;
    }
    return std::get<double>(*v);
}

std::string Txt(const SheetEdits& e, const std::string& cell)
{
    const EditValue* v = e.ValueAt(cell);
    if (!v || !std::holds_alternative<std::string>(*v)) {
        ADD_FAILURE() << "no text in " << cell;
        return {};
    }
    return std::get<std::string>(*v);
}

// The tidy-up operations of the edits, as "Kind a [b]" lines.
std::vector<std::string> Tidy(const SheetEdits& e)
{
    std::vector<std::string> out;
    // SetCell operations are skipped, so only the structural operations remain, in the order the
    // design step emitted them.
    for (const SheetOp& op : e.ops) {
        switch (op.kind) {
        case SheetOp::Kind::SetCell: break;
        // Any direction other than Left is printed as U.
        case SheetOp::Kind::DeleteRange: out.push_back("Delete " + op.a + (op.direction == ShiftDirection::Left ? " L" : " U")); break;
        case SheetOp::Kind::InsertRowsAt: out.push_back("InsertRows " + op.a); break;
        case SheetOp::Kind::InsertCellsDown: out.push_back("InsertDown " + op.a); break;
        case SheetOp::Kind::CutPaste: out.push_back("Cut " + op.a + " " + op.b); break;
        case SheetOp::Kind::DeleteShape: out.push_back("Shape " + op.a); break;
        case SheetOp::Kind::SetTopBorderMedium: out.push_back("Border " + op.a); break;
        case SheetOp::Kind::Select: out.push_back("Select " + op.a); break;
        default: out.push_back("Other " + op.a); break;  // no design step makes one
        }
    }
    return out;
}

// Pile width 0.4 and interval 5 are the same in every tie rod case; only grade, reactions, spacing
// and corrosion vary.
AnchoredWallRecords TieRecords(const char* grade, double apN, double apS, double spacing, double corrosion)
{
    AnchoredWallRecords r;
    r.Inputs.TieRodGrade = grade;
    r.Inputs.TieRodSpacing = spacing;
    r.Inputs.TieRodCorrosion = corrosion;
    r.Inputs.TiePileWidth = 0.4;
    r.Inputs.TiePileInterval = 5;
    r.Results.TieReactionNormal = apN;
    r.Results.TieReactionSeismic = apS;
    return r;
}

}  // namespace

// ---------------------------------------------------------------- half metre

TEST(HalfMetre, RoundsUpFromTheValueShownWithTwoDecimals)
{
    // The cases show the value rounded to two decimals first. 12.994 becomes 12.99 and goes up to
    // 13.0, while 12.996 becomes 13.00, and a whole value goes up by half a metre to 13.5. A value
    // already on a half metre, like 12.50, stays.
    const std::pair<double, double> cases[] = {
        {12.00, 12.5}, {12.30, 12.5}, {12.50, 12.5}, {12.51, 13.0}, {12.996, 13.5},
        {12.994, 13.0}, {3.00, 3.5}, {3.50, 3.5}, {3.51, 4.0}, {0.0, 0.5}, {15.1, 15.5},
    };
    for (auto [x, want] : cases)
        EXPECT_EQ(RoundUpToHalfMetre(x), want) << x;
}

// ---------------------------------------------------------------- tie rod

TEST(TieRod, WorkedExampleReducesTheAllowablesOfAThickMildSteelRod)
{
    // Reactions 100 and 150 kN/m over a spacing of 2.0 m give tie forces of 200 and 300 kN.
    AnchoredWallRecords r = TieRecords("SS400", 100, 150, 2.0, 1.0);
    const SheetEdits e = DesignTieRod(r);
    EXPECT_EQ(e.sheet, "タイ材");
    EXPECT_EQ(Num(e, "U14"), 1.0);
    EXPECT_EQ(Num(e, "AA14"), 2.0);
    // The corrosion written back into the inputs is twice the entered 1.0 mm, matching the 1.0 and
    // 2.0 in U14 and AA14.
    EXPECT_EQ(r.Inputs.TieRodCorrosion, 2.0);
    EXPECT_EQ(Num(e, "AD19"), 200.0);
    EXPECT_EQ(Num(e, "AD27"), 300.0);
    EXPECT_EQ(r.Results.TieForceNormal, 200.0);
    EXPECT_EQ(r.Results.TieForceSeismic, 300.0);
    // Reduced allowables rewritten where the unreduced ones stood.
    EXPECT_EQ(Num(e, "Y12"), 86.0);
    EXPECT_EQ(Num(e, "Y13"), 129.0);
    EXPECT_EQ(Num(e, "O23"), 86.0);
    EXPECT_EQ(Num(e, "O31"), 129.0);
    // Required diameter: 200000 / 86 = 2325.6 mm² gives a core of 54.42 mm; adding 2.0 mm gives
    // 56.4.
    EXPECT_EQ(Num(e, "AC22"), 56.4);
    EXPECT_EQ(Num(e, "AC30"), 56.4);
    EXPECT_EQ(Num(e, "S33"), 57.0);
    EXPECT_EQ(Num(e, "M36"), 57.0);
    EXPECT_EQ(Num(e, "R36"), 2.0);
    // The area uses the diameter less the 2.0 mm allowance: π·55²/4 = 2375.8, shown as 2376.
    EXPECT_EQ(Num(e, "H37"), 2376.0);
    // The stresses are 200000 / 2376 = 84.2 and 300000 / 2376 = 126.3, rounded to 84 and 126. The
    // strict ordinary check shows "<", the seismic one "≦".
    EXPECT_EQ(Num(e, "Y41"), 84.0);
    EXPECT_EQ(Txt(e, "G42"), "<");
    EXPECT_EQ(Num(e, "K42"), 86.0);
    EXPECT_EQ(Txt(e, "T42"), "O.K");
    EXPECT_EQ(Num(e, "Y46"), 126.0);
    EXPECT_EQ(Txt(e, "G47"), "≦");
    EXPECT_EQ(Txt(e, "T47"), "O.K");
    EXPECT_EQ(r.Summary.ResTieDiameter, 57.0);
    EXPECT_EQ(r.Summary.ResTieAllowNormal, 86.0);
    EXPECT_EQ(r.Summary.ResTieAllowSeismic, 129.0);
    EXPECT_EQ(r.Summary.ResTieStressNormal, 84.0);
    EXPECT_EQ(r.Summary.ResTieStressSeismic, 126.0);
    EXPECT_EQ(r.Summary.ResTieSpacingText, "2.000");
    EXPECT_EQ(r.Summary.ResTieGrade, "SS400");

    // The first sizing is written before the reduced one overwrites it.
    std::vector<double> chosen;
    // Collects every value written to S33 in emission order: 55 from the unreduced allowable, then
    // 57 after the reduction.
    for (const SheetOp& op : e.ops)
        if (op.kind == SheetOp::Kind::SetCell && op.a == "S33")
            chosen.push_back(std::get<double>(op.value));
    EXPECT_EQ(chosen, (std::vector<double>{55.0, 57.0}));
}

TEST(TieRod, DiameterStepsAndWhichAllowablesApply)
{
    struct Case {
        const char* grade;
        double apN, apS, spacing, corrosion;
        double diameter, allowN, allowS;
    };
    const Case cases[] = {
        // Zero reactions: D = 3 mm, A = 1 mm2, both checks pass.
        {"SS400", 0, 0, 2.0, 1.0, 3, 94, 141},
        // D = 40 keeps the table's allowables; 41 takes the reduced ones and
        // sizes again (41.7 -> 42).
        {"SS400", 50.4, 50.4, 2.0, 1.0, 40, 94, 141},
        {"SS400", 53.2, 53.2, 2.0, 1.0, 42, 86, 129},
        {"SS490", 150, 200, 2.0, 1.0, 64, 102, 153},
        // High-tensile grades keep theirs at any diameter.
        {"高張力鋼490", 150, 200, 2.0, 1.0, 57, 130, 195},
        {"高張力鋼690", 10, 10, 1.0, 0.0, 9, 176, 254},
    };
    for (const Case& c : cases) {
        AnchoredWallRecords r = TieRecords(c.grade, c.apN, c.apS, c.spacing, c.corrosion);
        const SheetEdits e = DesignTieRod(r);
        EXPECT_EQ(r.Summary.ResTieDiameter, c.diameter) << c.grade << " " << c.apN;
        EXPECT_EQ(r.Summary.ResTieAllowNormal, c.allowN) << c.grade << " " << c.apN;
        EXPECT_EQ(r.Summary.ResTieAllowSeismic, c.allowS) << c.grade << " " << c.apN;
        EXPECT_EQ(Num(e, "Y12"), c.allowN);
        EXPECT_EQ(Num(e, "O31"), c.allowS);
    }
    // Equal reactions: the ordinary case needs the thicker rod.
    AnchoredWallRecords equal = TieRecords("SS400", 60, 60, 2.0, 1.0);
    // With equal reactions the ordinary allowable (94) is the smaller, so the ordinary required
    // diameter is larger.
    const SheetEdits eq = DesignTieRod(equal);
    EXPECT_GT(Num(eq, "AC22"), Num(eq, "AC30"));
    EXPECT_EQ(equal.Summary.ResTieDiameter, 45.0);

    AnchoredWallRecords zero = TieRecords("SS400", 0, 0, 2.0, 1.0);
    const SheetEdits e = DesignTieRod(zero);
    // Zero reactions still give a 3 mm rod, whose 1 mm core makes an area of 1 mm²; a zero stress
    // then passes even the strict check.
    EXPECT_EQ(Num(e, "H37"), 1.0);
    EXPECT_EQ(Txt(e, "G42"), "<");
    EXPECT_EQ(Txt(e, "T42"), "O.K");
}

TEST(TieRod, TheOrdinaryCheckIsStrictTheSeismicOneIsNot)
{
    // SS400, Ap 40/60 kN/m, ℓ 2.0 m, 1 mm: D = 35, A = 855, σ = 94 and 140.
    AnchoredWallRecords r = TieRecords("SS400", 40, 60, 2.0, 1.0);
    // π·33²/4 = 855.3 gives A = 855, and 80000 / 855 = 93.6 rounds to 94. Equal to the allowable,
    // it fails the strict check; 120000 / 855 = 140.4 rounds to 140 and passes at or below 141.
    const SheetEdits e = DesignTieRod(r);
    EXPECT_EQ(Num(e, "Y41"), 94.0);
    EXPECT_EQ(Txt(e, "G42"), ">");
    EXPECT_EQ(Num(e, "K42"), 94.0);
    EXPECT_EQ(Txt(e, "T42"), "N.G");
    EXPECT_EQ(Num(e, "Y46"), 140.0);
    EXPECT_EQ(Txt(e, "G47"), "≦");
    EXPECT_EQ(Txt(e, "T47"), "O.K");
}

TEST(TieRod, AGradeOutsideTheTableIsACalculationError)
{
    AnchoredWallRecords r = TieRecords("SS999", 100, 150, 2.0, 1.0);
    // The grade lookup throws rather than using any default allowable.
    EXPECT_THROW(DesignTieRod(r), CalcError);
}

// ---------------------------------------------------------------- wale

TEST(Wale, WorkedExampleDoublesTheModulusAndChecksBothCases)
{
    AnchoredWallRecords r;
    r.Inputs.WaleSection = "[300×90×10×15.5";
    r.Inputs.WaleModulus = 400;
    r.Inputs.TieRodSpacing = 2.0;
    r.Results.TieReactionNormal = 100;
    r.Results.TieReactionSeismic = 150;
    // M = Ap·ℓ²/10, so 100·2²/10 = 40 and 150·4/10 = 60 kN·m. The required Z is 40e6 / 140e3 =
    // 285.7, shown as 286, and 60e6 / 210e3 gives 286 as well.
    const SheetEdits e = CheckWaleBending(r);
    EXPECT_EQ(e.sheet, "腹起し");
    EXPECT_EQ(Txt(e, "N3"), "[300×90×10×15.5");
    EXPECT_EQ(Num(e, "X11"), 40.0);
    EXPECT_EQ(Num(e, "X16"), 60.0);
    EXPECT_EQ(Num(e, "O22"), 286.0);
    EXPECT_EQ(Num(e, "O25"), 286.0);
    EXPECT_EQ(Num(e, "F29"), 400.0);
    EXPECT_EQ(Num(e, "N29"), 800.0);
    EXPECT_EQ(Num(e, "Q34"), 800.0);
    EXPECT_EQ(Num(e, "Q38"), 800.0);
    // The check writes the doubled modulus back into the inputs. The stresses are 40e6 / 800e3 =
    // 50 and 60e6 / 800e3 = 75 N/mm².
    EXPECT_EQ(r.Inputs.WaleModulus, 800.0);
    EXPECT_EQ(Num(e, "G35"), 50.0);
    EXPECT_EQ(Num(e, "G39"), 75.0);
    EXPECT_EQ(Txt(e, "P35"), "≦");
    EXPECT_EQ(Txt(e, "AE39"), "O.K");
    EXPECT_EQ(r.Summary.ResWaleGrade, "SS400");
    EXPECT_EQ(r.Summary.ResWaleAllowNormal, 140.0);
    EXPECT_EQ(r.Summary.ResWaleAllowSeismic, 210.0);

    // Equal reactions: the seismic case needs less section.
    r.Inputs.WaleModulus = 400;
    // Resetting the modulus is needed because the first call left 800 in the records. With M = 40
    // over 210 the required Z is 190.5, shown as 190.
    r.Results.TieReactionSeismic = 100;
    EXPECT_EQ(Num(CheckWaleBending(r), "O25"), 190.0);
}

TEST(Wale, EqualityPassesAndAZeroModulusIsACalculationError)
{
    // M = 14.00 kN·m over Z = 100 cm3 gives exactly 140; 14.1 gives 141.
    struct Case { double ap; double z; const char* sign; const char* verdict; };
    // Ap 140 over ℓ = 1 gives M = 14 and, with Z doubled to 100, exactly 140 ordinary and 210
    // seismic, both equal to their allowables. Ap 141 gives 141 and 211.5, and both fail.
    for (const Case& c : {Case{140, 50, "≦", "O.K"}, Case{141, 50, ">", "N.G"}}) {
        AnchoredWallRecords r;
        r.Inputs.WaleModulus = c.z;
        r.Inputs.TieRodSpacing = 1.0;
        r.Results.TieReactionNormal = c.ap;
        r.Results.TieReactionSeismic = c.ap * 1.5;
        const SheetEdits e = CheckWaleBending(r);
        EXPECT_EQ(Txt(e, "P35"), c.sign) << c.ap;
        EXPECT_EQ(Txt(e, "AE35"), c.verdict) << c.ap;
        EXPECT_EQ(Txt(e, "P39"), c.sign) << c.ap;
        EXPECT_EQ(Txt(e, "AE39"), c.verdict) << c.ap;
    }
    AnchoredWallRecords r;
    r.Inputs.TieRodSpacing = 2.0;
    r.Results.TieReactionNormal = 100;
    // The modulus is not set here, which the test name takes as zero.
    EXPECT_THROW(CheckWaleBending(r), CalcError);
}

// ---------------------------------------------------------------- anchorage

namespace {

using anchored_sample::Ground;
using anchored_sample::kThreeLayers;
using anchored_sample::Layer;

// The PHRI C-type case of an H-beam 428×407×20×35.
AnchoredWallRecords PhriRecords()
{
    // Ordinary and seismic forces and reactions are equal, so both halves of the anchorage sheet
    // hold the same values.
    AnchoredWallRecords r;
    anchored_sample::HBeamAnchorage(r.Inputs, AnchorMethod::PhriC);
    r.Results.TieForceNormal = 300;
    r.Results.TieForceSeismic = 300;
    r.Results.TieReactionNormal = 150;
    r.Results.TieReactionSeismic = 150;
    return r;
}

AnchoredWallFormTexts Window(const char* pile = "428×407×20×35")
{
    // Only the pile combo text is set; the other window texts keep their defaults.
    AnchoredWallFormTexts w;
    w.Cmb控え使用杭 = pile;
    return w;
}

}  // namespace

TEST(Anchorage, PhriCTypeWorkedCase)
{
    AnchoredWallRecords r = PhriRecords();
    const auto ground = Ground(kThreeLayers);
    const SheetEdits e = DesignAnchorageWork(r, Window(), {ground, -10.0});
    EXPECT_EQ(e.sheet, "控え工");
    // The H-beam width is the 407 flange less 2 mm of corrosion.
    EXPECT_EQ(AnchorSectionWidth(r.Inputs, Window()), 405.0);
    EXPECT_EQ(Num(e, "V16"), 5.342423);
    EXPECT_EQ(Num(e, "V17"), 2.929674);
    // The ordinary block and the seismic block are laid out 15 rows apart; every cell is checked
    // in both.
    for (int i = 0; i < 2; ++i) {
        const int d = 15 * i;
        const auto at = [d](const char* col, int row) { return std::string(col) + std::to_string(row + d); };
        EXPECT_EQ(Num(e, at("K", 44)), 300.0);
        EXPECT_EQ(Num(e, at("W", 47)), 380.8);
        EXPECT_EQ(Num(e, at("W", 50)), 8.79);
        EXPECT_EQ(Num(e, at("W", 53)), 0.0266);
        EXPECT_EQ(Num(e, at("AE", 53)), 2.7);
        EXPECT_EQ(Txt(e, at("I", 54)), "≦");
        EXPECT_EQ(Num(e, at("Z", 55)), 73.4);
        EXPECT_EQ(Txt(e, at("Z", 57)), "O.K");
        EXPECT_EQ(Num(e, at("O", 46)), 5.0);
        EXPECT_EQ(Num(e, at("AK", 45)), 6.0);
        EXPECT_EQ(Num(e, at("AK", 51)), 8.0);
    }
    // The allowables come from the anchor grade: 140 ordinary, 210 seismic.
    EXPECT_EQ(Num(e, "N57"), 140.0);
    EXPECT_EQ(Num(e, "N72"), 210.0);
    // Equal depths: the seismic case governs.
    EXPECT_EQ(Txt(e, "M74"), "地震時");
    // The governing span of 13.19 plus 1.00 gives 14.19 in AC78, which rounds up to 14.5 m for the
    // length.
    EXPECT_EQ(Num(e, "AC75"), 13.19);
    EXPECT_EQ(Num(e, "AC78"), 14.19);
    EXPECT_EQ(Num(e, "AM78"), 14.5);
    EXPECT_EQ(Txt(e, "L79"), "H型鋼-428×407×20×35");
    EXPECT_EQ(r.Summary.ResAnchorSpanText, "13.19");
    EXPECT_EQ(r.Summary.ResAnchorLengthText, "14.50");
    EXPECT_EQ(r.Summary.ResAnchorDispNormalText, "2.70");
    EXPECT_EQ(r.Summary.ResAnchorAllowDispSeismicText, "5.0");
    EXPECT_EQ(r.Summary.ResAnchorStressSeismic, 73.4);
    EXPECT_EQ(r.Summary.ResAnchorMethod, "C型地盤港研式");

    // Position: the wall's wedge (rows of 3.00 and 8.00 m) and the part of
    // the first row above p = 1.00 - 8.79/3 = -1.93.
    EXPECT_EQ(Num(e, "G98"), 3.0);
    EXPECT_EQ(Num(e, "Q98"), 0.70);
    EXPECT_EQ(Num(e, "W98"), 2.10);
    EXPECT_EQ(Num(e, "W99"), 6.72);
    EXPECT_DOUBLE_EQ(Num(e, "G100"), 2.93);  // not rounded further
    EXPECT_EQ(Num(e, "K100"), 30.0);
    EXPECT_EQ(Num(e, "W100"), 5.07);
    EXPECT_EQ(Num(e, "W128"), 2.10 + 6.72 + 5.07);
    // The wedge sum 2.10 + 6.72 + 5.07 = 13.89 rounds up to a position of 14.0.
    EXPECT_EQ(Num(e, "R132"), 14.0);
    EXPECT_EQ(r.Summary.ResAnchorPositionText, "14.00");
    // Part B of the position table ends at row 100, so rows 101–127 are deleted upward, after the
    // shapes and column blocks this method does not use.
    EXPECT_EQ(Tidy(e), (std::vector<std::string>{"Shape Object 3", "Shape Object 4", "Shape Object 5",
                                                 "Delete AU39:CN192 U", "Delete AX15 L", "Delete AK15 L",
                                                 "Delete C101:W127 U", "Select A1"}));
}

TEST(Anchorage, PhriTypeTablesAndForcePerMetreOfASheetPileWall)
{
    AnchoredWallRecords r = PhriRecords();
    r.Inputs.Method = AnchorMethod::PhriS;
    r.Inputs.AnchorTypeText = "鋼矢板";
    r.Inputs.AnchorSection = "ＳＰ－Ⅲ型";
    r.Inputs.AnchorGrade = "SY295";
    const auto ground = Ground(kThreeLayers);
    const SheetEdits e = DesignAnchorageWork(r, Window("ＳＰ－Ⅲ型"), {ground, -10.0});
    // The width follows the anchor type, so a sheet pile gives 1000 whatever the window's pile
    // text.
    EXPECT_EQ(AnchorSectionWidth(r.Inputs, Window()), 1000.0);
    // For a sheet-pile wall the force per metre is 300 kN over a spacing of 2.0 m.
    EXPECT_EQ(Num(e, "K44"), 150.0);   // T / s
    EXPECT_EQ(Num(e, "O46"), 7.0);
    EXPECT_EQ(Num(e, "I45"), -0.05825);
    EXPECT_EQ(Num(e, "O51"), 4.0);
    EXPECT_EQ(Num(e, "AK51"), 10.0);
    EXPECT_EQ(Num(e, "AK60"), 8.0);
    EXPECT_EQ(Num(e, "V7"), 180.0);
    EXPECT_EQ(Num(e, "V8"), 290.0);
    EXPECT_EQ(r.Summary.ResAnchorMethod, "S型地盤港研式");
}

TEST(Anchorage, SectionWidthByTypeAndAllowablesByGrade)
{
    AnchoredWallInputs in;
    in.AnchorCorrosion = 1;
    in.AnchorTypeText = "H型鋼";
    in.AnchorSection = "300×300×10×15";
    EXPECT_EQ(AnchorSectionWidth(in, Window("300×300×10×15")), 298.0);
    AnchoredWallFormTexts other = Window("その他");
    // With the "その他" pile the dimensions come from the text fields: the second, 417, less 2 gives
    // 415.
    other.Txt控え杭 = {"458", "417", "30", "50"};
    in.AnchorSection = "458×417×30×50";
    EXPECT_EQ(AnchorSectionWidth(in, other), 415.0);
    in.AnchorTypeText = "鋼管杭";
    other.Txt控Fai = "500.0";
    EXPECT_EQ(AnchorSectionWidth(in, other), 498.0);
    in.AnchorTypeText = "鋼矢板";
    in.AnchorCorrosion = 5;
    // A sheet pile is 1000 wide whatever the corrosion; a type with no width rule gives 0.
    EXPECT_EQ(AnchorSectionWidth(in, other), 1000.0);
    in.AnchorTypeText = "コンクリート";
    EXPECT_EQ(AnchorSectionWidth(in, other), 0.0);

    EXPECT_EQ(AnchorAllowableStress("SHK400M").seismic, 210.0);
    EXPECT_EQ(AnchorAllowableStress("SHK490M").normal, 185.0);
    EXPECT_EQ(AnchorAllowableStress("SY390").seismic, 353.0);
    // SS400 is not in the anchor grade table and gives 0 allowables, which the next test shows
    // failing both checks.
    EXPECT_EQ(AnchorAllowableStress("SS400").normal, 0.0);

    EXPECT_EQ(FailureCotangent(0), 0.0);
    EXPECT_EQ(FailureCotangent(45), 1.0);
    // The results are rounded to two decimals, and 0° gives 0 rather than an unbounded value.
    EXPECT_EQ(FailureCotangent(30), 1.73);
}

TEST(Anchorage, AGradeOutsideTheTableFailsBothStressChecks)
{
    AnchoredWallRecords r = PhriRecords();
    r.Inputs.AnchorGrade = "SS400";
    const auto ground = Ground(kThreeLayers);
    const SheetEdits e = DesignAnchorageWork(r, Window(), {ground, -10.0});
    EXPECT_EQ(Txt(e, "I57"), ">");
    EXPECT_EQ(Txt(e, "Z57"), "N.G");
    EXPECT_EQ(Txt(e, "Z72"), "N.G");
}

TEST(Anchorage, FaultyInputsAreCalculationErrors)
{
    const auto ground = Ground(kThreeLayers);
    // Each lambda alters one input of the otherwise passing PHRI C-type case; every one must
    // throw.
    const auto fails = [&](auto change) {
        AnchoredWallRecords r = PhriRecords();
        change(r);
        EXPECT_THROW(DesignAnchorageWork(r, Window(), {ground, -10.0}), CalcError);
    };
    fails([](AnchoredWallRecords& r) { r.Results.TieForceNormal = 0; });
    fails([](AnchoredWallRecords& r) { r.Inputs.AnchorModulusCorroded = 0; });
    fails([](AnchoredWallRecords& r) { r.Inputs.AnchorInertiaCorroded = 0; });
    fails([](AnchoredWallRecords& r) { r.Inputs.LateralResistanceK = 0; });
    // A type with no section width, which AnchorSectionWidth gives as 0.
    fails([](AnchoredWallRecords& r) { r.Inputs.AnchorTypeText = "コンクリート"; });
    fails([](AnchoredWallRecords& r) {
        // The force per metre of a sheet pile divides by this spacing.
        r.Inputs.AnchorTypeText = "鋼矢板";
        r.Inputs.TieRodSpacing = 0;
    });
    fails([](AnchoredWallRecords& r) {
        r.Inputs.Method = AnchorMethod::Chang;
        r.Inputs.AnchorModulusCorroded = 0;
    });
}

TEST(Anchorage, PositionRowsAtTheEdgesOfBothWedges)
{
    // Rows: top at zT (taken by both parts), a row whose bottom is p (full
    // thickness in part B), a row whose top is p (not in part B), an angle
    // of 0 (written, width 0).
    AnchoredWallRecords r = PhriRecords();
    const auto ground = Ground(kThreeLayers);
    SheetEdits base = DesignAnchorageWork(r, Window(), {ground, -10.0});
    // W65 supplies the length from which p = 1.0 − W65/3 is derived. The edge ground is then built
    // from exactly that p.
    const double lm = Num(base, "W65");
    const double p = RoundHalfUp(1.0 - lm / 3, 2);
    const auto edge = Ground({{3.0, 1.0, 50, 30}, {1.0, p, 0, 30}, {p, -10.0, 50, 25}, {-10.0, -15.0, 45, 35}});
    const SheetEdits e = DesignAnchorageWork(r, Window(), {edge, -10.0});
    // The top row has an angle of 0: it is written, with width and area 0.
    EXPECT_EQ(Num(e, "K98"), 0.0);
    EXPECT_EQ(Num(e, "Q98"), 0.0);
    EXPECT_EQ(Num(e, "W98"), 0.0);
    EXPECT_EQ(Num(e, "G100"), RoundHalfUp(1.0 - p, 2));  // full thickness, bottom at p
    EXPECT_EQ(e.ValueAt("G101"), nullptr);                // the row starting at p is not taken
}

// Part B rows 121–123 are skipped. For 17 wall rows, part A fills 98–114 and part B needs 18 rows,
// but only 115–120 and 124–127 (ten rows) remain, so the run throws.
TEST(Anchorage, PhriTableGoesOnAfterItsPageAndCloses)
{
    AnchoredWallRecords r = PhriRecords();
    // n rows of 0.2 m between the tie level and the seabed, then the seabed.
    const auto run = [&](int wallRows) {
        std::vector<Layer> layers;
        double top = 1.0;
        for (int k = 0; k < wallRows; ++k, top = RoundHalfUp(top - 0.2, 2))
            layers.push_back({top, RoundHalfUp(top - 0.2, 2), 45, 30});
        const double seabed = top;
        layers.push_back({seabed, seabed - 20, 40, 30});
        const auto ground = Ground(layers);
        return DesignAnchorageWork(r, Window(), {ground, seabed});
    };
    // 3 wall rows: part B takes every row whose top is above p = -1.93.
    {
        const SheetEdits e = run(3);
        // Part A rows 98-100, part B the same three rows and the seabed row
        // (top -0.2... above p): rows 101-104.
        EXPECT_NE(e.ValueAt("W104"), nullptr);
        EXPECT_EQ(e.ValueAt("W105"), nullptr);
        const auto tidy = Tidy(e);
        // Part B ends at row 104, so rows 105–127 are deleted upward.
        EXPECT_EQ(tidy[6], "Delete C105:W127 U");
    }
    // 10 wall rows (2.00 m, seabed -1.00): part A 98-107, part B the ten
    // rows above p plus the seabed row -> rows 108-118; next free row 119.
    {
        const SheetEdits e = run(10);
        EXPECT_NE(e.ValueAt("W118"), nullptr);
        const auto tidy = Tidy(e);
        // The unused rows 119–120 of the first page shift left, and 124–127 of the next page are
        // deleted upward; rows 121–123 stay.
        EXPECT_EQ(tidy[6], "Delete C119:W120 L");
        EXPECT_EQ(tidy[7], "Delete C124:W127 U");
    }
    // 12 wall rows: part A 98-109, part B 110-120 and then row 124 (after the
    // caption rows of the next page).
    {
        const SheetEdits e = run(12);
        EXPECT_NE(e.ValueAt("W120"), nullptr);
        EXPECT_EQ(e.ValueAt("W121"), nullptr);
        EXPECT_NE(e.ValueAt("W124"), nullptr);
        const auto tidy = Tidy(e);
        // Part B uses rows 124 and 125, so only 126–127 are deleted.
        EXPECT_EQ(tidy[6], "Delete C126:W127 U");
    }
    // A wall wedge of 23 rows fills the first page; the 24th would enter the
    // caption rows: a calculation error, not an overwrite.
    EXPECT_THROW(run(24), CalcError);
    // More rows than the table holds after the page: an error as well.
    EXPECT_THROW(run(17), CalcError);
}

namespace {

// Chang's method for a steel pipe pile φ500, corrosion 1 mm.
AnchoredWallRecords ChangRecords()
{
    // Starts from the PHRI records and swaps in a pipe pile with Chang's method and its own
    // stiffness, K and allowable displacements.
    AnchoredWallRecords r = PhriRecords();
    AnchoredWallInputs& in = r.Inputs;
    in.Method = AnchorMethod::Chang;
    in.AnchorTypeText = "鋼管杭";
    in.AnchorSection = "φ500×9t";
    in.AnchorInertiaCorroded = 30000;
    in.AnchorModulusCorroded = 1200;
    in.LateralResistanceK = 20000;
    in.AnchorAllowDispNormal = 2.0;
    in.AnchorAllowDispSeismic = 2.27;
    r.Results.TieReactionNormal = 150;
    r.Results.TieReactionSeismic = 250;
    return r;
}

AnchoredWallFormTexts PipeWindow()
{
    AnchoredWallFormTexts w;
    // Gives the pipe diameter, from which the width 500 − 2 = 498 is taken.
    w.Txt控Fai = "500.0";
    return w;
}

}  // namespace

TEST(Anchorage, ChangWorkedCase)
{
    AnchoredWallRecords r = ChangRecords();
    const auto ground = Ground(kThreeLayers);
    const SheetEdits e = DesignAnchorageWork(r, PipeWindow(), {ground, -10.0});
    EXPECT_EQ(Num(e, "BL46"), 498.0);
    EXPECT_EQ(Txt(e, "BE47"), "2.0×10⁸");
    EXPECT_EQ(Txt(e, "BT70"), "3.00×10⁻⁴");
    EXPECT_EQ(Txt(e, "BT56"), "3.00×10⁻⁴");
    EXPECT_EQ(Num(e, "BA48"), 0.451);
    EXPECT_EQ(Num(e, "BN51"), 6.96);
    EXPECT_EQ(Num(e, "BC65"), 6.96);
    EXPECT_EQ(Num(e, "BU53"), 107.1);
    EXPECT_EQ(Num(e, "BC57"), 0.0136);
    EXPECT_EQ(Num(e, "BK57"), 1.36);
    EXPECT_EQ(Txt(e, "BI60"), "1.20×10⁻⁵");
    EXPECT_EQ(Num(e, "BU59"), 8925000.0);
    EXPECT_EQ(Num(e, "CF59"), 89.3);
    EXPECT_EQ(Txt(e, "BT61"), "O.K");
    EXPECT_EQ(Num(e, "BU67"), 178.5);
    EXPECT_EQ(Num(e, "BK71"), 2.27);
    // 2.27 equals the seismic allowable and passes, so this displacement check is not strict.
    EXPECT_EQ(Txt(e, "BR71"), "≦");   // displacement equal to its allowable passes
    EXPECT_EQ(Num(e, "CF73"), 148.8);
    EXPECT_EQ(Txt(e, "BT75"), "O.K");
    // 2.0 + 6.96 − 1.0 = 7.96 rounds up to 8.0 m.
    EXPECT_EQ(Num(e, "BX79"), 2.0 + 6.96 - 1.0);
    EXPECT_EQ(Num(e, "CH79"), 8.0);
    EXPECT_EQ(Num(e, "BW80"), 8.0);
    EXPECT_EQ(Txt(e, "BG80"), "鋼管杭-φ500×9t");
    EXPECT_EQ(r.Summary.ResAnchorSpanText, "6.96");
    EXPECT_EQ(r.Summary.ResAnchorLengthText, "8.00");
    EXPECT_EQ(r.Summary.ResAnchorMethod, "チャンの方式");
    EXPECT_EQ(r.Summary.ResAnchorStressNormal, 89.3);

    // Both tables from the same rows: 2.10 + 6.72 and 2.32 m above p = -1.32.
    EXPECT_EQ(Num(e, "BR103"), 2.10);
    EXPECT_DOUBLE_EQ(Num(e, "BB105"), 2.32);
    EXPECT_EQ(Num(e, "BR105"), 4.01);
    EXPECT_EQ(Num(e, "BR128"), 4.01);
    EXPECT_EQ(Num(e, "BR118"), Num(e, "BR153"));
    EXPECT_EQ(Txt(e, "BG156"), "地震時");   // equal sums
    EXPECT_EQ(Num(e, "BL157"), 13.0);
    EXPECT_EQ(r.Summary.ResAnchorPositionText, "13.00");

    std::vector<std::string> want = {"Cut AK15:AX15 C15:P15", "Delete C16:V17 L", "Border C16:AI16",
                                     "Shape Object 1"};
    // One insert-down of the same range is expected for each of rows 106–117, twelve in all,
    // before the unused rows are deleted.
    for (int j = 106; j <= 117; ++j)
        want.push_back("InsertDown AU121:CU121");
    for (const char* op : {"Delete AX106:BR117 U", "Delete AX129:BR152 U", "Delete A40:AT192 L", "Select A1"})
        want.push_back(op);
    EXPECT_EQ(Tidy(e), want);
}

TEST(Anchorage, ChangTablesThatFillTheirRoomOrRunPastIt)
{
    AnchoredWallRecords r = ChangRecords();
    // A thick first row above p (one row in part B), then `rows` thin rows
    // down to the seabed: part A takes rows + 1, part B one.
    const auto run = [&](int rows, bool seismicHeavier) {
        // Above p (−1.32 in the worked case) there is only this thick first row, so part B always
        // holds one row.
        std::vector<Layer> layers = {{1.0, -1.5, 50, 30}};
        double top = -1.5;
        for (int k = 0; k < rows; ++k, top = RoundHalfUp(top - 0.2, 2))
            layers.push_back({top, RoundHalfUp(top - 0.2, 2), 45, 30});
        layers.push_back({top, top - 20, 40, 30});
        auto ground = Ground(layers);
        // A steeper active failure angle on one ground row narrows the seismic wedge.
        if (seismicHeavier)
            ground.Row(1, 0, 0).ActiveFailureAngle = 60;
        return DesignAnchorageWork(r, PipeWindow(), {ground, top});
    };
    // 15 rows: the ordinary table is full, nothing to close up there.
    const SheetEdits full = run(13, false);
    EXPECT_NE(full.ValueAt("BR117"), nullptr);
    const auto tidy = Tidy(full);
    // When the ordinary table is full there is no insert and no deletion of its empty rows; only
    // part B's rest, from row 141, is removed.
    EXPECT_EQ(std::count(tidy.begin(), tidy.end(), "InsertDown AU121:CU121"), 0);
    EXPECT_EQ(std::count(tidy.begin(), tidy.end(), "Delete AX118:BR117 U"), 0);
    EXPECT_NE(std::find(tidy.begin(), tidy.end(), "Delete AX141:BR152 U"), tidy.end());
    // 16 rows would overwrite the sum row.
    EXPECT_THROW(run(14, false), CalcError);

    // A steeper seismic failure plane gives a narrower wedge: the
    // ordinary case governs.
    const SheetEdits e = run(2, true);
    EXPECT_LT(Num(e, "BR153"), Num(e, "BR118"));
    EXPECT_EQ(Txt(e, "BG156"), "常時");
    // The position is the ordinary wedge sum rounded up to a half metre.
    EXPECT_EQ(Num(e, "BL157"), RoundUpToHalfMetre(Num(e, "BR118")));
}

TEST(Anchorage, MethodsAndTypesTheSampleRunDoesNotTake)
{
    // Worked by hand from the method's formulas: a cell and the value the
    // run must write there.
    struct Expect {
        const char* cell;
        double number;
        const char* text;  // nullptr: a number
    };
    struct Case {
        const char* name;
        AnchorMethod method;
        const char* type;
        const char* grade;
        double inertia, modulus, k, yaNormal, yaSeismic;
        std::vector<Expect> cells;
    };
    const Case cases[] = {
        // S-type ground, a sheet-pile wall: F = 300 kN / 2.0 m = 150 kN/m,
        // B = 1000; L1 5.342423, L2 3.322219, LT 2.176091.
        {"S-type sheet pile", AnchorMethod::PhriS, "鋼矢板", "SY295", 110000, 5190, 2100, 5.0, 5.0,
         {{"V17", 3.322219, nullptr}, {"S44", 2.176091, nullptr}, {"I47", 2.242709, nullptr},
          {"W47", 174.87, nullptr}, {"I50", 0.659598, nullptr}, {"W50", 4.57, nullptr},
          {"I53", -2.402148, nullptr}, {"W53", 0.004, nullptr}, {"AE53", 0.4, nullptr},
          {"Z55", 33.7, nullptr}, {"N57", 180, nullptr}, {"N72", 290, nullptr}, {"Z72", 0, "O.K"},
          {"V75", 4.57, nullptr}, {"AC75", 6.86, nullptr}, {"AC78", 7.86, nullptr},
          {"AM78", 8.0, nullptr}, {"L79", 0, "鋼矢板-ＳＰ－Ⅲ型"}}},
        // C-type ground, a pipe φ500 less 2 mm: B 498, L1 4.778151,
        // L2 3.019449; a head displacement of 3.5 cm over 2.0 and a stress
        // of 225.3 N/mm2 over 140 and 210: every verdict fails.
        {"C-type pipe", AnchorMethod::PhriC, "鋼管杭", "SKK400", 30000, 1200, 2100, 2.0, 2.0,
         {{"V16", 4.778151, nullptr}, {"V17", 3.019449, nullptr}, {"K44", 300, nullptr},
          {"W47", 270.36, nullptr}, {"W50", 6.24, nullptr}, {"W53", 0.0348, nullptr},
          {"AE53", 3.5, nullptr}, {"I54", 0, ">"}, {"U54", 0, "N.G"}, {"K54", 2.0, nullptr},
          {"Z55", 225.3, nullptr}, {"I57", 0, ">"}, {"Z57", 0, "N.G"}, {"Z72", 0, "N.G"},
          {"AC75", 9.36, nullptr}, {"L79", 0, "鋼管杭-φ500×9t"}}},
        // Chang, a sheet-pile wall: β = (20000·1000/1000 / (4·200·32400/100))^¼
        // = 0.527, ℓ = 5.96; Ap 100/150 per metre; the seismic head
        // displacement 0.79 cm over its allowable 0.78; 1.00 + 5.96 = 6.96 m
        // rounds up to 7.0 m.
        {"Chang sheet pile", AnchorMethod::Chang, "鋼矢板", "SY295", 32400, 1800, 20000, 1.0, 0.78,
         {{"BL46", 1000, nullptr}, {"BE47", 0, "2.0×10⁸"}, {"BN47", 0, "3.24×10⁻⁴"},
          {"BA48", 0.527, nullptr}, {"BN51", 5.96, nullptr}, {"BU53", 61.1, nullptr},
          {"BC57", 0.0053, nullptr}, {"BK57", 0.53, nullptr}, {"BR57", 0, "≦"}, {"BI60", 0, "1.80×10⁻⁵"},
          {"BU59", 3394444, nullptr}, {"CF59", 33.9, nullptr}, {"BH61", 180, nullptr},
          {"BU67", 91.7, nullptr}, {"BK71", 0.79, nullptr}, {"BR71", 0, ">"}, {"CD71", 0, "N.G"},
          {"BU73", 5094444, nullptr}, {"CF73", 50.9, nullptr}, {"BH75", 290, nullptr},
          {"CH79", 7.0, nullptr}, {"BG80", 0, "鋼矢板-ＳＰ－Ⅲ型"}}},
    };
    const auto ground = Ground(kThreeLayers);
    for (const Case& c : cases) {
        AnchoredWallRecords r = PhriRecords();
        r.Inputs.Method = c.method;
        r.Inputs.AnchorTypeText = c.type;
        // Pipe types get a φ500 section, all others ＳＰ－Ⅲ型. Reactions of 100 and 150 replace those
        // of the PHRI records in every case.
        r.Inputs.AnchorSection = std::string(c.type) == "鋼管杭" ? "φ500×9t" : "ＳＰ－Ⅲ型";
        r.Inputs.AnchorGrade = c.grade;
        r.Inputs.AnchorInertiaCorroded = c.inertia;
        r.Inputs.AnchorModulusCorroded = c.modulus;
        r.Inputs.LateralResistanceK = c.k;
        r.Inputs.AnchorAllowDispNormal = c.yaNormal;
        r.Inputs.AnchorAllowDispSeismic = c.yaSeismic;
        r.Results.TieReactionNormal = 100;
        r.Results.TieReactionSeismic = 150;
        const SheetEdits e = DesignAnchorageWork(r, PipeWindow(), {ground, -10.0});
        for (const Expect& x : c.cells) {
            // A text expectation ignores the number field, and a number expectation leaves the
            // text null.
            if (x.text) {
                EXPECT_EQ(Txt(e, x.cell), x.text) << c.name << " " << x.cell;
            } else {
                EXPECT_EQ(Num(e, x.cell), x.number) << c.name << " " << x.cell;
            }
        }
    }
}
