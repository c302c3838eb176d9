#include "sheet_pile_input/AnchoredWallReader.h"

#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "materials/SteelGrades.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"
#include "shell/ProjectReader.h"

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
using Entries = std::vector<std::string>;
using Reaction = AnchoredWallFormTexts (*)(AnchoredWallFormTexts);

const std::string kSteelPipe = "鋼管杭";
const std::string kHBeam = "H型鋼";
const std::string kSheetPile = "鋼矢板";
const std::string kOtherSize = "その他";

[[noreturn]] void Refuse(const std::string& what)
{
    throw office::WorkbookError("the saved anchored wall cannot be shown: " + what);
}

template <class Range>
Entries EntriesOf(const Range& range)
{
    Entries out;
    for (const auto& e : range)
        out.emplace_back(e);
    return out;
}

// The text the box of `row` is given for a saved number: refused unless the
// box could have held it. An empty cell leaves the box empty (never a zero):
// the box's own check then judges it, as it would judge a box left empty.
std::string BoxText(const fields::FieldRow& row, const office::CellValue& value)
{
    if (value.isEmpty())
        return {};
    auto text = fields::SavedNumberText(row, NumberOf(value));
    // A text stands for what was typed: it must fit the box as it is.
    if (value.isText() && !fields::SavedTextFits(row, value.text()))
        text.reset();
    if (!text)
        Refuse(std::string("the value of ") + row.control + " could not have been in its box");
    return *text;
}

// A saved text that goes into the box of `field` as it stands.
std::string KeptText(Field field, const std::string& text)
{
    const fields::FieldRow& row = fields::RowOf(field);
    if (!fields::SavedTextFits(row, text))
        Refuse(std::string("the text of ") + row.control + " could not have been in its box");
    return text;
}

// The window's texts as its controls take the saved block in the order of
// the cells: a list chosen, an option switched on or a box written runs the
// window's rule at once, which recomputes the boxes that follow from it (but
// the box being written). The lists offer what the window's rules fill them
// with for the choices taken so far.
class BlockReader {
public:
    BlockReader(const office::Sheet& condition, AnchoredWallFormTexts opening,
                const std::function<void(int)>& progress)
        : condition_(condition), t_(std::move(opening)), progress_(progress)
    {
    }

    AnchoredWallFormTexts Run()
    {
        using sheet_pile_design::FrontPileKind;
        const std::string kind = PlainText(Cell(fields::RowOf(Field::Opn鋼矢板).cell)).toStdString();
        const std::string sheetPile = FrontPileKindText(FrontPileKind::SteelSheetPile);
        if (kind != sheetPile && kind != FrontPileKindText(FrontPileKind::SteelPipeSheetPile))
            Refuse("the front wall is neither of the two kinds");
        sheetPile_ = kind == sheetPile;
        for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
            Read(row);
            Progress(fields::FieldOf(row));
        }
        CompareDerivedBoxes();
        return std::move(t_);
    }

private:
    office::CellValue Cell(const char* address) const { return SavedCell(condition_, address); }
    std::string SavedText(const fields::FieldRow& row) const { return PlainText(Cell(row.cell)).toStdString(); }

    std::string& Text(Field field) { return *fields::RowOf(field).text(t_); }

    // The rule's boxes written, but `typed`'s; lists and options are the rule's to choose.
    void React(Reaction reaction, std::optional<Field> typed = std::nullopt)
    {
        AnchoredWallFormTexts after = reaction(t_);
        for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
            if (row.type != field_table::ControlType::TextBox || !row.text || fields::FieldOf(row) == typed)
                continue;
            *row.text(t_) = *row.text(after);
        }
    }

    // A box written: a box that recomputes others runs its rule when its text changed.
    void WriteBox(Field field, const std::string& text)
    {
        std::string& shown = Text(field);
        if (shown == text)
            return;
        shown = text;
        Reaction reaction = nullptr;
        switch (field) {
        case Field::Txtタイ材取付一本: reaction = fields::AfterTieSpacingEdit; break;
        case Field::Txt控Fai:
        case Field::Txt控t: reaction = fields::AfterAnchorPipeEdit; break;
        case Field::Txt控え腐食代: reaction = fields::AfterAnchorCorrosionEdit; break;
        case Field::Txt控え杭0:
        case Field::Txt控え杭1:
        case Field::Txt控え杭2:
        case Field::Txt控え杭3: reaction = fields::AfterHSizeEdit; break;
        // Only a box in use (a wall of pipes) recomputes.
        case Field::Txt前腐食代: reaction = frontCorrosionInUse_ ? fields::AfterFrontCorrosionEdit : nullptr; break;
        default: break;
        }
        if (reaction)
            React(reaction, field);
    }

    void Write(const fields::FieldRow& row) { WriteBox(fields::FieldOf(row), BoxText(row, Cell(row.cell))); }

    // What choosing an entry of a list runs.
    void Clicked(Field list)
    {
        switch (list) {
        case Field::Cmb前矢板種類:
            if (t_.Opn鋼矢板) {
                React(fields::AfterFrontSheetPileChoice);
                return;
            }
            FillPipeThicknesses();
            React(fields::AfterFrontPipeChoice);
            return;
        case Field::Cmb前t: React(fields::AfterFrontPipeChoice); return;
        case Field::Cmb継手種類:
            if (jointInUse_)
                React(fields::AfterFrontPipeChoice);
            return;
        case Field::Cmbタイ材間隔: React(fields::AfterTieSpacingEdit); return;
        case Field::Cmb腹起し: React(fields::AfterWaleChoice); return;
        case Field::Cmb控え工形式: AnchorTypeChosen(); return;
        case Field::Cmb控え使用杭: React(fields::AfterAnchorSectionChoice); return;
        default: return;
        }
    }

    // A list refilled chooses nothing.
    void Fill(Field list, Entries entries)
    {
        lists_[list] = std::move(entries);
        Text(list).clear();
    }

    // The entry at `index` chosen (none beyond the list), its rule run.
    void ChooseIndex(Field list, std::size_t index)
    {
        const Entries& entries = lists_[list];
        Text(list) = index < entries.size() ? entries[index] : std::string();
        Clicked(list);
    }

    // The entry `text` chosen, its rule run; false when the list has none such.
    bool ChooseText(Field list, const std::string& text)
    {
        for (std::size_t i = 0; i < lists_[list].size(); ++i)
            if (lists_[list][i] == text) {
                ChooseIndex(list, i);
                return true;
            }
        return false;
    }

    // A list takes only one of its entries: a saved text that is none of them
    // is no choice a user could have made there.
    void Choose(Field list, const std::string& text, const char* what)
    {
        if (!ChooseText(list, text))
            Refuse(std::string("the saved ") + what + " \"" + text + "\" is none of its list");
    }

    void FillPipeThicknesses()
    {
        const double D = RunValueOfText(PipeDiameterPart(Text(Field::Cmb前矢板種類)));
        Fill(Field::Cmb前t, PipeThicknessEntries(D));
        if (!lists_[Field::Cmb前t].empty())
            ChooseIndex(Field::Cmb前t, 0);
    }

    void FrontKindChosen()
    {
        if (sheetPile_) {
            t_.Opn鋼矢板 = true;
            Fill(Field::Cmb前矢板種類, EntriesOf(SteelSheetPileTypes()));
            ChooseIndex(Field::Cmb前矢板種類, 7);
            Fill(Field::Cmb前矢板記号, EntriesOf(SteelGradeTexts(SteelMember::SheetPile)));
            ChooseIndex(Field::Cmb前矢板記号, 0);
            jointInUse_ = false;
            frontCorrosionInUse_ = false;
            React(fields::AfterFrontSheetPileChoice);
            Fill(Field::Cmbタイ材間隔, {"2", "4", "6", "8"});
            ChooseIndex(Field::Cmbタイ材間隔, 1);
            React(fields::AfterTieSpacingEdit);
            return;
        }
        t_.Opn鋼矢板 = false;
        Fill(Field::Cmb前矢板種類, PipeDiameterEntries());
        ChooseIndex(Field::Cmb前矢板種類, 0);
        Fill(Field::Cmb前t, PipeThicknessEntries(RunValueOfText(PipeDiameterPart(Text(Field::Cmb前矢板種類)))));
        ChooseIndex(Field::Cmb前t, 0);
        Fill(Field::Cmb前矢板記号, EntriesOf(SteelGradeTexts(SteelMember::PipeSheetPile)));
        ChooseIndex(Field::Cmb前矢板記号, 0);
        frontCorrosionInUse_ = true;
        jointInUse_ = true;
        ChooseIndex(Field::Cmb継手種類, 0);  // the L65 joint
        React(fields::AfterFrontPipeChoice);
        Fill(Field::Cmbタイ材間隔, {"1", "2", "3", "4", "5"});
        ChooseIndex(Field::Cmbタイ材間隔, 1);
        React(fields::AfterTieSpacingEdit);
    }

    void AnchorTypeChosen()
    {
        const std::string& type = Text(Field::Cmb控え工形式);
        if (type == kHBeam) {
            Fill(Field::Cmb控え工記号, EntriesOf(SteelGradeTexts(SteelMember::HBeam)));
            ChooseIndex(Field::Cmb控え工記号, 0);
            Entries sections = EntriesOf(HBeamPileSizes());
            sections.push_back(kOtherSize);
            Fill(Field::Cmb控え使用杭, std::move(sections));
            ChooseIndex(Field::Cmb控え使用杭, 0);
        } else if (type == kSteelPipe) {
            Fill(Field::Cmb控え工記号, EntriesOf(SteelGradeTexts(SteelMember::PipePile)));
            ChooseIndex(Field::Cmb控え工記号, 0);
        } else if (type == kSheetPile) {
            Fill(Field::Cmb控え工記号, EntriesOf(SteelGradeTexts(SteelMember::SheetPile)));
            ChooseIndex(Field::Cmb控え工記号, 0);
            Fill(Field::Cmb控え使用杭, EntriesOf(SteelSheetPileTypes()));
            ChooseIndex(Field::Cmb控え使用杭, 0);
        } else {
            return;
        }
        React(fields::AfterAnchorTypeChoice);
    }

    // The boxes the window derives are computed by its own rules from their
    // sources; the saved value, in the shape the box gives it, must be
    // what they give, or the file was changed after the program wrote it.
    void CompareDerivedBoxes()
    {
        React(fields::WithDerivedBoxes);
        for (const auto& [row, value] : derived_) {
            const std::string saved = BoxText(*row, value);
            if (saved != *row->text(t_) && !SpacingOfTheSavedWidth(*row, saved))
                Refuse(std::string("the saved ") + row->control + " is not what its sources give");
        }
    }

    // An earlier version designed with a width per pile typed with more
    // decimals than its box shows, and saved the spacing of that width: such
    // a project opens, the spacing then following the width the box shows.
    bool SpacingOfTheSavedWidth(const fields::FieldRow& row, const std::string& saved)
    {
        if (fields::FieldOf(row) != Field::Txtタイ材取付間隔)
            return false;
        const office::CellValue width = Cell(fields::RowOf(Field::Txtタイ材取付一本).cell);
        if (!width.isNumber())
            return false;
        return saved == sheet_pile_design::TieSpacingText(t_.Cmbタイ材間隔, ShortestNumberText(width.number()));
    }

    void Read(const fields::FieldRow& row)
    {
        const Field field = fields::FieldOf(row);
        switch (field) {
        case Field::Opn鋼矢板:
            FrontKindChosen();
            return;
        case Field::Cmb前矢板種類:
            if (sheetPile_) {
                Fill(field, EntriesOf(SteelSheetPileTypes()));
                Choose(field, SavedText(row), "front sheet-pile section");
            } else {
                Fill(field, PipeDiameterEntries());
                Choose(field, SavedText(row), "pipe diameter");
            }
            return;
        case Field::Cmb前t:
            if (sheetPile_)
                return;
            Fill(field, PipeThicknessEntries(RunValueOfText(PipeDiameterPart(Text(Field::Cmb前矢板種類)))));
            Choose(field, SavedText(row), "pipe wall thickness");
            return;
        case Field::Cmb前矢板記号:
            Fill(field, EntriesOf(SteelGradeTexts(sheetPile_ ? SteelMember::SheetPile : SteelMember::PipeSheetPile)));
            Choose(field, SavedText(row), "front pile grade");
            return;
        case Field::Cmb継手種類: {
            // A wall of sheet piles keeps the joint too (list disabled, so
            // choosing changes nothing), so that the next run stores it again;
            // it may have none, which a pipe wall always has.
            jointInUse_ = !sheetPile_;
            if (!sheetPile_)
                Fill(field, EntriesOf(PipeJointTexts()));
            const std::string joint = SavedText(row);
            if (!(sheetPile_ && joint.empty()))
                Choose(field, joint, "joint kind");
            return;
        }
        case Field::Txt前腐食代:
            frontCorrosionInUse_ = !sheetPile_;
            Write(row);
            return;
        case Field::Cmbタイ材:
            Fill(field, EntriesOf(SteelGradeTexts(SteelMember::TieRod)));
            Choose(field, SavedText(row), "tie-rod grade");
            return;
        case Field::Cmbタイ材間隔: {
            // The count names its entry ("4"); a count between the entries
            // is none a user could have picked.
            const double count = NumberOf(Cell(row.cell));
            Fill(field, sheetPile_ ? Entries{"2", "4", "6", "8"} : Entries{"1", "2", "3", "4", "5"});
            Choose(field, ShortestNumberText(count), "number of piles per tie rod");
            return;
        }
        case Field::Cmb腹起し:
            Choose(field, SavedText(row), "wale section");
            return;
        case Field::Opnチャン: {
            const std::string method = SavedText(row);
            if (method != "チャンの方式" && method != "C型地盤港研式" && method != "S型地盤港研式")
                Refuse("the anchorage method is none of the three");
            t_.Opnチャン = method == "チャンの方式";
            t_.Opn港研C = method == "C型地盤港研式";
            t_.Opn港研S = method == "S型地盤港研式";
            return;
        }
        case Field::Cmb控え工形式: {
            const std::string type = SavedText(row);
            if (type != kSteelPipe && type != kHBeam && type != kSheetPile)
                Refuse("the anchorage kind is none of the three");
            Choose(field, type, "anchorage kind");
            return;
        }
        case Field::Cmb控え工記号:
            Choose(field, SavedText(row), "anchorage grade");
            return;
        case Field::Cmb控え使用杭:
            ReadAnchorSection(SavedText(row));
            return;
        default:
            break;
        }
        if (row.restore == fields::Restore::Derived && row.cell)
            derived_.emplace_back(&row, Cell(row.cell));
        else if (row.restore == fields::Restore::Write && row.cell)
            Write(row);
    }

    void ReadAnchorSection(const std::string& section)
    {
        const std::string type = Text(Field::Cmb控え工形式);
        if (type == kSteelPipe) {
            const auto pipe = fields::SplitPipeSize(section);
            if (!pipe)
                Refuse("the anchorage pipe is not of the form φD×tt");
            // Both parts come back as the boxes held them when the run saved them.
            const std::string diameter = KeptText(Field::Txt控Fai, pipe->diameter);
            const std::string thickness = KeptText(Field::Txt控t, pipe->thickness);
            WriteBox(Field::Txt控Fai, diameter);
            WriteBox(Field::Txt控t, thickness);
        } else if (type == kHBeam) {
            if (section != kOtherSize && ChooseText(Field::Cmb控え使用杭, section))
                return;
            const auto parts = fields::SplitHSize(section);
            if (!parts)
                Refuse("the anchorage H size does not split into four numbers");
            constexpr Field kSizes[] = {Field::Txt控え杭0, Field::Txt控え杭1, Field::Txt控え杭2, Field::Txt控え杭3};
            std::string sizes[4];
            for (std::size_t i = 0; i < 4; ++i)
                sizes[i] = KeptText(kSizes[i], (*parts)[i]);
            ChooseText(Field::Cmb控え使用杭, kOtherSize);
            for (std::size_t i = 0; i < 4; ++i)
                WriteBox(kSizes[i], sizes[i]);
        } else if (type == kSheetPile) {
            Choose(Field::Cmb控え使用杭, section, "anchorage sheet-pile section");
        }
    }

    void Progress(Field after)
    {
        // How far the reading of the block is, in the share of the bar it fills.
        switch (after) {
        case Field::Cmb前矢板種類: progress_(sheetPile_ ? 10 : 15); break;
        case Field::Cmb前t: if (!sheetPile_) progress_(25); break;
        case Field::Cmb前矢板記号: if (!sheetPile_) progress_(30); break;
        case Field::Txt前ヤング係数: if (sheetPile_) progress_(20); break;
        // The front wall ends with the safety factors, the tie rod with its spacing.
        case Field::Txt前安全率1:
            progress_(sheetPile_ ? 30 : 35);
            progress_(40);
            break;
        case Field::Txtタイ材取付間隔: progress_(60); break;
        case Field::Txt腹Z: progress_(70); break;
        case Field::Cmb控え使用杭: progress_(90); break;
        default: break;
        }
    }

    const office::Sheet& condition_;
    AnchoredWallFormTexts t_;
    const std::function<void(int)>& progress_;
    // The entries each list offers; a list the window fills as it is built
    // starts with those.
    std::map<Field, Entries> lists_ = {
        {Field::Cmb継手種類, EntriesOf(PipeJointTexts())},
        {Field::Cmb腹起し, EntriesOf(WaleChannelSections())},
        {Field::Cmb控え工形式, {kSteelPipe, kHBeam, kSheetPile}},
        {Field::Cmb控え工記号, EntriesOf(SteelGradeTexts(SteelMember::Channel))},
    };
    std::vector<std::pair<const fields::FieldRow*, office::CellValue>> derived_;
    bool sheetPile_ = true;
    bool jointInUse_ = false;
    bool frontCorrosionInUse_ = false;
};

// The first box in use that would refuse its text when left; nullptr when
// each takes its text.
const fields::FieldRow* FirstBoxRefusedWhenLeft(const AnchoredWallFormTexts& texts,
                                                const earth_pressure::EarthPressureFormTexts& earthPressure)
{
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        if (row.type != field_table::ControlType::TextBox || !row.text ||
            !fields::BoxInUse(fields::FieldOf(row), texts, earthPressure))
            continue;
        if (fields::BoxFault(row, field_table::TextOf(row, texts)))
            return &row;
    }
    return nullptr;
}

}  // namespace

AnchoredWallFormTexts ReadAnchoredWallBlock(const office::Sheet& condition, AnchoredWallFormTexts opening,
                                            const earth_pressure::EarthPressureFormTexts& earthPressure,
                                            const std::function<void(int)>& progress)
{
    AnchoredWallFormTexts texts = BlockReader(condition, std::move(opening), progress).Run();
    // A box the user can leave never keeps what its own check refuses: a
    // file that holds it was not written by this program.
    if (const fields::FieldRow* row = FirstBoxRefusedWhenLeft(texts, earthPressure))
        Refuse(std::string("the saved value of ") + row->control + " is refused by its box");
    return texts;
}
