// Levels that coincide (the low water or a layer bottom at the seabed, the
// residual water at the low water, the tie rod at the residual water or at a
// layer bottom) cut rows of no thickness, or none where a layer bottom takes
// the cut. The wall is designed as if those rows were absent, and like its
// neighbours a centimetre away. A wall with no active moment above the
// seabed writes its zero balance as a plain zero.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "AnchoredSample.h"
#include "earth_pressure/core/InputFields.h"
#include "sheet_pile_design/core/AnchorageDesign.h"
#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"
#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/SummarySheet.h"
#include "sheet_pile_design/core/TieReactionAndMaxMoment.h"
#include "sheet_pile_design/core/TieRodDesign.h"
#include "sheet_pile_design/core/WaleCheck.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

using namespace sheet_pile_design;

namespace {

// The window's sample wall (ground +3.50, H.W.L +2.25, tie rod +2.50) in
// sand down to −40.00, as one layer or cut at `layerBottom` into two of the
// same sand.
struct Wall {
    double seabed = -7.50;
    double lwl = 0.0;
    double rwl = 1.50;
    double trl = 2.50;
    double layerBottom = 0;  // 0: one layer only
    bool port = true;
};

std::string Level(double v)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%+.2f", v);
    return buf;
}

void Type(const Wall& w, earth_pressure::EarthPressureFormTexts& t)
{
    t.Txt設計水深 = Level(w.seabed);
    t.TxtLWL = Level(w.lwl);
    t.TxtRWL = Level(w.rwl);
    t.Opn港湾基準 = w.port;
    t.Layers[0].Txt下側標高 = "-40.00";
    if (w.layerBottom != 0) {
        t.Layers[1] = t.Layers[0];
        t.Layers[0].Txt下側標高 = Level(w.layerBottom);
        t.Cmb土層層数 = "2";
    }
}

// Whether the input checks before a run let the wall through.
bool Allowed(const Wall& w)
{
    earth_pressure::EarthPressureFormTexts t = earth_pressure::SampleInputTexts(1);
    Type(w, t);
    std::array<bool, earth_pressure::kMaxLayers> phiEnabled;
    phiEnabled.fill(true);
    return !earth_pressure::FirstInputFault(t, phiEnabled) && !anchored_wall_fields::TieRodLevelFault(Level(w.trl), t.TxtLWL) &&
           !anchored_wall_fields::TieRodAboveGroundFault(Level(w.trl), t.Txt地表面高);
}

earth_pressure::EarthPressureTable Rows(const Wall& w)
{
    return anchored_sample::SampleB(w.trl, [&](earth_pressure::EarthPressureFormTexts& t) { Type(w, t); }).table;
}

struct Design {
    double embed[2], tie[2], moment[2];  // by case
};

Design DesignOn(const earth_pressure::EarthPressureTable& rows, const Wall& w)
{
    AnchoredWallRecords rec;
    ReadAnchoredWallInputTexts(anchored_sample::DefaultWindowTexts(), rec.Inputs);
    rec.Inputs.TieRodLevel = w.trl;
    const EarthPressureBasis basis{rows, w.seabed, w.port};
    CalcEmbedmentByMomentBalance(rec, basis);
    CalcTieReactionAndMaxMoment(rec, basis);
    const AnchoredWallResults& r = rec.Results;
    return {{r.EmbedDepthNormal, r.EmbedDepthSeismic},
            {r.TieReactionNormal, r.TieReactionSeismic},
            {r.MaxMomentNormal, r.MaxMomentSeismic}};
}

// The same rows with those of no thickness taken out.
earth_pressure::EarthPressureTable WithoutFlatRows(const earth_pressure::EarthPressureTable& rows)
{
    earth_pressure::EarthPressureTable out = rows;
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 2; ++s) {
            int kept = 0;
            for (int k = 0; k <= rows.RowCount(c, s); ++k)
                if (rows.Row(c, s, k).Thickness != 0)
                    out.Row(c, s, kept++) = rows.Row(c, s, k);
            out.Row(c, s, 0).RowCount = static_cast<std::int16_t>(kept - 1);
        }
    return out;
}

int FlatRows(const earth_pressure::EarthPressureTable& rows)
{
    int n = 0;
    for (int c = 0; c < 2; ++c)
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k <= rows.RowCount(c, s); ++k)
                n += rows.Row(c, s, k).Thickness == 0;
    return n;
}

struct Case {
    const char* name;
    Wall wall;
    double Wall::*moved;  // the level a centimetre up or down for the neighbours
    int flatRows;         // rows of no thickness the coincidence cuts
    bool rowsChangeBelow = false;  // the neighbour below is another ground
};

Wall With(bool port, void (*set)(Wall&))
{
    Wall w;
    w.port = port;
    set(w);
    return w;
}

}  // namespace

// Equal to the design on the rows without the flat ones; and within a unit of
// the printed embedment (#0.00 m) of each neighbour the checks allow. A
// centimetre of a level moves the span or the water pressures of every row
// below it, so the tie reaction and the moment, printed to 0.01 in hundreds,
// may move by a few tenths of a percent: 0.5 % is allowed, where the fault
// of a pairing doubles the embedment.
TEST(CoincidingLevels, DesignedAsWithoutTheFlatRowsAndLikeTheNeighbours)
{
    const bool port = true, fishing = false;
    const Case cases[] = {
        {"L.W.L at the seabed", With(port, [](Wall& w) { w.lwl = -7.5; }), &Wall::lwl, 3},
        {"L.W.L at the seabed, the seabed moved", With(port, [](Wall& w) { w.lwl = -7.5; }), &Wall::seabed, 3},
        {"L.W.L at the seabed (fishing port)", With(fishing, [](Wall& w) { w.lwl = -7.5; }), &Wall::lwl, 3},
        {"a layer bottom at the seabed", With(port, [](Wall& w) { w.layerBottom = -7.5; }), &Wall::layerBottom, 0},
        {"a layer bottom at the seabed (fishing port)", With(fishing, [](Wall& w) { w.layerBottom = -7.5; }),
         &Wall::layerBottom, 0},
        {"L.W.L and a layer bottom at the seabed",
         With(port, [](Wall& w) { w.lwl = -7.5; w.layerBottom = -7.5; }), &Wall::lwl, 1},
        {"L.W.L and a layer bottom at the seabed, the layer moved",
         With(port, [](Wall& w) { w.lwl = -7.5; w.layerBottom = -7.5; }), &Wall::layerBottom, 1},
        {"R.W.L at L.W.L", With(port, [](Wall& w) { w.rwl = 0; }), &Wall::rwl, 2},
        {"R.W.L at L.W.L, L.W.L moved", With(port, [](Wall& w) { w.rwl = 0; }), &Wall::lwl, 2},
        {"R.W.L at L.W.L (fishing port)", With(fishing, [](Wall& w) { w.rwl = 0; }), &Wall::rwl, 2},
        {"R.W.L and L.W.L at the seabed", With(port, [](Wall& w) { w.rwl = w.lwl = -7.5; }), &Wall::rwl, 6},
        {"R.W.L and L.W.L at the seabed (fishing port)", With(fishing, [](Wall& w) { w.rwl = w.lwl = -7.5; }),
         &Wall::rwl, 6},
        {"T.R.L at R.W.L", With(port, [](Wall& w) { w.trl = 1.5; }), &Wall::trl, 0},
        {"T.R.L at R.W.L (fishing port)", With(fishing, [](Wall& w) { w.trl = 1.5; }), &Wall::trl, 0},
        {"T.R.L at a layer bottom", With(port, [](Wall& w) { w.trl = w.layerBottom = 1.0; }), &Wall::trl, 0},
        {"T.R.L at a layer bottom (fishing port)", With(fishing, [](Wall& w) { w.trl = w.layerBottom = 1.0; }),
         &Wall::trl, 0},
        // Counts as above the water: its neighbour is the layer a centimetre higher.
        {"a layer bottom at R.W.L", With(port, [](Wall& w) { w.layerBottom = 1.5; }), &Wall::layerBottom, 0, true},
    };
    const char* caseName[] = {"ordinary", "seismic"};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        ASSERT_TRUE(Allowed(k.wall));
        const earth_pressure::EarthPressureTable rows = Rows(k.wall);
        EXPECT_EQ(FlatRows(rows), k.flatRows);
        const Design d = DesignOn(rows, k.wall);
        const Design bare = DesignOn(WithoutFlatRows(rows), k.wall);
        for (int c = 0; c < 2; ++c) {
            SCOPED_TRACE(caseName[c]);
            EXPECT_EQ(d.embed[c], bare.embed[c]);
            EXPECT_EQ(d.tie[c], bare.tie[c]);
            EXPECT_EQ(d.moment[c], bare.moment[c]);
        }
        int neighbours = 0;
        for (double step : {0.01, -0.01}) {
            Wall w = k.wall;
            w.*k.moved += step;
            if (!Allowed(w) || (k.rowsChangeBelow && step < 0))
                continue;
            ++neighbours;
            SCOPED_TRACE(step);
            const Design n = DesignOn(Rows(w), w);
            for (int c = 0; c < 2; ++c) {
                SCOPED_TRACE(caseName[c]);
                EXPECT_NEAR(d.embed[c], n.embed[c], 0.01);
                EXPECT_NEAR(d.tie[c], n.tie[c], 0.005 * std::fabs(n.tie[c]));
                EXPECT_NEAR(d.moment[c], n.moment[c], 0.005 * std::fabs(n.moment[c]));
            }
        }
        EXPECT_GT(neighbours, 0);
    }
}

// The window's sample wall with L.W.L at its seabed −7.50: the seismic
// balance lies in the passive row below the seabed, beside the active row
// that starts there; the flat passive row stands beside the active row that
// ends at the seabed and carries the factored moment of the wall above it.
TEST(CoincidingLevels, TheSeabedAtLowWaterPairsTheFlatPassiveRowWithTheWallAboveIt)
{
    Wall w;
    w.lwl = -7.5;
    const earth_pressure::EarthPressureTable rows = Rows(w);
    AnchoredWallRecords rec;
    ReadAnchoredWallInputTexts(anchored_sample::DefaultWindowTexts(), rec.Inputs);
    const EarthPressureBasis basis{rows, w.seabed, true};
    const EmbedmentResult result = ComputeEmbedmentByMomentBalance(rec, basis);
    EXPECT_EQ(rec.Summary.ResEmbedNormalText, "10.07");
    EXPECT_EQ(rec.Summary.ResEmbedSeismicText, "17.52");

    const auto& passive = result.moments[1][1];
    ASSERT_GE(passive.size(), 2u);
    ASSERT_EQ(rows.Row(1, 1, 0).Thickness, 0);
    const int below = passive[1].activeRow;  // the active row that starts at the seabed
    EXPECT_EQ(rows.Row(1, 0, below).TopLevel, w.seabed);
    EXPECT_GT(rows.Row(1, 0, below).Thickness, 0);
    EXPECT_EQ(passive[0].activeRow, below - 1);
    EXPECT_EQ(passive[0].work.PassiveMinusActive, -rec.Results.MomentWork[1][0][below - 1].FsSumActive);
    EXPECT_EQ(rec.Results.BalanceRowFound[1][1], 1);
    EXPECT_EQ(rec.Results.BalanceRowFound[1][0], below);
    EXPECT_EQ(result.cases[1].d, passive[0].work.PassiveMinusActive);
}

// A fishing-port wall with the seabed at L.W.L +2.00 and R.W.L at the ground
// +3.50, no surcharge, φ 40: nothing is factored above the seabed, and the
// balance −0 of the ordinary case reaches no cell; no cell of any design
// sheet holds −0.
TEST(CoincidingLevels, NoCellOfTheDesignHoldsANegativeZero)
{
    const auto ep = anchored_sample::SampleB(2.5, [](earth_pressure::EarthPressureFormTexts& t) {
        t.Opn港湾基準 = false;
        t.Txt設計水深 = "+2.00";
        t.TxtHWL = "+3.50";
        t.TxtLWL = "+2.00";
        t.TxtRWL = "+3.50";
        t.Txt主荷重常 = "0.0";
        t.Txt主荷重地 = "0.0";
        t.Layers[0].TxtFai = "40.0";
    });
    AnchoredWallRecords rec;
    const AnchoredWallFormTexts texts = anchored_sample::DefaultWindowTexts();
    ReadAnchoredWallInputTexts(texts, rec.Inputs);
    const EarthPressureBasis basis{ep.table, ep.vars.SeabedLevel, false};
    std::vector<SheetEdits> sheets = CalcEmbedmentByMomentBalance(rec, basis);
    EXPECT_EQ(rec.Results.BalanceRowFound[0][1], 0);
    EXPECT_EQ(rec.Results.MomentWork[0][0][rec.Results.BalanceRowFound[0][0] - 1].FsSumActive, 0);
    sheets.push_back(CalcTieReactionAndMaxMoment(rec, basis));
    sheets.push_back(DesignTieRod(rec));
    sheets.push_back(CheckWaleBending(rec));
    sheets.push_back(DesignAnchorageWork(rec, texts, {ep.table, ep.vars.SeabedLevel}));
    sheets.push_back(WriteAnchoredWallSummarySheet(rec.Summary));

    const SheetEdits& embedment = sheets[1];
    const embedment_sheet::CaseCells& ordinary = embedment_sheet::kCase[0];
    for (const char* cell : {ordinary.dTerm, ordinary.d}) {
        const EditValue* v = embedment.ValueAt(cell);
        ASSERT_TRUE(v && std::holds_alternative<double>(*v)) << cell;
        EXPECT_EQ(std::get<double>(*v), 0) << cell;
    }
    EXPECT_EQ(embedment.ValueAt(ordinary.dSignTerm), nullptr);  // no sign before a zero
    EXPECT_EQ(embedment.ValueAt(ordinary.dSign), nullptr);
    for (const SheetEdits& s : sheets) {
        for (const SheetOp& op : s.ops) {
            if (const double* v = std::get_if<double>(&op.value)) {
                EXPECT_FALSE(*v == 0 && std::signbit(*v)) << s.sheet << " " << op.a;
            }
        }
    }
}
