#pragma once
// The anchored-wall input window: the front wall, tie rods, wales and
// anchorage of an anchored sheet-pile project as texts in its controls,
// shown maximised in the main window's document area beside the
// earth-pressure window (one of the two at a time). It is a view of the
// anchored-wall texts of its project's input (shell/FieldView.h): a change
// of a field's control is the kind's edit of the value (anchored_wall_fields::
// EditField, the defaults a choice picks and what it recomputes included),
// which goes into the project's input too; the view writes back the fields
// the edit changed, after refilling the lists whose entries follow the value
// (the kinds of front wall and anchorage), and sets the enabled and visible
// states and the captions from the value. Open shows the input it read
// (Show), and the checks and the run read the value.
//
// The window comes into being on its first use, shown or not:
//
//   Frm控え矢板& w = kind.ProjectWindow();   // created and loaded if needed
//   w.Cmb控え工形式->SetListIndex(0);        // the edit of the anchorage type at once
//   w.TxtTRL->Text();
//
// Choosing an entry, switching an option on or writing a box from code is
// the same edit as the user's, nested in the code that made it.

#include "sheet_pile_design/core/AnchoredWallRecords.h"
#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "shell/MainWindowPort.h"
#include "shell/controls/ControlArray.h"
#include "shell/controls/Controls.h"
#include "shell/controls/Form.h"
#include "shell/FieldView.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>

class Frm控え矢板 : public controls::FormWindow {
public:
    Frm控え矢板();

    void Form_Load() override;
    void Form_QueryUnload(bool& cancel) override;

    // Makes the window the input of that project, shown in that main window:
    // done by its kind, which holds the window, before it loads.
    void Bind(MainWindowPort& main, Project& project);
    // The project whose input the window is.
    Project& OwnProject() const { return context_.OwnProject(); }
    // True once the window has loaded and bound itself to its project.
    bool HasProject() const { return context_.project != nullptr; }

    // Shows an anchored-wall input: its lists offer the entries of its
    // kinds, every field shows its text. Nothing is recomputed and the
    // project's input is not edited by it.
    void Show(const sheet_pile_design::AnchoredWallFormTexts& texts);
    // The front wall's subgrade and Young's modulus boxes serve the port
    // standard's flexibility check only: enabled under 港湾, greyed under 漁港.
    void EnableFrontBoxesForDesignStandard();
    // The fields of the window's view: each row of the field table with its control.
    const std::vector<field_view::Field>& Fields() const { return view_->Fields(); }
    // The lists whose entries follow the value, refilled where they differ,
    // their reactions held.
    void FillLists(const sheet_pile_design::AnchoredWallFormTexts& texts);
    QSize minimumSizeHint() const override;

    // ---- front wall
    controls::Frame* Fra前面矢板 = nullptr;
    controls::Frame* Fra使用矢板 = nullptr;
    controls::OptionButton* Opn鋼矢板 = nullptr;
    controls::OptionButton* Opn鋼管矢板 = nullptr;
    controls::ComboBox* Cmb前矢板種類 = nullptr;
    controls::Label* Lbl前kakeru = nullptr;
    controls::ComboBox* Cmb前t = nullptr;
    controls::TextBox* Txt前矢板天端高 = nullptr;
    controls::ComboBox* Cmb前矢板記号 = nullptr;
    controls::ComboBox* Cmb継手種類 = nullptr;
    controls::TextBox* Txt前腐食代 = nullptr;
    controls::ControlArray<controls::TextBox> Txt前モーメントI;  // (0) before, (1) after corrosion
    controls::ControlArray<controls::TextBox> Txt前係数Z;
    controls::TextBox* Txt前地盤反力係数 = nullptr;
    controls::TextBox* Txt前ヤング係数 = nullptr;
    controls::TextBox* Txt継手I = nullptr;
    controls::TextBox* Txt継手地盤反力係数 = nullptr;
    controls::ControlArray<controls::TextBox> Txt前安全率;      // (0) ordinary, (1) seismic

    // ---- tie rod
    controls::Frame* Fraタイロッド = nullptr;
    controls::ComboBox* Cmbタイ材 = nullptr;
    controls::TextBox* Txtタイ材腐食代 = nullptr;
    controls::TextBox* TxtTRL = nullptr;
    controls::TextBox* Txtタイ材取付一本 = nullptr;
    controls::ComboBox* Cmbタイ材間隔 = nullptr;
    controls::TextBox* Txtタイ材取付間隔 = nullptr;

    // ---- wale
    controls::Frame* Fra腹起し = nullptr;
    controls::TextBox* Txt腹起しの材料 = nullptr;
    controls::ComboBox* Cmb腹起し = nullptr;
    controls::TextBox* Txt腹Z = nullptr;

    controls::CommandButton* Cmd確認図 = nullptr;

    // ---- anchorage
    controls::Frame* Fra控え工 = nullptr;
    controls::Frame* Fra控え工計算方式 = nullptr;
    controls::OptionButton* Opn港研S = nullptr;
    controls::OptionButton* Opn港研C = nullptr;
    controls::OptionButton* Opnチャン = nullptr;
    controls::TextBox* Txt控え工天端高 = nullptr;
    controls::TextBox* Txt控え許容変位常 = nullptr;
    controls::TextBox* Txt控え許容変位地 = nullptr;
    controls::ComboBox* Cmb控え工形式 = nullptr;
    controls::TextBox* Txt控え腐食代 = nullptr;
    controls::ComboBox* Cmb控え工記号 = nullptr;
    controls::TextBox* Txt控え弾性係数 = nullptr;
    controls::Label* Lbl控え横抵抗定数 = nullptr;
    controls::TextBox* Txt横抵抗定数k = nullptr;
    controls::Label* Lbl控単位 = nullptr;
    controls::ComboBox* Cmb控え使用杭 = nullptr;
    controls::Label* Lbl控φ = nullptr;
    controls::TextBox* Txt控Fai = nullptr;
    controls::Label* Lbl控えkakeru = nullptr;
    controls::TextBox* Txt控t = nullptr;
    controls::Label* Lbl控t = nullptr;
    controls::Label* Lbl控え杭H = nullptr;
    controls::ControlArray<controls::TextBox> Txt控え杭;  // H, B, t1, t2 of a custom H size
    controls::ControlArray<controls::Label> Lab記号;      // the "×" between them
    controls::ControlArray<controls::TextBox> Txt控えモーメントI;
    controls::ControlArray<controls::TextBox> Txt控え係数Z;

    void Cmd確認図_Click();

private:
    WindowContext context_;
    void BuildFrontWall();
    void BuildTieRod();
    void BuildWale();
    void BuildAnchorage();
    void BindBoxes();
    void BindView();
    // The enabled and visible states and the captions that follow the value.
    void ShowStates(const sheet_pile_design::AnchoredWallFormTexts& texts);
    void ShowHSizeBoxes(bool on);
    void ShowAnchorPipeBoxes(bool on);
    // Removes a character just typed that the box does not take; deletions
    // pass, so a point written by the program survives the user's editing.
    void FilterTyped(controls::TextBox& box, const QString& allowed);

    QHash<controls::TextBox*, QString> lastTexts_;
    std::unique_ptr<FieldView<sheet_pile_design::AnchoredWallFormTexts>> view_;
};
