// A new wall between existing columns (BuildingSpec::newWallPanel): the
// first wall panel's beam takes the project's material set 0 while its end
// columns keep the existing building's set, so the panel's moment goes to
// the wall's two other joints instead of the beam's and the wall's own.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddNewWallPanel(const DemoBuilding& b) {
    if (b.WallCount() < 1) return;
    const int beam = b.walls[1].beam;
    if (beam < 1 || beam > b.BeamCount()) return;
    model::Model.BeamTable[beam].MaterialNumber = 0;
}

}  // namespace demo
