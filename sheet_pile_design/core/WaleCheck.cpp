/*
 * Checks the wale in bending for the normal and seismic cases (index 0 and 1 in every array) and
 * turns the outcome into cell edits for its sheet. ComputeWaleBending reads the records, writes
 * the wale fields of the summary and doubles Inputs.WaleModulus in place, so a second run on the
 * same records would double it again. WaleSheetEdits only reads the WaleResult it is given, and
 * CheckWaleBending chains the two.
 */
#include "sheet_pile_design/core/WaleCheck.h"

#include "materials/SteelGrades.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/DesignBasis.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"

namespace sheet_pile_design {

namespace L = layout::wale;

WaleResult ComputeWaleBending(AnchoredWallRecords& records)
{
    DesignStepStarts("CheckWaleBending");
    AnchoredWallInputs& in = records.Inputs;
    const AnchoredWallResults& res = records.Results;
    ResultSummary& sum = records.Summary;
    WaleResult out;

    sum.ResWaleSection = in.WaleSection;
    const SteelGrade& steel = WaleSteelGrade();
    sum.ResWaleGrade = std::string(steel.text);
    out.section = in.WaleSection;

    out.reaction = {res.TieReactionNormal, res.TieReactionSeismic};
    out.allow = {steel.allow.normal, steel.allow.seismic};
    out.span = in.TieRodSpacing;
    for (int i = 0; i < 2; ++i)
        out.moment[i] = RoundHalfUp(out.span * out.span * (out.reaction[i] * 0.1), 2);
    for (int i = 0; i < 2; ++i)
        out.requiredModulus[i] = RoundHalfUp(out.moment[i] * 1000 / out.allow[i], 0);

    out.modulusOne = in.WaleModulus;
    // The stored modulus becomes the pair's, and any later reader of the records sees the doubled
    // value.
    in.WaleModulus = 2 * in.WaleModulus;
    out.modulusPair = in.WaleModulus;

    for (int i = 0; i < 2; ++i) {
        // The stress uses the pair's modulus and is rounded to a whole number before the verdict
        // compares it. A modulus of 0 throws CalcError here.
        out.stress[i] = RoundHalfUp(checked::Div(out.moment[i] * 1000, out.modulusPair), 0);
        (i == 0 ? sum.ResWaleStressNormal : sum.ResWaleStressSeismic) = out.stress[i];
        (i == 0 ? sum.ResWaleAllowNormal : sum.ResWaleAllowSeismic) = out.allow[i];
    }
    return out;
}

SheetEdits WaleSheetEdits(const WaleResult& result)
{
    // Every edit below targets the wale sheet.
    SheetEdits e{L::kSheet, {}};
    e.Set(L::Section, result.section);

    const L::MomentCells* mc[2] = {&L::kMomentNormal, &L::kMomentSeismic};
    for (int i = 0; i < 2; ++i) {
        e.Set(mc[i]->reaction, result.reaction[i]);
        // Both reaction cells of a case take the same value.
        e.Set(mc[i]->reaction2, result.reaction[i]);
        e.Set(mc[i]->span, result.span);
        e.Set(mc[i]->moment, result.moment[i]);
    }
    const L::RequiredCells* rc[2] = {&L::kRequiredNormal, &L::kRequiredSeismic};
    for (int i = 0; i < 2; ++i) {
        e.Set(rc[i]->moment, result.moment[i]);
        e.Set(rc[i]->modulus, result.requiredModulus[i]);
    }

    e.Set(L::SectionAgain, result.section);
    e.Set(L::ModulusOne, result.modulusOne);
    e.Set(L::ModulusPair, result.modulusPair);

    const L::CheckCells* cc[2] = {&L::kCheckNormal, &L::kCheckSeismic};
    for (int i = 0; i < 2; ++i) {
        e.Set(cc[i]->moment, result.moment[i]);
        e.Set(cc[i]->modulus, result.modulusPair);
        e.Set(cc[i]->stress, result.stress[i]);
        // A stress equal to the allowable passes.
        const bool ok = result.stress[i] <= result.allow[i];
        e.Set(cc[i]->sign, ok ? "≦" : ">");
        e.Set(cc[i]->verdict, ok ? "O.K" : "N.G");
    }
    e.Select("A1");
    return e;
}

SheetEdits CheckWaleBending(AnchoredWallRecords& records) { return WaleSheetEdits(ComputeWaleBending(records)); }

}  // namespace sheet_pile_design
