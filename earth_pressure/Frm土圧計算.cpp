/*
 * Implements the earth-pressure input window: the basic conditions, the standard and hydrodynamic
 * frame, and the soil-layer table. The constructor builds the controls, then BindView registers
 * each one by name in a FieldView, then BindNumericBoxes attaches typing filters and leave-checks
 * through that view. Every text lives in the project's EarthPressureFormTexts. Each time the shown
 * texts change, ShowStates redraws row visibility, soil-type enabling and the hydrodynamic
 * enabling. The selected layer row is stored in the project, and the row buttons paint it and open
 * the edit menu that inserts or deletes rows.
 */
#include "earth_pressure/Frm土圧計算.h"

#include "earth_pressure/EarthPressureKind.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/InputSnapshot.h"
#include "earth_pressure/NumericBox.h"
#include "earth_pressure/PressureSketch.h"
#include "earth_pressure/SoilConditionDrawing.h"
#include "earth_pressure/LayerRows.h"
#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "earth_pressure/core/EarthPressureReactions.h"
#include "earth_pressure/core/InputFields.h"
#include "numeric/BoxRule.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectKind.h"
#include "shell/controls/NewControls.h"
#include "shell/core/Project.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

#include <stdexcept>
#include <string>

using controls::ComboBox;
using controls::CommandButton;
using controls::Frame;
using controls::Label;
using controls::OptionButton;
using controls::TextBox;
using controls::NewLabel;
namespace colour = controls::colour;
namespace nb = numeric_box;

namespace {

// A box of a general field, as long as its row of the field table allows.
TextBox* NewBox(QWidget* parent, const char* name, const QString& text, int width = 64)
{
    // The name is looked up in the general field table and the result is dereferenced directly, so
    // every box made here must have a row there.
    return controls::NewValueBox(parent, name, text, width, earth_pressure::GeneralInputField(name)->maxLength);
}

}  // namespace

Frm土圧計算::Frm土圧計算()
{
    setObjectName(QStringLiteral("Frm土圧計算"));
    SetCaption(QStringLiteral("土圧計算"));

    auto* top = new QHBoxLayout;
    BuildBasicConditions();
    top->addWidget(Fra基本条件, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    // The sketch sits above the standard and hydrodynamic frames in the right-hand column.
    Picture1 = new PressureSketch(this);
    right->addWidget(Picture1);
    BuildStandardAndHydro();
    auto* standardRow = new QHBoxLayout;
    standardRow->addWidget(Fra設計基準);
    standardRow->addWidget(Fra動水圧);
    right->addLayout(standardRow);
    right->addStretch();
    top->addLayout(right);
    top->addStretch();

    BuildSoilLayers();
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(Fra土質データ);
    bottom->addStretch();

    auto* main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(bottom);
    main->addStretch();
    controls::ApplyWindowType(this);

    // BindView must come after the builders, because it finds every control with findChild by
    // object name. BindNumericBoxes must come after BindView, because it fetches boxes through
    // view_.
    BindView();
    BindNumericBoxes();
}

void Frm土圧計算::BuildBasicConditions()
{
    Fra基本条件 = new controls::Frame(QStringLiteral("基本条件"), this);
    Fra基本条件->setObjectName(QStringLiteral("Fra基本条件"));
    auto* g = new QGridLayout(Fra基本条件);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(3);
    QWidget* p = Fra基本条件;

    int row = 0;
    g->addWidget(NewLabel(p, QStringLiteral("タイトル")), row, 0);
    // The title box alone spans six grid columns and may grow wider than its 300 minimum.
    Txtタイトル = NewBox(p, "Txtタイトル", QStringLiteral("サンプルデータ"), 300);
    Txtタイトル->setAlignment(Qt::AlignLeft);
    Txtタイトル->setMinimumWidth(300);
    Txtタイトル->setMaximumWidth(QWIDGETSIZE_MAX);
    g->addWidget(Txtタイトル, row, 1, 1, 6);
    ++row;

    // A single field puts its caption in column 0, its box in column 2 and its unit in column 3,
    // leaving column 1 to the "常時" captions of the paired rows.
    auto single = [&](const char* caption, TextBox*& box, const char* name, const char* text,
                      const char* unit, const char* unitName) {
        g->addWidget(NewLabel(p, QString::fromUtf8(caption)), row, 0);
        box = NewBox(p, name, QString::fromUtf8(text));
        g->addWidget(box, row, 2);
        g->addWidget(NewLabel(p, QString::fromUtf8(unit), unitName), row, 3);
        ++row;
    };
    // A paired field lays out normal and seismic values side by side in columns 1–6, both in
    // kN/m2.
    auto pair = [&](const char* caption, TextBox*& normal, const char* nName, const char* nText,
                    TextBox*& seismic, const char* sName, const char* sText) {
        g->addWidget(NewLabel(p, QString::fromUtf8(caption)), row, 0);
        g->addWidget(NewLabel(p, QStringLiteral("常時")), row, 1, Qt::AlignRight);
        normal = NewBox(p, nName, QString::fromUtf8(nText));
        g->addWidget(normal, row, 2);
        g->addWidget(NewLabel(p, QStringLiteral("kN/m2"), "LblkNm2"), row, 3);
        g->addWidget(NewLabel(p, QStringLiteral("地震時")), row, 4, Qt::AlignRight);
        seismic = NewBox(p, sName, QString::fromUtf8(sText));
        g->addWidget(seismic, row, 5);
        g->addWidget(NewLabel(p, QStringLiteral("kN/m2"), "LblkNm2"), row, 6);
        ++row;
    };

    single("① 地表面高", Txt地表面高, "Txt地表面高", "+3.00", "m", "LblM");
    single("② 設計水深", Txt設計水深, "Txt設計水深", "-12.60", "m", "LblM");
    single("③ H.W.L", TxtHWL, "TxtHWL", "+1.50", "m", "LblM");
    single("④ L.W.L", TxtLWL, "TxtLWL", "±0.00", "m", "LblM");
    single("⑤ R.W.L", TxtRWL, "TxtRWL", "+1.00", "m", "LblM");
    single("⑥ 設計震度（空中）", Txt設計震度, "Txt設計震度", "0.19", "", nullptr);
    single("⑦ 水の単位体積重量", Txt水の単位体積重量, "Txt水の単位体積重量", "10.1", "kN/m3", "LblkNm3");
    pair("⑧ 主働側上載荷重", Txt主荷重常, "Txt主荷重常", "30.0", Txt主荷重地, "Txt主荷重地", "15.0");
    pair("⑨ 受働側上載荷重", Txt受荷重常, "Txt受荷重常", "0.0", Txt受荷重地, "Txt受荷重地", "0.0");
    single("⑩ 壁面摩擦角δ", Txt壁面摩擦角, "Txt壁面摩擦角", "15", "°", "LblDo");
    single("⑪ 壁面が鉛直と成す角度ψ", Txt鉛直角, "Txt鉛直角", "0", "°", "LblDo");
    single("⑫ 主働側地表面が水平と成す角度β", Txt主水平角, "Txt主水平角", "0", "°", "LblDo");
    single("⑬ 受働側地表面が水平と成す角度β", Txt受水平角, "Txt受水平角", "0", "°", "LblDo");
    // The empty column 7 takes all extra width, so the fields stay packed to the left.
    g->setColumnStretch(7, 1);
}

void Frm土圧計算::BuildStandardAndHydro()
{
    Fra設計基準 = new controls::Frame(QStringLiteral("設計基準"), this);
    Fra設計基準->setObjectName(QStringLiteral("Fra設計基準"));
    auto* s = new QVBoxLayout(Fra設計基準);
    Opn港湾基準 = new OptionButton(QStringLiteral("港湾基準"), Fra設計基準);
    Opn港湾基準->setObjectName(QStringLiteral("Opn港湾基準"));
    Opn漁港基準 = new OptionButton(QStringLiteral("漁港基準"), Fra設計基準);
    Opn漁港基準->setObjectName(QStringLiteral("Opn漁港基準"));
    s->addWidget(Opn港湾基準);
    s->addWidget(Opn漁港基準);
    Opn港湾基準->SetValue(true);  // no reaction bound yet: the initial state

    Fra動水圧 = new controls::Frame(QStringLiteral("動水圧"), this);
    Fra動水圧->setObjectName(QStringLiteral("Fra動水圧"));
    auto* h = new QGridLayout(Fra動水圧);
    h->addWidget(NewLabel(Fra動水圧, QStringLiteral("上限水位")), 0, 0);
    Txt動水圧計算水位 = NewBox(Fra動水圧, "Txt動水圧計算水位", QStringLiteral("+1.00"));
    h->addWidget(Txt動水圧計算水位, 0, 1);
    h->addWidget(NewLabel(Fra動水圧, QStringLiteral("m"), "LblM"), 0, 2);
    h->addWidget(NewLabel(Fra動水圧, QStringLiteral("計算ピッチ")), 1, 0);
    Cmb動水圧計算ピッチ = new ComboBox(Fra動水圧);
    Cmb動水圧計算ピッチ->setObjectName(QStringLiteral("Cmb動水圧計算ピッチ"));
    // The pitch choices come from the field table's list for this combo, the same table the checks
    // use.
    for (const std::string& pitch : earth_pressure::ListEntries(*earth_pressure::GeneralInputField("Cmb動水圧計算ピッチ")))
        Cmb動水圧計算ピッチ->AddItem(QString::fromStdString(pitch));
    Cmb動水圧計算ピッチ->setFixedWidth(64);
    h->addWidget(Cmb動水圧計算ピッチ, 1, 1);
    h->addWidget(NewLabel(Fra動水圧, QStringLiteral("m"), "LblM"), 1, 2);
}

void Frm土圧計算::BuildSoilLayers()
{
    Fra土質データ = new controls::Frame(QStringLiteral("土質データ"), this);
    Fra土質データ->setObjectName(QStringLiteral("Fra土質データ"));
    QWidget* p = Fra土質データ;
    auto* v = new QVBoxLayout(p);

    auto* countRow = new QHBoxLayout;
    countRow->addWidget(NewLabel(p, QStringLiteral("土層層数")));
    Cmb土層層数 = new ComboBox(p);
    Cmb土層層数->setObjectName(QStringLiteral("Cmb土層層数"));
    // The layer-count choices come from the layer-count field, so the combo offers exactly the
    // counts the checks accept.
    for (const std::string& count : earth_pressure::ListEntries(earth_pressure::LayerCountField()))
        Cmb土層層数->AddItem(QString::fromStdString(count));
    Cmb土層層数->setFixedWidth(52);
    countRow->addWidget(Cmb土層層数);
    countRow->addSpacing(24);
    Cmd確認図 = new CommandButton(QStringLiteral("確認図"), p);
    Cmd確認図->setObjectName(QStringLiteral("Cmd確認図"));
    countRow->addWidget(Cmd確認図);
    countRow->addStretch();
    v->addLayout(countRow);

    auto* g = new QGridLayout;
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    const char* headers[] = {"層番号", "下側標高", "土質", "γt", "γ'", "φ", "c0", "Z=0時の標高", "増加割合"};
    const char* units[] = {"", "(m)", "", "(kN/m3)", "(kN/m3)", "(°)", "(kN/m2)", "(m)", "(kN/m3)"};
    for (int c = 0; c < 9; ++c) {
        g->addWidget(NewLabel(p, QString::fromUtf8(headers[c])), 0, c, Qt::AlignHCenter);
        g->addWidget(NewLabel(p, QString::fromUtf8(units[c])), 1, c, Qt::AlignHCenter);
    }

    // Every one of the kLayerRows rows is built up front. Rows beyond the layer count are only
    // hidden by ShowStates, never destroyed.
    for (int i = 0; i < kLayerRows; ++i) {
        const int r = i + 2;
        auto* b = new CommandButton(QString::number(i + 1), p);
        b->setObjectName(QStringLiteral("Cmd層数_%1").arg(i));
        b->setFixedWidth(48);
        Cmd層数.Add(b);
        g->addWidget(b, r, 0);

        // Each row's soil combo is named "Cmb土質_i" and placed in grid column 2.
        auto* soil = new ComboBox(p);
        soil->setObjectName(QStringLiteral("Cmb土質_%1").arg(i));
        for (const std::string& type : earth_pressure::SoilTypeEntries())
            soil->AddItem(QString::fromStdString(type));
        soil->setFixedWidth(90);

        Cmb土質.Add(soil);
        g->addWidget(soil, r, 2, Qt::AlignHCenter);

        // Only the text-box fields of the layer table are built here, each placed in the grid
        // column its field row gives.
        for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields()) {
            if (field.type != field_table::ControlType::TextBox)
                continue;
            auto* box = new TextBox(p);
            box->setObjectName(QString::fromStdString(earth_pressure::LayerControlName(field, i)));
            box->SetMaxLength(field.maxLength);
            // Boxes that allow more than six characters are 80 wide and the others 64.
            box->setFixedWidth(field.maxLength > 6 ? 80 : 64);
            box->setAlignment(Qt::AlignRight);
            // Only the first layer gets the field's starting text; the other rows start empty.
            if (i == 0)
                box->SetText(QString::fromUtf8(field.firstText));
            // The boxes are added in row order, so index i of each member array is layer row i.
            RowBoxes(field.control).Add(box);
            g->addWidget(box, r, field.gridColumn, Qt::AlignHCenter);
        }
    }
    v->addLayout(g);

    const char* notes[] = {
        "注：　1. γt,γ'は空中または水中の土の単位体積重量(kN/m3)",
        "       2. φは内部摩擦角(砂質土のみ)(°)",
        "       3.  cは粘着力(粘性土のみ)(kN/m2)",
        "       4.  層ごとの粘着力cはすでに計算された場合は、Z=0時の標高と増加割合に0を入れる",
        "       5.  増加割合の単位は(kN/m3)",
    };
    for (const char* n : notes) {
        Label* l = NewLabel(p, QString::fromUtf8(n), "Lbl注");
        Lbl注.Add(l);
        v->addWidget(l);
    }
}

void Frm土圧計算::BindNumericBoxes()
{
    for (const earth_pressure::InputField& field : earth_pressure::GeneralInputFields()) {
        if (field.type != field_table::ControlType::TextBox)
            continue;
        TextBox* box = &FieldBox(field.control);
        const QString label = QString::fromUtf8(field.label);
        // Numeric fields filter each change against the characters their field allows, judge
        // pasted insertions and keep the input method off. The title instead has each change kept
        // to one line and its pastes judged.
        if (field.chars != field_table::CharSet::None) {
            const QString allowed = nb::AllowedWhileTyping(field.chars);
            box->onChange = [box, allowed] { FilterNumericTextChange(*box, allowed); };
            JudgeInsertions(*box, allowed, context_);
            box->SetInputMethodOff(true);
        } else {
            box->onChange = [box] { KeepOnOneLine(*box); };
            JudgeTitlePastes(*box, context_);
        }
        const BoxFormat format = field.leave;
        const field_table::Check check = field.check;
        const bool numeric = field.chars != field_table::CharSet::None;
        // The run label falls back to the field label when the field has no separate label for
        // checks.
        const QString runLabel = QString::fromUtf8(field.checkLabel ? field.checkLabel : field.label);
        // On leaving a box, its text is formatted in the field's format and checked, using the
        // window's own project.
        box->onLostFocus = [this, box, format, check, label, numeric, runLabel] {
            FormatAndCheckEarthPressureBox(OwnProject(), *box, format, check, label, numeric, runLabel);
        };
    }

    for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields()) {
        if (field.type != field_table::ControlType::TextBox)
            continue;
        const QString allowed = nb::AllowedWhileTyping(field.chars);
        const BoxFormat format = field.leave;
        const field_table::Check check = field.check;
        for (int row = 0; row < kLayerRows; ++row) {
            TextBox* box = &FieldBox(earth_pressure::LayerControlName(field, row));
            box->onChange = [box, allowed] { FilterNumericTextChange(*box, allowed); };
            // Insertions are judged only when the field restricts its characters at all.
            if (!allowed.isEmpty())
                JudgeInsertions(*box, allowed, context_);
            box->SetInputMethodOff(field.chars != field_table::CharSet::None);
            // A row's box is named with its row only when its text is no one number.
            const QString label = QString::fromStdString(earth_pressure::LayerFieldLabel(field, row));
            box->onLostFocus = [this, box, format, check, label] {
                FormatAndCheckEarthPressureBox(OwnProject(), *box, format, check, label, true);
            };
        }
    }

    // Every key pressed in the layer-count combo is redirected to Cmb土層層数_KeyDown.
    Cmb土層層数->onKeyDown = [this](int& key, Qt::KeyboardModifiers) { Cmb土層層数_KeyDown(key); };
    Cmd層数.Bind(&CommandButton::onClick, [this](int i) { Cmd層数_Click(i); });
    Cmd層数.Bind(&CommandButton::onLostFocus, [this](int i) { Cmd層数_LostFocus(i); });
    // Each row button's mouse-down handler captures its own index, so the handler knows which row
    // was pressed.
    for (int i = 0; i < Cmd層数.Count(); ++i)
        Cmd層数[i].onMouseDown = [this, i](int button, Qt::KeyboardModifiers, double, double) {
            Cmd層数_MouseDown(i, button);
        };
    Cmd確認図->onClick = [this] { Cmd確認図_Click(); };
}

// ---------------------------------------------------------------- fields by name

controls::ControlArray<TextBox>& Frm土圧計算::RowBoxes(std::string_view control)
{
    // The layer columns are members under the names the rest of the program
    // uses; the field table names them. Filled as the rows are built; the
    // view finds every box by its field's name.
    static const std::pair<std::string_view, controls::ControlArray<TextBox> Frm土圧計算::*> kArrays[] = {
        {"Txt下側標高", &Frm土圧計算::Txt下側標高}, {"TxtGanmat", &Frm土圧計算::TxtGanmat},
        {"TxtGanmad", &Frm土圧計算::TxtGanmad},     {"TxtFai", &Frm土圧計算::TxtFai},
        {"Txt粘着力", &Frm土圧計算::Txt粘着力},     {"TxtZ標高", &Frm土圧計算::TxtZ標高},
        {"Txt増加割合", &Frm土圧計算::Txt増加割合},
    };
    // Returns the member array whose field-table name matches; a name missing from the list
    // throws.
    for (const auto& [name, array] : kArrays)
        if (name == control)
            return this->*array;
    throw std::logic_error("no layer column " + std::string(control));
}

QWidget& Frm土圧計算::FieldWidget(std::string_view control) const
{
    return view_->Control(control);
}

TextBox& Frm土圧計算::FieldBox(std::string_view control) const
{
    // A control that exists but is not a TextBox, such as a combo, throws here rather than being
    // handed back as the wrong type.
    auto* box = qobject_cast<TextBox*>(&FieldWidget(control));
    if (!box)
        throw std::logic_error("not a text box: " + std::string(control));
    return *box;
}

QString Frm土圧計算::FieldText(std::string_view control) const
{
    return field_view::ControlText(FieldWidget(control));
}

// The widgets come in the order of the layer field table, which is also the tab order through a
// row.
std::vector<QWidget*> Frm土圧計算::RowFields(int row) const
{
    std::vector<QWidget*> fields;
    for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields())
        fields.push_back(&FieldWidget(earth_pressure::LayerControlName(field, row)));
    return fields;
}

// ---------------------------------------------------------------- the input value

void Frm土圧計算::BindView()
{
    // A field whose control was never built throws std::logic_error, so the field table and the
    // built window cannot drift apart unnoticed.
    std::vector<field_view::Field> fields;
    auto add = [&](std::string name) {
        auto* control = findChild<QWidget*>(QString::fromStdString(name));
        if (!control)
            throw std::logic_error("no control " + name);
        fields.emplace_back(std::move(name), control);
    };
    for (const earth_pressure::InputField& field : earth_pressure::GeneralInputFields())
        add(field.control);
    // Only rows that both the window and the input texts have are bound, which is the smaller of
    // kLayerRows and kMaxLayers.
    for (int i = 0; i < kLayerRows && i < earth_pressure::kMaxLayers; ++i)
        for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields())
            add(earth_pressure::LayerControlName(field, i));
    view_ = std::make_unique<FieldView<earth_pressure::EarthPressureFormTexts>>(
        *this, std::move(fields),
        FieldView<earth_pressure::EarthPressureFormTexts>::Kind{earth_pressure::FieldTextOf, earth_pressure::PutFieldText,
                                                                earth_pressure::EditField},
        [this]() -> earth_pressure::EarthPressureFormTexts* {
            // Before Bind gives the window a project, the view has no texts to edit and gets
            // nullptr.
            return context_.project ? EarthPressureTextsOf(OwnProject().Input.get()) : nullptr;
        },
        [this](const earth_pressure::EarthPressureFormTexts& texts) { ShowStates(texts); });
    // Applies the row and enabled states once for the starting texts, before any change has fired
    // the callback.
    ShowStates(view_->Shown());

    // Through a row from left to right, then on to the next row.
    QWidget* previous = Cmd確認図;
    // Tab order runs from the 確認図 button to each row's button and then across that row's fields.
    for (int i = 0; i < kLayerRows; ++i) {
        setTabOrder(previous, &Cmd層数[i]);
        previous = &Cmd層数[i];
        for (QWidget* w : RowFields(i)) {
            setTabOrder(previous, w);
            previous = w;
        }
    }
}

earth_pressure::EarthPressureFormTexts Frm土圧計算::Texts() const
{
    return view_->Shown();
}

void Frm土圧計算::Show(const earth_pressure::EarthPressureFormTexts& texts)
{
    view_->Show(texts);
}

void Frm土圧計算::ShowStates(const earth_pressure::EarthPressureFormTexts& texts)
{
    // Rows 1 to the layer count; the first five while no count is chosen.
    const std::string& count = texts.Cmb土層層数;
    // An empty count counts as five rows, and the value is clamped to 0..kLayerRows. For example,
    // "3" shows rows 0–2, a negative count hides all rows, and a count above kLayerRows shows
    // every row.
    const double value = count.empty() ? 5 : RunValueOfText(count);
    const int n = value < 0 ? 0 : value > kLayerRows ? kLayerRows : int(value);
    for (int i = 0; i < kLayerRows; ++i) {
        Cmd層数[i].SetVisible(i < n);
        for (QWidget* w : RowFields(i))
            w->setVisible(i < n);
        // Soil-type enabling is refreshed for every row, hidden ones included, without forcing a
        // repaint.
        ShowSoilType(i, texts.Layers[std::size_t(i)].Cmb土質, false);
    }
    // The hydrodynamic level and pitch are enabled only under the port standard. A control already
    // in the right state is skipped.
    for (auto* control : std::initializer_list<QWidget*>{Txt動水圧計算水位, Cmb動水圧計算ピッチ}) {
        if (control->isEnabled() == texts.Opn港湾基準)
            continue;
        if (auto* box = qobject_cast<TextBox*>(control))
            controls::Enable(box, texts.Opn港湾基準);
        else
            controls::Enable(static_cast<ComboBox*>(control), texts.Opn港湾基準);
    }
}

// ---------------------------------------------------------------- lifecycle

void Frm土圧計算::Bind(MainWindowPort& main, Project& project)
{
    // Form_Load and every handler that uses OwnProject or context_.Main() need this call first.
    context_ = {&main, &project};
}

void Frm土圧計算::Form_Load()
{
    MainWindowPort& main = context_.Main();
    Project& project = OwnProject();
    // The project records that its input window is open.
    project.InputWindowOpen = true;
    // A window opened on a project without input (a kind without a sample)
    // starts the project's input from the texts it opens with.
    if (!EarthPressureTextsOf(project.Input.get())) {
        auto input = std::make_shared<EarthPressureProjectInput>();
        input->earthPressure = Texts();
        project.Input = std::move(input);
    }
    main.ApplyUiState(UiEvent::InputWindowLoaded, toolbar_key::EarthPressure);
    // The main window's row-delete and row-insert commands are pointed at this window's soil-layer
    // rows.
    main.SetRowEditCommands(DeleteSoilLayerRow, InsertSoilLayerRow);
    AttachToMdiArea(main.DocumentArea());
}

void Frm土圧計算::Form_QueryUnload(bool& cancel)
{
    // Closing is never refused; the shell is only told that the earth-pressure window is going
    // away.
    cancel = false;
    ProjectWindowClosing(toolbar_key::EarthPressure);
}

// ---------------------------------------------------------------- rules

void Frm土圧計算::ShowSoilType(int row, const std::string& soil, bool repaint)
{
    // φ stays enabled unless the soil is clay, and the clay-only fields stay enabled unless it is
    // sand. A type that is neither leaves both enabled.
    const earth_pressure::SoilType type = earth_pressure::SoilTypeOfText(soil);
    auto show = [repaint](TextBox& box, bool inUse) {
        // Without repaint, a box whose enabled state already matches is left alone. With repaint,
        // the state is applied again so the colours come back.
        if (repaint || box.Enabled() != inUse)
            controls::Enable(&box, inUse);
    };
    show(TxtFai[row], type != earth_pressure::SoilType::Clay);
    for (const earth_pressure::LayerField& field : earth_pressure::LayerInputFields())
        if (field.clayOnly)
            show(FieldBox(earth_pressure::LayerControlName(field, row)), type != earth_pressure::SoilType::Sand);
}

void Frm土圧計算::Cmb土層層数_KeyDown(int& key)
{
    // Setting key to 0 swallows the keystroke, so the count cannot be changed from the keyboard.
    // Focus jumps to the first layer's bottom level instead.
    key = 0;
    Txt下側標高[0].SetFocus();
}

void Frm土圧計算::PaintRowData(int row, std::uint32_t bgr)
{
    // Only text boxes and combos are recoloured; any other widget in the row keeps its colour.
    for (QWidget* w : RowFields(row)) {
        if (auto* box = qobject_cast<TextBox*>(w))
            box->SetBackColor(bgr);
        else if (auto* list = qobject_cast<ComboBox*>(w))
            list->SetBackColor(bgr);
    }
}

void Frm土圧計算::Cmd層数_Click(int index)
{
    // The selected row is stored in the project; a value outside 0..kLayerRows-1 means no row is
    // selected, so nothing is unpainted. Selecting row 2 after row 0, for example, paints row 0
    // white and row 2 in the highlight colour.
    std::int16_t& selected = OwnProject().SelectedLayerRow;
    if (selected >= 0 && selected < kLayerRows)
        PaintRowData(selected, colour::White);
    PaintRowData(index, ep_colour::RowHighlight);
    selected = std::int16_t(index);
}

void Frm土圧計算::Cmd層数_MouseDown(int index, int button)
{
    Cmd層数_Click(index);
    // Button 2 selects the row first and then opens the edit menu, so the insert and delete
    // commands act on that row.
    if (button == 2)
        context_.Main().PopupEditMenu();
}

void Frm土圧計算::Cmd層数_LostFocus(int index)
{
    // Leaving the row button drops the highlight. The soil-type states are then forced back with
    // repaint, because painting the row white also whitened its disabled boxes.
    PaintRowData(index, colour::White);
    // Colours and enabled states come back; typed unit weights stay.
    ShowSoilType(index, view_->Shown().Layers[std::size_t(index)].Cmb土質, true);
}

void Frm土圧計算::Cmd確認図_Click()
{
    // The confirmation drawing is built from the project's stored input, which the view keeps in
    // step with the boxes.
    ShowSoilConditionDrawing(OwnProject());
}
