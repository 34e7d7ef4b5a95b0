// A reversed corner stair (BuildingSpec::reversedStair): on the first storey
// the last bay of the back row becomes a built stair turning about its third
// corner (slope code 7), rising the storey's height, whose flight width and
// flags value (line 3, value 4) is 1201: 120 cm wide, flag digit 1, the
// stair reversed. Needs a 3 x 2 grid at least; smaller buildings get nothing.

#include <cmath>

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddReversedStair(const DemoBuilding& b) {
    if (b.spec.baysX < 3 || b.spec.baysY < 2 || b.storeys.size() < 2) return;
    model::FloorEntry& stair = model::Model.FloorTable[b.FloorIndex(1, 2, 1)];
    stair.V25 = 3;      // a built stair
    stair.V15 = 7;      // turning about corner 3
    stair.V27 = 1201;   // 10 x 120 cm + flag 1 (reverse)
    stair.V5 = 0;
    stair.V7 = stair.V8 = 0;
    const double height = b.storeys[1].level - b.storeys[0].level;
    stair.V6 = static_cast<std::int16_t>(-std::lround(100 * height));
    stair.V16 = 0;
}

}  // namespace demo
