#pragma once
// The fields of the earth-pressure input window, each written down once:
// the control that holds it, its text in the snapshot, its value in the
// calculation, its cell and caption in the saved input (sheet "Condition"),
// the label its messages name and how its text is shown and shaped. The
// window's snapshot, box rules and sample filling, the checks before a run,
// the project reader, the writer of "Condition" and the template generator
// all walk these tables.
//
// The general fields are listed in the order the sample and the reader write
// them into the window (the window's rules depend on it) and the order their
// cells follow in "Condition".

#include <array>
#include <optional>
#include <span>
#include <string>

#include "earth_pressure/core/EarthPressureInput.h"
#include "shell/core/ProjectFile.h"

namespace earth_pressure {

// How a value read back from "Condition" is written into its control.
enum class ShownAs {
    Text,         // as stored: a number in its shortest form, a text unchanged
    Level,        // "+3.00", "-12.60", "±0.00"
    OneDecimal,   // "#0.0"
    TwoDecimals,  // "#0.00"
};

// The control type; only text boxes have box rules.
enum class ControlType { TextBox, List, Option };

// What a text box takes while the user types.
enum class Typing { Free, Signed, Unsigned };

// Where a general field's value goes in the calculation variables.
enum class ValueKind {
    Number,      // a double of EarthPressureVariables (`number`)
    Title,       // CalcTitle, the text as typed
    Standard,    // the design standard; the option "Opn港湾基準" is on for the port standard
    LayerCount,  // LayerCount, a whole number
};

struct InputField {
    const char* control;                          // control name in the window
    ControlType type;
    std::string EarthPressureFormTexts::*text;    // its text in the snapshot; null for the option
    ValueKind kind;
    double EarthPressureVariables::*number;       // ValueKind::Number only
    const char* conditionCell;                    // its cell in "Condition"
    const char* conditionCaption;                 // the caption in column A there
    ShownAs shown;
    // Text boxes: typing filter, format and check codes when the box is left
    // (numeric_box codes) and the label of that check's message.
    Typing typing;
    short boxFormat;
    short boxCheck;
    const char* boxLabel;
    // The label of the checks before a run; "" when none names this field.
    const char* checkLabel;
};

// One column of the layer rows: the controls "<control>_<row>" of the window,
// columns C to J of rows 32 to 39 of "Condition".
enum class LayerValueKind { Number, Soil };

struct LayerField {
    const char* control;
    ControlType type;
    std::string EarthPressureLayerTexts::*text;
    LayerValueKind kind;
    double SoilLayer::*number;                    // LayerValueKind::Number only
    const char* conditionColumn;
    const char* conditionCaption;                 // caption in row 31 of "Condition"
    ShownAs shown;
    Typing typing;
    short boxFormat;
    int maxLength;
    const char* firstRowText;                     // the text of row 1 when the window opens
    int gridColumn;                               // column in the window's layer grid
    bool clayOnly;                                // used by clay rows only (disabled for sand)
    const char* checkLabel;                       // "層の…", preceded by "第n" in the message
};

std::span<const InputField> GeneralInputFields();
std::span<const LayerField> LayerInputFields();

// The field of a control name; nullptr for a name that is none of them.
const InputField* GeneralInputField(std::string_view control);
const LayerField* LayerInputField(std::string_view control);

// The control name of layer row `row` (0-based): "TxtFai_3".
std::string LayerControlName(const LayerField& field, int row);

// "Condition": the kind of the calculation, the first row of the layers and
// the caption row above them.
inline constexpr const char* kConditionKindCell = project_file::kKindCell;
inline constexpr const char* kConditionKindCaption = project_file::kKindCaption;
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

// The tie-rod level of an anchored wall must lie strictly above the L.W.L.
std::optional<InputFault> TieRodLevelFault(const std::string& tieRodLevel, const std::string& lwl);

}  // namespace earth_pressure
