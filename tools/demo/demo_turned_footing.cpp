// A single footing turned in plan (BuildingSpec::turnedFooting): the last
// footing of the table (under the building's back corner column when the
// front line stands on the continuous footing) turned by 30 degrees about
// its column and flush with the column's faces on its + sides, so that it
// reaches out unevenly.

#include "model/project/project_model.h"
#include "tools/demo/demo_files.h"

namespace demo {

void AddTurnedFooting(const DemoBuilding&) {
    auto& table = model::Model.SingleFootingTable;
    long last = 0;
    while (last + 1 <= decltype(model::Model.SingleFootingTable)::Upper && table[last + 1].V1 != 0) ++last;
    if (last < 1) return;
    model::SingleFootingEntry& f = table[last];
    f.V4 = f.V5 = 1;  // flush with the + faces
    f.V8 = 30;        // degrees
}

}  // namespace demo
