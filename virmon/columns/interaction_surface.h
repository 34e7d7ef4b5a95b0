#pragma once
// The three-dimensional interaction surface of a column section: the
// moment capacities at 19 axial force levels (full compression to full
// tension) in 24 bending directions, and its view in the member tool
// window's viewport with the column's design and gravity load points, the
// axes and a plan of the section under the surface.

#include <array>
#include <cstdint>
#include <vector>

namespace virmon {

constexpr int SurfaceLevels = 18;      // level intervals: levels 0..18
constexpr int SurfaceDirections = 24;  // 15° steps; column 24 repeats column 0

struct InteractionSurface {
    std::array<double, SurfaceLevels + 1> N{};  // kg, compression positive
    std::array<std::array<double, SurfaceDirections + 1>, SurfaceLevels + 1> M{};  // kg·cm
    // The unturned section: outline and bars (cm; bar diameters mm) and extents.
    std::vector<std::array<double, 2>> Outline;
    std::vector<std::array<double, 3>> Bars;
    double MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;
};

// Materials of the computation.
struct SurfaceMaterials {
    double Fcd = 0, Fyd = 0;   // kg/cm²
    double Fck = 0;            // for a steel member
    double SteelFactor = 1;    // γs, for a steel member
    double Es = 2000000;       // kg/cm²
    bool Ultimate = true;
    bool SteelMember = false;
};

// Works out the surface of the section now in the work polygon (closed) and
// the section bar table; `circular` computes one direction and copies it.
// The work polygon and bars are left as the unturned section.
InteractionSurface ComputeInteractionSurface(const SurfaceMaterials& materials, bool circular);

// Builds column `column`'s section, works out its surface and shows it in
// the member tool window's viewport.
void ColumnInteraction3D(std::int32_t column);

}  // namespace virmon
