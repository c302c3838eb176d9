#include "sheet_pile_design/core/SummarySheet.h"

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
        {ValueOfText(s.ResAnchorDispNormalText), ValueOfText(s.ResAnchorAllowDispNormalText), false},
        {ValueOfText(s.ResAnchorDispSeismicText), ValueOfText(s.ResAnchorAllowDispSeismicText), false},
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
    const auto text = [&e](int row, const std::string& value) { e.Set(Cell(layout::kTextColumn, row), value); };
    const auto computed = [&e](int row, const auto& value) { e.Set(Cell(layout::kComputedColumn, row), value); };
    const auto allowable = [&e](int row, const auto& value) { e.Set(Cell(layout::kAllowColumn, row), value); };

    text(4, s.ResFrontPileKind);
    computed(4, s.ResFrontStressNormal);
    allowable(4, s.ResFrontAllowNormal);
    text(5, s.ResFrontPileType);
    computed(5, s.ResFrontStressSeismic);
    allowable(5, s.ResFrontAllowSeismic);
    text(6, s.ResFrontPileGrade);
    computed(6, s.ResEmbedNormalText);
    e.Set(layout::kPileLengthCell, s.ResPileLengthText);
    computed(7, s.ResEmbedSeismicText);

    text(8, s.ResTieGrade);
    computed(8, s.ResTieStressNormal);
    allowable(8, s.ResTieAllowNormal);
    e.Set(Cell(layout::kTextColumn, 9), s.ResTieDiameter);
    computed(9, s.ResTieStressSeismic);
    allowable(9, s.ResTieAllowSeismic);
    e.Set(layout::kTieSpacingCell, s.ResTieSpacingText);

    text(11, s.ResWaleSection);
    computed(11, s.ResWaleStressNormal);
    allowable(11, s.ResWaleAllowNormal);
    text(12, s.ResWaleGrade);
    computed(12, s.ResWaleStressSeismic);
    allowable(12, s.ResWaleAllowSeismic);

    text(13, s.ResAnchorType);
    computed(13, s.ResAnchorStressNormal);
    allowable(13, s.ResAnchorAllowNormal);
    text(14, s.ResAnchorSection);
    computed(14, s.ResAnchorStressSeismic);
    allowable(14, s.ResAnchorAllowSeismic);
    text(15, s.ResAnchorGrade);
    computed(15, s.ResAnchorDispNormalText);
    allowable(15, s.ResAnchorAllowDispNormalText);
    text(16, s.ResAnchorMethod);
    computed(16, s.ResAnchorDispSeismicText);
    allowable(16, s.ResAnchorAllowDispSeismicText);
    e.Set(layout::kAnchorPositionCell, s.ResAnchorPositionText);
    computed(17, s.ResAnchorSpanText);
    allowable(17, s.ResAnchorLengthText);

    const auto verdicts = JudgeSummary(s);
    for (std::size_t i = 0; i < verdicts.size(); ++i) {
        const int row = layout::kCheckRows[i];
        e.Set(Cell(layout::kSignColumn, row), verdicts[i].sign);
        e.Set(Cell(layout::kVerdictColumn, row), verdicts[i].verdict);
    }
    e.Select("A1");
    return e;
}

}  // namespace sheet_pile_design
