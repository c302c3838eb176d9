#include "sheet_pile_design/core/EmbedmentByMomentBalance.h"

#include <cmath>
#include <string>
#include <vector>

#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/EquationSolvers.h"
#include "sheet_pile_design/core/HalfMetre.h"
#include "sheet_pile_design/core/MomentArms.h"
#include "sheet_pile_design/core/MomentSheetLayout.h"

namespace sheet_pile_design {

namespace {

namespace ms = moment_sheet;
namespace es = embedment_sheet;

const LoadTableColumns kLoadColumns{ms::kPressure, ms::kThickness,    ms::kForce, ms::kDistance,
                                    ms::kFactor,   ms::kArmThickness, ms::kArm,   ms::kMoment};

std::string At(const char* column, int row) { return column + std::to_string(row); }
double R(double v, int decimals) { return RoundHalfUp(v, decimals); }

// A value whose sign the sheet shows in a cell of its own: "-" there when
// negative, the magnitude in the value cell.
void SetSigned(SheetEdits& s, const char* signCell, const char* valueCell, double v)
{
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
    if (first > last)
        return;
    s.DeleteRange("A" + std::to_string(first) + ":" + column + std::to_string(last), direction);
}

// The mantissa and the signed exponent of a number in scientific notation.
void SetScientific(SheetEdits& s, const char* mantissaCell, const char* exponentCell, double v,
                   const char* pattern)
{
    const std::string text = FormatNumber(v, pattern);
    s.Set(mantissaCell, text.substr(0, 4));
    s.Set(exponentCell, text.substr(text.size() >= 3 ? text.size() - 3 : 0));
}

// The active row beside passive row k. The passive rows start at the seabed
// and are cut as the active ones below it; a passive row without thickness
// at the seabed (the seabed at a water level) stands beside the active row
// that starts there, as the row after it does.
int ActiveRowBeside(const EarthPressureBasis& basis, int c, int seabedRow, int k)
{
    int flat = 0;
    for (int j = 0; j < k; ++j) {
        const earth_pressure::EarthPressureRow& row = basis.Rows.Row(c, 1, j);
        if (row.Thickness == 0 && SameLevel(row.TopLevel, basis.SeabedLevel) &&
            SameLevel(row.BottomLevel, basis.SeabedLevel))
            ++flat;
    }
    return seabedRow + k - flat;
}

// Writes the moment table of one case and side and returns the next free sheet row.
int MomentTable(SheetEdits& sheet, AnchoredWallRecords& records, const EarthPressureBasis& basis, int c, int side,
                int& seabedRow)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    const double fs = c == 0 ? in.EmbedSafetyFactorNormal : in.EmbedSafetyFactorSeismic;
    const double tie = in.TieRodLevel;
    const int n = basis.Rows.RowCount(c, side);
    if (n + 1 > ms::kRoom[c][side])
        throw CalcError("土圧の行数がモーメント表の行数を超えます");
    res.BalanceRowFound[c][side] = -1;
    auto& work = res.MomentWork[c][side];
    int r = GetMomentSheetBlockRow(c, side);
    for (int k = 0; k <= n; ++k) {
        const earth_pressure::EarthPressureRow& row = basis.Rows.Row(c, side, k);
        int activeRow = -1;
        if (side == 0) {
            if (SameLevel(row.TopLevel, basis.SeabedLevel))
                seabedRow = k;
        } else {
            // The passive rows start at the seabed and are cut as the active
            // ones below it: row k lies beside active row seabedRow + k.
            if (seabedRow < 0)
                throw CalcError("海底面から始まる主働土圧の行がありません");
            activeRow = ActiveRowBeside(basis, c, seabedRow, k);
            if (activeRow > basis.Rows.RowCount(c, 0))
                throw CalcError("受働側の行が主働側より深くまで続いています");
            sheet.Set(At(ms::kActiveRowNo, r), static_cast<double>(activeRow + 1));
        }
        MomentRow& m = work[static_cast<std::size_t>(k)];
        WriteTriangleLoads(sheet, kLoadColumns, r, tie, row, m);
        m.SumM = m.M1 + m.M2 + (k > 0 ? work[static_cast<std::size_t>(k - 1)].SumM : 0.0);
        sheet.Set(At(ms::kSumMoment, r + 1), m.SumM);
        if (side == 0) {
            m.FsSumActive = R(fs * m.SumM, 1);
            sheet.Set(At(ms::kLastValue, r + 1), m.FsSumActive);
        } else {
            m.PassiveMinusActive = m.SumM - res.MomentWork[c][0][static_cast<std::size_t>(activeRow)].FsSumActive;
            sheet.Set(At(ms::kLastValue, r + 1), m.PassiveMinusActive);
        }
        r += 2;
        if (c == 1 && side == 0 && r == ms::kSeismicJumpFrom)
            r = ms::kSeismicJumpTo;
    }
    return r;
}

// The passive row in which the factored active moment is balanced. Rows
// without thickness carry no load and are passed over.
void FindBalanceRow(AnchoredWallResults& res, const EarthPressureBasis& basis, int c, int seabedRow)
{
    std::vector<int> rows;
    for (int k = 0; k <= basis.Rows.RowCount(c, 1); ++k)
        if (basis.Rows.Row(c, 1, k).Thickness > 0)
            rows.push_back(k);
    auto balance = [&](int k) { return res.MomentWork[c][1][static_cast<std::size_t>(k)].PassiveMinusActive; };
    auto found = [&](int k) {
        res.BalanceRowFound[c][1] = static_cast<std::int16_t>(k);
        res.BalanceRowFound[c][0] = static_cast<std::int16_t>(ActiveRowBeside(basis, c, seabedRow, k));
    };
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
void EmbedmentOfCase(SheetEdits& s, AnchoredWallRecords& records, const EarthPressureBasis& basis, int c)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    const es::CaseCells& cell = es::kCase[c];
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

    const double a = R(checked::Div(checked::Div(dPp - fs * dPa, 3), hp), 2);
    const double b = R((ppT - fs * paT) / 2 + checked::Div(checked::Div(dPp - fs * dPa, 2), hp) * arm, 2);
    const double cc = R((ppT - fs * paT) * arm, 2);
    double d = 0;
    if (kp > 0) {
        d = res.MomentWork[c][1][static_cast<std::size_t>(kp - 1)].PassiveMinusActive;
    } else {
        if (ka < 1)
            throw CalcError("海底面より上に主働土圧の行がありません");
        d = -res.MomentWork[c][0][static_cast<std::size_t>(ka - 1)].FsSumActive;
    }

    s.Set(cell.activeRowNo, static_cast<double>(ka + 1));
    s.Set(cell.paBottom, paB);
    s.Set(cell.paTop, paT);
    s.Set(cell.paDelta, dPa);
    s.Set(cell.ppBottom, ppB);
    s.Set(cell.ppTop, ppT);
    s.Set(cell.ppDelta, dPp);
    s.Set(cell.tieToSeabed, tie - basis.SeabedLevel);
    s.Set(cell.rowDepth, basis.SeabedLevel - topP);
    s.Set(cell.arm, arm);
    s.Set(cell.rowThickness, hp);
    s.Set(cell.a, a);
    s.Set(cell.aDeltaPp, dPp);
    s.Set(cell.aDeltaPa, dPa);
    s.Set(cell.aFs, fs);
    s.Set(cell.aThickness, hp);
    SetSigned(s, cell.bSign, cell.b, b);
    s.Set(cell.bDeltaPp, dPp);
    s.Set(cell.bDeltaPa, dPa);
    s.Set(cell.bFs, fs);
    s.Set(cell.bThickness, hp);
    s.Set(cell.bArm, arm);
    s.Set(cell.bPpTop, ppT);
    s.Set(cell.bPaTop, paT);
    s.Set(cell.bFs2, fs);
    SetSigned(s, cell.cSign, cell.c, cc);
    s.Set(cell.cPpTop, ppT);
    s.Set(cell.cPaTop, paT);
    s.Set(cell.cFs, fs);
    s.Set(cell.cArm, arm);
    SetSigned(s, cell.dSignTerm, cell.dTerm, d);
    SetSigned(s, cell.dSign, cell.d, d);

    const double x = SolveCubicRoot(a, b, cc, d, hp);
    const double depth = basis.SeabedLevel - topP + x;
    const double length = in.FrontPileTopLevel - basis.SeabedLevel + depth;
    (c == 0 ? res.EmbedDepthNormal : res.EmbedDepthSeismic) = depth;
    (c == 0 ? records.Summary.ResEmbedNormalText : records.Summary.ResEmbedSeismicText) =
        FormatNumber(depth, "#0.00");
    (c == 0 ? res.PileLengthNormal : res.PileLengthSeismic) = length;

    s.Set(cell.x, x);
    s.Set(cell.depth, depth);
    s.Set(cell.depthRowDepth, basis.SeabedLevel - topP);
    s.Set(cell.depthX, x);
    s.Set(cell.length, length);
    s.Set(cell.lengthDepth, depth);
    s.Set(cell.lengthTop, in.FrontPileTopLevel);
    s.Set(cell.lengthSeabed, std::fabs(basis.SeabedLevel));
}

void JointLength(SheetEdits& s, AnchoredWallRecords& records)
{
    const AnchoredWallInputs& in = records.Inputs;
    const double depth = records.Results.EmbedDepthDesign;
    for (const char* cell : es::kJointSubgrade)
        s.Set(cell, in.JointSubgradeModulus);
    for (const char* cell : es::kJointWidth)
        s.Set(cell, in.JointCoefficient);
    for (int i = 0; i < 2; ++i)
        SetScientific(s, es::kJointYoungMantissa[i], es::kJointYoungExponent[i], in.FrontYoungModulus * 100,
                      "0.00E+00");
    for (int i = 0; i < 2; ++i)
        SetScientific(s, es::kJointInertiaMantissa[i], es::kJointInertiaExponent[i], in.JointInertia, "0.00E+00");
    const double ratio = checked::Div(
        checked::Div(checked::Div(checked::Div(in.JointCoefficient * in.JointSubgradeModulus, 4), in.FrontYoungModulus),
                     100),
        in.JointInertia);
    const double beta = R(checked::Pow(ratio, 0.25), 6);
    s.Set(es::kJointBeta, beta);
    const double inverse = R(checked::Div(1, beta), 1);
    const double lambda = R(inverse / 100, 2);
    s.Set(es::kJointInverseBeta, inverse);
    s.Set(es::kJointLambda, lambda);
    s.Set(es::kJointDepth, -depth);
    s.Set(es::kJointMinusLambda, -lambda);
    s.Set(es::kJointTip, -lambda - depth);
    s.Set(es::kJointTipRounded, -RoundUpToHalfMetre(depth + lambda));
}

void FlexibilityCheck(SheetEdits& s, AnchoredWallRecords& records, const EarthPressureBasis& basis)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    const double depth = res.EmbedDepthDesign;
    const double height = in.TieRodLevel - basis.SeabedLevel;
    s.Set(es::kFlexDepth, depth);
    s.Set(es::kFlexHeight, height);
    s.Set(es::kFlexYoung, in.FrontYoungModulus);
    SetScientific(s, es::kFlexInertiaMantissa, es::kFlexInertiaExponent, 1e-8 * in.FrontPileInertia, "0.00E-00");
    s.Set(es::kFlexSubgrade, in.FrontSubgradeModulus);
    const double omega = R(checked::Div(std::pow(height, 4), 1e-8 * in.FrontYoungModulus * in.FrontPileInertia), 2);
    s.Set(es::kFlexOmega, omega);
    const double omegaKh = R(in.FrontSubgradeModulus * omega, 2);
    s.Set(es::kFlexOmegaKh, omegaKh);
    res.OmegaKh = omegaKh;
    const double ratio = R(checked::Div(depth, height), 2);
    s.Set(es::kFlexRatio, ratio);
    if (omegaKh <= 0)
        throw CalcError("矢板壁のたわみ性の数値が正になりません（地盤反力係数・ヤング係数・断面二次モーメントを確かめてください）");
    const double required = R(5.0916 * checked::Pow(omegaKh, -0.2) - 0.2591, 2);
    s.Set(es::kFlexRequired, required);
    if (ratio >= required) {
        s.Set(es::kFlexSign, "≧");
        s.Set(es::kFlexPassDepth, depth);
        s.Set(es::kFlexPassLength, "(全長L=" + FormatNumber(res.PileLengthDesign, "#0.00") + "m)");
        s.DeleteRange(es::kFlexFailBlock, ShiftDirection::Left);
    } else {
        s.Set(es::kFlexSign, "<");
        s.Set(es::kFlexFailRequired, required);
        s.Set(es::kFlexFailRequired2, required);
        s.Set(es::kFlexFailHeight, height);
        res.EmbedDepthDesign = R(required * height, 2);
        s.Set(es::kFlexFailDepth, res.EmbedDepthDesign);
        // The required embedment is a minimum, not a length to round.
        res.PileLengthDesign = in.FrontPileTopLevel - basis.SeabedLevel + res.EmbedDepthDesign;
        s.Set(es::kFlexFailLength, res.PileLengthDesign);
        s.DeleteRange(es::kFlexPassBlock, ShiftDirection::Up);
    }
}

// Closes the moment tables up: unused rows of each block go, a passive
// block that fits below its active block on the same page moves up to it.
void TidyMomentSheet(SheetEdits& s, const int E[2][2])
{
    const int e00 = E[0][0], e01 = E[0][1], e10 = E[1][0], e11 = E[1][1];
    auto border = [&](int row) { s.SetTopBorderMedium(At("A", row) + ":" + At(ms::kRightEdge, row)); };
    DeleteRows(s, e00, ms::kClearTo, 42, ShiftDirection::Left);
    DeleteRows(s, e01, ms::kClearTo, 84, ShiftDirection::Left);
    border(e01);
    DeleteRows(s, e11, ms::kClearTo, 210, ShiftDirection::Left);
    border(e11);
    if (e10 > 124) {
        DeleteRows(s, e10, ms::kClearTo, 168, ShiftDirection::Left);
        if (e11 - 169 < 168 - e10)
            DeleteRows(s, e10, ms::kClearTo, 168, ShiftDirection::Up);
    } else {
        DeleteRows(s, e10, ms::kClearTo, 126, ShiftDirection::Left);
        DeleteRows(s, 127, ms::kClearTo, 168, ShiftDirection::Up);
        if (e11 - 169 < 126 - e10)
            DeleteRows(s, e10, ms::kClearTo, 126, ShiftDirection::Up);
    }
    border(e10);
    if (e01 - 43 < 42 - e00) {
        DeleteRows(s, e00, ms::kClearTo, 42, ShiftDirection::Up);
        // The passive block now shares the first page: the seismic blocks
        // follow from the top of the second.
        for (int i = 0; i < e00 - 2; ++i)
            s.DeleteRange(std::string("A43:") + ms::kCloseUpTo + "43", ShiftDirection::Up);
    }
    border(e00);
    s.Select("A1");
}

}  // namespace

std::vector<SheetEdits> CalcEmbedmentByMomentBalance(AnchoredWallRecords& records, const EarthPressureBasis& basis)
{
    const AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    ResultSummary& summary = records.Summary;

    SheetEdits moment{ms::kSheet, {}};
    summary.ResFrontPileKind = FrontPileKindText(in.FrontKind);
    summary.ResFrontPileType = in.FrontPileType;
    summary.ResFrontPileGrade = in.FrontPileGrade;

    int E[2][2] = {};
    for (int c = 0; c < 2; ++c) {
        int seabedRow = -1;
        for (int side = 0; side < 2; ++side)
            E[c][side] = MomentTable(moment, records, basis, c, side, seabedRow);
        FindBalanceRow(res, basis, c, seabedRow);
        if (res.BalanceRowFound[c][0] == -1)
            throw NoEmbedmentBalance("no moment balance in the soil below the seabed");
    }

    SheetEdits embed{es::kSheet, {}};
    for (int c = 0; c < 2; ++c)
        EmbedmentOfCase(embed, records, basis, c);

    embed.Set(es::kLengthNormal, res.PileLengthNormal);
    embed.Set(es::kLengthSeismic, res.PileLengthSeismic);
    double governing = 0;
    if (res.PileLengthNormal >= res.PileLengthSeismic) {
        embed.Set(es::kGoverningCase, "常時");
        governing = res.PileLengthNormal;
        res.EmbedDepthDesign = res.EmbedDepthNormal;
    } else {
        embed.Set(es::kGoverningCase, "地震時");
        governing = res.PileLengthSeismic;
        res.EmbedDepthDesign = res.EmbedDepthSeismic;
    }
    res.PileLengthDesign = RoundUpToHalfMetre(governing);
    embed.Set(es::kDesignLength, res.PileLengthDesign);

    if (basis.PortStandard && in.FrontKind == FrontPileKind::SteelPipeSheetPile) {
        JointLength(embed, records);
    } else {
        for (const char* shape : es::kJointShapes)
            embed.DeleteShape(shape);
        embed.DeleteRange(es::kJointBlock, ShiftDirection::Left);
    }

    if (basis.PortStandard)
        FlexibilityCheck(embed, records, basis);
    else
        embed.DeleteRange(es::kFlexBlock, ShiftDirection::Left);

    embed.Select("A1");
    summary.ResPileLengthText = FormatNumber(res.PileLengthDesign, "0.00");

    TidyMomentSheet(moment, E);
    return {std::move(moment), std::move(embed)};
}

}  // namespace sheet_pile_design
