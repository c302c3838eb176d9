#include "sheet_pile_input/AnchoredWallForm.h"

#include "sheet_pile_design/AnchoredWallRun.h"

#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/NumericBox.h"
#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "materials/SteelGrades.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "office/ExcelApplication.h"
#include "office/Workbook.h"
#include "sheet_pile_input/AnchoredWallChecks.h"
#include "sheet_pile_input/Frm控え矢板.h"
#include "sheet_pile_input/core/AnchoredWallProjectInput.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectReader.h"
#include "shell/core/BoxJudge.h"
#include "shell/core/Project.h"
#include "shell/core/ProjectFile.h"
#include "shell/WorkbookSession.h"


#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using controls::ComboBox;
using controls::OptionButton;
using controls::TextBox;
using sheet_pile_design::AnchoredWallFormTexts;
namespace fields = anchored_wall_fields;
using fields::Field;

namespace {

// The control of each field of the table.
struct Binding {
    Field field;
    FieldControls (*control)(Frm控え矢板&);
};

#define BOX(m) [](Frm控え矢板& f) { FieldControls c; c.box = f.m; return c; }
#define ITEM(m, i) [](Frm控え矢板& f) { FieldControls c; c.box = &f.m[i]; return c; }
#define LIST(m) [](Frm控え矢板& f) { FieldControls c; c.list = f.m; return c; }
#define OPTION(m) [](Frm控え矢板& f) { FieldControls c; c.option = f.m; return c; }

// clang-format off
constexpr Binding kBindings[] = {
    {Field::Opn鋼矢板, OPTION(Opn鋼矢板)},
    {Field::Opn鋼管矢板, OPTION(Opn鋼管矢板)},
    {Field::Cmb前矢板種類, LIST(Cmb前矢板種類)},
    {Field::Cmb前t, LIST(Cmb前t)},
    {Field::Txt前矢板天端高, BOX(Txt前矢板天端高)},
    {Field::Cmb前矢板記号, LIST(Cmb前矢板記号)},
    {Field::Cmb継手種類, LIST(Cmb継手種類)},
    {Field::Txt前腐食代, BOX(Txt前腐食代)},
    {Field::Txt前モーメントI0, ITEM(Txt前モーメントI, 0)},
    {Field::Txt前係数Z0, ITEM(Txt前係数Z, 0)},
    {Field::Txt前モーメントI1, ITEM(Txt前モーメントI, 1)},
    {Field::Txt前係数Z1, ITEM(Txt前係数Z, 1)},
    {Field::Txt前地盤反力係数, BOX(Txt前地盤反力係数)},
    {Field::Txt前ヤング係数, BOX(Txt前ヤング係数)},
    {Field::Txt継手I, BOX(Txt継手I)},
    {Field::Txt継手地盤反力係数, BOX(Txt継手地盤反力係数)},
    {Field::Txt前安全率0, ITEM(Txt前安全率, 0)},
    {Field::Txt前安全率1, ITEM(Txt前安全率, 1)},
    {Field::Cmbタイ材, LIST(Cmbタイ材)},
    {Field::Txtタイ材腐食代, BOX(Txtタイ材腐食代)},
    {Field::TxtTRL, BOX(TxtTRL)},
    {Field::Txtタイ材取付一本, BOX(Txtタイ材取付一本)},
    {Field::Cmbタイ材間隔, LIST(Cmbタイ材間隔)},
    {Field::Txtタイ材取付間隔, BOX(Txtタイ材取付間隔)},
    {Field::Cmb腹起し, LIST(Cmb腹起し)},
    {Field::Txt腹Z, BOX(Txt腹Z)},
    {Field::Txt腹起しの材料, BOX(Txt腹起しの材料)},
    {Field::Opnチャン, OPTION(Opnチャン)},
    {Field::Opn港研C, OPTION(Opn港研C)},
    {Field::Opn港研S, OPTION(Opn港研S)},
    {Field::Cmb控え工形式, LIST(Cmb控え工形式)},
    {Field::Txt控え腐食代, BOX(Txt控え腐食代)},
    {Field::Cmb控え工記号, LIST(Cmb控え工記号)},
    {Field::Txt控え弾性係数, BOX(Txt控え弾性係数)},
    {Field::Txt横抵抗定数k, BOX(Txt横抵抗定数k)},
    {Field::Cmb控え使用杭, LIST(Cmb控え使用杭)},
    {Field::Txt控Fai, BOX(Txt控Fai)},
    {Field::Txt控t, BOX(Txt控t)},
    {Field::Txt控え杭0, ITEM(Txt控え杭, 0)},
    {Field::Txt控え杭1, ITEM(Txt控え杭, 1)},
    {Field::Txt控え杭2, ITEM(Txt控え杭, 2)},
    {Field::Txt控え杭3, ITEM(Txt控え杭, 3)},
    {Field::Txt控え工天端高, BOX(Txt控え工天端高)},
    {Field::Txt控え許容変位常, BOX(Txt控え許容変位常)},
    {Field::Txt控え許容変位地, BOX(Txt控え許容変位地)},
    {Field::Txt控えモーメントI0, ITEM(Txt控えモーメントI, 0)},
    {Field::Txt控え係数Z0, ITEM(Txt控え係数Z, 0)},
    {Field::Txt控えモーメントI1, ITEM(Txt控えモーメントI, 1)},
    {Field::Txt控え係数Z1, ITEM(Txt控え係数Z, 1)},
};
// clang-format on
#undef BOX
#undef ITEM
#undef LIST
#undef OPTION

constexpr bool BindingsFollowTheFields()
{
    for (std::size_t i = 0; i < std::size(kBindings); ++i)
        if (static_cast<std::size_t>(kBindings[i].field) != i)
            return false;
    return true;
}
static_assert(BindingsFollowTheFields(), "one binding per field, in the order of Field");

const Binding& BindingOf(Field field)
{
    return kBindings[static_cast<std::size_t>(field)];
}

// The field of `row` as its control shows it, into `texts`.
void ReadControl(Frm控え矢板& f, const fields::FieldRow& row, AnchoredWallFormTexts& texts)
{
    const FieldControls c = BindingOf(fields::FieldOf(row)).control(f);
    if (row.flag && c.option)
        *row.flag(texts) = c.option->Value();
    if (!row.text)
        return;
    if (c.box)
        *row.text(texts) = c.box->Text().toStdString();
    else if (c.list)
        *row.text(texts) = c.list->Text().toStdString();
}

// ---------------------------------------------------------------- reading back

using namespace project_reader;

QString QtText(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

[[noreturn]] void Refuse(const std::string& what)
{
    throw office::WorkbookError("the saved anchored wall cannot be shown: " + what);
}

// The text the box of `row` is given for a saved number: refused unless the
// box could have held it. An empty cell leaves the box empty (never a zero):
// the box's own check then judges it, as it would judge a box left empty.
QString BoxText(const fields::FieldRow& row, const office::CellValue& value)
{
    if (value.isEmpty())
        return QString();
    auto text = fields::SavedNumberText(row, NumberOf(value));
    // A text stands for what was typed: it must fit the box as it is.
    if (value.isText() && !fields::SavedTextFits(row, value.text()))
        text.reset();
    if (!text)
        Refuse(std::string("the value of ") + row.control + " could not have been in its box");
    return QtText(*text);
}

// A saved text that goes into the box of `field` as it stands.
QString KeptText(Field field, const std::string& text)
{
    const fields::FieldRow& row = fields::RowOf(field);
    if (!fields::SavedTextFits(row, text))
        Refuse(std::string("the text of ") + row.control + " could not have been in its box");
    return QtText(text);
}

// A list takes only one of its entries: a saved text that is none of them
// is no choice a user could have made there.
void Choose(ComboBox& list, const QString& text, const char* what)
{
    if (!list.SetText(text))
        Refuse(std::string("the saved ") + what + " \"" + text.toStdString() + "\" is none of its list");
}

template <class Control>
void Enable(Control* control, bool on)
{
    control->SetEnabled(on);
    control->SetBackColor(on ? controls::colour::WindowBackground : controls::colour::ButtonFace);
}

void FillList(ComboBox& list, const std::vector<QString>& entries)
{
    list.Clear();
    for (const QString& e : entries)
        list.AddItem(e);
}

template <class Range>
std::vector<QString> Texts(const Range& range)
{
    std::vector<QString> out;
    for (const auto& e : range)
        out.push_back(QtText(e));
    return out;
}

std::vector<QString> Texts(std::initializer_list<const char*> entries)
{
    std::vector<QString> out;
    for (const char* e : entries)
        out.push_back(QString::fromUtf8(e));
    return out;
}

// The window as the reader fills it, in the order of the cells.
class ConditionReader {
public:
    ConditionReader(Frm控え矢板& f, const office::Sheet& condition, const ReadProgress& progress, int barStart)
        : f_(f), condition_(condition), progress_(progress), barStart_(barStart)
    {
    }

    void Run()
    {
        using sheet_pile_design::FrontPileKind;
        const QString kind = PlainText(Cell(fields::RowOf(Field::Opn鋼矢板).cell));
        const QString sheetPile = QString::fromUtf8(FrontPileKindText(FrontPileKind::SteelSheetPile));
        if (kind != sheetPile && kind != QString::fromUtf8(FrontPileKindText(FrontPileKind::SteelPipeSheetPile)))
            Refuse("the front wall is neither of the two kinds");
        sheetPile_ = kind == sheetPile;
        for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
            Read(row);
            Progress(fields::FieldOf(row));
        }
        CompareDerivedBoxes();
    }

private:
    office::CellValue Cell(const char* address) const { return SavedCell(condition_, address); }

    // The boxes the window derives are computed by its own rules from their
    // sources; the saved value, in the shape the box gives it, must be
    // what they give, or the file was changed after the program wrote it.
    void CompareDerivedBoxes()
    {
        f_.RecomputeDerivedBoxes();
        for (const auto& [row, value] : derived_) {
            const QString saved = BoxText(*row, value);
            if (saved != ControlsOf(f_, fields::FieldOf(*row)).box->Text() && !SpacingOfTheSavedWidth(*row, saved))
                Refuse(std::string("the saved ") + row->control + " is not what its sources give");
        }
    }

    // An earlier version designed with a width per pile typed with more
    // decimals than its box shows, and saved the spacing of that width: such
    // a project opens, the spacing then following the width the box shows.
    bool SpacingOfTheSavedWidth(const fields::FieldRow& row, const QString& saved)
    {
        if (fields::FieldOf(row) != Field::Txtタイ材取付間隔)
            return false;
        const office::CellValue width = Cell(fields::RowOf(Field::Txtタイ材取付一本).cell);
        if (!width.isNumber())
            return false;
        return saved == QtText(sheet_pile_design::TieSpacingText(f_.Cmbタイ材間隔->Text().toStdString(),
                                                                 ShortestNumberText(width.number())));
    }

    void Write(const fields::FieldRow& row)
    {
        ControlsOf(f_, fields::FieldOf(row)).box->SetText(BoxText(row, Cell(row.cell)));
    }

    void Read(const fields::FieldRow& row)
    {
        const Field field = fields::FieldOf(row);
        switch (field) {
        case Field::Opn鋼矢板:
            // Switching an option on runs its rule; switching the other off runs nothing.
            if (sheetPile_) {
                f_.Opn鋼矢板->SetValue(true);
                f_.Opn鋼管矢板->SetValue(false);
            } else {
                f_.Opn鋼矢板->SetValue(false);
                f_.Opn鋼管矢板->SetValue(true);
            }
            f_.Lbl前kakeru->SetVisible(!sheetPile_);
            f_.Cmb前t->SetVisible(!sheetPile_);
            return;
        case Field::Cmb前矢板種類:
            if (sheetPile_) {
                FillList(*f_.Cmb前矢板種類, Texts(SteelSheetPileTypes()));
                Choose(*f_.Cmb前矢板種類, PlainText(Cell(row.cell)), "front sheet-pile section");
            } else {
                FillList(*f_.Cmb前矢板種類, Texts(PipeDiameterEntries()));
                Choose(*f_.Cmb前矢板種類, PlainText(Cell(row.cell)), "pipe diameter");
            }
            return;
        case Field::Cmb前t: {
            if (sheetPile_)
                return;
            const double D = RunValueOfText(PipeDiameterPart(f_.Cmb前矢板種類->Text().toStdString()));
            const std::vector<QString> entries = Texts(PipeThicknessEntries(D));
            FillList(*f_.Cmb前t, entries);
            Choose(*f_.Cmb前t, PlainText(Cell(row.cell)), "pipe wall thickness");
            return;
        }
        case Field::Cmb前矢板記号:
            FillList(*f_.Cmb前矢板記号, Texts(SteelGradeTexts(sheetPile_ ? SteelMember::SheetPile : SteelMember::PipeSheetPile)));
            Choose(*f_.Cmb前矢板記号, PlainText(Cell(row.cell)), "front pile grade");
            return;
        case Field::Cmb継手種類: {
            // A wall of sheet piles keeps the joint too (list disabled, so
            // choosing changes nothing), so that the next run stores it again;
            // it may have none, which a pipe wall always has.
            Enable(f_.Cmb継手種類, !sheetPile_);
            if (!sheetPile_)
                FillList(*f_.Cmb継手種類, Texts(PipeJointTexts()));
            const QString joint = PlainText(Cell(row.cell));
            if (!(sheetPile_ && joint.isEmpty()))
                Choose(*f_.Cmb継手種類, joint, "joint kind");
            return;
        }
        case Field::Txt前腐食代:
        case Field::Txt継手I:
        case Field::Txt継手地盤反力係数:
            Enable(ControlsOf(f_, field).box, !sheetPile_);
            Write(row);
            return;
        case Field::Cmbタイ材:
            FillList(*f_.Cmbタイ材, Texts(SteelGradeTexts(SteelMember::TieRod)));
            Choose(*f_.Cmbタイ材, PlainText(Cell(row.cell)), "tie-rod grade");
            return;
        case Field::Cmbタイ材間隔: {
            // The count names its entry ("4"); a count between the entries
            // is none a user could have picked.
            const double count = NumberOf(Cell(row.cell));
            FillList(*f_.Cmbタイ材間隔, sheetPile_ ? Texts({"2", "4", "6", "8"}) : Texts({"1", "2", "3", "4", "5"}));
            Choose(*f_.Cmbタイ材間隔, QtText(ShortestNumberText(count)), "number of piles per tie rod");
            return;
        }
        case Field::Cmb腹起し:
            Choose(*f_.Cmb腹起し, PlainText(Cell(row.cell)), "wale section");
            return;
        case Field::Opnチャン: {
            const QString method = PlainText(Cell(row.cell));
            if (method == QStringLiteral("チャンの方式")) {
                f_.Opn港研C->SetValue(false);
                f_.Opn港研S->SetValue(false);
                f_.Opnチャン->SetValue(true);
            } else if (method == QStringLiteral("C型地盤港研式")) {
                f_.Opn港研C->SetValue(true);
                f_.Opn港研S->SetValue(false);
                f_.Opnチャン->SetValue(false);
            } else if (method == QStringLiteral("S型地盤港研式")) {
                f_.Opn港研C->SetValue(false);
                f_.Opn港研S->SetValue(true);
                f_.Opnチャン->SetValue(false);
            } else {
                Refuse("the anchorage method is none of the three");
            }
            return;
        }
        case Field::Cmb控え工形式:
            anchorType_ = PlainText(Cell(row.cell));
            if (anchorType_ == QStringLiteral("鋼管杭"))
                f_.Cmb控え工形式->SetListIndex(0);
            else if (anchorType_ == QStringLiteral("H型鋼"))
                f_.Cmb控え工形式->SetListIndex(1);
            else if (anchorType_ == QStringLiteral("鋼矢板"))
                f_.Cmb控え工形式->SetListIndex(2);
            else
                Refuse("the anchorage kind is none of the three");
            return;
        case Field::Cmb控え工記号:
            Choose(*f_.Cmb控え工記号, PlainText(Cell(row.cell)), "anchorage grade");
            return;
        case Field::Cmb控え使用杭:
            ReadAnchorSection(PlainText(Cell(row.cell)));
            return;
        default:
            break;
        }
        if (row.restore == fields::Restore::Derived && row.cell)
            derived_.emplace_back(&row, Cell(row.cell));
        else if (row.restore == fields::Restore::Write && row.cell)
            Write(row);
    }

    void ReadAnchorSection(const QString& section)
    {
        if (anchorType_ == QStringLiteral("鋼管杭")) {
            const auto pipe = fields::SplitPipeSize(section.toStdString());
            if (!pipe)
                Refuse("the anchorage pipe is not of the form φD×tt");
            // Both parts come back as the boxes held them when the run saved them.
            const QString diameter = KeptText(Field::Txt控Fai, pipe->diameter);
            const QString thickness = KeptText(Field::Txt控t, pipe->thickness);
            f_.Txt控Fai->SetText(diameter);
            f_.Txt控t->SetText(thickness);
        } else if (anchorType_ == QStringLiteral("H型鋼")) {
            if (section != QStringLiteral("その他") && f_.Cmb控え使用杭->SetText(section))
                return;
            const auto parts = fields::SplitHSize(section.toStdString());
            if (!parts)
                Refuse("the anchorage H size does not split into four numbers");
            constexpr Field kSizes[] = {Field::Txt控え杭0, Field::Txt控え杭1, Field::Txt控え杭2, Field::Txt控え杭3};
            QString sizes[4];
            for (int i = 0; i < 4; ++i)
                sizes[i] = KeptText(kSizes[i], (*parts)[static_cast<std::size_t>(i)]);
            f_.Cmb控え使用杭->SetText(QStringLiteral("その他"));
            f_.Lbl控え杭H->SetVisible(true);
            for (int i = 0; i < 4; ++i) {
                f_.Txt控え杭[i].SetVisible(true);
                f_.Txt控え杭[i].SetText(sizes[i]);
            }
            for (int i = 0; i < 3; ++i)
                f_.Lab記号[i].SetVisible(true);
        } else if (anchorType_ == QStringLiteral("鋼矢板")) {
            Choose(*f_.Cmb控え使用杭, section, "anchorage sheet-pile section");
        }
    }

    void Progress(Field after)
    {
        // How far the reading of the block is, in the share of the bar it fills.
        auto set = [this](int within) { progress_.set(barStart_ + within); };
        switch (after) {
        case Field::Cmb前矢板種類: set(sheetPile_ ? 10 : 15); break;
        case Field::Cmb前t: if (!sheetPile_) set(25); break;
        case Field::Cmb前矢板記号: if (!sheetPile_) set(30); break;
        case Field::Txt前ヤング係数: if (sheetPile_) set(20); break;
        // The front wall ends with the safety factors, the tie rod with its spacing.
        case Field::Txt前安全率1:
            set(sheetPile_ ? 30 : 35);
            set(40);
            break;
        case Field::Txtタイ材取付間隔: set(60); break;
        case Field::Txt腹Z: set(70); break;
        case Field::Cmb控え使用杭: set(90); break;
        default: break;
        }
    }

    Frm控え矢板& f_;
    const office::Sheet& condition_;
    const ReadProgress& progress_;
    int barStart_;
    std::vector<std::pair<const fields::FieldRow*, office::CellValue>> derived_;
    bool sheetPile_ = true;
    QString anchorType_;
};

// The input whose boxes in use the judge asks about.
struct Input {
    const AnchoredWallFormTexts& anchoredWall;
    const earth_pressure::EarthPressureFormTexts& earthPressure;
};

bool InUse(Field field, const void* input)
{
    const Input& in = *static_cast<const Input*>(input);
    return fields::BoxInUse(field, in.anchoredWall, in.earthPressure);
}

// The first box in use that would refuse its text when left; nullptr when
// each takes its text.
const fields::FieldRow* FirstBoxRefusedWhenLeft(const Input& input)
{
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        if (row.type != field_table::ControlType::TextBox || !row.text || !InUse(fields::FieldOf(row), &input))
            continue;
        if (fields::BoxFault(row, field_table::TextOf(row, input.anchoredWall)))
            return &row;
    }
    return nullptr;
}

// The texts of the window's controls as they stand.
AnchoredWallFormTexts WindowTexts(Frm控え矢板& f)
{
    AnchoredWallFormTexts texts;
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows())
        ReadControl(f, row, texts);
    return texts;
}

}  // namespace

void BindAnchoredWallInput(Frm控え矢板& f)
{
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        const fields::FieldRow* r = &row;
        auto edited = [&f, r] {
            if (!f.HasProject())
                return;
            if (AnchoredWallFormTexts* input = AnchoredWallTextsOf(f.OwnProject().Input.get()))
                ReadControl(f, *r, *input);
        };
        const FieldControls c = ControlsOf(f, fields::FieldOf(row));
        if (c.box)
            QObject::connect(c.box, &QLineEdit::textChanged, &f, edited);
        else if (c.list)
            QObject::connect(c.list, &ComboBox::ChoiceChanged, &f, edited);
        else if (c.option)
            QObject::connect(c.option, &QAbstractButton::toggled, &f, edited);
    }
}

void TakeAnchoredWallInputFromWindow(Project& project, Frm控え矢板& f)
{
    if (AnchoredWallFormTexts* held = AnchoredWallTextsOf(project.Input.get())) {
        *held = WindowTexts(f);
        return;
    }
    auto input = std::make_shared<AnchoredWallProjectInput>();
    if (const earth_pressure::EarthPressureFormTexts* ep = EarthPressureTextsOf(project.Input.get()))
        input->earthPressure = *ep;
    input->anchoredWall = WindowTexts(f);
    project.Input = std::move(input);
}

const AnchoredWallFormTexts& AnchoredWallInputTexts(const Project& project)
{
    const AnchoredWallFormTexts* texts = AnchoredWallTextsOf(project.Input.get());
    if (!texts)
        throw std::logic_error("the project holds no anchored-wall input");
    return *texts;
}

bool CheckAnchoredWallWindow(const Project& project)
{
    // Loaded as before: the focus goes to a refused box of it.
    Frm控え矢板& f = AnchoredWallWindow();
    const AnchoredWallFormTexts& texts = AnchoredWallInputTexts(project);
    const earth_pressure::EarthPressureFormTexts& earthPressure = EarthPressureInputTexts(project);
    const Input input{texts, earthPressure};
    const auto fault = fields::JudgeAnchoredWallInput(texts, InUse, &input, earthPressure);
    if (!fault)
        return true;
    for (const fields::FieldRow& r : fields::AnchoredWallFieldRows())
        if (fault->control == r.control)
            return RefuseSheetPileBox(f.OwnProject(), *ControlsOf(f, fields::FieldOf(r)).box,
                                      QString::fromStdString(fault->label));
    // The run found a value of the earth-pressure window at fault.
    return RefuseEarthPressureField(project, *fault, true);
}

FieldControls ControlsOf(Frm控え矢板& window, Field field)
{
    return BindingOf(field).control(window);
}

void ReadAnchoredWallFormInputs(AnchoredWallFormTexts& texts)
{
    // Loading the window joins its texts to the project's input.
    Frm控え矢板& f = AnchoredWallWindow();
    texts = AnchoredWallInputTexts(f.OwnProject());
}

void ReadAnchoredWallFormInputs(Frm控え矢板& f, AnchoredWallFormTexts& texts)
{
    texts = WindowTexts(f);
}

void ReadAnchoredSheetPileConditions(const Project& project, WorkbookSession& session, const ReadProgress& progress,
                                     int barStart)
{
    Frm控え矢板& f = AnchoredWallWindow();
    // The fields the block does not hold stay as the window opens with them.
    if (AnchoredWallFormTexts* input = AnchoredWallTextsOf(project.Input.get()))
        *input = WindowTexts(f);
    ConditionReader(f, SavedConditionSheet(session), progress, barStart).Run();
    // A project reopens as it was begun: the earth-pressure block, read
    // first, has set the design standard.
    f.EnableFrontBoxesForDesignStandard();
    // A box the user can leave never keeps what its own check refuses: a
    // file that holds it was not written by this program.
    if (const fields::FieldRow* row =
            FirstBoxRefusedWhenLeft({AnchoredWallInputTexts(project), EarthPressureInputTexts(project)}))
        Refuse(std::string("the saved value of ") + row->control + " is refused by its box");

    CloseConditionSheetAfterReading(session);
    session.EndUnsaved();
    progress.set(barStart + sheet_pile_design::kProgressStage.weight);
    progress.done();
}
