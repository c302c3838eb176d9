#include "sheet_pile_design/core/AnchorageDesign.h"

#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/HalfMetre.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"

#include <cmath>
#include <string>

namespace sheet_pile_design {

namespace {

namespace L = layout::anchorage;
using layout::At;

double Log10(double x) { return checked::Log(x) / std::log(10.0); }
double Pow10(double x) { return checked::Pow(10.0, x); }

// `count` characters of a UTF-8 text from the character `first` (1-based),
// as a text function of the window's lists counts them.
std::string Mid(const std::string& text, std::size_t first, std::size_t count)
{
    std::size_t ch = 0, begin = std::string::npos, end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80)
            continue;  // continuation byte
        ++ch;
        if (ch == first)
            begin = i;
        if (ch == first + count) {
            end = i;
            break;
        }
    }
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin);
}

// Mantissa and exponent of a number in scientific notation, as two texts.
struct Scientific {
    std::string mantissa;
    std::string exponent;
};
Scientific Split(double value, const char* pattern, std::size_t mantissaLength)
{
    const std::string t = FormatNumber(value, pattern);
    return {t.substr(0, mantissaLength), t.size() >= 3 ? t.substr(t.size() - 3) : t};
}

const char* Sign(bool ok) { return ok ? "≦" : ">"; }
const char* Verdict(bool ok) { return ok ? "O.K" : "N.G"; }

struct PhriConstants {
    int n;
    double c0, c1, c2;
    int a0, a1, a2, a3;
};
constexpr PhriConstants kPhriS{7, -0.05825, 0.53473, 0.38958, 4, 6, 10, 8};
constexpr PhriConstants kPhriC{5, -0.28846, 0.55205, 0.11328, 2, 6, 8, 6};

// ---------------------------------------------------------------- position

// One position table being filled: the next row, the room it may use and
// the running sum of the widths.
struct PositionTable {
    const L::PositionColumns& columns;
    int row;
    bool phri;   // the PHRI table jumps the caption rows of its next page
    int last;    // last row of its room
    double sum = 0;

    bool HasRoom() const
    {
        if (row > last)
            return false;
        return !(phri && row >= L::kPhriTableGapFirst && row <= L::kPhriTableGapLast);
    }
    void Write(SheetEdits& e, const char* wedge, double thickness, double angle)
    {
        if (!HasRoom())
            throw CalcError("控え工の位置計算の表が用意された行数を超えました");
        const double cot = FailureCotangent(angle);
        const double w = RoundHalfUp(cot * thickness, 2);
        e.Set(At(columns.wedge, row), wedge);
        e.Set(At(columns.thickness, row), thickness);
        e.Set(At(columns.angle, row), angle);
        e.Set(At(columns.cotangent, row), cot);
        e.Set(At(columns.width, row), w);
        sum += w;
        ++row;
    }
};

// Part A: the wall's active wedge between the tie level and the seabed;
// part B: the anchorage's passive wedge from the tie level down to a third
// of `length` below it.
void FillPositionTable(SheetEdits& e, PositionTable& t, const earth_pressure::EarthPressureTable& rows,
                       int caseIndex, double tieLevel, double seabedLevel, double length)
{
    const int n = rows.RowCount(caseIndex, 0);
    for (int k = 0; k <= n; ++k) {
        const earth_pressure::EarthPressureRow& row = rows.Row(caseIndex, 0, k);
        if (row.TopLevel <= tieLevel && row.BottomLevel >= seabedLevel)
            t.Write(e, L::kActiveWedge, row.Thickness, row.ActiveFailureAngle);
    }
    const double p = RoundHalfUp(tieLevel - length / 3, 2);
    for (int k = 0; k <= n; ++k) {
        const earth_pressure::EarthPressureRow& row = rows.Row(caseIndex, 0, k);
        if (row.TopLevel <= tieLevel && row.TopLevel > p) {
            const double h = row.BottomLevel >= p ? row.Thickness : row.TopLevel - p;
            t.Write(e, L::kPassiveWedge, h, row.PassiveFailureAngle);
        }
        if (t.phri && t.row == L::kPhriTableGapFirst)
            t.row = L::kPhriTableGapLast + 1;
    }
}

std::string Rows(const char* firstColumn, int firstRow, const char* lastColumn, int lastRow)
{
    return At(firstColumn, firstRow) + ":" + At(lastColumn, lastRow);
}

// Deletes a tidy range unless it has become empty (a table that filled its
// room leaves nothing to close up).
void DeleteIfAny(SheetEdits& e, const char* c1, int r1, const char* c2, int r2, ShiftDirection direction)
{
    if (r1 <= r2)
        e.DeleteRange(Rows(c1, r1, c2, r2), direction);
}

void PhriPositionAndLayout(SheetEdits& e, AnchoredWallRecords& rec, const AnchorageGround& ground,
                           double lmSeismic)
{
    PositionTable t{L::kPhriPosition, L::kPhriTableFirst, true, L::kPhriTableLast};
    FillPositionTable(e, t, ground.rows, 1, rec.Inputs.TieRodLevel, ground.seabedLevel, lmSeismic);
    e.Set(L::PhriPositionSum, t.sum);
    const double position = RoundUpToHalfMetre(t.sum);
    rec.Summary.ResAnchorPositionText = FormatNumber(position, "#0.00");
    e.Set(L::PhriPosition, position);

    for (const char* shape : L::ChangFigures)
        e.DeleteShape(shape);
    e.DeleteRange(L::ChangBlock, ShiftDirection::Up);
    e.DeleteRange(L::ChangKCaptionLast, ShiftDirection::Left);
    e.DeleteRange(L::ChangKCaptionFirst, ShiftDirection::Left);

    const char* c1 = L::PhriTableColumnsFirst;
    const char* c2 = L::PhriTableColumnsLast;
    const int r = t.row;
    if (r <= L::kPhriCloseUpLimit || r > L::kPhriTableGapFirst) {
        DeleteIfAny(e, c1, r, c2, L::kPhriTableLast, ShiftDirection::Up);
    } else {
        DeleteIfAny(e, c1, r, c2, L::kPhriTablePageEnd, ShiftDirection::Left);
        DeleteIfAny(e, c1, L::kPhriTableGapLast + 1, c2, L::kPhriTableLast, ShiftDirection::Up);
    }
    e.Select("A1");
}

void ChangPositionAndLayout(SheetEdits& e, AnchoredWallRecords& rec, const AnchorageGround& ground, double span)
{
    PositionTable normal{L::kChangPosition, L::kChangNormalFirst, false, L::kChangNormalLast};
    FillPositionTable(e, normal, ground.rows, 0, rec.Inputs.TieRodLevel, ground.seabedLevel, span);
    const int lastNormal = normal.row - 1;
    PositionTable seismic{L::kChangPosition, L::kChangSeismicFirst, false, L::kChangSeismicLast};
    FillPositionTable(e, seismic, ground.rows, 1, rec.Inputs.TieRodLevel, ground.seabedLevel, span);
    const int lastSeismic = seismic.row - 1;

    e.Set(L::ChangNormalSum, normal.sum);
    e.Set(L::ChangSeismicSum, seismic.sum);
    const bool seismicGoverns = seismic.sum >= normal.sum;
    e.Set(L::ChangGoverningCase, seismicGoverns ? "地震時" : "常時");
    const double position = RoundUpToHalfMetre(seismicGoverns ? seismic.sum : normal.sum);
    e.Set(L::ChangPosition, position);
    rec.Summary.ResAnchorPositionText = FormatNumber(position, "#0.00");

    e.SetTopBorderMedium(L::ChangHeaderClose);
    e.DeleteShape(L::PhriFigure);
    for (int j = lastNormal + 1; j <= L::kChangNormalLast; ++j)
        e.InsertCellsDown(L::ChangInsertRow);
    DeleteIfAny(e, L::ChangTableColumnsFirst, lastNormal + 1, L::ChangTableColumnsLast, L::kChangNormalLast, ShiftDirection::Up);
    DeleteIfAny(e, L::ChangTableColumnsFirst, lastSeismic + 1, L::ChangTableColumnsLast, L::kChangSeismicLast,
                ShiftDirection::Up);
    e.DeleteRange(L::PhriBlock, ShiftDirection::Left);
    e.Select("A1");
}

// ---------------------------------------------------------------- methods

void DesignByPhri(SheetEdits& e, AnchoredWallRecords& rec, const AnchorageGround& ground, double l1, double l2,
                  AnchorAllowables allow)
{
    const AnchoredWallInputs& in = rec.Inputs;
    ResultSummary& sum = rec.Summary;
    const PhriConstants& k = in.Method == AnchorMethod::PhriS ? kPhriS : kPhriC;
    const double n = k.n;
    const L::PhriCells c;
    const double force[2] = {rec.Results.TieForceNormal, rec.Results.TieForceSeismic};
    const double ya[2] = {in.AnchorAllowDispNormal, in.AnchorAllowDispSeismic};
    const double sa[2] = {allow.normal, allow.seismic};
    const double z = in.AnchorModulusCorroded;
    double lm[2] = {0, 0};

    for (int i = 0; i < 2; ++i) {
        auto at = [i](const char* cell) { return L::PhriCell(cell, i); };
        const bool perMetre = in.Type() == AnchorType::SteelSheetPile;
        const double f = perMetre ? checked::Div(force[i], in.TieRodSpacing) : force[i];
        const double lt = RoundHalfUp(Log10(f), 6);
        e.Set(at(c.force), f);
        e.Set(at(c.logForce), lt);
        if (perMetre) {
            e.Set(at(c.forceUnit), "kN/m");
            e.Set(at(c.forceDivision), "（F ＝ T／s ＝ " + FormatNumber(force[i], "0.00") + " kN／" +
                                           FormatNumber(in.TieRodSpacing, "0.00") + " m）");
        }

        const double em = RoundHalfUp(l1 / n + k.c0 - 2 * l2 / n + k.a3 * lt / n, 6);
        const double mmax = RoundHalfUp(Pow10(em), 2);
        e.Set(at(c.mC0), k.c0);
        e.Set(at(c.mL1), l1);
        e.Set(at(c.mL2), l2);
        e.Set(at(c.mLT), lt);
        for (const char* cell : c.mN)
            e.Set(at(cell), n);
        e.Set(at(c.mA3), static_cast<double>(k.a3));
        e.Set(at(c.mExp), em);
        e.Set(at(c.mMax), mmax);

        const double el = RoundHalfUp(l1 / n + k.c1 - 2 * l2 / n + lt / n, 6);
        lm[i] = RoundHalfUp(Pow10(el), 2);
        e.Set(at(c.lC1), k.c1);
        e.Set(at(c.lL1), l1);
        e.Set(at(c.lL2), l2);
        e.Set(at(c.lLT), lt);
        for (const char* cell : c.lN)
            e.Set(at(cell), n);
        e.Set(at(c.lExp), el);
        e.Set(at(c.lm), lm[i]);

        const double ey = RoundHalfUp(k.c2 - k.a0 * l1 / n - k.a1 * l2 / n + k.a2 * lt / n, 6);
        const double y = RoundHalfUp(Pow10(ey), 4);
        const double ycm = RoundHalfUp(100 * y, 1);
        e.Set(at(c.yC2), k.c2);
        e.Set(at(c.yL1), l1);
        e.Set(at(c.yL2), l2);
        e.Set(at(c.yLT), lt);
        for (const char* cell : c.yN)
            e.Set(at(cell), n);
        e.Set(at(c.yA0), static_cast<double>(k.a0));
        e.Set(at(c.yA1), static_cast<double>(k.a1));
        e.Set(at(c.yA2), static_cast<double>(k.a2));
        e.Set(at(c.yExp), ey);
        e.Set(at(c.y), y);
        e.Set(at(c.yCm), ycm);
        (i == 0 ? sum.ResAnchorDispNormalText : sum.ResAnchorDispSeismicText) = FormatNumber(ycm, "#0.00");
        (i == 0 ? sum.ResAnchorAllowDispNormalText : sum.ResAnchorAllowDispSeismicText) =
            FormatNumber(ya[i], "#0.0");

        const bool dispOk = !(ycm > ya[i]);
        e.Set(at(c.dispSign), Sign(dispOk));
        e.Set(at(c.dispVerdict), Verdict(dispOk));
        e.Set(at(c.dispAllow), ya[i]);

        const double stress = RoundHalfUp(checked::Div(1000 * mmax, z), 1);
        e.Set(at(c.sMoment), mmax);
        e.Set(at(c.sModulus), z);
        e.Set(at(c.stress), stress);
        const bool stressOk = !(stress > sa[i]);
        e.Set(at(c.stressSign), Sign(stressOk));
        e.Set(at(c.stressVerdict), Verdict(stressOk));
        e.Set(at(c.stressAllow), sa[i]);
        (i == 0 ? sum.ResAnchorStressNormal : sum.ResAnchorStressSeismic) = stress;
        (i == 0 ? sum.ResAnchorAllowNormal : sum.ResAnchorAllowSeismic) = sa[i];
    }

    // Required embedded length from the larger characteristic depth; equal
    // depths count as the seismic case.
    const bool normalGoverns = lm[0] > lm[1];
    e.Set(L::PhriGoverningCase, normalGoverns ? "常時" : "地震時");
    const double governing = normalGoverns ? lm[0] : lm[1];
    e.Set(L::PhriGoverningLm, governing);
    const double required = RoundHalfUp(1.5 * governing, 2);
    e.Set(L::PhriRequiredLength, required);
    sum.ResAnchorSpanText = FormatNumber(required, "#0.00");
    const double head = in.AnchorTopLevel - in.TieRodLevel;
    e.Set(L::PhriTopLevel, in.AnchorTopLevel);
    e.Set(L::PhriHeadDepth, head);
    e.Set(L::PhriHeadDepth2, head);
    e.Set(L::PhriRequiredLength2, required);
    const double raw = RoundHalfUp(head + required, 2);
    e.Set(L::PhriRawLength, raw);
    const double design = RoundUpToHalfMetre(raw);
    e.Set(L::PhriDesignLength, design);
    e.Set(L::PhriDesignLength2, design);
    sum.ResAnchorLengthText = FormatNumber(design, "#0.00");
    e.Set(L::PhriMember, in.AnchorTypeText + "-" + in.AnchorSection);

    // The position uses the seismic depth, whichever case governed above.
    PhriPositionAndLayout(e, rec, ground, lm[1]);
}

void DesignByChang(SheetEdits& e, AnchoredWallRecords& rec, const AnchorageGround& ground, double width,
                   AnchorAllowables allow)
{
    const AnchoredWallInputs& in = rec.Inputs;
    ResultSummary& sum = rec.Summary;

    e.CutPaste(L::ChangKCaptionSource, L::ChangKCaptionTarget);
    e.DeleteRange(L::LogRows, ShiftDirection::Left);

    const double k = in.LateralResistanceK;
    const double young = in.AnchorYoungModulus;
    const double inertia = in.AnchorInertiaCorroded;
    const double z = in.AnchorModulusCorroded;
    e.Set(L::ChangK, k);
    e.Set(L::ChangWidth, width);

    const Scientific es = Split(young * 1000000, "0.0E+00", 3);
    const Scientific is = Split(inertia / 100000000, "0.00E+00", 4);
    for (int j = 0; j < 3; ++j) {
        e.Set(L::ChangYoungMantissa[j], es.mantissa);
        e.Set(L::ChangYoungExponent[j], es.exponent);
        e.Set(L::ChangInertiaMantissa[j], is.mantissa);
        e.Set(L::ChangInertiaExponent[j], is.exponent);
    }

    const double stiffness = young * inertia / 100;  // kN·m2
    const double beta =
        RoundHalfUp(checked::Sqrt(checked::Sqrt(checked::Div(k * width / 1000, 4 * stiffness))), 3);
    e.Set(L::ChangBeta, beta);
    e.Set(L::ChangBeta2, beta);
    const double span = RoundHalfUp(checked::Div(3.14, beta), 2);
    e.Set(L::ChangSpan, span);

    const double ap[2] = {rec.Results.TieReactionNormal, rec.Results.TieReactionSeismic};
    const double ya[2] = {in.AnchorAllowDispNormal, in.AnchorAllowDispSeismic};
    const double sa[2] = {allow.normal, allow.seismic};
    const L::ChangCaseCells* cells[2] = {&L::kChangNormal, &L::kChangSeismic};
    const Scientific zs = Split(z / 100000000, "0.00E+00", 4);
    for (int i = 0; i < 2; ++i) {
        const L::ChangCaseCells& c = *cells[i];
        if (i == 1)
            e.Set(L::ChangSpanSeismic, span);
        const double mmax = RoundHalfUp(checked::Div(0.322 * ap[i], beta), 1);
        const double y = RoundHalfUp(checked::Div(ap[i], beta * beta * beta * (2 * stiffness)), 4);
        const double ycm = RoundHalfUp(100 * y, 2);
        e.Set(c.reaction, ap[i]);
        e.Set(c.beta, beta);
        e.Set(c.moment, mmax);
        e.Set(c.reaction2, ap[i]);
        e.Set(c.beta2, beta);
        e.Set(c.y, y);
        e.Set(c.yCm, ycm);
        const bool dispOk = !(ycm > ya[i]);
        e.Set(c.dispSign, Sign(dispOk));
        e.Set(c.dispVerdict, Verdict(dispOk));
        e.Set(c.dispAllow, ya[i]);
        (i == 0 ? sum.ResAnchorDispNormalText : sum.ResAnchorDispSeismicText) = FormatNumber(ycm, "#0.00");
        (i == 0 ? sum.ResAnchorAllowDispNormalText : sum.ResAnchorAllowDispSeismicText) =
            FormatNumber(ya[i], "#0.0");

        e.Set(c.modulusMantissa, zs.mantissa);
        e.Set(c.modulusExponent, zs.exponent);
        e.Set(c.moment2, mmax);
        const double raw = RoundHalfUp(100000000 * checked::Div(mmax, z), 0);
        e.Set(c.stressRaw, raw);
        const double stress = RoundHalfUp(raw / 100000, 1);
        e.Set(c.stress, stress);
        const bool stressOk = !(stress > sa[i]);
        e.Set(c.stressSign, Sign(stressOk));
        e.Set(c.stressVerdict, Verdict(stressOk));
        e.Set(c.stressAllow, sa[i]);
        (i == 0 ? sum.ResAnchorStressNormal : sum.ResAnchorStressSeismic) = stress;
        (i == 0 ? sum.ResAnchorAllowNormal : sum.ResAnchorAllowSeismic) = sa[i];
    }

    // No factor 1.5 and no rounding of the sum before the half-metre step.
    const double head = in.AnchorTopLevel - in.TieRodLevel;
    e.Set(L::ChangTopLevel, in.AnchorTopLevel);
    e.Set(L::ChangHeadDepth, head);
    e.Set(L::ChangHeadDepth2, head);
    e.Set(L::ChangSpanInLength, span);
    const double raw = in.AnchorTopLevel + span - in.TieRodLevel;
    e.Set(L::ChangRawLength, raw);
    const double design = RoundUpToHalfMetre(raw);
    e.Set(L::ChangDesignLength, design);
    sum.ResAnchorSpanText = FormatNumber(span, "#0.00");
    sum.ResAnchorLengthText = FormatNumber(design, "#0.00");
    e.Set(L::ChangMember, in.AnchorTypeText + "-" + in.AnchorSection);
    e.Set(L::ChangDesignLength2, design);

    ChangPositionAndLayout(e, rec, ground, span);
}

}  // namespace

AnchorAllowables AnchorAllowableStress(const std::string& grade)
{
    const SteelGrade* g =
        FindSteelGrade(grade, {SteelMember::PipePile, SteelMember::HBeam, SteelMember::SheetPile});
    return g ? g->allow : AnchorAllowables{};
}

double AnchorSectionWidth(const AnchoredWallInputs& in, const AnchoredWallFormTexts& window)
{
    const double c = in.AnchorCorrosion;
    switch (in.Type()) {
    case AnchorType::SteelSheetPile:
        return 1000;
    case AnchorType::HBeam:
        if (window.Cmb控え使用杭 == "その他")
            return ValueOfText(window.Txt控え杭[1]) - 2 * c;
        // The flange width of a size "HHH×BBB×t1×t2".
        return ValueOfText(Mid(in.AnchorSection, 5, 7)) - 2 * c;
    case AnchorType::SteelPipe:
        return ValueOfText(window.Txt控Fai) - 2 * c;
    case AnchorType::Other:
        break;
    }
    return 0;
}

double FailureCotangent(double degrees)
{
    if (degrees == 0)
        return 0;
    return RoundHalfUp(checked::Div(1.0, checked::Tan(degrees * 3.1415926 / 180)), 2);
}

SheetEdits DesignAnchorageWork(AnchoredWallRecords& rec, const AnchoredWallFormTexts& window,
                               const AnchorageGround& ground)
{
    const AnchoredWallInputs& in = rec.Inputs;
    ResultSummary& sum = rec.Summary;
    SheetEdits e{L::kSheet, {}};

    sum.ResAnchorMethod = AnchorMethodText(in.Method);
    sum.ResAnchorType = in.AnchorTypeText;
    sum.ResAnchorSection = in.AnchorSection;
    sum.ResAnchorGrade = in.AnchorGrade;

    e.Set(L::Type, in.AnchorTypeText);
    e.Set(L::Section, in.AnchorSection);
    e.Set(L::Grade, in.AnchorGrade);
    e.Set(L::Method, AnchorMethodText(in.Method));

    const AnchorAllowables allow = AnchorAllowableStress(in.AnchorGrade);
    e.Set(L::AllowNormal, allow.normal);
    e.Set(L::AllowSeismic, allow.seismic);
    e.Set(L::AllowDispNormal, in.AnchorAllowDispNormal);
    e.Set(L::AllowDispSeismic, in.AnchorAllowDispSeismic);
    e.Set(L::Corrosion, in.AnchorCorrosion);
    e.Set(L::Modulus, in.AnchorModulusCorroded);
    e.Set(L::Inertia, in.AnchorInertiaCorroded);
    e.Set(L::Young, in.AnchorYoungModulus);
    e.Set(L::LateralK, in.LateralResistanceK);

    const double l1 = RoundHalfUp(Log10(in.AnchorYoungModulus * in.AnchorInertiaCorroded / 100), 6);
    e.Set(L::LogStiffness, l1);
    const double width = AnchorSectionWidth(in, window);
    const double l2 = RoundHalfUp(Log10(in.LateralResistanceK * width / 1000), 6);
    e.Set(L::LogResistance, l2);

    if (in.Method == AnchorMethod::Chang)
        DesignByChang(e, rec, ground, width, allow);
    else
        DesignByPhri(e, rec, ground, l1, l2, allow);
    return e;
}

}  // namespace sheet_pile_design
