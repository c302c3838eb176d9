// The sheets of the tie rod, the wale and the anchorage.
//
// The cells the design steps write come from the shared layout; this file
// puts captions, units, number formats and lines around them.
//
// "控え工" holds two layouts side by side: the PHRI method's block in A:AT
// and Chang's block from AU. A run keeps one and deletes the other (Chang's
// block then moves to column A), and closes up the unused rows of its
// position tables. Therefore:
//   - every merge lies inside one block, and below row 97 (PHRI) or 102
//     (Chang) inside the columns whose rows close up (C:W, AX:BR), one row
//     high;
//   - the last column of each position table (W, and BR, which lands on X)
//     is a single cell, so columns V, W and X are wide; everything else is
//     a narrow grid column, so both blocks land on the same grid;
//   - AU:AW and BS:CU hold nothing in rows 118-192 (cells there move down
//     when Chang's ordinary table closes up), nor X:AT in rows 98-127;
//   - rows 18-38 are thin spacer rows, both layouts start their pages at
//     rows 81 and 121.

#include "FormulaPicture.h"
#include "Sheets.h"
#include "TemplateKit.h"

#include "office/CellAddress.h"
#include "sheet_pile_design/core/TieWaleAnchorageLayout.h"

#include <string>
#include <vector>

namespace tmpl {

namespace {

namespace tie = sheet_pile_design::layout::tie;
namespace wale = sheet_pile_design::layout::wale;
namespace anc = sheet_pile_design::layout::anchorage;
using office::BorderIndex;
using office::CellFormat;
using office::HAlign;
using office::LineStyle;
using office::VAlign;
using sheet_pile_design::layout::At;

constexpr double kBody = 10.0;
constexpr double kSmall = 8.5;
constexpr double kNarrow = 2.3;   // characters
constexpr double kWide = 7.5;
constexpr double kAnchorageNarrow = 1.4;
constexpr double kAnchorageWide = kWide;
constexpr double kRow = 13.5;     // points

constexpr const char* kLevel = "+0.00;-0.00;\"±\"0.00";
// What B of the ground's resistance is: the width the step takes.
constexpr const char* kWidthOfB = "腐食代を引いた幅（H 形鋼はフランジ幅 − 2c、鋼管杭は外径 − 2c、鋼矢板は 1 m）";
// What h of the anchorage's length is.
constexpr const char* kHeadDepth = "（h = 控え工天端高 − タイ材取付点高 T.R.L.）";
// Values taken as entered or from a table, shown with the decimals they
// have: small wale channels have moduli such as 20.2 cm3, and corrosion
// allowances are entered to hundredths of a millimetre.
constexpr const char* kAsEntered = "General";
constexpr const char* kCorrosion = "0.0#";

const office::Border kThin{LineStyle::Thin, office::kAutomatic};
const office::Border kMedium{LineStyle::Medium, office::kAutomatic};

// The cell `columns` to the right of `cell`.
std::string Right(const std::string& cell, int columns)
{
    office::CellRef r = office::ParseCellRef(cell);
    r.col += columns;
    return office::ToA1(r);
}

void Style(Sheet& s, const std::string& range, HAlign h, double size = kBody, bool bold = false)
{
    CellStyle(s, range, h, size, bold);
}

// A caption or sign at a cell; it runs on over the empty cells on its right.
void Say(Sheet& s, const std::string& cell, const char* text, double size = kBody, HAlign h = HAlign::Left)
{
    s.setValue(cell, office::CellValue::Scripted(text));
    Style(s, cell, h, size);
}

void Heading(Sheet& s, const std::string& cell, const char* text)
{
    s.setValue(cell, office::CellValue::Scripted(text));
    Style(s, cell, HAlign::Left, 11.0, true);
}

// A field the program writes: `columns` cells merged from the written cell,
// with its number format (nullptr: a text).
void Field(Sheet& s, const std::string& cell, int columns, const char* format, HAlign h = HAlign::Right)
{
    ValueField(s, cell, columns, format, h, kBody);
}

// A sign or verdict the program writes: centred.
void Mark(Sheet& s, const std::string& cell, int columns) { Field(s, cell, columns, nullptr, HAlign::Center); }

// A fraction bar under `columns` cells from `cell`.
void Bar(Sheet& s, const std::string& cell, int columns)
{
    s.setBorder(Span(cell, columns), BorderIndex::EdgeBottom, kThin);
}

// A fixed centred text over `columns` merged cells.
void Fixed(Sheet& s, const std::string& cell, int columns, const char* text, double size = kBody)
{
    const std::string range = Span(cell, columns);
    if (columns > 1)
        s.merge(range);
    s.setValue(cell, office::CellValue::Scripted(text));
    Style(s, range, HAlign::Center, size);
}

// A field or caption over two rows, centred on the line between them: the
// level of a fraction's bar beside it. `text` nullptr: a field the program
// writes, with its number format.
void OnBar(Sheet& s, const std::string& cell, int columns, const char* text, const char* format = nullptr,
           HAlign h = HAlign::Center, double size = kBody)
{
    const office::CellRef a = office::ParseCellRef(cell);
    const office::CellRange r(a.row, a.col, a.row + 1, a.col + columns - 1);
    s.merge(r);
    if (text)
        s.setValue(a.row, a.col, office::CellValue::Scripted(text));
    s.updateFormat(r, [&](CellFormat& f) {
        f.font.size = size;
        f.horizontal = h;
        f.vertical = VAlign::Center;
        if (format)
            f.numberFormat = format;
    });
}

// A power of ten the program writes as one text ("2.0×10⁸"), with `before`
// in front.
void Power(Sheet& s, const std::string& cell, int columns, const char* before = "")
{
    Field(s, cell, columns, nullptr, HAlign::Right);
    if (*before)
        s.updateFormat(Span(cell, columns),
                       [&](CellFormat& f) { f.numberFormat = "\"" + std::string(before) + "\"@"; });
}

Sheet& ReportSheet(office::Workbook& book, const char* name, const char* title, const char* lastColumn, int lastRow)
{
    Sheet& s = NewSheet(book, name);
    Columns(s, "A", lastColumn, kNarrow);
    s.defaultRowHeight = kRow;
    Rows(s, 2, lastRow, kRow);
    s.setRowHeight(1, 21.0);
    Text(s, "A1", title, 14.0, true);
    s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0.6;
    return s;
}

// ---------------------------------------------------------------- タイ材

void TieSizing(Sheet& s, int first, const tie::CaseCells& c, const char* title)
{
    Heading(s, At("A", first), title);
    Say(s, At("C", first + 1), "(1) タイ材の張力");
    Say(s, At("D", first + 2), "支点反力 A_{p} =");
    Field(s, c.reaction, 4, "0.00");
    Say(s, Right(c.reaction, 4), "kN/m");
    Say(s, At("D", first + 3), "T = A_{p} × ℓ =");
    Field(s, c.reaction2, 5, "0.00");
    Fixed(s, Right(c.reaction2, 5), 1, "×");
    Field(s, c.spacing, 3, "0.000");
    Fixed(s, Right(c.spacing, 3), 2, "=");
    Field(s, c.force, 4, "0.00");
    Say(s, Right(c.force, 4), "kN");

    Say(s, At("C", first + 5), "(2) 必要径");
    // d = √( 4 × T × 1000 / (π × σa) ) + 2c: the root's bar over the whole
    // fraction, the terms after it on the level of the fraction's bar.
    const int row = first + 6;
    OnBar(s, At("D", row), 3, "d =", nullptr, HAlign::Left);
    OnBar(s, At("G", row), 2, "√", nullptr, HAlign::Right, 20.0);
    s.setBorder(At("I", row) + ":" + At("U", row), BorderIndex::EdgeTop, kThin);
    Fixed(s, At("I", row), 4, "4 ×");
    Style(s, Span(At("I", row), 4), HAlign::Right);
    // T with its "× 1000" (kN to N), right after the "4 ×".
    Field(s, c.force2, 9, "0.00\" × 1000\"", HAlign::Left);
    Bar(s, At("I", row), 13);
    Fixed(s, At("I", row + 1), 6, "π ×");
    Style(s, Span(At("I", row + 1), 6), HAlign::Right);
    Field(s, c.allow, 3, "0", HAlign::Left);
    OnBar(s, At("V", row), 1, "+");
    OnBar(s, c.corrosion, 3, nullptr, kCorrosion);
    OnBar(s, At("Z", row), 3, "=");
    OnBar(s, c.diameter, 4, nullptr, "0.0", HAlign::Right);
    OnBar(s, Right(c.diameter, 4), 2, "mm", nullptr, HAlign::Left);
}

void TieCheck(Sheet& s, const tie::CheckCells& c, const char* title, const char* allowCaption)
{
    const int row = office::ParseCellRef(c.force).row;
    Say(s, At("C", row - 1), title);
    Say(s, At("D", row), "σt =");
    Field(s, c.force, 4, "0.00");
    Fixed(s, Right(c.force, 4), 6, "× 1000 /");
    Field(s, c.area, 4, "0");
    Fixed(s, Right(c.area, 4), 3, "=");
    Field(s, c.stress, 3, "0");
    Say(s, Right(c.stress, 3), "N/mm²");
    Mark(s, c.sign, 2);
    Say(s, At("I", row + 1), "σ_{ta}", kSmall);
    Field(s, c.allow, 3, "0");
    Say(s, Right(c.allow, 3), "N/mm²");
    if (*allowCaption)
        Say(s, At("D", row + 2), allowCaption, kSmall);
    Mark(s, c.verdict, 3);
    Style(s, Span(c.verdict, 3), HAlign::Center, kBody, true);
}

void TieSheet(office::Workbook& book)
{
    Sheet& s = ReportSheet(book, tie::kSheet, "タイ材の設計", "AP", tie::kLastRow);

    Heading(s, "A3", "1. タイ材の取付間隔");
    Say(s, "C4", "ℓ =");
    Field(s, tie::PileWidth, 4, "0.000");
    Fixed(s, Right(tie::PileWidth, 4), 2, "m ×");
    Field(s, tie::PilesPerTie, 2, "0", HAlign::Center);
    Fixed(s, Right(tie::PilesPerTie, 2), 1, "本");
    Field(s, tie::Spacing, 4, "\"= \"0.000");
    Say(s, Right(tie::Spacing, 4), "m");
    Say(s, "Y4", "（矢板幅 × 取付本数）", kSmall);

    Heading(s, "A6", "2. 設計条件");
    Say(s, "C7", "タイ材の張力");
    Say(s, "M7", "T = A_{p} × ℓ");
    Say(s, "C8", "タイ材の必要径");
    Say(s, "M8", "d = √( 4 T × 1000 / (π σ_{ta}) ) + 2c");
    Say(s, "C9", "A_{p}：支点反力 (kN/m)　ℓ：取付間隔 (m)　σ_{ta}：許容引張応力度 (N/mm²)　c：腐食代 (mm)", kSmall);
    Say(s, "C11", "材質");
    Field(s, tie::Grade, 8, nullptr, HAlign::Left);
    Say(s, "C12", "許容引張応力度 σ_{ta}");
    Say(s, "S12", "常時");
    Field(s, tie::AllowNormal, 3, "0");
    Say(s, Right(tie::AllowNormal, 3), "N/mm²");
    Say(s, "S13", "地震時");
    Field(s, tie::AllowSeismic, 3, "0");
    Say(s, Right(tie::AllowSeismic, 3), "N/mm²");
    Say(s, "C14", "腐食代 2c");
    Say(s, "Q14", "片側");
    Field(s, tie::CorrosionOneSide, 3, kCorrosion);
    Fixed(s, Right(tie::CorrosionOneSide, 3), 3, "mm×2");
    Field(s, tie::CorrosionBoth, 3, "\"= \"0.0#");
    Say(s, Right(tie::CorrosionBoth, 3), "mm");

    TieSizing(s, tie::kNormalFirstRow, tie::kNormal, "3. 常時");
    TieSizing(s, tie::kSeismicFirstRow, tie::kSeismic, "4. 地震時");

    Heading(s, "A32", "5. タイ材径の決定");
    Say(s, "C33", "必要径を超える整数の径とする");
    Say(s, "P33", "D =");
    Field(s, tie::Chosen, 3, "0");
    Say(s, Right(tie::Chosen, 3), "mm");
    Say(s, "C34", "（径が 40mm を超える SS400・SS490 は許容応力度を低減）", kSmall);

    Heading(s, "A35", "6. 有効断面積　A = π/4 × ( D − 2c )²");
    Say(s, "C36", "A = π/4 × (");
    Field(s, tie::ChosenInArea, 3, "0", HAlign::Center);
    Fixed(s, Right(tie::ChosenInArea, 3), 2, "−");
    Field(s, tie::CorrosionInArea, 3, kCorrosion, HAlign::Center);
    Say(s, Right(tie::CorrosionInArea, 3), ")²");
    Say(s, "D37", "=");
    Field(s, tie::Area, 4, "0");
    Say(s, Right(tie::Area, 4), "mm²");

    Heading(s, "A39", "7. 応力度の照査");
    TieCheck(s, tie::kCheckNormal, "常時", "（常時は許容応力度未満を O.K とする）");
    TieCheck(s, tie::kCheckSeismic, "地震時", "");
}

// ---------------------------------------------------------------- 腹起し

void WaleMoment(Sheet& s, const wale::MomentCells& c, const char* title)
{
    const int row = office::ParseCellRef(c.reaction).row;
    Say(s, At("C", row - 1), title);
    Say(s, At("D", row), "支点反力 A_{p} =");
    Field(s, c.reaction, 4, "0.00");
    Say(s, Right(c.reaction, 4), "kN/m");
    // M = Ap × ℓ² / 10, written as a fraction over the row below.
    OnBar(s, At("D", row + 2), 3, "M =", nullptr, HAlign::Left);
    Field(s, c.reaction2, 4, "0.00");
    Fixed(s, Right(c.reaction2, 4), 2, "×");
    Field(s, c.span, 4, "0.000\"²\"", HAlign::Left);
    Bar(s, c.reaction2, 10);
    Fixed(s, At("K", row + 3), 10, "10");
    OnBar(s, Right(c.span, 4), 3, "=");
    OnBar(s, c.moment, 4, nullptr, "0.00", HAlign::Right);
    OnBar(s, Right(c.moment, 4), 3, "kN·m", nullptr, HAlign::Left);
}

void WaleRequired(Sheet& s, const wale::RequiredCells& c, const char* title, const char* divisor)
{
    const int row = office::ParseCellRef(c.moment).row;
    Say(s, At("C", row - 1), title);
    Say(s, At("D", row), "Z =");
    Field(s, c.moment, 3, "0.00");
    Fixed(s, Right(c.moment, 3), 4, divisor, kSmall);
    Field(s, c.modulus, 3, "0");
    Say(s, Right(c.modulus, 3), "cm³");
}

void WaleCheckBlock(Sheet& s, const wale::CheckCells& c, const char* title, const char* allow)
{
    const int row = office::ParseCellRef(c.moment).row;
    Say(s, At("C", row - 1), title);
    Say(s, At("D", row), "σ =");
    Field(s, c.moment, 4, "0.00");
    Fixed(s, Right(c.moment, 4), 6, "× 1000 /");
    Field(s, c.modulus, 3, kAsEntered);
    Say(s, At("D", row + 1), "=");
    Field(s, c.stress, 4, "0");
    Say(s, Right(c.stress, 4), "N/mm²");
    Mark(s, c.sign, 2);
    Say(s, Right(c.sign, 2), allow);
    Mark(s, c.verdict, 3);
    Style(s, Span(c.verdict, 3), HAlign::Center, kBody, true);
}

void WaleSheet(office::Workbook& book)
{
    Sheet& s = ReportSheet(book, wale::kSheet, "腹起しの設計", "AP", wale::kLastRow);
    Say(s, "C3", "腹起し材（溝形鋼 2本組）");
    Field(s, wale::Section, 12, nullptr, HAlign::Left);
    Say(s, "AA3", "材質 SS400");

    Heading(s, "A5", "1. 曲げモーメント");
    Say(s, "C6", "M = A_{p} × ℓ² / 10　　（ℓ：タイ材取付間隔 m）");
    WaleMoment(s, wale::kMomentNormal, "常時");
    WaleMoment(s, wale::kMomentSeismic, "地震時");

    Heading(s, "A18", "2. 必要断面係数");
    Say(s, "C19", "Z = M / σ_{a}　　（σ_{a}：常時 140 N/mm²、地震時 210 N/mm²）");
    WaleRequired(s, wale::kRequiredNormal, "常時", "×1000/140 =");
    WaleRequired(s, wale::kRequiredSeismic, "地震時", "×1000/210 =");

    Heading(s, "A27", "3. 使用断面");
    Field(s, wale::SectionAgain, 12, nullptr, HAlign::Left);
    Say(s, "C28", "断面");
    Say(s, "C29", "Z =");
    Field(s, wale::ModulusOne, 3, kAsEntered);
    Fixed(s, Right(wale::ModulusOne, 3), 5, "cm³ × 2 =");
    Field(s, wale::ModulusPair, 3, kAsEntered);
    Say(s, Right(wale::ModulusPair, 3), "cm³");

    Heading(s, "A31", "4. 応力度の照査");
    WaleCheckBlock(s, wale::kCheckNormal, "常時", "140 N/mm²");
    WaleCheckBlock(s, wale::kCheckSeismic, "地震時", "210 N/mm²");
}

// ---------------------------------------------------------------- 控え工

void AnchorHeader(Sheet& s)
{
    Heading(s, "A3", "1. 設計条件");
    struct Line {
        const char* value;
        const char* caption;
        const char* format;
        const char* unit;
    };
    const Line lines[] = {
        {anc::Section, nullptr, nullptr, ""},
        {anc::Grade, "材質", nullptr, ""},
        {anc::Method, "設計方法", nullptr, ""},
        {anc::AllowNormal, "許容曲げ応力度 σ_{a}（常時）", "0", "N/mm²"},
        {anc::AllowSeismic, "許容曲げ応力度 σ_{a}（地震時）", "0", "N/mm²"},
        {anc::AllowDispNormal, "許容変位量 y_{a}（常時）", "0.0", "cm"},
        {anc::AllowDispSeismic, "許容変位量 y_{a}（地震時）", "0.0", "cm"},
        {anc::Corrosion, "腐食代", kCorrosion, "mm"},
        {anc::Modulus, "断面係数 Z（腐食後）", "0", "cm³"},
        {anc::Inertia, "断面二次モーメント I（腐食後）", "0", "cm⁴"},
        {anc::Young, "弾性係数 E", kAsEntered, "kN/mm²"},
        {anc::LateralK, nullptr, "0", ""},
    };
    for (const Line& l : lines) {
        const int row = office::ParseCellRef(l.value).row;
        if (l.caption) {
            s.merge(At("C", row) + ":" + At("U", row));
            s.setValue(At("C", row), office::CellValue::Scripted(l.caption));
            Style(s, At("C", row) + ":" + At("U", row), HAlign::Left);
        }
        Field(s, l.value, 7, l.format, l.format ? HAlign::Right : HAlign::Left);
        s.merge(At("AC", row) + ":" + At("AI", row));
        s.setValue(At("AC", row), office::CellValue::Scripted(l.unit));
        Style(s, At("AC", row) + ":" + At("AI", row), HAlign::Left);
        s.setBorder(At("C", row) + ":" + At("AI", row), BorderIndex::EdgeTop, kThin);
    }
    // The line under E belongs to E's row: Chang's caption of k is pasted
    // over the row below with a format of its own, which would take the
    // line away over the caption's width.
    const int youngRow = office::ParseCellRef(anc::Young).row;
    s.setBorder(At("C", youngRow) + ":" + At("AI", youngRow), BorderIndex::EdgeBottom, kThin);
    // The member's type is its own caption.
    s.merge("C4:U4");
    Style(s, "C4:U4", HAlign::Left, kBody, true);
    // k: the PHRI caption; Chang's caption waits in AK15 and replaces it.
    s.merge(anc::PhriKCaption);
    s.setValue(office::ParseRange(anc::PhriKCaption).top, office::ParseRange(anc::PhriKCaption).left,
               office::CellValue::Scripted("横抵抗定数 k（C型 kN/m^{2.5}・S型 kN/m^{3.5}）"));
    Style(s, anc::PhriKCaption, HAlign::Left, kSmall);
    Say(s, anc::ChangKCaptionFirst, "横方向地盤反力係数 k（kN/m³）", kSmall);
    // Pasted over C15 by Chang's layout: it brings the box's left edge along.
    s.setBorder(anc::ChangKCaptionFirst, BorderIndex::EdgeLeft, kMedium);
    // The logarithms, PHRI only: two rows of C:V that Chang's layout drops.
    for (const auto& [cell, caption] : {std::pair{anc::LogStiffness, "L1 = log( E·I / 100 )"},
                                        std::pair{anc::LogResistance, "L2 = log( k·B / 1000 )"}}) {
        const int row = office::ParseCellRef(cell).row;
        s.merge(At("C", row) + ":" + At("U", row));
        s.setValue(At("C", row), office::CellValue::Scripted(caption));
        Style(s, At("C", row) + ":" + At("U", row), HAlign::Left);
        Field(s, cell, 1, "0.000000");
        s.setBorder(At("C", row) + ":" + cell, BorderIndex::EdgeTop, kThin);
    }
    // The box: left and right of the full rows, the short log rows closed on
    // the right at V; the row under the k row is where Chang's layout draws
    // its bottom line.
    s.setBorder("C4:C17", BorderIndex::EdgeLeft, kMedium);
    s.setBorder("C4:AI4", BorderIndex::EdgeTop, kMedium);
    s.setBorder("AI4:AI15", BorderIndex::EdgeRight, kMedium);
    s.setBorder("V16:V17", BorderIndex::EdgeRight, kMedium);
    s.setBorder("W16:AI16", BorderIndex::EdgeTop, kMedium);
    s.setBorder("C17:V17", BorderIndex::EdgeBottom, kMedium);
    s.setBorder("V4:V15", BorderIndex::EdgeLeft, kThin);
    s.setBorder("V16:V17", BorderIndex::EdgeLeft, kThin);
    // The captions and the texts written beside them clear of the box's
    // medium rules (Chang's caption of k brings its own indent along).
    for (const char* range : {"C4:U17", "V4:AB6", anc::ChangKCaptionFirst})
        s.updateFormat(range, [](CellFormat& f) { f.indent = 1; });
}

// One PHRI formula line: constant + L1/n − 2·L2/n + a·LT/n, numerators on
// `row`, denominators under them.
void PhriTerms(Sheet& s, int row, const char* c0, const char* a0, const char* l1, const char* a1, const char* l2,
               const char* a2, const char* lt, const char* const n[3], const char* sign1, const char* sign2)
{
    Field(s, c0, 4, "0.00000");
    Fixed(s, At("M", row), 2, sign1);
    if (a0) {
        Field(s, a0, 2, "0", HAlign::Center);
        Fixed(s, At("Q", row), 1, "×");
    }
    Field(s, l1, 4, "0.000000", HAlign::Center);
    Bar(s, At("O", row), 7);
    Fixed(s, At("V", row), 1, sign2);
    if (a1) {
        Field(s, a1, 2, "0", HAlign::Center);
        Fixed(s, At("AB", row), 1, "×");
    } else {
        Fixed(s, At("Z", row), 3, "2 ×");
    }
    Field(s, l2, 4, "0.000000", HAlign::Center);
    Bar(s, At("Z", row), 7);
    Fixed(s, At("AH", row), 2, "+");
    if (a2) {
        Field(s, a2, 2, "0", HAlign::Center);
        Fixed(s, At("AM", row), 1, "×");
    }
    Field(s, lt, 4, "0.000000", HAlign::Center);
    Bar(s, At("AK", row), 7);
    for (const char* cell : {n[0], n[1], n[2]})
        Field(s, cell, 7, "0", HAlign::Center);
}

void PhriCase(Sheet& s, int i, const char* title, const char* allowCaption)
{
    const anc::PhriCells c;
    auto at = [i](const char* cell) { return anc::PhriCell(cell, i); };
    const int r0 = office::ParseCellRef(at(c.force)).row;
    Heading(s, At("C", r0 - 1), title);
    Say(s, At("D", r0), "タイ材張力 F =");
    Field(s, at(c.force), 4, "0.00");
    Say(s, Right(at(c.force), 4), "kN");
    Field(s, at(c.logForce), 10, "\"（log F = \"0.000000\"）\"", HAlign::Left);

    auto n3 = [&](const char* const n[3], std::string (&out)[3], const char* (&ptr)[3]) {
        for (int k = 0; k < 3; ++k) {
            out[k] = at(n[k]);
            ptr[k] = out[k].c_str();
        }
    };
    std::string ns[3];
    const char* np[3];
    const std::string m[] = {at(c.mC0), at(c.mL1), at(c.mL2), at(c.mA3), at(c.mLT)};
    n3(c.mN, ns, np);
    Say(s, At("D", r0 + 1), "log M_{max} =");
    PhriTerms(s, r0 + 1, m[0].c_str(), nullptr, m[1].c_str(), nullptr, m[2].c_str(), m[3].c_str(), m[4].c_str(), np,
              "+", "−");
    Say(s, At("D", r0 + 3), "log M_{max} =");
    Field(s, at(c.mExp), 5, "0.000000");
    Say(s, At("P", r0 + 3), "M_{max} =");
    Field(s, at(c.mMax), 1, "0.00");
    Say(s, Right(at(c.mMax), 1), "kN·m");

    const std::string l[] = {at(c.lC1), at(c.lL1), at(c.lL2), at(c.lLT)};
    n3(c.lN, ns, np);
    Say(s, At("D", r0 + 4), "log ℓ_{m} =");
    PhriTerms(s, r0 + 4, l[0].c_str(), nullptr, l[1].c_str(), nullptr, l[2].c_str(), nullptr, l[3].c_str(), np, "+",
              "−");
    Say(s, At("D", r0 + 6), "log ℓ_{m} =");
    Field(s, at(c.lExp), 5, "0.000000");
    Say(s, At("P", r0 + 6), "ℓ_{m} =");
    Field(s, at(c.lm), 1, "0.00");
    Say(s, Right(at(c.lm), 1), "m");

    const std::string y[] = {at(c.yC2), at(c.yA0), at(c.yL1), at(c.yA1), at(c.yL2), at(c.yA2), at(c.yLT)};
    n3(c.yN, ns, np);
    Say(s, At("D", r0 + 7), "log y =");
    PhriTerms(s, r0 + 7, y[0].c_str(), y[1].c_str(), y[2].c_str(), y[3].c_str(), y[4].c_str(), y[5].c_str(),
              y[6].c_str(), np, "−", "−");
    Say(s, At("D", r0 + 9), "log y =");
    Field(s, at(c.yExp), 5, "0.000000");
    Say(s, At("P", r0 + 9), "y =");
    Field(s, at(c.y), 1, "0.0000");
    Say(s, Right(at(c.y), 1), "m  =");
    // To tenths of a centimetre, as the run rounds it.
    Field(s, at(c.yCm), 4, "0.0");
    Say(s, Right(at(c.yCm), 4), "cm");
    Say(s, At("D", r0 + 10), "変位");
    Mark(s, at(c.dispSign), 2);
    Field(s, at(c.dispAllow), 4, "0.0");
    Say(s, Right(at(c.dispAllow), 4), "cm（許容値）");
    Mark(s, at(c.dispVerdict), 2);
    Style(s, Span(at(c.dispVerdict), 2), HAlign::Center, kBody, true);

    Say(s, At("D", r0 + 11), "σ =");
    Fixed(s, At("I", r0 + 11), 6, "1000 ×");
    Field(s, at(c.sMoment), 5, "0.00", HAlign::Center);
    Bar(s, At("I", r0 + 11), 11);
    Field(s, at(c.sModulus), 5, "0", HAlign::Center);
    Say(s, Right(at(c.sModulus), 5), "（Z, cm³）", kSmall);
    Fixed(s, At("V", r0 + 11), 1, "=");
    Field(s, at(c.stress), 3, "0.0");
    Say(s, Right(at(c.stress), 3), "N/mm²");
    Say(s, At("D", r0 + 13), "応力度");
    Mark(s, at(c.stressSign), 2);
    Field(s, at(c.stressAllow), 3, "0");
    Say(s, Right(at(c.stressAllow), 3), allowCaption);
    Mark(s, at(c.stressVerdict), 3);
    Style(s, Span(at(c.stressVerdict), 3), HAlign::Center, kBody, true);
}

// A position table's caption rows (two) over its columns.
void PositionHeader(Sheet& s, int row, const char* first, const anc::PositionColumns& c, const char* last)
{
    const char* caps[] = {"層厚 h (m)", "崩壊角 ω (°)", "cot ω", "h·cot ω (m)"};
    const char* starts[] = {c.thickness, c.angle, c.cotangent, c.width};
    const char* ends[] = {nullptr, nullptr, nullptr, c.width};
    for (int k = 0; k < 4; ++k) {
        const office::CellRef a = office::ParseCellRef(At(starts[k], row));
        office::CellRef b = k < 3 ? office::ParseCellRef(At(starts[k + 1], row + 1))
                                  : office::ParseCellRef(At(ends[k], row + 1));
        if (k < 3)
            b.col -= 1;
        const office::CellRange r(a.row, a.col, b.row, b.col);
        s.merge(r);
        s.setValue(a.row, a.col, office::CellValue::Scripted(caps[k]));
        s.updateFormat(r, [](CellFormat& f) {
            f.font.size = kSmall;
            f.horizontal = HAlign::Center;
            f.vertical = VAlign::Center;
            f.wrapText = true;
        });
        s.setOutline(r, kThin);
    }
    const office::CellRange lead(row, office::ColumnNumber(first), row + 1,
                                 office::ColumnNumber(c.thickness) - 1);
    s.merge(lead);
    s.setValue(lead.top, lead.left, office::CellValue("区分"));
    s.updateFormat(lead, [](CellFormat& f) {
        f.font.size = kSmall;
        f.horizontal = HAlign::Center;
        f.vertical = VAlign::Center;
    });
    s.setOutline(lead, kThin);
    (void)last;
}

// The rows first..last of a position table: one-row fields, boxed.
void PositionRows(Sheet& s, int first, int last, const char* lead, const anc::PositionColumns& c)
{
    const char* starts[] = {lead, c.thickness, c.angle, c.cotangent, c.width};
    const char* formats[] = {nullptr, "0.00", "0.0", "0.00", "0.00"};
    for (int row = first; row <= last; ++row) {
        for (int k = 0; k < 5; ++k) {
            const int a = office::ColumnNumber(starts[k]);
            const int b = k < 4 ? office::ColumnNumber(starts[k + 1]) - 1 : a;
            const office::CellRange r(row, a, row, b);
            if (b > a)
                s.merge(r);
            s.updateFormat(r, [&](CellFormat& f) {
                f.font.size = kBody;
                f.horizontal = k == 0 ? HAlign::Center : HAlign::Right;
                f.vertical = VAlign::Center;
                if (formats[k])
                    f.numberFormat = formats[k];
            });
            s.setOutline(r, kThin);
        }
    }
}

void PositionSum(Sheet& s, const char* sumCell, const char* lead, const char* caption)
{
    const office::CellRef sum = office::ParseCellRef(sumCell);
    const office::CellRange r(sum.row, office::ColumnNumber(lead), sum.row, sum.col - 1);
    s.merge(r);
    s.setValue(r.top, r.left, office::CellValue::Scripted(caption));
    s.updateFormat(r, [](CellFormat& f) {
        f.font.size = kBody;
        f.horizontal = HAlign::Right;
        f.vertical = VAlign::Center;
    });
    s.setOutline(r, kThin);
    Field(s, sumCell, 1, "0.00");
    s.setOutline(office::CellRange(sum), kThin);
    s.setBorder(office::CellRange(sum.row, r.left, sum.row, sum.col), BorderIndex::EdgeTop, kMedium);
}

// The position formula and the failure-plane angle each row of its tables
// takes, as the earth-pressure rows computed it: sand by the angle of the
// wedge (θ = 0 in the ordinary case), clay at 45° but for the wall's active
// wedge in an earthquake. `depth`: how far below the tie the anchorage's
// passive wedge reaches; `ordinary`: the tables include the ordinary case.
std::vector<std::string> PositionFormula(const char* depth, bool ordinary)
{
    return {
        "L = Σ h_i \\cot ω_{ai} + Σ h_j \\cot ω_{pj}\\qquad "
        "ω_a\\text{：主働崩壊角（タイ材取付点から海底面まで）}\\quad "
        "ω_p\\text{：受働崩壊角（タイ材取付点から " + std::string(depth) + " の深さまで）}",
        "\\text{砂質土}\\quad \\cot(ω_a - β) = -\\tan(φ + δ + ψ - β) + \\sec(φ + δ + ψ - β) "
        "\\sqrt{\\frac{\\cos(ψ + δ + θ) \\sin(φ + δ)}{\\cos(ψ - β) \\sin(φ - β - θ)}}",
        "\\qquad\\quad\\,\\, \\cot(ω_p - β) = \\tan(φ - δ - ψ + β) + \\sec(φ - δ - ψ + β) "
        "\\sqrt{\\frac{\\cos(δ + ψ - θ) \\sin(φ - δ)}{\\cos(ψ - β) \\sin(φ + β - θ)}}"
        "\\quad \\text{（δ に −δ を用いる）}",
        std::string("\\qquad\\quad\\,\\, θ = \\tan^{-1} k'\\quad k'\\text{：層の震度（土圧計算(地震時)の表）") +
            (ordinary ? "、常時は θ = 0" : "") +
            "}\\quad β\\text{：}ω_a\\text{ では主働側、}ω_p\\text{ では受働側の地表面の傾斜角}",
        std::string("\\text{粘性土}\\quad ") + (ordinary ? "\\text{常時}\\, ω_a = ω_p = 45°\\qquad \\text{地震時}\\, " : "") +
            "ω_a = \\tan^{-1} \\sqrt{1 - \\frac{(q' + σ_v) \\tan k'}{2 c_m}}"
            "\\,\\text{（根号内が負のとき 45°）},\\quad ω_p = 45°",
        "\\qquad\\quad\\,\\, q'\\text{：地震時の上載荷重（主働側）}\\quad "
        "σ_v\\text{：層の上端の地震時鉛直応力（q' による項を含む）}",
        "\\qquad\\quad\\,\\, c_m\\text{：層の上端と下端の粘着力の平均}\\quad "
        "\\tan k'\\text{：k' をラジアンの角とした正接}",
    };
}

void PhriBlock(Sheet& s)
{
    Heading(s, "A40", "【港研式】");
    Say(s, "H40", "杭頭に水平力を受ける杭の最大曲げモーメント、特性長、杭頭変位（n, c, a は地盤の型による定数）",
        kSmall);
    // B of L2 in the header, as the step takes it.
    Field(s, anc::PhriWidth, 8, "\"B = \"0\" mm\"", HAlign::Left);
    Say(s, "L41", (std::string("L2 の杭幅：") + kWidthOfB).c_str(), kSmall);
    PhriCase(s, 0, "(1) 常時", "N/mm²（許容曲げ応力度）");
    PhriCase(s, 1, "(2) 地震時", "N/mm²（許容曲げ応力度）");

    Heading(s, "C73", "(3) 根入れ長及び全長");
    Say(s, "D74", "ℓ_{m} の大きい");
    Field(s, anc::PhriGoverningCase, 4, nullptr, HAlign::Center);
    Say(s, "Q74", "の値を用いる");
    Say(s, "D75", "必要根入れ長 ℓ = 1.5 × ℓ_{m} = 1.5 ×");
    Field(s, anc::PhriGoverningLm, 1, "0.00");
    Say(s, "W75", "m  =");
    Field(s, anc::PhriRequiredLength, 4, "0.00");
    Say(s, "AG75", "m");
    Say(s, "D77", "控え工天端高");
    Field(s, anc::PhriTopLevel, 4, kLevel);
    Say(s, "U77", "m");
    Say(s, "W77", kHeadDepth, kSmall);
    Say(s, "D78", "h =");
    Field(s, anc::PhriHeadDepth, 4, "0.00");
    Say(s, "K78", "m　L = h + ℓ =", kSmall);
    Field(s, anc::PhriHeadDepth2, 4, "0.00");
    Field(s, anc::PhriRequiredLength2, 1, "\"+ \"0.00");
    Say(s, "W78", "=");
    Field(s, anc::PhriRawLength, 4, "0.00");
    Say(s, "AG78", "m  →");
    Field(s, anc::PhriDesignLength, 4, "0.00");
    Say(s, "AQ78", "m");
    Say(s, "D79", "使用杭");
    Field(s, anc::PhriMember, 16, nullptr, HAlign::Left);
    Field(s, anc::PhriDesignLength2, 4, "\"L = \"0.00");
    Say(s, "AF79", "m");

    Heading(s, "C81", "(4) 控え工の設置位置（地震時）");
    AddPicture(s, anc::PhriFigure, "D82", RenderFormula(PositionFormula("ℓm/3", false), 9.0), 0, 2);
    Say(s, "D94", "L：控え工の設置位置（前面矢板からの距離）、地震時の ℓ_{m} による", kSmall);
    PositionHeader(s, 96, "C", anc::kPhriPosition, "W");
    PositionRows(s, anc::kPhriTableFirst, anc::kPhriTablePageEnd, "C", anc::kPhriPosition);
    // The next page repeats the caption over the rest of the table.
    s.merge("C121:W121");
    s.setValue("C121", office::CellValue("（控え工の設置位置　続き）"));
    Style(s, "C121:W121", HAlign::Left, kSmall);
    PositionHeader(s, 122, "C", anc::kPhriPosition, "W");
    PositionRows(s, anc::kPhriTableGapLast + 1, anc::kPhriTableLast, "C", anc::kPhriPosition);
    PositionSum(s, anc::PhriPositionSum, "C", "合計");
    s.merge("C130:W130");
    s.setValue("C130", office::CellValue("0.5m 単位に切り上げる"));
    Style(s, "C130:W130", HAlign::Left);
    s.merge("D132:Q132");
    s.setValue("D132", office::CellValue("控え工の設置位置 L ="));
    Style(s, "D132:Q132", HAlign::Left, kBody, true);
    Field(s, anc::PhriPosition, 5, "0.00");
    Style(s, Span(anc::PhriPosition, 5), HAlign::Right, 11.0, true);
    s.setValue("W132", office::CellValue("m"));
    Style(s, "W132", HAlign::Left, kBody, true);
}

// ---- Chang's block. Written where it stands (from AU); it is read after
// it has moved 46 columns left.

void ChangCase(Sheet& s, const anc::ChangCaseCells& c, int first, const char* title, const char* allowCaption,
               int sci)
{
    if (*title)
        Heading(s, At("AU", first), title);
    const int mRow = office::ParseCellRef(c.reaction).row;
    Say(s, At("AX", mRow), "M_{max} = 0.322 ×");
    Field(s, c.reaction, 4, "0.00", HAlign::Center);
    Bar(s, At("BN", mRow), 4);
    Field(s, c.beta, 4, "0.000", HAlign::Center);
    Fixed(s, At("BR", mRow), 1, "=");
    Field(s, c.moment, 4, "0.0");
    Say(s, Right(c.moment, 4), "kN·m");

    const int yRow = office::ParseCellRef(c.reaction2).row;
    Say(s, At("AX", yRow), "y =");
    Field(s, c.reaction2, 1, "0.00", HAlign::Center);
    Bar(s, At("BG", yRow), 26);
    // 2 × E × I × β³, each power right after its mantissa.
    Power(s, anc::ChangYoungPower[sci], 7, "2 × ");
    Fixed(s, At("BR", yRow + 1), 2, "×");
    Power(s, anc::ChangInertiaPower[sci], 8);
    Fixed(s, At("CB", yRow + 1), 1, "×");
    Field(s, c.beta2, 4, "0.000\"³\"", HAlign::Left);
    Say(s, At("AX", yRow + 1), "（2 E I β³）", kSmall);

    const int cRow = office::ParseCellRef(c.y).row;
    Say(s, At("AX", cRow), "y =");
    Field(s, c.y, 4, "0.0000");
    Fixed(s, Right(c.y, 4), 2, "m =");
    Field(s, c.yCm, 4, "0.00");
    Say(s, Right(c.yCm, 4), "cm");
    Mark(s, c.dispSign, 1);
    Field(s, c.dispAllow, 4, "0.0");
    Say(s, Right(c.dispAllow, 4), "cm（許容）");
    Mark(s, c.dispVerdict, 3);
    Style(s, Span(c.dispVerdict, 3), HAlign::Center, kBody, true);

    const int sRow = office::ParseCellRef(c.moment2).row;
    Say(s, At("AX", sRow), "σ' =");
    Field(s, c.moment2, 10, "0.0", HAlign::Center);
    Bar(s, At("BI", sRow), 10);
    Power(s, c.modulusPower, 10);
    Say(s, At("AX", sRow + 1), "（Z×10⁻⁸）", kSmall);
    Fixed(s, At("BS", sRow), 2, "=");
    Field(s, c.stressRaw, 6, "0");
    Say(s, At("CA", sRow), "σ=σ'/10⁵ =", kSmall);
    Field(s, c.stress, 3, "0.0");
    Say(s, Right(c.stress, 3), "N/mm²");

    const int kRow = office::ParseCellRef(c.stressSign).row;
    Say(s, At("AX", kRow), "応力度");
    Mark(s, c.stressSign, 2);
    Field(s, c.stressAllow, 4, "0");
    Say(s, Right(c.stressAllow, 4), allowCaption);
    Mark(s, c.stressVerdict, 3);
    Style(s, Span(c.stressVerdict, 3), HAlign::Center, kBody, true);
}

void ChangBlock(Sheet& s)
{
    Heading(s, "AU40", "【チャンの方式】");
    AddPicture(s, anc::ChangFigures[1], "AX41",
               RenderFormula({"β = \\left( \\frac{k B}{4 E I} \\right)^{1/4}\\quad ℓ = \\frac{π}{β}\\quad "
                              "M_{max} = 0.322 \\frac{Ap}{β}\\quad y = \\frac{Ap}{2 E I β^3}"},
                             10.0), 0, 2);
    // Its symbols right under it, above k (at the sheet's foot they printed
    // alone on a page of their own).
    AddPicture(s, anc::ChangFigures[2], "AX43",
               RenderFormula({std::string("\\text{k：横方向地盤反力係数 (kN/m³)　B：杭幅 (m)、") + kWidthOfB + "}",
                              "\\text{E I：曲げ剛性 (kN·m²)　Ap：支点反力 (kN/m)　ℓ：杭の有効長 (m)}"},
                             8.5), 0, 11);
    Say(s, "AX46", "k =");
    Field(s, anc::ChangK, 4, "0");
    Say(s, "BI46", "kN/m³");
    Field(s, anc::ChangWidth, 6, "\"B = \"0\" mm\"", HAlign::Left);
    Say(s, "AX47", "E =");
    Power(s, anc::ChangYoungPower[0], 8);
    Power(s, anc::ChangInertiaPower[0], 8, "I = ");
    Say(s, "BV47", "（E：kN/m²，I：m⁴）", kSmall);
    Say(s, "AX48", "β =");
    Field(s, anc::ChangBeta, 4, "0.000");
    Say(s, "BE48", "1/m");

    Heading(s, "AU50", "(1) 常時");
    Say(s, "AX51", "ℓ = π / β =");
    Fixed(s, "BG51", 4, "3.14");
    Bar(s, "BG51", 4);
    Field(s, anc::ChangBeta2, 4, "0.000", HAlign::Center);
    Fixed(s, "BK51", 3, "=");
    Field(s, anc::ChangSpan, 4, "0.00");
    Say(s, "BR51", "m");
    ChangCase(s, anc::kChangNormal, 52, "", "N/mm²（許容曲げ応力度）", 1);

    Heading(s, "AU64", "(2) 地震時");
    Say(s, "AX65", "ℓ =");
    Field(s, anc::ChangSpanSeismic, 4, "0.00");
    Say(s, "BG65", "m（常時と同じ）");
    ChangCase(s, anc::kChangSeismic, 66, "", "N/mm²（許容曲げ応力度）", 2);

    Heading(s, "AU77", "(3) 全長");
    Say(s, "AX78", "控え工天端高");
    Field(s, anc::ChangTopLevel, 4, kLevel);
    Say(s, "BP78", "m");
    Say(s, "BR78", kHeadDepth, kSmall);
    Say(s, "AX79", "h =");
    Field(s, anc::ChangHeadDepth, 4, "0.00");
    Say(s, "BF79", "m, L = h + ℓ =", kSmall);
    Field(s, anc::ChangHeadDepth2, 4, "0.00");
    Fixed(s, "BP79", 1, "+");
    Field(s, anc::ChangSpanInLength, 1, "0.00");
    Fixed(s, "BR79", 1, "=");
    Field(s, anc::ChangRawLength, 4, "0.00");
    Say(s, "CB79", "m →");
    Field(s, anc::ChangDesignLength, 4, "0.00");
    Say(s, "CL79", "m");
    Say(s, "AX80", "使用杭");
    Field(s, anc::ChangMember, 15, nullptr, HAlign::Left);
    Field(s, anc::ChangDesignLength2, 4, "\"L = \"0.00");
    Say(s, "CA80", "m");

    Heading(s, "AU81", "(4) 控え工の設置位置");
    AddPicture(s, anc::ChangFigures[0], "AY82", RenderFormula(PositionFormula("ℓ/3", true), 9.0), 0, 2);
    Heading(s, "AX99", "常時");
    PositionHeader(s, 101, "AX", anc::kChangPosition, "BR");
    PositionRows(s, anc::kChangNormalFirst, anc::kChangNormalLast, "AX", anc::kChangPosition);
    PositionSum(s, anc::ChangNormalSum, "AX", "合計");
    Heading(s, "AX122", "地震時");
    PositionHeader(s, 124, "AX", anc::kChangPosition, "BR");
    PositionRows(s, anc::kChangSeismicFirst, anc::kChangSeismicLast, "AX", anc::kChangPosition);
    PositionSum(s, anc::ChangSeismicSum, "AX", "合計");
    Say(s, "AX155", "合計の大きい方を 0.5m 単位に切り上げる");
    Say(s, "AY156", "合計の大きい方");
    Field(s, anc::ChangGoverningCase, 4, nullptr, HAlign::Center);
    s.merge("AY157:BK157");
    s.setValue("AY157", office::CellValue("控え工の設置位置 L ="));
    Style(s, "AY157:BK157", HAlign::Left, kBody, true);
    Field(s, anc::ChangPosition, 6, "0.00");
    Style(s, Span(anc::ChangPosition, 6), HAlign::Right, 11.0, true);
    s.setValue("BR157", office::CellValue("m"));
    Style(s, "BR157", HAlign::Left, kBody, true);

}

void AnchorageSheet(office::Workbook& book)
{
    Sheet& s = ReportSheet(book, anc::kSheet, "控え工の設計", "CU", anc::kBlockLastRow);
    // Narrower than the other report sheets: the blocks run across the whole
    // print area, which must still print at three quarters or more.
    Columns(s, "A", "CU", kAnchorageNarrow);
    for (const char* c : {"V", "W", "X"})
        Columns(s, c, c, kAnchorageWide);
    // The heading "1. 設計条件" clear of the box right under it, in the
    // height of the rows 2-3 it had.
    s.setRowHeight(2, 9.5);
    s.setRowHeight(3, 17.5);
    s.setRowHeight(4, 15.0);  // the member's bold type under the box's medium top
    // The row under the header and the gap before the blocks.
    Rows(s, 18, 38, 2.0);
    AnchorHeader(s);
    Heading(s, "A39", "2. 控え工の計算");
    PhriBlock(s);
    ChangBlock(s);
    PageBreakAfter(s, 80);
    PageBreakAfter(s, anc::kPageBreakAfter);
    // Both layouts end up in A:AT (Chang's block after its move).
    PrintArea(s, "A1:AT" + std::to_string(anc::kBlockLastRow));
}

}  // namespace

void AddTieWaleAnchorageSheets(office::Workbook& book)
{
    TieSheet(book);
    WaleSheet(book);
    AnchorageSheet(book);
}

}  // namespace tmpl
