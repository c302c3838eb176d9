/*
 * Registers the earth-pressure, anchored-wall and cantilever-wall kinds with the shell, each under
 * the number its comment gives.
 */
#include "app/ProjectKinds.h"

#include "cantilever_wall/CantileverWallKind.h"
#include "earth_pressure/EarthPressureKind.h"
#include "sheet_pile_input/AnchoredWallKind.h"

void RegisterProjectKinds()
{
    RegisterEarthPressureKind();       // 0 土圧計算
    RegisterAnchoredWallKind();        // 1 控え式矢板計算
    RegisterCantileverWallKind();      // 2 自立式矢板計算
}
