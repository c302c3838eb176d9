/*
 * Sizes the tie rod from the tie reactions in the records: each case's reaction times the rod
 * spacing gives the tension, and the tension with the allowable stress and the corrosion loss
 * gives the required diameter, from which the next whole millimetre above the larger case is
 * chosen. Rods over 40 mm of grades with thick-rod allowables are sized once more with those, and
 * the chosen sizing gives the corroded area and the two stress checks. ComputeTieRod fills the
 * records and a TieRodResult; TieRodSheetEdits writes it, and DesignTieRod runs both.
 */
#include "sheet_pile_design/core/TieRodDesign.h"

#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/DesignBasis.h"
#include "sheet_pile_design/core/SummarySheet.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"

#include <algorithm>
#include <cmath>

namespace sheet_pile_design {

namespace {

namespace L = layout::tie;

// The same π is used for the required diameter and for the area.
constexpr double kPi = 3.1415926;

// Required diameter: the corrosion loss plus the diameter that carries T
// (kN) at σa (N/mm2), rounded to 0.1 mm.
double RequiredDiameter(double corrosionBoth, double force, double allow)
{
    // T in kN times 1000 gives N; divided by σa in N/mm2 this gives mm², so the square root is in
    // mm. Example: T = 100, σa = 100, 2c = 2 gives 35.68 + 2 = 37.68, rounded to 37.7.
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

TieRodResult ComputeTieRod(AnchoredWallRecords& records)
{
    DesignStepStarts("DesignTieRod");
    AnchoredWallInputs& in = records.Inputs;
    AnchoredWallResults& res = records.Results;
    ResultSummary& sum = records.Summary;
    TieRodResult out;

    sum.ResTieGrade = in.TieRodGrade;
    sum.ResTieSpacingText = FormatNumber(in.TieRodSpacing, "#0.000");

    out.corrosionOneSide = in.TieRodCorrosion;
    // Doubled in place: the loss applies to both faces of the diameter. A second run on the same
    // records would double it again, so the step must run once per set of inputs.
    in.TieRodCorrosion = 2 * in.TieRodCorrosion;
    const double c2 = in.TieRodCorrosion;
    out.corrosionBoth = c2;

    TieRodResult::Sizing& first = out.first;
    first.allow = TieRodAllowableStress(in.TieRodGrade);
    out.reaction = {res.TieReactionNormal, res.TieReactionSeismic};
    for (int i = 0; i < 2; ++i) {
        const double sa = i == 0 ? first.allow.normal : first.allow.seismic;
        // The reactions are read from `res` after the tie-reaction step, so under the port
        // standard they already carry the flexibility factors.
        out.force[i] = RoundHalfUp(in.TieRodSpacing * out.reaction[i], 2);
        (i == 0 ? res.TieForceNormal : res.TieForceSeismic) = out.force[i];
        first.required[i] = RequiredDiameter(c2, out.force[i], sa);
    }
    first.diameter = ChosenDiameter(first.required[0], first.required[1]);

    // Thick rods of the mild steels get lower allowables; the sizing is
    // redone once with them and the new diameter is not tested again.
    const SteelGrade* grade = FindSteelGrade(in.TieRodGrade, {SteelMember::TieRod});
    // The thick-rod sizing replaces the first one even if its diameter falls back to 40 mm or
    // less; it is not resized again.
    if (first.diameter > 40 && grade && grade->thickRod.normal > 0) {
        TieRodResult::Sizing thick;
        thick.allow = grade->thickRod;
        thick.required[0] = RequiredDiameter(c2, out.force[0], thick.allow.normal);
        thick.required[1] = RequiredDiameter(c2, out.force[1], thick.allow.seismic);
        thick.diameter = ChosenDiameter(thick.required[0], thick.required[1]);
        out.thickRod = thick;
    }
    const TieRodResult::Sizing& chosen = out.chosen();
    const double d = chosen.diameter;
    sum.ResTieDiameter = d;
    sum.ResTieAllowNormal = chosen.allow.normal;
    sum.ResTieAllowSeismic = chosen.allow.seismic;

    // Effective area of the corroded rod, rounded to whole mm². Example: D = 38 with 2c = 2 gives
    // 36²·π/4 ≈ 1017.9, so 1018.
    out.area = RoundHalfUp((d - c2) * (d - c2) * (kPi / 4), 0);
    for (int i = 0; i < 2; ++i) {
        const double sa = i == 0 ? chosen.allow.normal : chosen.allow.seismic;
        out.stress[i] = RoundHalfUp(checked::Div(out.force[i] * 1000, out.area), 0);
        // The ordinary load is permanent: reaching the allowable already fails.
        out.verdict[i] = JudgeCheck(out.stress[i], sa, i == 0);
        (i == 0 ? sum.ResTieStressNormal : sum.ResTieStressSeismic) = out.stress[i];
    }
    return out;
}

SheetEdits TieRodSheetEdits(const TieRodResult& result, const AnchoredWallInputs& in)
{
    SheetEdits e{L::kSheet, {}};
    const double c2 = result.corrosionBoth;
    e.Set(L::PileWidth, in.TiePileWidth);
    e.Set(L::PilesPerTie, in.TiePileInterval);
    e.Set(L::Spacing, in.TieRodSpacing);
    e.Set(L::Grade, in.TieRodGrade);
    e.Set(L::CorrosionOneSide, result.corrosionOneSide);
    e.Set(L::CorrosionBoth, c2);

    const TieRodResult::Sizing& first = result.first;
    // First-sizing allowables; the thick-rod block below overwrites the same cells, so the sheet
    // ends with the chosen sizing.
    e.Set(L::AllowNormal, first.allow.normal);
    e.Set(L::AllowSeismic, first.allow.seismic);
    const L::CaseCells* cells[2] = {&L::kNormal, &L::kSeismic};
    for (int i = 0; i < 2; ++i) {
        const L::CaseCells& c = *cells[i];
        // Reaction and tension each appear in two cells: the caption line and the formula.
        e.Set(c.reaction, result.reaction[i]);
        e.Set(c.reaction2, result.reaction[i]);
        e.Set(c.spacing, in.TieRodSpacing);
        e.Set(c.force, result.force[i]);
        e.Set(c.force2, result.force[i]);
        e.Set(c.allow, i == 0 ? first.allow.normal : first.allow.seismic);
        e.Set(c.corrosion, c2);
        e.Set(c.diameter, first.required[i]);
    }
    e.Set(L::Chosen, first.diameter);
    // Only the allowables, required diameters and chosen diameter are rewritten; the tension cells
    // stay as written.
    if (const auto& thick = result.thickRod) {
        e.Set(L::AllowNormal, thick->allow.normal);
        e.Set(L::AllowSeismic, thick->allow.seismic);
        e.Set(L::kNormal.allow, thick->allow.normal);
        e.Set(L::kNormal.diameter, thick->required[0]);
        e.Set(L::kSeismic.allow, thick->allow.seismic);
        e.Set(L::kSeismic.diameter, thick->required[1]);
        e.Set(L::Chosen, thick->diameter);
    }
    const TieRodResult::Sizing& chosen = result.chosen();
    e.Set(L::ChosenInArea, chosen.diameter);
    e.Set(L::CorrosionInArea, c2);
    e.Set(L::Area, result.area);

    // The checks use the chosen sizing's allowables, matching the verdicts computed in
    // ComputeTieRod.
    const L::CheckCells* checks[2] = {&L::kCheckNormal, &L::kCheckSeismic};
    for (int i = 0; i < 2; ++i) {
        const L::CheckCells& c = *checks[i];
        e.Set(c.force, result.force[i]);
        e.Set(c.area, result.area);
        e.Set(c.stress, result.stress[i]);
        e.Set(c.sign, result.verdict[i].sign);
        e.Set(c.allow, i == 0 ? chosen.allow.normal : chosen.allow.seismic);
        e.Set(c.verdict, result.verdict[i].verdict);
    }
    e.Select("A1");
    return e;
}

SheetEdits DesignTieRod(AnchoredWallRecords& records)
{
    const TieRodResult result = ComputeTieRod(records);
    return TieRodSheetEdits(result, records.Inputs);
}

}  // namespace sheet_pile_design
