/*
 * Judges a run's ten computed values against their allowables and writes the summary sheet from a
 * ResultSummary. SummaryChecks lays the values out as (computed, allowable, strict) triples in a
 * fixed order, and JudgeSummary passes each through JudgeCheck. WriteAnchoredWallSummarySheet puts
 * the member texts and values into the layout's columns, then writes each verdict's sign and text
 * on layout::kCheckRows[i]. The order of SummaryChecks and of kCheckRows must therefore stay the
 * same, index for index.
 */
#include "sheet_pile_design/core/SummarySheet.h"

#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_design/core/SummarySheetLayout.h"

namespace sheet_pile_design {

namespace layout = summary_layout;

CheckVerdict JudgeCheck(double computed, double allowable, bool strict)
{
    const bool ok = strict ? computed < allowable : computed <= allowable;
    if (!ok)
        return {false, ">", "N.G"};
    return {true, strict ? "<" : "≦", "O.K"};
}

std::array<SummaryCheck, 10> SummaryChecks(const ResultSummary& s)
{
    return {{
        {s.ResFrontStressNormal, s.ResFrontAllowNormal, false},
        {s.ResFrontStressSeismic, s.ResFrontAllowSeismic, false},
        // The tie rod carries its ordinary load for the life of the wall:
        // reaching the allowable stress already fails it.
        {s.ResTieStressNormal, s.ResTieAllowNormal, true},
        {s.ResTieStressSeismic, s.ResTieAllowSeismic, false},
        {s.ResWaleStressNormal, s.ResWaleAllowNormal, false},
        {s.ResWaleStressSeismic, s.ResWaleAllowSeismic, false},
        {s.ResAnchorStressNormal, s.ResAnchorAllowNormal, false},
        {s.ResAnchorStressSeismic, s.ResAnchorAllowSeismic, false},
        {RunValueOfText(s.ResAnchorDispNormalText), RunValueOfText(s.ResAnchorAllowDispNormalText), false},
        {RunValueOfText(s.ResAnchorDispSeismicText), RunValueOfText(s.ResAnchorAllowDispSeismicText), false},
    }};
}

std::array<CheckVerdict, 10> JudgeSummary(const ResultSummary& summary)
{
    std::array<CheckVerdict, 10> verdicts;
    const auto checks = SummaryChecks(summary);
    for (std::size_t i = 0; i < checks.size(); ++i)
        verdicts[i] = JudgeCheck(checks[i].computed, checks[i].allowable, checks[i].strict);
    return verdicts;
}

SheetEdits WriteAnchoredWallSummarySheet(const ResultSummary& s)
{
    using layout::Cell;
    SheetEdits e;
    e.sheet = layout::kSheet;
    // Each lambda fixes a column and takes the row, so one line of a group is written as text,
    // computed value and allowable value on the same row.
    const auto text = [&e](int row, const std::string& value) { e.Set(Cell(layout::kTextColumn, row), value); };
    const auto computed = [&e](int row, const auto& value) { e.Set(Cell(layout::kComputedColumn, row), value); };
    const auto allowable = [&e](int row, const auto& value) { e.Set(Cell(layout::kAllowColumn, row), value); };

    const auto& front = layout::kFrontLine;
    const auto& tie = layout::kTieLine;
    const auto& wale = layout::kWaleLine;
    const auto& anchor = layout::kAnchorLine;
    text(front[0], s.ResFrontPileKind);
    computed(front[0], s.ResFrontStressNormal);
    allowable(front[0], s.ResFrontAllowNormal);
    text(front[1], s.ResFrontPileType);
    computed(front[1], s.ResFrontStressSeismic);
    allowable(front[1], s.ResFrontAllowSeismic);
    text(front[2], s.ResFrontPileGrade);
    // The third and fourth front-wall lines carry the embedment texts in the computed column;
    // their rows, 6 and 7, are not in kCheckRows, so they get no sign or verdict.
    computed(front[2], s.ResEmbedNormalText);
    e.Set(layout::kPileLengthCell, s.ResPileLengthText);
    computed(front[3], s.ResEmbedSeismicText);

    text(tie[0], s.ResTieGrade);
    computed(tie[0], s.ResTieStressNormal);
    allowable(tie[0], s.ResTieAllowNormal);
    e.Set(Cell(layout::kTextColumn, tie[1]), s.ResTieDiameter);
    computed(tie[1], s.ResTieStressSeismic);
    allowable(tie[1], s.ResTieAllowSeismic);
    e.Set(layout::kTieSpacingCell, s.ResTieSpacingText);

    text(wale[0], s.ResWaleSection);
    computed(wale[0], s.ResWaleStressNormal);
    allowable(wale[0], s.ResWaleAllowNormal);
    text(wale[1], s.ResWaleGrade);
    computed(wale[1], s.ResWaleStressSeismic);
    allowable(wale[1], s.ResWaleAllowSeismic);

    text(anchor[0], s.ResAnchorType);
    computed(anchor[0], s.ResAnchorStressNormal);
    allowable(anchor[0], s.ResAnchorAllowNormal);
    text(anchor[1], s.ResAnchorSection);
    computed(anchor[1], s.ResAnchorStressSeismic);
    allowable(anchor[1], s.ResAnchorAllowSeismic);
    text(anchor[2], s.ResAnchorGrade);
    computed(anchor[2], s.ResAnchorDispNormalText);
    allowable(anchor[2], s.ResAnchorAllowDispNormalText);
    text(anchor[3], s.ResAnchorMethod);
    computed(anchor[3], s.ResAnchorDispSeismicText);
    allowable(anchor[3], s.ResAnchorAllowDispSeismicText);
    // The last anchorage line holds the span and length texts, and its row, 17, is likewise left
    // without a verdict.
    e.Set(layout::kAnchorPositionCell, s.ResAnchorPositionText);
    computed(anchor[4], s.ResAnchorSpanText);
    allowable(anchor[4], s.ResAnchorLengthText);

    const auto verdicts = JudgeSummary(s);
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        const int row = layout::kCheckRows[i];
        e.Set(Cell(layout::kSignColumn, row), verdicts[i].sign);
        e.Set(Cell(layout::kVerdictColumn, row), verdicts[i].verdict);
    }
    // A1 is selected once every value has been written.
    e.Select("A1");
    return e;
}

}  // namespace sheet_pile_design
