#pragma once
// The design tables of the shell slabs: domes, conical shells and
// cylindrical shells (vaults), each with its figure and one row per slab.

#include <array>
#include <string>

namespace dralip::combined {

enum class ShellKind { Dome, Cone, Cylinder };

// The shell values of one slab; Valid is false for a shell without plan
// size, rise or centre (its row prints "-" instead of dividing).
struct ShellValues {
    bool Valid = false;
    double a = 0, R = 0, H = 0, L = 0, Nx = 0, Ny = 0, Mmin = 0, q = 0;
};

// The values from the corners P1..P4 (m), the bounding axes of the sides
// P1P2, P2P3, P3P4, P4P1, the slab kind (5 and above vaults), the rise
// ratio (percent), the thickness (cm) and the loads (t/m²).
ShellValues WorkShell(ShellKind kind, const std::array<double, 4>& px, const std::array<double, 4>& py, const std::array<int, 4>& sideAxes,
                      int slabKind, int riseRatio, double thickness, float dead, float live);

void PrintDomeDesign(int count);
void PrintConicalShellDesign(int count);
void PrintCylindricalShellDesign(int count);

}  // namespace dralip::combined
