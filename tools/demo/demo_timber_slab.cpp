// A timber slab (BuildingSpec::timberSlab): the first slab of storey 1
// takes the project's timber material set (fifth value 5, the report
// materials' set 2).

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"

namespace demo {

int AddTimberSlab(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (b.FloorCount() < 1) return 0;
    for (int set = 1; set <= m.MaterialCount && set <= 10; ++set) {
        if (m.MaterialTable[set].V5 != 5) continue;
        const int slab = b.FloorIndex(1, 0, 0);
        m.FloorTable[slab].V24 = static_cast<std::uint8_t>(set);
        return slab;
    }
    return 0;
}

}  // namespace demo
