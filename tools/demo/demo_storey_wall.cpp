// The upper-storey wall of BuildingSpec::storeyWall: a 15 cm brick wall of
// the wall table standing on the slab of storey 2 (storey 1 in a building of
// fewer than three storeys) along the front line between its first two
// crossings, 2.60 m high, with a line load of 1.25 t/m, one face 4 cm off
// its axis and material 1. Every value differs from the others, so a reader
// that takes one for another shows it.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddStoreyWall(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    int wall = 1;
    while (wall <= decltype(m.WallTable)::Upper && m.WallTable[wall].V6 != 0) ++wall;
    if (wall > decltype(m.WallTable)::Upper) return;
    model::WallEntry& w = m.WallTable[wall];
    w = model::WallEntry{};
    w.V1 = static_cast<std::uint8_t>(b.spec.storeys >= 3 ? StoreyWallStorey : 1);
    w.V3 = StoreyWallLineLoad;
    w.V4 = StoreyWallThickness;
    w.V5 = StoreyWallHeight;
    w.V6 = 2001;  // the front line
    w.V7 = 1001;
    w.V8 = 1002;
    w.V9 = StoreyWallOffset;
    w.V11 = 1;
}

}  // namespace demo
