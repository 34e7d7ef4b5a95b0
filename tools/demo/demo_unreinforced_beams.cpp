// Beams of materials that are not reinforced concrete
// (BuildingSpec::unreinforcedBeams): the second and third X beams of the
// top storey's front line (the first carries a wall panel) each in a
// material set of its own, of steel class 6 (masonry) and steel class 10
// (the last class that carries no steel).

#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddUnreinforcedBeams(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    // Strength (kg/cm²), steel class, modulus, unit weight, kind, stirrup class.
    const model::MaterialEntry sets[2] = {
        {20, 6, 20000, 1.8f, 0, 0},
        {200, 10, 250000, 2.4f, 3, 0},
    };
    const int top = b.spec.storeys;
    for (int i = 1; i <= 2 && i < b.spec.baysX && m.MaterialCount < 10; ++i) {
        const int beam = b.XBeam(top, i, 0);
        if (beam < 1 || beam > decltype(m.BeamTable)::Upper) continue;
        const int k = ++m.MaterialCount;
        m.MaterialTable[k] = sets[i - 1];
        m.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(k);
    }
}

}  // namespace demo
