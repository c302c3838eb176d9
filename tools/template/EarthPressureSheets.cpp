// The earth-pressure sheets: the conditions and formulas sheet (its own
// source) and the result sheets of the ordinary and the seismic case.
//
// The result sheets are laid out by the program after they are filled: rows
// a table did not use are deleted, the clay and hydrodynamic column blocks
// are deleted when they do not apply, and the passive table is cut and
// pasted up under the active one. Therefore:
//   - every column has the same narrow width, so a value block that moves
//     left lands on columns of the same width; a field is a block of 3 to 5
//     columns merged per row;
//   - the last field of each table (the anchor column: the total, or the
//     passive pressure) is a single unmerged column, because the deletion of
//     the unused rows ends at that column and a merge may not straddle it;
//     the columns where those single cells end up after the deletions are
//     made wide enough for a number;
//   - every row below the title has the same height, because blocks moved by
//     cut and paste or partial deletions take the height of their new rows;
//   - nothing lies right of a table in its rows.

#include "Sheets.h"
#include "TemplateKit.h"

#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/core/ResultSheetsLayout.h"
#include "office/CellAddress.h"
#include "office/cad/ShapeDrawingHost.h"

#include <string>
#include <vector>

namespace tmpl {

namespace {

namespace layout = earth_pressure::result_sheets;
namespace normal = earth_pressure::result_sheets::normal;
namespace seismic = earth_pressure::result_sheets::seismic;
using office::BorderIndex;
using office::CellFormat;
using office::CellRange;
using office::ColumnName;
using office::ColumnNumber;
using office::HAlign;
using office::LineStyle;
using office::VAlign;

constexpr double kNarrow = 1.125;    // characters: one grid column, narrow enough for a readable scale
constexpr double kWide = 6.0;        // a single column that shows a number
constexpr double kFixed = 1.8;       // columns left of every deletion
constexpr double kBodyFont = 9.0;
constexpr double kUnitFont = 8.0;

constexpr const char* kLevel = "+0.00;-0.00;\"±\"0.00";
constexpr const char* kTwo = "0.00";
constexpr const char* kOne = "0.0";
// The earth-pressure coefficient K: p = K·σv is computed from it to four places.
constexpr const char* kFour = "0.0000";

// How a field takes the two sheet rows of a record.
enum class Take {
    TopOnly,   // one value for the record: merged over both rows
    Both,      // a value at the top and one at the bottom
    Anchor     // like Both, but a single unmerged column
};

struct Field {
    layout::Span at;     // first and last column (the same for an anchor)
    const char* caption;
    const char* unit;
    const char* format;  // nullptr: text
    Take take;
};

const office::Border kThin{LineStyle::Thin, office::kAutomatic};
const office::Border kHair{LineStyle::Hair, office::kAutomatic};

std::string Ref(const char* col, int row) { return std::string(col) + std::to_string(row); }

std::string Range(const char* c1, int r1, const char* c2, int r2) { return Ref(c1, r1) + ":" + Ref(c2, r2); }

void Format(Sheet& s, const std::string& range, double size, HAlign h, bool wrap = false, bool bold = false)
{
    s.updateFormat(range, [&](CellFormat& f) {
        f.font.size = size;
        f.font.bold = bold;
        f.horizontal = h;
        f.vertical = VAlign::Center;
        f.wrapText = wrap;
    });
}

void Box(Sheet& s, const std::string& range) { s.setOutline(office::ParseRange(range), kThin); }

// A box without its left edge: an edge is kept by one of the two cells
// beside it, and the anchor column's neighbour must keep its right edge,
// because it becomes the table's right edge when the anchor column goes.
void BoxOpenLeft(Sheet& s, const std::string& range)
{
    for (BorderIndex side : {BorderIndex::EdgeTop, BorderIndex::EdgeBottom, BorderIndex::EdgeRight})
        s.setBorder(range, side, kThin);
}

void MergeCaption(Sheet& s, const std::string& range, const char* text, bool openLeft = false)
{
    const CellRange r = office::ParseRange(range);
    if (r.rowCount() > 1 || r.columnCount() > 1)
        s.merge(range);
    if (*text)
        s.setValue(r.top, r.left, office::CellValue::Scripted(text));
    Format(s, range, kBodyFont, HAlign::Center, true);
    if (openLeft)
        BoxOpenLeft(s, range);
    else
        Box(s, range);
}

// Each vertical line between two fields is kept as the right edge of the
// field on its left, so that it stays when a block of fields on its right is
// deleted and the next block moves in.
void KeepRightEdges(Sheet& s, int first, int last, const std::vector<Field>& fields)
{
    s.setBorder(Range("A", first, "B", last), BorderIndex::EdgeRight, kThin);
    for (const Field& f : fields)
        s.setBorder(Range(f.at.first, first, f.at.last, last), BorderIndex::EdgeRight, kThin);
}

// Caption rows first..last-1 and the unit row `last` of a table.
// `groups` are captions over several fields, put in the first caption row.
struct Group {
    const char* first;
    const char* last;
    const char* caption;
};

void Header(Sheet& s, int first, int last, const std::vector<Field>& fields, const std::vector<Group>& groups)
{
    MergeCaption(s, Range("A", first, "B", last), "");
    for (const Field& f : fields) {
        bool grouped = false;
        for (const Group& g : groups)
            if (ColumnNumber(f.at.first) >= ColumnNumber(g.first) && ColumnNumber(f.at.last) <= ColumnNumber(g.last))
                grouped = true;
        const bool anchor = f.take == Take::Anchor;
        MergeCaption(s, Range(f.at.first, grouped ? first + 1 : first, f.at.last, last - 1), f.caption, anchor);
        MergeCaption(s, Range(f.at.first, last, f.at.last, last), f.unit, anchor);
        Format(s, Range(f.at.first, last, f.at.last, last), kUnitFont, HAlign::Center);
    }
    for (const Group& g : groups)
        MergeCaption(s, Range(g.first, first, g.last, first), g.caption);
    KeepRightEdges(s, first, last, fields);
}

// The cells of `records` records from sheet row `first`: merges, formats
// and lines. `rowOf(k)` gives the top sheet row of record k.
template <typename RowOf>
void Body(Sheet& s, int records, RowOf rowOf, const std::vector<Field>& fields)
{
    for (int k = 0; k < records; ++k) {
        const int e = rowOf(k);
        // Which end of the record a line of numbers belongs to.
        MergeCaption(s, Range("A", e, "B", e), "上");
        MergeCaption(s, Range("A", e + 1, "B", e + 1), "下");
        s.setBorder(Range("A", e, "B", e), BorderIndex::EdgeBottom, kHair);
        for (const Field& f : fields) {
            const std::string top = Range(f.at.first, e, f.at.last, e);
            const std::string bottom = Range(f.at.first, e + 1, f.at.last, e + 1);
            const std::string both = Range(f.at.first, e, f.at.last, e + 1);
            if (f.take == Take::TopOnly) {
                s.merge(both);
            } else if (f.take == Take::Both) {
                s.merge(top);
                s.merge(bottom);
            }
            const HAlign h = f.format ? HAlign::Right : HAlign::Center;
            Format(s, both, kBodyFont, h);
            if (f.format)
                NumberFormat(s, both, f.format);
            if (f.take == Take::Anchor)
                BoxOpenLeft(s, both);
            else
                Box(s, both);
            if (f.take != Take::TopOnly)
                s.setBorder(top, BorderIndex::EdgeBottom, kHair);
        }
        KeepRightEdges(s, e, e + 1, fields);
    }
}

void TableBody(Sheet& s, const layout::TablePart& part, const std::vector<Field>& fields)
{
    Body(s, part.records, [&part](int k) { return part.firstRow + 2 * k; }, fields);
}

// The title row also marks the right edge of the widest table, so every
// layout of the sheet prints at the same scale.
void SheetTitle(Sheet& s, const char* text, const char* note, const char* lastColumn)
{
    s.setRowHeight(1, 21.0);
    Text(s, "A1", text, 14.0, true);
    Text(s, "AH1", note, kBodyFont);
    s.updateFormat(Ref(lastColumn, 1), [](CellFormat& f) { f.font.size = kBodyFont; });
}

void Caption(Sheet& s, int row, const char* text) { Text(s, Ref("A", row), text, 10.0, true); }

void Figure(Sheet& s, const char* cell, double widthPt, double heightPt)
{
    office::ShapeAnchor anchor;
    anchor.from = office::ParseCellRef(cell);
    anchor.widthPt = widthPt;
    anchor.heightPt = heightPt;
    s.addShape(office::cad::MakeEmbeddedDrawingShape("オブジェクト 1", anchor));
}

void Landscape(Sheet& s)
{
    s.pageSetup.orientation = office::Orientation::Landscape;
    s.pageSetup.topMargin = s.pageSetup.bottomMargin = 0.55;
    s.pageSetup.headerMargin = s.pageSetup.footerMargin = 0.25;
    s.pageSetup.leftMargin = s.pageSetup.rightMargin = 0.4;
}

// ------------------------------------------------------------ 常時

// Fields common to both cases, columns C to AL.
std::vector<Field> CommonFields()
{
    return {
        {layout::kLevel, "標高", "m", kLevel, Take::Both},
        {layout::kThickness, "層厚", "m", kTwo, Take::TopOnly},
        {layout::kSoil, "土質", "", nullptr, Take::TopOnly},
        {layout::kUnitWeight, "単位体積\n重量 γ", "kN/m³", kOne, Take::TopOnly},
        {layout::kFriction, "内部摩擦角\nφ", "°", kOne, Take::TopOnly},
        {layout::kWallFriction, "壁面摩擦角\nδ", "°", kOne, Take::TopOnly},
        {layout::kCohesion, "粘着力 c", "kN/m²", kOne, Take::Both},
        {layout::kGammaH, "γ・h", "kN/m²", kTwo, Take::TopOnly},
        {layout::kStress, "鉛直応力\nσv", "kN/m²", kTwo, Take::Both},
    };
}

void NormalSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, earth_pressure::kNormalSheet);
    Landscape(s);
    Columns(s, "A", "BN", kNarrow);
    Columns(s, "C", "Y", kFixed);
    // Where the single total and passive-pressure cells stand, with and
    // without the clay columns.
    for (const char* c : {"BJ", "AX", "AR", "AN"})
        Columns(s, c, c, kWide);
    s.defaultRowHeight = 11.25;
    Rows(s, 2, 132, 11.25);
    SheetTitle(s, "土圧計算（常時）", "土圧強度の単位：kN/m²", normal::kLastColumn);

    std::vector<Field> active = CommonFields();
    active.push_back({normal::kCoefficient, "土圧係数\nK", "", kFour, Take::TopOnly});
    active.push_back({normal::kClayPressure, "σv−2c", "kN/m²", kOne, Take::Both});
    active.push_back({normal::kClayFloor, "下限値", "kN/m²", kOne, Take::Both});
    active.push_back({normal::kPressure, "主働土圧\np", "kN/m²", kOne, Take::Both});
    active.push_back({normal::kResidualWater, "残留水圧\npw", "kN/m²", kOne, Take::Both});
    active.push_back({normal::kTotal, "合計", "kN/m²", kOne, Take::Anchor});
    Caption(s, normal::kActiveCaptionRow, "■ 主働土圧");
    Header(s, normal::kActive.headerFirst, normal::kActive.headerLast, active,
           {{normal::kClayPressure.first, normal::kClayFloor.last, "粘性土"}});
    TableBody(s, normal::kActive, active);

    std::vector<Field> passive = CommonFields();
    passive.push_back({normal::kCoefficient, "土圧係数\nK", "", kFour, Take::TopOnly});
    passive.push_back({normal::kPassivePressure, "受働\n土圧 p", "kN/m²", kOne, Take::Anchor});
    Caption(s, normal::kPassiveCaptionRow, "■ 受働土圧");
    Header(s, normal::kPassive.headerFirst, normal::kPassive.headerLast, passive, {});
    TableBody(s, normal::kPassive, passive);

    Figure(s, normal::kFigureCell, 590.0, 465.0);
    PageBreakAfter(s, normal::kPagePartRows);
    PageBreakAfter(s, 2 * normal::kPagePartRows);
}

// ------------------------------------------------------------ 地震時

void SeismicSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, earth_pressure::kSeismicSheet);
    Landscape(s);
    Columns(s, "A", "CE", kNarrow);
    Columns(s, "C", "Y", kFixed);
    // Where the single total and passive-pressure cells stand after the
    // standard's and the clay deletions.
    for (const char* c : {"BR", "BF", "AV", "AR"})
        Columns(s, c, c, kWide);
    s.defaultRowHeight = 15.0;
    Rows(s, 2, 150, 15.0);
    SheetTitle(s, "土圧計算（地震時）", "土圧強度の単位：kN/m²", seismic::kLastColumn);

    std::vector<Field> active = CommonFields();
    active.push_back({seismic::kSeismicCoeff, "震度 k'", "", kTwo, Take::Both});
    active.push_back({seismic::kCoefficient, "土圧係数\nK", "", kFour, Take::TopOnly});
    active.push_back({seismic::kClayPressure, "粘性土の土圧", "kN/m²", kOne, Take::Both});
    active.push_back({seismic::kClayFloor, "下限値", "kN/m²", kOne, Take::Both});
    active.push_back({seismic::kPressure, "主働土圧\np", "kN/m²", kOne, Take::Both});
    active.push_back({seismic::kResidualWater, "残留水圧\npw", "kN/m²", kOne, Take::Both});
    active.push_back({seismic::kHydro, "動水圧\npd", "kN/m²", kOne, Take::Both});
    active.push_back({seismic::kTotalWithoutHydro, "合計", "kN/m²", kOne, Take::Both});
    active.push_back({seismic::kTotal, "合計", "kN/m²", kOne, Take::Anchor});
    const std::vector<Group> groups = {{seismic::kClayPressure.first, seismic::kClayFloor.last, "粘性土"}};

    // The active table over its page parts, each under its own captions.
    Caption(s, seismic::kActiveCaptionRow, "■ 主働土圧");
    for (const layout::TablePart& part : seismic::kActiveParts) {
        // A page the table goes on to says so above its heads (the run
        // deletes the page part with it where the table ends sooner).
        if (part.headerFirst != seismic::kActiveParts[0].headerFirst)
            Caption(s, part.headerFirst - 1, "■ 主働土圧（続き）");
        Header(s, part.headerFirst, part.headerLast, active, groups);
        TableBody(s, part, active);
    }

    std::vector<Field> passive = CommonFields();
    passive.push_back({seismic::kSeismicCoeff, "震度 k'", "", kTwo, Take::Both});
    passive.push_back({seismic::kCoefficient, "土圧係数\nK", "", kFour, Take::TopOnly});
    passive.push_back({seismic::kPassivePressure, "受働\n土圧 p", "kN/m²", kOne, Take::Anchor});
    Caption(s, seismic::kPassiveCaptionRow, "■ 受働土圧");
    Header(s, seismic::kPassive.headerFirst, seismic::kPassive.headerLast, passive, {});
    TableBody(s, seismic::kPassive, passive);

    Figure(s, seismic::kFigureCell, 590.0, 465.0);
    for (int part = 1; part <= 4; ++part)
        PageBreakAfter(s, part * seismic::kPagePartRows);
}

}  // namespace

void AddEarthPressureSheets(office::Workbook& book)
{
    const int first = book.sheetCount();
    AddConditionsAndFormulasSheet(book);
    NormalSheet(book);
    SeismicSheet(book);
    RequireSheetsOfList(book, first, {std::begin(earth_pressure::kReportSheets), std::end(earth_pressure::kReportSheets)});
}

}  // namespace tmpl
