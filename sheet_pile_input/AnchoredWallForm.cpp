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
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_input/AnchoredWallReader.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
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
            if (!f.HasProject() || f.ShowingValue())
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
    Frm控え矢板& f = AnchoredWallWindowOf(project);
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

void ReadAnchoredWallFormInputs(const Project& project, AnchoredWallFormTexts& texts)
{
    // Loading the window joins its texts to the project's input.
    Frm控え矢板& f = AnchoredWallWindowOf(project);
    texts = AnchoredWallInputTexts(f.OwnProject());
}

void ReadAnchoredWallFormInputs(Frm控え矢板& f, AnchoredWallFormTexts& texts)
{
    texts = WindowTexts(f);
}

void ReadAnchoredSheetPileConditions(const Project& project, WorkbookSession& session, const ReadProgress& progress,
                                     int barStart)
{
    AnchoredWallFormTexts* input = AnchoredWallTextsOf(project.Input.get());
    if (!input)
        throw std::logic_error("the project holds no anchored-wall input to read into");
    // The fields the block does not hold stay as the window opens with them.
    AnchoredWallFormTexts read =
        ReadAnchoredWallBlock(project_reader::SavedConditionSheet(session), fields::OpeningTexts(), EarthPressureInputTexts(project),
                              [&progress, barStart](int within) { progress.set(barStart + within); });
    project_reader::CloseConditionSheetAfterReading(session);
    session.EndUnsaved();
    progress.set(barStart + sheet_pile_design::kProgressStage.weight);
    progress.done();
    *input = std::move(read);
}

void ShowAnchoredWallInput(Project& project)
{
    const AnchoredWallFormTexts texts = AnchoredWallInputTexts(project);
    // A window that loads takes its opening texts as the input: the input
    // read is put back before the window shows it.
    Frm控え矢板& f = AnchoredWallWindowOf(project);
    *AnchoredWallTextsOf(project.Input.get()) = texts;
    f.Show(texts);
}
