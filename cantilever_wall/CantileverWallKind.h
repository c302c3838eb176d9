#pragma once
// The cantilever sheet-pile wall project kind (number 2): offered by the
// new-project dialog, it has no calculation yet. A new project opens the
// earth-pressure window empty, Calculate leaves it as it is, and its preview
// submenu offers no sheet.

#include "earth_pressure/EarthPressureKind.h"

class CantileverWallKind final : public EarthPressureKind {
public:
    int Number() const override { return 2; }
    QString Caption() const override;
    QPixmap NewProjectPicture() const override;
    // It works in the earth-pressure window, whose button is that kind's.
    std::optional<KindWindowButton> WindowButton() const override { return std::nullopt; }
    bool HasCalculation() const override { return false; }
    KindUiState UiState() const override;
    QStringList PreviewSheets() const override { return {}; }
    std::optional<int> SampleSet() const override { return std::nullopt; }
};

// Registers the cantilever kind under its number.
void RegisterCantileverWallKind();
