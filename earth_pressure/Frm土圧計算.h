#pragma once
// The earth-pressure input window: it shows the earth-pressure input of its
// project (Show) maximised in the main window's document area through the
// one view of its field table (shell/FieldView.h): every change of a field's
// control is an edit of that input, with what the edit recomputes. Its
// controls are public and named as the field table names them (Txt設計震度,
// TxtFai[i] ...); a write from code is an edit as a user's change is.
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
#include "shell/FieldView.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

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
    void Cmb土層層数_KeyDown(int& key);
    void Cmd層数_Click(int index);
    void Cmd層数_MouseDown(int index, int button);
    void Cmd層数_LostFocus(int index);
    void Cmd確認図_Click();

    // Shows the input: every field written as it stands, the rows of the
    // layer count shown, each row's boxes in use by its soil type and the
    // hydrodynamic boxes by the standard; no edit of the project's input.
    void Show(const earth_pressure::EarthPressureFormTexts& texts);
    using controls::FormWindow::Show;
    // The input as the window shows it (all eight rows).
    earth_pressure::EarthPressureFormTexts Texts() const;

    // The control of an input field by its name in the field table
    // (earth_pressure/core/InputFields.h): "TxtHWL", or "TxtFai_3" for row 4
    // of a layer column. Throws std::logic_error for a name the window lacks.
    QWidget& FieldWidget(std::string_view control) const;
    controls::TextBox& FieldBox(std::string_view control) const;
    // The text of a text box or list.
    QString FieldText(std::string_view control) const;

private:
    void BuildBasicConditions();
    void BuildStandardAndHydro();
    void BuildSoilLayers();
    void BindNumericBoxes();
    // The view of the input: every field of the table by its control.
    void BindView();
    // A layer column of text boxes by the name of its field: "TxtFai".
    controls::ControlArray<controls::TextBox>& RowBoxes(std::string_view control);
    // The controls of layer row `row` in the field table's order.
    std::vector<QWidget*> RowFields(int row) const;
    // Enabled and visible states from the input shown.
    void ShowStates(const earth_pressure::EarthPressureFormTexts& texts);
    // The boxes of a row in use by its soil type: φ in a sand row, c, Z0 and
    // the increase rate in a clay row, all of them while none is chosen.
    // `repaint` paints them as such also when their state stays.
    void ShowSoilType(int row, const std::string& soil, bool repaint);
    void PaintRowData(int row, std::uint32_t bgr);

    std::unique_ptr<FieldView<earth_pressure::EarthPressureFormTexts>> view_;
    WindowContext context_;
};
