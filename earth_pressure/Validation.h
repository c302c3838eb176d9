#pragma once
// The checks of the whole earth-pressure input before a run, over the texts
// of the input window. Only the first fault is reported: its label (the
// message reads label + "の値は不正です。") and the field to put the focus on.

#include <QString>

#include <array>
#include <optional>

namespace ep_validation {

inline const QString kSand = QStringLiteral("砂質土");
inline const QString kClay = QStringLiteral("粘性土");

struct LayerTexts {
    QString bottom;     // Txt下側標高
    QString soil;       // Cmb土質
    QString gammaT;     // TxtGanmat
    QString gammaD;     // TxtGanmad
    QString phi;        // TxtFai
    bool phiEnabled = true;
    QString cohesion;   // Txt粘着力
    QString z0;         // TxtZ標高
    QString rate;       // Txt増加割合
};

struct InputTexts {
    QString ground;           // Txt地表面高
    QString seabed;           // Txt設計水深
    QString hwl;              // TxtHWL
    QString lwl;              // TxtLWL
    QString rwl;              // TxtRWL
    QString hydroLevel;       // Txt動水圧計算水位
    bool portStandard = true; // Opn港湾基準
    QString wallFriction;     // Txt壁面摩擦角
    QString wallInclination;  // Txt鉛直角
    QString activeAngle;      // Txt主水平角
    QString passiveAngle;     // Txt受水平角
    QString layerCount;       // Cmb土層層数
    std::array<LayerTexts, 8> layers;
};

// The field that gets the focus after a fault.
enum class Field {
    Ground, Hwl, Rwl, Lwl, HydroLevel, WallFriction, WallInclination, ActiveAngle, PassiveAngle,
    LayerBottom, LayerSoil, LayerGammaT, LayerGammaD, LayerPhi, LayerCohesion, LayerZ0, LayerRate,
    TieRodLevel,
};

struct Fault {
    QString label;
    Field field;
    int layer = -1;  // row index for the layer fields
    bool operator==(const Fault&) const = default;
};

// The first fault of the earth-pressure input, in the fixed order of the
// checks (levels, hydrodynamic level, angles, layer order, layer fields).
std::optional<Fault> FirstInputFault(const InputTexts& in);

// The tie-rod level of an anchored wall must lie strictly above the L.W.L.
std::optional<Fault> TieRodLevelFault(const QString& tieRodLevel, const QString& lwl);

}  // namespace ep_validation
