// Steel columns (BuildingSpec::steelColumns), for the 3D view's steel
// column bodies, their encasement and the seats of their footings:
//
//  - the column line at the first inner plan node of the left Y line that
//    stands on a single footing is of steel at every storey, profile 11 of
//    the program folder's profile list, on a position without a concrete
//    section, with the profile code 912 (detailing hundreds 9, which widens
//    the footing's seat);
//  - the top-storey column at the next node of that line is a steel profile
//    encased in the concrete section of its position.

#include "model/project/project_model.h"
#include "tools/demo/demo_project.h"

namespace demo {

namespace {

constexpr int SteelProfile = 11;     // "IPE 300"
constexpr int SteelProfileCode = 912;

// The first node of the left Y line (from the front) on a single footing, 0 none.
int SteelNode(const DemoBuilding& b, int from) {
    for (int j = from; j <= b.spec.baysY; ++j) {
        const int node = b.NodeIndex(0, j);
        if (FoundationAt(b, node) == FoundationUnder::SingleFooting) return node;
    }
    return 0;
}

}  // namespace

void AddSteelColumns(const DemoBuilding& b) {
    model::ProjectModel& m = model::Model;
    const int bare = SteelNode(b, 1);
    if (bare == 0) return;
    m.NodeTable[bare].Kind = 0;  // no concrete section at the position
    for (int c = 1; c <= b.ColumnCount(); ++c) {
        if (b.columns[static_cast<std::size_t>(c)].node != bare) continue;
        m.ColumnTable[c].ProfileNumber = SteelProfile;
        m.ColumnTable[c].V14 = SteelProfileCode;
    }
    const int encased = SteelNode(b, b.nodes[static_cast<std::size_t>(bare)].j + 1);
    if (encased == 0) return;
    const int top = b.ColumnIndex(b.spec.storeys, encased);
    m.ColumnTable[top].ProfileNumber = SteelProfile;
}

}  // namespace demo
