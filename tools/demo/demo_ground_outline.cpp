// The ground outline of BuildingSpec::groundOutline: the building's outer
// axis crossings as the rows of "/Ground Location/", the first repeated to
// close it, the ground 0.5 m higher at the back than at the front, for the
// excavation of the quantity take-off.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddGroundOutline(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int nx = b.spec.baysX, ny = b.spec.baysY;
    const struct {
        int i, j;
        float level;
    } corners[] = {{0, 0, 0}, {nx, 0, 0}, {nx, ny, 0.5f}, {0, ny, 0.5f}, {0, 0, 0}};
    long row = 1;
    for (const auto& c : corners) {
        model::GroundPoint& g = m.GroundPointTable[row++];
        g.Used = 1;
        g.X = static_cast<int16_t>(1001 + c.i);
        g.Y = static_cast<int16_t>(2001 + c.j);
        g.Level = c.level;
    }
}

}  // namespace demo
