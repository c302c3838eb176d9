#pragma once
// Insert and delete of a soil-layer row as edits of the earth-pressure
// input: the commands of the popup menu 編集 on a row button. No Qt here.

#include "earth_pressure/core/EarthPressureInput.h"

namespace earth_pressure {

// Why a row edit was refused; None when it was made (or, with a layer count
// out of the rows' range, when there was nothing to do).
enum class RowEditRefusal { None, TooManyLayers, LayerRequired };

// Opens a row below row `selected` (0 for the top), filled with a copy of it,
// and counts one layer more; refused at eight layers.
RowEditRefusal InsertLayerRow(EarthPressureFormTexts& texts, int selected);
// Removes row `selected` and closes the gap, counting one layer less; the
// row that falls out of the count keeps its texts. Refused at one layer, and
// when no layer count is chosen.
RowEditRefusal DeleteLayerRow(EarthPressureFormTexts& texts, int selected);

}  // namespace earth_pressure
