#include "earth_pressure/ConditionBlock.h"

#include "earth_pressure/core/EarthPressureInput.h"
#include "earth_pressure/core/InputFields.h"
#include "earth_pressure/core/ReportSheets.h"
#include "numeric/NumberRules.h"
#include "shell/WorkbookSession.h"
#include "shell/core/SheetEdits.h"

#include <string>

void WriteEarthPressureConditionSheet(WorkbookSession& session, int calcKind,
                                      const earth_pressure::EarthPressureVariables& v)
{
    sheet_edits::SheetEdits out{earth_pressure::kConditionSheet, {}};
    out.ShowAndActivate();
    // The one sheet a user may look at as a table of raw values.
    out.GridLines(true);
    out.Unprotect();

    out.Set(earth_pressure::kConditionKindCell, static_cast<double>(calcKind));
    // The earth-pressure cells keep the run's values alone, not the window's
    // texts; a text (the title) as it was typed.
    const earth_pressure::EarthPressureFormTexts none;
    for (const earth_pressure::InputField& f : earth_pressure::GeneralInputFields())
        out.SetLiteral(f.cell, f.saved(v, none));

    for (int i = 0; i < v.LayerCount; ++i) {
        const earth_pressure::SoilLayer& layer =
            v.SoilLayers[checked::Index(i, v.SoilLayers.size())];
        for (const earth_pressure::LayerField& f : earth_pressure::LayerInputFields())
            out.SetLiteral(earth_pressure::ConditionLayerCell(f, i), f.saved(layer, none.Layers[0]));
    }

    out.Select("A1");
    out.Protect();
    out.Hide();
    session.Apply(out);
}
