/*
 * Connects the anchored-wall window to the project's input. Controls are found by name from the
 * field-table rows, and reading a window walks every row into a fresh texts struct. The input is
 * created on first load, and the later accessors throw when it is absent, so the load must come
 * first. A fault from the field judge is given to this window or to the earth-pressure window by
 * whether its control is among this window's rows. Reading a saved project fills the block over
 * the opening texts, then closes the sheet and the session.
 */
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


#include <algorithm>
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

// The control of a row is the window's control of the row's name (the item
// "Txt前モーメントI(0)" of a control array is the box "Txt前モーメントI_0"),
// of the row's type.
FieldControls ControlOfRow(Frm控え矢板& f, const fields::FieldRow& row)
{
    // An array item's name becomes the widget's object name: "(" turns into "_" and ")" is
    // dropped, so "X(0)" is looked up as "X_0".
    QString name = QString::fromUtf8(row.control);
    name.replace(QLatin1Char('('), QLatin1Char('_')).remove(QLatin1Char(')'));
    // Null when no child of the window has that object name.
    QWidget* widget = f.findChild<QWidget*>(name);
    FieldControls c;
    // Only the pointer of the row's type is tried. qobject_cast yields null when the widget is
    // missing or of another class.
    switch (row.type) {
    case field_table::ControlType::TextBox: c.box = qobject_cast<TextBox*>(widget); break;
    case field_table::ControlType::List: c.list = qobject_cast<ComboBox*>(widget); break;
    case field_table::ControlType::Option: c.option = qobject_cast<OptionButton*>(widget); break;
    }
    // A row without a matching control means the table and the window disagree, and this is
    // reported as a logic_error naming the control.
    if (!c.box && !c.list && !c.option)
        throw std::logic_error(std::string("the anchored-wall window has no control of the field ") + row.control);
    return c;
}

// The field of `row` as its control shows it, into `texts`.
void ReadControl(Frm控え矢板& f, const fields::FieldRow& row, AnchoredWallFormTexts& texts)
{
    const FieldControls c = ControlOfRow(f, row);
    // An option row stores its checked state through flag. A row without a text accessor stops
    // after the flag.
    if (row.flag && c.option)
        *row.flag(texts) = c.option->Value();
    if (!row.text)
        return;
    // The text comes from the box or the list, whichever the row's type gave. An option row with a
    // text accessor leaves that text unchanged.
    if (c.box)
        *row.text(texts) = c.box->Text().toStdString();
    else if (c.list)
        *row.text(texts) = c.list->Text().toStdString();
}

// The input whose boxes in use the judge asks about.
struct Input {
    // These are references only: an Input lives on AnchoredWallFault's stack for the length of the
    // judge's call.
    const AnchoredWallFormTexts& anchoredWall;
    const earth_pressure::EarthPressureFormTexts& earthPressure;
};

// This is the judge's callback, which carries the input through a void pointer. That pointer must
// point at an Input.
bool InUse(Field field, const void* input)
{
    const Input& in = *static_cast<const Input*>(input);
    return fields::BoxInUse(field, in.anchoredWall, in.earthPressure);
}

}  // namespace

const AnchoredWallFormTexts& AnchoredWallInputOnLoad(Project& project)
{
    // An input that already holds anchored-wall texts is returned as it is, so loading again does
    // not reset the edits.
    if (const AnchoredWallFormTexts* held = AnchoredWallTextsOf(project.Input.get()))
        return *held;
    auto input = std::make_shared<AnchoredWallProjectInput>();
    // Earth-pressure texts already in the project are copied across before the input is replaced,
    // so swapping the input's type keeps them.
    if (const earth_pressure::EarthPressureFormTexts* ep = EarthPressureTextsOf(project.Input.get()))
        input->earthPressure = *ep;
    // A new project starts from the new-project texts. A saved one starts from the opening texts,
    // which its reader then overwrites.
    input->anchoredWall = project.NewProjectFlag ? fields::NewProjectTexts() : fields::OpeningTexts();
    project.Input = std::move(input);
    // Returns a reference into the newly stored input, not into a local.
    return AnchoredWallInputTexts(project);
}

const AnchoredWallFormTexts& AnchoredWallInputTexts(const Project& project)
{
    const AnchoredWallFormTexts* texts = AnchoredWallTextsOf(project.Input.get());
    if (!texts)
        throw std::logic_error("the project holds no anchored-wall input");
    return *texts;
}

std::optional<FieldFault> AnchoredWallFault(const Project& project)
{
    const AnchoredWallFormTexts& texts = AnchoredWallInputTexts(project);
    const earth_pressure::EarthPressureFormTexts& earthPressure = EarthPressureInputTexts(project);
    const Input input{texts, earthPressure};
    // The judge asks InUse, with &input, whether each box is in use. It returns the first fault,
    // or none.
    const auto fault = fields::JudgeAnchoredWallInput(texts, InUse, &input, earthPressure);
    if (!fault)
        return std::nullopt;
    const auto& rows = fields::AnchoredWallFieldRows();
    // A control named among this window's rows makes the fault the window's own.
    const bool own = std::any_of(rows.begin(), rows.end(),
                                 [&fault](const fields::FieldRow& r) { return fault->control == r.control; });
    // Otherwise the design found a value of the earth-pressure window at fault.
    return FieldFault{own ? toolbar_key::SheetPile : toolbar_key::EarthPressure, fault->control, fault->label};
}

FieldControls ControlsOf(Frm控え矢板& window, Field field)
{
    // Throws logic_error when the window lacks the field's control.
    return ControlOfRow(window, fields::RowOf(field));
}

const AnchoredWallFormTexts& LoadAnchoredWallWindowForInput(const Project& project)
{
    // Getting the window loads it when needed. The texts are then read through the window's own
    // project.
    Frm控え矢板& f = AnchoredWallWindowOf(project);
    return AnchoredWallInputTexts(f.OwnProject());
}

AnchoredWallFormTexts AnchoredWallWindowTexts(Frm控え矢板& f)
{
    AnchoredWallFormTexts texts;
    // Each row is read into default texts. A row with neither a flag nor a text accessor leaves
    // its field at the default.
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows())
        ReadControl(f, row, texts);
    return texts;
}

AnchoredWallFormTexts ReadAnchoredSheetPileConditions(WorkbookSession& session,
                                                      const earth_pressure::EarthPressureFormTexts& earthPressure,
                                                      const ReadProgress& progress, int barStart)
{
    // The fields the block does not hold stay as the window opens with them.
    AnchoredWallFormTexts read =
        ReadAnchoredWallBlock(project_reader::SavedConditionSheet(session), fields::OpeningTexts(), earthPressure,
                              [&progress, barStart](int within) { progress.set(barStart + within); });
    // The sheet is closed and the workbook ended unsaved only after the block is read. If the
    // reader throws, neither step runs here.
    project_reader::CloseConditionSheetAfterReading(session);
    session.EndUnsaved();
    // The bar is set to the end of the stage, barStart plus the stage's weight, whatever the
    // reader last reported, and is then marked done.
    progress.set(barStart + sheet_pile_design::kProgressStage.weight);
    progress.done();
    return read;
}

// A loaded window is filled directly. Otherwise getting the window loads it, and the load shows
// the input.
void ShowAnchoredWallInput(const Project& project)
{
    // A window that loads shows the input itself.
    if (Frm控え矢板* loaded = LoadedAnchoredWallWindowOf(project))
        loaded->Show(AnchoredWallInputTexts(project));
    else
        AnchoredWallWindowOf(project);
}
