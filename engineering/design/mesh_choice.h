#pragma once
// Welded mesh for two required areas (cm²/m) from the mesh library: the
// in-use row that carries both with the fullest use, in one or both
// orientations.

#include <cstdint>

namespace engineering {

// orientations: bit 0 the mesh's direction 1 along X, bit 1 turned;
// allowStrip > 0 also offers the strip meshes ("TR" in the name). Spacings
// out in cm; row 0 when no mesh fits (the outputs are then unchanged).
// A zero requirement counts as 0.1 cm²/m.
void ChooseMesh(double AX, double AY, std::int32_t& countX, double& diameterX, double& spacingX,
                std::int32_t& countY, double& diameterY, double& spacingY, std::int32_t& row,
                std::int32_t orientations, std::int32_t allowStrip);

// Required mesh areas (cm²/m) of a wall web from the horizontal and vertical
// demands, the web minimum Amin and the bar-to-mesh strength ratio f: a
// demand whose mesh share stays below the minimum takes Amin / f.
struct MeshWebAreas {
    double Horizontal = 0, Vertical = 0;
};
MeshWebAreas WallMeshWebAreas(double horizontal, double vertical, double Amin, double f);

}  // namespace engineering
