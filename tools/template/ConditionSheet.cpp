// "Condition": the saved input of a project, hidden and protected. Column A
// names each value; the run writes the raw values into column B (and the
// soil layers into C to J of rows 32 to 39). Rows from 44 on belong to the
// anchored-wall input.

#include "Sheets.h"
#include "TemplateKit.h"

#include "office/Settings.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

#include <string>

namespace tmpl {

void AddConditionSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, "Condition");
    Columns(s, "A", "A", 34.0);
    Columns(s, "B", "B", 16.0);
    Columns(s, "C", "J", 11.0);
    Text(s, "A1", "Condition（保存された入力値）", 11, true);

    struct Caption {
        int row;
        const char* text;
    };
    const Caption captions[] = {
        {2, "計算の種類 (0 土圧, 1 控え式矢板)"},
        {3, "タイトル"},
        {4, "地表面高 (m)"},
        {5, "設計水深 (m)"},
        {6, "H.W.L. (m)"},
        {7, "L.W.L. (m)"},
        {8, "R.W.L. (m)"},
        {9, "設計震度"},
        {10, "水の単位体積重量 (kN/m3)"},
        {12, "上載荷重 主働側 常時 (kN/m2)"},
        {13, "上載荷重 主働側 地震時 (kN/m2)"},
        {15, "上載荷重 受働側 常時 (kN/m2)"},
        {16, "上載荷重 受働側 地震時 (kN/m2)"},
        {17, "壁面摩擦角 δ (度)"},
        {18, "壁面の鉛直角 ψ (度)"},
        {19, "地表面の傾斜角 主働側 β (度)"},
        {20, "地表面の傾斜角 受働側 β (度)"},
        {22, "設計基準"},
        {25, "動水圧計算ピッチ (m)"},
        {26, "動水圧計算水位 (m)"},
        {29, "土層の層数"},
        {31, "土層"},
    };
    for (const Caption& c : captions)
        Text(s, "A" + std::to_string(c.row), c.text);
    const char* layerColumns[] = {"下端標高 (m)", "土質", "γt (kN/m3)", "γ' (kN/m3)",
                                  "φ (度)", "c (kN/m2)", "Z0 (m)", "増加割合"};
    for (int i = 0; i < 8; ++i) {
        const std::string col(1, static_cast<char>('C' + i));
        Text(s, col + "31", layerColumns[i]);
        Text(s, "A" + std::to_string(32 + i), "第" + std::to_string(i + 1) + "層");
    }
    // The anchored-wall block names its cells from the window's one field table.
    for (const auto& c : anchored_wall_fields::AnchoredWallConditionCaptions())
        Text(s, "A" + std::to_string(c.row), c.text);
    // Raw values: every digit of a stored number stays visible.
    NumberFormat(s, "B2:B29", "General");
    NumberFormat(s, "B44:D82", "General");
    NumberFormat(s, "C32:J39", "General");
    NumberFormat(s, "B2", "0");
    NumberFormat(s, "B29", "0");
    s.visibility = office::Visibility::Hidden;
    // Built with the default password, so the template does not depend on
    // the settings of the machine that builds it. The password is no secret,
    // so a short hash is enough, and every calculation opens it quickly.
    s.protection = office::MakeSheetProtection(office::settings::kDefaultSheetPassword, 1000);
}

}  // namespace tmpl
