// Beam walls that take the wall weight per area through its rules, put into
// a demo project on request (BuildingSpec::wallWeights), on the X beams of
// storey 1 (a building of at least one storey and 3 x 3 X beams per storey),
// with a project load library whose joint and plaster thicknesses are 1.5
// and 2.5 cm and whose wall types hold a 25 cm gas-concrete wall with its
// own unit size, plaster and joint and a 10 cm light panel kind:
//
//  - a heavy wall (kind 2, 20 cm), a light wall (kind 3, 12 cm) and a wall
//    of a masonry kind under 9 cm (kind 0, 8 cm);
//  - masonry walls of kind 1, 19 cm (the unit size of 19 cm walls), and of
//    kind 6, 45 cm (one joint along the wall);
//  - a panel-kind wall (kind 4) 15 cm thick, weighed by its kind's unit
//    weight from the 10 cm wall type;
//  - the 20 cm wall type of the library, weighed by the library itself;
//  - a wall of a type the program does not know (type 9, 15 cm), named by
//    the library's second name list.

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddWallWeightBeams(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const struct {
        int i, j, code, height;
    } walls[] = {{0, 0, 2020, 270}, {1, 0, 3012, 270}, {2, 0, 8, 100},    {0, 1, 1019, 270},
                 {1, 1, 6045, 300}, {2, 1, 4015, 250}, {0, 2, 20, 270},
                 {1, 2, 9015, 270}};
    for (const auto& w : walls) {
        model::BeamEntry& e = m.BeamTable[b.XBeam(1, w.i, w.j)];
        e.V17 = w.code;
        e.V18 = w.height;
    }
}

void WriteWallWeightLoadTypes(const std::string& basePath) {
    WriteBytes(basePath + ".USE",
               "Load Version=14.1\r\n"
               "0.2,0.15,0.35,0.2,0.5,0.3,0.1,0.2,0.35,0.5\r\n"
               "1,3,0,0,0,0\r\n"
               "1,0.6,0.35,1.5,2.5,3,0\r\n"
               "0,0,0,0,0,0,0,0,0,0\r\n"
               "PLASTBAU\r\n"
               "KONUT DOSEMESI\r\nParke\r\nAsma tavan\r\n"
               "0.8,0.02,0.03,0.05,0.02,0,0,0.5,0.02\r\n"
               "DIS DUVAR\r\n"
               "0,20,0.3,2.7,0,0,0,0,0,0\r\n"
               "GAZBETON 25\r\n"
               "1,25,0.2,2.7,0,0,60,25,1.5,0.5\r\n"
               "HAFIF PANEL\r\n"
               "4,10,0.12,2.7,0,0,0,0,0,0\r\n");
}

}  // namespace demo
