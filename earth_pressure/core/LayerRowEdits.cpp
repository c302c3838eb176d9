/*
 * Inserts or deletes a soil-layer row by shifting the form's row texts, then writes the layer
 * count back as the list entry one higher or lower.
 */
#include "earth_pressure/core/LayerRowEdits.h"

#include "numeric/BoxRule.h"

#include <cmath>
#include <string>

namespace earth_pressure {

namespace {

int LayerCount(const EarthPressureFormTexts& texts)
{
    return int(std::nearbyint(RunValueOfText(texts.Cmb土層層数)));
}

// The entry of the layer-count list at `index`: "1" to "8".
std::string CountEntry(int index)
{
    return std::to_string(index + 1);
}

}  // namespace

RowEditRefusal InsertLayerRow(EarthPressureFormTexts& texts, int selected)
{
    if (texts.Cmb土層層数 == "8")
        return RowEditRefusal::TooManyLayers;
    const int s = selected + 1;
    const int n = LayerCount(texts);
    if (n < 0 || n >= kMaxLayers)
        return RowEditRefusal::None;
    // Bottom-up, so each row is copied before it is overwritten; with n 3 and selected 0, rows 3,
    // 2 and 1 take rows 2, 1 and 0, and the count entry becomes "4".
    for (int i = n; i >= s && i >= 1; --i)
        texts.Layers[std::size_t(i)] = texts.Layers[std::size_t(i - 1)];
    texts.Cmb土層層数 = CountEntry(n);
    return RowEditRefusal::None;
}

RowEditRefusal DeleteLayerRow(EarthPressureFormTexts& texts, int selected)
{
    const int n = LayerCount(texts);
    // Nothing to delete without a count of at least two layers.
    if (texts.Cmb土層層数 == "1" || n < 2 || n > kMaxLayers)
        return RowEditRefusal::LayerRequired;
    // With n 4 and selected 1, rows 1 and 2 take rows 2 and 3, and the count entry becomes "3".
    for (int i = selected < 0 ? 0 : selected; i <= n - 2; ++i)
        texts.Layers[std::size_t(i)] = texts.Layers[std::size_t(i + 1)];
    texts.Cmb土層層数 = CountEntry(n - 2);
    return RowEditRefusal::None;
}

}  // namespace earth_pressure
