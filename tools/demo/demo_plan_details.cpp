// Members of the first storey that the storey plan draws apart, put into a
// demo project on request (BuildingSpec::planDetails), on the storey's first
// three plain beams (no wall panel, straight, of concrete):
//
//  - the first: its start end a cracked section (code -2, a circle with a
//    cross) and its end a partial fixity (code -1001, "@");
//  - the second: its start end pinned at the column's face (code -1000, a
//    circle without the cross);
//  - the third: its earthquake stiffness reduced (flags bit 0, grey);
//  - and the storey's first column: its earthquake stiffness reduced (flags
//    bit 0, the special colour pair and a grey label).

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

void AddPlanDetailMembers(const DemoBuilding& b) {
    (void)b;
    model::ProjectModel& m = model::Model;
    int plain[3] = {0, 0, 0}, found = 0;
    for (int i = 1; i <= m.BeamCount && found < 3; ++i) {
        const model::BeamEntry& e = m.BeamTable[i];
        if (e.Number / m.BeamDivisor == 1 && e.V15 == 0 && e.V16 == 0 && e.ProfileNumber == 0) plain[found++] = i;
    }
    if (plain[0] > 0) {
        m.BeamTable[plain[0]].V10 = PlanDetailCrackedEnd;
        m.BeamTable[plain[0]].V11 = PlanDetailPartialEnd;
    }
    if (plain[1] > 0) m.BeamTable[plain[1]].V10 = PlanDetailPinnedEnd;
    if (plain[2] > 0) m.BeamTable[plain[2]].V25 |= 1;
    for (int c = 1; c <= m.ColumnCount; ++c)
        if (m.ColumnTable[c].Number / m.ColumnDivisor == 1) {
            m.ColumnTable[c].V15 |= 1;
            break;
        }
}

}  // namespace demo
