/*
 * Designs the anchorage behind an anchored wall by the PHRI method (constants kPhriS or kPhriC) or
 * the Chang method, and turns the result into edits of the anchorage sheet. ComputeAnchorageWork
 * derives the section width and the two log terms, runs the chosen method, and has it find the
 * anchorage position by summing wedge widths into position tables. Along the way the method writes
 * its texts and values into rec.Summary. AnchorageSheetEdits then writes the result into cells and
 * removes the other method's template shapes and blocks. DesignAnchorageWork runs both in that
 * order.
 */
#include "sheet_pile_design/core/AnchorageDesign.h"

#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "numeric/PowerOfTen.h"
#include "sheet_pile_design/core/HalfMetre.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"

#include <cmath>
#include <string>

namespace sheet_pile_design {

namespace {

namespace L = layout::anchorage;
using layout::At;

// Both helpers go through the checked functions, so their failures are reported the same way as
// every other calculation step.
double Log10(double x) { return checked::Log(x) / std::log(10.0); }
double Pow10(double x) { return checked::Pow(10.0, x); }

// `count` characters of a UTF-8 text from the character `first` (1-based),
// as a text function of the window's lists counts them.
std::string Mid(const std::string& text, std::size_t first, std::size_t count)
{
    // Counts characters by skipping UTF-8 continuation bytes. Mid("ab×cd", 4, 2): × takes two
    // bytes, c is character 4 at byte 4, the text ends before character 6, and the result is "cd".
    // A start beyond the text gives an empty text.
    std::size_t ch = 0, begin = std::string::npos, end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;  // continuation byte
        ++ch;
        if (ch == first)
            begin = i;
        // `end` is the byte of the first character not wanted; if the text ends first, the copy
        // runs to its end.
        if (ch == first + count) {
            end = i;
            break;
        }
    }
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

// Pass is written as "≦" with "O.K", fail as ">" with "N.G".
const char* Sign(bool ok) { return ok ? "≦" : ">"; }
const char* Verdict(bool ok) { return ok ? "O.K" : "N.G"; }

// A check's sign, verdict and allowable value.
void WriteCheck(SheetEdits& e, const std::string& signCell, const std::string& verdictCell,
                const std::string& allowCell, bool ok, double allow)
{
    e.Set(signCell, Sign(ok));
    e.Set(verdictCell, Verdict(ok));
    e.Set(allowCell, allow);
}

// Constants of the PHRI exponents. n divides every term; c0, c1 and c2 start the moment, depth and
// displacement exponents; a3 scales log F in the moment exponent, and a0, a1 and a2 weight the
// displacement exponent's terms.
struct PhriConstants {
    int n;
    double c0, c1, c2;
    int a0, a1, a2, a3;
};
// kPhriS is used for AnchorMethod::PhriS; DesignByPhri takes kPhriC for any other PHRI method.
constexpr PhriConstants kPhriS{7, -0.05825, 0.53473, 0.38958, 4, 6, 10, 8};
constexpr PhriConstants kPhriC{5, -0.28846, 0.55205, 0.11328, 2, 6, 8, 6};

// ---------------------------------------------------------------- position

// One position table being filled: the next row, the room it may use and
// the running sum of the widths.
struct PositionTable {
    const L::PositionColumns& columns;
    // The sheet row the next line goes to; it advances once for each line added.
    int row;
    bool phri;   // the PHRI table jumps the caption rows of its next page
    int last;    // last row of its room
    AnchorageResult::PositionTable out{};

    // No room past `last`, nor, in the PHRI table, on the rows of the gap between its pages.
    bool HasRoom() const
    {
        if (row > last)
            return false;
        return !(phri && row >= L::kPhriTableGapFirst && row <= L::kPhriTableGapLast);
    }
    void Add(const char* wedge, double thickness, double angle)
    {
        // A full table aborts the whole design with CalcError instead of writing over the
        // following rows.
        if (!HasRoom())
            throw CalcError("控え工の位置計算の表が用意された行数を超えました");
        const double cot = FailureCotangent(angle);
        // Width = cot × thickness to two decimals. At 30°, cot is 1.73, so a 2.00 layer adds 3.46;
        // the sum adds these rounded widths.
        const double w = RoundHalfUp(cot * thickness, 2);
        out.lines.push_back({row, wedge, thickness, angle, cot, w});
        out.sum += w;
        ++row;
    }
    AnchorageResult::PositionTable Done()
    {
        // nextRow marks the first unused row, where the writers start closing up the table.
        out.nextRow = row;
        return std::move(out);
    }
};

// Part A: the wall's active wedge between the tie level and the seabed;
// part B: the anchorage's passive wedge from the tie level down to a third
// of `length` below it.
void FillPositionTable(PositionTable& t, const earth_pressure::EarthPressureTable& rows, int caseIndex,
                       double tieLevel, double seabedLevel, double length)
{
    const int n = rows.RowCount(caseIndex, 0);
    // Takes rows 0 to n of the case's first table, each counted at most once per part.
    for (int k = 0; k <= n; ++k) {
        const earth_pressure::EarthPressureRow& row = rows.Row(caseIndex, 0, k);
        // Active part: only layers lying wholly between the tie level and the seabed.
        if (row.TopLevel <= tieLevel && row.BottomLevel >= seabedLevel)
            t.Add(L::kActiveWedge, row.Thickness, row.ActiveFailureAngle);
    }
    // Passive bottom: tie level minus a third of `length`, rounded. Tie 1.00 and length 6.00 give
    // -1.00.
    const double p = RoundHalfUp(tieLevel - length / 3, 2);
    for (int k = 0; k <= n; ++k) {
        const earth_pressure::EarthPressureRow& row = rows.Row(caseIndex, 0, k);
        if (row.TopLevel <= tieLevel && row.TopLevel > p) {
            // A layer reaching below p counts only down to p. Top 0.50 and bottom -2.00 with p
            // -1.00 give 1.50.
            const double h = row.BottomLevel >= p ? row.Thickness : row.TopLevel - p;
            t.Add(L::kPassiveWedge, h, row.PassiveFailureAngle);
        }
        // Without this jump past the gap, the next passive Add would find no room and throw.
        if (t.phri && t.row == L::kPhriTableGapFirst)
            t.row = L::kPhriTableGapLast + 1;
    }
}

// Each line goes to the row it was given while filling, so gap jumps are kept.
void WritePositionTable(SheetEdits& e, const L::PositionColumns& columns, const AnchorageResult::PositionTable& t)
{
    for (const AnchorageResult::PositionLine& line : t.lines) {
        e.Set(At(columns.wedge, line.row), line.wedge);
        e.Set(At(columns.thickness, line.row), line.thickness);
        e.Set(At(columns.angle, line.row), line.angle);
        e.Set(At(columns.cotangent, line.row), line.cotangent);
        e.Set(At(columns.width, line.row), line.width);
    }
}

std::string Rows(const char* firstColumn, int firstRow, const char* lastColumn, int lastRow)
{
    // A range text made of two cell addresses joined by a colon.
    return At(firstColumn, firstRow) + ":" + At(lastColumn, lastRow);
}

// Deletes a tidy range unless it has become empty (a table that filled its
// room leaves nothing to close up).
void DeleteIfAny(SheetEdits& e, const char* c1, int r1, const char* c2, int r2, ShiftDirection direction)
{
    // r1 > r2 means the table used all its rows and leaves nothing to delete.
    if (r1 <= r2)
        e.DeleteRange(Rows(c1, r1, c2, r2), direction);
}

void PhriPosition(AnchorageResult::Phri& out, AnchoredWallRecords& rec, const AnchorageGround& ground,
                  double lmSeismic)
{
    // The PHRI table uses the seismic case (index 1) and may jump its page gap.
    PositionTable t{L::kPhriPosition, L::kPhriTableFirst, true, L::kPhriTableLast};
    FillPositionTable(t, ground.rows, 1, rec.Inputs.TieRodLevel, ground.seabedLevel, lmSeismic);
    out.position = t.Done();
    out.positionRounded = RoundUpToHalfMetre(out.position.sum);
    // The summary shows the rounded position, not the raw sum.
    rec.Summary.ResAnchorPositionText = FormatNumber(out.positionRounded, "#0.00");
}

void WritePhriPositionAndLayout(SheetEdits& e, const AnchorageResult::Phri& phri)
{
    WritePositionTable(e, L::kPhriPosition, phri.position);
    e.Set(L::PhriPositionSum, phri.position.sum);
    e.Set(L::PhriPosition, phri.positionRounded);

    // A PHRI sheet keeps none of the Chang figures, block or k captions.
    for (const char* shape : L::ChangFigures)
        e.DeleteShape(shape);
    e.DeleteRange(L::ChangBlock, ShiftDirection::Up);
    e.DeleteRange(L::ChangKCaptionLast, ShiftDirection::Left);
    e.DeleteRange(L::ChangKCaptionFirst, ShiftDirection::Left);

    const char* c1 = L::PhriTableColumnsFirst;
    const char* c2 = L::PhriTableColumnsLast;
    const int r = phri.position.nextRow;
    // If the table stopped early enough, or on the second page, the unused rows go up. Otherwise
    // the rest of the first page's rows are removed by a left shift, which keeps the row count,
    // and all the rows after the gap go up.
    if (r <= L::kPhriCloseUpLimit || r > L::kPhriTableGapFirst) {
        DeleteIfAny(e, c1, r, c2, L::kPhriTableLast, ShiftDirection::Up);
    } else {
        DeleteIfAny(e, c1, r, c2, L::kPhriTablePageEnd, ShiftDirection::Left);
        DeleteIfAny(e, c1, L::kPhriTableGapLast + 1, c2, L::kPhriTableLast, ShiftDirection::Up);
    }
    // Selecting last stops ApplySheetEdits from adding its own A1 selection.
    e.Select("A1");
}

void ChangPosition(AnchorageResult::Chang& out, AnchoredWallRecords& rec, const AnchorageGround& ground, double span)
{
    // Normal (case 0) and seismic (case 1) tables each fill their own row range; neither has a
    // gap.
    PositionTable normal{L::kChangPosition, L::kChangNormalFirst, false, L::kChangNormalLast};
    FillPositionTable(normal, ground.rows, 0, rec.Inputs.TieRodLevel, ground.seabedLevel, span);
    out.normal = normal.Done();
    PositionTable seismic{L::kChangPosition, L::kChangSeismicFirst, false, L::kChangSeismicLast};
    FillPositionTable(seismic, ground.rows, 1, rec.Inputs.TieRodLevel, ground.seabedLevel, span);
    out.seismic = seismic.Done();

    // Equal sums count as seismic.
    out.seismicGoverns = out.seismic.sum >= out.normal.sum;
    // The governing table's sum is rounded up to a half metre with RoundUpToHalfMetre.
    out.positionRounded = RoundUpToHalfMetre(out.seismicGoverns ? out.seismic.sum : out.normal.sum);
    rec.Summary.ResAnchorPositionText = FormatNumber(out.positionRounded, "#0.00");
}

void WriteChangPositionAndLayout(SheetEdits& e, const AnchorageResult::Chang& chang)
{
    WritePositionTable(e, L::kChangPosition, chang.normal);
    // The last row used, read before the seismic table is written; the deletions below start after
    // it.
    const int lastNormal = chang.normal.nextRow - 1;
    WritePositionTable(e, L::kChangPosition, chang.seismic);
    const int lastSeismic = chang.seismic.nextRow - 1;

    e.Set(L::ChangNormalSum, chang.normal.sum);
    e.Set(L::ChangSeismicSum, chang.seismic.sum);
    e.Set(L::ChangGoverningCase, chang.seismicGoverns ? "地震時" : "常時");
    e.Set(L::ChangPosition, chang.positionRounded);

    e.SetTopBorderMedium(L::ChangHeaderClose);
    e.DeleteShape(L::PhriFigure);
    // One cell is inserted at ChangInsertRow for each unused normal row, matching the number of
    // rows the next deletion removes. For example, two unused rows give two insertions and two
    // deleted rows.
    for (int j = lastNormal + 1; j <= L::kChangNormalLast; ++j)
        e.InsertCellsDown(L::ChangInsertRow);
    DeleteIfAny(e, L::ChangTableColumnsFirst, lastNormal + 1, L::ChangTableColumnsLast, L::kChangNormalLast, ShiftDirection::Up);
    DeleteIfAny(e, L::ChangTableColumnsFirst, lastSeismic + 1, L::ChangTableColumnsLast, L::kChangSeismicLast,
                ShiftDirection::Up);
    // The Chang layout drops the PHRI figure and block.
    e.DeleteRange(L::PhriBlock, ShiftDirection::Left);
    e.Select("A1");
}

// ---------------------------------------------------------------- methods

AnchorageResult::Phri DesignByPhri(AnchoredWallRecords& rec, const AnchorageGround& ground, double l1, double l2,
                                   AnchorAllowables allow)
{
    const AnchoredWallInputs& in = rec.Inputs;
    ResultSummary& sum = rec.Summary;
    // Any method other than PhriS takes the kPhriC set.
    const PhriConstants& k = in.Method == AnchorMethod::PhriS ? kPhriS : kPhriC;
    const double n = k.n;
    AnchorageResult::Phri out;
    out.n = n;
    out.c0 = k.c0;
    out.c1 = k.c1;
    out.c2 = k.c2;
    out.a0 = k.a0;
    out.a1 = k.a1;
    out.a2 = k.a2;
    out.a3 = k.a3;
    // Index 0 is the normal case and 1 the seismic case in these arrays and in out.cases.
    const double force[2] = {rec.Results.TieForceNormal, rec.Results.TieForceSeismic};
    const double ya[2] = {in.AnchorAllowDispNormal, in.AnchorAllowDispSeismic};
    const double sa[2] = {allow.normal, allow.seismic};
    const double z = in.AnchorModulusCorroded;

    for (int i = 0; i < 2; ++i) {
        AnchorageResult::PhriCase& r = out.cases[static_cast<std::size_t>(i)];
        r.perMetre = in.Type() == AnchorType::SteelSheetPile;
        r.tieForce = force[i];
        // A steel sheet pile anchorage works per metre: 300 kN at a 2.00 m spacing gives F = 150.
        r.force = r.perMetre ? checked::Div(force[i], in.TieRodSpacing) : force[i];
        // Every exponent below uses this log rounded to six decimals, which the sheet also shows.
        r.logForce = RoundHalfUp(Log10(r.force), 6);
        const double lt = r.logForce;

        r.mExp = RoundHalfUp(l1 / n + k.c0 - 2 * l2 / n + k.a3 * lt / n, 6);
        r.maxMoment = RoundHalfUp(Pow10(r.mExp), 2);

        r.lExp = RoundHalfUp(l1 / n + k.c1 - 2 * l2 / n + lt / n, 6);
        r.lm = RoundHalfUp(Pow10(r.lExp), 2);

        r.yExp = RoundHalfUp(k.c2 - k.a0 * l1 / n - k.a1 * l2 / n + k.a2 * lt / n, 6);
        // Displacement is kept to four decimals, and yCm to one decimal: y 0.0123 gives 1.2,
        // compared with the allowance.
        r.y = RoundHalfUp(Pow10(r.yExp), 4);
        r.yCm = RoundHalfUp(100 * r.y, 1);
        (i == 0 ? sum.ResAnchorDispNormalText : sum.ResAnchorDispSeismicText) = FormatNumber(r.yCm, "#0.00");
        (i == 0 ? sum.ResAnchorAllowDispNormalText : sum.ResAnchorAllowDispSeismicText) =
            FormatNumber(ya[i], "#0.0");
        r.allowDisp = ya[i];
        // A value equal to the allowance passes.
        r.dispOk = !(r.yCm > ya[i]);

        // Stress = 1000 × M / Z to one decimal, the corroded section modulus.
        r.stress = RoundHalfUp(checked::Div(1000 * r.maxMoment, z), 1);
        r.allow = sa[i];
        r.stressOk = !(r.stress > sa[i]);
        (i == 0 ? sum.ResAnchorStressNormal : sum.ResAnchorStressSeismic) = r.stress;
        (i == 0 ? sum.ResAnchorAllowNormal : sum.ResAnchorAllowSeismic) = sa[i];
    }

    // Required embedded length from the larger characteristic depth; equal
    // depths count as the seismic case.
    const double lm[2] = {out.cases[0].lm, out.cases[1].lm};
    out.normalGoverns = lm[0] > lm[1];
    out.governingLm = out.normalGoverns ? lm[0] : lm[1];
    // Required length is 1.5 × the governing depth. A depth of 2.50 gives 3.75.
    out.required = RoundHalfUp(1.5 * out.governingLm, 2);
    sum.ResAnchorSpanText = FormatNumber(out.required, "#0.00");
    out.head = in.AnchorTopLevel - in.TieRodLevel;
    // Head plus required length, before the half-metre step. Top 2.00, tie 1.00 and required 3.75
    // give 4.75.
    out.raw = RoundHalfUp(out.head + out.required, 2);
    out.design = RoundUpToHalfMetre(out.raw);
    sum.ResAnchorLengthText = FormatNumber(out.design, "#0.00");

    // The position uses the seismic depth, whichever case governed above.
    PhriPosition(out, rec, ground, lm[1]);
    return out;
}

void WritePhri(SheetEdits& e, const AnchorageResult::Phri& phri, const AnchoredWallInputs& in, double l1, double l2,
               double width)
{
    // PhriCell shifts each of these cells to case i.
    const L::PhriCells c;
    e.Set(L::PhriWidth, width);
    const double n = phri.n;
    for (int i = 0; i < 2; ++i) {
        auto at = [i](const char* cell) { return L::PhriCell(cell, i); };
        const AnchorageResult::PhriCase& r = phri.cases[static_cast<std::size_t>(i)];
        e.Set(at(c.force), r.force);
        e.Set(at(c.logForce), r.logForce);
        // Only per-metre forces get the kN/m unit and the text dividing T by s.
        if (r.perMetre) {
            e.Set(at(c.forceUnit), "kN/m");
            e.Set(at(c.forceDivision), "（F ＝ T／s ＝ " + FormatNumber(r.tieForce, "0.00") + " kN／" +
                                           FormatNumber(in.TieRodSpacing, "0.00") + " m）");
        }

        e.Set(at(c.mC0), phri.c0);
        e.Set(at(c.mL1), l1);
        e.Set(at(c.mL2), l2);
        e.Set(at(c.mLT), r.logForce);
        // n is repeated in each cell of the formula that divides by it.
        for (const char* cell : c.mN)
            e.Set(at(cell), n);
        e.Set(at(c.mA3), static_cast<double>(phri.a3));
        e.Set(at(c.mExp), r.mExp);
        e.Set(at(c.mMax), r.maxMoment);

        e.Set(at(c.lC1), phri.c1);
        e.Set(at(c.lL1), l1);
        e.Set(at(c.lL2), l2);
        e.Set(at(c.lLT), r.logForce);
        for (const char* cell : c.lN)
            e.Set(at(cell), n);
        e.Set(at(c.lExp), r.lExp);
        e.Set(at(c.lm), r.lm);

        e.Set(at(c.yC2), phri.c2);
        e.Set(at(c.yL1), l1);
        e.Set(at(c.yL2), l2);
        e.Set(at(c.yLT), r.logForce);
        for (const char* cell : c.yN)
            e.Set(at(cell), n);
        e.Set(at(c.yA0), static_cast<double>(phri.a0));
        e.Set(at(c.yA1), static_cast<double>(phri.a1));
        e.Set(at(c.yA2), static_cast<double>(phri.a2));
        e.Set(at(c.yExp), r.yExp);
        e.Set(at(c.y), r.y);
        e.Set(at(c.yCm), r.yCm);

        WriteCheck(e, at(c.dispSign), at(c.dispVerdict), at(c.dispAllow), r.dispOk, r.allowDisp);

        e.Set(at(c.sMoment), r.maxMoment);
        e.Set(at(c.sModulus), in.AnchorModulusCorroded);
        e.Set(at(c.stress), r.stress);
        WriteCheck(e, at(c.stressSign), at(c.stressVerdict), at(c.stressAllow), r.stressOk, r.allow);
    }

    // The written case follows normalGoverns, so equal depths read 地震時.
    e.Set(L::PhriGoverningCase, phri.normalGoverns ? "常時" : "地震時");
    e.Set(L::PhriGoverningLm, phri.governingLm);
    e.Set(L::PhriRequiredLength, phri.required);
    e.Set(L::PhriTopLevel, in.AnchorTopLevel);
    e.Set(L::PhriHeadDepth, phri.head);
    e.Set(L::PhriHeadDepth2, phri.head);
    e.Set(L::PhriRequiredLength2, phri.required);
    e.Set(L::PhriRawLength, phri.raw);
    e.Set(L::PhriDesignLength, phri.design);
    e.Set(L::PhriDesignLength2, phri.design);
    // The member text is the anchorage type and section joined by "-".
    e.Set(L::PhriMember, in.AnchorTypeText + "-" + in.AnchorSection);

    WritePhriPositionAndLayout(e, phri);
}

AnchorageResult::Chang DesignByChang(AnchoredWallRecords& rec, const AnchorageGround& ground, double width,
                                     AnchorAllowables allow)
{
    const AnchoredWallInputs& in = rec.Inputs;
    ResultSummary& sum = rec.Summary;
    AnchorageResult::Chang out;

    const double k = in.LateralResistanceK;
    const double young = in.AnchorYoungModulus;
    const double inertia = in.AnchorInertiaCorroded;
    const double z = in.AnchorModulusCorroded;
    out.k = k;
    out.width = width;
    // These texts are written in power-of-ten form; FormatPowerOfTen receives young × 1,000,000
    // and inertia / 100,000,000.
    out.young = FormatPowerOfTen(young * 1000000, "0.0");
    out.inertia = FormatPowerOfTen(inertia / 100000000, "0.00");

    const double stiffness = young * inertia / 100;  // kN·m2
    const double beta =
        RoundHalfUp(checked::Sqrt(checked::Sqrt(checked::Div(k * width / 1000, 4 * stiffness))), 3);
    out.beta = beta;
    // Span = 3.14 / β to two decimals. β 0.500 gives 6.28.
    out.span = RoundHalfUp(checked::Div(3.14, beta), 2);

    const double ap[2] = {rec.Results.TieReactionNormal, rec.Results.TieReactionSeismic};
    const double ya[2] = {in.AnchorAllowDispNormal, in.AnchorAllowDispSeismic};
    const double sa[2] = {allow.normal, allow.seismic};
    out.modulus = FormatPowerOfTen(z / 100000000, "0.00");
    for (int i = 0; i < 2; ++i) {
        AnchorageResult::ChangCase& r = out.cases[static_cast<std::size_t>(i)];
        r.reaction = ap[i];
        // M = 0.322 × P / β to one decimal. P 100 with β 0.500 gives 64.4.
        r.maxMoment = RoundHalfUp(checked::Div(0.322 * ap[i], beta), 1);
        // y = P / (2 EI β³), to four decimals.
        r.y = RoundHalfUp(checked::Div(ap[i], beta * beta * beta * (2 * stiffness)), 4);
        r.yCm = RoundHalfUp(100 * r.y, 2);
        r.allowDisp = ya[i];
        r.dispOk = !(r.yCm > ya[i]);
        (i == 0 ? sum.ResAnchorDispNormalText : sum.ResAnchorDispSeismicText) = FormatNumber(r.yCm, "#0.00");
        (i == 0 ? sum.ResAnchorAllowDispNormalText : sum.ResAnchorAllowDispSeismicText) =
            FormatNumber(ya[i], "#0.0");

        // Stress = 1e8 × M / Z rounded to a whole number, then divided by 1e5. This is 1000 × M /
        // Z, as in PHRI, but rounded twice.
        r.stressRaw = RoundHalfUp(100000000 * checked::Div(r.maxMoment, z), 0);
        r.stress = RoundHalfUp(r.stressRaw / 100000, 1);
        r.allow = sa[i];
        r.stressOk = !(r.stress > sa[i]);
        (i == 0 ? sum.ResAnchorStressNormal : sum.ResAnchorStressSeismic) = r.stress;
        (i == 0 ? sum.ResAnchorAllowNormal : sum.ResAnchorAllowSeismic) = sa[i];
    }

    // No factor 1.5 and no rounding of the sum before the half-metre step.
    out.head = in.AnchorTopLevel - in.TieRodLevel;
    // Top + span − tie, the same as head + span without rounding.
    out.raw = in.AnchorTopLevel + out.span - in.TieRodLevel;
    out.design = RoundUpToHalfMetre(out.raw);
    sum.ResAnchorSpanText = FormatNumber(out.span, "#0.00");
    sum.ResAnchorLengthText = FormatNumber(out.design, "#0.00");

    // The span is the length here, so the passive wedge reaches a third of the span below the tie
    // level.
    ChangPosition(out, rec, ground, out.span);
    return out;
}

void WriteChang(SheetEdits& e, const AnchorageResult::Chang& chang, const AnchoredWallInputs& in)
{
    // The Chang layout first moves the k caption and removes the L::LogRows range, shifting left.
    e.CutPaste(L::ChangKCaptionSource, L::ChangKCaptionTarget);
    e.DeleteRange(L::LogRows, ShiftDirection::Left);

    e.Set(L::ChangK, chang.k);
    e.Set(L::ChangWidth, chang.width);
    // The Young's modulus text and the inertia text each go to three cells.
    for (int j = 0; j < 3; ++j) {
        e.Set(L::ChangYoungPower[j], chang.young);
        e.Set(L::ChangInertiaPower[j], chang.inertia);
    }
    e.Set(L::ChangBeta, chang.beta);
    e.Set(L::ChangBeta2, chang.beta);
    e.Set(L::ChangSpan, chang.span);

    const L::ChangCaseCells* cells[2] = {&L::kChangNormal, &L::kChangSeismic};
    for (int i = 0; i < 2; ++i) {
        const L::ChangCaseCells& c = *cells[i];
        const AnchorageResult::ChangCase& r = chang.cases[static_cast<std::size_t>(i)];
        // Only the seismic case also writes the span to ChangSpanSeismic.
        if (i == 1)
            e.Set(L::ChangSpanSeismic, chang.span);
        e.Set(c.reaction, r.reaction);
        e.Set(c.beta, chang.beta);
        e.Set(c.moment, r.maxMoment);
        e.Set(c.reaction2, r.reaction);
        e.Set(c.beta2, chang.beta);
        e.Set(c.y, r.y);
        e.Set(c.yCm, r.yCm);
        WriteCheck(e, c.dispSign, c.dispVerdict, c.dispAllow, r.dispOk, r.allowDisp);

        e.Set(c.modulusPower, chang.modulus);
        e.Set(c.moment2, r.maxMoment);
        e.Set(c.stressRaw, r.stressRaw);
        e.Set(c.stress, r.stress);
        WriteCheck(e, c.stressSign, c.stressVerdict, c.stressAllow, r.stressOk, r.allow);
    }

    e.Set(L::ChangTopLevel, in.AnchorTopLevel);
    e.Set(L::ChangHeadDepth, chang.head);
    e.Set(L::ChangHeadDepth2, chang.head);
    e.Set(L::ChangSpanInLength, chang.span);
    e.Set(L::ChangRawLength, chang.raw);
    e.Set(L::ChangDesignLength, chang.design);
    e.Set(L::ChangMember, in.AnchorTypeText + "-" + in.AnchorSection);
    e.Set(L::ChangDesignLength2, chang.design);

    WriteChangPositionAndLayout(e, chang);
}

}  // namespace

AnchorAllowables AnchorAllowableStress(const std::string& grade)
{
    // An unknown grade gives a value-initialised AnchorAllowables.
    const SteelGrade* g =
        FindSteelGrade(grade, {SteelMember::PipePile, SteelMember::HBeam, SteelMember::SheetPile});
    return g ? g->allow : AnchorAllowables{};
}

double AnchorSectionWidth(const AnchoredWallInputs& in, const AnchoredWallFormTexts& window)
{
    const double c = in.AnchorCorrosion;
    switch (in.Type()) {
    case AnchorType::SteelSheetPile:
        // A sheet pile anchorage is designed per 1000 of width, with no corrosion deduction.
        return 1000;
    case AnchorType::HBeam:
        // The width of "その他" comes from the second text box. Corrosion is taken off both faces:
        // 300 with a corrosion of 1 gives 298.
        if (window.Cmb控え使用杭 == "その他")
            return RunValueOfText(window.Txt控え杭[1]) - 2 * c;
        // The flange width of a size "HHH×BBB×t1×t2".
        return RunValueOfText(Mid(in.AnchorSection, 5, 7)) - 2 * c;
    case AnchorType::SteelPipe:
        // A pipe's width comes from window.Txt控Fai, less corrosion on both faces.
        return RunValueOfText(window.Txt控Fai) - 2 * c;
    case AnchorType::Other:
        break;
    }
    // AnchorType::Other gives a width of 0.
    return 0;
}

double FailureCotangent(double degrees)
{
    // A zero angle gives 0 instead of dividing by tan 0.
    if (degrees == 0)
        return 0;
    // Degrees become radians before the tangent. 30° gives 1 / 0.57735 ≈ 1.73.
    return RoundHalfUp(checked::Div(1.0, checked::Tan(degrees * 3.1415926 / 180)), 2);
}

AnchorageResult ComputeAnchorageWork(AnchoredWallRecords& rec, const AnchoredWallFormTexts& window,
                                     const AnchorageGround& ground)
{
    const AnchoredWallInputs& in = rec.Inputs;
    ResultSummary& sum = rec.Summary;
    AnchorageResult out;

    // The result window's anchorage texts are filled before either method runs.
    sum.ResAnchorMethod = AnchorMethodText(in.Method);
    sum.ResAnchorType = in.AnchorTypeText;
    sum.ResAnchorSection = in.AnchorSection;
    sum.ResAnchorGrade = in.AnchorGrade;

    out.allow = AnchorAllowableStress(in.AnchorGrade);
    // The log terms l1 and l2 feed the PHRI exponents and are written to the sheet whichever
    // method runs.
    out.logStiffness = RoundHalfUp(Log10(in.AnchorYoungModulus * in.AnchorInertiaCorroded / 100), 6);
    out.width = AnchorSectionWidth(in, window);
    out.logResistance = RoundHalfUp(Log10(in.LateralResistanceK * out.width / 1000), 6);

    // AnchorMethod::Chang selects Chang; every other method uses PHRI.
    out.byChang = in.Method == AnchorMethod::Chang;
    if (out.byChang)
        out.chang = DesignByChang(rec, ground, out.width, out.allow);
    else
        out.phri = DesignByPhri(rec, ground, out.logStiffness, out.logResistance, out.allow);
    return out;
}

SheetEdits AnchorageSheetEdits(const AnchorageResult& result, const AnchoredWallInputs& in)
{
    // The cells both methods share are written first; the method's writer then fills its own cells
    // and closes up the layout.
    SheetEdits e{L::kSheet, {}};
    e.Set(L::Type, in.AnchorTypeText);
    e.Set(L::Section, in.AnchorSection);
    e.Set(L::Grade, in.AnchorGrade);
    e.Set(L::Method, AnchorMethodText(in.Method));

    e.Set(L::AllowNormal, result.allow.normal);
    e.Set(L::AllowSeismic, result.allow.seismic);
    e.Set(L::AllowDispNormal, in.AnchorAllowDispNormal);
    e.Set(L::AllowDispSeismic, in.AnchorAllowDispSeismic);
    e.Set(L::Corrosion, in.AnchorCorrosion);
    e.Set(L::Modulus, in.AnchorModulusCorroded);
    e.Set(L::Inertia, in.AnchorInertiaCorroded);
    e.Set(L::Young, in.AnchorYoungModulus);
    e.Set(L::LateralK, in.LateralResistanceK);
    e.Set(L::LogStiffness, result.logStiffness);
    e.Set(L::LogResistance, result.logResistance);

    if (result.byChang)
        WriteChang(e, result.chang, in);
    else
        WritePhri(e, result.phri, in, result.logStiffness, result.logResistance, result.width);
    return e;
}

SheetEdits DesignAnchorageWork(AnchoredWallRecords& rec, const AnchoredWallFormTexts& window,
                               const AnchorageGround& ground)
{
    // All calculation, including rec.Summary, is done before any sheet edit is built.
    const AnchorageResult result = ComputeAnchorageWork(rec, window, ground);
    return AnchorageSheetEdits(result, rec.Inputs);
}

}  // namespace sheet_pile_design
