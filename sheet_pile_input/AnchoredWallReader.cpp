#include "sheet_pile_input/AnchoredWallReader.h"

#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "materials/SteelGrades.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"
#include "shell/FieldTableReader.h"

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using sheet_pile_design::AnchoredWallFormTexts;
namespace fields = anchored_wall_fields;
using fields::Field;

namespace {

using namespace project_reader;

const std::string kSteelPipe = "鋼管杭";
const std::string kHBeam = "H型鋼";
const std::string kSheetPile = "鋼矢板";
const std::string kOtherSize = "その他";
const std::string kRefusal = "the saved anchored wall cannot be shown: ";

template <class Range>
Entries EntriesOf(const Range& range)
{
    Entries out;
    for (const auto& e : range)
        out.emplace_back(e);
    return out;
}

// The window's texts as its controls take the saved block in the order of
// the cells: a list chosen, an option switched on or a box written is the
// window's edit of that field (EditField), which picks the defaults of a kind
// and recomputes the boxes that follow from it (but the box being written).
// The lists offer the entries of the kinds chosen so far.
class BlockReader : public FieldTableReader<AnchoredWallFormTexts, sheet_pile_design::AnchoredWallInputs> {
public:
    BlockReader(const office::Sheet& condition, AnchoredWallFormTexts opening, const std::function<void(int)>& progress)
        : FieldTableReader(condition, std::move(opening), progress, field_table::SavedShape::AsLeft, kRefusal)
    {
    }

    AnchoredWallFormTexts Run()
    {
        using sheet_pile_design::FrontPileKind;
        sheetPile_ = SavedOption(fields::RowOf(Field::Opn鋼矢板),
                                 {FrontPileKindText(FrontPileKind::SteelSheetPile),
                                  FrontPileKindText(FrontPileKind::SteelPipeSheetPile)}) == 0;
        return ReadRows(fields::AnchoredWallFieldRows());
    }

private:
    std::string& Text(Field field) { return FieldTableReader::Text(fields::RowOf(field)); }

    // A box written whose text changed, or a list's entry chosen: the
    // window's edit of the field.
    void Written(const fields::FieldRow& row) override { Edited(row); }
    void Chosen(const fields::FieldRow& row) override
    {
        Edited(row);
        // The anchorage lists offer the entries of the kind chosen.
        if (fields::FieldOf(row) == Field::Cmb控え工形式)
            for (Field list : {Field::Cmb控え工記号, Field::Cmb控え使用杭})
                if (auto entries = fields::ListEntries(texts(), list))
                    lists_[list] = std::move(*entries);
    }

    void Edited(const fields::FieldRow& row)
    {
        const std::string text = *row.text(texts());
        texts() = fields::EditField(std::move(texts()), row.control, text);
    }

    // A list refilled chooses nothing.
    const Entries& Fill(Field list, Entries entries)
    {
        Text(list).clear();
        return lists_[list] = std::move(entries);
    }

    bool ChooseText(Field list, const std::string& text)
    {
        return FieldTableReader::ChooseText(fields::RowOf(list), lists_[list], text);
    }

    void FrontKindChosen()
    {
        texts() = fields::EditField(std::move(texts()), sheetPile_ ? "Opn鋼矢板" : "Opn鋼管矢板", "1");
    }

    void Derive() override { texts() = fields::ReactedBoxes(std::move(texts()), fields::WithDerivedBoxes); }

    // An earlier version designed with a width per pile typed with more
    // decimals than its box shows, and saved the spacing of that width: such
    // a project opens, the spacing then following the width the box shows.
    bool DerivedAlsoTaken(const fields::FieldRow& row, const std::string& saved) override
    {
        if (fields::FieldOf(row) != Field::Txtタイ材取付間隔)
            return false;
        const office::CellValue width = SavedValue(fields::RowOf(Field::Txtタイ材取付一本));
        if (!width.isNumber())
            return false;
        return saved == sheet_pile_design::TieSpacingText(texts().Cmbタイ材間隔, ShortestNumberText(width.number()));
    }

    bool WholeNumbersOnly(const fields::FieldRow& row) const override
    {
        return fields::TakesWholeNumbersOnly(fields::FieldOf(row));
    }

    // The entries the lists the walk chooses in offer now.
    Entries ListEntries(const fields::FieldRow& row) override
    {
        const Field field = fields::FieldOf(row);
        if (auto entries = fields::ListEntries(texts(), field))
            return Fill(field, std::move(*entries));
        return lists_[field];
    }

    Entries OptionTexts(const fields::FieldRow&) override
    {
        return {"チャンの方式", "C型地盤港研式", "S型地盤港研式"};
    }

    void OptionChosen(const fields::FieldRow&, std::size_t index) override
    {
        texts().Opnチャン = index == 0;
        texts().Opn港研C = index == 1;
        texts().Opn港研S = index == 2;
    }

    bool ReadByKind(const fields::FieldRow& row) override
    {
        const Field field = fields::FieldOf(row);
        switch (field) {
        case Field::Opn鋼矢板:
            FrontKindChosen();
            return true;
        case Field::Cmb前t:
            // A wall of sheet piles has no thickness.
            return sheetPile_;
        case Field::Cmb継手種類: {
            // A wall of sheet piles keeps the joint too (list disabled, so
            // choosing changes nothing), so that the next run stores it again;
            // it may have none, which a pipe wall always has.
            if (!sheetPile_)
                Fill(field, EntriesOf(PipeJointTexts()));
            const std::string joint = SavedText(row);
            if (!(sheetPile_ && joint.empty()))
                Choose(row, lists_[field], joint);
            return true;
        }
        case Field::Cmbタイ材間隔: {
            // The count names its entry ("4"); a count between the entries
            // is none a user could have picked.
            const double count = NumberOf(SavedValue(row));
            Fill(field, sheetPile_ ? Entries{"2", "4", "6", "8"} : Entries{"1", "2", "3", "4", "5"});
            Choose(row, lists_[field], ShortestNumberText(count));
            return true;
        }
        case Field::Cmb控え使用杭:
            ReadAnchorSection(SavedText(row));
            return true;
        default:
            return false;
        }
    }

    void ReadAnchorSection(const std::string& section)
    {
        const std::string type = Text(Field::Cmb控え工形式);
        if (type == kSteelPipe) {
            const auto pipe = fields::SplitPipeSize(section);
            if (!pipe)
                Refuse("the anchorage pipe is not of the form φD×tt");
            // Both parts come back as the boxes held them when the run saved them.
            const std::string diameter = KeptText(fields::RowOf(Field::Txt控Fai), pipe->diameter);
            const std::string thickness = KeptText(fields::RowOf(Field::Txt控t), pipe->thickness);
            WriteBox(fields::RowOf(Field::Txt控Fai), diameter);
            WriteBox(fields::RowOf(Field::Txt控t), thickness);
        } else if (type == kHBeam) {
            if (section != kOtherSize && ChooseText(Field::Cmb控え使用杭, section))
                return;
            const auto parts = fields::SplitHSize(section);
            if (!parts)
                Refuse("the anchorage H size does not split into four numbers");
            constexpr Field kSizes[] = {Field::Txt控え杭0, Field::Txt控え杭1, Field::Txt控え杭2, Field::Txt控え杭3};
            std::string sizes[4];
            for (std::size_t i = 0; i < 4; ++i)
                sizes[i] = KeptText(fields::RowOf(kSizes[i]), (*parts)[i]);
            ChooseText(Field::Cmb控え使用杭, kOtherSize);
            for (std::size_t i = 0; i < 4; ++i)
                WriteBox(fields::RowOf(kSizes[i]), sizes[i]);
        } else if (type == kSheetPile) {
            Choose(fields::RowOf(Field::Cmb控え使用杭), lists_[Field::Cmb控え使用杭], section);
        }
    }

    // How far the reading of the block is, in the share of the bar it fills.
    void ProgressAfter(const fields::FieldRow& row) override
    {
        switch (fields::FieldOf(row)) {
        case Field::Cmb前矢板種類: Progress(sheetPile_ ? 10 : 15); break;
        case Field::Cmb前t: if (!sheetPile_) Progress(25); break;
        case Field::Cmb前矢板記号: if (!sheetPile_) Progress(30); break;
        case Field::Txt前ヤング係数: if (sheetPile_) Progress(20); break;
        // The front wall ends with the safety factors, the tie rod with its spacing.
        case Field::Txt前安全率1:
            Progress(sheetPile_ ? 30 : 35);
            Progress(40);
            break;
        case Field::Txtタイ材取付間隔: Progress(60); break;
        case Field::Txt腹Z: Progress(70); break;
        case Field::Cmb控え使用杭: Progress(90); break;
        default: break;
        }
    }

    // The entries each list offers; a list the window fills as it is built
    // starts with those.
    std::map<Field, Entries> lists_ = {
        {Field::Cmb継手種類, EntriesOf(PipeJointTexts())},
        {Field::Cmb控え工記号, EntriesOf(SteelGradeTexts(SteelMember::Channel))},
    };
    bool sheetPile_ = true;
};

}  // namespace

AnchoredWallFormTexts ReadAnchoredWallBlock(const office::Sheet& condition, AnchoredWallFormTexts opening,
                                            const earth_pressure::EarthPressureFormTexts& earthPressure,
                                            const std::function<void(int)>& progress)
{
    AnchoredWallFormTexts texts = BlockReader(condition, std::move(opening), progress).Run();
    RefuseBoxRefusedWhenLeft(
        fields::AnchoredWallFieldRows(), texts,
        [&earthPressure](const fields::FieldRow& row, const AnchoredWallFormTexts& t) {
            return fields::BoxInUse(fields::FieldOf(row), t, earthPressure);
        },
        kRefusal);
    return texts;
}
