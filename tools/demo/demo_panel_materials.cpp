// Shear-wall panels of every wall material the panel sheet tells apart
// (BuildingSpec::panelMaterials, with the panel walls): the last four wall
// panels of the building become a timber wall, a steel wall, a wall of
// unreinforced concrete and a concrete wall with one mesh in its middle,
// each in a material set of its own.

#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddPanelMaterials(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    // Strength (kg/cm²), steel class, modulus, unit weight, kind, stirrup class.
    const model::MaterialEntry sets[4] = {
        {100, 10, 100000, 0.6f, 5, 0},    // timber
        {2400, 7, 2100000, 7.85f, 2, 0},  // steel
        {200, 8, 250000, 2.4f, 3, 0},     // unreinforced concrete
        {250, 2, 300000, 2.5f, 4, 2},     // concrete with a middle mesh
    };
    const int walls = b.WallCount();
    for (int i = 0; i < 4 && walls - i >= 1 && m.MaterialCount < 10; ++i) {
        const int beam = b.walls[static_cast<std::size_t>(walls - i)].beam;
        if (beam < 1 || beam > decltype(m.BeamTable)::Upper) continue;
        const int k = ++m.MaterialCount;
        m.MaterialTable[k] = sets[i];
        m.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(k);
    }
}

}  // namespace demo
