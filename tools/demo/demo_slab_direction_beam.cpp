// A ribbed slab whose ribs follow a beam of its choice (BuildingSpec::
// slabDirectionBeam, with the slab variety): the ribbed one-way slab of
// storey 2 names the beam along its far Y edge (edge C-D) as its direction
// beam, so its span and ribs are laid from that beam and not from the
// beam along its near Y edge that the edge rules would pick. Its position
// in the beam table is left for the viewer to look up.

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddSlabDirectionBeam(const DemoBuilding& b) {
    const int floor = DirectionBeamFloor(b);
    if (floor == 0) return;
    model::FloorEntry& e = model::Model.FloorTable[floor];
    const int beam = b.floors[static_cast<std::size_t>(floor)].edgeBeam[3];
    e.V14 = model::Model.BeamTable[beam].Number;
    e.V35 = 0;
}

int DirectionBeamFloor(const DemoBuilding& b) {
    if (b.spec.storeys < 2 || b.spec.baysX < 3 || b.spec.baysY < 2) return 0;
    return b.FloorIndex(2, 1, 0);  // the ribbed slab of the variety
}

}  // namespace demo
