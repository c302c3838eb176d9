/*
 * Finds the anchored wall's embedment by moment balance about the tie level and writes it to two
 * sheets. For each case (0 ordinary, 1 seismic) it builds cumulative moment tables of the active
 * and then the passive earth-pressure rows. It then picks the passive row where the passive moment
 * first meets the factored active one, and solves a cubic for the depth inside that row. The
 * governing pile length is rounded up; under the port standard the joint length and the
 * flexibility check follow, and the check may raise the design embedment. Computing fills
 * `records` and the returned result, and the writers only read that result, so computing must come
 * first.
 */
#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"

#include <cmath>
#include <string>
#include <vector>

#include "numeric/NumberRules.h"
#include "numeric/PowerOfTen.h"
#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/EquationSolvers.h"
#include "sheet_pile_design/core/HalfMetre.h"
#include "sheet_pile_design/core/MomentArms.h"
#include "sheet_pile_design/core/MomentSheetLayout.h"

namespace sheet_pile_design {

namespace {

namespace ms = moment_sheet;
namespace es = embedment_sheet;

// The moment-sheet columns of one row's load triangles, handed as one set to WriteTriangleLoads.
const LoadTableColumns kLoadColumns{ms::kPressure, ms::kThickness,    ms::kForce, ms::kDistance,
                                    ms::kFactor,   ms::kArmThickness, ms::kArm,   ms::kMoment};

// Cell address from column and row: At("J", 20) is "J20".
std::string At(const char* column, int row) { return column + std::to_string(row); }
// Rounds as the sheet shows a figure, so later steps compute with the value that is printed.
double R(double v, int decimals) { return RoundHalfUp(v, decimals); }

// A value whose sign the sheet shows in a cell of its own: "-" there when
// negative, the magnitude in the value cell.
void SetSigned(SheetEdits& s, const char* signCell, const char* valueCell, double v)
{
    // A value of −3.5 puts "-" in the sign cell and 3.5 in the value cell; zero and positive
    // values leave the sign cell untouched.
    if (v < 0) {
        s.Set(signCell, "-");
        s.Set(valueCell, -v);
    } else {
        s.Set(valueCell, v);
    }
}

// A tidy range "A{first}:{column}{last}"; none when its start lies below its end.
void DeleteRows(SheetEdits& s, int first, const char* column, int last, ShiftDirection direction)
{
    // A block that filled its page to the end leaves first past last, and there is nothing to
    // delete.
    if (first > last)
        return;
    // For first 40, column "AW" and last 76 this deletes "A40:AW76".
    s.DeleteRange("A" + std::to_string(first) + ":" + column + std::to_string(last), direction);
}

// A number as a power of ten, "6.30×10⁻⁴".
void SetPowerOfTen(SheetEdits& s, const char* cell, double v) { s.Set(cell, FormatPowerOfTen(v, "0.00")); }

// A row of no thickness at the seabed.
bool IsFlatAtSeabed(const EarthPressureBasis& basis, const earth_pressure::EarthPressureRow& row)
{
    return row.Thickness == 0 && SameLevel(row.TopLevel, basis.SeabedLevel) &&
           SameLevel(row.BottomLevel, basis.SeabedLevel);
}

// The active row beside passive row k. The passive rows start at the seabed
// and are cut as the active ones below it. A passive row without thickness
// at the seabed (the seabed at a water level) has nothing of the soil below
// it: it stands beside the active row that ends at the seabed, so that its
// balance is that of the wall above the seabed alone, and the rows after it
// are paired as if it were absent.
int ActiveRowBeside(const EarthPressureBasis& basis, int c, int seabedRow, int k)
{
    // Example: active row 3 starts at the seabed. A flat passive row 0 stands beside active row 2,
    // and passive row 2 then pairs with 3 + 2 − 1 = 4. A flat row when seabedRow is 0 has no
    // active row above the seabed, so it throws.
    if (IsFlatAtSeabed(basis, basis.Rows.Row(c, 1, k))) {
        if (seabedRow < 1)
            throw CalcError("海底面で終わる主働土圧の行がありません");
        return seabedRow - 1;
    }
    int flat = 0;
    for (int j = 0; j < k; ++j) {
        if (IsFlatAtSeabed(basis, basis.Rows.Row(c, 1, j)))
            ++flat;
    }
    return seabedRow + k - flat;
}

// The moment table of one case and side into the records' MomentWork.
std::vector<EmbedmentResult::MomentLine> MomentTable(AnchoredWallRecords& records, const EarthPressureBasis& basis,
                                                     int c, int side, int& seabedRow)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    // Index 0 is the ordinary case and 1 the seismic case, here and in every per-case array.
    const double fs = c == 0 ? in.EmbedSafetyFactorNormal : in.EmbedSafetyFactorSeismic;
    const double tie = in.TieRodLevel;
    const int n = basis.Rows.RowCount(c, side);
    // Rows run 0..n inclusive, so the block needs n + 1 lines; this is checked before any line is
    // filled.
    if (n + 1 > ms::kRoom[c][side])
        throw CalcError("土圧の行数がモーメント表の行数を超えます");
    // Marks this side as having no balance row yet; -1 is what the caller tests after
    // FindBalanceRow.
    res.BalanceRowFound[c][side] = -1;
    auto& work = res.MomentWork[c][side];
    std::vector<EmbedmentResult::MomentLine> lines;
    for (int k = 0; k <= n; ++k) {
        const earth_pressure::EarthPressureRow& row = basis.Rows.Row(c, side, k);
        int activeRow = -1;
        if (side == 0) {
            // The last active row whose top is at the seabed wins. Because seabedRow is passed by
            // reference, the active side must run before the passive side of the same case.
            if (SameLevel(row.TopLevel, basis.SeabedLevel))
                seabedRow = k;
        } else {
            // The passive rows start at the seabed and are cut as the active
            // ones below it: row k lies beside active row seabedRow + k.
            if (seabedRow < 0)
                throw CalcError("海底面から始まる主働土圧の行がありません");
            activeRow = ActiveRowBeside(basis, c, seabedRow, k);
            // Active rows also run 0..RowCount inclusive, so only an index past the last row is an
            // error.
            if (activeRow > basis.Rows.RowCount(c, 0))
                throw CalcError("受働側の行が主働側より深くまで続いています");
        }
        MomentRow& m = work[static_cast<std::size_t>(k)];
        ComputeTriangleLoads(tie, row, m);
        // Running total down the table: rows with M1 + M2 of 10, 5 and −2 give sums of 10, 15 and
        // 13.
        m.SumM = m.M1 + m.M2 + (k > 0 ? work[static_cast<std::size_t>(k - 1)].SumM : 0.0);
        // The active sum is factored and rounded to one decimal. A passive line subtracts that
        // rounded figure of its paired active row, so a positive value means the passive moment
        // exceeds the factored active moment at that depth.
        if (side == 0)
            m.FsSumActive = R(fs * m.SumM, 1);
        else
            m.PassiveMinusActive = m.SumM - res.MomentWork[c][0][static_cast<std::size_t>(activeRow)].FsSumActive;
        // On the active side activeRow stays -1.
        lines.push_back({activeRow, m});
    }
    return lines;
}

// Writes the moment table of one case and side and returns the next free sheet row.
int WriteMomentTable(SheetEdits& sheet, const std::vector<EmbedmentResult::MomentLine>& lines, double tie,
                     const EarthPressureBasis& basis, int c, int side)
{
    // Each earth-pressure row takes two sheet rows, with its sums on the second.
    int r = GetMomentSheetBlockRow(c, side);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const EmbedmentResult::MomentLine& line = lines[k];
        if (side == 1)
            sheet.Set(At(ms::kActiveRowNo, r), static_cast<double>(line.activeRow + 1));
        WriteTriangleLoads(sheet, kLoadColumns, r, tie, basis.Rows.Row(c, side, static_cast<int>(k)), line.work);
        sheet.Set(At(ms::kSumMoment, r + 1), line.work.SumM);
        sheet.Set(At(ms::kLastValue, r + 1), side == 0 ? line.work.FsSumActive : line.work.PassiveMinusActive);
        r += 2;
        // The seismic active block continues on a later page. The returned row is the first one
        // after the block, which TidyMomentSheet uses to find the unused rows.
        if (c == 1 && side == 0 && r == ms::kSeismicJumpFrom)
            r = ms::kSeismicJumpTo;
    }
    return r;
}

// The passive row in which the factored active moment is balanced. Rows
// without thickness carry no load and are passed over.
void FindBalanceRow(AnchoredWallResults& res, const EarthPressureBasis& basis, int c, int seabedRow)
{
    // Indices of the passive rows that have thickness.
    std::vector<int> rows;
    for (int k = 0; k <= basis.Rows.RowCount(c, 1); ++k)
        if (basis.Rows.Row(c, 1, k).Thickness > 0)
            rows.push_back(k);
    auto balance = [&](int k) { return res.MomentWork[c][1][static_cast<std::size_t>(k)].PassiveMinusActive; };
    auto found = [&](int k) {
        res.BalanceRowFound[c][1] = static_cast<std::int16_t>(k);
        // Also records the active row beside it; the caller tests this entry for -1, and
        // EmbedmentOfCase reads both.
        res.BalanceRowFound[c][0] = static_cast<std::int16_t>(ActiveRowBeside(basis, c, seabedRow, k));
    };
    // The first thick row counts only when it is the sole one and its balance is ≥ 0. After that,
    // the first crossing from ≤ 0 to ≥ 0 picks the later row, and two rows both ≥ 0 pick the
    // earlier. Balances −3, 4 give the second row; 2, 5 give the first; −3, −1 find nothing.
    for (std::size_t j = 0; j < rows.size(); ++j) {
        const int k = rows[j];
        if (j == 0) {
            if (balance(k) >= 0 && rows.size() == 1)
                found(k);
            continue;
        }
        const int before = rows[j - 1];
        if (balance(k) >= 0 && balance(before) <= 0) {
            found(k);
            return;
        }
        if (balance(before) >= 0 && balance(k) >= 0) {
            found(before);
            return;
        }
    }
}

// The cubic of the balance row of one case, its root, the embedment and the pile length.
EmbedmentResult::Case EmbedmentOfCase(AnchoredWallRecords& records, const EarthPressureBasis& basis, int c)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    const double fs = c == 0 ? in.EmbedSafetyFactorNormal : in.EmbedSafetyFactorSeismic;
    const double tie = in.TieRodLevel;
    const int ka = res.BalanceRowFound[c][0];
    const int kp = res.BalanceRowFound[c][1];
    const earth_pressure::EarthPressureRow& active = basis.Rows.Row(c, 0, ka);
    const earth_pressure::EarthPressureRow& passive = basis.Rows.Row(c, 1, kp);
    const double paT = active.TotalTop, paB = active.TotalBottom;
    const double ppT = passive.TotalTop, ppB = passive.TotalBottom;
    const double dPa = paB - paT, dPp = ppB - ppT;
    const double topP = passive.TopLevel, hp = passive.Thickness;
    const double arm = tie - topP;

    // With pressures linear across the row, a, b and cc are the x³, x² and x coefficients of the
    // moment about the tie of (passive − fs × active) over the row's first x metres. Example: dPp
    // 30, dPa 10, fs 1.5, hp 2 gives a = 2.5; with ppT 40, paT 20 and arm 8, b = 35 and cc = 80.
    const double a = R(checked::Div(checked::Div(dPp - fs * dPa, 3), hp), 2);
    const double b = R((ppT - fs * paT) / 2 + checked::Div(checked::Div(dPp - fs * dPa, 2), hp) * arm, 2);
    const double cc = R((ppT - fs * paT) * arm, 2);
    double d = 0;
    // d is the balance carried in from above: the passive balance at the end of the previous row.
    // For the first passive row it is minus the factored active sum of the row ending at the
    // seabed.
    if (kp > 0) {
        d = res.MomentWork[c][1][static_cast<std::size_t>(kp - 1)].PassiveMinusActive;
    } else {
        if (ka < 1)
            throw CalcError("海底面より上に主働土圧の行がありません");
        d = -res.MomentWork[c][0][static_cast<std::size_t>(ka - 1)].FsSumActive;
    }

    const double x = SolveCubicRoot(a, b, cc, d, hp);
    // Levels fall with depth: with the seabed at −10.0, row top −12.0 and x 1.3, the depth is 3.3.
    const double depth = basis.SeabedLevel - topP + x;
    // With the pile top at 2.0 and the numbers above, the length is 2.0 + 10.0 + 3.3 = 15.3.
    const double length = in.FrontPileTopLevel - basis.SeabedLevel + depth;
    (c == 0 ? res.EmbedDepthNormal : res.EmbedDepthSeismic) = depth;
    (c == 0 ? records.Summary.ResEmbedNormalText : records.Summary.ResEmbedSeismicText) =
        FormatNumber(depth, "#0.00");
    (c == 0 ? res.PileLengthNormal : res.PileLengthSeismic) = length;

    // In the field order of EmbedmentResult::Case.
    return {ka, paB, paT, dPa, ppB, ppT, dPp, tie - basis.SeabedLevel, basis.SeabedLevel - topP, arm, hp, fs,
            a, b, cc, d, x, depth, length};
}

// The sheet repeats each figure in every formula that uses it, so the same value goes to several
// cells. The seabed is written as a magnitude because the sheet reads L = top + |seabed| + D.
void WriteEmbedmentOfCase(SheetEdits& s, const EmbedmentResult::Case& k, double seabedLevel, double pileTopLevel,
                          int c)
{
    const es::CaseCells& cell = es::kCase[c];
    const double fs = k.safetyFactor;
    s.Set(cell.activeRowNo, static_cast<double>(k.activeRow + 1));
    s.Set(cell.paBottom, k.paBottom);
    s.Set(cell.paTop, k.paTop);
    s.Set(cell.paDelta, k.paDelta);
    s.Set(cell.ppBottom, k.ppBottom);
    s.Set(cell.ppTop, k.ppTop);
    s.Set(cell.ppDelta, k.ppDelta);
    s.Set(cell.tieToSeabed, k.tieToSeabed);
    s.Set(cell.rowDepth, k.rowDepth);
    s.Set(cell.arm, k.arm);
    s.Set(cell.rowThickness, k.rowThickness);
    s.Set(cell.a, k.a);
    s.Set(cell.aDeltaPp, k.ppDelta);
    s.Set(cell.aDeltaPa, k.paDelta);
    s.Set(cell.aFs, fs);
    s.Set(cell.aThickness, k.rowThickness);
    SetSigned(s, cell.bSign, cell.b, k.b);
    s.Set(cell.bDeltaPp, k.ppDelta);
    s.Set(cell.bDeltaPa, k.paDelta);
    s.Set(cell.bFs, fs);
    s.Set(cell.bThickness, k.rowThickness);
    s.Set(cell.bArm, k.arm);
    s.Set(cell.bPpTop, k.ppTop);
    s.Set(cell.bPaTop, k.paTop);
    s.Set(cell.bFs2, fs);
    SetSigned(s, cell.cSign, cell.c, k.c);
    s.Set(cell.cPpTop, k.ppTop);
    s.Set(cell.cPaTop, k.paTop);
    s.Set(cell.cFs, fs);
    s.Set(cell.cArm, k.arm);
    // d appears twice: beside its definition and in the equation.
    SetSigned(s, cell.dSignTerm, cell.dTerm, k.d);
    SetSigned(s, cell.dSign, cell.d, k.d);

    s.Set(cell.x, k.x);
    s.Set(cell.depth, k.depth);
    s.Set(cell.depthRowDepth, k.rowDepth);
    s.Set(cell.depthX, k.x);
    s.Set(cell.length, k.length);
    s.Set(cell.lengthDepth, k.depth);
    s.Set(cell.lengthTop, pileTopLevel);
    s.Set(cell.lengthSeabed, std::fabs(seabedLevel));
}

// Reads EmbedDepthDesign before FlexibilityCheck can raise it, so the joint uses the governing
// case's embedment. β is the fourth root of coefficient × subgrade / (4 × 100 × E × I); 1/β is
// rounded to 0.1 and divided by 100 for λ.
EmbedmentResult::Joint JointLength(const AnchoredWallRecords& records)
{
    const AnchoredWallInputs& in = records.Inputs;
    const double depth = records.Results.EmbedDepthDesign;
    const double ratio = checked::Div(
        checked::Div(checked::Div(checked::Div(in.JointCoefficient * in.JointSubgradeModulus, 4), in.FrontYoungModulus),
                     100),
        in.JointInertia);
    const double beta = R(checked::Pow(ratio, 0.25), 6);
    const double inverse = R(checked::Div(1, beta), 1);
    const double lambda = R(inverse / 100, 2);
    // Example: 1/β = 250.0 gives λ 2.50; a depth of 3.3 then gives 5.8, rounded up to 6.0 and
    // shown as −6.0. Young's modulus is stored ×100 as the sheet shows it.
    return {in.JointSubgradeModulus, in.JointCoefficient, in.FrontYoungModulus * 100, in.JointInertia,
            beta, inverse, lambda, depth, -RoundUpToHalfMetre(depth + lambda)};
}

void WriteJointLength(SheetEdits& s, const EmbedmentResult::Joint& j)
{
    for (const char* cell : es::kJointSubgrade)
        s.Set(cell, j.subgrade);
    for (const char* cell : es::kJointWidth)
        s.Set(cell, j.width);
    for (int i = 0; i < 2; ++i)
        SetPowerOfTen(s, es::kJointYoungPower[i], j.young);
    for (int i = 0; i < 2; ++i)
        SetPowerOfTen(s, es::kJointInertiaPower[i], j.inertia);
    s.Set(es::kJointBeta, j.beta);
    s.Set(es::kJointInverseBeta, j.inverseBeta);
    s.Set(es::kJointLambda, j.lambda);
    // The sheet shows depth and λ as negatives, then their sum unrounded beside the rounded tip.
    s.Set(es::kJointDepth, -j.depth);
    s.Set(es::kJointMinusLambda, -j.lambda);
    s.Set(es::kJointTip, -j.lambda - j.depth);
    s.Set(es::kJointTipRounded, j.tipRounded);
}

// Works with the height from the tie to the seabed, ω = H⁴ / (E × 1e-8 × I), ωkh = kh × ω and the
// ratio D/H. It compares the ratio with the required 5.0916 × ωkh^−0.2 − 0.2591.
EmbedmentResult::Flexibility FlexibilityCheck(AnchoredWallRecords& records, const EarthPressureBasis& basis)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    EmbedmentResult::Flexibility f;
    f.depth = res.EmbedDepthDesign;
    f.height = in.TieRodLevel - basis.SeabedLevel;
    f.young = in.FrontYoungModulus;
    f.inertia = 1e-8 * in.FrontPileInertia;
    f.subgrade = in.FrontSubgradeModulus;
    f.omega = R(checked::Div(std::pow(f.height, 4), 1e-8 * in.FrontYoungModulus * in.FrontPileInertia), 2);
    f.omegaKh = R(in.FrontSubgradeModulus * f.omega, 2);
    res.OmegaKh = f.omegaKh;
    f.ratio = R(checked::Div(f.depth, f.height), 2);
    // ω is rounded to two decimals, so a small height can round it to zero.
    if (f.omega == 0 && f.height > 0)
        throw TieRodTooCloseToSeabed("タイ材取付点から海底面までの高さ（" + FormatNumber(f.height, "0.00") +
                                     " m）が小さく、矢板壁のたわみ性の数値ωが0になります（タイ材取付点T.R.L・設計水深を確かめてください）");
    if (f.omegaKh <= 0)
        throw CalcError("矢板壁のたわみ性の数値が正になりません（地盤反力係数・ヤング係数・断面二次モーメントを確かめてください）");
    f.required = R(5.0916 * checked::Pow(f.omegaKh, -0.2) - 0.2591, 2);
    f.passes = f.ratio >= f.required;
    // Example: required 0.80, H 9.0 and ratio 0.40 fail, and the design embedment becomes 7.20.
    if (!f.passes) {
        res.EmbedDepthDesign = R(f.required * f.height, 2);
        // The required embedment is a minimum, not a length to round.
        res.PileLengthDesign = in.FrontPileTopLevel - basis.SeabedLevel + res.EmbedDepthDesign;
    }
    f.designDepth = res.EmbedDepthDesign;
    f.designLength = res.PileLengthDesign;
    return f;
}

// On a pass the failure block is cleared in place. On a failure the pass rows are removed upward,
// which lifts the joint block two rows.
void WriteFlexibilityCheck(SheetEdits& s, const EmbedmentResult::Flexibility& f)
{
    s.Set(es::kFlexDepth, f.depth);
    s.Set(es::kFlexHeight, f.height);
    s.Set(es::kFlexYoung, f.young);
    SetPowerOfTen(s, es::kFlexInertiaPower, f.inertia);
    s.Set(es::kFlexSubgrade, f.subgrade);
    s.Set(es::kFlexOmega, f.omega);
    s.Set(es::kFlexOmegaKh, f.omegaKh);
    s.Set(es::kFlexRatio, f.ratio);
    s.Set(es::kFlexRequired, f.required);
    if (f.passes) {
        s.Set(es::kFlexSign, "≧");
        s.Set(es::kFlexPassDepth, f.depth);
        s.Set(es::kFlexPassLength, "(全長L=" + FormatNumber(f.designLength, "#0.00") + "m)");
        s.DeleteRange(es::kFlexFailBlock, ShiftDirection::Left);
    } else {
        s.Set(es::kFlexSign, "<");
        s.Set(es::kFlexFailRequired, f.required);
        s.Set(es::kFlexFailRequired2, f.required);
        s.Set(es::kFlexFailHeight, f.height);
        s.Set(es::kFlexFailDepth, f.designDepth);
        s.Set(es::kFlexFailLength, f.designLength);
        s.DeleteRange(es::kFlexPassBlock, ShiftDirection::Up);
    }
}

// Closes the moment tables up: unused rows of each block go, a passive
// block that fits below its active block on the same page moves up to it.
void TidyMomentSheet(SheetEdits& s, const int E[2][2])
{
    // E[c][side] is the first row after each written block. Left-shift deletes only clear cells,
    // while Up-shift deletes move rows. The Up deletes run from the lowest page upward, so rows
    // taken from E still address the intended rows when they are used.
    const int e00 = E[0][0], e01 = E[0][1], e10 = E[1][0], e11 = E[1][1];
    // Last rows of the pages of the blocks, and first rows of the pages that follow.
    const int normalActiveEnd = ms::PageLastRow(ms::kBlockPage[0][0]);
    const int normalPassiveTop = ms::PageFirstRow(ms::kBlockPage[0][1]);
    const int normalPassiveEnd = ms::PageLastRow(ms::kBlockPage[0][1]);
    const int seismicActiveEnd = ms::PageLastRow(ms::kBlockPage[1][0]);
    const int seismicContinuationTop = ms::PageFirstRow(ms::kSeismicActiveContinuationPage);
    const int seismicContinuationEnd = ms::PageLastRow(ms::kSeismicActiveContinuationPage);
    const int seismicPassiveTop = ms::PageFirstRow(ms::kBlockPage[1][1]);
    const int seismicPassiveEnd = ms::PageLastRow(ms::kBlockPage[1][1]);
    auto border = [&](int row) { s.SetTopBorderMedium(At("A", row) + ":" + At(ms::kRightEdge, row)); };
    DeleteRows(s, e00, ms::kClearTo, normalActiveEnd, ShiftDirection::Left);
    DeleteRows(s, e01, ms::kClearTo, normalPassiveEnd, ShiftDirection::Left);
    border(e01);
    DeleteRows(s, e11, ms::kClearTo, seismicPassiveEnd, ShiftDirection::Left);
    border(e11);
    // The seismic active block ran onto its continuation page. Clear the rest of that page, and
    // pull the passive page up when its used rows fit in the free ones.
    if (e10 > ms::kSeismicJumpFrom) {
        DeleteRows(s, e10, ms::kClearTo, seismicContinuationEnd, ShiftDirection::Left);
        if (e11 - seismicPassiveTop < seismicContinuationEnd - e10)
            DeleteRows(s, e10, ms::kClearTo, seismicContinuationEnd, ShiftDirection::Up);
    } else {
        // The block ended on its own page: clear its rest and drop the whole continuation page.
        // Then pull the passive page up if it fits.
        DeleteRows(s, e10, ms::kClearTo, seismicActiveEnd, ShiftDirection::Left);
        DeleteRows(s, seismicContinuationTop, ms::kClearTo, seismicContinuationEnd, ShiftDirection::Up);
        if (e11 - seismicPassiveTop < seismicActiveEnd - e10)
            DeleteRows(s, e10, ms::kClearTo, seismicActiveEnd, ShiftDirection::Up);
    }
    border(e10);
    // Same fit test for the ordinary case: the passive block's used rows against the free rows
    // left below the active block.
    if (e01 - normalPassiveTop < normalActiveEnd - e00) {
        DeleteRows(s, e00, ms::kClearTo, normalActiveEnd, ShiftDirection::Up);
        // The passive block now shares the first page: the seismic blocks
        // follow from the top of the second.
        const std::string top = At("A", normalPassiveTop) + ":" + At(ms::kCloseUpTo, normalPassiveTop);
        for (int i = 0; i < e00 - 2; ++i)
            s.DeleteRange(top, ShiftDirection::Up);
    }
    border(e00);
    // Leaves the selection at the top of the sheet.
    s.Select("A1");
}

}  // namespace

EmbedmentResult ComputeEmbedmentByMomentBalance(AnchoredWallRecords& records, const EarthPressureBasis& basis)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    ResultSummary& summary = records.Summary;
    EmbedmentResult out;
    out.portStandard = basis.PortStandard;

    summary.ResFrontPileKind = FrontPileKindText(in.FrontKind);
    summary.ResFrontPileType = in.FrontPileType;
    summary.ResFrontPileGrade = in.FrontPileGrade;

    for (int c = 0; c < 2; ++c) {
        // Reset for each case, so a passive pass without a seabed row on the active side throws.
        int seabedRow = -1;
        for (int side = 0; side < 2; ++side)
            out.moments[static_cast<std::size_t>(c)][static_cast<std::size_t>(side)] =
                MomentTable(records, basis, c, side, seabedRow);
        FindBalanceRow(res, basis, c, seabedRow);
        // Checking the active entry suffices: found sets both entries together.
        if (res.BalanceRowFound[c][0] == -1)
            throw NoEmbedmentBalance("no moment balance in the soil below the seabed");
    }

    for (int c = 0; c < 2; ++c)
        out.cases[static_cast<std::size_t>(c)] = EmbedmentOfCase(records, basis, c);

    out.lengthNormal = res.PileLengthNormal;
    out.lengthSeismic = res.PileLengthSeismic;
    double governing = 0;
    // On a tie the ordinary case governs.
    if (res.PileLengthNormal >= res.PileLengthSeismic) {
        governing = res.PileLengthNormal;
        res.EmbedDepthDesign = res.EmbedDepthNormal;
    } else {
        out.seismicGoverns = true;
        governing = res.PileLengthSeismic;
        res.EmbedDepthDesign = res.EmbedDepthSeismic;
    }
    // Only the governing length is rounded; the per-case lengths keep their computed values.
    res.PileLengthDesign = RoundUpToHalfMetre(governing);
    out.designLength = res.PileLengthDesign;

    // The joint is computed before the flexibility check, which may overwrite EmbedDepthDesign and
    // PileLengthDesign.
    out.hasJoint = basis.PortStandard && in.FrontKind == FrontPileKind::SteelPipeSheetPile;
    if (out.hasJoint)
        out.joint = JointLength(records);
    if (basis.PortStandard)
        out.flexibility = FlexibilityCheck(records, basis);

    // Taken after the flexibility check, so it shows any raised length.
    summary.ResPileLengthText = FormatNumber(res.PileLengthDesign, "0.00");
    return out;
}

std::vector<SheetEdits> EmbedmentSheetEdits(const EmbedmentResult& result, const AnchoredWallInputs& in,
                                            const EarthPressureBasis& basis)
{
    SheetEdits moment{ms::kSheet, {}};
    // Each block's next free row, for tidying.
    int E[2][2] = {};
    for (int c = 0; c < 2; ++c)
        for (int side = 0; side < 2; ++side)
            E[c][side] = WriteMomentTable(moment, result.moments[static_cast<std::size_t>(c)][static_cast<std::size_t>(side)],
                                          in.TieRodLevel, basis, c, side);

    SheetEdits embed{es::kSheet, {}};
    for (int c = 0; c < 2; ++c)
        WriteEmbedmentOfCase(embed, result.cases[static_cast<std::size_t>(c)], basis.SeabedLevel, in.FrontPileTopLevel, c);

    embed.Set(es::kLengthNormal, result.lengthNormal);
    embed.Set(es::kLengthSeismic, result.lengthSeismic);
    embed.Set(es::kGoverningCase, result.seismicGoverns ? "地震時" : "常時");
    embed.Set(es::kDesignLength, result.designLength);

    // Without a joint, its drawn shapes and its cells are removed.
    if (result.hasJoint) {
        WriteJointLength(embed, result.joint);
    } else {
        for (const char* shape : es::kJointShapes)
            embed.DeleteShape(shape);
        embed.DeleteRange(es::kJointBlock, ShiftDirection::Left);
    }

    if (result.portStandard)
        WriteFlexibilityCheck(embed, result.flexibility);
    else
        embed.DeleteRange(es::kFlexBlock, ShiftDirection::Left);

    embed.Select("A1");

    // Runs after every write, because its deletes shift the fixed rows the writers address.
    TidyMomentSheet(moment, E);
    // Moment sheet first, then the embedment sheet.
    return {std::move(moment), std::move(embed)};
}

std::vector<SheetEdits> CalcEmbedmentByMomentBalance(AnchoredWallRecords& records, const EarthPressureBasis& basis)
{
    // Compute fills `records`; the writers only read the returned result.
    const EmbedmentResult result = ComputeEmbedmentByMomentBalance(records, basis);
    return EmbedmentSheetEdits(result, records.Inputs, basis);
}

}  // namespace sheet_pile_design
