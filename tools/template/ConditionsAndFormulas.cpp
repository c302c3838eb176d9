// "計算条件と計算式": the input, the soil-layer table, the soil-section
// figure and the formula blocks of both design standards.
//
// The run writes the input into column V and the layers into their table,
// deletes the rows of absent layers by moving cells left (so the layer rows
// carry one-row merges only and nothing right of AT but narrow empty columns),
// and deletes the formula blocks of the other standard by whole block rows.
// Rows, columns, blocks and their shapes are those of
// earth_pressure/core/ConditionsAndFormulasLayout.h, which the run trims by. No
// merge crosses a block edge. Page breaks stay at their row numbers when
// blocks are deleted and move down with the rows inserted above the port
// standard's seismic heading; the pictures are placed so that no page break
// of either trimmed sheet runs through one.

#include "FormulaPicture.h"
#include "Sheets.h"
#include "TemplateKit.h"

#include "earth_pressure/core/ConditionsAndFormulasLayout.h"
#include "earth_pressure/core/ReportSheets.h"
#include "office/cad/ShapeDrawingHost.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace tmpl {

namespace {

namespace layout = earth_pressure::conditions_and_formulas;
using office::HAlign;
using office::LineStyle;
using office::BorderIndex;

constexpr double kBlockRowHeight = 12.0;
// Template rows after which a page ends (see above).
const std::vector<int> kPageBreaks = {79, 156, 233};
// Rows a picture must not run across, as template rows: the port sheet's
// page ends (after orig 202 and 279, and the insertion point 135/136), the
// fishing-port sheet's (after orig 350).
const std::vector<int> kKeepApart = {135, 202, 279, 350};

std::string A1(std::string_view col, int row) { return std::string(col) + std::to_string(row); }

void Bold(Sheet& s, std::string_view cell, std::string_view text, double size = 11.0)
{
    Text(s, cell, text, size, true);
}

// ------------------------------------------------------------ common part

struct InputRow {
    int row;
    const char* caption;
    const char* symbol;  // formula notation, or nullptr
    const char* unit;
};

void InputSection(Sheet& s, int& object)
{
    Bold(s, "B5", "1. 設計条件", 12);
    const InputRow rows[] = {
        {layout::kTitleRow, "タイトル", nullptr, ""},
        {layout::kStandardRow, "設計基準", nullptr, ""},
        {layout::kGroundRow, "地表面高", nullptr, "m"},
        {layout::kSeabedRow, "設計水深", nullptr, "m"},
        {layout::kHwlRow, "H.W.L.", nullptr, "m"},
        {layout::kLwlRow, "L.W.L.", nullptr, "m"},
        {layout::kRwlRow, "R.W.L.（残留水位）", nullptr, "m"},
        {layout::kSeismicCoeffRow, "設計震度", "k", ""},
        {layout::kWaterUnitWeightRow, "水の単位体積重量", "γ_w", "kN/m³"},
        {layout::kActiveSurchargeNormalRow, "上載荷重　主働側　常時", "q", "kN/m²"},
        {layout::kActiveSurchargeSeismicRow, "上載荷重　主働側　地震時", "q'", "kN/m²"},
        {layout::kPassiveSurchargeNormalRow, "上載荷重　受働側　常時", "q", "kN/m²"},
        {layout::kPassiveSurchargeSeismicRow, "上載荷重　受働側　地震時", "q'", "kN/m²"},
        {layout::kWallFrictionRow, "壁面摩擦角", "δ", "度"},
        {layout::kWallInclinationRow, "壁面の鉛直角", "ψ", "度"},
        {layout::kActiveSurfaceAngleRow, "地表面の傾斜角　主働側", "β", "度"},
        {layout::kPassiveSurfaceAngleRow, "地表面の傾斜角　受働側", "β", "度"},
        {layout::kHydroPitchRow, "動水圧計算ピッチ", "Δh", "m"},
        // Where the rows are cut at the pitch from; the pressure's depths are
        // taken from the L.W.L. (the formula says so).
        {layout::kHydroLevelRow, "動水圧計算水位（区切りの上端）", nullptr, "m"},
    };
    for (const InputRow& r : rows) {
        Text(s, A1("B", r.row), r.caption);
        if (r.symbol) {
            // Inside its row, clear of the lines between the rows.
            const FormulaPicture pic = RenderFormula({r.symbol}, 10, 0.04);
            if (pic.sizePt.height() > 13.5)
                throw std::runtime_error(std::string("symbol taller than its row: ") + r.symbol);
            AddPicture(s, "Object " + std::to_string(object++), A1("Q", r.row), pic, 0,
                       std::max(0.0, (13.5 - pic.sizePt.height()) / 2));
        }
        if (r.row == layout::kTitleRow) {
            const std::string value = A1(layout::kValueColumn, r.row) + ":" + A1("AY", r.row);
            s.merge(office::ParseRange(value));
            Align(s, value, HAlign::Left);
        } else {
            const std::string value = A1(layout::kValueColumn, r.row) + ":" + A1("AB", r.row);
            s.merge(office::ParseRange(value));
            Align(s, value, r.row == layout::kStandardRow ? HAlign::Center : HAlign::Right);
            Text(s, A1("AD", r.row), r.unit);
        }
        NumberFormat(s, A1(layout::kValueColumn, r.row), "@");
        Line(s, A1("B", r.row) + ":" + A1("AY", r.row), BorderIndex::EdgeBottom, LineStyle::Hair);
    }
    // Clear of the rules between the rows.
    s.updateFormat(A1("B", layout::kTitleRow) + ":" + A1("AY", layout::kHydroLevelRow), [](office::CellFormat& f) {
        f.vertical = office::VAlign::Center;
        f.font.size = 10;
    });
    Line(s, "B8:AY8", BorderIndex::EdgeTop, LineStyle::Thin);
    Line(s, "B26:AY26", BorderIndex::EdgeBottom, LineStyle::Thin);
}

struct LayerColumn {
    layout::LayerColumn at;
    const char* caption;
    const char* symbol;
    const char* unit;
};

void LayerTable(Sheet& s, int& object)
{
    Bold(s, "B40", "2. 土層条件", 12);
    const LayerColumn cols[] = {
        {layout::kNumberColumn, "層", nullptr, "No."},
        {layout::kBottomColumn, "下端標高", nullptr, "(m)"},
        {layout::kSoilColumn, "土質", nullptr, ""},
        {layout::kWetWeightColumn, "湿潤重量", "γ_t", "(kN/m³)"},
        {layout::kSubmergedWeightColumn, "水中重量", "γ'", "(kN/m³)"},
        {layout::kFrictionColumn, "内部摩擦角", "φ", "(度)"},
        {layout::kCohesionColumn, "粘着力", "c", "(kN/m²)"},
        {layout::kCohesionLevelColumn, "c の基準標高", "Z_0", "(m)"},
        {layout::kCohesionRateColumn, "増加割合", "k_c", "(kN/m²/m)"},
    };
    const int captionRow = layout::kLayerCaptionRow;
    const int unitRow = layout::kLayerUnitRow;
    for (const LayerColumn& c : cols) {
        const std::string top = A1(c.at.first, captionRow) + ":" + A1(c.at.last, captionRow);
        const std::string sub = A1(c.at.first, unitRow) + ":" + A1(c.at.last, unitRow);
        if (std::string(c.at.first) != c.at.last) {
            s.merge(office::ParseRange(top));
            s.merge(office::ParseRange(sub));
        }
        s.setValue(A1(c.at.first, captionRow), office::CellValue::Scripted(c.caption));
        s.setValue(A1(c.at.first, unitRow), office::CellValue::Scripted(c.unit));
        s.updateFormat(top, [](office::CellFormat& f) {
            f.horizontal = HAlign::Center;
            f.vertical = office::VAlign::Center;
            f.font.size = 9;
        });
        s.updateFormat(sub, [&](office::CellFormat& f) {
            f.horizontal = c.symbol ? HAlign::Right : HAlign::Center;
            f.vertical = office::VAlign::Center;
            f.font.size = 8;
        });
        if (c.symbol) {
            const FormulaPicture pic = RenderFormula({c.symbol}, 10.5, 0.04);
            if (pic.sizePt.height() > 15)
                throw std::runtime_error(std::string("symbol taller than its row: ") + c.symbol);
            AddPicture(s, "Object " + std::to_string(object++), A1(c.at.first, unitRow), pic, 2.0,
                       std::max(0.0, (15.0 - pic.sizePt.height()) / 2));
        }
        // One-row merges only: absent layers are deleted row by row.
        for (int r = layout::kFirstLayerRow; r <= layout::kLastLayerRow; ++r) {
            const std::string range = A1(c.at.first, r) + ":" + A1(c.at.last, r);
            if (std::string(c.at.first) != c.at.last)
                s.merge(office::ParseRange(range));
            s.updateFormat(range, [](office::CellFormat& f) {
                f.horizontal = HAlign::Center;
                f.vertical = office::VAlign::Center;
            });
        }
    }
    const char* left = layout::kNumberColumn.first;
    const char* right = layout::kCohesionRateColumn.last;
    const std::string table = A1(left, captionRow) + ":" + A1(right, layout::kLastLayerRow);
    NumberFormat(s, A1(left, layout::kFirstLayerRow) + ":" + A1(layout::kNumberColumn.first, layout::kLastLayerRow), "0");
    Grid(s, table);
    Line(s, A1(left, unitRow) + ":" + A1(right, unitRow), BorderIndex::EdgeBottom, LineStyle::Double);
    s.setOutline(office::ParseRange(table), office::Border{LineStyle::Medium, office::kAutomatic});

    // How a clay layer's cohesion grows with depth.
    const FormulaPicture note = RenderFormula(
        {"\\text{粘性土の粘着力：}\\quad c(z) = c + k_c (Z_0 - z)\\quad (z ≦ Z_0)\\qquad "
         "\\text{z：標高 (m)}"},
        11.0);
    AddPicture(s, "Object " + std::to_string(object++), "C52", note, 0, 1.0);
}

void SoilSection(Sheet& s, int& object)
{
    Bold(s, "B54", "3. 土質断面図", 12);
    office::ShapeAnchor anchor;
    // As large as the first page allows: the figure's texts are small.
    anchor.from = office::ParseCellRef("H55");
    anchor.dxPt = 8;
    anchor.dyPt = 2;
    anchor.widthPt = 456;
    anchor.heightPt = 380;
    s.addShape(office::cad::MakeEmbeddedDrawingShape("オブジェクト 33", anchor));
    const FormulaPicture legend = RenderFormula(
        {"W = q\\text{（常時の上載荷重）},\\quad W' = q'\\text{（地震時の上載荷重）}\\quad "
         "\\text{▽：水位および層の下端標高 (m)}"},
        11.0);
    AddPicture(s, "Object " + std::to_string(object++), "H79", legend, 8, 0);
}

// ------------------------------------------------------------ formula blocks

// Fills one block of rows top-down.
class Block {
public:
    // The rows of `block` up to `last` (its last row by default); its
    // formulas must be the block's shapes.
    Block(Sheet& s, const layout::FormulaBlock& block, int last = 0)
        : s_(s), row_(block.firstRow), last_(last ? last : block.lastRow), block_(block)
    {
    }
    Block(Sheet& s, int first, int last) : s_(s), row_(first), last_(last), block_{first, last, 0, -1} {}

    void heading(std::string_view text)
    {
        need(1);
        Bold(s_, A1("B", row_), text, 11);
        row_ += 1;
    }
    void subheading(std::string_view text)
    {
        need(1);
        Text(s_, A1("C", row_), text, 11, true);
        row_ += 1;
    }
    // A caption kept on the page of the formula that follows it.
    void note(std::string_view text) { pending_ = std::string(text); }
    // A line of text of its own.
    void line(std::string_view text)
    {
        need(1);
        Text(s_, A1("D", row_), text, 10.5);
        row_ += 1;
    }
    void gap(int rows = 1) { row_ += rows; need(0); }
    void formula(int object, const std::vector<std::string>& lines)
    {
        if (object < block_.firstShape || object > block_.lastShape)
            throw std::runtime_error("Object " + std::to_string(object) + " lies outside its formula block");
        const FormulaPicture pic = RenderFormula(lines, size_);
        const int caption = pending_.empty() ? 0 : 1;
        const int rows = caption + static_cast<int>(std::ceil((pic.sizePt.height() + 2.0) / kBlockRowHeight));
        for (int edge : kKeepApart)
            if (row_ <= edge && edge < row_ + rows - 1)
                row_ = edge + 1;
        need(rows);
        if (caption) {
            Text(s_, A1("D", row_), pending_, 10.5);
            pending_.clear();
        }
        AddPicture(s_, "Object " + std::to_string(object), A1("E", row_ + caption), pic, 0, 1.0);
        row_ += rows;
    }
    void setSize(double pt) { size_ = pt; }

private:
    void need(int rows) const
    {
        if (row_ + rows - 1 > last_)
            throw std::runtime_error("formula block overflows its rows at row " + std::to_string(row_) + " needing " + std::to_string(rows) + " up to " + std::to_string(last_));
    }

    Sheet& s_;
    int row_;
    int last_;
    layout::FormulaBlock block_;
    double size_ = 13.0;
    std::string pending_;
};

// Notation shared by both standards. The coefficients carry the factor
// cos ψ cos δ, and the pressure is the coefficient times the vertical stress,
// as the tables print them.
const char* kSum = "Σγ_i h_i + \\frac{w \\cos ψ}{\\cos(ψ - β)}";

std::string ActivePressure()
{
    return std::string("p_{ai} = K_{ai} \\left[ ") + kSum + " \\right]";
}
std::string PassivePressure()
{
    return std::string("p_{pi} = K_{pi} \\left[ ") + kSum + " \\right]";
}

const char* kActiveK =
    "K_{ai} = \\frac{\\cos^2(φ_i - ψ) \\cos ψ \\cos δ}{\\cos^2 ψ \\cos(δ + ψ) \\left[ 1 + "
    "\\sqrt{\\frac{\\sin(φ_i + δ) \\sin(φ_i - β)}{\\cos(δ + ψ) \\cos(ψ - β)}} \\right]^2}";
const char* kPassiveK =
    "K_{pi} = \\frac{\\cos^2(φ_i + ψ) \\cos ψ \\cos δ}{\\cos^2 ψ \\cos(δ + ψ) \\left[ 1 - "
    "\\sqrt{\\frac{\\sin(φ_i - δ) \\sin(φ_i + β)}{\\cos(δ + ψ) \\cos(ψ - β)}} \\right]^2}";
const char* kActiveZeta =
    "\\cot(ζ_i - β) = -\\tan(φ_i + δ + ψ - β) + \\sec(φ_i + δ + ψ - β) "
    "\\sqrt{\\frac{\\cos(ψ + δ) \\sin(φ_i + δ)}{\\cos(ψ - β) \\sin(φ_i - β)}}";
const char* kPassiveZeta =
    "\\cot(ζ_i - β) = \\tan(φ_i - δ - ψ + β) + \\sec(φ_i - δ - ψ + β) "
    "\\sqrt{\\frac{\\cos(δ + ψ) \\sin(φ_i - δ)}{\\cos(ψ - β) \\sin(φ_i + β)}}";
const char* kActiveKSeismic =
    "K_{ai} = \\frac{\\cos^2(φ_i - ψ - θ) \\cos ψ \\cos δ}{\\cos θ \\cos^2 ψ \\cos(δ + ψ + θ) \\left[ 1 + "
    "\\sqrt{\\frac{\\sin(φ_i + δ) \\sin(φ_i - β - θ)}{\\cos(δ + ψ + θ) \\cos(ψ - β)}} \\right]^2}";
const char* kPassiveKSeismic =
    "K_{pi} = \\frac{\\cos^2(φ_i + ψ - θ) \\cos ψ \\cos δ}{\\cos θ \\cos^2 ψ \\cos(δ + ψ - θ) \\left[ 1 - "
    "\\sqrt{\\frac{\\sin(φ_i - δ) \\sin(φ_i + β - θ)}{\\cos(δ + ψ - θ) \\cos(ψ - β)}} \\right]^2}";
const char* kActiveZetaSeismic =
    "\\cot(ζ_i - β) = -\\tan(φ_i + δ + ψ - β) + \\sec(φ_i + δ + ψ - β) "
    "\\sqrt{\\frac{\\cos(ψ + δ + θ) \\sin(φ_i + δ)}{\\cos(ψ - β) \\sin(φ_i - β - θ)}}";
const char* kPassiveZetaSeismic =
    "\\cot(ζ_i - β) = \\tan(φ_i - δ - ψ + β) + \\sec(φ_i - δ - ψ + β) "
    "\\sqrt{\\frac{\\cos(δ + ψ - θ) \\sin(φ_i - δ)}{\\cos(ψ - β) \\sin(φ_i + β - θ)}}";

const std::vector<std::string> kSandLegend = {
    "\\text{ここに、}\\quad p_{ai}, p_{pi}\\text{：第}\\,i\\,\\text{層の主働・受働土圧 (kN/m²)}\\quad "
    "K_{ai}, K_{pi}\\text{：主働・受働土圧係数}",
    "\\qquad γ_i\\text{：第}\\,i\\,\\text{層の単位体積重量 (kN/m³)（残留水位以下は水中重量）}\\quad "
    "h_i\\text{：第}\\,i\\,\\text{層の厚さ (m)}",
    "\\qquad w\\text{：上載荷重 (kN/m²)}\\quad ζ_i\\text{：第}\\,i\\,\\text{層の崩壊面が水平面となす角 (度)}",
    // On a line of its own: beside the others it ran past the sheet's last column.
    "\\qquad \\text{受働側では壁面摩擦角を}\\,-δ\\,\\text{とする}",
};

// The active seismic pressure of clay as the run computes it: the failure
// angle takes twice the surcharge, the pressure is floored at half the
// seismic vertical stress, the seismic surcharge's term included (both
// standards).
std::vector<std::string> SeismicActiveClay(const std::string& floorNote)
{
    std::vector<std::string> lines = {"p_a = \\frac{(w + Σγ_i h_i) \\sin(ζ + θ)}{\\cos θ \\sin ζ} - \\frac{c}{\\cos ζ \\sin ζ}"
            "\\qquad ζ = \\tan^{-1} \\sqrt{1 - \\frac{2w + Σγ_i h_i}{2c} \\tan θ}"
            "\\qquad p_a ≧ σ_v / 2 \\, \\text{（下限値）}",
            "\\text{ここに、}\\quad w\\text{：地震時の上載荷重}\\, q' \\, \\text{(kN/m²)}\\quad "
            "Σγ_i h_i\\text{：上載荷重を除く鉛直応力 (kN/m²)}\\quad "
            "\\text{根号内が 0 以下のとき}\\, ζ = 1 \\, \\text{rad}",
            "\\qquad σ_v = Σγ_i h_i + w \\cos ψ / \\cos(ψ - β)"
            "\\text{：地震時の鉛直応力（}q'\\text{ による項を含む。常時の値ではない）}"};
    if (!floorNote.empty())
        lines.push_back(floorNote);
    return lines;
}

std::vector<std::string> WithLegend(std::vector<std::string> lines, const std::vector<std::string>& legend)
{
    lines.insert(lines.end(), legend.begin(), legend.end());
    return lines;
}

void PortOrdinary(Sheet& s)
{
    Block b(s, layout::kPortOrdinary);
    b.heading("4. 土圧の算定式（港湾基準）");
    b.subheading("(1) 常時の土圧");
    b.note("a) 砂質土の主働土圧（クーロン式）");
    b.formula(1, {ActivePressure()});
    b.formula(2, {kActiveK});
    b.formula(3, {kActiveZeta});
    b.note("b) 砂質土の受働土圧");
    b.formula(4, {PassivePressure()});
    b.formula(5, {kPassiveK});
    b.formula(6, WithLegend({kPassiveZeta}, kSandLegend));
    b.note("c) 粘性土の土圧");
    b.formula(7, {std::string("p_a = σ_v - 2c \\qquad p_p = σ_v + 2c \\qquad σ_v = ") + kSum,
                  "\\text{ここに、}\\quad c\\text{：その深さの粘着力 (kN/m²)}\\quad "
                  "\\text{主働土圧が負となるときは 0 とする}"});
    b.note("d) 残留水圧");
    b.formula(8, {"p_w = γ_w (h_{RWL} - h_{LWL}) \\qquad "
                  "\\text{（L.W.L. 以下では一定）}",
                  "\\text{ここに、}\\quad γ_w\\text{：水の単位体積重量 (kN/m³)}\\quad "
                  "h_{RWL}, h_{LWL}\\text{：残留水位・前面水位 (m)}"});
    // Rows 136-138 open the seismic part of this standard; its page follows.
    Block tail(s, layout::kPortSeismicHeadingRow, layout::kPortOrdinary.lastRow);
    tail.gap(1);
    tail.subheading("(2) 地震時の土圧");
}

void FishingOrdinary(Sheet& s)
{
    Block b(s, layout::kFishingOrdinary);
    b.setSize(11.5);
    b.heading("4. 土圧の算定式（漁港基準）");
    b.subheading("(1) 常時の土圧");
    b.note("a) 砂質土の主働土圧・受働土圧");
    b.formula(9, {ActivePressure(), PassivePressure()});
    b.formula(10, {kActiveK});
    b.formula(11, {kPassiveK});
    b.note("b) 崩壊角");
    b.formula(12, WithLegend({kActiveZeta, kPassiveZeta}, kSandLegend));
    b.note("c) 粘性土の土圧");
    b.formula(13, {std::string("p_a = σ_v - 2c \\qquad p_p = σ_v + 2c \\qquad σ_v = ") + kSum,
                   "\\text{ここに、}\\quad c\\text{：その深さの粘着力 (kN/m²)}\\quad "
                   "\\text{主働土圧は下限値}\\, σ_v / 2\\, \\text{を下回らないものとする}"});
    b.note("d) 残留水圧");
    b.formula(14, {"p_w = γ_w (h_{RWL} - h_{LWL})"});
}

void PortSeismicText(Sheet& s)
{
    Block b(s, layout::kPortSeismicText);
    b.line("地震時の土圧は物部・岡部の式により算定する。地震合成角 θ は設計震度から求め、");
    b.line("残留水位以下では見掛けの震度 k' を用いる。見掛けの震度は上の層から順に、");
    b.line("残留水位より上の土の重量と上載荷重、残留水位以下の飽和重量から求める。");
    b.line("粘性土の地震時土圧は、崩壊面の角 ζ を次式で定めて求める。");
    b.line("前面の水には動水圧を考慮する（ウェスターガード式）。");
    b.line("記号　θ：地震合成角 (度)　k：設計震度　k'：見掛けの震度");
    b.line("　　　上載荷重には地震時の値 q' を用いる。受働側では壁面摩擦角を −δ とする。");
    b.line("　　　海底面から 10 m より深い粘性土では k' = 0 とする（主働側・受働側）。");
    // The fishing-port sheet deletes this shape by name before these rows.
    b.formula(34, {"θ = \\tan^{-1} k \\quad \\text{（残留水位より上）} \\qquad "
                   "θ = \\tan^{-1} k' \\quad \\text{（残留水位以下）}"});
}

void PortSeismic(Sheet& s)
{
    Block b(s, layout::kPortSeismic);
    b.note("a) 見掛けの震度");
    b.formula(35, {"k' = \\frac{2 (Σγ_i h_i + Σγ_j h_j + w) + γ h}"
                   "{2 \\left\\{ Σγ_i h_i + Σ(γ_j - 10) h_j + w \\right\\} + (γ - 10) h} k",
                   "\\text{ここに、}\\quad γ_i\\text{：残留水位より上の層の湿潤重量}\\quad "
                   "γ_j\\text{：残留水位以下で上にある層の飽和重量 (kN/m³)}",
                   "\\qquad γ, h\\text{：その層の飽和重量 (kN/m³) と厚さ (m)}\\quad "
                   "w\\text{：地震時の上載荷重 (kN/m²)}",
                   "\\qquad \\text{受働側は海底面から}\\, (γ_i = 0,\\, w = 0)\\text{、海底面直下の層は}\\, k' = 2k"});
    b.note("b) 砂質土の主働土圧");
    b.formula(36, {ActivePressure()});
    b.formula(37, {kActiveKSeismic});
    b.formula(38, {kActiveZetaSeismic});
    b.note("c) 砂質土の受働土圧");
    b.formula(39, {PassivePressure()});
    b.formula(40, {kPassiveKSeismic});
    b.formula(41, {kPassiveZetaSeismic});
    b.note("d) 粘性土の主働土圧");
    // Smaller, as wide as the page allows.
    b.setSize(11);
    b.formula(42, SeismicActiveClay("\\qquad \\text{下限値は両基準に共通（表の下限値欄は漁港基準のときのみ記入）}"));
    b.setSize(13);
    b.note("e) 粘性土の受働土圧（震度によらない）");
    b.formula(43, {"p_p = σ_v + 2c"});
    b.note("f) 残留水圧");
    b.formula(44, {"p_w = γ_w (h_{RWL} - h_{LWL})"});
    b.note("g) 動水圧（ウェスターガード式）");
    // H and y are taken from the L.W.L.; the hydrodynamic water level only
    // says from where down the rows are cut at the pitch.
    b.setSize(11);
    b.formula(45, {"p_{dw} = ± \\frac{7}{8} k γ_w \\sqrt{H y}\\qquad H = h_{LWL} - h_S \\qquad y = h_{LWL} - h_b",
                   "\\text{ここに、}\\quad k\\text{：設計震度}\\quad "
                   "H\\text{：L.W.L. から海底面までの深さ (m)}\\quad y\\text{：L.W.L. から行の下端までの深さ (m)}",
                   "\\qquad h_{LWL}, h_S, h_b\\text{：L.W.L.・設計水深・行の下端の標高 (m)}\\quad "
                   "\\text{行の上端の値は上の行の下端の値}",
                   "\\qquad \\text{L.W.L. より下、海底面までの行に作用する。動水圧計算水位は、そこから海底面までの行を}",
                   "\\qquad \\text{動水圧計算ピッチで区切る位置を定めるだけで、}\\, H, y \\,\\text{には用いない}"});
}

void FishingSeismic(Sheet& s)
{
    // The block's rows run to 374; its content ends at the fishing-port
    // sheet's page break after row 350, so that sheet has two formula pages.
    Block b(s, layout::kFishingSeismic, 350);
    b.setSize(11);
    b.subheading("(2) 地震時の土圧");
    b.formula(46, {"θ = \\tan^{-1} k \\quad \\text{（残留水位より上）} \\qquad "
                   "θ = \\tan^{-1} k' ,\\quad k' = \\frac{γ_{sat}}{γ_{sat} - 10} k"
                   "\\quad \\text{（残留水位以下）}",
                   "\\text{ここに、}\\quad γ_{sat}\\text{：その層の飽和重量 (kN/m³)}\\quad "
                   "\\text{受働側の海底面直下の層は}\\, k' = 2k"});
    b.note("a) 砂質土の主働土圧・受働土圧（物部・岡部式）");
    b.formula(47, {std::string("p_{ai} \\, (p_{pi}) = K_{ai} \\, (K_{pi}) \\left[ ") + kSum + " \\right]"});
    b.formula(48, {kActiveKSeismic});
    b.formula(49, {kPassiveKSeismic});
    b.note("b) 粘性土の主働土圧（海底面から 10 m より深い層は k' = 0）");
    b.formula(50, SeismicActiveClay(""));
    b.note("c) 粘性土の受働土圧・残留水圧");
    // On one line: the clay formula above took the row.
    b.formula(51, {"p_p = σ_v + 2c \\quad \\text{（震度によらない）}\\qquad p_w = γ_w (h_{RWL} - h_{LWL})"});
}

}  // namespace

void AddConditionsAndFormulasSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, earth_pressure::kConditionsAndFormulasSheet);
    // Narrow enough that the sheet prints at three quarters or more.
    Columns(s, "A", "AY", 1.6);
    // The cohesion rate needs a wide column, for its symbol beside its
    // unit; the columns after it are closed (the run moves them left into
    // absent layer rows and draws the line under the last layer through them).
    Columns(s, "AT", "AT", 9.5);
    Columns(s, "AU", "AX", 0);

    s.setRowHeight(1, 8);
    Rows(s, 2, 3, 14);
    s.setRowHeight(4, 8);
    s.setRowHeight(5, 16);
    Rows(s, 6, 7, 5);
    Rows(s, 8, 26, 13.5);
    Rows(s, 27, 39, 1);
    s.setRowHeight(40, 16);
    s.setRowHeight(41, 6);
    Rows(s, layout::kLayerCaptionRow, layout::kLastLayerRow, 15);
    s.setRowHeight(52, 20);
    s.setRowHeight(53, 6);
    s.setRowHeight(54, 16);
    Rows(s, 55, 78, 16);
    s.setRowHeight(79, 20);
    // Block rows keep their height where a block is deleted: one height for all.
    Rows(s, 80, 380, kBlockRowHeight);

    Title(s, "A2:AY3", "計算条件と計算式");
    int object = layout::kFirstCommonShape;
    InputSection(s, object);
    LayerTable(s, object);
    SoilSection(s, object);
    if (object != layout::kLastCommonShape + 1)
        throw std::runtime_error("the common part must hold Object 15 to Object 33");

    PortOrdinary(s);
    FishingOrdinary(s);
    PortSeismicText(s);
    PortSeismic(s);
    FishingSeismic(s);

    for (int row : kPageBreaks)
        PageBreakAfter(s, row);
}

}  // namespace tmpl
