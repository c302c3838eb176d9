// "Condition": the saved input of a project, hidden and protected. Column A
// names each value; the run writes the raw values into column B (and the
// soil layers into C to J of rows 32 to 39), at the cells of the field table
// of the earth-pressure window. Rows from 44 on belong to the anchored-wall
// input.

#include "Sheets.h"
#include "TemplateKit.h"

#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/ReportSheets.h"
#include "office/Settings.h"
#include "sheet_pile_input/core/AnchoredWallFields.h"

#include <string>

namespace tmpl {

void AddConditionSheet(office::Workbook& book)
{
    Sheet& s = NewSheet(book, earth_pressure::kConditionSheet);
    Columns(s, "A", "A", 34.0);
    Columns(s, "B", "B", 16.0);
    Columns(s, "C", "J", 11.0);
    Text(s, "A1", "Condition（保存された入力値）", 11, true);

    // Column A names each value where the run stores it.
    Text(s, "A" + std::string(earth_pressure::kConditionKindCell).substr(1), earth_pressure::kConditionKindCaption);
    for (const earth_pressure::InputField& f : earth_pressure::GeneralInputFields())
        Text(s, "A" + std::string(f.cell).substr(1), f.caption);
    const std::string captionRow = std::to_string(earth_pressure::kConditionLayerCaptionRow);
    Text(s, "A" + captionRow, earth_pressure::kConditionLayerCaption);
    for (const earth_pressure::LayerField& f : earth_pressure::LayerInputFields())
        Text(s, f.cell + captionRow, f.caption);
    for (int i = 0; i < earth_pressure::kMaxLayers; ++i)
        Text(s, "A" + std::to_string(earth_pressure::kConditionFirstLayerRow + i), "第" + std::to_string(i + 1) + "層");
    // The anchored-wall block names its cells from the window's one field table.
    for (const auto& c : anchored_wall_fields::AnchoredWallConditionCaptions())
        Text(s, "A" + std::to_string(c.row), c.text);
    // Raw values: every digit of a stored number stays visible.
    NumberFormat(s, "B44:D82", "General");
    const auto general = earth_pressure::GeneralInputFields();
    const auto layers = earth_pressure::LayerInputFields();
    NumberFormat(s, std::string(earth_pressure::kConditionKindCell) + ":" + general.back().cell, "General");
    NumberFormat(s, earth_pressure::ConditionLayerCell(layers.front(), 0) + ":" +
                        earth_pressure::ConditionLayerCell(layers.back(), earth_pressure::kMaxLayers - 1),
                 "General");
    // Whole numbers: the kind and the layer count.
    NumberFormat(s, earth_pressure::kConditionKindCell, "0");
    NumberFormat(s, earth_pressure::LayerCountField().cell, "0");
    s.visibility = office::Visibility::Hidden;
    // Built with the default password, so the template does not depend on
    // the settings of the machine that builds it. The password is no secret,
    // so a short hash is enough, and every calculation opens it quickly.
    s.protection = office::MakeSheetProtection(office::settings::kDefaultSheetPassword, 1000);
}

}  // namespace tmpl
