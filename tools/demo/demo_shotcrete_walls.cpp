// A masonry shear-wall panel strengthened with shotcrete
// (BuildingSpec::shotcreteWalls, with the panel walls' design forces): the
// first wall panel becomes a masonry wall with layers of 10 and 4 cm on its
// faces, and its wall material row carries the masonry's modulus and
// strengths (the base shear strength third).

#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddShotcreteWalls(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (b.WallCount() < 1) return;
    int row = 0;
    for (int k = 1; k <= m.MaterialCount && k <= 5 && row == 0; ++k)
        if (static_cast<int>(m.MaterialTable[k].SteelClass) == 6) row = k;
    if (row == 0) {
        if (m.MaterialCount >= 5) return;
        row = ++m.MaterialCount;
        m.MaterialTable[row] = {20, 6, 20000, 1.8f, 0, 0};
    }
    if (m.MasonryTable[row][1] == 0) {
        m.MasonryTable[row][1] = m.MaterialTable[row].ElasticModulus;
        m.MasonryTable[row][2] = 1.8f;
        m.MasonryTable[row][3] = 1.5f;
    }
    const int beam = b.walls[1].beam;
    if (beam < 1 || beam > decltype(m.BeamTable)::Upper) return;
    m.BeamTable[beam].MaterialNumber = static_cast<std::uint8_t>(row);
    m.BeamTable[beam].V25 = 1004;  // shotcrete of 10 and 4 cm
}

}  // namespace demo
