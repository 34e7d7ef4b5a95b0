// Basement-wall panels for the basement wall design and its soil pressure
// sheet (BuildingSpec::basementWalls, with the panel walls): besides the soil
// pressure and ground water every basement panel carries, the second
// basement panel gets a concentrated soil load at mid-height and a storage
// stack above its top, the third only ground water, and the fourth a soil
// load starting below its top; every basement panel is as deep as its storey is high.

#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddBasementWallLoads(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    // The storey soil loads then come from these panel loads.
    if (b.spec.panelSoilLoads) m.SoilLoadDefault = 1;
    using Rows = decltype(m.ExternalLoadTable);
    long n = m.ExternalLoadCount;
    const float h = static_cast<float>(b.spec.storeyHeight);
    int basement = 0;
    const auto add = [&](std::int32_t number, float a, float len, float p1, float p2, float type) {
        if (n + 1 > Rows::Upper) return;
        m.ExternalLoadTable[++n] = {number, a, len, p1, p2, type, 0, 1};
    };
    for (int w = 1; w <= b.WallCount(); ++w) {
        const Wall& wall = b.walls[static_cast<std::size_t>(w)];
        if (!wall.basement) continue;
        // A wall panel's depth is its height.
        m.BeamTable[wall.beam].Depth = static_cast<std::int16_t>(b.spec.storeyHeight * 100 + 0.5);
        const std::int32_t number = m.BeamTable[wall.beam].Number;
        ++basement;
        if (basement == 2) {
            add(number, h / 2, 0, 1.5f, 1.5f, 0);      // concentrated soil load, t/m
            add(number, -1.0f, 1.0f, 2.0f, 2.0f, 2);  // storage stack on the ground above
        } else if (basement == 3) {
            // Only ground water: the soil row the building gave it becomes water.
            for (long k = 1; k <= n; ++k)
                if (m.ExternalLoadTable[k].Number == number && m.ExternalLoadTable[k].V8 == 1) m.ExternalLoadTable[k].V6 = 1;
        } else if (basement == 4) {
            for (long k = 1; k <= n; ++k)
                if (m.ExternalLoadTable[k].Number == number && m.ExternalLoadTable[k].V8 == 1) {
                    m.ExternalLoadTable[k].V2 = 0.8f;
                    m.ExternalLoadTable[k].V3 = h - 0.8f;
                }
        }
    }
    m.ExternalLoadCount = static_cast<std::int16_t>(n);
}

}  // namespace demo
