#include "sheet_pile_design/core/TieRodDesign.h"

#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/SummarySheet.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"

#include <algorithm>
#include <cmath>

namespace sheet_pile_design {

namespace {

namespace L = layout::tie;

constexpr double kPi = 3.1415926;

// Required diameter: the corrosion loss plus the diameter that carries T
// (kN) at σa (N/mm2), rounded to 0.1 mm.
double RequiredDiameter(double corrosionBoth, double force, double allow)
{
    return RoundHalfUp(corrosionBoth + checked::Sqrt(checked::Div(checked::Div(force * 4 * 1000, kPi), allow)), 1);
}

// The next whole millimetre strictly above the larger requirement.
double ChosenDiameter(double dn, double ds) { return std::floor(std::max(dn, ds) + 1); }

}  // namespace

TieRodAllowables TieRodAllowableStress(const std::string& grade)
{
    const SteelGrade* g = FindSteelGrade(grade, {SteelMember::TieRod});
    return g ? g->allow : TieRodAllowables{};
}

SheetEdits DesignTieRod(AnchoredWallRecords& records)
{
    AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    ResultSummary& sum = records.Summary;
    SheetEdits e{L::kSheet, {}};

    sum.ResTieGrade = in.TieRodGrade;
    sum.ResTieSpacingText = FormatNumber(in.TieRodSpacing, "#0.000");

    e.Set(L::PileWidth, in.TiePileWidth);
    e.Set(L::PilesPerTie, in.TiePileInterval);
    e.Set(L::Spacing, in.TieRodSpacing);
    e.Set(L::Grade, in.TieRodGrade);
    e.Set(L::CorrosionOneSide, in.TieRodCorrosion);
    in.TieRodCorrosion = 2 * in.TieRodCorrosion;
    const double c2 = in.TieRodCorrosion;
    e.Set(L::CorrosionBoth, c2);

    TieRodAllowables allow = TieRodAllowableStress(in.TieRodGrade);
    e.Set(L::AllowNormal, allow.normal);
    e.Set(L::AllowSeismic, allow.seismic);

    const double ap[2] = {res.TieReactionNormal, res.TieReactionSeismic};
    double force[2] = {0, 0};
    double required[2] = {0, 0};
    const L::CaseCells* cells[2] = {&L::kNormal, &L::kSeismic};
    for (int i = 0; i < 2; ++i) {
        const L::CaseCells& c = *cells[i];
        const double sa = i == 0 ? allow.normal : allow.seismic;
        e.Set(c.reaction, ap[i]);
        e.Set(c.reaction2, ap[i]);
        e.Set(c.spacing, in.TieRodSpacing);
        force[i] = RoundHalfUp(in.TieRodSpacing * ap[i], 2);
        e.Set(c.force, force[i]);
        e.Set(c.force2, force[i]);
        (i == 0 ? res.TieForceNormal : res.TieForceSeismic) = force[i];
        e.Set(c.allow, sa);
        e.Set(c.corrosion, c2);
        required[i] = RequiredDiameter(c2, force[i], sa);
        e.Set(c.diameter, required[i]);
    }

    double d = ChosenDiameter(required[0], required[1]);
    e.Set(L::Chosen, d);
    // Thick rods of the mild steels get lower allowables; the sizing is
    // redone once with them and the new diameter is not tested again.
    const SteelGrade* grade = FindSteelGrade(in.TieRodGrade, {SteelMember::TieRod});
    if (d > 40 && grade && grade->thickRod.normal > 0) {
        allow = grade->thickRod;
        e.Set(L::AllowNormal, allow.normal);
        e.Set(L::AllowSeismic, allow.seismic);
        e.Set(L::kNormal.allow, allow.normal);
        required[0] = RequiredDiameter(c2, force[0], allow.normal);
        e.Set(L::kNormal.diameter, required[0]);
        e.Set(L::kSeismic.allow, allow.seismic);
        required[1] = RequiredDiameter(c2, force[1], allow.seismic);
        e.Set(L::kSeismic.diameter, required[1]);
        d = ChosenDiameter(required[0], required[1]);
        e.Set(L::Chosen, d);
    }
    e.Set(L::ChosenInArea, d);
    sum.ResTieDiameter = d;
    sum.ResTieAllowNormal = allow.normal;
    sum.ResTieAllowSeismic = allow.seismic;
    e.Set(L::CorrosionInArea, c2);

    const double area = RoundHalfUp((d - c2) * (d - c2) * (kPi / 4), 0);
    e.Set(L::Area, area);

    const L::CheckCells* checks[2] = {&L::kCheckNormal, &L::kCheckSeismic};
    for (int i = 0; i < 2; ++i) {
        const L::CheckCells& c = *checks[i];
        const double sa = i == 0 ? allow.normal : allow.seismic;
        e.Set(c.force, force[i]);
        e.Set(c.area, area);
        const double stress = RoundHalfUp(checked::Div(force[i] * 1000, area), 0);
        e.Set(c.stress, stress);
        // The ordinary load is permanent: reaching the allowable already fails.
        const CheckVerdict v = JudgeCheck(stress, sa, i == 0);
        e.Set(c.sign, v.sign);
        e.Set(c.allow, sa);
        e.Set(c.verdict, v.verdict);
        (i == 0 ? sum.ResTieStressNormal : sum.ResTieStressSeismic) = stress;
    }
    e.Select("A1");
    return e;
}

}  // namespace sheet_pile_design
