// The embedment and tie-reaction steps on sample set B with the window's
// defaults: the figures of an independent reading of the design, the cells
// that carry them and the trimming of the sheets.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnchoredSample.h"
#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"
#include "sheet_pile_design/core/TieReactionAndMaxMoment.h"

using namespace sheet_pile_design;

namespace {

double Num(const SheetEdits& s, const std::string& cell)
{
    const EditValue* v = s.ValueAt(cell);
    if (!v || !std::holds_alternative<double>(*v))
        ADD_FAILURE() << "no number in " << cell;
    return v && std::holds_alternative<double>(*v) ? std::get<double>(*v) : -1e300;
}

std::string Txt(const SheetEdits& s, const std::string& cell)
{
    const EditValue* v = s.ValueAt(cell);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
}

// The tidy-up operations of a sheet, one text each.
std::vector<std::string> Tidy(const SheetEdits& s)
{
    std::vector<std::string> out;
    for (const SheetOp& op : s.ops) {
        switch (op.kind) {
        case SheetOp::Kind::DeleteRange: out.push_back("del " + op.a + (op.direction == ShiftDirection::Left ? " L" : " U")); break;
        case SheetOp::Kind::InsertRowsAt: out.push_back("ins " + op.a); break;
        case SheetOp::Kind::DeleteShape: out.push_back("shape " + op.a); break;
        case SheetOp::Kind::SetTopBorderMedium: out.push_back("border " + op.a); break;
        case SheetOp::Kind::Select: out.push_back("select " + op.a); break;
        default: break;
        }
    }
    return out;
}

struct SampleOutcome {
    anchored_sample::EarthPressure ep;
    AnchoredWallRecords rec;
    std::vector<SheetEdits> embedment;
    SheetEdits reaction;
};

SampleOutcome SampleRun()
{
    SampleOutcome run{anchored_sample::SampleB(), {}, {}, {}};
    ReadAnchoredWallInputTexts(anchored_sample::DefaultWindowTexts(), run.rec.Inputs);
    const EarthPressureBasis basis{run.ep.table, run.ep.vars.SeabedLevel, true};
    run.embedment = CalcEmbedmentByMomentBalance(run.rec, basis);
    run.reaction = CalcTieReactionAndMaxMoment(run.rec, basis);
    return run;
}

}  // namespace

TEST(SampleRun, EmbedmentLengthsOfBothCases)
{
    const SampleOutcome run = SampleRun();
    const AnchoredWallResults& r = run.rec.Results;
    EXPECT_NEAR(r.EmbedDepthNormal, 5.74, 0.005);
    EXPECT_NEAR(r.EmbedDepthSeismic, 11.08, 0.005);
    EXPECT_NEAR(r.PileLengthSeismic, 21.58, 0.005);
    EXPECT_EQ(r.EmbedDepthDesign, r.EmbedDepthSeismic);  // the flexibility check passes
    EXPECT_EQ(r.PileLengthDesign, 22.0);
    EXPECT_EQ(r.OmegaKh, 2142.99);
    // The balance lies in the one passive row, beside the active row 5 (ordinary) or 12 (seismic).
    EXPECT_EQ(r.BalanceRowFound[0][1], 0);
    EXPECT_EQ(r.BalanceRowFound[0][0], 4);
    EXPECT_EQ(r.BalanceRowFound[1][0], 11);
    const ResultSummary& sum = run.rec.Summary;
    EXPECT_EQ(sum.ResEmbedNormalText, "5.74");
    EXPECT_EQ(sum.ResEmbedSeismicText, "11.08");
    EXPECT_EQ(sum.ResPileLengthText, "22.00");
    EXPECT_EQ(sum.ResFrontPileKind, "鋼矢板");
    EXPECT_EQ(sum.ResFrontPileType, "ＳＰ－ⅤL型");

    ASSERT_EQ(run.embedment.size(), 2u);
    const SheetEdits& moment = run.embedment[0];
    const SheetEdits& embed = run.embedment[1];
    EXPECT_EQ(moment.sheet, "モーメント");
    EXPECT_EQ(embed.sheet, "根入長");
    // Row 0 of the active side ends at the tie level: arms −2/3 h and −1/3 h, W = 0.
    EXPECT_EQ(Num(moment, "W7"), 0.0);
    EXPECT_EQ(Txt(moment, "AB7"), "'-2/3");
    EXPECT_EQ(Num(moment, "AK7"), -0.67);
    EXPECT_EQ(Num(moment, "AK8"), -0.33);
    // Row 1 starts at it.
    EXPECT_EQ(Txt(moment, "AB9"), "'1/3");
    EXPECT_EQ(Num(moment, "AK10"), 0.67);
    // The passive row lies beside active row 5.
    EXPECT_EQ(Num(moment, "A49"), 5.0);
    EXPECT_EQ(Num(embed, "O19"), 5.0);
    EXPECT_EQ(Num(embed, "J74"), r.PileLengthNormal);
    EXPECT_EQ(Txt(embed, "N76"), "地震時");
    EXPECT_EQ(Num(embed, "Y76"), 22.0);
    EXPECT_EQ(Txt(embed, "P104"), "≧");
    EXPECT_EQ(Txt(embed, "N107"), "(全長L=22.00m)");
    EXPECT_EQ(Txt(embed, "X96"), "6.30×10⁻⁴");
    // d < 0 is shown as its magnitude beside a minus sign.
    EXPECT_EQ(Txt(embed, "AB30"), "-");
    EXPECT_GT(Num(embed, "AC30"), 0.0);

    // Sheet-pile wall under the port standard: the joint block goes, the
    // flexibility check stays with its failure branch cleared.
    EXPECT_EQ(Tidy(embed), (std::vector<std::string>{"shape Object 9", "shape Object 10", "del A116:AW152 L",
                                                      "del A108:AW114 L", "select A1"}));
    // Five active rows ordinary (E00 17), one passive (E01 51), twelve
    // seismic (E10 114), one passive (E11 177): every passive block moves up
    // beside its active block, the seismic ones to the second page.
    std::vector<std::string> expected = {"del A17:BR42 L",   "del A51:BR84 L",   "border A51:BK51",
                                         "del A177:BR210 L", "border A177:BK177", "del A114:BR126 L",
                                         "del A127:BR168 U", "del A114:BR126 U", "border A114:BK114",
                                         "del A17:BR42 U"};
    for (int i = 0; i < 15; ++i)
        expected.push_back("del A43:BL43 U");
    expected.push_back("border A17:BK17");
    expected.push_back("select A1");
    EXPECT_EQ(Tidy(moment), expected);
}

TEST(SampleRun, TieReactionAndMaximumMoment)
{
    const SampleOutcome run = SampleRun();
    const AnchoredWallResults& r = run.rec.Results;
    EXPECT_NEAR(r.TieReactionNormal, 178.13, 1e-9);
    EXPECT_NEAR(r.TieReactionSeismic, 292.91, 1e-9);
    EXPECT_NEAR(r.MaxMomentNormal, 558.5, 1e-9);
    EXPECT_NEAR(r.MaxMomentSeismic, 1015.6, 1e-9);
    const ResultSummary& sum = run.rec.Summary;
    EXPECT_EQ(sum.ResFrontAllowNormal, 235.0);
    EXPECT_EQ(sum.ResFrontAllowSeismic, 353.0);
    EXPECT_EQ(sum.ResFrontStressNormal, 186.2);
    EXPECT_EQ(sum.ResFrontStressSeismic, 338.5);

    const SheetEdits& s = run.reaction;
    EXPECT_EQ(s.sheet, "支点反力及び曲げモーメント");
    EXPECT_EQ(Num(s, "F7"), 10.0);
    EXPECT_EQ(Num(s, "S243"), r.MaxMomentNormal);
    EXPECT_EQ(Num(s, "S266"), r.TieReactionSeismic);
    EXPECT_EQ(Num(s, "M242"), 2142.99);
    EXPECT_EQ(Txt(s, "P272"), "鋼矢板ＳＰ－ⅤL型");
    EXPECT_EQ(Txt(s, "P280"), "0.75");
    EXPECT_EQ(Txt(s, "P284"), "-");
    EXPECT_EQ(Txt(s, "Q291"), "≦");
    EXPECT_EQ(Txt(s, "AF296"), "O.K");
    // The seismic zero-shear block lies 33 rows below the ordinary one; its
    // moment is the one before the factor.
    EXPECT_EQ(Num(s, "H186"), Num(s, "M243"));
    EXPECT_EQ(Num(s, "H219"), Num(s, "M247"));
    // Four ordinary rows (E0 20), eleven seismic (E1 104).
    EXPECT_EQ(Tidy(s), (std::vector<std::string>{
                           "del 142:142 U", "del 142:142 U", "del 142:142 U", "del 142:142 U", "del 142:142 U",
                           "del 142:142 U", "del 142:142 U", "del 142:142 U", "del 142:142 U", "del 142:142 U",
                           "del 142:142 U", "del A104:AP130 U", "del 57:57 U", "del 57:57 U", "del 57:57 U",
                           "del 57:57 U", "del 57:57 U", "del 57:57 U", "del 57:57 U", "del 57:57 U",
                           "del 57:57 U", "del 57:57 U", "del 57:57 U", "del A20:AP46 U", "select A1"}));
}
