// Void-former slabs and a ribbed balcony (BuildingSpec::voidFormerSlabs,
// with the balcony of BuildingSpec::cantileverSlab): on the first storey
// the second bay along the front becomes a one-way void-former slab of the
// square Volimax formers, the third one of the round COBIAX formers (ribs
// 15 cm every 80 cm, no filler blocks); the balcony becomes a one-way ribbed
// slab (12 cm every 50 cm, 7 cm topping on filler blocks), so that its three
// free edges carry edge ribs. The two former catalogues are written into the
// program folder: field 10 of the first item line is the round flag.

#include <string>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddVoidFormerSlabs(const DemoBuilding& b) {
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
    if (!b.spec.cantileverSlab) return;
    model::FloorEntry& balcony = m.FloorTable[m.FloorCount];
    balcony.V5 = 1;
    balcony.V2 = 32;
    balcony.V7 = 12;
    balcony.V8 = 50;
    balcony.V13 = 107;
}

void WriteVoidFormerCatalogues(const std::string& programFolder) {
    // name, spacing, former height, former width, topping, bottom slab,
    // void volume (m3), weight, spare, round flag.
    WriteBytes(programFolder + "/Volimax.void",
               "VOLIMAX\r\n\"VX-25\",80,25,65,7,5,0.09,0,0,0\r\n\"VX-30\",90,30,75,7,5,0.14,0,0,0\r\n");
    WriteBytes(programFolder + "/COBIAX.void",
               "COBIAX\r\n\"CB-27\",80,27,65,7,5,0.06,0,0,1\r\n\"CB-31\",90,31,75,7,5,0.09,0,0,1\r\n");
}

}  // namespace demo
