// Beam end conditions and haunches (BuildingSpec::beamEndMarks), on the
// first storey's second X line (j = 1; the front line holds wall panels),
// from its first span on:
//
//  - span 1: pinned at its start (-1), its end moment kept at 50 % (-1050);
//  - span 2: a 20 cm haunch 100 cm long at its start, a cracked end (-2);
//  - span 3: 8 cm deep with a 1 cm haunch 60 cm long at its start, shallow
//    enough for the haunch to be marked as an end condition.
// Buildings with fewer spans get what fits. Loads and results stay those of
// the ordinary beams.

#include <algorithm>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddBeamEndMarks(const DemoBuilding& b) {
    if (b.spec.storeys < 1) return;
    model::ProjectModel& m = model::Model;
    const auto beam = [&](int i) -> model::BeamEntry* {
        if (i >= b.spec.baysX) return nullptr;
        const int k = b.XBeam(1, i, std::min(1, b.spec.baysY));
        return k >= 1 && k <= b.BeamCount() && k <= decltype(m.BeamTable)::Upper ? &m.BeamTable[k] : nullptr;
    };
    if (model::BeamEntry* e = beam(0)) e->V10 = -1, e->V11 = -1050;
    if (model::BeamEntry* e = beam(1)) e->V9 = 20, e->V10 = 100, e->V11 = -2;
    if (model::BeamEntry* e = beam(2)) e->Depth = 8, e->V9 = 1, e->V10 = 60;
}

}  // namespace demo
