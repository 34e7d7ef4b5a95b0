// The foundation placements of BuildingSpec::foundationLayout, as the
// foundation lay-out plan draws them: the continuous footing a 40 cm web on
// a 100 cm base flush with the web's first side, the web 10 cm off the axis
// towards that side and the footing 30 cm and 40 cm past its end axes; the
// first tie beam 15 cm off its axis one way, the second the other way; the
// third single footing flush behind its column in x and ahead in y, the
// fourth the other way round.

#include <cstdint>

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddFoundationLayoutPlacements(const DemoBuilding&) {
    model::ProjectModel& m = model::Model;
    model::ContinuousFootingEntry& strip = m.ContinuousFootingTable[1];
    if (strip.V5 != 0) {
        strip.V1 = 2;     // the base flush with the web's first side
        strip.V3 = 40;    // web width, cm
        strip.V8 = 30;    // past the start axis, cm
        strip.V9 = 40;    // past the end axis, cm
        strip.V10 = -100; // the web's first side 10 cm from the axis, mm
    }
    const std::int16_t tieOffsets[2] = {150, -150};
    for (int k = 1; k <= 2; ++k)
        if (m.TieBeamTable[k].V3 != 0) m.TieBeamTable[k].V6 = tieOffsets[k - 1];
    const std::int16_t alignments[2][2] = {{2, 1}, {1, 2}};
    for (int k = 3; k <= 4; ++k) {
        model::SingleFootingEntry& f = m.SingleFootingTable[k];
        if (f.V1 == 0) continue;
        f.V4 = alignments[k - 3][0];
        f.V5 = alignments[k - 3][1];
    }
}

}  // namespace demo
