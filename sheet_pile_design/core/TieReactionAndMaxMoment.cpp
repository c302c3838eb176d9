/*
 * Treats the wall above the seabed as a beam held by the tie and the seabed, for the ordinary and
 * the seismic case. ComputeTieReactionAndMaxMoment builds each case's load table from the
 * earth-pressure rows, takes the seabed reaction from moment balance about the tie, finds the
 * point of zero shear and the maximum moment there, applies the port-standard flexibility factors
 * and checks the front-wall bending stress, writing into the records as it goes.
 * ReactionSheetEdits turns the returned result into cell edits: all values first, then the row
 * deletions and insertions. CalcTieReactionAndMaxMoment runs the two in that order.
 */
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

// Column letters of the load table, in the order WriteTriangleLoads takes them.
const LoadTableColumns kLoadColumns{rs::kPressure, rs::kThickness,    rs::kForce, rs::kDistance,
                                    rs::kFactor,   rs::kArmThickness, rs::kArm,   rs::kMoment};

// Builds a cell address, e.g. At("B", 12) gives "B12".
std::string At(const char* column, int row) { return column + std::to_string(row); }
double R(double v, int decimals) { return RoundHalfUp(v, decimals); }

// Writes one value into every cell of a list, each moved down by `offset` rows, so one list serves
// both cases.
template <std::size_t N>
void SetAll(SheetEdits& s, const rs::ZeroShearCells (&cells)[N], int offset, double v)
{
    for (const rs::ZeroShearCells& cell : cells)
        s.Set(At(cell.column, cell.row + offset), v);
}

void DeleteRows(SheetEdits& s, int first, const char* column, int last, ShiftDirection direction)
{
    // An empty range (first past last) means nothing is left to delete, e.g. a table filled up to
    // its last entry row.
    if (first > last)
        return;
    s.DeleteRange("A" + std::to_string(first) + ":" + column + std::to_string(last), direction);
}

// A zero or negative count does nothing, so the TidyTable branches need no guard when their
// differences come out at or below zero.
void Repeat(int times, const std::function<void()>& op)
{
    for (int i = 0; i < times; ++i)
        op();
}

// Closes table `c` up to its last entry (`e` is its first unused row) and
// moves the reaction block up to it; the rows inserted or deleted further
// down keep the later blocks on their pages. The first unused entry goes
// with the others, its number too: no numbered line without values is left.
void TidyTable(SheetEdits& s, int c, int e)
{
    // Draws the medium top border from column A to the table's last column on one row, closing the
    // table there.
    auto border = [&](int row) { s.SetTopBorderMedium(At("A", row) + ":" + At(rs::kBorderTo, row)); };
    auto insertAt = [&](int row) { s.InsertRowsAt(std::to_string(row) + ":" + std::to_string(row)); };
    auto deleteRow = [&](int row) { s.DeleteRange(std::to_string(row) + ":" + std::to_string(row), ShiftDirection::Up); };

    // The entries run past the continuation heading onto the next page: rows are inserted to keep
    // the later blocks in place, the unused entries are deleted, and the continued table is
    // closed.
    if (e > rs::kContinuationHeading[c]) {
        Repeat(rs::kSumRow[c] - e, [&] { insertAt(rs::kPageKeepingRow[c]); });
        DeleteRows(s, e, rs::kClearTo, rs::kLastEntryRow[c], ShiftDirection::Up);
        border(rs::kContinuedClosingLine[c]);
    } else if (e > rs::kClosesOnFirstPage[c]) {
        DeleteRows(s, e, rs::kClearTo, rs::kJumpFrom[c], ShiftDirection::Left);
        border(e);
        Repeat(rs::kContinuationRows[c], [&] { insertAt(rs::kPageKeepingRow[c]); });
        DeleteRows(s, rs::kJumpTo[c], rs::kClearTo, rs::kLastEntryRow[c], ShiftDirection::Up);
    } else if (c == 1 && e <= rs::kShortSeismicEnd) {
        Repeat(rs::kPageKeepingEnd[c] - e, [&] { insertAt(rs::kShortSeismicPageKeepingRow); });
        DeleteRows(s, e, rs::kClearTo, rs::kLastEntryRow[c], ShiftDirection::Up);
    } else {
        // A short table: one row is deleted per row that `e` lies past kPageKeepingEnd, e.g. e =
        // 20 with kPageKeepingEnd 18 deletes two.
        Repeat(e - rs::kPageKeepingEnd[c], [&] { deleteRow(rs::kPageKeepingRow[c]); });
        DeleteRows(s, e, rs::kClearTo, rs::kLastEntryRow[c], ShiftDirection::Up);
    }
}

// The point of zero shear of a case, scanning its entries up from the
// seabed, and the maximum moment there.
TieReactionResult::ZeroShear ZeroShearOfCase(const std::vector<TieReactionResult::Entry>& entries, double rb,
                                             double span, const EarthPressureBasis& basis, int c)
{
    // Sums over the entries below the one being tested: force, moment and height.
    double sumP = 0, sumM = 0, sumH = 0;
    int found = -1;
    // Entries are ordered top down, so the scan starts at the last one, nearest the seabed.
    for (int j = static_cast<int>(entries.size()) - 1; j >= 0; --j) {
        const TieReactionResult::Entry& e = entries[static_cast<std::size_t>(j)];
        // The shear RB − ΣP is still non-negative at the bottom of this entry and zero or negative
        // at its top, so it changes sign inside it; rows of no thickness are skipped but still
        // added to the sums.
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
    const TieReactionResult::Entry& e = entries[static_cast<std::size_t>(found)];
    const earth_pressure::EarthPressureRow& row = basis.Rows.Row(c, 0, e.row);
    const double pt = row.TotalTop, pb = row.TotalBottom, h = row.Thickness;
    // Within the row the pressure falls linearly from pb at its bottom to pt at its top, so the
    // load up to a height x above the bottom is pb·x − a·x² with a = (pb − pt)/(2h), and the shear
    // there, cc − pb·x + a·x², is zero at x. Example: pt = 10, pb = 30, h = 2 gives a = 5; with cc
    // = 20, 5x² − 30x + 20 = 0 gives x ≈ 0.764.
    const double a = R(checked::Div(checked::Div(pb - pt, 2), h), 2);
    const double cc = R(rb - sumP, 2);
    const double x = SolveQuadraticInRange(a, -pb, cc, h);
    // Height of the point of zero shear above the seabed: the thickness of every entry below plus
    // x.
    const double y0 = sumH + x;
    // Moment at the point: the entry terms from sumP, rb and sumM, then the partial row's own
    // moment about the point, pb·x²/2 − a·x³/3.
    const double mmax =
        R((span - y0) * sumP + (y0 * rb - sumM) - x * x * (0.5 * pb) + a * (1.0 / 3.0) * x * x * x, 2);
    return {found, rb, sumP, sumP + e.force, sumM, sumH, pt, pb, h, a, cc, x, y0, mmax};
}

// A row of the load table: one that ends at or above the seabed.
bool LoadsTheSpan(const earth_pressure::EarthPressureRow& row, double seabedLevel)
{
    // A row counts unless its bottom lies below the seabed; a bottom at the seabed, within
    // SameLevel, still counts.
    return !(row.BottomLevel < seabedLevel && !SameLevel(row.BottomLevel, seabedLevel));
}

int RowsLoadingTheSpan(const earth_pressure::EarthPressureTable& rows, int c, double seabedLevel)
{
    int n = 0;
    // Rows 0 to RowCount inclusive, the same bounds as the loop that fills the load table, so the
    // count matches what that loop would enter.
    for (int k = 0; k <= rows.RowCount(c, 0); ++k)
        n += LoadsTheSpan(rows.Row(c, 0, k), seabedLevel) ? 1 : 0;
    return n;
}

// More rows above the seabed than the load table of case c holds. Only the
// seismic case's rows in the hydrodynamic zone grow with a finer pitch: the
// pitch is the user's to change when the largest one cuts few enough.
[[noreturn]] void ThrowLoadTableFull(const EarthPressureBasis& basis, double tieRodLevel, int c)
{
    const std::string what = std::string(c == 0 ? "常時" : "地震時") + "の海底面より上の土圧の行数が荷重表の行数（" +
                             std::to_string(rs::kRoom[c]) + "）を超えます";
    // Only the seismic port-standard case gets a further test: the table is rebuilt from a copy of
    // the input with the last pitch of kHydroPitches, leaving `basis` untouched.
    if (c == 1 && basis.PortStandard && basis.Input) {
        earth_pressure::EarthPressureVariables coarsest = *basis.Input;
        coarsest.HydroPitch = earth_pressure::kHydroPitches.back();
        earth_pressure::EarthPressureTable rows;
        earth_pressure::BuildEarthPressureSublayerTable(coarsest, tieRodLevel, rows);
        // If that pitch fits, the error names the hydrodynamic pitch as the input to change;
        // otherwise no pitch helps and a row-limit error is raised.
        if (RowsLoadingTheSpan(rows, c, basis.SeabedLevel) <= rs::kRoom[c])
            throw earth_pressure::InputQuantityError(what, earth_pressure::InputQuantity::HydroPitch);
        throw earth_pressure::RowLimitError(what + "（動水圧計算ピッチを最大にしても収まりません）");
    }
    throw CalcError(what);
}

// The port standard's factors of the wall's flexibility, applied to the
// maximum moments and the tie reactions of `res`.
std::array<TieReactionResult::Factor, 4> ApplyFlexibilityFactors(AnchoredWallResults& res)
{
    // The negated test also rejects NaN, which would otherwise pass a plain `<= 0` check into Pow.
    if (!(res.OmegaKh > 0))
        throw CalcError("矢板壁のたわみ性の数値が正になりません（地盤反力係数・ヤング係数・断面二次モーメントを確かめてください）");
    // Each factor is c1·ω^−0.2 + c0. Example: OmegaKh = 32 gives x = 0.5 and a factor of 1.93125 +
    // 0.2255 = 2.15675, which rounds to 2.1568 for the ordinary moment.
    const double x = checked::Pow(res.OmegaKh, -0.2);
    const struct {
        double c1, c0;
        double* value;
    } factors[4] = {{3.8625, 0.2255, &res.MaxMomentNormal},
                    {4.5647, 0.1329, &res.MaxMomentSeismic},
                    {1.8259, 0.6232, &res.TieReactionNormal},
                    {2.3174, 0.5514, &res.TieReactionSeismic}};
    std::array<TieReactionResult::Factor, 4> out{};
    for (int i = 0; i < 4; ++i) {
        // The corrected value replaces the one in `res` in place; `before` keeps the free-earth
        // value for the sheet.
        const double f = R(factors[i].c1 * x + factors[i].c0, 4);
        const double before = *factors[i].value;
        *factors[i].value = R(before * f, 2);
        out[static_cast<std::size_t>(i)] = {f, before, *factors[i].value};
    }
    return out;
}

}  // namespace

AllowableStress FrontPileAllowableStress(const std::string& grade)
{
    const SteelGrade* g = FindSteelGrade(grade, {SteelMember::SheetPile, SteelMember::PipeSheetPile});
    // An unknown grade gives zero allowables, so every stress above zero is judged over.
    return g ? g->allow : AllowableStress{};
}

TieReactionResult ComputeTieReactionAndMaxMoment(AnchoredWallRecords& records, const EarthPressureBasis& basis)
{
    DesignStepStarts("CalcTieReactionAndMaxMoment");
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    ResultSummary& summary = records.Summary;
    const double tie = in.TieRodLevel;
    TieReactionResult out;
    out.portStandard = basis.PortStandard;

    const double span = tie - basis.SeabedLevel;
    out.span = span;

    // 2. Load tables of the wall above the seabed.
    for (int c = 0; c < 2; ++c) {
        // The sums restart per case because the results are accumulated with += below.
        res.SumForceByCase[c] = 0;
        res.SumMomentByCase[c] = 0;
        auto& entries = out.entries[static_cast<std::size_t>(c)];
        for (int k = 0; k <= basis.Rows.RowCount(c, 0); ++k) {
            const earth_pressure::EarthPressureRow& row = basis.Rows.Row(c, 0, k);
            if (!LoadsTheSpan(row, basis.SeabedLevel))
                continue;
            // Raised before the (room + 1)-th entry is added, so the table never holds more
            // entries than the sheet has room for.
            if (static_cast<int>(entries.size()) == rs::kRoom[c])
                ThrowLoadTableFull(basis, tie, c);
            const double h = row.Thickness;
            // Load triangles are stored in MomentWork under the earth-pressure row index k, not
            // the entry index.
            MomentRow& m = res.MomentWork[c][0][static_cast<std::size_t>(k)];
            ComputeTriangleLoads(tie, row, m);
            res.SumForceByCase[c] += m.P1;
            res.SumMomentByCase[c] += m.M1;
            res.SumForceByCase[c] += m.P2;
            res.SumMomentByCase[c] += m.M2;
            entries.push_back({k, m, m.P1 + m.P2, m.M1 + m.M2, h});
        }
        // Nothing presses on the wall above the seabed (a clay whose
        // cohesion carries it, the residual water at the L.W.L): there is no
        // span to design, which the engineer is told in these words.
        bool loaded = false;
        // Every entry has zero top and bottom pressure: the case is refused with a message rather
        // than solved on an empty beam.
        for (const TieReactionResult::Entry& e : entries) {
            const earth_pressure::EarthPressureRow& row = basis.Rows.Row(c, 0, e.row);
            loaded = loaded || row.TotalTop != 0 || row.TotalBottom != 0;
        }
        if (!loaded)
            throw CalcError(std::string(c == 0 ? "常時" : "地震時") +
                            "には海底面より上で矢板に作用する主働土圧も残留水圧もありません");
    }

    // 3. Reactions of the beam on the tie and the seabed.
    for (int c = 0; c < 2; ++c) {
        const double sumP = res.SumForceByCase[c], sumM = res.SumMomentByCase[c];
        // Moment balance about the tie gives the seabed reaction, and the tie takes the rest of
        // the load. Example: ΣP = 100, ΣM = 300, span = 5 gives RB = 60 and Ap = 40.
        const double rb = R(checked::Div(sumM, span), 2);
        const double ap = sumP - rb;
        out.sumForce[c] = sumP;
        out.sumMoment[c] = sumM;
        out.seabedReaction[c] = rb;
        out.tieReaction[c] = ap;
        (c == 0 ? res.TieReactionNormal : res.TieReactionSeismic) = ap;
    }

    // 4, 5. Point of zero shear, scanning up from the seabed, and the maximum moment there.
    for (int c = 0; c < 2; ++c) {
        // Needs the seabed reaction of step 3, since the scan looks for the point where RB − ΣP
        // changes sign.
        out.zeroShear[c] = ZeroShearOfCase(out.entries[static_cast<std::size_t>(c)], out.seabedReaction[c], span,
                                           basis, c);
        (c == 0 ? res.MaxMomentNormal : res.MaxMomentSeismic) = out.zeroShear[c].maxMoment;
    }

    // 6. Port standard: the flexibility of the wall lowers or raises the
    // free-earth moment and tie reaction.
    if (basis.PortStandard) {
        // From here on `res` holds the corrected moments and tie reactions, while out.tieReaction
        // and out.zeroShear keep the free-earth values for the sheet.
        out.omegaKh = res.OmegaKh;
        out.factors = ApplyFlexibilityFactors(res);
    }

    // 7. Bending stress of the front wall.
    out.allow = FrontPileAllowableStress(in.FrontPileGrade);
    const double z = in.FrontPileModulusCorroded;
    for (int c = 0; c < 2; ++c) {
        // Read back from `res`, so under the port standard the stress uses the corrected moment.
        const double mmax = c == 0 ? res.MaxMomentNormal : res.MaxMomentSeismic;
        const double sa = c == 0 ? out.allow.normal : out.allow.seismic;
        // Judged over only when strictly above the allowable; a stress equal to it passes.
        const double sigma = R(checked::Div(mmax, z) * 1000, 1);
        out.stress[c] = {mmax, sigma, sa, sigma > sa};
        (c == 0 ? summary.ResFrontAllowNormal : summary.ResFrontAllowSeismic) = sa;
        (c == 0 ? summary.ResFrontStressNormal : summary.ResFrontStressSeismic) = sigma;
    }
    return out;
}

namespace {

// The load tables, each going on below its page break; returns the first
// unused row of each.
std::array<int, 2> WriteLoadTables(SheetEdits& s, const TieReactionResult& result, double tie,
                                   const EarthPressureBasis& basis)
{
    std::array<int, 2> next{};
    for (int c = 0; c < 2; ++c) {
        // Each case's table starts at its own block row, with two sheet rows per entry.
        int r = GetReactionSheetBlockRow(c);
        for (const TieReactionResult::Entry& e : result.entries[static_cast<std::size_t>(c)]) {
            WriteTriangleLoads(s, kLoadColumns, r, tie, basis.Rows.Row(c, 0, e.row), e.loads);
            r += 2;
            // At the page break the writing jumps to the continuation rows, so `r` never points
            // into the rows between.
            if (r == rs::kJumpFrom[c])
                r = rs::kJumpTo[c];
        }
        // The first unused row, which TidyTable uses to tell how far the table reaches.
        next[static_cast<std::size_t>(c)] = r;
    }
    return next;
}

void WriteReactions(SheetEdits& s, const TieReactionResult& result)
{
    // Sums and the seabed reaction appear in several cells of each case's block, so each list is
    // written whole.
    for (int c = 0; c < 2; ++c) {
        const rs::ReactionCells& cell = rs::kReaction[c];
        for (const char* a : cell.sumForce)
            s.Set(a, result.sumForce[c]);
        for (const char* a : cell.sumMoment)
            s.Set(a, result.sumMoment[c]);
        s.Set(cell.span, result.span);
        for (const char* a : cell.seabedReaction)
            s.Set(a, result.seabedReaction[c]);
        s.Set(cell.tieReaction, result.tieReaction[c]);
    }
}

void WriteZeroShear(SheetEdits& s, const TieReactionResult& result)
{
    for (int c = 0; c < 2; ++c) {
        const TieReactionResult::ZeroShear& z = result.zeroShear[c];
        // The seismic zero-shear block is the ordinary one moved down by a fixed number of rows.
        const int o = c * rs::kZeroShearSeismicOffset;
        // The entry index is zero-based; the sheet numbers its lines from 1.
        SetAll(s, rs::kZsRowNo, o, z.entry + 1);
        SetAll(s, rs::kZsRB, o, z.seabedReaction);
        SetAll(s, rs::kZsSumWithRow, o, z.sumWithRow);
        SetAll(s, rs::kZsSumBelow, o, z.sumBelow);
        // Shear at the top and at the bottom of the entry, showing the sign change that selected
        // it.
        SetAll(s, rs::kZsShearWithRow, o, z.seabedReaction - z.sumWithRow);
        SetAll(s, rs::kZsShearBelow, o, z.seabedReaction - z.sumBelow);
        SetAll(s, rs::kZsMomentBelow, o, z.momentBelow);
        SetAll(s, rs::kZsHeightBelow, o, z.heightBelow);
        SetAll(s, rs::kZsPressureTop, o, z.pressureTop);
        SetAll(s, rs::kZsPressureBottom, o, z.pressureBottom);
        SetAll(s, rs::kZsThickness, o, z.thickness);
        SetAll(s, rs::kZsA, o, z.a);
        SetAll(s, rs::kZsC, o, z.c);
        SetAll(s, rs::kZsX, o, z.x);
        SetAll(s, rs::kZsY0, o, z.y0);
        SetAll(s, rs::kZsSpan, o, result.span);
        SetAll(s, rs::kZsMmax, o, z.maxMoment);
    }
}

void WriteFactors(SheetEdits& s, const TieReactionResult& result)
{
    for (int i = 0; i < 4; ++i) {
        const rs::FactorCells& cell = rs::kFactorCells[i];
        const TieReactionResult::Factor& f = result.factors[static_cast<std::size_t>(i)];
        // ω is repeated in each of the four factor blocks.
        s.Set(cell.omegaKh, result.omegaKh);
        for (const char* a : cell.factor)
            s.Set(a, f.factor);
        s.Set(cell.before, f.before);
        s.Set(cell.after, f.after);
    }
}

void WriteFrontWallStress(SheetEdits& s, const TieReactionResult& result, const AnchoredWallInputs& in)
{
    const double z = in.FrontPileModulusCorroded;
    s.Set(rs::kPileText, std::string(FrontPileKindText(in.FrontKind)) + in.FrontPileType);
    s.Set(rs::kPileGrade, in.FrontPileGrade);
    s.Set(rs::kAllowNormal, result.allow.normal);
    s.Set(rs::kAllowSeismic, result.allow.seismic);
    s.Set(rs::kCorrosion, FormatNumber(in.FrontPileCorrosion, "#0.00"));
    s.Set(rs::kModulus, z);
    // A joint is shown only for steel pipe sheet piles; other kinds get "-".
    s.Set(rs::kJoint, in.FrontKind == FrontPileKind::SteelPipeSheetPile ? in.FrontPileJoint : std::string("-"));
    for (int c = 0; c < 2; ++c) {
        const rs::StressCells& cell = rs::kStress[c];
        const TieReactionResult::Stress& st = result.stress[c];
        s.Set(cell.moment, st.moment);
        s.Set(cell.modulus, z);
        s.Set(cell.stress, st.stress);
        s.Set(cell.allow, st.allow);
        // The same `over` flag sets both the sign and the verdict, so an equal stress shows "≦"
        // and "O.K".
        s.Set(cell.sign, st.over ? ">" : "≦");
        s.Set(cell.verdict, st.over ? "N.G" : "O.K");
    }
}

}  // namespace

SheetEdits ReactionSheetEdits(const TieReactionResult& result, const AnchoredWallInputs& in,
                              const EarthPressureBasis& basis)
{
    SheetEdits s{rs::kSheet, {}};
    s.Set(rs::kSpan, result.span);
    const std::array<int, 2> next = WriteLoadTables(s, result, in.TieRodLevel, basis);
    WriteReactions(s, result);
    WriteZeroShear(s, result);
    // Factor cells are written only under the port standard; otherwise their block is deleted
    // below.
    if (result.portStandard)
        WriteFactors(s, result);
    WriteFrontWallStress(s, result, in);

    // The factor block only under the port standard, then the tables closed up.
    if (!result.portStandard) {
        s.Set(rs::kLoadWording, rs::kLoadWordingFishingPort);
        s.DeleteRange(rs::kFactorBlock, ShiftDirection::Up);
    }
    // The seismic table is tidied before the ordinary one: the table constants are fixed row
    // numbers and hold only while no rows above them have been inserted or deleted.
    TidyTable(s, 1, next[1]);
    TidyTable(s, 0, next[0]);
    s.Select("A1");
    return s;
}

SheetEdits CalcTieReactionAndMaxMoment(AnchoredWallRecords& records, const EarthPressureBasis& basis)
{
    // Updates the records first; the sheet is written only from the returned result.
    const TieReactionResult result = ComputeTieReactionAndMaxMoment(records, basis);
    return ReactionSheetEdits(result, records.Inputs, basis);
}

}  // namespace sheet_pile_design
