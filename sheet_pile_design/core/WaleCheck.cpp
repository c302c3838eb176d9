#include "sheet_pile_design/core/WaleCheck.h"

#include "materials/SteelGrades.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"

namespace sheet_pile_design {

namespace L = layout::wale;

SheetEdits CheckWaleBending(AnchoredWallRecords& records)
{
    AnchoredWallInputs& in = records.Inputs;
    const AnchoredWallResults& res = records.Results;
    ResultSummary& sum = records.Summary;
    SheetEdits e{L::kSheet, {}};

    sum.ResWaleSection = in.WaleSection;
    const SteelGrade& steel = WaleSteelGrade();
    sum.ResWaleGrade = std::string(steel.text);
    e.Set(L::Section, in.WaleSection);

    const double ap[2] = {res.TieReactionNormal, res.TieReactionSeismic};
    const double allow[2] = {steel.allow.normal, steel.allow.seismic};
    const double span = in.TieRodSpacing;
    double moment[2] = {0, 0};
    const L::MomentCells* mc[2] = {&L::kMomentNormal, &L::kMomentSeismic};
    for (int i = 0; i < 2; ++i) {
        e.Set(mc[i]->reaction, ap[i]);
        e.Set(mc[i]->reaction2, ap[i]);
        e.Set(mc[i]->span, span);
        moment[i] = RoundHalfUp(span * span * (ap[i] * 0.1), 2);
        e.Set(mc[i]->moment, moment[i]);
    }
    const L::RequiredCells* rc[2] = {&L::kRequiredNormal, &L::kRequiredSeismic};
    for (int i = 0; i < 2; ++i) {
        e.Set(rc[i]->moment, moment[i]);
        e.Set(rc[i]->modulus, RoundHalfUp(moment[i] * 1000 / allow[i], 0));
    }

    e.Set(L::SectionAgain, in.WaleSection);
    e.Set(L::ModulusOne, in.WaleModulus);
    in.WaleModulus = 2 * in.WaleModulus;
    const double z2 = in.WaleModulus;
    e.Set(L::ModulusPair, z2);

    const L::CheckCells* cc[2] = {&L::kCheckNormal, &L::kCheckSeismic};
    for (int i = 0; i < 2; ++i) {
        e.Set(cc[i]->moment, moment[i]);
        e.Set(cc[i]->modulus, z2);
        const double stress = RoundHalfUp(checked::Div(moment[i] * 1000, z2), 0);
        e.Set(cc[i]->stress, stress);
        const bool ok = stress <= allow[i];
        e.Set(cc[i]->sign, ok ? "≦" : ">");
        e.Set(cc[i]->verdict, ok ? "O.K" : "N.G");
        (i == 0 ? sum.ResWaleStressNormal : sum.ResWaleStressSeismic) = stress;
        (i == 0 ? sum.ResWaleAllowNormal : sum.ResWaleAllowSeismic) = allow[i];
    }
    e.Select("A1");
    return e;
}

}  // namespace sheet_pile_design
