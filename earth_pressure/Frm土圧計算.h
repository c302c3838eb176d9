#pragma once
// The earth-pressure input window: it shows the earth-pressure input of its
// project (Show) maximised in the main window's document area, and every
// change of a field's control, typed or written by the window's rules, is
// written into that input. Its controls are public and named as the field
// table names them (Txt設計震度, TxtFai[i] ...); a write from code runs the
// control's reaction as a user's change would.
//
//   auto& f = steps.ProjectWindow();             // created and loaded on first use
//   f.TxtRWL->SetText("+1.00");                  // also copied into Txt動水圧計算水位
//   f.Cmb土層層数->SetText("5");                 // rows 1 to 5 shown
//   f.Cmb土質[3].Text(); f.TxtFai[3].Enabled();

#include "earth_pressure/core/EarthPressureInput.h"
#include "shell/controls/ControlArray.h"
#include "shell/controls/Controls.h"
#include "shell/MainWindowPort.h"
#include "shell/controls/Form.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class PressureSketch;

// Colours of the layer rows, 0x00BBGGRR.
namespace ep_colour {
constexpr std::uint32_t RowHighlight = 0xFFC0C0;
}

class Frm土圧計算 : public controls::FormWindow {
public:
    static constexpr int kLayerRows = 8;

    Frm土圧計算();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // Makes the window the input of that project, shown in that main window:
    // done by the kind that holds the window, before it loads.
    void Bind(MainWindowPort& main, Project& project);
    // The project whose input the window is.
    Project& OwnProject() const { return context_.OwnProject(); }

    // ---- basic conditions
    controls::Frame* Fra基本条件 = nullptr;
    controls::TextBox* Txtタイトル = nullptr;
    controls::TextBox* Txt地表面高 = nullptr;
    controls::TextBox* Txt設計水深 = nullptr;
    controls::TextBox* TxtHWL = nullptr;
    controls::TextBox* TxtLWL = nullptr;
    controls::TextBox* TxtRWL = nullptr;
    controls::TextBox* Txt設計震度 = nullptr;
    controls::TextBox* Txt水の単位体積重量 = nullptr;
    controls::TextBox* Txt主荷重常 = nullptr;
    controls::TextBox* Txt主荷重地 = nullptr;
    controls::TextBox* Txt受荷重常 = nullptr;
    controls::TextBox* Txt受荷重地 = nullptr;
    controls::TextBox* Txt壁面摩擦角 = nullptr;
    controls::TextBox* Txt鉛直角 = nullptr;
    controls::TextBox* Txt主水平角 = nullptr;
    controls::TextBox* Txt受水平角 = nullptr;

    // ---- design standard
    controls::Frame* Fra設計基準 = nullptr;
    controls::OptionButton* Opn港湾基準 = nullptr;
    controls::OptionButton* Opn漁港基準 = nullptr;

    // ---- hydrodynamic pressure
    controls::Frame* Fra動水圧 = nullptr;
    controls::TextBox* Txt動水圧計算水位 = nullptr;
    controls::ComboBox* Cmb動水圧計算ピッチ = nullptr;

    // ---- soil layers: row i is layer i + 1
    controls::Frame* Fra土質データ = nullptr;
    controls::ComboBox* Cmb土層層数 = nullptr;
    controls::CommandButton* Cmd確認図 = nullptr;
    controls::ControlArray<controls::CommandButton> Cmd層数;
    controls::ControlArray<controls::TextBox> Txt下側標高;
    controls::ControlArray<controls::ComboBox> Cmb土質;
    controls::ControlArray<controls::TextBox> TxtGanmat;
    controls::ControlArray<controls::TextBox> TxtGanmad;
    controls::ControlArray<controls::TextBox> TxtFai;
    controls::ControlArray<controls::TextBox> Txt粘着力;
    controls::ControlArray<controls::TextBox> TxtZ標高;
    controls::ControlArray<controls::TextBox> Txt増加割合;
    controls::ControlArray<controls::Label> Lbl注;

    PressureSketch* Picture1 = nullptr;

    // ---- reactions
    void Cmb土質_Click(int index);
    void Cmb土層層数_Click();
    void Cmb土層層数_KeyDown(int& key);
    void Cmd層数_Click(int index);
    void Cmd層数_MouseDown(int index, int button);
    void Cmd層数_LostFocus(int index);
    void Opn港湾基準_Click();
    void Opn漁港基準_Click();
    void Cmd確認図_Click();
    void TxtRWL_Change();

    // Writes the input into the controls (every general field, then the eight
    // layer rows), as the window's rules take the same writes; no edit of the
    // project's input. Rows beyond the layer count are hidden by its choice.
    void Show(const earth_pressure::EarthPressureFormTexts& texts);
    using controls::FormWindow::Show;
    // The texts of the controls as they stand (all eight rows).
    earth_pressure::EarthPressureFormTexts Texts() const;

    // Shows or hides the nine controls of a row, row button first.
    void SetRowVisible(int row, bool visible);

    // The control of an input field by its name in the field table
    // (earth_pressure/core/InputFields.h): "TxtHWL", or "TxtFai_3" for row 4
    // of a layer column. Throws std::logic_error for a name the window lacks.
    QWidget& FieldWidget(std::string_view control) const;
    controls::TextBox& FieldBox(std::string_view control) const;
    controls::ComboBox& FieldList(std::string_view control) const;
    // The text of a text box or list.
    QString FieldText(std::string_view control) const;
    // A layer column of text boxes by the name of its field: "TxtFai".
    controls::ControlArray<controls::TextBox>& RowBoxes(std::string_view control);

private:
    // Writes the general boxes whose text an edit changed, but the box typed in.
    void ShowEdited(earth_pressure::EarthPressureFormTexts before, earth_pressure::EarthPressureFormTexts after,
                    const controls::TextBox* typed);
    void BuildBasicConditions();
    void BuildStandardAndHydro();
    void BuildSoilLayers();
    void BindNumericBoxes();
    // Every change of a field's control is written into the project's input.
    void BindInputValue();
    // The project's input an edit goes into; nullptr while the window shows
    // an input or no project holds one.
    earth_pressure::EarthPressureFormTexts* EditedInput() const;
    // Enabled states and colours of a row by its soil type; with
    // `writeUnitWeights`, a sand row also gets γ' 10.0 and γt 18.0.
    void ApplySoilType(int row, bool writeUnitWeights);
    void PaintRowData(int row, std::uint32_t bgr);

    WindowContext context_;
    bool showing_ = false;
};
