// Members the wall-diaphragm transfer check of the viewer and the printed
// chapter read apart on purpose, on request (BuildingSpec::transferVariety):
//
//  - the first storey is named "Z": the table rows of a panel face carry
//    "P" and the panel's number on screen, "P" and its storey-named label
//    in print ("P110" against "PZ10");
//  - the first-storey slab of the first bay becomes a system slab of the
//    sixth slab-system family (a catalogue found after the built-in five)
//    with ribs of 12 cm every 50 cm and a one-way rib code with a 7 cm
//    topping: the viewer counts such a slab as ribbed (its bars read per
//    rib), the printed chapter only the voided families 4 and 5.

#include <string>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddTransferVariety(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    if (m.StoreyCount < 1) return;
    m.StoreyTable[1].Name = std::string(1, 'Z');
    model::FloorEntry& e = m.FloorTable[b.FloorIndex(1, 0, 0)];
    e.V25 = 2;
    e.V30 = 620;
    e.V7 = 12;
    e.V8 = 50;
    e.V13 = 107;
}

}  // namespace demo
