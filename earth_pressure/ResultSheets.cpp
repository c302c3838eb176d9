#include "earth_pressure/ResultSheets.h"

#include "earth_pressure/CadLink.h"
#include "earth_pressure/PressureFigure.h"
#include "earth_pressure/RunRecords.h"
#include "earth_pressure/core/ReportSheets.h"
#include "office/AccessLayer.h"
#include "office/CellAddress.h"
#include "office/ExcelApplication.h"
#include "shell/core/ProjectState.h"

#include <QProgressBar>

#include <stdexcept>
#include <vector>

namespace {

using earth_pressure::EarthPressureRow;
using earth_pressure::EarthPressureRows;
using earth_pressure::EarthPressureVars;

using earth_pressure::kNormalSheet;
using earth_pressure::kSeismicSheet;

std::string Cell(const char* column, int row) { return std::string(column) + std::to_string(row); }

std::string& CellRef(int c, int s) { return ResultCellRefs[static_cast<std::size_t>(c + 2 * s)]; }

// The number after the column letter of a table end ("A57" -> 57).
int EndRow(int c, int s)
{
    const std::string& ref = CellRef(c, s);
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
    return first.row > last.row;
}

void DeleteUnlessReversed(const std::string& range, std::string_view direction)
{
    if (!RowsReversed(range))
        DeleteRange(range, direction);
}

void ClearBordersUnlessReversed(const std::string& range)
{
    if (!RowsReversed(range))
        ClearRangeBorders(range);
}

// Cuts a block of the current sheet and pastes it with its top-left corner
// at column A of the target row.
void MoveBlock(const std::string& source, int targetRow)
{
    CutAndPasteRange(source, Cell("A", targetRow));
}

// The first character of the soil type: 砂 or 粘.
std::string FirstCharacter(const std::string& text)
{
    if (text.empty())
        return {};
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    const std::size_t n = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return text.substr(0, std::min(n, text.size()));
}

bool IsSand(const EarthPressureRow& row) { return row.Soil == earth_pressure::SoilType::Sand; }

office::CellValue SandOnly(const EarthPressureRow& row, double v)
{
    return IsSand(row) ? office::CellValue(v) : office::CellValue("-");
}

office::CellValue ClayOnly(const EarthPressureRow& row, double v)
{
    return IsSand(row) ? office::CellValue("-") : office::CellValue(v);
}

office::CellValue CoefficientOrDash(double k)
{
    return k == 0.0 ? office::CellValue("-") : office::CellValue(k);
}

// Columns C to AH, the same on both sheets.
void WriteCommonColumns(const EarthPressureRow& row, int e)
{
    SetCellValue(Cell("C", e), row.TopLevel);
    SetCellValue(Cell("C", e + 1), row.BottomLevel);
    SetCellValue(Cell("G", e), row.Thickness);
    SetCellValue(Cell("K", e), FirstCharacter(earth_pressure::SoilTypeText(row.Soil)));
    SetCellValue(Cell("N", e), row.UnitWeight);
    SetCellValue(Cell("R", e), SandOnly(row, row.FrictionAngle));
    SetCellValue(Cell("V", e), SandOnly(row, row.WallAngle));
    SetCellValue(Cell("Z", e), ClayOnly(row, row.CohesionTop));
    SetCellValue(Cell("Z", e + 1), ClayOnly(row, row.CohesionBottom));
    SetCellValue(Cell("AD", e), row.GammaH);
    SetCellValue(Cell("AH", e), row.StressTop);
    SetCellValue(Cell("AH", e + 1), row.StressBottom);
}

void WriteNormalRecord(const EarthPressureRow& row, int s, int e, bool fishingPort)
{
    WriteCommonColumns(row, e);
    SetCellValue(Cell("AM", e), CoefficientOrDash(row.PressureCoeff));
    if (s == 0) {
        SetCellValue(Cell("AR", e), ClayOnly(row, row.ClayPressureTop));
        SetCellValue(Cell("AR", e + 1), ClayOnly(row, row.ClayPressureBottom));
        SetCellValue(Cell("AV", e), fishingPort ? ClayOnly(row, row.ClayFloorTop) : office::CellValue("-"));
        SetCellValue(Cell("AV", e + 1), fishingPort ? ClayOnly(row, row.ClayFloorBottom) : office::CellValue("-"));
        SetCellValue(Cell("AZ", e), row.PressureTop);
        SetCellValue(Cell("AZ", e + 1), row.PressureBottom);
        SetCellValue(Cell("BE", e), row.ResidualWaterTop);
        SetCellValue(Cell("BE", e + 1), row.ResidualWaterBottom);
        SetCellValue(Cell("BJ", e), row.TotalTop);
        SetCellValue(Cell("BJ", e + 1), row.TotalBottom);
    } else {
        SetCellValue(Cell("AR", e), row.PressureTop);
        SetCellValue(Cell("AR", e + 1), row.PressureBottom);
    }
}

void WriteSeismicRecord(const EarthPressureRow& row, int s, int e, bool fishingPort)
{
    WriteCommonColumns(row, e);
    SetCellValue(Cell("AM", e), row.SeismicCoeff);
    SetCellValue(Cell("AM", e + 1), row.SeismicCoeff);
    SetCellValue(Cell("AQ", e), CoefficientOrDash(row.PressureCoeff));
    if (s == 0) {
        const bool port = EarthPressureVars.Standard == earth_pressure::DesignStandard::Port;
        SetCellValue(Cell("AV", e), ClayOnly(row, row.ClayPressureTop));
        SetCellValue(Cell("AV", e + 1), ClayOnly(row, row.ClayPressureBottom));
        SetCellValue(Cell("AZ", e), fishingPort ? ClayOnly(row, row.ClayFloorTop) : office::CellValue("-"));
        SetCellValue(Cell("AZ", e + 1), fishingPort ? ClayOnly(row, row.ClayFloorBottom) : office::CellValue("-"));
        SetCellValue(Cell("BD", e), row.PressureTop);
        SetCellValue(Cell("BD", e + 1), row.PressureBottom);
        SetCellValue(Cell("BI", e), row.ResidualWaterTop);
        SetCellValue(Cell("BI", e + 1), row.ResidualWaterBottom);
        if (port) {
            SetCellValue(Cell("BN", e), row.HydroTop);
            SetCellValue(Cell("BN", e + 1), row.HydroBottom);
        }
        const char* total = port ? "BW" : "BR";
        SetCellValue(Cell(total, e), row.TotalTop);
        SetCellValue(Cell(total, e + 1), row.TotalBottom);
    } else {
        SetCellValue(Cell("AV", e), row.PressureTop);
        SetCellValue(Cell("AV", e + 1), row.PressureBottom);
    }
}

void WriteTable(int c, int s)
{
    const bool fishingPort = EarthPressureVars.Standard == earth_pressure::DesignStandard::FishingPort;
    int e = std::stoi(SelectResultRowText(static_cast<std::int16_t>(c), static_cast<std::int16_t>(s)));
    const int n = EarthPressureRows.RowCount(c, s);
    for (int r = 0; r <= n; ++r) {
        const EarthPressureRow& row = EarthPressureRows.Row(c, s, r);
        if (c == 0)
            WriteNormalRecord(row, s, e, fishingPort);
        else
            WriteSeismicRecord(row, s, e, fishingPort);
        if (s == 0 && row.TopLevel == EarthPressureVars.SeabedLevel)
            SetTopBorderDouble(Cell("A", e) + (c == 0 ? ":BJ" : ":BW") + std::to_string(e + 1));
        // The seismic active table runs on over three page parts.
        if (c == 1 && s == 0 && e == 25)
            e = 32;
        else if (c == 1 && s == 0 && e == 52)
            e = 59;
        else
            e += 2;
    }
    CellRef(c, s) = Cell("A", e);
}

// Manual page breaks stay on their rows when partial rows are deleted, so
// they are set again on the page parts that the layout left: `parts` parts
// of `partRows` rows each, then the figure's page.
void SetPagePartBreaks(const char* sheet, int partRows, int parts)
{
    std::vector<int>& breaks = office::ActiveBook().sheet(sheet).pageSetup.rowBreaks;
    breaks.clear();
    for (int k = 1; k <= parts; ++k)
        breaks.push_back(k * partRows);
}

void LayOutNormalSheet()
{
    CurrentSheetName = kNormalSheet;
    for (int s = 0; s <= 1; ++s)
        DeleteUnlessReversed(CellRef(0, s) + ":" + SelectResultAnchorCell(0, s), "L");

    const int e00 = EndRow(0, 0);
    const int e01 = EndRow(0, 1);
    if (!EarthPressureRows.ClayPresent[0]) {
        DeleteRange("AR4:AY36", "L");
        DeleteRange("Z4:AC36", "L");
        DeleteRange("Z47:AC69", "L");
        SetTopBorderMedium(CellRef(0, 0) + ":BB" + std::to_string(e00));
        SetTopBorderMedium(CellRef(0, 1) + ":AR" + std::to_string(e01));
    } else {
        SetTopBorderMedium(CellRef(0, 0) + ":BN" + std::to_string(e00));
        SetTopBorderMedium(CellRef(0, 1) + ":AV" + std::to_string(e01));
    }

    // The passive table moves up under the active one when both fit on the
    // first page.
    const bool moved = e00 + e01 - 44 < 44;
    if (moved) {
        MoveBlock("A45:AX" + std::to_string(e01), e00 + 1);
        DeleteRange("A45:BN88", "U");
    }
    SetPagePartBreaks(kNormalSheet, 44, moved ? 1 : 2);
}

void LayOutSeismicSheet()
{
    CurrentSheetName = kSeismicSheet;
    const int e10 = EndRow(1, 0);
    const int e11 = EndRow(1, 1);
    for (int s = 0; s <= 1; ++s) {
        const std::string unused = CellRef(1, s) + ":" + SelectResultAnchorCell(1, s);
        DeleteUnlessReversed(unused, "L");
        ClearBordersUnlessReversed(unused);
        SetTopBorderMedium(CellRef(1, s) + (s == 0 ? ":CA" + std::to_string(e10) : ":AZ" + std::to_string(e11)));
    }

    if (EarthPressureVars.Standard == earth_pressure::DesignStandard::Port) {
        DeleteRange("BR3:BV81", "L");
    } else {
        DeleteRange("BW3:CA81", "L");
        DeleteRange("BN3:BQ81", "L");
    }
    if (!EarthPressureRows.ClayPresent[1]) {
        DeleteRange("AV3:BC81", "L");
        DeleteRange("Z3:AC106", "L");
    }

    // Page parts of the active table that stayed empty.
    if (e10 <= 59)
        DeleteRange("A55:CE81", "U");
    if (e10 <= 32)
        DeleteRange("A28:CE54", "U");

    // The passive table moves up into the page part where the active one
    // ended, when it fits there.
    bool moved = false;
    if (e10 <= 32) {
        if ((moved = e10 + e11 < 108)) {
            MoveBlock("A29:CE" + std::to_string(e11 - 54), e10 + 1);
            DeleteRange("A28:CE54", "U");
        }
    } else if (e10 <= 59) {
        if ((moved = e10 + e11 < 135)) {
            MoveBlock("A56:CE" + std::to_string(e11 - 27), e10 + 1);
            DeleteRange("A55:CE81", "U");
        }
    } else if ((moved = e10 + e11 < 162)) {
        MoveBlock("A83:CE" + std::to_string(e11), e10 + 1);
        DeleteRange("A82:CE108", "U");
    }

    const int activeParts = e10 <= 32 ? 1 : e10 <= 59 ? 2 : 3;
    SetPagePartBreaks(kSeismicSheet, 27, activeParts + (moved ? 0 : 1));

    SelectRange(kNormalSheet, "A1");
    SelectRange(kSeismicSheet, "A1");
}

}  // namespace

std::string SelectResultRowText(std::int16_t c, std::int16_t s)
{
    if (c == 0)
        return s == 0 ? "8" : "51";
    return s == 0 ? "7" : "88";
}

std::string SelectResultAnchorCell(std::int16_t c, std::int16_t s)
{
    if (c == 0)
        return s == 0 ? "BJ35" : " AR68";
    return s == 0 ? "BW80" : "AV105";
}

void FillEarthPressureTemplate(QProgressBar& progress)
{
    if (!ExcelApp)
        throw office::WorkbookError("no spreadsheet application");
    ExcelApp->Open(AppFolder + "/Template/Razav.dat");

    for (int c = 0; c <= 1; ++c) {
        CurrentSheetName = c == 0 ? kNormalSheet : kSeismicSheet;
        ShowAndActivateSheet(CurrentSheetName);
        for (int s = 0; s <= 1; ++s) {
            progress.setValue(progress.value() + 10);
            WriteTable(c, s);
        }
        progress.setValue(progress.value() + 10);
        PinMainWindowOnTop();
        if (c == 0)
            DrawEarthPressureFigureNormal();
        else
            DrawEarthPressureFigureSeismic();
    }
    SelectRange(CurrentSheetName, "A1");
}

void LayoutEarthPressureResultSheets()
{
    LayOutNormalSheet();
    LayOutSeismicSheet();
}
