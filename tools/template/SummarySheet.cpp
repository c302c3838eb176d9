// The summary sheet of the anchored-wall design: one table of the chosen
// members, each computed value beside its allowable one with sign and
// verdict. The run writes the cells named in the summary layout; every
// caption, unit and rule around them is drawn here.

#include "Sheets.h"
#include "TemplateKit.h"

#include "sheet_pile_design/core/SummarySheetLayout.h"

#include <string>

namespace tmpl {

namespace {

namespace layout = sheet_pile_design::summary_layout;

std::string R(const char* first, const char* last, int top, int bottom)
{
    return first + std::to_string(top) + ":" + last + std::to_string(bottom);
}

// A caption merged over its cells, centred both ways.
void Caption(Sheet& s, const std::string& range, const char* text)
{
    s.merge(range);
    const office::CellRange r = office::ParseRange(range);
    s.setValue(r.top, r.left, office::CellValue::Scripted(text));
}

// The cell the run writes, merged over its room.
void Slot(Sheet& s, const std::string& range) { s.merge(range); }

}  // namespace

void AddSummarySheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, layout::kSheet);
    Columns(s, "A", "AU", 1.88);
    Rows(s, 3, layout::kLastRow, 22.5);
    Title(s, "A1:AU2", "計算結果総括表");

    // Column bands: group B:E, item F:J, member K:S (a value with its unit
    // in R:S), check T:W, case X:Z, computed AA:AE with unit AF:AH, sign AI,
    // allowable AJ:AN with unit AO:AQ, verdict AR:AT.
    Caption(s, "B3:E3", "部材");
    Caption(s, "F3:J3", "項目");
    Caption(s, "K3:S3", "使用材料");
    Caption(s, "T3:Z3", "照査項目");
    Caption(s, "AA3:AH3", "計算値");
    Caption(s, "AJ3:AQ3", "許容値");
    Caption(s, "AR3:AT3", "判定");

    // Groups.
    Caption(s, R("B", "E", layout::kFrontRows[0], layout::kFrontRows[1]), "前面矢板");
    Caption(s, R("B", "E", layout::kTieRows[0], layout::kTieRows[1]), "タイ材");
    Caption(s, R("B", "E", layout::kWaleRows[0], layout::kWaleRows[1]), "腹起し");
    Caption(s, R("B", "E", layout::kAnchorRows[0], layout::kAnchorRows[1]), "控え工");


    // Items and member texts (K is the written column; M10 and N17 sit
    // behind a short caption of their own).
    struct Item {
        int top, bottom;
        const char* caption;
    };
    const Item items[] = {{4, 5, "種類・型式"}, {6, 7, "材質"},       {8, 8, "材質"},   {9, 9, "所要径"},
                          {10, 10, "タイ材間隔"}, {11, 11, "型式"},     {12, 12, "材質"}, {13, 14, "形式・型式"},
                          {15, 15, "材質"},       {16, 16, "計算方式"}, {17, 17, "設置位置"}};
    for (const Item& it : items)
        Caption(s, R("F", "J", it.top, it.bottom), it.caption);
    for (int row : {4, 5, 8, 11, 12, 13, 14, 15, 16})
        Slot(s, R("K", "S", row, row));
    Slot(s, "K6:S7");
    Slot(s, "K9:Q9");
    Caption(s, "R9:S9", "mm");
    Caption(s, "K10:L10", "@");
    Slot(s, "M10:Q10");
    Caption(s, "R10:S10", "m");
    Caption(s, "K17:M17", "壁から");
    Slot(s, "N17:Q17");
    Caption(s, "R17:S17", "m");

    // Checks and their cases.
    Caption(s, "T4:W5", "応力度");
    Caption(s, "T6:W7", "根入れ長");
    Caption(s, "T8:W9", "応力度");
    Slot(s, "T10:Z10");
    Caption(s, "T11:W12", "応力度");
    Caption(s, "T13:W14", "応力度");
    Caption(s, "T15:W16", "頭部変位");
    Caption(s, "T17:Z17", "所要長ℓ・杭長");
    for (int row : {4, 6, 8, 11, 13, 15})
        Caption(s, R("X", "Z", row, row), "常時");
    for (int row : {5, 7, 9, 12, 14, 16})
        Caption(s, R("X", "Z", row, row), "地震時");

    // Computed and allowable values with their units; sign and verdict.
    const auto unit = [&s](const char* column, const char* last, int row, const char* text) {
        Caption(s, R(column, last, row, row), text);
    };
    for (int row = layout::kFirstRow; row <= layout::kLastRow; ++row) {
        if (row == 10)
            continue;
        Slot(s, R("AA", "AE", row, row));
    }
    for (int row : layout::kCheckRows) {
        const bool displacement = row >= 15;
        unit("AF", "AH", row, displacement ? "cm" : "N/mm²");
        Slot(s, R("AJ", "AN", row, row));
        unit("AO", "AQ", row, displacement ? "cm" : "N/mm²");
        Slot(s, R("AR", "AT", row, row));
    }
    for (int row : {6, 7, 17})
        unit("AF", "AH", row, "m");
    // The pile lengths: the front wall's beside its two embedments, the
    // anchorage's beside its required length.
    Caption(s, "AI6:AJ7", "全長");
    Slot(s, "AK6:AN7");
    Caption(s, "AO6:AQ7", "m");
    Slot(s, "AJ17:AN17");
    unit("AO", "AQ", 17, "m");
    Slot(s, "AR6:AT7");
    Slot(s, "AR17:AT17");
    Slot(s, "AA10:AT10");

    const std::string table = R("B", "AT", 3, layout::kLastRow);
    s.updateFormat(table, [](office::CellFormat& f) {
        f.horizontal = office::HAlign::Center;
        f.vertical = office::VAlign::Center;
        f.shrinkToFit = true;
    });
    s.updateFormat(R("B", "AT", 3, 3), [](office::CellFormat& f) { f.font.bold = true; });
    // Group names fit their narrow band at a smaller size, never shrunk further.
    s.updateFormat(R("B", "E", layout::kFirstRow, layout::kLastRow), [](office::CellFormat& f) {
        f.font.size = 10;
        f.shrinkToFit = false;
    });
    s.updateFormat(R("AR", "AT", layout::kFirstRow, layout::kLastRow), [](office::CellFormat& f) { f.font.bold = true; });
    // Stresses with the decimals of their own sheets: the front wall and
    // the anchorage to tenths, tie rod and wale whole, every allowable one
    // whole (displacements and lengths come as texts).
    for (int row : {4, 5, 8, 9, 11, 12, 13, 14}) {
        const bool tenths = row <= 5 || row >= 13;
        NumberFormat(s, R("AA", "AE", row, row), tenths ? "0.0" : "0");
        NumberFormat(s, R("AJ", "AN", row, row), "0");
    }
    // Member values stand right before their units.
    for (const char* cell : {"K9", "M10", "N17"})
        Align(s, cell, office::HAlign::Right);

    // Thin lines between rows and columns, a medium frame and medium rules
    // between the member groups.
    Grid(s, table);
    const office::Border medium{office::LineStyle::Medium, office::kAutomatic};
    s.setOutline(office::ParseRange(table), medium);
    for (int top : {layout::kFirstRow, layout::kTieRows[0], layout::kWaleRows[0], layout::kAnchorRows[0]})
        Line(s, R("B", "AT", top, top), office::BorderIndex::EdgeTop, office::LineStyle::Medium);

    Text(s, "B19", "※ 判定は計算値が許容値以下のとき O.K（タイ材の常時は許容値未満のとき O.K）。");
    PrintArea(s, "A1:AU20");
}

}  // namespace tmpl
