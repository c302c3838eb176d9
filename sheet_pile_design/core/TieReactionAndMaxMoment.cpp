#include "sheet_pile_design/core/TieReactionAndMaxMoment.h"

#include <functional>
#include <string>
#include <vector>

#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/EquationSolvers.h"
#include "sheet_pile_design/core/MomentArms.h"
#include "sheet_pile_design/core/ReactionSheetLayout.h"

namespace sheet_pile_design {

namespace {

namespace rs = reaction_sheet;

const LoadTableColumns kLoadColumns{rs::kPressure, rs::kThickness,    rs::kForce, rs::kDistance,
                                    rs::kFactor,   rs::kArmThickness, rs::kArm,   rs::kMoment};

std::string At(const char* column, int row) { return column + std::to_string(row); }
double R(double v, int decimals) { return RoundHalfUp(v, decimals); }

template <std::size_t N>
void SetAll(SheetEdits& s, const rs::ZeroShearCells (&cells)[N], int offset, double v)
{
    for (const rs::ZeroShearCells& cell : cells)
        s.Set(At(cell.column, cell.row + offset), v);
}

// One table entry: a row of the wall above the seabed.
struct Entry {
    int row;   // index of the earth-pressure row
    double force, moment, thickness;
};

void DeleteRows(SheetEdits& s, int first, const char* column, int last, ShiftDirection direction)
{
    if (first > last)
        return;
    s.DeleteRange("A" + std::to_string(first) + ":" + column + std::to_string(last), direction);
}

void Repeat(int times, const std::function<void()>& op)
{
    for (int i = 0; i < times; ++i)
        op();
}

// Closes a table up to its last entry and moves the reaction block up to
// it; the rows inserted or deleted further down keep the later blocks on
// their pages. The first unused entry goes with the others, its number
// too: no numbered line without values is left.
void TidyTables(SheetEdits& s, int e0, int e1)
{
    auto border = [&](int row) { s.SetTopBorderMedium(At("A", row) + ":" + At(rs::kBorderTo, row)); };
    auto insertAt = [&](int row) { s.InsertRowsAt(std::to_string(row) + ":" + std::to_string(row)); };
    auto deleteRow = [&](int row) { s.DeleteRange(std::to_string(row) + ":" + std::to_string(row), ShiftDirection::Up); };

    if (e1 > 115) {
        Repeat(131 - e1, [&] { insertAt(142); });
        DeleteRows(s, e1, rs::kClearTo, 130, ShiftDirection::Up);
        border(114);
    } else if (e1 > 104) {
        DeleteRows(s, e1, rs::kClearTo, 114, ShiftDirection::Left);
        border(e1);
        Repeat(12, [&] { insertAt(142); });
        DeleteRows(s, 119, rs::kClearTo, 130, ShiftDirection::Up);
    } else if (e1 > 90) {
        Repeat(e1 - 93, [&] { deleteRow(142); });
        DeleteRows(s, e1, rs::kClearTo, 130, ShiftDirection::Up);
    } else {
        Repeat(93 - e1, [&] { insertAt(152); });
        DeleteRows(s, e1, rs::kClearTo, 130, ShiftDirection::Up);
    }

    if (e0 > 39) {
        Repeat(47 - e0, [&] { insertAt(57); });
        DeleteRows(s, e0, rs::kClearTo, 46, ShiftDirection::Up);
        border(39);
    } else if (e0 > 28) {
        DeleteRows(s, e0, rs::kClearTo, 38, ShiftDirection::Left);
        border(e0);
        Repeat(4, [&] { insertAt(57); });
        DeleteRows(s, 43, rs::kClearTo, 46, ShiftDirection::Up);
    } else {
        Repeat(e0 - 9, [&] { deleteRow(57); });
        DeleteRows(s, e0, rs::kClearTo, 46, ShiftDirection::Up);
    }
}

}  // namespace

AllowableStress FrontPileAllowableStress(const std::string& grade)
{
    const SteelGrade* g = FindSteelGrade(grade, {SteelMember::SheetPile, SteelMember::PipeSheetPile});
    return g ? g->allow : AllowableStress{};
}

SheetEdits CalcTieReactionAndMaxMoment(AnchoredWallRecords& records, const EarthPressureBasis& basis)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    ResultSummary& summary = records.Summary;
    const double tie = in.TieRodLevel;
    SheetEdits s{rs::kSheet, {}};

    const double span = tie - basis.SeabedLevel;
    s.Set(rs::kSpan, span);

    // 2. Load tables of the wall above the seabed.
    std::vector<Entry> entries[2];
    int next[2] = {};
    for (int c = 0; c < 2; ++c) {
        res.SumForceByCase[c] = 0;
        res.SumMomentByCase[c] = 0;
        int r = GetReactionSheetBlockRow(c);
        for (int k = 0; k <= basis.Rows.RowCount(c, 0); ++k) {
            const earth_pressure::EarthPressureRow& row = basis.Rows.Row(c, 0, k);
            if (row.BottomLevel < basis.SeabedLevel && !SameLevel(row.BottomLevel, basis.SeabedLevel))
                continue;
            if (static_cast<int>(entries[c].size()) == rs::kRoom[c])
                throw CalcError("海底面より上の行数が荷重表の行数を超えます");
            const double h = row.Thickness;
            MomentRow& m = res.MomentWork[c][0][static_cast<std::size_t>(k)];
            WriteTriangleLoads(s, kLoadColumns, r, tie, row, m);
            res.SumForceByCase[c] += m.P1;
            res.SumMomentByCase[c] += m.M1;
            res.SumForceByCase[c] += m.P2;
            res.SumMomentByCase[c] += m.M2;
            entries[c].push_back({k, m.P1 + m.P2, m.M1 + m.M2, h});
            r += 2;
            if (r == rs::kJumpFrom[c])
                r = rs::kJumpTo[c];
        }
        next[c] = r;
    }

    // 3. Reactions of the beam on the tie and the seabed.
    double seabedReaction[2] = {};
    for (int c = 0; c < 2; ++c) {
        const rs::ReactionCells& cell = rs::kReaction[c];
        const double sumP = res.SumForceByCase[c], sumM = res.SumMomentByCase[c];
        const double rb = R(checked::Div(sumM, span), 2);
        const double ap = sumP - rb;
        seabedReaction[c] = rb;
        (c == 0 ? res.TieReactionNormal : res.TieReactionSeismic) = ap;
        for (const char* a : cell.sumForce)
            s.Set(a, sumP);
        for (const char* a : cell.sumMoment)
            s.Set(a, sumM);
        s.Set(cell.span, span);
        for (const char* a : cell.seabedReaction)
            s.Set(a, rb);
        s.Set(cell.tieReaction, ap);
    }

    // 4, 5. Point of zero shear, scanning up from the seabed, and the maximum moment there.
    for (int c = 0; c < 2; ++c) {
        const double rb = seabedReaction[c];
        double sumP = 0, sumM = 0, sumH = 0;
        int found = -1;
        for (int j = static_cast<int>(entries[c].size()) - 1; j >= 0; --j) {
            const Entry& e = entries[c][static_cast<std::size_t>(j)];
            if (e.thickness > 0 && rb - sumP >= 0 && rb - (sumP + e.force) <= 0) {
                found = j;
                break;
            }
            sumP += e.force;
            sumM += e.moment;
            sumH += e.thickness;
        }
        if (found < 0)
            throw CalcError("タイ材取付点と海底面の間にせん断力が0になる点がありません");
        const Entry& e = entries[c][static_cast<std::size_t>(found)];
        const earth_pressure::EarthPressureRow& row = basis.Rows.Row(c, 0, e.row);
        const double pt = row.TotalTop, pb = row.TotalBottom, h = row.Thickness;
        const double a = R(checked::Div(checked::Div(pb - pt, 2), h), 2);
        const double cc = R(rb - sumP, 2);
        const double x = SolveQuadraticInRange(a, -pb, cc, h);
        const double y0 = sumH + x;
        const double mmax =
            R((span - y0) * sumP + (y0 * rb - sumM) - x * x * (0.5 * pb) + a * (1.0 / 3.0) * x * x * x, 2);
        (c == 0 ? res.MaxMomentNormal : res.MaxMomentSeismic) = mmax;

        const int o = c * rs::kZeroShearSeismicOffset;
        SetAll(s, rs::kZsRowNo, o, found + 1);
        SetAll(s, rs::kZsRB, o, rb);
        SetAll(s, rs::kZsSumWithRow, o, sumP + e.force);
        SetAll(s, rs::kZsSumBelow, o, sumP);
        SetAll(s, rs::kZsShearWithRow, o, rb - (sumP + e.force));
        SetAll(s, rs::kZsShearBelow, o, rb - sumP);
        SetAll(s, rs::kZsMomentBelow, o, sumM);
        SetAll(s, rs::kZsHeightBelow, o, sumH);
        SetAll(s, rs::kZsPressureTop, o, pt);
        SetAll(s, rs::kZsPressureBottom, o, pb);
        SetAll(s, rs::kZsThickness, o, h);
        SetAll(s, rs::kZsA, o, a);
        SetAll(s, rs::kZsC, o, cc);
        SetAll(s, rs::kZsX, o, x);
        SetAll(s, rs::kZsY0, o, y0);
        SetAll(s, rs::kZsSpan, o, span);
        SetAll(s, rs::kZsMmax, o, mmax);
    }

    // 6. Port standard: the flexibility of the wall lowers or raises the
    // free-earth moment and tie reaction.
    if (basis.PortStandard) {
        if (!(res.OmegaKh > 0))
            throw CalcError("矢板壁のたわみ性の数値が正になりません（地盤反力係数・ヤング係数・断面二次モーメントを確かめてください）");
        const double x = checked::Pow(res.OmegaKh, -0.2);
        const struct {
            double c1, c0;
            double* value;
        } factors[4] = {{3.8625, 0.2255, &res.MaxMomentNormal},
                        {4.5647, 0.1329, &res.MaxMomentSeismic},
                        {1.8259, 0.6232, &res.TieReactionNormal},
                        {2.3174, 0.5514, &res.TieReactionSeismic}};
        for (int i = 0; i < 4; ++i) {
            const rs::FactorCells& cell = rs::kFactorCells[i];
            const double f = R(factors[i].c1 * x + factors[i].c0, 4);
            const double before = *factors[i].value;
            *factors[i].value = R(before * f, 2);
            s.Set(cell.omegaKh, res.OmegaKh);
            for (const char* a : cell.factor)
                s.Set(a, f);
            s.Set(cell.before, before);
            s.Set(cell.after, *factors[i].value);
        }
    }

    // 7. Bending stress of the front wall.
    const AllowableStress allow = FrontPileAllowableStress(in.FrontPileGrade);
    const double z = in.FrontPileModulusCorroded;
    s.Set(rs::kPileText, std::string(FrontPileKindText(in.FrontKind)) + in.FrontPileType);
    s.Set(rs::kPileGrade, in.FrontPileGrade);
    s.Set(rs::kAllowNormal, allow.normal);
    s.Set(rs::kAllowSeismic, allow.seismic);
    s.Set(rs::kCorrosion, FormatNumber(in.FrontPileCorrosion, "#0.00"));
    s.Set(rs::kModulus, z);
    s.Set(rs::kJoint, in.FrontKind == FrontPileKind::SteelPipeSheetPile ? in.FrontPileJoint : std::string("-"));
    for (int c = 0; c < 2; ++c) {
        const rs::StressCells& cell = rs::kStress[c];
        const double mmax = c == 0 ? res.MaxMomentNormal : res.MaxMomentSeismic;
        const double sa = c == 0 ? allow.normal : allow.seismic;
        const double sigma = R(checked::Div(mmax, z) * 1000, 1);
        s.Set(cell.moment, mmax);
        s.Set(cell.modulus, z);
        s.Set(cell.stress, sigma);
        s.Set(cell.allow, sa);
        const bool over = sigma > sa;
        s.Set(cell.sign, over ? ">" : "≦");
        s.Set(cell.verdict, over ? "N.G" : "O.K");
        (c == 0 ? summary.ResFrontAllowNormal : summary.ResFrontAllowSeismic) = sa;
        (c == 0 ? summary.ResFrontStressNormal : summary.ResFrontStressSeismic) = sigma;
    }

    // 8, 9. Layout: the factor block only under the port standard, then the tables closed up.
    if (!basis.PortStandard) {
        s.Set(rs::kLoadWording, rs::kLoadWordingFishingPort);
        s.DeleteRange(rs::kFactorBlock, ShiftDirection::Up);
    }
    TidyTables(s, next[0], next[1]);
    s.Select("A1");
    return s;
}

}  // namespace sheet_pile_design
