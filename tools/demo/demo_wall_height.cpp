// The analysis' mark of a wall panel that reaches the wall height limit of
// its diaphragm group (".SWL" ReachesWallHeight). The limit is never above
// the roof, so the demo marks the panels of every wall that goes on up to the
// top storey; a wall that stops below it (a basement ring wall with no shear
// wall above) keeps 0.

#include "tools/demo/demo_files.h"

namespace demo {

bool WallRisesToTheRoof(const DemoBuilding& b, int t) {
    for (int steps = 0; t >= 1 && static_cast<std::size_t>(t) < b.walls.size() && steps <= b.spec.storeys; ++steps) {
        const Wall& w = b.walls[static_cast<std::size_t>(t)];
        if (w.storey == b.spec.storeys) return true;
        t = w.above;
    }
    return false;
}

}  // namespace demo
