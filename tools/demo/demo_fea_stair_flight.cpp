// The stair slab of the stair model as a straight flight
// (BuildingSpec::stairFlight): the meshed slab on the first bay of storey 1
// becomes a stair slab (kind 1, one-way along Y) rising over the storey's
// height as its meshes do, from the base at the bay's first Y side to the
// storey at its second, so that the flat stair view draws its treads and
// risers over the contour bands.

#include <cmath>
#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_fea_model.h"

namespace demo {

void AddStairFlight(const DemoBuilding& b) {
    const int slab = b.FloorIndex(1, 0, 0);
    if (slab < 1 || slab > b.FloorCount()) return;
    model::FloorEntry& e = model::Model.FloorTable[slab];
    e.V25 = 1;     // stair slab
    e.V15 = 2;     // the second Y side at the second level, the first Y side at the first
    e.V5 = 2;      // spans one way, along Y
    e.V7 = e.V8 = 0;
    const double height = b.storeys[1].level - b.storeys[0].level;
    e.V6 = static_cast<std::int16_t>(-std::lround(100 * height));  // first level, cm from the storey
    e.V16 = 0;     // second level
}

}  // namespace demo
