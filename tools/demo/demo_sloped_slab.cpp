// A sloped slab (BuildingSpec::slopedSlab): the top storey's last slab (the
// far corner bay) falls 30 cm from its first to its second side, as a ramp
// between two levels: its two level offsets (".ZO4" slab fields 6 and 16)
// differ. Its edges, loads and moments stay those of the flat slab.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr int Fall = -30;  // cm, level offset of the second side

}  // namespace

void AddSlopedSlab(const DemoBuilding& b) {
    const int slab = b.FloorIndex(b.spec.storeys, b.spec.baysX - 1, b.spec.baysY - 1);
    if (slab < 1 || slab > b.FloorCount()) return;
    model::FloorEntry& e = model::Model.FloorTable[slab];
    e.V6 = 0;
    e.V16 = Fall;
}

}  // namespace demo
