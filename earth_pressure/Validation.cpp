/*
 * Checks the input texts in a fixed order and stops at the first that fails. It returns the label,
 * the field to focus and, for layer fields, the row. Texts become numbers through
 * numeric_box::ValueOf, and only the first LayersInUse rows of the layer array are read.
 */
#include "earth_pressure/Validation.h"

#include "earth_pressure/NumericBox.h"

#include <algorithm>
#include <cmath>

namespace ep_validation {

namespace {

double Val(const QString& t)
{
    return numeric_box::ValueOf(t);
}

// Loop bounds from the layer count: rounded to whole numbers, halves to
// even, and never beyond the eight rows the window has.
int LayersInUse(const QString& countText)
{
    const double n = std::nearbyint(Val(countText));
    // Example: "2.5" gives 2, "9" gives 8 and "-1" gives 0, so the loops below stay inside the
    // eight-row array.
    return int(std::clamp(n, 0.0, 8.0));
}

QString LayerLabel(int index, const char* what)
{
    return QStringLiteral("第") + QString::number(index + 1) + QString::fromUtf8(what);
}

}  // namespace

std::optional<Fault> FirstInputFault(const InputTexts& in)
{
    // Levels must not rise going down: ground ≥ HWL ≥ RWL ≥ LWL ≥ seabed, and equal values pass.
    // Each fault names the upper level of the pair, so HWL 3 over ground 2 reports 地表面高.
    if (Val(in.hwl) > Val(in.ground))
        return Fault{QStringLiteral("地表面高"), Field::Ground};
    if (Val(in.rwl) > Val(in.hwl))
        return Fault{QStringLiteral("HWL"), Field::Hwl};
    if (Val(in.lwl) > Val(in.rwl))
        return Fault{QStringLiteral("RWL"), Field::Rwl};
    if (Val(in.seabed) > Val(in.lwl))
        return Fault{QStringLiteral("LWL"), Field::Lwl};
    if (in.portStandard && Val(in.rwl) > Val(in.hydroLevel))
        return Fault{QStringLiteral("動水圧計算水位"), Field::HydroLevel};
    // Each angle box rejects an empty text or a value above 30, and the wall friction angle also
    // rejects 0.
    if (in.wallFriction.isEmpty() || Val(in.wallFriction) > 30 || Val(in.wallFriction) == 0)
        return Fault{QStringLiteral("壁面摩擦角δ"), Field::WallFriction};
    if (in.wallInclination.isEmpty() || Val(in.wallInclination) > 30)
        return Fault{QStringLiteral("鉛直角ψ"), Field::WallInclination};
    if (in.activeAngle.isEmpty() || Val(in.activeAngle) > 30)
        return Fault{QStringLiteral("主働側地表面が水平と成す角度β"), Field::ActiveAngle};
    if (in.passiveAngle.isEmpty() || Val(in.passiveAngle) > 30)
        return Fault{QStringLiteral("受働側地表面が水平と成す角度β"), Field::PassiveAngle};

    const int n = LayersInUse(in.layerCount);
    // Each bottom must lie strictly below the one above it. With bottoms -2 then -1, j = 0 fails
    // and the fault names 第1層, the upper row of the pair.
    for (int j = 0; j + 1 < n; ++j) {
        if (Val(in.layers[j + 1].bottom) >= Val(in.layers[j].bottom))
            return Fault{LayerLabel(j, "層の下側標高"), Field::LayerBottom, j};
    }
    for (int i = 0; i < n; ++i) {
        const LayerTexts& l = in.layers[i];
        if (l.soil.isEmpty())
            return Fault{LayerLabel(i, "層の土質"), Field::LayerSoil, i};
        if (l.gammaT.isEmpty())
            return Fault{LayerLabel(i, "層のγt"), Field::LayerGammaT, i};
        if (l.gammaD.isEmpty())
            return Fault{LayerLabel(i, "層のγ'"), Field::LayerGammaD, i};
        // A clay row's φ box is disabled and cannot take the focus: the
        // soil-type list of that row can, and it is what would change it.
        if (l.phi.isEmpty())
            return Fault{LayerLabel(i, "層の内部摩擦角φ"), l.phiEnabled ? Field::LayerPhi : Field::LayerSoil, i};
        // A sand row needs a nonzero φ. A clay row instead needs c, Z0 and the rate, which sand
        // rows skip.
        if (l.soil == kSand && Val(l.phi) == 0)
            return Fault{LayerLabel(i, "層の内部摩擦角φ"), Field::LayerPhi, i};
        if (l.soil == kClay) {
            if (l.cohesion.isEmpty())
                return Fault{LayerLabel(i, "層の粘着力c"), Field::LayerCohesion, i};
            if (l.z0.isEmpty())
                return Fault{LayerLabel(i, "層のZ=0時標高"), Field::LayerZ0, i};
            if (l.rate.isEmpty())
                return Fault{LayerLabel(i, "層の増加割合"), Field::LayerRate, i};
        }
    }
    return std::nullopt;
}

std::optional<Fault> TieRodLevelFault(const QString& tieRodLevel, const QString& lwl)
{
    // Equal levels fail too, e.g. T.R.L 1.5 with LWL 1.5.
    if (Val(tieRodLevel) <= Val(lwl))
        return Fault{QStringLiteral("タイ材取付点T.R.L"), Field::TieRodLevel};
    return std::nullopt;
}

}  // namespace ep_validation
