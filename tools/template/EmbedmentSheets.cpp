// The sheets of the embedment, the tie reaction and the maximum moment:
// "モーメント", "根入長" and "支点反力及び曲げモーメント".
//
// The design steps write numbers into fixed cells and then trim the sheets:
// unused table rows are deleted, blocks move up by parts of rows, and on the
// reaction sheet whole rows are inserted and deleted to keep the later blocks
// on their pages. Therefore:
//   - every row has the same height and the pages break by height alone, so
//     a block that moves up by a page lands on a page of its own again;
//   - every field is merged within one sheet row (a table entry has a top and
//     a bottom line), and no merge reaches past the column where the tidy
//     ranges end;
//   - the columns right of the tables hold nothing.
// The cell positions come from the layout headers the steps use.

#include "FormulaPicture.h"
#include "Sheets.h"
#include "TemplateKit.h"

#include "office/CellAddress.h"
#include "sheet_pile_design/core/EmbedmentSheetLayout.h"
#include "sheet_pile_design/core/MomentSheetLayout.h"
#include "sheet_pile_design/core/ReactionSheetLayout.h"

#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace tmpl {

namespace {

namespace ms = sheet_pile_design::moment_sheet;
namespace es = sheet_pile_design::embedment_sheet;
namespace rs = sheet_pile_design::reaction_sheet;

using office::BorderIndex;
using office::CellFormat;
using office::HAlign;
using office::LineStyle;
using office::VAlign;

// Thin lines outline each field and draw the fraction bars. Hair lines divide the top line of a
// table entry from its bottom line.
const office::Border kThin{LineStyle::Thin, office::kAutomatic};
const office::Border kHair{LineStyle::Hair, office::kAutomatic};

// Number formats for the value fields: one place, two places (the default of Writer::Value) and
// whole numbers (entry and layer numbers, moduli).
constexpr const char* kOne = "0.0";
constexpr const char* kTwo = "0.00";
constexpr const char* kWhole = "0";

// Joins a column and a row as they stand: At("AB", 12) gives "AB12".
std::string At(std::string_view col, int row) { return std::string(col) + std::to_string(row); }
// Col and ColOf convert between column letters and numbers, so a cell can be moved by a count of
// columns: Col(ColOf("F") + 2) is "H".
std::string Col(int c) { return office::ColumnName(c); }
int ColOf(std::string_view col) { return office::ColumnNumber(col); }
// RowOf and ColumnOf split a cell of the layout headers, so labels and notes can be set on the
// same row as the value and beside it.
int RowOf(std::string_view cell) { return office::ParseCellRef(cell).row; }
std::string ColumnOf(std::string_view cell) { return Col(office::ParseCellRef(cell).col); }

// Holds the sheet, the body font size and the last column of captions, so every call on one sheet
// shares them. Put merges and styles a range. Value and TextField mark the cells a design step
// fills. Note puts a short text from a cell rightwards.
class Writer {
public:
    // lastColumn is kept as a pointer and only read by Caption, to end its merge. size is used by
    // every call that passes no size of its own.
    Writer(Sheet& s, double size, const char* lastColumn) : s_(s), size_(size), last_(lastColumn) {}

    // A text over a range (merged when wider than a cell).
    void Put(const std::string& range, std::string_view text, HAlign h = HAlign::Left, double size = 0,
             bool bold = false)
    {
        const office::CellRange r = office::ParseRange(range);
        // A one-cell range is not merged. An empty text leaves the value alone but still styles
        // the range, which is how blank frames and No. cells are drawn.
        if (r.columnCount() > 1 || r.rowCount() > 1)
            s_.merge(r);
        if (!text.empty())
            s_.setValue(r.top, r.left, office::CellValue::Scripted(text));
        Style(range, h, size, bold);
    }
    // A value field the design step fills: merged, right-aligned, with its format.
    void Value(std::string_view cell, int width, const char* format = kTwo)
    {
        // Number fields are right-aligned at the writer's body size, so all values on a sheet
        // share one size.
        ValueField(s_, cell, width, format, HAlign::Right, size_);
    }
    // A text field the step fills (a sign, a verdict, a name).
    void TextField(std::string_view cell, int width, HAlign h = HAlign::Center)
    {
        // With a null format the field takes text, and its alignment is the caller's choice
        // (centred by default).
        ValueField(s_, cell, width, nullptr, h, size_);
    }
    // A short text in the cells from `cell` on.
    void Note(std::string_view cell, int width, std::string_view text, HAlign h = HAlign::Center)
    {
        Put(Span(cell, width), text, h);
    }
    // A caption runs from column A to the writer's last column on its row. It is bold and one
    // point above the body size: at body size 9 it is 10 points.
    void Caption(int row, std::string_view text) { Put(At("A", row) + ":" + At(last_, row), text, HAlign::Left, size_ + 1, true); }
    // A fraction bar is the bottom edge of the numerator's range, so the denominator on the next
    // row reads below it.
    void FractionBar(std::string_view range) { s_.setBorder(range, BorderIndex::EdgeBottom, kThin); }

    // Gives the helpers below access to borders, merges and values that the Writer does not wrap.
    Sheet& sheet() { return s_; }
    double size() const { return size_; }

private:
    void Style(const std::string& range, HAlign h, double size, bool bold)
    {
        // A size of 0 or less falls back to the writer's body size.
        CellStyle(s_, range, h, size > 0 ? size : size_, bold);
    }

    // Held by reference: the sheet must outlive the writer, and each writer here lives inside the
    // function that made its sheet.
    Sheet& s_;
    double size_;
    const char* last_;
};

// A sheet whose pages hold `rowsPerPage` rows of `height` points: A4
// portrait at full scale (the columns fit the paper's width), a page break
// after every `rowsPerPage` rows; the engine moves the breaks with the
// whole rows the writers insert and delete.
Sheet& PagedSheet(office::Workbook& book, const char* name, int rowsPerPage, int lastRow, double height)
{
    Sheet& s = NewSheet(book, name);
    s.defaultRowHeight = height;
    // Heights are set one page past the last row used. This keeps the content and a page below it
    // at one height.
    Rows(s, 1, lastRow + rowsPerPage, height);
    // Breaks fall after every multiple of rowsPerPage that is below lastRow. With 50 rows a page
    // and lastRow 152 they fall after rows 50, 100 and 150.
    for (int row = rowsPerPage; row < lastRow; row += rowsPerPage)
        PageBreakAfter(s, row);
    return s;
}

// ------------------------------------------------------------ モーメント

struct TableField {
    // Column letters of the field. A one-column field has first equal to last, and EntryLines then
    // skips the merge.
    const char* first;
    const char* last;
    const char* caption;
    const char* unit;
    const char* format;  // nullptr: text
};

// side 0 is the active side and 1 the passive side. Only the first field's caption and the last
// field's caption and format change with it. Fs·ΣM shows one place, and the passive balance shows
// two.
std::vector<TableField> MomentFields(int side)
{
    // Listed left to right. MomentHeader and MomentEntries walk the list in this order and treat
    // the field that starts in column A as the entry number.
    return {
        {"A", "E", side == 0 ? "No." : "主働No.", "", kWhole},
        {ms::kPressure, "K", "土圧強度 p", "kN/m²", kTwo},  // p to two places, as P = p·h/2 takes it
        {ms::kThickness, "Q", "層厚 h", "m", kTwo},
        {ms::kForce, "V", "荷重 P", "kN/m", kTwo},
        {ms::kDistance, "AA", "W", "m", kTwo},
        {ms::kFactor, "AE", "係数", "", nullptr},
        {ms::kArmThickness, "AJ", "h", "m", kTwo},
        {ms::kArm, "AN", "腕長 y", "m", kTwo},
        {ms::kMoment, "AV", "M＝P・y", "kN・m/m", kTwo},
        {ms::kSumMoment, "BD", "ΣM", "kN・m/m", kTwo},
        // Fs·ΣM is rounded to one place (the balance below it is not).
        {ms::kLastValue, ms::kRightEdge, side == 0 ? "F_{s}×ΣM" : "ΣM_{p}−F_{s}ΣM_{a}", "kN・m/m", side == 0 ? kOne : kTwo},
    };
}

// The two lines of a value field of the table entry on rows r and r + 1:
// each merged within its row (the tidy-up deletes by lines), numbers to the
// right, a hair line between them.
void EntryLines(Writer& w, const TableField& f, int r)
{
    Sheet& s = w.sheet();
    const std::string top = At(f.first, r) + ":" + At(f.last, r);
    const std::string bottom = At(f.first, r + 1) + ":" + At(f.last, r + 1);
    for (const std::string& line : {top, bottom}) {
        // A one-column field is left unmerged. A merge spans only one sheet row.
        if (std::string_view(f.first) != f.last)
            s.merge(line);
        // Numbers are right-aligned and text centred, in both lines alike.
        s.updateFormat(line, [&](CellFormat& fm) {
            fm.font.size = w.size();
            fm.horizontal = f.format ? HAlign::Right : HAlign::Center;
            fm.vertical = VAlign::Center;
        });
        if (f.format)
            NumberFormat(s, line, f.format);
    }
    // The hair line is only the bottom edge of the top line. The callers draw the thin outline
    // round both lines afterwards.
    s.setBorder(top, BorderIndex::EdgeBottom, kHair);
}

// Takes three rows: the caption, the field captions on captionRow + 1 and the units at 7 points on
// captionRow + 2. The entries follow on captionRow + 3, which is why callers pass first − 3.
void MomentHeader(Writer& w, int captionRow, const char* caption, int side)
{
    w.Caption(captionRow, caption);
    Sheet& s = w.sheet();
    for (const TableField& f : MomentFields(side)) {
        w.Put(At(f.first, captionRow + 1) + ":" + At(f.last, captionRow + 1), f.caption, HAlign::Center);
        w.Put(At(f.first, captionRow + 2) + ":" + At(f.last, captionRow + 2), f.unit, HAlign::Center, 7.0);
        // The caption and unit of a field share one thin outline over both rows.
        s.setOutline(office::ParseRange(At(f.first, captionRow + 1) + ":" + At(f.last, captionRow + 2)), kThin);
    }
}

// Entries from `first` on, `count` of them; `number` the first entry's No.
void MomentEntries(Writer& w, int first, int count, int side, int number)
{
    Sheet& s = w.sheet();
    for (int k = 0; k < count; ++k) {
        // Each entry takes two rows, so entry k starts at first + 2k. Eight entries from row 20
        // end on row 35.
        const int r = first + 2 * k;
        for (const TableField& f : MomentFields(side)) {
            // The No. column is merged over both rows of the entry, unlike the value fields, which
            // merge per line.
            if (std::string_view(f.first) == "A") {
                w.Put(At("A", r) + ":" + At("E", r + 1), "", HAlign::Center);
                // Only the active side is numbered; the passive side's No. cells stay empty.
                if (side == 0)
                    s.setValue(r, 1, office::CellValue(static_cast<double>(number + k)));
                NumberFormat(s, At(f.first, r) + ":" + At(f.last, r), kWhole);
            } else {
                EntryLines(w, f, r);
            }
            // The thin outline is drawn after EntryLines, so it closes both lines of every field
            // around the inner hair line.
            s.setOutline(office::ParseRange(At(f.first, r) + ":" + At(f.last, r + 1)), kThin);
        }
    }
}

void MomentSheet(office::Workbook& book)
{
    // Row 210 is the last row used, and the rows are 17.1 points high.
    Sheet& s = PagedSheet(book, ms::kSheet, ms::kRowsPerPage, 210, 17.1);
    // Every column up to the layout's clearing column has the same narrow width, so field widths
    // are plain counts of columns.
    Columns(s, "A", ms::kClearTo, 0.65);
    // Captions end at the layout's right edge, the table's last column.
    Writer w(s, 8.0, ms::kRightEdge);
    w.Put("A1:AN1", "モーメント計算（タイ材取付点まわり）", HAlign::Left, 13, true);
    w.Put("A2:BK2",
          "P＝p×h／2，y＝W＋係数×h（タイ材取付点 T から下向き正），M＝P×y；"
          "W は T から層の下端（T より上の層）または上端まで",
          HAlign::Left, 7.5);

    // Indexed [case][side]: case 0 is ordinary and 1 seismic; side 0 is active and 1 passive,
    // matching kFirstRow and kRoom.
    const char* captions[2][2] = {{"■ 常時　主働側", "■ 常時　受働側"}, {"■ 地震時　主働側", "■ 地震時　受働側"}};
    for (int c = 0; c < 2; ++c)
        for (int side = 0; side < 2; ++side) {
            const int first = ms::kFirstRow[c][side];
            MomentHeader(w, first - 3, captions[c][side], side);
            // Only the seismic active table is split across a page jump.
            if (c == 1 && side == 0) {
                // The entries that fit before the jump: with first 100 and the jump at 130, (130 −
                // 100) / 2 = 15 entries take rows 100 to 129.
                const int before = (ms::kSeismicJumpFrom - first) / 2;
                MomentEntries(w, first, before, side, 1);
                MomentHeader(w, ms::kSeismicJumpTo - 3, "■ 地震時　主働側（続き）", side);
                // The rest of the table's room continues after the jump with the next number. With
                // room 20 and 15 entries before it, 5 more follow, numbered 16 to 20.
                MomentEntries(w, ms::kSeismicJumpTo, ms::kRoom[c][side] - before, side, before + 1);
            } else {
                MomentEntries(w, first, ms::kRoom[c][side], side, 1);
            }
        }
}

// ------------------------------------------------------------ 根入長

// "(pp − pa × Fs" of the coefficients a, b and c: its signs in columns F, L
// and R of the row, `shift` columns over, and its three values.
void NetPressure(Writer& w, int row, int shift, const char* pp, const char* pa, const char* fs)
{
    // C moves a column letter by shift on this row: with shift −1, column F becomes E.
    auto C = [&](const char* col) { return At(Col(ColOf(col) + shift), row); };
    w.Note(C("F"), 1, "(");
    // The values stand at their own layout cells. Only the sign notes move with shift.
    w.Value(pp, 5);
    w.Note(C("L"), 1, "−");
    w.Value(pa, 5);
    w.Note(C("R"), 1, "×");
    w.Value(fs, 3);
}

void EmbedmentCase(Writer& w, int c)
{
    // c picks the case: 0 ordinary, 1 seismic. Every cell comes from the case's layout record, and
    // the label rows are derived from those cells.
    const es::CaseCells& k = es::kCase[c];
    // r0, the row of the balance-layer number, anchors the block: the caption two rows up, the
    // pressure heads one row up, and four rows of values below.
    const int r0 = RowOf(k.activeRowNo);
    w.Caption(r0 - 2, c == 0 ? "■ 常時" : "■ 地震時");
    w.Put(At("A", r0) + ":" + At("N", r0), "つり合い層（主働側No.）");
    w.Value(k.activeRowNo, 3, kWhole);
    w.Note(At("R", r0), 14, "層目（受働側は同じ深さの層）", HAlign::Left);
    // Header of the small pressure table above it.
    w.Note(At("J", r0 - 1), 6, "下端");
    w.Note(At("P", r0 - 1), 6, "上端");
    w.Note(At("V", r0 - 1), 6, "下端−上端");
    w.Put(At("A", r0 + 1) + ":" + At("I", r0 + 1), "主働土圧 p_{a}");
    w.Put(At("A", r0 + 2) + ":" + At("I", r0 + 2), "受働土圧 p_{p}");
    w.Put(At("A", r0 + 3) + ":" + At("I", r0 + 3), "距離");
    w.Put(At("A", r0 + 4) + ":" + At("I", r0 + 4), "層厚 hp");
    // Pressures show one place. The distances and the thickness below show two, the default of
    // Value.
    for (const char* cell : {k.paBottom, k.paTop, k.paDelta, k.ppBottom, k.ppTop, k.ppDelta})
        w.Value(cell, 6, kOne);
    for (const char* cell : {k.tieToSeabed, k.rowDepth, k.arm, k.rowThickness})
        w.Value(cell, 6);
    // kN/m² stands beside the two pressure rows, r0 + 1 and r0 + 2.
    for (int i = 1; i <= 2; ++i)
        w.Note(At("AB", r0 + i), 4, "kN/m²", HAlign::Left);
    w.Note(At("AB", r0 + 3), 22, "m（順に T−海底面，海底面−層上端，ℓ）", HAlign::Left);
    // The heads 下端・上端 belong to the two pressures only: their small
    // table closes above the distances.
    w.sheet().setBorder(At("J", r0 + 2) + ":" + At("AA", r0 + 2), BorderIndex::EdgeBottom,
                        office::Border{LineStyle::Thin, office::kAutomatic});
    // A hair line under the heads row separates 下端, 上端 and their difference from the values.
    w.sheet().setBorder(At("J", r0 - 1) + ":" + At("AA", r0 - 1), BorderIndex::EdgeBottom,
                        office::Border{LineStyle::Hair, office::kAutomatic});
    w.Note(At("P", r0 + 4), 2, "m", HAlign::Left);

    // a = (Δpp − Fs·Δpa) / (3·hp)
    const int ra = RowOf(k.aDeltaPp);
    // sh is how far the a term's Δpp cell stands from column G. With Δpp in column F, sh is −1,
    // and every sign, bracket and bar of the a line moves one column left with it.
    const int sh = ColOf(ColumnOf(k.aDeltaPp)) - ColOf("G");  // the seismic terms stand one column left
    auto C = [&](const char* col, int row) { return At(Col(ColOf(col) + sh), row); };
    // The label spans both the numerator row and the denominator row.
    w.Put(At("A", ra) + ":" + At("D", ra + 1), "a ＝", HAlign::Left);
    NetPressure(w, ra, sh, k.aDeltaPp, k.aDeltaPa, k.aFs);
    w.Note(C("V", ra), 1, ")");
    // The bar runs under the whole numerator, from the opening bracket to the closing one.
    w.FractionBar(C("F", ra) + ":" + C("V", ra));
    // The denominator, 3 × hp, sits on the row below the bar and also follows the shift.
    w.Note(C("J", ra + 1), 3, "3 ×", HAlign::Right);
    w.Value(k.aThickness, 5);

    // b = (Δpp − Fs·Δpa)/(2·hp)·ℓ + (ppt − Fs·pat)/2
    const int rb = RowOf(k.bDeltaPp);
    w.Put(At("A", rb) + ":" + At("D", rb + 1), "b ＝", HAlign::Left);
    // The b line passes shift 0, so its signs stand at the base columns in either case.
    NetPressure(w, rb, 0, k.bDeltaPp, k.bDeltaPa, k.bFs);
    w.Note(At("V", rb), 1, ")");
    w.FractionBar(At("F", rb) + ":" + At("V", rb));
    w.Note(At("J", rb + 1), 3, "2 ×", HAlign::Right);
    w.Value(k.bThickness, 5);
    // The format puts a × before the number, so 2.5 shows as ×2.50.
    w.Value(k.bArm, 4, "\"×\"0.00");  // the fraction times ℓ
    w.Note(At("AA", rb), 1, "+(");
    w.Value(k.bPpTop, 5);
    w.Note(At("AG", rb), 1, "−");
    w.Value(k.bPaTop, 5);
    w.Note(At("AM", rb), 1, "×");
    w.Value(k.bFs2, 3);
    w.Note(At("AQ", rb), 3, ")／2", HAlign::Left);
    // （ℓ） under the multiplier names the value on the line above it.
    w.Note(At("W", rb + 1), 4, "（ℓ）");

    // c = (ppt − Fs·pat)·ℓ, d = ΣMp − Fs·ΣMa above the row
    const int rc = RowOf(k.cPpTop);
    w.Put(At("A", rc) + ":" + At("D", rc), "c ＝", HAlign::Left);
    NetPressure(w, rc, 0, k.cPpTop, k.cPaTop, k.cFs);
    w.Note(At("V", rc), 3, ")×");
    w.Value(k.cArm, 4);
    w.Note(At("AC", rc), 3, "d ＝");
    // The sign of d is a one-column text field the step fills, separate from its value.
    w.TextField(k.dSignTerm, 1);
    w.Value(k.dTerm, 5);
    // On the row below: beside d it would run past the sheet's last column.
    w.Note(At("AC", rc + 1), 21, "（層上端までの ΣM_{p}−F_{s}×ΣM_{a}）", HAlign::Left);

    // The cubic a·x³ + b·x² + c·x + d = 0.
    const int re = RowOf(k.a);
    w.Put(At("A", re) + ":" + At("D", re), "方程式", HAlign::Left);
    // The powers get two columns each: one is too narrow for "x³".
    w.Value(k.a, 5);
    w.Note(At("J", re), 2, "x³");
    // The sign cells before b, c and d get ＋ as their text. x³, x² and x follow the coefficients
    // at fixed columns.
    w.Put(k.bSign, "+", HAlign::Center);
    w.Value(k.b, 5);
    w.Note(At("R", re), 2, "x²");
    w.Put(k.cSign, "+", HAlign::Center);
    w.Value(k.c, 6);
    w.Note(At("AA", re), 1, "x");
    w.Put(k.dSign, "+", HAlign::Center);
    w.Value(k.d, 6);
    w.Note(At("AI", re), 3, "＝ 0");

    const int rx = RowOf(k.x);
    const int xCol = ColOf(ColumnOf(k.x));
    // The label fills column A up to the column before x. The note starts five columns after x,
    // just past x's five-column field. With x in P, the label spans A–O and the note starts at U.
    w.Put(At("A", rx) + ":" + At(Col(xCol - 1), rx), "これを解いて　x ＝", HAlign::Left);
    w.Value(k.x, 5, "0.000");
    w.Note(At(Col(xCol + 5), rx), 20, "m（つり合い層の上端からの深さ）", HAlign::Left);

    const int rd = RowOf(k.depth);
    // D is the depth down to the balance layer's top plus x. Both terms and their sum are fields
    // the step fills.
    w.Put(At("A", rd) + ":" + At("K", rd), "根入れ長 D ＝", HAlign::Left);
    w.Value(k.depthRowDepth, 4);
    w.Note(At("P", rd), 1, "+");
    w.Value(k.depthX, 4);
    w.Note(At("U", rd), 1, "＝");
    w.Value(k.depth, 5);
    w.Note(At("AA", rd), 2, "m", HAlign::Left);

    const int rl = RowOf(k.length);
    w.Put(At("A", rl) + ":" + At("K", rl), "全長 L ＝", HAlign::Left);
    w.Value(k.lengthTop, 4);
    w.Note(At("P", rl), 1, "+");
    w.Value(k.lengthSeabed, 4);
    w.Note(At("U", rl), 1, "+");
    w.Value(k.lengthDepth, 4);
    w.Note(At("Z", rl), 1, "＝");
    w.Value(k.length, 5);
    w.Note(At("AF", rl), 18, "m（天端高＋｜海底面｜＋D）", HAlign::Left);
}

void EmbedmentSheet(office::Workbook& book)
{
    // 152 rows of 19 points. Columns A to AW are 0.95 characters wide, and captions end at AW.
    Sheet& s = PagedSheet(book, es::kSheet, es::kRowsPerPage, 152, 19.0);
    Columns(s, "A", "AW", 0.95);
    Writer w(s, 9.0, "AW");
    w.Put("A1:AH1", "根入れ長の計算（フリーアースサポート法）", HAlign::Left, 13, true);
    w.Put("A3:AW3", "タイ材取付点まわりのモーメントのつり合い F_{s}×ΣM_{a} ＝ ΣM_{p} から根入れ長 D を求める。");
    w.Put("A4:AW4", "つり合いの生じる層の上端から x の深さでつり合うものとし，x の 3 次方程式を解く。");
    AddPicture(s, "Object 1", "C5",
               RenderFormula({"a x^3 + b x^2 + c x + d = 0",
                              "a = \\frac{Δp_p - F_s Δp_a}{3 h_p} ,  b = \\frac{p_{pt} - F_s p_{at}}{2} + "
                              "\\frac{Δp_p - F_s Δp_a}{2 h_p} ℓ",
                              "c = (p_{pt} - F_s p_{at}) ℓ ,  d = ΣM_p - F_s ΣM_a",
                              "Fs：安全率，ℓ：タイ材取付点からつり合い層上端まで，Δp：層の下端と上端の土圧強度の差"},
                             9.5), 4, 2);
    // The ordinary case is drawn first from es::kCase[0]; the seismic case follows the note on row
    // 40.
    EmbedmentCase(w, 0);
    w.Put("A40:AW40", "地震時も常時と同じ方法で，地震時の土圧と安全率を用いて求める。");
    AddPicture(s, "Object 2", "C42",
               RenderFormula({"D = (海底面 - つり合い層上端) + x",
                              "L = 矢板天端高 + |海底面| + D",
                              "設計矢板長：常時と地震時の L の大きい方を 0.5 m 単位に切り上げる"},
                             9.5), 4, 2);
    EmbedmentCase(w, 1);

    // The ordinary length is on this row and the seismic length on the next, each with its unit at
    // column O.
    const int r74 = RowOf(es::kLengthNormal);
    w.Put(At("A", r74) + ":" + At("I", r74), "常時の全長 L", HAlign::Left);
    w.Value(es::kLengthNormal, 5);
    w.Note(At("O", r74), 2, "m", HAlign::Left);
    w.Put(At("A", r74 + 1) + ":" + At("I", r74 + 1), "地震時の全長 L", HAlign::Left);
    w.Value(es::kLengthSeismic, 5);
    w.Note(At("O", r74 + 1), 2, "m", HAlign::Left);
    const int r76 = RowOf(es::kGoverningCase);
    w.Put(At("A", r76) + ":" + At("M", r76), "設計矢板長（大きい方", HAlign::Left, 0, true);
    // The step fills the name of the governing case as text inside the bracketed label.
    w.TextField(es::kGoverningCase, 4);
    w.Note(At("R", r76), 7, "を切上げ）", HAlign::Left);
    w.Value(es::kDesignLength, 4, kTwo);  // as the summary gives it
    w.Note(At("AC", r76), 2, "m", HAlign::Left);
    // Only the design length is made bold, over the same four columns its field takes.
    s.updateFormat(Span(es::kDesignLength, 4), [](CellFormat& f) { f.font.bold = true; });

    // Flexibility of the wall.
    w.Caption(78, "■ 矢板壁のたわみ性の照査（港湾基準）");
    AddPicture(s, "Object 3", "C80",
               RenderFormula({"ω = \\frac{H^4}{E I}",
                              "\\frac{D}{H} ≧ 5.0916 (ω l_h)^{-0.2} - 0.2591",
                              "H：タイ材取付点から海底面まで，E I：矢板壁の曲げ剛性，l_h：地盤反力係数"},
                             9.5), 4, 2);
    // Writes a label from column A up to the value's column, then the value. When unit is not
    // empty, it adds the unit right after the field: a 5-wide value in column K puts its unit at
    // P.
    auto line = [&](const char* cell, const char* label, int width, const char* unit, const char* format = kTwo) {
        const int r = RowOf(cell);
        const int col = ColOf(ColumnOf(cell));
        w.Put(At("A", r) + ":" + At(Col(col - 1), r), label, HAlign::Left);
        w.Value(cell, width, format);
        if (*unit)
            w.Note(At(Col(col + width), r), 5, unit, HAlign::Left);
    };
    line(es::kFlexDepth, "根入れ長 D", 5, "m");
    line(es::kFlexHeight, "タイ材取付点から海底面までの高さ H", 5, "m");
    // The Young's modulus shows as a whole number in a six-column field.
    line(es::kFlexYoung, "ヤング係数 E", 6, "MN/m²", kWhole);
    {
        const int r = RowOf(es::kFlexInertiaPower);
        w.Put(At("A", r) + ":" + At("W", r), "断面二次モーメント I（腐食前，壁幅1mあたり）", HAlign::Left);
        w.TextField(es::kFlexInertiaPower, 8, HAlign::Right);  // "6.30×10⁻⁴"
        w.Note(At("AF", r), 4, "m⁴/m", HAlign::Left);
    }
    line(es::kFlexSubgrade, "地盤反力係数 l_{h}", 5, "MN/m³", kOne);
    // ω and ω·l_h have no unit, so line writes no unit note for them.
    line(es::kFlexOmega, "ω ＝ H^{4}／EI", 5, "");
    line(es::kFlexOmegaKh, "ω×l_{h}", 5, "");
    {
        const int r = RowOf(es::kFlexRatio);
        w.Put(At("A", r) + ":" + At("J", r), "D／H", HAlign::Left);
        w.Value(es::kFlexRatio, 5);
        // The sign between D/H and the required value is a text field the step fills.
        w.TextField(es::kFlexSign, 2);
        w.Note(At("R", r), 11, "所要値（上式）＝", HAlign::Left);
        w.Value(es::kFlexRequired, 4);
    }
    // Rows 106–107 state the passing case and rows 108–112 the failing one; this code writes both.
    w.Put("A106:AW106", "D／H は所要値以上であり，根入れ長は次のとおりとする。");
    w.Note("A107", 2, "D ＝", HAlign::Left);
    w.Value(es::kFlexPassDepth, 5);
    w.Note("H107", 2, "m", HAlign::Left);
    w.TextField(es::kFlexPassLength, 15, HAlign::Left);
    w.Put("A108:AW108", "D／H が所要値に満たないので，根入れ長を所要値から定める。");
    w.Note("A109", 2, "所要", HAlign::Left);
    w.Value(es::kFlexFailRequired, 5);
    // A point smaller: at the body size its last "＝" is shrunk to a dot.
    w.Put("A110:J110", "D ＝ (D／H)所要 × H ＝", HAlign::Left, 8);
    w.Value(es::kFlexFailRequired2, 5);
    w.Note("P110", 1, "×");
    w.Value(es::kFlexFailHeight, 4);
    w.Note("U110", 1, "＝");
    w.Value(es::kFlexFailDepth, 5);
    w.Note("AA110", 2, "m", HAlign::Left);
    w.Put("A112:N112", "全長 L ＝ 天端高−海底面＋D ＝", HAlign::Left);
    w.Value(es::kFlexFailLength, 5);
    w.Note("T112", 2, "m", HAlign::Left);

    // Joint length of steel pipe sheet piles.
    const int j = es::kJointContentFirstRow;
    w.Caption(j, "■ 鋼管矢板の継手長（港湾基準）");
    w.Put(At("A", j + 1) + ":" + At("AW", j + 1), "継手の下端は，根入れ下端から 1／β 下までとし，0.5 m 単位に切り上げる。");
    // A label in A–F, a five-column value at the layout cell and a six-column unit from the fixed
    // column L.
    auto jointLine = [&](const char* cell, const char* label, const char* unit, const char* format) {
        const int r = RowOf(cell);
        w.Put(At("A", r) + ":" + At("F", r), label, HAlign::Left);
        w.Value(cell, 5, format);
        w.Note(At("L", r), 6, unit, HAlign::Left);
    };
    // Index 0 of each joint array is the listed value. Index 1 is the same quantity repeated
    // inside the β formula below.
    jointLine(es::kJointSubgrade[0], "k_{h}", "N/cm³", kOne);
    jointLine(es::kJointWidth[0], "B", "cm", kOne);
    for (const auto& [label, power, unit] : {std::tuple{"E", es::kJointYoungPower[0], "N/cm²"},
                                              std::tuple{"I", es::kJointInertiaPower[0], "cm⁴/m"}}) {
        const int r = RowOf(power);
        w.Put(At("A", r) + ":" + At("F", r), label, HAlign::Left);
        w.TextField(power, 8, HAlign::Right);  // "2.00×10⁷"
        w.Note(At("O", r), 5, unit, HAlign::Left);
    }
    {
        const int r = RowOf(es::kJointSubgrade[1]);
        w.Put(At("A", r) + ":" + At("D", r + 1), "β ＝", HAlign::Left);
        w.Note(At("E", r), 8, "(", HAlign::Right);
        w.Value(es::kJointSubgrade[1], 4, kOne);
        w.Note(At("Q", r), 1, "×");
        w.Value(es::kJointWidth[1], 4, kOne);
        w.FractionBar(At("M", r) + ":" + At("AA", r));
        w.Note(At("AB", r), 5, ")^{1/4}", HAlign::Left);
        w.Note(At("G", r + 1), 4, "4 ×", HAlign::Right);
        w.TextField(es::kJointYoungPower[1], 8, HAlign::Right);
        w.Note(At("S", r + 1), 1, "×");
        w.TextField(es::kJointInertiaPower[1], 8, HAlign::Right);
    }
    // β is small per centimetre, so it shows six places.
    jointLine(es::kJointBeta, "β", "1/cm", "0.000000");
    {
        const int r = RowOf(es::kJointInverseBeta);
        w.Put(At("A", r) + ":" + At("I", r), "1／β", HAlign::Left);
        w.Value(es::kJointInverseBeta, 5, kOne);
        w.Note(At("O", r), 2, "cm");
        w.Note(At("Q", r), 1, "＝");
        w.Value(es::kJointLambda, 4);
        w.Note(At("V", r), 2, "m", HAlign::Left);
    }
    {
        const int r = RowOf(es::kJointDepth);
        // The explanation of the tip depth stands on the row above its values.
        w.Put(At("A", r - 1) + ":" + At("AW", r - 1), "継手下端の海底面からの深さ（−D ＋ (−1／β)，0.5 m 単位に切り上げ）");
        w.Note(At("A", r), 4, "下端", HAlign::Left);
        w.Value(es::kJointDepth, 5);
        w.Note(At("J", r), 2, "+");
        w.Value(es::kJointMinusLambda, 5);
        w.Note(At("Q", r), 2, "＝");
        w.Value(es::kJointTip, 5);
        w.Note(At("X", r), 4, "→");
        // The rounded tip shows one place, enough for 0.5 m steps.
        w.Value(es::kJointTipRounded, 4, "0.0");
        w.Note(At("AF", r), 2, "m", HAlign::Left);
    }
    // The formulas side by side in the empty rows under the heading, above
    // the values they give.
    AddPicture(s, es::kJointShapes[0], At("C", j + 2),
               RenderFormula({"β = \\left( \\frac{k_h B}{4 E I} \\right)^{1/4}"}, 10), 4, 10);
    // The second formula is anchored at column L on the same row as the first, so the two stand
    // side by side.
    AddPicture(s, es::kJointShapes[1], At("L", j + 2),
               RenderFormula({"継手長 = D + \\frac{1}{β}", "k_h：継手の地盤反力係数，B：単位幅 100 cm"}, 10), 4, 4);
}

// ------------------------------------------------------------ 支点反力及び曲げモーメント

std::vector<TableField> ReactionFields()
{
    // Like the moment table up to M＝P・y, but without ΣM and the last value. The moment is a single
    // column that the sheet widens on its own.
    return {
        {"A", "E", "No.", "", kWhole},
        {rs::kPressure, "K", "土圧強度 p", "kN/m²", kTwo},  // p to two places, as P = p·h/2 takes it
        {rs::kThickness, "Q", "層厚 h", "m", kTwo},
        {rs::kForce, "V", "荷重 P", "kN/m", kTwo},
        {rs::kDistance, "AA", "W", "m", kTwo},
        {rs::kFactor, "AF", "係数", "", nullptr},
        {rs::kArmThickness, "AK", "h", "m", kTwo},
        {rs::kArm, "AO", "腕長 y", "m", kTwo},
        {rs::kMoment, rs::kMoment, "M＝P・y", "kN・m/m", kTwo},
    };
}

void ReactionHeader(Writer& w, int captionRow, const char* caption)
{
    w.Caption(captionRow, caption);
    Sheet& s = w.sheet();
    for (const TableField& f : ReactionFields()) {
        w.Put(At(f.first, captionRow + 1) + ":" + At(f.last, captionRow + 2), f.caption, HAlign::Center);
        w.Put(At(f.first, captionRow + 3) + ":" + At(f.last, captionRow + 3), f.unit, HAlign::Center, 7.5);
        s.setOutline(office::ParseRange(At(f.first, captionRow + 1) + ":" + At(f.last, captionRow + 3)), kThin);
    }
}

void ReactionEntries(Writer& w, int first, int count, int number)
{
    Sheet& s = w.sheet();
    for (int k = 0; k < count; ++k) {
        // Two rows per entry, as on the moment sheet.
        const int r = first + 2 * k;
        for (const TableField& f : ReactionFields()) {
            if (std::string_view(f.first) == "A") {
                // One merge per line: the tidy-up clears a table from the
                // second line of its first unused entry on.
                w.Put(At(f.first, r) + ":" + At(f.last, r), "", HAlign::Center);
                // The second line of the No. field is its own merge, so clearing it leaves the top
                // line whole.
                w.Put(At(f.first, r + 1) + ":" + At(f.last, r + 1), "", HAlign::Center);
                // Every entry is numbered, in column A of its top line.
                s.setValue(r, 1, office::CellValue(static_cast<double>(number + k)));
            } else {
                EntryLines(w, f, r);
            }
            // The outline spans both lines of each field, drawn after the hair line inside it.
            s.setOutline(office::ParseRange(At(f.first, r) + ":" + At(f.last, r + 1)), kThin);
        }
    }
}

// Draws the totals row that closes the load table, then the reactions at the tie point and the
// seabed, at rows taken from kReaction[c].
void ReactionBlock(Writer& w, int c)
{
    const rs::ReactionCells& k = rs::kReaction[c];
    const int sum = RowOf(k.sumForce[0]);
    w.Put(At("A", sum) + ":" + At("Q", sum), "合計", HAlign::Center, 0, true);
    w.Value(k.sumForce[0], 5);
    // A blank merged cell from W to AO fills the gap between the force total and the moment total.
    w.Put(At("W", sum) + ":" + At("AO", sum), "", HAlign::Center);
    w.Value(k.sumMoment[0], 1);
    // One outline round A–AP, then vertical lines either side of R–V and left of AP, so each total
    // stands in its own box.
    w.sheet().setOutline(office::ParseRange(At("A", sum) + ":" + At("AP", sum)), kThin);
    w.sheet().setBorder(At("R", sum) + ":" + At("V", sum), BorderIndex::EdgeLeft, kThin);
    w.sheet().setBorder(At("R", sum) + ":" + At("V", sum), BorderIndex::EdgeRight, kThin);
    w.sheet().setBorder(At("AP", sum), BorderIndex::EdgeLeft, kThin);

    // The reaction caption stands two rows below the totals.
    w.Caption(sum + 2, c == 0 ? "■ 支点反力（常時）" : "■ 支点反力（地震時）");
    const int r1 = RowOf(k.sumForce[1]);
    w.Put(At("A", r1) + ":" + At("G", r1), "ΣP ＝", HAlign::Left);
    w.Value(k.sumForce[1], 6);
    w.Note(At("N", r1), 3, "kN/m", HAlign::Left);
    w.Note(At("Q", r1), 5, "ΣM ＝", HAlign::Right);
    w.Value(k.sumMoment[1], 6);
    w.Note(At("AB", r1), 5, "kN・m/m", HAlign::Left);

    const int r2 = RowOf(k.sumMoment[2]);
    // R_B's label spans the ΣM row and the row below it, with the bar under H–M between them.
    w.Put(At("A", r2) + ":" + At("G", r2 + 1), "R_{B} ＝ ΣM／ℓ ＝", HAlign::Left);
    w.Value(k.sumMoment[2], 6);
    w.FractionBar(At("H", r2) + ":" + At("M", r2));
    w.Value(k.span, 6);
    w.Note(At("N", r2), 2, "＝");
    w.Value(k.seabedReaction[0], 5);
    w.Note(At("U", r2), 4, "kN/m", HAlign::Left);
    w.Note(At("Y", r2), 12, "（海底面の反力）", HAlign::Left);

    const int r3 = RowOf(k.tieReaction);
    w.Put(At("A", r3) + ":" + At("G", r3), "A_{p} ＝ ΣP−R_{B} ＝", HAlign::Left);
    // A_p is ΣP minus R_B. All three terms and the result are fields the step fills.
    w.Value(k.sumForce[2], 5);
    w.Note(At("M", r3), 1, "−");
    w.Value(k.seabedReaction[1], 5);
    w.Note(At("S", r3), 1, "＝");
    w.Value(k.tieReaction, 5);
    w.Note(At("Y", r3), 4, "kN/m", HAlign::Left);
    w.Note(At("AC", r3), 12, "（タイ材取付点の反力）", HAlign::Left);
}

// Moves a zero-shear layout cell down by offset rows and keeps its column. The seismic block
// reuses the ordinary cells this way.
std::string Z(const rs::ZeroShearCells& c, int offset) { return At(c.column, c.row + offset); }

void ZeroShearBlock(Writer& w, int c)
{
    // o is 0 for the ordinary block and the seismic offset for the other. Every fixed row below
    // (158, 160, …) is therefore drawn in both blocks.
    const int o = c * rs::kZeroShearSeismicOffset;
    w.Caption(158 + o, c == 0 ? "■ せん断力が 0 となる位置と最大曲げモーメント（常時）"
                              : "■ せん断力が 0 となる位置と最大曲げモーメント（地震時）");
    w.Put(At("A", 160 + o) + ":" + At("D", 160 + o), "検討層", HAlign::Left);
    w.Value(Z(rs::kZsRowNo[0], o), 2, kWhole);
    w.Note(At("G", 160 + o), 30, "層目（海底面から上へ順に調べる）", HAlign::Left);
    // Two rows test a layer: row 161 shows R_B − (ΣP_b + P) ≦ 0 and row 162 shows R_B − ΣP_b ≧ 0,
    // with their values at columns L, R and X.
    for (int i = 0; i < 2; ++i) {
        const int r = 161 + i + o;
        w.Put(At("A", r) + ":" + At("K", r), i == 0 ? "R_{B}−(ΣP_{b}＋P) ＝" : "R_{B}−ΣP_{b} ＝", HAlign::Left);
        w.Value(At("L", r), 5);
        w.Note(At("Q", r), 1, "−");
        w.Value(At("R", r), 5);
        w.Note(At("W", r), 1, "＝");
        w.Value(At("X", r), 5);
        w.Note(At("AC", r), 3, i == 0 ? "≦ 0" : "≧ 0", HAlign::Left);
    }
    w.Put(At("A", 163 + o) + ":" + At("K", 163 + o), "よって第", HAlign::Right);
    w.Value(Z(rs::kZsRowNo[1], o), 2, kWhole);
    w.Note(At("N", 163 + o), 20, "層の中でせん断力が 0 となる", HAlign::Left);
    const int r165 = 165 + o;
    w.Put(At("A", r165) + ":" + At("G", r165), "ΣP_{b} ＝", HAlign::Left);
    w.Value(Z(rs::kZsSumBelow[1], o), 5);
    w.Note(At("M", r165), 3, "kN/m", HAlign::Left);
    w.Note(At("P", r165), 6, "ΣM_{b} ＝", HAlign::Right);
    w.Value(Z(rs::kZsMomentBelow[0], o), 5);
    w.Note(At("AA", r165), 4, "kN・m/m", HAlign::Left);
    w.Note(At("AE", r165), 5, "Σhb ＝", HAlign::Right);
    w.Value(Z(rs::kZsHeightBelow[0], o), 5);
    w.Note(At("AO", r165), 2, "m", HAlign::Left);
    // The note on the meaning of b is set a point smaller, from A to AP.
    w.Put(At("A", 166 + o) + ":" + At("AP", 166 + o), "（b：検討層より下，海底面までの層の合計）", HAlign::Left, 8);
    const int r168 = 168 + o;
    w.Put(At("A", r168) + ":" + At("G", r168), "上端 pt ＝", HAlign::Left);
    w.Value(Z(rs::kZsPressureTop[0], o), 5, kOne);
    w.Note(At("M", r168), 3, "kN/m²", HAlign::Left);
    w.Note(At("P", r168), 7, "下端 p_{b} ＝", HAlign::Right);
    w.Value(Z(rs::kZsPressureBottom[0], o), 5, kOne);
    w.Note(At("AB", r168), 3, "kN/m²", HAlign::Left);
    w.Note(At("AE", r168), 6, "h ＝", HAlign::Right);
    w.Value(Z(rs::kZsThickness[0], o), 5);
    w.Note(At("AP", r168), 1, "m", HAlign::Left);
    const int r170 = 170 + o;
    // The label spans both rows of the fraction for a.
    w.Put(At("A", r170) + ":" + At("L", r170 + 1), "a ＝ (p_{b}−p_{t})／(2h) ＝", HAlign::Left);
    w.Value(Z(rs::kZsPressureBottom[1], o), 5, kOne);
    w.Note(At("R", r170), 1, "−");
    w.Value(Z(rs::kZsPressureTop[1], o), 5, kOne);
    w.FractionBar(At("M", r170) + ":" + At("W", r170));
    w.Note(At("X", r170), 1, "＝");
    w.Value(Z(rs::kZsA[0], o), 5);
    w.Note(At("N", r170 + 1), 3, "2 ×", HAlign::Right);
    w.Value(Z(rs::kZsThickness[1], o), 5);
    const int r173 = 173 + o;
    w.Put(At("A", r173) + ":" + At("K", r173), "c ＝ R_{B}−ΣP_{b} ＝", HAlign::Left);
    w.Value(Z(rs::kZsRB[2], o), 5);
    w.Note(At("Q", r173), 1, "−");
    w.Value(Z(rs::kZsSumBelow[2], o), 5);
    w.Note(At("W", r173), 1, "＝");
    w.Value(Z(rs::kZsC[0], o), 5);
    w.Put(At("A", 175 + o) + ":" + At("F", 175 + o), "第", HAlign::Right);
    w.Value(Z(rs::kZsRowNo[2], o), 2, kWhole);
    // The quadratic in x that the step solves stands as text. Its coefficients repeat on the next
    // row.
    w.Note(At("I", 175 + o), 30, "層の下端から上へ x の位置で　c − p_{b}・x ＋ a・x² ＝ 0", HAlign::Left);
    const int r176 = 176 + o;
    w.Value(Z(rs::kZsC[1], o), 5);
    w.Note(At("M", r176), 1, "−");
    w.Value(Z(rs::kZsPressureBottom[2], o), 5, kOne);
    w.Note(At("S", r176), 2, "x ＋");
    w.Value(Z(rs::kZsA[1], o), 5);
    w.Note(At("Z", r176), 3, "x² ＝ 0", HAlign::Left);
    const int r177 = 177 + o;
    w.Put(At("A", r177) + ":" + At("M", r177), "x ＝", HAlign::Right);
    w.Value(Z(rs::kZsX[0], o), 5, "0.000");
    w.Note(At("S", r177), 2, "m", HAlign::Left);
    const int r180 = 180 + o;
    w.Put(At("A", r180) + ":" + At("G", r180), "y_{0} ＝ x＋Σh_{b} ＝", HAlign::Left);
    w.Value(Z(rs::kZsX[1], o), 5, "0.000");
    w.Note(At("M", r180), 1, "+");
    w.Value(Z(rs::kZsHeightBelow[1], o), 5);
    w.Note(At("S", r180), 1, "＝");
    w.Value(Z(rs::kZsY0[0], o), 5, "0.000");
    w.Note(At("Y", r180), 18, "m（海底面からの高さ）", HAlign::Left);
    const int r182 = 182 + o;
    // The Mmax formula in words stands on the row above its values, which run over rows 182 and
    // 184.
    w.Put(At("A", r182 - 1) + ":" + At("AP", r182 - 1),
          "Mmax ＝ RB×y0 − ΣMb ＋ ΣPb×(ℓ−y0) − pb×x²／2 ＋ a×x³／3", HAlign::Left);
    w.Put(At("A", r182) + ":" + At("G", r182), "＝", HAlign::Right);
    w.Value(Z(rs::kZsRB[3], o), 5);
    w.Note(At("M", r182), 1, "×");
    w.Value(Z(rs::kZsY0[1], o), 5, "0.000");
    w.Note(At("S", r182), 1, "−");
    w.Value(Z(rs::kZsMomentBelow[1], o), 5);
    w.Note(At("Y", r182), 1, "+");
    w.Value(Z(rs::kZsSumBelow[3], o), 5);
    w.Note(At("AE", r182), 2, "×(");
    w.Value(Z(rs::kZsSpan[0], o), 5);
    w.Note(At("AL", r182), 1, "−");
    w.Value(Z(rs::kZsY0[2], o), 3, "0.000");
    w.Note(At("AP", r182), 1, ")", HAlign::Left);
    const int r184 = 184 + o;
    w.Note(At("J", r184), 1, "−");
    w.Value(Z(rs::kZsPressureBottom[3], o), 5, kOne);
    w.Note(At("P", r184), 1, "×");
    w.Value(Z(rs::kZsX[2], o), 5, "0.000");
    w.Note(At("V", r184), 3, "²／2", HAlign::Left);
    w.Note(At("Y", r184), 1, "+");
    w.Value(Z(rs::kZsA[2], o), 5);
    w.Note(At("AE", r184), 1, "×");
    w.Value(Z(rs::kZsX[3], o), 5, "0.000");
    w.Note(At("AK", r184), 3, "³／3", HAlign::Left);
    const int r186 = 186 + o;
    w.Put(At("A", r186) + ":" + At("G", r186), "M_{max} ＝", HAlign::Left, 0, true);
    w.Value(Z(rs::kZsMmax[0], o), 5);
    w.Note(At("M", r186), 4, "kN・m/m", HAlign::Left);
    // A double line under M_max, from its value cell to L, marks the result.
    w.sheet().setBorder(Z(rs::kZsMmax[0], o) + ":" + At("L", r186), BorderIndex::EdgeBottom,
                        office::Border{LineStyle::Double, office::kAutomatic});
}

void ReactionSheet(office::Workbook& book)
{
    // 304 rows of 19 points.
    Sheet& s = PagedSheet(book, rs::kSheet, rs::kRowsPerPage, 304, 19.0);
    Columns(s, "A", "AO", 1.2);
    // Wide enough for a moment of five digits and two decimals at the body size.
    Columns(s, rs::kMoment, rs::kMoment, 7.5);
    // Right of the tables: nothing, and the closing lines that reach here stay out of sight.
    Columns(s, "AQ", rs::kBorderTo, 0);
    // Captions end at the moment column, the last column of the tables.
    Writer w(s, 9.0, rs::kMoment);
    w.Put("A1:AK1", "支点反力及び曲げモーメント", HAlign::Left, 13, true);
    w.Put("A3:AP3", "前面矢板を，タイ材取付点と海底面を支点とする単純ばりとし，海底面より上の主働側の");
    // The second line of the load wording starts at a layout cell and ends at AP.
    w.Put(std::string(rs::kLoadWording) + ":AP4", rs::kLoadWordingPort);
    w.Put("A7:E7", "ℓ ＝", HAlign::Left);
    w.Value(rs::kSpan, 5);
    w.Note("K7", 25, "m（タイ材取付点から海底面まで）", HAlign::Left);

    ReactionHeader(w, 8, "■ 常時　荷重とタイ材取付点まわりのモーメント");
    // Entries before the page jump: (kJumpFrom − kFirstRow) / 2, numbered from 1. After the jump,
    // two more are numbered from 14.
    ReactionEntries(w, rs::kFirstRow[0], (rs::kJumpFrom[0] - rs::kFirstRow[0]) / 2, 1);
    ReactionHeader(w, rs::kJumpTo[0] - 4, "■ 常時（続き）");
    ReactionEntries(w, rs::kJumpTo[0], 2, 14);
    ReactionBlock(w, 0);

    // The seismic header is fixed at row 78. Six entries numbered from 17 follow its jump.
    ReactionHeader(w, 78, "■ 地震時　荷重とタイ材取付点まわりのモーメント");
    ReactionEntries(w, rs::kFirstRow[1], (rs::kJumpFrom[1] - rs::kFirstRow[1]) / 2, 1);
    ReactionHeader(w, rs::kJumpTo[1] - 4, "■ 地震時（続き）");
    ReactionEntries(w, rs::kJumpTo[1], 6, 17);
    ReactionBlock(w, 1);

    // The ordinary and the seismic zero-shear blocks share one layout, set apart by the seismic
    // offset.
    ZeroShearBlock(w, 0);
    ZeroShearBlock(w, 1);

    // Port-standard factors.
    w.Caption(230, "■ 港湾基準による補正（矢板壁のたわみ性 ω×l_{h} による）");
    AddPicture(s, "Object 1", "C232",
               RenderFormula({"M_{max}' = M_{max} (3.8625 X + 0.2255) ，地震時 (4.5647 X + 0.1329)",
                              "A_p' = A_p (1.8259 X + 0.6232) ，地震時 (2.3174 X + 0.5514)",
                              "X = (ω l_h)^{-0.2}"},
                             9.5), 4, 2);
    // The order matches kFactorCells: moment ordinary, moment seismic, then tie reaction ordinary
    // and seismic. i < 2 picks the moment label and unit.
    const char* labels[4] = {"曲げモーメント（常時）", "曲げモーメント（地震時）", "タイ材取付点反力（常時）",
                             "タイ材取付点反力（地震時）"};
    for (int i = 0; i < 4; ++i) {
        const rs::FactorCells& f = rs::kFactorCells[i];
        const int r = RowOf(f.omegaKh);
        w.Put(At("A", r - 1) + ":" + At("T", r - 1), labels[i], HAlign::Left, 0, true);
        w.Put(At("A", r) + ":" + At("L", r), "補正係数（ω×l_{h} ＝", HAlign::Left);
        w.Value(f.omegaKh, 5);
        w.Note(At("R", r), 8, "）　f ＝", HAlign::Right);
        // Factors show four places, both where derived and where used.
        w.Value(f.factor[0], 5, "0.0000");
        w.Put(At("A", r + 1) + ":" + At("G", r + 1), i < 2 ? "M_{max} ＝" : "A_{p} ＝", HAlign::Left);
        w.Value(f.factor[1], 4, "0.0000");
        w.Note(At("L", r + 1), 1, "×");
        w.Value(f.before, 5);
        w.Note(At("R", r + 1), 1, "＝");
        w.Value(f.after, 5);
        w.Note(At("X", r + 1), 4, i < 2 ? "kN・m/m" : "kN/m", HAlign::Left);
    }

    // Stress check.
    w.Caption(270, "■ 前面矢板の応力度照査");
    // A label in A–O and a field at the layout cell. A null format makes the field text.
    const struct {
        const char* cell;
        const char* label;
        const char* unit;
        const char* format;
        int width;
    } items[] = {
        {rs::kPileText, "使用矢板", "", nullptr, 19},
        {rs::kPileGrade, "材質", "", nullptr, 8},
        {rs::kAllowNormal, "許容曲げ応力度 σ_{a}（常時）", "N/mm²", kWhole, 5},
        {rs::kAllowSeismic, "許容曲げ応力度 σ_{a}（地震時）", "N/mm²", kWhole, 5},
        {rs::kCorrosion, "腐食代（片面）", "mm", nullptr, 5},
        {rs::kModulus, "断面係数 Z（腐食後）", "cm³/m", kWhole, 5},
        {rs::kJoint, "継手", "", nullptr, 19},
    };
    for (const auto& item : items) {
        const int r = RowOf(item.cell);
        w.Put(At("A", r) + ":" + At("O", r), item.label, HAlign::Left);
        if (item.format)
            w.Value(item.cell, item.width, item.format);
        else
            w.TextField(item.cell, item.width, item.cell == rs::kCorrosion ? HAlign::Right : HAlign::Left);
        if (*item.unit)
            w.Note(At(Col(ColOf("P") + item.width), RowOf(item.cell)), 4, item.unit, HAlign::Left);
    }
    // One stress check for each case, each with a bold label row above its σ line.
    for (int c = 0; c < 2; ++c) {
        const rs::StressCells& k = rs::kStress[c];
        const int r = RowOf(k.moment);
        w.Put(At("A", r - 1) + ":" + At("T", r - 1), c == 0 ? "常時" : "地震時", HAlign::Left, 0, true);
        w.Put(At("A", r) + ":" + At("G", r), "σ ＝ M_{max}／Z ＝", HAlign::Left);
        w.Value(k.moment, 5);
        // ×10³ converts units: M in kN·m/m over Z in cm³/m gives N/mm² times 10³, since 1 kN·m is
        // 10⁶ N·mm and 1 cm³ is 10³ mm³.
        w.Note(At("M", r), 5, "×10³ ／");
        w.Value(k.modulus, 5, kWhole);
        w.Put(At("A", r + 1) + ":" + At("G", r + 1), "＝", HAlign::Right);
        w.Value(k.stress, 5, kOne);
        w.Note(At("M", r + 1), 4, "N/mm²", HAlign::Left);
        // The comparison sign and the verdict are text fields the step fills.
        w.TextField(k.sign, 2);
        w.Note(At("S", r + 1), 3, "σ_{a} ＝", HAlign::Right);
        w.Value(k.allow, 5, kWhole);
        w.Note(At("AA", r + 1), 4, "N/mm²", HAlign::Left);
        w.TextField(k.verdict, 4);
    }
}

}  // namespace

// Adds the three sheets in this order: moment, embedment, reaction.
void AddEmbedmentSheets(office::Workbook& book)
{
    MomentSheet(book);
    EmbedmentSheet(book);
    ReactionSheet(book);
}

}  // namespace tmpl
