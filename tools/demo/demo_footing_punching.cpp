// The single footings of BuildingSpec::footingPunching: the first footing
// of the table flush with its column's right face (the column at a footing
// edge), the second flush with its right and top faces (the column in a
// footing corner). The footings keep their sizes; the results written from
// the model follow the new placements.

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddFootingPunchingPlacements(const DemoBuilding&) {
    model::SingleFootingEntry& edge = model::Model.SingleFootingTable[1];
    if (edge.V1 != 0) edge.V4 = 1;
    model::SingleFootingEntry& corner = model::Model.SingleFootingTable[2];
    if (corner.V1 != 0) {
        corner.V4 = 1;
        corner.V5 = 1;
    }
}

}  // namespace demo
