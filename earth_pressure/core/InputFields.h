#pragma once
// The fields of the earth-pressure input window, each written down once as
// a row of the field table every input window uses (shell/core/FieldTable.h):
// the control that holds it, its text in the snapshot, its value in the
// calculation, its cell and caption in the saved input (sheet "Condition"),
// the label its messages name and how its text is shown and shaped. The
// window's snapshot, box rules and sample filling, the checks before a run,
// the project reader, the writer of "Condition" and the template generator
// all walk these tables. The samples a new project starts from are beside
// them (SampleInput.h).
//
// The general fields are listed in the order the sample and the reader write
// them into the window (the window's rules depend on it) and the order their
// cells follow in "Condition".

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "earth_pressure/core/EarthPressureInput.h"
#include "shell/core/FieldTable.h"
#include "shell/core/ProjectFile.h"

namespace earth_pressure {

// One row type for every input window (shell/core/FieldTable.h): the
// general fields fill the window copy and the calculation variables, the
// fields of the layer rows one layer of each.
using InputField = field_table::FieldRow<EarthPressureFormTexts, EarthPressureVariables>;
// One column of the layer rows: the controls "<control>_<row>" of the window,
// columns C to J of rows 32 to 39 of "Condition" (`cell` is the column).
using LayerField = field_table::FieldRow<EarthPressureLayerTexts, SoilLayer>;

std::span<const InputField> GeneralInputFields();
std::span<const LayerField> LayerInputFields();

// The field of a control name; nullptr for a name that is none of them.
const InputField* GeneralInputField(std::string_view control);
const LayerField* LayerInputField(std::string_view control);

// The layer count: read last, since choosing it shows rows 1 to n.
const InputField& LayerCountField();

// The control name of layer row `row` (0-based): "TxtFai_3".
std::string LayerControlName(const LayerField& field, int row);

// "Condition": the kind of the calculation, the first row of the layers and
// the caption row above them.
inline constexpr const char* kConditionKindCell = project_file::kKindCell;
inline constexpr const char* kConditionKindCaption = "計算の種類 (0 土圧, 1 控え式矢板)";
inline constexpr int kConditionFirstLayerRow = 32;
inline constexpr int kConditionLayerCaptionRow = 31;
inline constexpr const char* kConditionLayerCaption = "土層";

// The cell of layer row `row` (0-based) in "Condition": "G35".
std::string ConditionLayerCell(const LayerField& field, int row);

// The checks before a run, over the window's texts. `phiEnabled[i]` tells
// whether the φ box of row i can take the focus.
struct InputFault {
    std::string label;    // the message reads label + "の値は不正です。"
    std::string control;  // the control to put the focus on (layer rows: "Cmb土質_2")
    bool operator==(const InputFault&) const = default;
};

// The first fault in the fixed order of the checks: levels, hydrodynamic
// level, angles, layer order, layer fields.
std::optional<InputFault> FirstInputFault(const EarthPressureFormTexts& texts,
                                          const std::array<bool, kMaxLayers>& phiEnabled);

// Geometry the run cannot work with, checked after FirstInputFault (and the
// boxes' own checks) in this order: the first layer's bottom at or above the
// ground, the last layer's bottom above the seabed, the hydrodynamic level
// above the ground (port standard), then layer by layer a clay layer without
// cohesion (c = 0 and no increase with depth) and a sand layer whose φ is
// below the active side's ground slope β.
std::optional<InputFault> FirstGeometryFault(const EarthPressureFormTexts& texts);

// The entries of a list of the general fields (the hydrodynamic pitch, the
// layer count), as the window offers them; the soil types of a layer row.
// A saved text that is none of them is no choice a user could have made.
std::vector<std::string> ListEntries(const InputField& field);
std::vector<std::string> SoilTypeEntries();

// Whether each layer row's φ box is in use: in a sand row.
std::array<bool, kMaxLayers> PhiBoxesInUse(const EarthPressureFormTexts& texts);

// Whether the window lets the user at the box of a general field: the
// hydrodynamic level is off under the fishing-port standard.
bool GeneralBoxInUse(const InputField& field, const EarthPressureFormTexts& texts);

// The first general box in use whose own check refuses its text as leaving
// it would shape it (the message names the field as the checks before a run do).
std::optional<InputFault> FirstBoxFault(const EarthPressureFormTexts& texts);

// The first numeric box in use, general boxes first, then the layer rows in
// use row by row, whose text is not one number (HoldsOneNumber): judged
// before every other check, as a run would read only the number at its
// start. A layer box in use: φ in a sand row, c, Z0 and the increase rate in
// a clay row, the others in every row.
std::optional<InputFault> FirstNumberFault(const EarthPressureFormTexts& texts);

// The label a layer row's box is named by: "第2層のγt".
std::string LayerFieldLabel(const LayerField& field, int row);

// The smallest seismic coefficient the box takes (two decimals, not zero).
inline constexpr const char* kSmallestSeismicCoeff = "0.01";

// The fault naming a general field of the window, by its control name; the
// fault naming the list of hydrodynamic pitches.
InputFault FaultOf(std::string_view control);
InputFault PitchFault();

// The field of the window that holds a quantity the rows cannot be computed
// with, when some value of that field alone lets them be computed (the rows
// cut at the tie-rod level too, when one is given); nothing when none does.
// A seismic coefficient too large for a layer's φ is named when the smallest
// the box takes mends it, else that layer's φ when a larger φ does.
std::optional<InputFault> FaultOfQuantity(const InputQuantityError& error, const EarthPressureFormTexts& texts,
                                          std::optional<double> tieRodLevel);

// The input run through the earth-pressure rows as Calculate runs it (cut at
// the tie-rod level too, when one is given): a value the rows cannot be
// computed with names its field. Any other failure is no fault of one field:
// it is thrown on, for Calculate to report as a failure of the run.
std::optional<InputFault> FirstRunFault(const EarthPressureFormTexts& texts,
                                        std::optional<double> tieRodLevel = std::nullopt);

// Where the rows are judged: here, or (an anchored wall, whose rows are cut
// at the tie-rod level) with the design once the tie-rod level has been.
enum class Rows { JudgedHere, JudgedWithTheDesign };

// The one judge of the earth-pressure window: which field is wrong and why,
// or nothing when the run can take the input. The checks of the whole input
// (FirstInputFault), then each box's own check, then what the run cannot
// work with (FirstGeometryFault, FirstRunFault). The window's lost-focus checks, Calculate
// and Open all ask it or its box rule; only the window turns its answer
// into a message and the focus.
std::optional<InputFault> JudgeEarthPressureInput(const EarthPressureFormTexts& texts,
                                                  const std::array<bool, kMaxLayers>& phiEnabled,
                                                  Rows rows = Rows::JudgedHere);

}  // namespace earth_pressure
