// Members of the less common kinds, put into a demo project on request
// (BuildingSpec::specialMembers) so that the 3D view has them to draw:
//
//  - a steel beam on the top storey: profile 11 of the program folder's
//    profile list ("IPE 300"), both ends standing 10 mm off the faces of
//    their columns and a cope at the start;
//  - a masonry panel on the top storey's last Y line: 20 cm of brick with a
//    3 cm and a 5 cm jacket and a 20 cm tie band under the floor;
//  - a 25 cm concrete panel on the front line over the basement, standing
//    on a seismic isolator (kind 1, the first isolator of "ISOLATOR.DAT")
//    at its foot.
//
// The panels take beam lines that are not wall lines of the frame.

#include <algorithm>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

// Row of the first masonry material (steel class 6), added after the
// project's materials when there is none.
int MasonryMaterial() {
    model::ProjectModel& m = model::Model;
    for (int k = 1; k <= m.MaterialCount; ++k)
        if (static_cast<int>(m.MaterialTable[k].SteelClass) == 6) return k;
    const int k = ++m.MaterialCount;
    m.MaterialTable[k] = {20, 6, 20000, 1.8f, 0, 0};
    return k;
}

// Makes beam `row` a panel over the storey height, `thickness` cm thick.
model::BeamEntry& MakePanel(const DemoBuilding& b, int row, int thickness) {
    model::BeamEntry& e = model::Model.BeamTable[row];
    e.V15 = 1;
    e.Width = static_cast<int16_t>(thickness);
    e.Depth = static_cast<int16_t>(b.spec.storeyHeight * 100 + 0.5);
    return e;
}

}  // namespace

void AddSpecialMembers(const DemoBuilding& b) {
    const BuildingSpec& s = b.spec;
    const int top = s.storeys;

    // The steel beam: the first X beam of the second Y line (the first one
    // when there is a single bay in Y), top storey, between two columns.
    const int steelRow = b.XBeam(top, 0, s.baysY >= 2 ? 1 : 0);
    const Beam& line = b.beams[steelRow];
    model::BeamEntry& steel = model::Model.BeamTable[steelRow];
    steel.ProfileNumber = 11;                 // "IPE 300"
    steel.Width = 15;
    steel.Depth = 30;
    steel.V24 = 101;                          // end kind 1 at both ends
    // Supported by the columns under its ends, standing 10 mm off their faces
    // (the clearance counts from the column's axis).
    steel.V33 = model::Model.ColumnTable[line.startColumn].Number;
    steel.V34 = model::Model.ColumnTable[line.endColumn].Number;
    steel.V35 = static_cast<float>(b.columns[line.startColumn].size / 200.0 + 0.01);
    steel.V36 = static_cast<float>(b.columns[line.endColumn].size / 200.0 + 0.01);
    steel.V31 = 20406;                        // start cope: 10 mm band, 20 mm deep, 30 mm long

    // The masonry panel: the last Y line's first beam, top storey.
    model::BeamEntry& brick = MakePanel(b, b.YBeam(top, s.baysX, 0), 20);
    brick.MaterialNumber = static_cast<uint8_t>(MasonryMaterial());
    brick.V25 = 305;                          // jackets of 3 and 5 cm
    brick.V9 = 20;                            // tie band 20 cm

    // The panel on an isolator: the last X beam of the front line in the
    // first storey over the basement, of the frame's concrete.
    model::BeamEntry& isolated = MakePanel(b, b.XBeam(std::min(2, top), s.baysX - 1, 0), 25);
    isolated.V47 = 10100;                     // kind 1 (at the foot), isolator 1
}

}  // namespace demo
