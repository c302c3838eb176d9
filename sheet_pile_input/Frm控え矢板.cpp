/*
 * Builds the anchored sheet-pile input window and keeps it in step with the project's
 * anchored-wall texts. The constructor lays out four frames (front wall, tie rod, wale, anchorage)
 * on one grid, then binds every field row of the field table to its control: boxes get typing
 * filters and a format-and-check on losing focus, and a FieldView shows the texts, calling
 * FillLists and ShowStates to refill lists, set captions and show or hide boxes. The texts live in
 * the project's input, reached through context_, which Bind sets and Form_Load, OwnProject and the
 * view's getter read. lastTexts_ holds each box's text before the next change, so FilterTyped can
 * tell a plain deletion from other typing.
 */
#include "sheet_pile_input/Frm控え矢板.h"

#include "earth_pressure/core/EarthPressureProjectInput.h"
#include "earth_pressure/InputCheck.h"
#include "earth_pressure/NumericBox.h"
#include "materials/PipeSheetPiles.h"
#include "materials/SectionTables.h"
#include "materials/SteelGrades.h"
#include "numeric/BoxRule.h"
#include "numeric/NumberRules.h"
#include "sheet_pile_input/AnchoredWallChecks.h"
#include "sheet_pile_input/AnchoredWallKind.h"
#include "sheet_pile_design/SheetPileDrawing.h"
#include "sheet_pile_input/AnchoredWallForm.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"
#include "sheet_pile_input/core/AnchoredWallReactions.h"
#include "sheet_pile_input/core/AnchoredWallSample.h"
#include "shell/MainWindowPort.h"
#include "shell/ProjectKind.h"
#include "shell/controls/NewControls.h"
#include "shell/core/Project.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <array>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

using controls::ComboBox;
using controls::CommandButton;
using controls::Frame;
using controls::Label;
using controls::OptionButton;
using controls::TextBox;
using controls::Enable;
using controls::NewLabel;
namespace colour = controls::colour;
namespace fields = anchored_wall_fields;

namespace {

// The back colour the layout gives the two joint boxes before the view has
// painted them.
constexpr std::uint32_t kLayoutJointColour = 0x8000000B;

QString QtText(std::string_view text)
{
    // The length is passed with the pointer, so the view needs no terminating null and embedded
    // text past its end is never read.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <class Range>
void FillFrom(ComboBox& list, const Range& entries)
{
    // Clearing first makes the entries replace what the list held rather than add to it.
    list.Clear();
    for (const auto& e : entries)
        list.AddItem(QtText(e));
}

// The caption of a field, whole: a caption that names two parts ("腐食代(片面
// 腐食率×年数)") puts the second on its own line, and none wraps by itself,
// since wrapping breaks a Japanese caption anywhere, also inside a word. The
// label takes the width its longest line needs; the window scrolls where
// the screen is too small.
Label* NewCaption(QWidget* parent, const QString& caption, const char* name = nullptr)
{
    // Each half-width space becomes a line break, so "腐食代(片面 腐食率×年数)" shows as "腐食代(片面" over
    // "腐食率×年数)"; a caption without a space stays on one line.
    Label* l = NewLabel(parent, QString(caption).replace(u' ', u'\n'), name);
    l->setWordWrap(false);
    return l;
}

TextBox* NewBox(QWidget* parent, const char* name, const char* text, int width = 64)
{
    // The text is taken as UTF-8; 64 is the width of most single boxes, wider or narrower ones
    // pass their own.
    return controls::NewValueBox(parent, name, QString::fromUtf8(text), width);
}

ComboBox* NewList(QWidget* parent, const char* name, int width)
{
    auto* list = new ComboBox(parent);
    list->setObjectName(QString::fromUtf8(name));
    list->setMinimumWidth(width);
    return list;
}

Frame* NewFrame(QWidget* parent, const char* name, const char* caption)
{
    auto* f = new Frame(QString::fromUtf8(caption), parent);
    f->setObjectName(QString::fromUtf8(name));
    return f;
}

}  // namespace

// ---------------------------------------------------------------- layout

Frm控え矢板::Frm控え矢板()
{
    setObjectName(QStringLiteral("Frm控え矢板"));
    SetCaption(QStringLiteral("控え式矢板計算"));

    // The frames and their controls must exist before the grid places them and before BindBoxes
    // and BindView look each field's controls up through ControlsOf.
    BuildFrontWall();
    BuildTieRod();
    BuildWale();
    BuildAnchorage();

    auto* grid = new QGridLayout(this);
    // The front wall spans rows 0 and 1 of column 0; the tie rod sits at row 0 of column 1, the
    // wale and the drawing button at row 0 of column 2, and the anchorage under them across
    // columns 1 and 2.
    grid->addWidget(Fra前面矢板, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(Fraタイロッド, 0, 1, Qt::AlignTop);
    auto* waleColumn = new QVBoxLayout;
    waleColumn->addWidget(Fra腹起し);
    waleColumn->addWidget(Cmd確認図, 0, Qt::AlignLeft);
    waleColumn->addStretch();
    grid->addLayout(waleColumn, 0, 2);
    grid->addWidget(Fra控え工, 1, 1, 1, 2, Qt::AlignTop);
    // The empty column 3 and row 2 take all spare room, so the frames stay packed at the top left
    // when the window grows.
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(2, 1);

    // Frame captions bold and larger, everything inside them as the boxes.
    controls::ApplyWindowType(this);

    // Both bindings run after every control is built, since each walks the whole field table and
    // looks up its controls.
    BindBoxes();
    BindView();
    Cmd確認図->onClick = [this] { Cmd確認図_Click(); };
}

void Frm控え矢板::BuildFrontWall()
{
    Fra前面矢板 = NewFrame(this, "Fra前面矢板", "前面矢板");
    QWidget* p = Fra前面矢板;
    auto* g = new QGridLayout(p);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    int row = 0;

    Fra使用矢板 = NewFrame(p, "Fra使用矢板", "使用矢板");
    auto* kinds = new QHBoxLayout(Fra使用矢板);
    // The two options share the Fra使用矢板 frame, so choosing one switches the other off.
    Opn鋼矢板 = new OptionButton(QStringLiteral("鋼矢板"), Fra使用矢板);
    Opn鋼矢板->setObjectName(QStringLiteral("Opn鋼矢板"));
    Opn鋼管矢板 = new OptionButton(QStringLiteral("鋼管矢板"), Fra使用矢板);
    Opn鋼管矢板->setObjectName(QStringLiteral("Opn鋼管矢板"));
    kinds->addWidget(Opn鋼矢板);
    kinds->addWidget(Opn鋼管矢板);
    kinds->addStretch();
    Opn鋼矢板->SetValue(true);  // no view bound yet: the layout state
    // The kind frame spans all four columns of the front-wall grid above the captioned rows.
    g->addWidget(Fra使用矢板, row++, 0, 1, 4);

    g->addWidget(NewCaption(p, QStringLiteral("矢板の種類")), row, 0);
    auto* typeRow = new QHBoxLayout;
    Cmb前矢板種類 = NewList(p, "Cmb前矢板種類", 120);
    Lbl前kakeru = NewLabel(p, QStringLiteral("×"), "Lbl前kakeru");
    Cmb前t = NewList(p, "Cmb前t", 64);
    typeRow->addWidget(Cmb前矢板種類);
    typeRow->addWidget(Lbl前kakeru);
    typeRow->addWidget(Cmb前t);
    typeRow->addStretch();
    // The thickness list and its × sign start hidden as for a sheet-pile wall; ShowStates shows
    // them when the texts name a pipe wall.
    Lbl前kakeru->SetVisible(false);
    Cmb前t->SetVisible(false);
    g->addLayout(typeRow, row++, 1, 1, 3);

    g->addWidget(NewCaption(p, QStringLiteral("矢板天端高")), row, 0);
    Txt前矢板天端高 = NewBox(p, "Txt前矢板天端高", "+1.40");
    g->addWidget(Txt前矢板天端高, row, 1);
    g->addWidget(NewLabel(p, QStringLiteral("m")), row++, 2);

    g->addWidget(NewCaption(p, QStringLiteral("矢板の記号")), row, 0);
    Cmb前矢板記号 = NewList(p, "Cmb前矢板記号", 100);
    g->addWidget(Cmb前矢板記号, row++, 1, 1, 2, Qt::AlignLeft);

    g->addWidget(NewCaption(p, QStringLiteral("継手の種類")), row, 0);
    Cmb継手種類 = NewList(p, "Cmb継手種類", 220);
    // The joint list is filled once here; it is disabled, not emptied, for a sheet-pile wall.
    FillFrom(*Cmb継手種類, PipeJointTexts());
    g->addWidget(Cmb継手種類, row++, 1, 1, 3, Qt::AlignLeft);

    g->addWidget(NewCaption(p, QStringLiteral("腐食代(片面 腐食率×年数)")), row, 0);
    Txt前腐食代 = NewBox(p, "Txt前腐食代", "1.00");
    g->addWidget(Txt前腐食代, row, 1);
    g->addWidget(NewLabel(p, QStringLiteral("mm")), row++, 2);

    // Column headers for the two boxes of each section row: index 0 before corrosion, index 1
    // after, both per metre of wall.
    g->addWidget(NewLabel(p, QStringLiteral("腐食前\n（壁長1mあたり）")), row, 1, Qt::AlignCenter);
    g->addWidget(NewLabel(p, QStringLiteral("腐食後\n（壁長1mあたり）")), row++, 2, Qt::AlignCenter);
    g->addWidget(NewCaption(p, QStringLiteral("断面二次モーメントI")), row, 0);
    for (int i = 0; i < 2; ++i) {
        TextBox* b = NewBox(p, i == 0 ? "Txt前モーメントI_0" : "Txt前モーメントI_1", "", 72);
        // Boxes join the control array in column order, so array index 0 is the box named _0 in
        // column 1 and index 1 the one named _1 in column 2.
        Txt前モーメントI.Add(b);
        g->addWidget(b, row, 1 + i, Qt::AlignCenter);
    }
    g->addWidget(NewLabel(p, QStringLiteral("cm4/m")), row++, 3);
    g->addWidget(NewCaption(p, QStringLiteral("断面係数Z")), row, 0);
    for (int i = 0; i < 2; ++i) {
        TextBox* b = NewBox(p, i == 0 ? "Txt前係数Z_0" : "Txt前係数Z_1", "", 72);
        Txt前係数Z.Add(b);
        g->addWidget(b, row, 1 + i, Qt::AlignCenter);
    }
    g->addWidget(NewLabel(p, QStringLiteral("cm3/m")), row++, 3);

    // Adds a caption, a box and an optional unit label on the current row, then advances the row;
    // the box pointer is taken by reference so the member is set to the box made.
    auto single = [&](const char* caption, TextBox*& box, const char* name, const char* text, const char* unit) {
        g->addWidget(NewCaption(p, QString::fromUtf8(caption)), row, 0);
        box = NewBox(p, name, text);
        g->addWidget(box, row, 1);
        if (unit)
            g->addWidget(NewLabel(p, QString::fromUtf8(unit)), row, 2);
        ++row;
    };
    single("矢板壁の地盤反力係数lh", Txt前地盤反力係数, "Txt前地盤反力係数", "27", "MN/m3");
    single("鋼材のヤング係数E", Txt前ヤング係数, "Txt前ヤング係数", "200000", "MN/m2");
    single("継手の断面二次モーメントI", Txt継手I, "Txt継手I", "", "cm4/m");
    single("継手の地盤反力係数kh", Txt継手地盤反力係数, "Txt継手地盤反力係数", "27", "N/cm3");
    // Both joint boxes start disabled in the layout colour, matching the sheet-pile option
    // switched on above; ShowStates enables them for a pipe wall.
    for (TextBox* b : {Txt継手I, Txt継手地盤反力係数}) {
        b->SetEnabled(false);
        b->SetBackColor(kLayoutJointColour);
    }
    // The safety-factor boxes are made through locals and appended afterwards, so the normal case
    // is index 0 and the seismic case index 1, as their names say.
    TextBox* normal = nullptr;
    TextBox* seismic = nullptr;
    single("ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(常時)", normal, "Txt前安全率_0", "1.5", nullptr);
    single("ﾓｰﾒﾝﾄﾊﾞﾗﾝｽ安全率(地震時)", seismic, "Txt前安全率_1", "1.2", nullptr);
    Txt前安全率.Add(normal);
    Txt前安全率.Add(seismic);
    // The stretch below the last row keeps the rows packed at the top of the frame.
    g->setRowStretch(row, 1);
}

void Frm控え矢板::BuildTieRod()
{
    Fraタイロッド = NewFrame(this, "Fraタイロッド", "タイ材");
    QWidget* p = Fraタイロッド;
    auto* g = new QGridLayout(p);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    int row = 0;
    g->addWidget(NewCaption(p, QStringLiteral("使用タイ材")), row, 0);
    Cmbタイ材 = NewList(p, "Cmbタイ材", 120);
    g->addWidget(Cmbタイ材, row++, 1, 1, 2, Qt::AlignLeft);

    g->addWidget(NewCaption(p, QStringLiteral("腐食代Δd(片面 腐食率×年数)")), row, 0);
    Txtタイ材腐食代 = NewBox(p, "Txtタイ材腐食代", "1.50");
    g->addWidget(Txtタイ材腐食代, row, 1);
    g->addWidget(NewLabel(p, QStringLiteral("mm")), row++, 2);

    g->addWidget(NewCaption(p, QStringLiteral("タイ材取付点T.R.L(L.W.L以上)")), row, 0);
    TxtTRL = NewBox(p, "TxtTRL", "+1.00");
    g->addWidget(TxtTRL, row, 1);
    g->addWidget(NewLabel(p, QStringLiteral("m")), row++, 2);

    Label* spacingCaption = NewLabel(p, QStringLiteral("タイ材取付間隔=1本当りの有効幅×間隔"));
    spacingCaption->setWordWrap(false);
    // The formula caption spans all three columns and does not wrap, so it reads as one line above
    // the boxes it names.
    g->addWidget(spacingCaption, row++, 0, 1, 3);
    auto* spacing = new QHBoxLayout;
    Txtタイ材取付一本 = NewBox(p, "Txtタイ材取付一本", "0.75", 64);
    Cmbタイ材間隔 = NewList(p, "Cmbタイ材間隔", 52);
    Txtタイ材取付間隔 = NewBox(p, "Txtタイ材取付間隔", "0.75", 64);
    // The spacing is the width per pile times the count chosen in the list, so it is shown but
    // never typed; both boxes start at 0.75.
    Txtタイ材取付間隔->setReadOnly(true);
    spacing->addWidget(Txtタイ材取付一本);
    spacing->addWidget(NewLabel(p, QStringLiteral("×")));
    spacing->addWidget(Cmbタイ材間隔);
    spacing->addWidget(NewLabel(p, QStringLiteral("＝")));
    spacing->addWidget(Txtタイ材取付間隔);
    spacing->addWidget(NewLabel(p, QStringLiteral("m")));
    spacing->addStretch();
    g->addLayout(spacing, row++, 0, 1, 3);
}

void Frm控え矢板::BuildWale()
{
    Fra腹起し = NewFrame(this, "Fra腹起し", "腹起し");
    QWidget* p = Fra腹起し;
    auto* g = new QGridLayout(p);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);
    g->addWidget(NewLabel(p, QStringLiteral("使用材質(溝型鋼)")), 0, 0);
    // The wale material is a fixed steel grade, shown disabled; it is left-aligned because it
    // holds a name, not a number.
    Txt腹起しの材料 = NewBox(p, "Txt腹起しの材料", WaleSteelGrade().text.data());
    Txt腹起しの材料->setAlignment(Qt::AlignLeft);
    Txt腹起しの材料->SetEnabled(false);
    g->addWidget(Txt腹起しの材料, 0, 1, 1, 2, Qt::AlignLeft);

    g->addWidget(NewLabel(p, QStringLiteral("使用腹起し")), 1, 0);
    auto* waleRow = new QHBoxLayout;
    waleRow->addWidget(NewLabel(p, QStringLiteral("2-")));
    Cmb腹起し = NewList(p, "Cmb腹起し", 140);
    // The wale channel list is filled once from its section table.
    FillFrom(*Cmb腹起し, WaleChannelSections());
    waleRow->addWidget(Cmb腹起し);
    waleRow->addStretch();
    g->addLayout(waleRow, 1, 1, 1, 2);

    g->addWidget(NewLabel(p, QStringLiteral("断面係数Z(新品)    ")), 2, 0);
    Txt腹Z = NewBox(p, "Txt腹Z", "");
    // Read-only: the section modulus is shown for the wale chosen, not typed.
    Txt腹Z->setReadOnly(true);
    g->addWidget(Txt腹Z, 2, 1);
    g->addWidget(NewLabel(p, QStringLiteral("cm3")), 2, 2);

    Cmd確認図 = new CommandButton(QStringLiteral("確認図"), this);
    Cmd確認図->setObjectName(QStringLiteral("Cmd確認図"));
    // 1400 by 500 twips, converted to pixels so the button keeps its size whatever the screen's
    // resolution.
    Cmd確認図->setFixedSize(controls::PixelsFromTwips(1400), controls::PixelsFromTwips(500));
}

void Frm控え矢板::BuildAnchorage()
{
    Fra控え工 = NewFrame(this, "Fra控え工", "控え工");
    QWidget* p = Fra控え工;
    auto* g = new QGridLayout(p);
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(4);

    Fra控え工計算方式 = NewFrame(p, "Fra控え工計算方式", "計算方式");
    auto* methods = new QVBoxLayout(Fra控え工計算方式);
    Opn港研S = new OptionButton(QStringLiteral("S型地盤港研方式"), Fra控え工計算方式);
    Opn港研S->setObjectName(QStringLiteral("Opn港研S"));
    Opn港研C = new OptionButton(QStringLiteral("C型地盤港研方式"), Fra控え工計算方式);
    Opn港研C->setObjectName(QStringLiteral("Opn港研C"));
    Opnチャン = new OptionButton(QStringLiteral("チャンの方式"), Fra控え工計算方式);
    Opnチャン->setObjectName(QStringLiteral("Opnチャン"));
    methods->addWidget(Opn港研S);
    methods->addWidget(Opn港研C);
    methods->addWidget(Opnチャン);
    Opn港研C->SetValue(true);  // no view bound yet: the layout state

    // Top right of the method frame: top level and allowable displacements.
    auto* levels = new QGridLayout;
    levels->addWidget(NewLabel(p, QStringLiteral("控え工天端高")), 0, 0);
    Txt控え工天端高 = NewBox(p, "Txt控え工天端高", "+3.00");
    levels->addWidget(Txt控え工天端高, 0, 2);
    levels->addWidget(NewLabel(p, QStringLiteral("m")), 0, 3);
    levels->addWidget(NewLabel(p, QStringLiteral("控え工の許容変位量")), 1, 0);
    levels->addWidget(NewLabel(p, QStringLiteral("常時")), 1, 1, Qt::AlignRight);
    Txt控え許容変位常 = NewBox(p, "Txt控え許容変位常", "5.0");
    levels->addWidget(Txt控え許容変位常, 1, 2);
    levels->addWidget(NewLabel(p, QStringLiteral("cm")), 1, 3);
    levels->addWidget(NewLabel(p, QStringLiteral("地震時")), 2, 1, Qt::AlignRight);
    Txt控え許容変位地 = NewBox(p, "Txt控え許容変位地", "10.0");
    levels->addWidget(Txt控え許容変位地, 2, 2);
    levels->addWidget(NewLabel(p, QStringLiteral("cm")), 2, 3);
    levels->setRowStretch(3, 1);

    auto* top = new QHBoxLayout;
    top->addWidget(Fra控え工計算方式);
    top->addSpacing(16);
    top->addLayout(levels);
    top->addStretch();
    int row = 0;
    g->addLayout(top, row++, 0, 1, 5);

    g->addWidget(NewCaption(p, QStringLiteral("控え工の形式")), row, 0);
    Cmb控え工形式 = NewList(p, "Cmb控え工形式", 100);
    // The form list is filled from the entries for default texts and dereferenced without a check,
    // so it relies on ListEntries giving entries for this field whatever the texts hold.
    FillFrom(*Cmb控え工形式, *fields::ListEntries({}, fields::Field::Cmb控え工形式));
    g->addWidget(Cmb控え工形式, row++, 1, 1, 2, Qt::AlignLeft);

    g->addWidget(NewCaption(p, QStringLiteral("腐食代(片面 腐食率×年数)")), row, 0);
    Txt控え腐食代 = NewBox(p, "Txt控え腐食代", "0.75");
    g->addWidget(Txt控え腐食代, row, 1);
    g->addWidget(NewLabel(p, QStringLiteral("mm")), row++, 2);

    g->addWidget(NewCaption(p, QStringLiteral("控え工の使用材質")), row, 0);
    Cmb控え工記号 = NewList(p, "Cmb控え工記号", 100);
    // The material list starts with the channel grades.
    FillFrom(*Cmb控え工記号, SteelGradeTexts(SteelMember::Channel));
    g->addWidget(Cmb控え工記号, row++, 1, 1, 2, Qt::AlignLeft);

    g->addWidget(NewCaption(p, QStringLiteral("鋼材の弾性係数E")), row, 0);
    Txt控え弾性係数 = NewBox(p, "Txt控え弾性係数", "200.0");
    g->addWidget(Txt控え弾性係数, row, 1);
    g->addWidget(NewLabel(p, QStringLiteral("kN/mm2")), row++, 2);

    // Named so ShowStates can change its caption and the unit beside it with the calculation
    // method.
    Lbl控え横抵抗定数 = NewCaption(p, QStringLiteral("横抵抗定数Kc"), "Lbl控え横抵抗定数");
    g->addWidget(Lbl控え横抵抗定数, row, 0);
    Txt横抵抗定数k = NewBox(p, "Txt横抵抗定数k", "2100");
    g->addWidget(Txt横抵抗定数k, row, 1);
    Lbl控単位 = NewLabel(p, QStringLiteral("kN/m2.5"), "Lbl控単位");
    g->addWidget(Lbl控単位, row++, 2);

    // The section list and the pipe boxes share a row; one of them is shown.
    g->addWidget(NewCaption(p, QStringLiteral("使用杭(矢板)")), row, 0);
    auto* pileRow = new QHBoxLayout;
    Cmb控え使用杭 = NewList(p, "Cmb控え使用杭", 150);
    Lbl控φ = NewLabel(p, QStringLiteral("φ"), "Lbl控φ");
    Txt控Fai = NewBox(p, "Txt控Fai", "500", 64);
    Lbl控えkakeru = NewLabel(p, QStringLiteral("×"), "Lbl控えkakeru");
    Txt控t = NewBox(p, "Txt控t", "9", 48);
    Lbl控t = NewLabel(p, QStringLiteral("t"), "Lbl控t");
    // An initializer_list of QWidget pointers lets the list and the labels and boxes, all of
    // different types, be added in one loop, left to right.
    for (QWidget* w : std::initializer_list<QWidget*>{Cmb控え使用杭, Lbl控φ, Txt控Fai, Lbl控えkakeru, Txt控t, Lbl控t})
        pileRow->addWidget(w);
    pileRow->addStretch();
    g->addLayout(pileRow, row++, 1, 1, 4);
    // The pipe's labels start hidden; ShowStates shows them with the diameter and thickness boxes
    // for a pipe anchorage.
    for (Label* l : {Lbl控φ, Lbl控えkakeru, Lbl控t})
        l->SetVisible(false);

    auto* sizeRow = new QHBoxLayout;
    Lbl控え杭H = NewLabel(p, QStringLiteral(" H -"), "Lbl控え杭H");
    sizeRow->addWidget(Lbl控え杭H);
    // The H size is four boxes, 458 × 417 × 30 × 50 to start; the first two are wider (52) than
    // the last two (44).
    const char* sizes[] = {"458", "417", "30", "50"};
    for (int i = 0; i < 4; ++i) {
        TextBox* b = NewBox(p, ("Txt控え杭_" + std::to_string(i)).c_str(), sizes[i], i < 2 ? 52 : 44);
        Txt控え杭.Add(b);
        sizeRow->addWidget(b);
        // Only three × signs, one between each pair of the four boxes, so Lab記号 has one entry
        // fewer than Txt控え杭.
        if (i < 3) {
            Label* x = NewLabel(p, QStringLiteral("×"), ("Lab記号_" + std::to_string(i)).c_str());
            Lab記号.Add(x);
            sizeRow->addWidget(x);
        }
    }
    sizeRow->addStretch();
    g->addLayout(sizeRow, row++, 1, 1, 4);
    // The H size row starts hidden until ShowStates finds those boxes in use.
    ShowHSizeBoxes(false);

    g->addWidget(NewLabel(p, QStringLiteral("腐食前\n（壁長1mあたり）")), row, 1, Qt::AlignCenter);
    g->addWidget(NewLabel(p, QStringLiteral("腐食後\n（壁長1mあたり）")), row++, 2, Qt::AlignCenter);
    g->addWidget(NewCaption(p, QStringLiteral("断面二次モーメントI")), row, 0);
    for (int i = 0; i < 2; ++i) {
        TextBox* b = NewBox(p, i == 0 ? "Txt控えモーメントI_0" : "Txt控えモーメントI_1", "", 72);
        Txt控えモーメントI.Add(b);
        g->addWidget(b, row, 1 + i, Qt::AlignCenter);
    }
    g->addWidget(NewLabel(p, QStringLiteral("cm4/m")), row++, 3);
    g->addWidget(NewCaption(p, QStringLiteral("断面係数Z")), row, 0);
    for (int i = 0; i < 2; ++i) {
        TextBox* b = NewBox(p, i == 0 ? "Txt控え係数Z_0" : "Txt控え係数Z_1", "", 72);
        Txt控え係数Z.Add(b);
        g->addWidget(b, row, 1 + i, Qt::AlignCenter);
    }
    g->addWidget(NewLabel(p, QStringLiteral("cm3/m")), row++, 3);
    g->setColumnStretch(4, 1);
}

void Frm控え矢板::BindBoxes()
{
    namespace nb = numeric_box;
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        const fields::Field field = fields::FieldOf(row);
        // Rows whose control is a list or an option have no box and get none of these steps.
        TextBox* box = ControlsOf(*this, field).box;
        if (!box)
            continue;
        box->SetMaxLength(row.maxLength);
        // Seeding lastTexts_ with the layout text gives FilterTyped something to compare the first
        // change against.
        lastTexts_.insert(box, box->Text());
        const QString allowed = nb::AllowedWhileTyping(row.chars);
        // Every box but the wale's material name takes a number.
        box->SetInputMethodOff(field != fields::Field::Txt腹起しの材料);
        // Typing is filtered before the view hands the text to the edit.
        if (!allowed.isEmpty())
            box->onChange = [this, box, allowed] { FilterTyped(*box, allowed); };
        // Boxes that restrict their characters have insertions judged against them; the others
        // still end a refusal line when edited.
        if (!allowed.isEmpty())
            JudgeInsertions(*box, allowed, context_);
        else
            EndRefusalLineOnEdit(*box, context_);
        // A row without a label gets no check when focus leaves its box.
        if (!row.label)
            continue;
        const QString label = QString::fromUtf8(row.label);
        // The run's label is the row's check label when it has one, else its plain label.
        const QString runLabel = QString::fromUtf8(row.checkLabel ? row.checkLabel : row.label);
        const field_table::Check check = row.check;
        // Widths per pile (ThreeDecimals) keep the three decimals the lists give them.
        const BoxFormat format = row.leave;
        // Only boxes that restrict typing and that the window does not fill itself are checked as
        // numbers.
        const bool numeric = !allowed.isEmpty() && !row.filledByWindow;
        box->onLostFocus = [this, box, format, check, label, numeric, runLabel] {
            FormatAndCheckSheetPileBox(OwnProject(), *box, format, check, label, numeric, runLabel);
        };
    }
}

void Frm控え矢板::FilterTyped(TextBox& box, const QString& allowed)
{
    // Example: "1.25" becomes "1.5" with the caret at 2; removed is 1, and before.left(2) "1."
    // plus before.mid(3) "5" gives "1.5", so the change counts as a deletion only and is not
    // filtered.
    const QString before = lastTexts_.value(&box);
    const QString now = box.Text();
    const int caret = box.SelStart();
    // An insertion or replacement leaves removed at zero or below, so it always goes through the
    // filter.
    const qsizetype removed = before.size() - now.size();
    const bool deletedOnly = removed > 0 && caret >= 0 && caret <= now.size() &&
                             now == before.left(caret) + before.mid(caret + removed);
    if (!deletedOnly)
        FilterNumericTextChange(box, allowed);
    // Stored after filtering, so the next change compares against the text that stayed in the box.
    lastTexts_[&box] = box.Text();
}

QSize Frm控え矢板::minimumSizeHint() const
{
    // Squeezed below their preferred size the frames would overlap their
    // options; on a small screen the document area scrolls instead.
    if (layout())
        return layout()->sizeHint();
    // Without a layout the form's own minimum applies.
    return FormWindow::minimumSizeHint();
}

// ---------------------------------------------------------------- lifecycle

void Frm控え矢板::Bind(MainWindowPort& main, Project& project)
{
    // Must come before Form_Load, OwnProject or the view's getter, all of which read the main
    // window and project stored here.
    context_ = {&main, &project};
}

void Frm控え矢板::Form_Load()
{
    MainWindowPort& main = context_.Main();
    // Attached first, so the window is in the document area before other windows of the project
    // are hidden and it is shown.
    AttachToMdiArea(main.DocumentArea());
    // One input window of the project at a time, also when this one was
    // created only because a control of it was read.
    HideOtherProjectWindows(OwnProject(), toolbar_key::SheetPile);
    // The project is marked as having its input window open before the texts are shown.
    OwnProject().InputWindowOpen = true;
    Show(AnchoredWallInputOnLoad(OwnProject()));
    // The main window updates its state for the sheet-pile toolbar key once the window holds its
    // texts.
    main.ApplyUiState(UiEvent::InputWindowLoaded, toolbar_key::SheetPile);
}

void Frm控え矢板::Form_QueryUnload(bool& cancel)
{
    // The close always goes ahead.
    cancel = false;
    // The project ends with its window; the earth-pressure window of the
    // project closes with it.
    ProjectWindowClosing(toolbar_key::SheetPile);
}

void Frm控え矢板::EnableFrontBoxesForDesignStandard()
{
    // The standard is the project's, chosen in its earth-pressure window; a
    // project without earth-pressure texts has that window's opening choice.
    const earth_pressure::EarthPressureFormTexts* earthPressure = EarthPressureTextsOf(OwnProject().Input.get());
    // Without earth-pressure texts the port standard counts as chosen, so both boxes are enabled;
    // otherwise they are enabled only under the port standard.
    const bool port = earthPressure ? earthPressure->Opn港湾基準 : true;
    Enable(Txt前地盤反力係数, port);
    Enable(Txt前ヤング係数, port);
}

// ---------------------------------------------------------------- the input value

void Frm控え矢板::BindView()
{
    std::vector<field_view::Field> viewFields;
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        const FieldControls c = ControlsOf(*this, fields::FieldOf(row));
        // A row's control is its box when it has one, else its list, else its option button.
        QWidget* control = c.box ? static_cast<QWidget*>(c.box) : c.list ? static_cast<QWidget*>(c.list) : c.option;
        viewFields.emplace_back(row.control, control);
    }
    using View = FieldView<sheet_pile_design::AnchoredWallFormTexts>;
    // The getter yields nullptr until Bind gives the window a project; ShowStates and FillLists
    // are called back as the view shows texts.
    view_ = std::make_unique<View>(
        *this, std::move(viewFields), View::Kind{fields::FieldTextOf, fields::PutFieldText, fields::EditField},
        [this]() -> sheet_pile_design::AnchoredWallFormTexts* {
            return context_.project ? AnchoredWallTextsOf(OwnProject().Input.get()) : nullptr;
        },
        [this](const sheet_pile_design::AnchoredWallFormTexts& texts) { ShowStates(texts); },
        [this](const sheet_pile_design::AnchoredWallFormTexts& texts) { FillLists(texts); });
}

void Frm控え矢板::Show(const sheet_pile_design::AnchoredWallFormTexts& texts)
{
    // The view shows the texts and their states first; the standard then sets the two front boxes
    // that ShowStates leaves alone.
    view_->Show(texts);
    EnableFrontBoxesForDesignStandard();
}

void Frm控え矢板::FillLists(const sheet_pile_design::AnchoredWallFormTexts& texts)
{
    for (const fields::FieldRow& row : fields::AnchoredWallFieldRows()) {
        const fields::Field field = fields::FieldOf(row);
        ComboBox* list = ControlsOf(*this, field).list;
        const auto entries = fields::ListEntries(texts, field);
        // Rows with no list, or whose entries do not follow from the texts, are left as they are.
        if (!list || !entries)
            continue;
        QStringList now;
        for (int i = 0; i < list->count(); ++i)
            now.append(list->itemText(i));
        QStringList next;
        for (const std::string& e : *entries)
            next.append(QtText(e));
        // A list whose entries are unchanged is not refilled, so it keeps what is chosen in it.
        if (now == next)
            continue;
        // Signals are blocked so clearing and refilling fire no change that the view would take as
        // a user's edit.
        const QSignalBlocker block(list);
        list->Clear();
        for (const QString& e : next)
            list->AddItem(e);
    }
}

void Frm控え矢板::ShowStates(const sheet_pile_design::AnchoredWallFormTexts& t)
{
    // A sheet-pile wall hides the thickness list and disables the joint list, the corrosion box
    // and both joint boxes; a pipe wall shows and enables them all.
    const bool sheetPile = t.Opn鋼矢板;
    Lbl前kakeru->SetVisible(!sheetPile);
    Cmb前t->SetVisible(!sheetPile);
    Enable(Cmb継手種類, !sheetPile);
    Enable(Txt前腐食代, !sheetPile);
    Enable(Txt継手I, !sheetPile);
    Enable(Txt継手地盤反力係数, !sheetPile);

    // Chang's method gets Kh in kN/m3 and the S-type method Ks in kN/m3.5; any other choice, the
    // C-type method included, gets Kc in kN/m2.5, the layout's caption.
    if (t.Opnチャン) {
        Lbl控え横抵抗定数->SetCaption(QStringLiteral("横方向地盤反力係数Kh"));
        Lbl控単位->SetCaption(QStringLiteral("kN/m3"));
    } else if (t.Opn港研S) {
        Lbl控え横抵抗定数->SetCaption(QStringLiteral("横抵抗係数Ks"));
        Lbl控単位->SetCaption(QStringLiteral("kN/m3.5"));
    } else {
        Lbl控え横抵抗定数->SetCaption(QStringLiteral("横抵抗係数Kc"));
        Lbl控単位->SetCaption(QStringLiteral("kN/m2.5"));
    }

    // The anchorage's pipe and custom H size boxes are shown where they are in
    // use; the earth-pressure standard decides only the front boxes, which
    // EnableFrontBoxesForDesignStandard sets.
    const earth_pressure::EarthPressureFormTexts anyStandard;
    // Default earth-pressure texts are passed because whether these anchorage boxes are in use
    // depends only on the anchorage choices.
    const bool pipeAnchor = fields::BoxInUse(fields::Field::Txt控Fai, t, anyStandard);
    ShowAnchorPipeBoxes(pipeAnchor);
    // The section list and the pipe boxes share one row, so exactly one of the two is shown.
    Cmb控え使用杭->SetVisible(!pipeAnchor);
    ShowHSizeBoxes(fields::BoxInUse(fields::Field::Txt控え杭0, t, anyStandard));

    // What the view wrote is where the next typing starts from.
    for (auto it = lastTexts_.begin(); it != lastTexts_.end(); ++it)
        it.value() = it.key()->Text();
}

// ---------------------------------------------------------------- shared steps

void Frm控え矢板::ShowHSizeBoxes(bool on)
{
    // The H label, the four size boxes and the three × signs are shown or hidden together.
    Lbl控え杭H->SetVisible(on);
    for (TextBox* b : Txt控え杭)
        b->SetVisible(on);
    for (Label* l : Lab記号)
        l->SetVisible(on);
}

void Frm控え矢板::ShowAnchorPipeBoxes(bool on)
{
    // The diameter and thickness boxes and their three labels are shown or hidden together.
    Txt控Fai->SetVisible(on);
    Txt控t->SetVisible(on);
    Lbl控t->SetVisible(on);
    Lbl控φ->SetVisible(on);
    Lbl控えkakeru->SetVisible(on);
}

// ---------------------------------------------------------------- drawing

void Frm控え矢板::Cmd確認図_Click()
{
    // The drawing reads fresh copies of the project's input.
    sheet_pile_design::AnchoredWallInputs inputs;
    // The project's current input texts are read into this default-constructed value, which then
    // goes to the drawing.
    sheet_pile_design::ReadAnchoredWallInputTexts(AnchoredWallInputTexts(OwnProject()), inputs);
    sheet_pile_design::ShowSheetPileDrawing(OwnProject(), inputs);
}
