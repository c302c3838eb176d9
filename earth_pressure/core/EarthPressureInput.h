#pragma once
// Input of the earth-pressure computation: the texts of an earth-pressure
// input (EarthPressureFormTexts, the value a project holds and its window
// shows) and the calculation variables ReadEarthPressureInputTexts makes of
// them. Everything a run does with them (sub-layer table, pressures, sheets,
// figures, the anchored-wall design) reads the variables.

#include <array>
#include <cstdint>
#include <string>

#include "earth_pressure/core/DomainValues.h"
#include "numeric/NumberRules.h"

namespace earth_pressure {

inline constexpr int kMaxLayers = 8;

// The pitches, in m, the seismic case's rows in the hydrodynamic zone can be
// cut at: the window offers these, and a run that needs fewer rows asks
// whether the largest would do.
inline constexpr std::array<double, 2> kHydroPitches = {1.0, 2.0};

// One soil layer; index 0 is the top layer, which starts at GroundLevel.
struct SoilLayer {
    double BottomLevel = 0;           // m, elevation of the lower boundary
    SoilType Soil = SoilType::None;
    double UnitWeightWet = 0;         // gamma_t, kN/m3
    double UnitWeightSubmerged = 0;   // gamma', kN/m3
    double FrictionAngle = 0;         // phi, degrees
    double Cohesion = 0;              // c at CohesionRefLevel, kN/m2
    double CohesionRefLevel = 0;      // Z0, m (elevation)
    double CohesionIncreaseRate = 0;  // kN/m2 per m below Z0
    // Apparent seismic coefficient of the active side in the seismic case.
    // Current only for layers reaching below the residual water level; a layer
    // wholly above it keeps what an earlier snapshot left.
    double ApparentSeismicCoeff = 0;
};

// The calculation variables. Each snapshot overwrites all scalars and the
// first LayerCount layers; layers beyond keep earlier values, and readers use
// only the first LayerCount.
struct EarthPressureVariables {
    std::string CalcTitle;
    double GroundLevel = 0;
    double SeabedLevel = 0;       // design water depth as an elevation
    double HighWaterLevel = 0;
    double LowWaterLevel = 0;
    double ResidualWaterLevel = 0;
    double SeismicCoeff = 0;      // design seismic coefficient k
    double WaterUnitWeight = 0;   // gamma_w
    double ActiveSurchargeNormal = 0;
    double ActiveSurchargeSeismic = 0;
    double PassiveSurchargeNormal = 0;
    double PassiveSurchargeSeismic = 0;
    double WallFrictionAngle = 0;  // delta, degrees
    double WallInclination = 0;    // psi, degrees from the vertical
    double ActiveSurfaceAngle = 0;   // beta, active side
    double PassiveSurfaceAngle = 0;  // beta, passive side
    DesignStandard Standard = DesignStandard::Port;
    double HydroPitch = 0;
    double HydroWaterLevel = 0;
    std::int16_t LayerCount = 0;
    std::array<SoilLayer, kMaxLayers> SoilLayers{};
};

// Texts of the input window's controls, named after the controls. The window
// copies them in; nothing here knows about widgets.
struct EarthPressureLayerTexts {
    std::string Txt下側標高;
    std::string Cmb土質;
    std::string TxtGanmat;
    std::string TxtGanmad;
    std::string TxtFai;
    std::string Txt粘着力;
    std::string TxtZ標高;
    std::string Txt増加割合;
};

struct EarthPressureFormTexts {
    std::string Txtタイトル;
    std::string Txt地表面高;
    std::string Txt設計水深;
    std::string TxtHWL;
    std::string TxtLWL;
    std::string TxtRWL;
    std::string Txt設計震度;
    std::string Txt水の単位体積重量;
    std::string Txt主荷重常;
    std::string Txt主荷重地;
    std::string Txt受荷重常;
    std::string Txt受荷重地;
    std::string Txt壁面摩擦角;
    std::string Txt鉛直角;
    std::string Txt主水平角;
    std::string Txt受水平角;
    bool Opn港湾基準 = false;
    std::string Cmb動水圧計算ピッチ;
    std::string Txt動水圧計算水位;
    std::string Cmb土層層数;
    std::array<EarthPressureLayerTexts, kMaxLayers> Layers{};
};

// A value of the input the calculation cannot work with, named by the
// quantity of the variables it concerns (and the layer, 0 for the top, for a
// layer's quantity), so that the window the value came from can name its
// field. Thrown only where some other value of that quantity alone lets the
// calculation go on; any other failure is a plain CalcError that says in
// words why the run stopped.
enum class InputQuantity {
    SeismicCoeff,          // a smaller one takes the seismic case toward the ordinary one
    HydroPitch,            // the largest pitch cuts fewer rows
    LayerSubmergedWeight,  // the layer's gamma'
    LayerFrictionAngle,    // the layer's phi
    LayerCohesion,         // the layer's c
};

class InputQuantityError : public CalcError {
public:
    InputQuantityError(const std::string& what, InputQuantity quantity, int layer = -1)
        : CalcError(what), quantity(quantity), layer(layer)
    {
    }
    InputQuantity quantity;
    int layer;
};

// Turns the window texts into the calculation variables and works out each
// layer's apparent seismic coefficient on the way down. Throws CalcError for a
// layer count beyond the eight rows (after the eight rows have been read) or
// beyond the 16-bit range, and where the coefficient formula has no value
// (InputQuantityError naming the layer's gamma' when that value mends it).
void ReadEarthPressureInputTexts(const EarthPressureFormTexts& texts, EarthPressureVariables& vars);

}  // namespace earth_pressure
