#include "tools/demo/demo_masonry_tie_beams.h"

#include <cstdint>

#include "model/project/project_model.h"

namespace demo {

void AddMasonryTieBeams(const DemoBuilding& /*b*/) {
    model::ProjectModel& m = model::Model;
    int k = 0;
    for (std::int32_t w = 1; w <= m.BeamCount; ++w) {
        model::BeamEntry& e = m.BeamTable[w];
        if (e.V15 == 0 || e.MaterialNumber > 10 || m.MaterialTable[e.MaterialNumber].SteelClass != 6.0f) continue;
        static constexpr std::int16_t Depths[] = {20, 19, 0};
        e.V9 = Depths[k++ % 3];
    }
}

}  // namespace demo
