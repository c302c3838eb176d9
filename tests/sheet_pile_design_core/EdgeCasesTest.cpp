// The embedment and tie-reaction steps on small hand-made pressure tables:
// the failures that must reach the user as such, and the branches the
// sample does not take.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AnchoredSample.h"
#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"
#include "sheet_pile_design/core/EquationSolvers.h"
#include "sheet_pile_design/core/HalfMetre.h"
#include "sheet_pile_design/core/TieReactionAndMaxMoment.h"

using namespace sheet_pile_design;

namespace {

struct Layer {
    double top, bottom, pTop, pBottom;
};

// Both cases alike: the active rows from the ground down, the passive rows
// from the seabed down.
earth_pressure::EarthPressureTable Table(const std::vector<Layer>& active, const std::vector<Layer>& passive)
{
    earth_pressure::EarthPressureTable t;
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 2; ++s) {
            const auto& rows = s == 0 ? active : passive;
            for (std::size_t k = 0; k < rows.size(); ++k) {
                auto& r = t.Row(c, s, static_cast<int>(k));
                r.TopLevel = rows[k].top;
                r.BottomLevel = rows[k].bottom;
                r.Thickness = RoundHalfUp(rows[k].top - rows[k].bottom, 2);
                r.TotalTop = rows[k].pTop;
                r.TotalBottom = rows[k].pBottom;
            }
            t.Row(c, s, 0).RowCount = static_cast<std::int16_t>(rows.size() - 1);
        }
    return t;
}

// Ground +2, tie at +1, seabed −5, soil down to −20.
const std::vector<Layer> kActive = {{2, 1, 0, 10}, {1, -5, 10, 50}, {-5, -20, 50, 120}};
const std::vector<Layer> kPassive = {{-5, -20, 0, 600}};

AnchoredWallRecords Records()
{
    AnchoredWallRecords rec;
    ReadAnchoredWallInputTexts(anchored_sample::DefaultWindowTexts(), rec.Inputs);
    rec.Inputs.TieRodLevel = 1.0;
    rec.Inputs.EmbedSafetyFactorSeismic = rec.Inputs.EmbedSafetyFactorNormal;
    return rec;
}

bool HasOp(const SheetEdits& s, SheetOp::Kind kind, const std::string& a)
{
    for (const SheetOp& op : s.ops)
        if (op.kind == kind && op.a == a)
            return true;
    return false;
}

std::string Txt(const SheetEdits& s, const std::string& cell)
{
    const EditValue* v = s.ValueAt(cell);
    return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<none>";
}

}  // namespace

TEST(Embedment, EqualLengthsGoToTheOrdinaryCaseAndTheFishingPortDropsBothChecks)
{
    const auto table = Table(kActive, kPassive);
    AnchoredWallRecords rec = Records();
    rec.Results.OmegaKh = 123.0;
    const auto edits = CalcEmbedmentByMomentBalance(rec, {table, -5.0, false});
    EXPECT_EQ(rec.Results.PileLengthNormal, rec.Results.PileLengthSeismic);
    EXPECT_EQ(Txt(edits[1], "N76"), "常時");
    EXPECT_EQ(rec.Results.OmegaKh, 123.0);  // kept under the fishing-port standard
    for (const char* shape : {"Object 9", "Object 10"})
        EXPECT_TRUE(HasOp(edits[1], SheetOp::Kind::DeleteShape, shape));
    EXPECT_TRUE(HasOp(edits[1], SheetOp::Kind::DeleteRange, "A116:AW152"));
    EXPECT_TRUE(HasOp(edits[1], SheetOp::Kind::DeleteRange, "A77:AW114"));
    EXPECT_EQ(rec.Results.PileLengthDesign, RoundUpToHalfMetre(rec.Results.PileLengthNormal));
}

TEST(Embedment, AFailedFlexibilityCheckSetsTheRequiredDepthUnrounded)
{
    const auto table = Table(kActive, kPassive);
    AnchoredWallRecords rec = Records();
    rec.Inputs.FrontSubgradeModulus = 0.01;  // a very flexible wall needs a deep embedment
    const auto edits = CalcEmbedmentByMomentBalance(rec, {table, -5.0, true});
    const auto& r = rec.Results;
    EXPECT_EQ(Txt(edits[1], "P104"), "<");
    EXPECT_TRUE(HasOp(edits[1], SheetOp::Kind::DeleteRange, "A106:AW107"));
    const double required = RoundHalfUp(5.0916 * std::pow(r.OmegaKh, -0.2) - 0.2591, 2);
    EXPECT_EQ(r.EmbedDepthDesign, RoundHalfUp(required * 6.0, 2));
    EXPECT_EQ(r.PileLengthDesign, 3.0 + 5.0 + r.EmbedDepthDesign);
    EXPECT_EQ(rec.Summary.ResPileLengthText, FormatNumber(r.PileLengthDesign, "0.00"));
    EXPECT_EQ(rec.Summary.ResEmbedNormalText, FormatNumber(r.EmbedDepthNormal, "#0.00"));
}

TEST(Embedment, PipeSheetPilesUnderThePortStandardGetTheJointLength)
{
    const auto table = Table(kActive, kPassive);
    AnchoredWallRecords rec = Records();
    rec.Inputs.FrontKind = FrontPileKind::SteelPipeSheetPile;
    rec.Inputs.JointInertia = 0;  // an empty box: no joint length can be found
    EXPECT_THROW(CalcEmbedmentByMomentBalance(rec, {table, -5.0, true}), CalcError);
    rec.Inputs.JointInertia = 2500;
    const auto edits = CalcEmbedmentByMomentBalance(rec, {table, -5.0, true});
    EXPECT_FALSE(HasOp(edits[1], SheetOp::Kind::DeleteShape, "Object 9"));
    EXPECT_EQ(Txt(edits[1], "G127"), "2.00×10⁷");
    EXPECT_EQ(Txt(edits[1], "T133"), "2.50×10³");
    // β = (100·42 / 4 / 200000 / 100 / 2500)^(1/4)
    const auto beta = std::get<double>(*edits[1].ValueAt("G134"));
    EXPECT_EQ(beta, RoundHalfUp(std::pow(100.0 * 42 / 4 / 200000 / 100 / 2500, 0.25), 6));
}

TEST(Embedment, NoBalanceAndBrokenTablesAreReported)
{
    AnchoredWallRecords rec = Records();
    // Passive pressure far too weak: no balance anywhere.
    const auto weak = Table(kActive, {{-5, -20, 0, 1}});
    EXPECT_THROW(CalcEmbedmentByMomentBalance(rec, {weak, -5.0, true}), NoEmbedmentBalance);
    EXPECT_EQ(rec.Results.BalanceRowFound[0][0], -1);
    // No active row starts at the seabed.
    const auto table = Table(kActive, kPassive);
    EXPECT_THROW(CalcEmbedmentByMomentBalance(rec, {table, -5.2, true}), CalcError);
    // The seabed is found within half a millimetre.
    EXPECT_NO_THROW(CalcEmbedmentByMomentBalance(rec, {table, -5.0004, true}));
    // More active rows than the ordinary block holds.
    std::vector<Layer> many;
    for (int k = 0; k < 19; ++k)
        many.push_back({-k * 1.0, -(k + 1) * 1.0, 10.0 * k, 10.0 * (k + 1)});
    const auto full = Table(many, {{-5, -19, 0, 900}});
    EXPECT_THROW(CalcEmbedmentByMomentBalance(rec, {full, -5.0, true}), CalcError);
}

TEST(TieReaction, FishingPortGradeOutsideTheTableAndTheTrimOfFullTables)
{
    // Fourteen rows above the seabed: the ordinary table runs on to row 45.
    std::vector<Layer> rows = {{2, 1, 0, 10}};
    for (int k = 0; k < 13; ++k)
        rows.push_back({1 - k * 0.5, 0.5 - k * 0.5, 10.0 + 4 * k, 14.0 + 4 * k});
    rows.push_back({-5.5, -20, 62, 120});
    const auto table = Table(rows, {{-5.5, -20, 0, 600}});
    AnchoredWallRecords rec = Records();
    rec.Inputs.FrontPileGrade = "SS400";
    rec.Results.OmegaKh = 0;  // not read under the fishing-port standard
    const SheetEdits s = CalcTieReactionAndMaxMoment(rec, {table, -5.5, false});
    EXPECT_EQ(rec.Summary.ResFrontAllowNormal, 0.0);
    EXPECT_EQ(Txt(s, "Q291"), ">");
    EXPECT_EQ(Txt(s, "AF291"), "N.G");
    EXPECT_EQ(s.ValueAt("M242"), nullptr);
    EXPECT_TRUE(HasOp(s, SheetOp::Kind::DeleteRange, "A229:AV266"));
    // Ordinary E0 = 45: two rows in at 57, the rest of the continuation out.
    int inserted57 = 0;
    for (const SheetOp& op : s.ops)
        inserted57 += op.kind == SheetOp::Kind::InsertRowsAt && op.a == "57:57";
    EXPECT_EQ(inserted57, 2);
    EXPECT_TRUE(HasOp(s, SheetOp::Kind::DeleteRange, "A45:AP46"));
    EXPECT_TRUE(HasOp(s, SheetOp::Kind::SetTopBorderMedium, "A39:AV39"));
    // The port standard wants a positive flexibility number.
    EXPECT_THROW(CalcTieReactionAndMaxMoment(rec, {table, -5.5, true}), CalcError);
}

TEST(TieReaction, MoreRowsThanTheTableOrNoZeroShearIsACalculationError)
{
    std::vector<Layer> rows;
    for (int k = 0; k < 16; ++k)
        rows.push_back({2 - k * 0.25, 1.75 - k * 0.25, 10.0, 10.0});
    AnchoredWallRecords rec = Records();
    rec.Results.OmegaKh = 2000;
    EXPECT_THROW(CalcTieReactionAndMaxMoment(rec, {Table(rows, {}), -2.0, true}), CalcError);
    // Loads that pull the wall away from the seabed: RB < 0.
    const auto pulling = Table({{2, 1, -50, -50}, {1, -5, 0, 0}}, {{-5, -20, 0, 600}});
    EXPECT_THROW(CalcTieReactionAndMaxMoment(rec, {pulling, -5.0, true}), CalcError);
}

TEST(Embedment, ADeepSeabedOverAThinLayerHasNoBalance)
{
    const auto ep = anchored_sample::SampleB(2.5, [](earth_pressure::EarthPressureFormTexts& t) { t.Txt設計水深 = "-20.00"; });
    AnchoredWallRecords rec = Records();
    rec.Inputs.TieRodLevel = 2.5;
    EXPECT_THROW(CalcEmbedmentByMomentBalance(rec, {ep.table, ep.vars.SeabedLevel, true}), NoEmbedmentBalance);
}
