// The structural-steel ends of a wall panel (BuildingSpec::steelPanelEnd): a
// material set of class value 2400 (the steel's yield strength, kg/cm2) and
// steel class 7 on the two end columns of the first wall panel, whose
// tension capacity in the panel's moment capacity is then their whole
// section as steel.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddSteelPanelEnd(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (m.MaterialCount >= 10 || b.WallCount() < 1) return;
    const int beam = b.walls[1].beam;
    if (beam < 1 || beam > b.BeamCount()) return;
    const int steelSet = ++m.MaterialCount;
    m.MaterialTable[steelSet] = {SteelPanelEndStrength, 7, 2000000, 0, 0, 7};
    for (const int c : {b.beams[static_cast<std::size_t>(beam)].startColumn, b.beams[static_cast<std::size_t>(beam)].endColumn})
        if (c >= 1 && c <= b.ColumnCount()) m.ColumnTable[c].MaterialNumber = steelSet;
}

}  // namespace demo
