#pragma once
// The input fields of the anchored-wall window, each once, as rows of the
// field table every input window uses (shell/core/FieldTable.h): the control
// it lives in, the cell of the sheet "Condition" that keeps it in a project
// file (with the caption the template shows beside that cell), the name a
// message gives it, how typing is filtered, how the box is shaped and
// checked when left, and how a saved value is written back into it.
//
// The rows follow Field, one each, and the window binds its controls to
// them by Field. The copy of the window into the run's snapshot, the project
// reader and the Condition writer walk the rows in this order, which is the
// order of the cells (B44 down to B82). Rows without a cell are the controls
// whose value is kept in the cell of a neighbour (the thickness list in C45,
// the pipe and H-size boxes in B75) or not kept at all (the wale material).
// The sample a new project starts from is beside it (AnchoredWallSample.h).
//
// No Qt here: texts are UTF-8, so the template generator can use it.

#include "earth_pressure/core/InputFields.h"
#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "sheet_pile_design/core/SavedInput.h"
#include "shell/core/FieldTable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace anchored_wall_fields {

enum class Field {
    Opn鋼矢板, Opn鋼管矢板, Cmb前矢板種類, Cmb前t, Txt前矢板天端高, Cmb前矢板記号, Cmb継手種類, Txt前腐食代,
    Txt前モーメントI0, Txt前係数Z0, Txt前モーメントI1, Txt前係数Z1, Txt前地盤反力係数, Txt前ヤング係数,
    Txt継手I, Txt継手地盤反力係数, Txt前安全率0, Txt前安全率1,
    Cmbタイ材, Txtタイ材腐食代, TxtTRL, Txtタイ材取付一本, Cmbタイ材間隔, Txtタイ材取付間隔,
    Cmb腹起し, Txt腹Z, Txt腹起しの材料,
    Opnチャン, Opn港研C, Opn港研S, Cmb控え工形式, Txt控え腐食代, Cmb控え工記号, Txt控え弾性係数,
    Txt横抵抗定数k, Cmb控え使用杭, Txt控Fai, Txt控t, Txt控え杭0, Txt控え杭1, Txt控え杭2, Txt控え杭3,
    Txt控え工天端高, Txt控え許容変位常, Txt控え許容変位地,
    Txt控えモーメントI0, Txt控え係数Z0, Txt控えモーメントI1, Txt控え係数Z1,
};

// One row type for every input window (shell/core/FieldTable.h).
using field_table::CharSet;
using field_table::Check;
using field_table::Restore;
using SavedValue = field_table::SavedValue;
using FieldRow = field_table::FieldRow<sheet_pile_design::AnchoredWallFormTexts, sheet_pile_design::AnchoredWallInputs>;

// Every field, in the order of the cells.
std::span<const FieldRow> AnchoredWallFieldRows();
const FieldRow& RowOf(Field field);
// The field of a row of the table.
Field FieldOf(const FieldRow& row);

// The value of one cell as the run stores it.
using ConditionCell = sheet_pile_design::ConditionCell;

// The anchored-wall block of "Condition" for a snapshot taken by a run that
// has doubled the tie-rod corrosion and the wale modulus (both are stored
// halved, as entered). `texts` is the window copy the snapshot came from:
// a pipe front wall keeps its diameter and thickness texts apart (B45, C45).
// In the order of writing; C45 only for a pipe front wall.
std::vector<ConditionCell> AnchoredWallConditionCells(const sheet_pile_design::AnchoredWallInputs& inputs,
                                                      const sheet_pile_design::AnchoredWallFormTexts& texts);

// Reading a saved project back: a value goes into its box only when a user
// could have typed it there (the box's characters, its length, a finite
// number) or the window itself could have written it there (the section
// properties it computes); anything else means the file holds no input of
// this window, and the reader refuses it.

// The text the box of `row` shows for a saved number, in the row's reading
// format, or nothing when the box could not have held it.
std::optional<std::string> SavedNumberText(const FieldRow& row, double value);
// Whether the box of `field` holds whole numbers only: the front wall's I and
// Z, which come from the section tables and the corrosion rule as whole
// numbers, and where a user types only digits.
bool TakesWholeNumbersOnly(Field field);

// True when a saved text that goes into the box of `row` as it stands (the
// anchorage pipe thickness, the parts of a custom H size) fits there: as a
// user types it, or as the box shows it once left ("9999.0" in a box of four).
bool SavedTextFits(const FieldRow& row, std::string_view text);

// Captions of column A for rows 44 to 82 (one per row that has a B cell,
// plus the headings of the groups), for the template.
struct RowCaption {
    int row;
    const char* text;
};
std::vector<RowCaption> AnchoredWallConditionCaptions();

// A custom H size saved as "458×417×9×12": its four parts as saved, split at
// "×"; nothing unless there are exactly four parts and each is a number.
std::optional<std::array<std::string, 4>> SplitHSize(std::string_view size);

// An anchorage pipe saved as "φ1000×12.5t": the diameter and the thickness
// as saved; nothing unless the text is "φ", a number, "×", a number and "t".
struct PipeSize {
    std::string diameter;
    std::string thickness;
};
std::optional<PipeSize> SplitPipeSize(std::string_view size);

// The tie-rod level against the earth-pressure window's levels: strictly
// above the L.W.L, and at or below the ground (the tie rod is fixed to the
// wall), each fault naming the tie-rod level box.
std::optional<earth_pressure::InputFault> TieRodLevelFault(const std::string& tieRodLevel, const std::string& lwl);
std::optional<earth_pressure::InputFault> TieRodAboveGroundFault(const std::string& tieRodLevel,
                                                                 const std::string& groundLevel);

// Whether the window lets the user at the box of `field` (shown and
// enabled) for this input: the front wall's corrosion and joint boxes for a
// wall of pipes, its subgrade and Young's modulus boxes under the port
// standard (`earthPressure` the earth-pressure input), the anchorage pipe's
// boxes for a pipe anchorage, the custom H size's for an H-beam anchorage
// of the size "その他"; never the wale material, which the window writes;
// every other box always. False for a field that is no box.
bool BoxInUse(Field field, const sheet_pile_design::AnchoredWallFormTexts& texts,
              const earth_pressure::EarthPressureFormTexts& earthPressure);

// The one judge of the anchored-wall window: which field is wrong and why,
// or nothing when the run can take the input. `canLeave` tells which boxes
// the window lets the user at (shown and enabled); `earthPressure` is the
// earth-pressure window's copy. In this order: the tie-rod level
// above the L.W.L; each box the user can leave and types, refused by its own
// check on its text as leaving shapes it (a pipe's t that shows as 0 under
// a diameter no wall leaves open names the diameter); the tie-rod level at
// or below the ground; the sizes and corrosions the window computes sections from
// (FirstDesignFault); the boxes it computes, refused by their own checks or
// holding what the box cannot show (longer than the box, a sign in an
// unsigned box: a section value too large for its box); then the run itself
// (FirstDesignRunFault), whose fault may name a field of the earth-pressure
// window. The fault's control is the row's control name ("Txt前安全率(0)")
// or, for the earth-pressure window, that window's ("TxtGanmad_0").
std::optional<earth_pressure::InputFault> JudgeAnchoredWallInput(const sheet_pile_design::AnchoredWallFormTexts& texts,
                                                                 bool (*canLeave)(Field, const void*),
                                                                 const void* window,
                                                                 const earth_pressure::EarthPressureFormTexts& earthPressure);

// The fault of one box as the user leaves it: its own check on the text as
// leaving shapes it; nothing when it passes.
std::optional<earth_pressure::InputFault> BoxFault(const FieldRow& row, const std::string& text);

// What the run cannot design with though every box holds a value it takes:
// a front wall of pipes or an anchorage of pipe or custom H-beam whose walls
// leave no steel (by their own size or after corrosion), an anchorage
// modulus E of 0.
std::optional<earth_pressure::InputFault> FirstDesignFault(const sheet_pile_design::AnchoredWallFormTexts& texts,
                                                           bool (*canLeave)(Field, const void*), const void* window);

// The design run through without a workbook, as Calculate runs it after
// both windows' checks: the earth pressures with the tie-rod cut, the
// embedment, the tie reaction and moment, the tie rod, the wale and the
// anchorage. A step that finds a value it cannot work with, and that some
// other value of that field alone mends, names the field (of the
// earth-pressure window: the steps report the quantity, its field table
// names it; a tie rod too close to the seabed for the wall's flexibility is
// named where the tie rod at the ground lets the design run). No embedment
// balance is no fault here: the run says so with its own message. Any other
// failure is thrown on, for Calculate to report as a failure of the run with
// its cause.
std::optional<earth_pressure::InputFault> FirstDesignRunFault(const sheet_pile_design::AnchoredWallFormTexts& texts,
                                                              const earth_pressure::EarthPressureFormTexts& earthPressure);

}  // namespace anchored_wall_fields
