// The slab figures of the storey plan (BuildingSpec::planSlabFigures, with
// the balcony of BuildingSpec::cantileverSlab): on the first storey the
// second bay along the front becomes a one-way void-former slab of the
// square Volimax formers, the third one of the round COBIAX formers (ribs
// 15 cm every 80 cm, no filler blocks); the balcony becomes a one-way ribbed
// slab (12 cm every 50 cm, 7 cm topping on filler blocks), so that its three
// free edges carry edge ribs; the first bay of the back row becomes a built
// stair turning about its first corner (slope code 5), 1.2 m wide, rising
// the storey's height. The two former catalogues are written into the
// program folder: field 10 of the first item line is the round flag.

#include <cmath>
#include <string>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddPlanSlabFigures(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int formers[2] = {401, 501};  // catalogue 4 (Volimax), 5 (COBIAX), first entry
    for (int i = 1; i <= 2 && i < b.spec.baysX; ++i) {
        model::FloorEntry& e = m.FloorTable[b.FloorIndex(1, i, 0)];
        e.V25 = 2;    // void-former slab
        e.V5 = 2;     // one way, ribs of the first family
        e.V2 = 35;
        e.V7 = 15;    // rib width, cm
        e.V8 = 80;    // rib spacing, cm
        e.V13 = 0;    // no filler blocks
        e.V30 = formers[i - 1];
    }
    if (b.spec.baysY >= 2) {
        model::FloorEntry& stair = m.FloorTable[b.FloorIndex(1, 0, 1)];
        stair.V25 = 3;    // a built stair
        stair.V15 = 5;    // turning about corner 1
        stair.V27 = 1200; // flight width and flags: 120 cm wide (tens: cm), straight, rising from the first level
        stair.V5 = 0;
        stair.V7 = stair.V8 = 0;
        const double height = b.storeys[1].level - b.storeys[0].level;
        stair.V6 = static_cast<std::int16_t>(-std::lround(100 * height));
        stair.V16 = 0;
    }
    if (!b.spec.cantileverSlab) return;
    model::FloorEntry& balcony = m.FloorTable[m.FloorCount];
    balcony.V5 = 1;
    balcony.V2 = 32;
    balcony.V7 = 12;
    balcony.V8 = 50;
    balcony.V13 = 107;
}

void WritePlanSlabCatalogues(const std::string& programFolder) {
    // name, spacing, former height, former width, topping, bottom slab,
    // void volume (m3), weight, spare, round flag.
    WriteBytes(programFolder + "/Volimax.void",
               "VOLIMAX\r\n\"VX-25\",80,25,65,7,5,0.09,0,0,0\r\n\"VX-30\",90,30,75,7,5,0.14,0,0,0\r\n");
    WriteBytes(programFolder + "/COBIAX.void",
               "COBIAX\r\n\"CB-27\",80,27,65,7,5,0.06,0,0,1\r\n\"CB-31\",90,31,75,7,5,0.09,0,0,1\r\n");
}

}  // namespace demo
