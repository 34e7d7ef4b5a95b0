// Stepped beams (BuildingSpec::steppedBeams): at the first storey above the
// seismic base, the first X beam with a span beyond its end has its end
// level offset at -120 cm, so the two X beams at that joint have tops 1.2 m
// apart: the column under the joint is held between them over its free
// length only. Loads and results stay those of the level beams.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr float Step = -120;  // cm, level offset of the lowered end

}  // namespace

void AddSteppedBeams(const DemoBuilding& b) {
    for (int k = 1; k < static_cast<int>(b.beams.size()) && k <= decltype(model::Model.BeamTable)::Upper; ++k) {
        const Beam& e = b.beams[static_cast<std::size_t>(k)];
        if (e.storey < 1 || e.storey >= static_cast<int>(b.storeys.size()) || !e.alongX || e.panel != 0) continue;
        if (b.storeys[static_cast<std::size_t>(e.storey)].level < b.seismicBaseLevel + 0.5) continue;
        if (e.nextSpan == 0 || e.endColumn == 0) continue;
        model::Model.BeamTable[k].EndLevel = Step;
        return;
    }
}

}  // namespace demo
