// The beams' dead loads of BuildingSpec::beamDeadLoads: every beam of the
// beam table carries the weight of its whole section, b x h x 2.5 t/m3, in
// hundredths of t/m, on top of a wall weight it may carry already. The beam
// loads sheet draws it less the slab over the beam's width (the project's
// options ask for the deduction: tools/demo/demo_project.cpp). Wall panels
// kept among the beams are left alone.

#include <cmath>

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddBeamDeadLoads(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    constexpr double UnitWeight = 2.5;  // t/m3
    for (int k = 1; k <= b.BeamCount(); ++k) {
        model::BeamEntry& e = m.BeamTable[k];
        if (e.V15 != 0) continue;
        const double weight = e.Width / 100.0 * e.Depth / 100.0 * UnitWeight;  // t/m
        e.V4 = static_cast<std::int16_t>(e.V4 + std::lround(weight * 100));
    }
}

}  // namespace demo
