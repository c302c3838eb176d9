/*
 * Writes an earth-pressure run into a workbook template and then trims its layout.
 * FillEarthPressureTemplate opens the template and, for the ordinary (c 0) and then the seismic (c
 * 1) sheet, shows the sheet and writes its active (s 0) and passive (s 1) tables record by record
 * as batches of SheetEdits. It then draws that case's figure and returns, for each table, the cell
 * just below its last record. LayoutEarthPressureResultSheets must run afterwards with those ends.
 * It removes each table's unused template rows, the columns the run does not need and the empty
 * page parts, moves a passive table up where it fits, and sets the page breaks again.
 */
#include "earth_pressure/ResultSheets.h"

#include "earth_pressure/PressureFigure.h"
#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/ReportSheets.h"
#include "earth_pressure/core/ResultSheetsLayout.h"
#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "shell/WorkbookSession.h"
#include "shell/core/SheetEdits.h"

#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

using earth_pressure::EarthPressureRecords;
using earth_pressure::EarthPressureRow;

namespace layout = earth_pressure::result_sheets;
namespace normal = earth_pressure::result_sheets::normal;
namespace seismic = earth_pressure::result_sheets::seismic;
using earth_pressure::kNormalSheet;
using earth_pressure::kSeismicSheet;
using sheet_edits::EditValue;
using sheet_edits::SheetEdits;
using sheet_edits::ShiftDirection;

// Cell("C", 12) gives "C12"; the Span overload uses the span's first column.
std::string Cell(const char* column, int row) { return std::string(column) + std::to_string(row); }
std::string Cell(const layout::Span& field, int row) { return Cell(field.first, row); }

// The four ends are stored flat at index c + 2·s: ordinary active 0, seismic active 1, ordinary
// passive 2, seismic passive 3.
std::string& CellRef(ResultTableEnds& ends, int c, int s) { return ends[static_cast<std::size_t>(c + 2 * s)]; }
const std::string& CellRef(const ResultTableEnds& ends, int c, int s)
{
    return ends[static_cast<std::size_t>(c + 2 * s)];
}

// The number after the column letter of a table end ("A57" -> 57).
int EndRow(const ResultTableEnds& ends, int c, int s)
{
    const std::string& ref = CellRef(ends, c, s);
    // An end that was never written is shorter than two characters and is refused before parsing.
    // The parse assumes a one-letter column, which the ends written by WriteTable (column A) keep.
    if (ref.size() < 2)
        throw std::runtime_error("the earth-pressure sheets have not been written");
    return std::stoi(ref.substr(1));
}

// A range whose first row lies below its last belongs to a table that was
// filled to its last row: there is nothing left to remove, and normalising
// the range would take the table's last record with it.
bool RowsReversed(std::string_view range)
{
    const std::size_t colon = range.find(':');
    if (colon == std::string_view::npos)
        return false;
    const office::CellRef first = office::ParseCellRef(range.substr(0, colon));
    const office::CellRef last = office::ParseCellRef(range.substr(colon + 1));
    // For example, an end on row 41 with its anchor on row 40 counts as reversed, and the delete
    // or border clear is skipped.
    return first.row > last.row;
}

void DeleteUnlessReversed(SheetEdits& out, const std::string& range, ShiftDirection direction)
{
    if (!RowsReversed(range))
        out.DeleteRange(range, direction);
}

void ClearBordersUnlessReversed(SheetEdits& out, const std::string& range)
{
    if (!RowsReversed(range))
        out.ClearBorders(range);
}

// Cuts a block of the sheet and pastes it with its top-left corner at
// column A of the target row.
void MoveBlock(SheetEdits& out, const std::string& source, int targetRow)
{
    out.CutPaste(source, Cell("A", targetRow));
}

// The first character of the soil type: 砂 or 粘.
std::string FirstCharacter(const std::string& text)
{
    if (text.empty())
        return {};
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    // The byte length of the first UTF-8 character comes from its lead byte: below 0x80 one byte,
    // below 0xE0 two, below 0xF0 three, otherwise four. 砂 takes three. The min guards text cut
    // short.
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, std::min(n, text.size()));
}

bool IsSand(const EarthPressureRow& row) { return row.Soil == earth_pressure::SoilType::Sand; }

EditValue SandOnly(const EarthPressureRow& row, double v)
{
    // Sand rows get their friction values and "-" in the cohesion columns; clay rows get the
    // reverse through ClayOnly.
    return IsSand(row) ? EditValue(v) : EditValue("-");
}

EditValue ClayOnly(const EarthPressureRow& row, double v)
{
    return IsSand(row) ? EditValue("-") : EditValue(v);
}

EditValue CoefficientOrDash(double k)
{
    // A coefficient of exactly 0 is written as "-".
    return k == 0.0 ? EditValue("-") : EditValue(k);
}

// Columns C to AH, the same on both sheets.
void WriteCommonColumns(SheetEdits& out, const EarthPressureRow& row, int e)
{
    out.Set(Cell(layout::kLevel, e), row.TopLevel);
    // Each record takes two sheet rows: row e holds top values and row e + 1 bottom values.
    // Single-valued columns are written on row e only.
    out.Set(Cell(layout::kLevel, e + 1), row.BottomLevel);
    out.Set(Cell(layout::kThickness, e), row.Thickness);
    out.Set(Cell(layout::kSoil, e), FirstCharacter(earth_pressure::SoilTypeText(row.Soil)));
    out.Set(Cell(layout::kUnitWeight, e), row.UnitWeight);
    out.Set(Cell(layout::kFriction, e), SandOnly(row, row.FrictionAngle));
    out.Set(Cell(layout::kWallFriction, e), SandOnly(row, row.WallAngle));
    out.Set(Cell(layout::kCohesion, e), ClayOnly(row, row.CohesionTop));
    out.Set(Cell(layout::kCohesion, e + 1), ClayOnly(row, row.CohesionBottom));
    out.Set(Cell(layout::kGammaH, e), row.GammaH);
    out.Set(Cell(layout::kStress, e), row.StressTop);
    out.Set(Cell(layout::kStress, e + 1), row.StressBottom);
}

// Where the active side's pressures stand on a sheet.
struct ActivePressureColumns {
    const layout::Span& clayPressure;
    const layout::Span& clayFloor;
    const layout::Span& pressure;
    const layout::Span& residualWater;
};

// The active side's cohesive pressure and its floor, the earth pressure and
// the residual water pressure of a record, at the top and the bottom.
void WriteActivePressures(SheetEdits& out, const EarthPressureRow& row, int e, bool fishingPort, const ActivePressureColumns& at)
{
    out.Set(Cell(at.clayPressure, e), ClayOnly(row, row.ClayPressureTop));
    out.Set(Cell(at.clayPressure, e + 1), ClayOnly(row, row.ClayPressureBottom));
    // The clay floor is written only under the fishing-port standard; otherwise both cells read
    // "-" even for clay rows.
    out.Set(Cell(at.clayFloor, e), fishingPort ? ClayOnly(row, row.ClayFloorTop) : EditValue("-"));
    out.Set(Cell(at.clayFloor, e + 1), fishingPort ? ClayOnly(row, row.ClayFloorBottom) : EditValue("-"));
    out.Set(Cell(at.pressure, e), row.PressureTop);
    out.Set(Cell(at.pressure, e + 1), row.PressureBottom);
    out.Set(Cell(at.residualWater, e), row.ResidualWaterTop);
    out.Set(Cell(at.residualWater, e + 1), row.ResidualWaterBottom);
}

void WriteNormalRecord(SheetEdits& out, const EarthPressureRow& row, int s, int e, bool fishingPort)
{
    WriteCommonColumns(out, row, e);
    out.Set(Cell(normal::kCoefficient, e), CoefficientOrDash(row.PressureCoeff));
    if (s == 0) {
        WriteActivePressures(out, row, e, fishingPort,
                             {normal::kClayPressure, normal::kClayFloor, normal::kPressure, normal::kResidualWater});
        out.Set(Cell(normal::kTotal, e), row.TotalTop);
        out.Set(Cell(normal::kTotal, e + 1), row.TotalBottom);
    } else {
        out.Set(Cell(normal::kPassivePressure, e), row.PressureTop);
        out.Set(Cell(normal::kPassivePressure, e + 1), row.PressureBottom);
    }
}

void WriteSeismicRecord(SheetEdits& out, const EarthPressureRow& row, int s, int e, earth_pressure::DesignStandard standard)
{
    const bool fishingPort = standard == earth_pressure::DesignStandard::FishingPort;
    WriteCommonColumns(out, row, e);
    out.Set(Cell(seismic::kSeismicCoeff, e), row.SeismicCoeff);
    out.Set(Cell(seismic::kSeismicCoeff, e + 1), row.SeismicCoeff);
    out.Set(Cell(seismic::kCoefficient, e), CoefficientOrDash(row.PressureCoeff));
    if (s == 0) {
        const bool port = standard == earth_pressure::DesignStandard::Port;
        WriteActivePressures(out, row, e, fishingPort,
                             {seismic::kClayPressure, seismic::kClayFloor, seismic::kPressure, seismic::kResidualWater});
        // Hydrodynamic pressure is written only under the Port standard. The total goes to kTotal
        // there and to kTotalWithoutHydro otherwise, matching the columns LayOutSeismicSheet later
        // deletes for each standard.
        if (port) {
            out.Set(Cell(seismic::kHydro, e), row.HydroTop);
            out.Set(Cell(seismic::kHydro, e + 1), row.HydroBottom);
        }
        const layout::Span& total = port ? seismic::kTotal : seismic::kTotalWithoutHydro;
        out.Set(Cell(total, e), row.TotalTop);
        out.Set(Cell(total, e + 1), row.TotalBottom);
    } else {
        out.Set(Cell(seismic::kPassivePressure, e), row.PressureTop);
        out.Set(Cell(seismic::kPassivePressure, e + 1), row.PressureBottom);
    }
}

// The seismic active table runs on over three page parts.
int NextRecordRow(int c, int s, int e)
{
    if (c == 1 && s == 0) {
        const auto& parts = seismic::kActiveParts;
        // When e is the last record row of an active part that has a following part, the next
        // record starts at that part's first row. Every other record, including one in the last
        // part, goes two rows down.
        for (std::size_t k = 0; k + 1 < std::size(parts); ++k)
            if (e == parts[k].lastRecordRow())
                return parts[k + 1].firstRow;
    }
    return e + 2;
}

// Writes table (c, s) and returns its end.
std::string WriteTable(SheetEdits& out, const EarthPressureRecords& run, int c, int s)
{
    const earth_pressure::DesignStandard standard = run.Vars.Standard;
    const bool fishingPort = standard == earth_pressure::DesignStandard::FishingPort;
    // The first record row is parsed back from SelectResultRowText, so the table starts at the
    // template's first record row.
    int e = std::stoi(SelectResultRowText(static_cast<std::int16_t>(c), static_cast<std::int16_t>(s)));
    const int n = run.Rows.RowCount(c, s);
    for (int r = 0; r <= n; ++r) {
        const EarthPressureRow& row = run.Rows.Row(c, s, r);
        if (c == 0)
            WriteNormalRecord(out, row, s, e, fishingPort);
        else
            WriteSeismicRecord(out, row, s, e, standard);
        // An active record whose top level equals the seabed level gets a double top border from
        // column A to the total column, across both its rows.
        if (s == 0 && row.TopLevel == run.Vars.SeabedLevel)
            out.SetTopBorderDouble(Cell("A", e) + ":" + Cell(c == 0 ? normal::kTotal : seismic::kTotal, e + 1));
        e = NextRecordRow(c, s, e);
    }
    // The end is column A of the row where a further record would start.
    return Cell("A", e);
}

// Manual page breaks stay on their rows when partial rows are deleted, so
// the sheet is paginated again on the page parts that the layout left:
// `parts` parts of `partRows` rows each, then the figure's page.
void SetPagePartBreaks(SheetEdits& out, int partRows, int parts)
{
    std::vector<int> pageStarts;
    for (int k = 1; k <= parts; ++k)
        pageStarts.push_back(k * partRows + 1);
    out.PageStarts(std::move(pageStarts));
}

SheetEdits LayOutNormalSheet(const EarthPressureRecords& run, const ResultTableEnds& ends)
{
    SheetEdits out{kNormalSheet, {}};
    for (int s = 0; s <= 1; ++s)
        DeleteUnlessReversed(out, CellRef(ends, 0, s) + ":" + SelectResultAnchorCell(0, s), ShiftDirection::Left);

    const int e00 = EndRow(ends, 0, 0);
    const int e01 = EndRow(ends, 0, 1);
    // Without clay in the ordinary case, the active clay columns and both cohesion columns go. The
    // closing rule under each table then ends at the narrower table's last column.
    if (!run.Rows.ClayPresent[0]) {
        out.DeleteRange(normal::kActiveClayColumns, ShiftDirection::Left);
        out.DeleteRange(normal::kActiveCohesionColumn, ShiftDirection::Left);
        out.DeleteRange(normal::kPassiveCohesionColumn, ShiftDirection::Left);
        out.SetTopBorderMedium(CellRef(ends, 0, 0) + ":" + Cell(normal::kActiveRuleEndWithoutClay, e00));
        out.SetTopBorderMedium(CellRef(ends, 0, 1) + ":" + Cell(normal::kPassiveRuleEndWithoutClay, e01));
    } else {
        out.SetTopBorderMedium(CellRef(ends, 0, 0) + ":" + Cell(normal::kActiveRuleEnd, e00));
        out.SetTopBorderMedium(CellRef(ends, 0, 1) + ":" + Cell(normal::kPassiveRuleEnd, e01));
    }

    // The passive table moves up under the active one when both fit on the
    // first page.
    const int page = normal::kPagePartRows;
    // The test reads e00 + (e01 − page) < page: the active end plus the passive rows below its
    // page start must fit in one page part. With page 60, e00 30 and e01 85, 30 + 85 − 60 = 55 <
    // 60, so the table moves.
    const bool moved = e00 + e01 - page < page;
    if (moved) {
        // Rows page + 1 through the passive end move to just below the active end, and the emptied
        // passive page is deleted. One page break is then set instead of two.
        MoveBlock(out, Cell("A", page + 1) + ":" + Cell(normal::kPassiveBlockLastColumn, e01), e00 + 1);
        out.DeleteRange(normal::kPassivePage, ShiftDirection::Up);
    }
    SetPagePartBreaks(out, page, moved ? 1 : 2);
    return out;
}

// Rows of page part k (0-based) of the seismic sheet, across all its columns.
std::string SeismicPagePart(int k)
{
    const int rows = seismic::kPagePartRows;
    // With 60 rows a part, part 1 is A61 through row 120 of the edge column.
    return Cell("A", k * rows + 1) + ":" + Cell(seismic::kEdgeColumn, (k + 1) * rows);
}

SheetEdits LayOutSeismicSheet(const EarthPressureRecords& run, const ResultTableEnds& ends)
{
    SheetEdits out{kSeismicSheet, {}};
    const int e10 = EndRow(ends, 1, 0);
    const int e11 = EndRow(ends, 1, 1);
    for (int s = 0; s <= 1; ++s) {
        const std::string unused = CellRef(ends, 1, s) + ":" + SelectResultAnchorCell(1, s);
        DeleteUnlessReversed(out, unused, ShiftDirection::Left);
        ClearBordersUnlessReversed(out, unused);
        out.SetTopBorderMedium(CellRef(ends, 1, s) + ":" +
                           (s == 0 ? Cell(seismic::kActiveRuleEnd, e10) : Cell(seismic::kPassiveRuleEnd, e11)));
    }

    if (run.Vars.Standard == earth_pressure::DesignStandard::Port) {
        out.DeleteRange(seismic::kTotalWithoutHydroColumns, ShiftDirection::Left);
    } else {
        out.DeleteRange(seismic::kTotalColumns, ShiftDirection::Left);
        out.DeleteRange(seismic::kHydroColumns, ShiftDirection::Left);
    }
    if (!run.Rows.ClayPresent[1]) {
        out.DeleteRange(seismic::kActiveClayColumns, ShiftDirection::Left);
        out.DeleteRange(seismic::kCohesionColumn, ShiftDirection::Left);
    }

    // Page parts of the active table that stayed empty, the last first.
    const auto& parts = seismic::kActiveParts;
    const int partCount = static_cast<int>(std::size(parts));
    int activeParts = partCount;
    // Trailing active parts that start at or below the active end are deleted from the last
    // backward, keeping at least one. Each deletion shifts the rows below it up by one part.
    while (activeParts > 1 && e10 <= parts[activeParts - 1].firstRow) {
        --activeParts;
        out.DeleteRange(SeismicPagePart(activeParts), ShiftDirection::Up);
    }

    // The passive table moves up into the page part where the active one
    // ended, when it fits there; the page it leaves goes.
    const int rows = seismic::kPagePartRows;
    // `removed` counts the rows already deleted above the passive table, so its template rows are
    // addressed that much higher.
    const int removed = (partCount - activeParts) * rows;
    // With 3 parts of 60 rows and 2 kept, the limit is (6 − 1)·60 = 300, so the passive table
    // moves when e10 + e11 < 300.
    const bool moved = e10 + e11 < (2 * partCount - (partCount - activeParts)) * rows;
    if (moved) {
        MoveBlock(out, Cell("A", seismic::kPassiveCaptionRow - removed) + ":" + Cell(seismic::kEdgeColumn, e11 - removed),
                  e10 + 1);
        out.DeleteRange(SeismicPagePart(activeParts), ShiftDirection::Up);
    }
    // The breaks cover the kept active parts, plus one more part for the passive table when it
    // stayed on its own page.
    SetPagePartBreaks(out, rows, activeParts + (moved ? 0 : 1));
    return out;
}

}  // namespace

std::string SelectResultRowText(std::int16_t c, std::int16_t s)
{
    if (c == 0)
        return std::to_string(s == 0 ? normal::kActive.firstRow : normal::kPassive.firstRow);
    return std::to_string(s == 0 ? seismic::kActiveParts[0].firstRow : seismic::kPassive.firstRow);
}

std::string SelectResultAnchorCell(std::int16_t c, std::int16_t s)
{
    if (c == 0)
        // The ordinary passive anchor keeps the leading blank it has always had.
        return s == 0 ? Cell(normal::kTotal, normal::kActive.lastRow())
                      : " " + Cell(normal::kPassivePressure, normal::kPassive.lastRow());
    // std::end(...)[-1] is the last active part, so the seismic active anchor lies on that part's
    // last row.
    return s == 0 ? Cell(seismic::kTotal, std::end(seismic::kActiveParts)[-1].lastRow())
                  : Cell(seismic::kPassivePressure, seismic::kPassive.lastRow());
}

std::string TemplatePath(const std::string& appFolder)
{
    return appFolder + "/Template/Razav.dat";
}

ResultTableEnds FillEarthPressureTemplate(WorkbookSession& session, const std::string& templatePath,
                                          const EarthPressureRecords& run,
                                          const std::function<void()>& advanceProgress)
{
    session.OpenWorkbook(templatePath);

    ResultTableEnds ends;
    // Each case shows and activates its sheet, writes the active table, then the passive table,
    // each applied as its own batch, then draws the figure. advanceProgress is called three times
    // per case, six times in all.
    for (int c = 0; c <= 1; ++c) {
        const char* sheet = c == 0 ? kNormalSheet : kSeismicSheet;
        SheetEdits shown{sheet, {}};
        shown.MarkRows(c == 0 ? normal::RowMarks() : seismic::RowMarks());
        shown.ShowAndActivate();
        session.Apply(shown);
        for (int s = 0; s <= 1; ++s) {
            advanceProgress();
            SheetEdits table{sheet, {}};
            CellRef(ends, c, s) = WriteTable(table, run, c, s);
            session.Apply(table);
        }
        advanceProgress();
        PinMainWindowOnTop();
        if (c == 0)
            DrawEarthPressureFigureNormal(session, run);
        else
            DrawEarthPressureFigureSeismic(session, run);
    }
    // The fill ends with the seismic sheet selected at A1.
    SheetEdits last{kSeismicSheet, {}};
    last.Select("A1");
    session.Apply(last);
    return ends;
}

void LayoutEarthPressureResultSheets(WorkbookSession& session, const EarthPressureRecords& run,
                                     const ResultTableEnds& ends)
{
    // The ends must come from FillEarthPressureTemplate for the same run, since every range here
    // is built from them and from the template's anchors.
    session.Apply(LayOutNormalSheet(run, ends));
    session.Apply(LayOutSeismicSheet(run, ends));
    // Both sheets open at their top, the seismic one active.
    for (const char* sheet : {kNormalSheet, kSeismicSheet}) {
        SheetEdits top{sheet, {}};
        top.Select("A1");
        session.Apply(top);
    }
}
