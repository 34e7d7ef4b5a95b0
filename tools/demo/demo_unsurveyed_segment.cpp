// A survey of the existing bars that names only the first segment of each
// beam of several segments (BuildingSpec::unsurveyedSegment): a beam table
// entry with the member number of the entry before it (the demo's named
// beam of the second storey's back X line) has no records in ".MED".

#include "model/project/project_model.h"
#include "tools/demo/demo_building.h"

namespace demo {

bool UnsurveyedSegment(const DemoBuilding& b, int beam) {
    if (!b.spec.unsurveyedSegment || beam < 2 || beam > b.BeamCount()) return false;
    const model::ProjectModel& m = model::Model;
    const std::int32_t number = m.BeamTable[beam].Number;
    return number > 0 && number == m.BeamTable[beam - 1].Number;
}

}  // namespace demo
